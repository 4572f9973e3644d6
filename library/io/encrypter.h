#pragma once

#include <cstdint>

#include "library/core/array.h"

namespace selka::tessel::util {

// Scrambles records and packets in place with a repeating key, and keeps the key that the
// process uses for its records. The game registers its key once at start; the application
// framework swaps in a hosted application's key around calls into it and restores its own after.
// The key state is process-wide and unguarded: it changes only while no record is being read or
// written on another thread.
class Encrypter {
 public:
  // Makes key the current key and forgets the stack. The unsigned form keeps the array itself,
  // the signed form a copy.
  static void SetEncryptionKey(const Array<uint8_t>& key);
  static void SetEncryptionKey(const Array<int8_t>& key);

  // Saves the current key on the stack and makes key current.
  static void PushEncryptionKey(const Array<uint8_t>& key);
  static void PushEncryptionKey(const Array<int8_t>& key);

  // Makes the key on top of the stack current again; nothing when the stack is empty.
  static void PopEncryptionKey();

  // Remembers the current key, and makes the remembered one current again (which stays
  // remembered). RestoreKey before any BackupKey changes nothing.
  static void BackupKey();
  static void RestoreKey();

  // XORs src in place with the key, repeated from src's first byte; decoding is the same step.
  // A key of no bytes makes a non-empty src raise IndexOutOfBoundsException before any byte
  // changes.
  static void Encode(const Array<uint8_t>& src);
  static void Decode(const Array<uint8_t>& src);
  static void Encode(const Array<uint8_t>& src, const Array<uint8_t>& key);
  static void Encode(const Array<uint8_t>& src, const Array<int8_t>& key);
  static void Decode(const Array<uint8_t>& src, const Array<uint8_t>& key);
  static void Decode(const Array<uint8_t>& src, const Array<int8_t>& key);

  // The current key, for the record store and the packaged-file reader.
  static Array<uint8_t> GetKey();

 private:
  static Array<uint8_t> CopySigned(const Array<int8_t>& key);
};

}  // namespace selka::tessel::util
