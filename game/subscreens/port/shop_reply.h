#pragma once

// The shopkeeper's short reply of the port's shops: a text held in `text_` and aged in
// `value1_`, shown for 20 updates in a speech strip; a new reply starts the count again.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::form {

class SubForm;

// Shows `text`, already translated, from now on.
void SetShopFukidashi(Ptr<SubForm> form, const String& text);
// One update older; the reply goes after its 20th.
void AgeShopFukidashi(Ptr<SubForm> form);
bool HasShopFukidashi(Ptr<SubForm> form);
// The strip `width` wide from (x, y) with its tail (frame `tailFrame`) at (tailX, tailY) and
// the reply centred at (textX, textY).
void DrawShopFukidashi(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                       int32_t width, int32_t tailX, int32_t tailY, int32_t tailFrame,
                       int32_t textX, int32_t textY);

}  // namespace marrowtide::form
