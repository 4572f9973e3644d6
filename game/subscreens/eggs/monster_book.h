#pragma once

// What the monster book and the awakening screens share: the boxes that show a species, and the
// opening of a species' page for medals, which both offer for a species not yet found.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class EnemyModel;
}  // namespace marrowtide::data

namespace marrowtide::form {

class SubForm;

// The book's grid: five boxes a row, rows 56 pixels apart, two rows in view to the keys.
inline constexpr int32_t BOOK_COLUMNS = 5;
inline constexpr int32_t BOOK_ROW_H = 56;
inline constexpr int32_t BOOK_KEYED = 10;
inline constexpr int32_t BOOK_DRAWN = 15;

// The question whether to open the page of `model`, a species not yet found that hatches from
// eggs, for its price in medals; kept in `form`'s `dialog_`.
void AskBookEntry(Ptr<SubForm> form, Ptr<data::EnemyModel> model);
// The answer "yes" to that question: the medals are paid, the species counts as found and its
// new page is shown; with too few medals the shortage offer opens instead. True when the page
// was opened.
bool OpenBookEntry(Ptr<SubForm> form, Ptr<data::EnemyModel> model);

// One box of a species, w × h at (x, y): an empty frame for a null `model`, a lock for a species
// not found, else its figure, animated while `focus`; the book number and the new mark on top.
// `touchValue` −1 registers no touch area and, when focused, draws arrows on both sides.
// Showing the new mark of a found species marks it seen.
void DrawPictureBookBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                        Ptr<data::EnemyModel> model, int32_t x, int32_t y, int32_t w, int32_t h,
                        bool focus, int32_t touchValue);
// The parameter box of a species, 197 × 52: its attribute, name, size and the six parameter
// grades; the empty frame for a null or not found `model`.
void DrawPictureBookParamBox(Ptr<selka::tessel::ui::Graphics> g, Ptr<data::EnemyModel> model,
                             int32_t x, int32_t y);
// The egg colours that `model` hatches from, a gauge a colour, or that it does not hatch.
void DrawMonsterColorRatio(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g,
                           Ptr<data::EnemyModel> model, int32_t x, int32_t y);
// The gauge of colour `colorType` for the range {low, high}: five segments of 100 points.
void DrawMonsterColorMater(Ptr<selka::tessel::ui::Graphics> g, int32_t colorType,
                           const Array<int32_t>& range, int32_t x, int32_t y);
// The segments of the gauge that a range {low, high} lights, first and last; first > last when
// it lights none.
struct GaugeSegments {
  int32_t first = 0;
  int32_t last = -1;
};
GaugeSegments ColorGaugeSegments(const Array<int32_t>& range);

}  // namespace marrowtide::form
