#pragma once

// One loaded resource set: images, sprite sheets and sounds from one archive.

#include <cstdint>

#include "library/core/core.h"

#include <vector>

namespace selka::tessel::ui {
class Graphics;
class Image;
struct CodeModule;
}  // namespace selka::tessel::ui

namespace selka::tessel::io {

class ResourceManager : public Object {
 public:
  // Draws frame 0 of sprite sheet `index` at (x, y).
  void DrawSeb(Ptr<ui::Graphics> g, int32_t x, int32_t y, int32_t index);
  // Loads the set of that name from the game's code module.
  void Load(const ui::CodeModule& module, const String& name);
  // Loads a set of the library's own.
  void LoadLibrary(const String& name);
  std::vector<Ref<ui::Image>> GetImages();
  // Closes the reader's cached archive file.
  static void CloseJarCache();
};

}  // namespace selka::tessel::io
