#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::io {

// The library's small file layer: a storage opened on one medium reads, writes, tests, sizes,
// lists and deletes whole files by name. The record store keeps its record files through it, and
// language packs, the translation table, archives, images and the news data use it directly.
//
// Names on the record folder and the data folder stay inside the storage's folder: a name that
// climbs out with a ".." component raises IOException, and only a name that contains ":" and
// starts at a file-system root is taken as a path of its own. Callers build names from service
// replies (news image names, for one), so outside text must never reach other files. Writes are
// all-or-nothing: a reader, or the game after a crash, finds the old file or the new one.
class Storage : public Object {
 public:
  static constexpr int MEDIA_MEMORY = 0;
  static constexpr int MEDIA_DATAFOLDER = 1;
  static constexpr int MEDIA_HEAP = 2;
  static constexpr int MEDIA_RESOURCE = 3;
  static constexpr int MEDIA_RECORDSTORE = 4;

  static constexpr int ACCESS_UIM = 1;
  static constexpr int ACCESS_PLATFORM = 2;
  static constexpr int ACCESS_SERIES = 4;
  static constexpr int SHARE_APPLICATION = 8;
  static constexpr int SHARE_CONTENTS_PROVIDER = 16;

  // A storage whose folder is `folder` joined with the root: Config::ROOT_FOLDER, or
  // assemblyName + "/" when that is a non-empty text. A null folder makes a storage without one
  // (the heap and the packaged resources).
  Storage(const String& folder, int media, bool security);
  Storage(const String& folder, int media, bool security, const String& assemblyName);

  const char* TypeName() const override { return "Storage"; }

  // Remembers the access kind, the sharing kind and the root (with a "/" at its end).
  static void Setup(int access, int share, const String& root);

  // A storage on the medium, or null for media outside 1 to 4. The heap while
  // Config::USE_HEAP_STORAGE is off raises IOException "media not found".
  static Ref<Storage> Open(int media, bool security, const String& assemblyName = nullptr);

  // The base folder of media 1 ("files") and 4 ("rs") in the player's data folder; null for
  // other media.
  static String GetFolder(int media);

  // The whole file, or null when there is none.
  Array<uint8_t> Read(const String& filename);
  // Creates or replaces the file; null data writes an empty file. Nothing is written while the
  // input recorder records or replays.
  void Write(const String& filename, const Array<uint8_t>& data);
  // Whether the file exists, or for a name ending in "/" the folder.
  bool Exists(const String& filename);
  // The file's length in bytes, -1 when there is none.
  int32_t GetSize(const String& filename);
  // Deletes the file, or for a name ending in "/" the folder with its contents.
  void Delete(const String& filename);
  // The names of every file below the folder, sub-folders as "sub/name"; null on the packaged
  // resources.
  Array<String> GetFiles();
  // Forgets the folder; the storage is not used again.
  void Close();

  String GetFolder() const { return folder_; }
  int GetMedia() const { return media_; }

  // Open, one operation, close.
  static Array<uint8_t> Read(int media, bool security, const String& filename);
  static void Write(int media, bool security, const String& filename, const Array<uint8_t>& data);
  static bool Exists(int media, const String& filename);
  static void Delete(int media, const String& filename);

 private:
  struct Path;
  Path Resolve(const String& filename) const;
  static String JoinRoot(const String& folder, const String& root);

  static int access_;
  static int share_;
  static String root_;

  String folder_;
  int media_;
  [[maybe_unused]] bool security_;
};

}  // namespace selka::tessel::io
