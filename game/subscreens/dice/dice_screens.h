#pragma once

// The dice board (sugoroku) screens: the board, its cards and its stage choice. Here are what
// other screens call of them and the register call of their rows; each screen type has a file of
// its own in this folder.

#include <cstdint>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace marrowtide::form {

class SubForm;

// The card list of the throw menu, whose cards replace the throw that `form`, the board, waits
// for. The board must stay under the list while it is open.
Ref<SubForm> CreateUseSugorokuItem(Ptr<SubForm> form);
// The card list of the play menu: cards are bought, not used.
Ref<SubForm> CreateLockSugorokuItem();

// One row of the stage choice at (x, y): stage number `lv`, the cursor when `focus`, touch value
// `value`.
void DrawStageSelectBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                        int32_t lv, bool focus, int32_t value);

// Fills the rows of the dice board screens.
void RegisterDiceScreens();

}  // namespace marrowtide::form
