#include "library/io/encrypter.h"

#include "library/core/exception.h"

#include <vector>

namespace selka::tessel::util {

namespace {

// The initial key is one zero byte, which leaves data as it is.
Array<uint8_t>& CurrentKey() {
  static Array<uint8_t> key = [] {
    Array<uint8_t> initial(1);
    initial[0] = 0;
    return initial;
  }();
  return key;
}

Array<uint8_t>& StoredKey() {
  static Array<uint8_t> stored;
  return stored;
}

std::vector<Array<uint8_t>>& KeyStack() {
  static std::vector<Array<uint8_t>> stack;
  return stack;
}

void Scramble(const Array<uint8_t>& src, const uint8_t* key, int keyLength) {
  if (src.IsNull()) {
    throw NullPointerException();
  }
  const int length = src.Length();
  if (length == 0) {
    return;
  }
  if (keyLength <= 0) {
    throw IndexOutOfBoundsException(u"Encrypter: empty key");
  }
  uint8_t* data = src.Data();
  int k = 0;
  for (int i = 0; i < length; ++i) {
    data[i] ^= key[k];
    if (++k == keyLength) {
      k = 0;
    }
  }
}

void Scramble(const Array<uint8_t>& src, const Array<uint8_t>& key) {
  if (key.IsNull()) {
    throw NullPointerException();
  }
  Scramble(src, key.Data(), key.Length());
}

}  // namespace

Array<uint8_t> Encrypter::CopySigned(const Array<int8_t>& key) {
  if (key.IsNull()) {
    return Array<uint8_t>();
  }
  Array<uint8_t> copy(key.Length());
  for (int i = 0; i < key.Length(); ++i) {
    copy[i] = static_cast<uint8_t>(key[i]);
  }
  return copy;
}

void Encrypter::SetEncryptionKey(const Array<uint8_t>& key) {
  CurrentKey() = key;
  KeyStack().clear();
}

void Encrypter::SetEncryptionKey(const Array<int8_t>& key) { SetEncryptionKey(CopySigned(key)); }

void Encrypter::PushEncryptionKey(const Array<uint8_t>& key) {
  KeyStack().push_back(CurrentKey());
  CurrentKey() = key;
}

void Encrypter::PushEncryptionKey(const Array<int8_t>& key) { PushEncryptionKey(CopySigned(key)); }

void Encrypter::PopEncryptionKey() {
  auto& stack = KeyStack();
  if (stack.empty()) {
    return;
  }
  CurrentKey() = stack.back();
  stack.pop_back();
}

void Encrypter::BackupKey() { StoredKey() = CurrentKey(); }

void Encrypter::RestoreKey() {
  if (!StoredKey().IsNull()) {
    CurrentKey() = StoredKey();
  }
}

Array<uint8_t> Encrypter::GetKey() { return CurrentKey(); }

void Encrypter::Encode(const Array<uint8_t>& src) { Scramble(src, CurrentKey()); }
void Encrypter::Decode(const Array<uint8_t>& src) { Scramble(src, CurrentKey()); }
void Encrypter::Encode(const Array<uint8_t>& src, const Array<uint8_t>& key) { Scramble(src, key); }
void Encrypter::Decode(const Array<uint8_t>& src, const Array<uint8_t>& key) { Scramble(src, key); }

void Encrypter::Encode(const Array<uint8_t>& src, const Array<int8_t>& key) {
  if (key.IsNull()) {
    throw NullPointerException();
  }
  Scramble(src, reinterpret_cast<const uint8_t*>(key.Data()), key.Length());
}

void Encrypter::Decode(const Array<uint8_t>& src, const Array<int8_t>& key) { Encode(src, key); }

}  // namespace selka::tessel::util
