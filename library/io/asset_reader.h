#pragma once

#include <atomic>
#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
}

namespace selka::tessel::io {

// The gateway to the files packaged with the game. The engine keeps them as text assets under
// "Data/" + Config::ROOT_FOLDER, with or without their last extension; this class tells whether
// one exists, reads it, chooses among its density and language variants, reads the override
// files of embedded archives and deciphers the packaged top-level data files.
//
// Every access to the engine runs on the UI thread: a caller on another thread waits for the
// next pass of the UI task queue, so the UI thread must never wait for a thread that reads here.
class AssetReader {
 public:
  AssetReader() = delete;

  static constexpr int DPI_LDPI = 0;
  static constexpr int DPI_MDPI = 1;
  static constexpr int DPI_HDPI = 2;
  static constexpr int DPI_XHDPI = 3;
  static constexpr const char* DPI_FOLDERS[] = {"drawable-ldpi", "drawable-mdpi", "drawable-hdpi",
                                                "drawable-xhdpi"};

  // Whether the packaged file exists under its plain path (variants are not consulted). Answered
  // from the packaged file list "filelist", or by loading the file when none is packaged.
  static bool Exist(const String& file);
  // The bytes of the best variant of the file, deciphered when it is a top-level data file; null
  // when there is none.
  static Array<uint8_t> GetData(const String& file);
  // A memory stream over GetData, or null when Exist is false.
  static Ref<java::io::InputStream> GetInputStream(const String& file);
  // The candidate paths of the file, most wanted first: the density folders from the device's
  // own upward, then downward, then the plain path, each with the language-pack folders, the
  // current language's folder and no language folder.
  static Array<String> GetAccessFilesList(const String& file);
  // The bytes of an override of `file` under `customFolder` (variants included), or null. Never
  // deciphered.
  static Array<uint8_t> GetCustomResource(const String& customFolder, const String& file);
  // Keeps the table (unused) and whether top-level ".dat" and ".bytes" files are deciphered.
  static void SetSecurity(const Array<int64_t>& crcTable, bool encrypt);

  // The density class of a display whose density factor is `density` (1.0 = 160 dpi), or -1 for
  // the gap of 180 to 189 dpi that no class covers.
  static int DensityClass(float density);
  // Forgets which files exist, so that the next question reads the packaged file list again
  // (another game module brings its own).
  static void ClearExistCache();
  // Forgets what the first use learnt (locale, density, file list), for tests.
  static void ResetForTest();

 private:
  static void _init();
  static Array<uint8_t> _getData(const String& file);
  static bool exist(const String& file);
};

}  // namespace selka::tessel::io
