#pragma once

// A drawing context with a camera of its own and no image: what a test draws through it reaches
// neither the screen nor the GUI pass, and the context's state and queued work can be read back.
// Until the canvas and its font are built, a test that needs one reports itself skipped, naming
// what is missing.

#include <gtest/gtest.h>

#include "host/gpu/gpu.h"
#include "library/core/exception.h"
#include "library/render/graphics/graphics.h"

namespace graphics_test {

class TargetGraphicsTest : public ::testing::Test {
 protected:
  // A fixture that adds to this checks IsSkipped() before going on.
  void SetUp() override {
    try {
      g_ = New<selka::tessel::ui::Graphics>(nullptr, host::gpu::Camera::Create());
      g_->ResetRender();
    } catch (const NotBuiltException& e) {
      GTEST_SKIP() << "needs " << e.what();
    }
  }
  void TearDown() override {
    g_ = nullptr;
    Collect();
  }
  Ref<selka::tessel::ui::Graphics> g_;
};

}  // namespace graphics_test
