#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
}

namespace selka::tessel::util {

namespace jar_format {
struct Archive;
}

// Declared for callers that name it; the archive reader reports its errors as plain Exceptions.
class JarFormatException : public Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const override { return "JarFormatException"; }
};

// Reads the library's resource archive: one file of many named entries (list files, images,
// palettes, sprite sheets, texts, maps, master-data tables). An archive comes from a record of
// store 1, a stream, a packaged folder or a resource embedded in a code module. Every lookup runs
// through the packaged-asset reader's candidate list, so one archive can hold density and
// language variants of an entry, and text entries pass through the current language pack.
//
// Archives arrive from the packaging and from damaged storage alike: a truncated archive raises
// EOFException from the constructor, an entry that points outside the data block
// IndexOutOfBoundsException, and no length read from the file makes the reader allocate more
// than the file holds. One archive object is used by one thread at a time.
class JarInflater : public Object {
 public:
  // Bit 0 of an entry's flag: the entry is compressed, which this reader does not support.
  static constexpr int FLAG_DEFLATE = 1;

  // One entry of the name table.
  struct FileInfo {
    String Name;
    int32_t Offset = 0;
    int32_t Size = 0;
    uint8_t Flag = 0;
  };

  // One resource embedded in a code module.
  struct EmbeddedResource {
    String name;
    Array<uint8_t> data;
  };

  // From bytes (null raises NullPointerException) or from a stream.
  explicit JarInflater(const Array<uint8_t>& data);
  explicit JarInflater(Ptr<java::io::InputStream> stream);
  // Directory mode over a packaged folder; reads folder.dat or folder/folder.dat when present.
  explicit JarInflater(const String& directory);
  // The archive embedded in a code module under `name`, or the packaged file `name`.
  JarInflater(const std::vector<EmbeddedResource>& assembly, const String& name);
  ~JarInflater() override;

  const char* TypeName() const override { return "JarInflater"; }

  bool Exist(const String& name);
  // A memory stream over the entry's bytes, or null.
  Ref<java::io::InputStream> GetInputStream(const String& name);
  // The entry's bytes, or null.
  Array<uint8_t> GetData(const String& name);
  // The entry's recorded size, or -1.
  int32_t GetSize(const String& name);
  // The lower-cased names of all entries in table order; null in directory mode.
  Array<String> GetFiles() const;
  String GetDirectory() const { return directory_; }
  void Close();
  void Dispose() { Close(); }

  // The platform's extension conversion; in directory mode ".inf" and ".ini" also become ".txt".
  String ConvertExtension(const String& file) const;
  Ref<java::io::InputStream> GetResourceAsStream(const String& file) const;
  bool CheckResourceAsStream(const String& file) const;

  bool UseLanguagePack = true;

 private:
  void _load(Ptr<java::io::InputStream> stream);
  void Install(jar_format::Archive&& archive);
  const FileInfo* _search(const String& name) const;
  Array<uint8_t> EntryBytes(const FileInfo& info) const;
  Array<uint8_t> CustomResource(const FileInfo& info) const;

  // Keyed by the lower-cased name; absent (null) when no archive was read and after Close.
  std::unique_ptr<std::unordered_map<std::string, FileInfo>> files_;
  std::vector<std::string> order_;
  std::vector<uint8_t> data_;
  String directory_;
  String customFolder_;
};

}  // namespace selka::tessel::util
