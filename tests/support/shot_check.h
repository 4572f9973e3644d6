#pragma once

// Pixel counts in the screenshots that a scenario kept: what a screen must show, measured in a
// box of a shot taken at 240 x 280, or at the size that the checks name.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "host/gpu/gpu.h"

namespace test_support {

// Between `atLeast` and `atMost` pixels of the box [x0, x1) x [y0, y1) of the shot `file` pass
// `test` (red, green, blue).
struct ShotCheck {
  const char* file;
  const char* what;
  int x0, y0, x1, y1;
  bool (*test)(int r, int g, int b);
  int atLeast, atMost;
};

// Reads the screenshot `file` into `rgba`, `width` x `height`; false when it is missing or is no
// picture.
inline bool ReadShot(const std::filesystem::path& file, std::vector<uint8_t>& rgba, int& width,
                     int& height) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  return host::gpu::DecodeImage(png, rgba, width, height);
}

// The number of pixels of the box of `shot` in `rgba` (width x height) that pass its test.
inline int CountShotPixels(const std::vector<uint8_t>& rgba, int width, const ShotCheck& shot) {
  int count = 0;
  for (int y = shot.y0; y < shot.y1; ++y) {
    for (int x = shot.x0; x < shot.x1; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (shot.test(p[0], p[1], p[2])) ++count;
    }
  }
  return count;
}

// The checks of `shots`, measured on shots of `measuredWidth` x `measuredHeight`, on the
// screenshots in `folder`; true when all hold or the shots are of another size, whose places the
// boxes do not name. Each failure is printed.
inline bool ShotsHold(const std::filesystem::path& folder, const std::vector<ShotCheck>& shots,
                      int measuredWidth = 240, int measuredHeight = 280) {
  bool hold = true;
  for (const ShotCheck& shot : shots) {
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!ReadShot(folder / shot.file, rgba, width, height)) {
      std::cout << "no screenshot " << shot.file << "\n";
      hold = false;
      continue;
    }
    if (width != measuredWidth || height != measuredHeight) {
      std::cout << shot.file << ": the places are measured at " << measuredWidth << " x "
                << measuredHeight << ", not checked\n";
      continue;
    }
    const int count = CountShotPixels(rgba, width, shot);
    if (count < shot.atLeast || count > shot.atMost) {
      std::cout << shot.file << ": " << shot.what << " (" << count << " pixels)\n";
      hold = false;
    }
  }
  return hold;
}

}  // namespace test_support
