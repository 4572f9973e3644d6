#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/core.h"
#include "library/render/atlas/image_atlas_manager.h"
#include "library/render/image/image.h"
#include "library/util/config.h"

namespace image_test {

using selka::common::cfg::Config;
using selka::tessel::ui::EngineColor;
using selka::tessel::ui::Image;
using selka::tessel::ui::ImageAtlasManager;
using Format = Image::Format;
using Filter = Image::Filter;

// Encoded PNG bytes of a w × h picture whose pixel (x, y), rows from the top, is colour(x, y) as
// 0xAARRGGBB.
template <typename F>
Array<uint8_t> Png(int w, int h, F colour) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto c = static_cast<uint32_t>(colour(x, y));
      rgba.push_back(static_cast<uint8_t>(c >> 16));
      rgba.push_back(static_cast<uint8_t>(c >> 8));
      rgba.push_back(static_cast<uint8_t>(c));
      rgba.push_back(static_cast<uint8_t>(c >> 24));
    }
  }
  const std::vector<uint8_t> png = host::gpu::EncodePng(rgba, w, h);
  Array<uint8_t> out(static_cast<int32_t>(png.size()));
  for (size_t i = 0; i < png.size(); ++i) out[static_cast<int32_t>(i)] = png[i];
  return out;
}

inline Array<uint8_t> SolidPng(int w, int h, uint32_t argb) {
  return Png(w, h, [argb](int, int) { return argb; });
}

// Every image, the texture limits, the draw count and the atlases start afresh.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    ImageAtlasManager::GetInstance()->Dispose();
    ImageAtlasManager::GetInstance()->SetEnable(true);
    for (const Ref<Image>& image : Image::All()) image->Dispose();
    Image::SetSourceImageMaxCount(0);
    Image::SetSourceImageMaxPixels(0);
    Image::SetSourceImageValidateFrames(0);
    Config::checkCount_ = 0;
    Collect();
  }
  // A draw pass: the count rises and images not drawn within their expiry go.
  static void Pass() {
    ++Config::checkCount_;
    Image::UnuseExpirationImages();
  }
  // What drawing does with an image.
  static void Draw(Ptr<Image> image) {
    image->CheckUse();
    image->checkCount_ = Config::checkCount_;
  }
};

}  // namespace image_test
