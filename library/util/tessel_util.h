#pragma once

// Helpers that let the library's code run on several versions of the engine: a test of the
// running engine's version, and the few engine facilities (screenshots, PNG encoding, image
// decoding, texture resizing) reached through one call each whatever the version offers them as.
// The editor's build settings, which only the engine's editor has, are not here.

#include <cstdint>
#include <map>
#include <memory>

#include "library/core/array.h"
#include "library/core/string.h"

namespace host::gpu {
class Texture;
}

namespace selka::tessel::util {

class TesselUtil {
 public:
  TesselUtil() = delete;

  // The running engine is at least `version` ("2021.3.11"): the leading digits and dots of both
  // texts are compared part by part over their common length, so equal versions pass and "3.1"
  // counts as at least "3.1.0". An empty part ("3..1") raises NumberFormatException. Answers are
  // kept by version text.
  static bool CheckTesselVersion(const String& version);

  // Asks the engine to save a picture of the screen to `path` once the frame is drawn.
  static void CaptureScreenshot(const String& path);
  // The PNG bytes of the texture.
  static Array<uint8_t> EncodeToPNG(std::shared_ptr<host::gpu::Texture> tex);
  // Decodes PNG or JPEG bytes into the texture, which takes the picture's size; false for bad
  // data.
  static bool LoadImage(std::shared_ptr<host::gpu::Texture> tex, const Array<uint8_t>& data);
  // A new size for the texture, its contents lost; false when the size is not possible.
  static bool Resize(std::shared_ptr<host::gpu::Texture> tex, int32_t width, int32_t height);
  // The managed heap's size and use, which this engine does not report.
  static int64_t GetNimboHeapSize() { return 0; }
  static int64_t GetNimboUsedSize() { return 0; }

  // The engine's version text; read from the engine at the first check.
  static inline String tesselVersion_;
  static inline std::map<String, bool> checkTesselVersionCache_;
};

}  // namespace selka::tessel::util
