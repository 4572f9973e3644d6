#pragma once

// The diagnostic overlay: the running figures of the frame loop printed over the game (frames a
// second, free memory, images drawn, texture area made, draw and update times). It is never on
// the screen stack; the form manager draws it after every surface while it is installed with
// FormManagerBase::SetPrintForm. The game ships it dormant: nothing installs it.

#include <cstdint>

#include "game/form/my_form_base.h"

namespace java::lang {
class JRuntime;
}
namespace selka::tessel::ui {
class Canvas;
}

namespace marrowtide::form {

class PrintForm : public MyFormBase {
 public:
  // What the overlay shows: nothing, the figures (after the labels for the first frames), or
  // only the labels.
  static constexpr int32_t MODE_HIDDEN = 0;
  static constexpr int32_t MODE_FIGURES = 1;
  static constexpr int32_t MODE_LABELS = 2;
  // The labels show until this many frames have been drawn.
  static constexpr int32_t LABEL_FRAMES = 40;

  PrintForm();
  const char* TypeName() const override { return "PrintForm"; }

  bool Init() override;
  void Draw(Ptr<Graphics> g) override;
  bool Update() override { return true; }
  bool Resume() override { return true; }
  bool Finish() override { return true; }
  bool CheckMainWindow() override { return false; }

  // One entry w wide at pos_: its label or its value, in `color` (an outline in the strip
  // layout); pos_ moves on to the next entry.
  void DrawInfo(Ptr<Graphics> g, int64_t value, const Array<int32_t>& pos, int32_t w, int32_t color,
                bool percent, const String& text);
  // `value` right-aligned in a field w wide, middle at y: sprite digits where the common set
  // has them, else text.
  void DrawNum(Ptr<Graphics> g, int64_t value, int32_t x, int32_t y, int32_t w);

  Ref<selka::tessel::ui::Canvas> canvas_;
  Ref<java::lang::JRuntime> runtime_;
  int32_t loop_ = 0;
  // The size the layout is chosen for: at most 240 high is the compact column, else the strip.
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
  int32_t mode_ = MODE_HIDDEN;
  // The last frame's draw and update times in milliseconds and the updates skipped, for whoever
  // measures them; 0 until then.
  static inline int64_t drawMSec_ = 0;
  static inline int64_t updateMSec_ = 0;
  static inline int64_t skipCount_ = 0;
  Array<int32_t> pos_ = Array<int32_t>(2);
};

}  // namespace marrowtide::form
