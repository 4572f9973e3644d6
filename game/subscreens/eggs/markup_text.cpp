// The egg screens' marked-up hint lines, laid out by the text layout that reads the mark-up.

#include "game/subscreens/eggs/markup_text.h"

#include "game/form/sub_form.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

namespace {

// Wide enough for any line of the 240-pixel screen.
constexpr int32_t LINE_W = 240;
constexpr int32_t LINE_H = 20;

}  // namespace

void DrawMarkupCentred(Ptr<selka::tessel::ui::Graphics> g, const String& text, int32_t cx,
                       int32_t y, int32_t color) {
  Ref<selka::tessel::ui::TextLayout> layout =
      SubForm::CreateTextLayout(LINE_W, LINE_H, 0, color, 0, text);
  layout->Flush();
  const int32_t width = g->StringWidth(selka::tessel::ui::TextLayout::RemoveTag(text));
  layout->Draw(g, static_cast<float>(cx - width / 2), static_cast<float>(y));
}

}  // namespace marrowtide::form
