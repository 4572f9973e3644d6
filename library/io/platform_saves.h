#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace selka::tessel::io {

// The scratch pad of older phones. This platform has none: the pad has size 0, reads give
// nothing and writes are dropped. Callers treat a pad of size 0 as empty.
class ScratchPad {
 public:
  static Ref<java::io::DataInputStream> OpenDataInputStream(int spid, int pos, int length) {
    (void)spid, (void)pos, (void)length;
    return nullptr;
  }
  static Ref<java::io::DataOutputStream> OpenDataOutputStream(int spid, int pos, int length) {
    (void)spid, (void)pos, (void)length;
    return nullptr;
  }
  static Ref<Object> Open(int spid, int pos, int length, int mode) {
    (void)spid, (void)pos, (void)length, (void)mode;
    return nullptr;
  }
  static Array<uint8_t> ReadByteArray(int spid, int pos, int length) {
    (void)spid, (void)pos, (void)length;
    return nullptr;
  }
  static int32_t ReadInt(int spid, int pos) { return (void)spid, (void)pos, 0; }
  static int64_t ReadLong(int spid, int pos) { return (void)spid, (void)pos, 0; }
  static int32_t GetSPSize(int spid) { return (void)spid, 0; }
  static void WriteByteArray(int spid, int pos, const Array<uint8_t>& data) {
    (void)spid, (void)pos, (void)data;
  }
  static void WriteInt(int spid, int pos, int32_t data) { (void)spid, (void)pos, (void)data; }
  static void WriteLong(int spid, int pos, int64_t data) { (void)spid, (void)pos, (void)data; }
};

// A console's game-save service. This platform has none: nothing is kept, nothing exists and
// every size is -1. The forms without a name stand for the blob DEFAULT_BLOB_NAME.
class XGameSaveManager {
 public:
  static constexpr char16_t DEFAULT_BLOB_NAME[] = u"data";

  static void Initialize() { initializeResult_ = 0, userId_ = 0; }
  static void OnResume() { initializeResult_ = 0, userId_ = 0; }
  static void OnSuspend() {}
  static void CloseGameSaveHandles() {}
  static void CheckUpdateProviderHandle() {}
  static void Write(const String& containerName, const Array<uint8_t>& data) {
    Write(containerName, DEFAULT_BLOB_NAME, data);
  }
  static void Write(const String& containerName, const String& name, const Array<uint8_t>& data) {
    (void)containerName, (void)name, (void)data;
  }
  static Array<uint8_t> Read(const String& containerName) {
    return Read(containerName, DEFAULT_BLOB_NAME);
  }
  static Array<uint8_t> Read(const String& containerName, const String& name) {
    (void)containerName, (void)name;
    return nullptr;
  }
  static bool Exists(const String& containerName) {
    return Exists(containerName, DEFAULT_BLOB_NAME);
  }
  static bool Exists(const String& containerName, const String& name) {
    return (void)containerName, (void)name, false;
  }
  static int32_t GetSize(const String& containerName) {
    return GetSize(containerName, DEFAULT_BLOB_NAME);
  }
  static int32_t GetSize(const String& containerName, const String& name) {
    return (void)containerName, (void)name, -1;
  }
  static void Delete(const String& containerName) { Delete(containerName, DEFAULT_BLOB_NAME); }
  static void Delete(const String& containerName, const String& name) {
    (void)containerName, (void)name;
  }
  static Array<String> GetFiles() { return files_; }

 private:
  static inline uint64_t userId_ = 0;
  static inline Array<String> files_;
  static inline bool asyncWait_ = false;
  static inline int32_t initializeResult_ = 0;
};

}  // namespace selka::tessel::io
