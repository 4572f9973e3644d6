/*
 * Draws bubbles by number: a type with a table row uses that row's ready bubble, and one without
 * falls back to a plain bubble pieced together from a sheet. The bordered variants set limits on
 * the library's bubble class, run the normal draw and clear the limits again. A bubble with a
 * number is built anew on each call, since its reserved space and its callback depend on the
 * value.
 */
#include <algorithm>
#include <limits>

#include "game/data/balloon.h"
#include "game/data/game_tables.h"
#include "game/data/sprite_parts.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/balloon.h"
#include "library/media/seb.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::data {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

namespace {

// The frames of the plain bubble's sheet.
constexpr int32_t PIECE_LEFT = 0;
constexpr int32_t PIECE_MIDDLE = 1;
constexpr int32_t PIECE_RIGHT = 2;
constexpr int32_t PIECE_TAIL = 3;
// Pixels per character of a bubble's number, and the gap beside it.
constexpr int32_t VALUE_DIGIT_WIDTH = 8;
constexpr int32_t VALUE_GAP = 2;

// Null covers a table not yet loaded as well as a type outside it; DrawFukidashi then draws the
// plain bubble and DrawFukidashiValue draws nothing.
Ptr<Balloon> RowOf(int32_t type) {
  auto list = GameTables::GetInstance()->fukidashiList_;
  if (list.IsNull() || type < 0 || type >= list.Length()) return nullptr;
  return list[type];
}

// Draws `width` pixels of the piece's first sprite at `left`, with the piece's own offsets.
void DrawPiece(Ptr<Graphics> g, Ptr<Seb> seb, const Array<int32_t>& sp, int32_t left, int32_t y,
               int32_t width) {
  // The width comes from the caller instead of SP_W, so that the last middle piece can be cut to
  // the room left.
  sprite_parts::DrawPart(g, seb->GetImage(sp[Seb::SP_TEX_ID]),
                         static_cast<float>(left + sp[Seb::SP_TRANS_X]),
                         static_cast<float>(y - 21 + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U],
                         sp[Seb::SP_V], width, sp[Seb::SP_H]);
}

// With both ends 6 wide, a middle piece of 16 and type -40 without additions, inner is 40 and
// total 52. The box starts at x - 26, the middle is filled by 16, 16 and 8, and the right end
// lands at x + 20.
void DrawPlain(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y, int32_t leftAdd,
               int32_t rightAdd) {
  Ptr<Seb> seb = GameTables::GetInstance()->resCom_->seb[main::ResCom::RESCOM_SEB_FUKIDASHI_BASE];
  // The sheet hands out one buffer for a line number; each piece keeps its own copy.
  const Array<int32_t> leftEnd = seb->GetSprite(PIECE_LEFT, 0).Clone();
  const Array<int32_t> middle = seb->GetSprite(PIECE_MIDDLE, 0).Clone();
  const Array<int32_t> rightEnd = seb->GetSprite(PIECE_RIGHT, 0).Clone();
  const int32_t extra = type < 0 ? -type : 0;
  const int32_t inner = leftAdd + rightAdd + extra;
  const int32_t w0 = leftEnd[Seb::SP_W];
  const int32_t total = w0 + inner + rightEnd[Seb::SP_W];
  const int32_t left = x - total / 2;
  int32_t stretch = total - 2 * w0;

  int32_t drawn = 0;
  DrawPiece(g, seb, leftEnd, left, y, w0);
  drawn += w0;
  // A middle piece never wider than the room left; a piece that would be under a pixel wide ends
  // the stretch, or a bubble whose right end is wider than its left would never finish.
  while (stretch > 0) {
    const int32_t width = std::min({middle[Seb::SP_W], stretch, inner});
    if (width < 1) break;
    DrawPiece(g, seb, middle, left + drawn, y, width);
    drawn += width;
    stretch -= width;
  }
  DrawPiece(g, seb, rightEnd, left + drawn, y, rightEnd[Seb::SP_W]);
  // The tail is placed from x alone, so the width of the box does not move it.
  GameTables::GetInstance()->resCom_->DrawSeb(g, static_cast<float>(x - 2),
                                              static_cast<float>(y - 6),
                                              main::ResCom::RESCOM_SEB_FUKIDASHI_BASE, PIECE_TAIL);
}

}  // namespace

void Balloon::DrawFukidashi(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y, int32_t leftAdd,
                            int32_t rightAdd) {
  if (!show_) return;
  if (auto row = RowOf(type); row != nullptr) {
    // A ready bubble brings its own size, so leftAdd and rightAdd count only for the plain one.
    row->bal_->Draw(g, static_cast<float>(x), static_cast<float>(y + 2));
    return;
  }
  DrawPlain(g, type, x, y, leftAdd, rightAdd);
}

void Balloon::DrawFukidashiRightOf(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y,
                                   int32_t left) {
  // NaN stands for no limit on a side; 0 could not, being a real coordinate.
  constexpr float NONE = std::numeric_limits<float>::quiet_NaN();
  selka::tessel::ui::Balloon::SetBorder(static_cast<float>(left), NONE, NONE, NONE);
  DrawFukidashi(g, type, x, y);
  // The border belongs to the class, not to one bubble, so leaving it set would also confine
  // bubbles drawn later. DrawPlain works from x alone and takes no notice of it.
  selka::tessel::ui::Balloon::SetBorder(NONE, NONE, NONE, NONE);
}

void Balloon::DrawFukidashiWithin(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y, int32_t left,
                                  int32_t right) {
  constexpr float NONE = std::numeric_limits<float>::quiet_NaN();
  selka::tessel::ui::Balloon::SetBorder(static_cast<float>(left), static_cast<float>(right), NONE,
                                        NONE);
  DrawFukidashi(g, type, x, y);
  selka::tessel::ui::Balloon::SetBorder(NONE, NONE, NONE, NONE);
}

void Balloon::DrawFukidashiValue(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y, int32_t value,
                                 int32_t sebID, int32_t side) {
  if (!show_) return;
  auto row = RowOf(type);
  if (row == nullptr) return;
  // A value of 120 reserves 3 * 8 + 2 = 26 pixels; a minus sign counts as a character too.
  const int32_t space = String::FromInt(value).Length() * VALUE_DIGIT_WIDTH + VALUE_GAP;
  const int32_t leftSpace = side == VALUE_SIDE_LEFT ? space : 0;
  const int32_t rightSpace = side == VALUE_SIDE_RIGHT ? space : 0;
  auto bubble = New<selka::tessel::ui::Balloon>(row->text_, VALUE_TEXT_COLOR);
  // In the centre case both spaces are 0, so the box is not widened for the number.
  bubble->SetSpace(
      leftSpace, rightSpace, 0, 0,
      [value, sebID, side](Ptr<Graphics> cg, float, Ptr<selka::tessel::graphics::RectangleF> l,
                           Ptr<selka::tessel::graphics::RectangleF> r) {
        auto app = GameTables::GetInstance();
        int32_t nx = -1;
        int32_t anchor = Graphics::ANCHOR_CENTER;
        // The number starts 2 pixels inside the right space, or ends 2 pixels before the inner
        // edge of the left one, and so grows away from the text.
        if (side == VALUE_SIDE_RIGHT) {
          nx = static_cast<int32_t>(r->left) + 2;
          anchor = Graphics::ANCHOR_LEFT;
        } else if (side == VALUE_SIDE_LEFT) {
          nx = static_cast<int32_t>(l->right) - 2;
          anchor = Graphics::ANCHOR_RIGHT;
        }
        app->DrawNumImage(cg, sebID, value, static_cast<float>(nx), -17.0f, 0, anchor);
      });
  // The same 2 pixel shift as in DrawFukidashi keeps both kinds of bubble at one height.
  bubble->Draw(g, static_cast<float>(x), static_cast<float>(y + 2));
}

}  // namespace marrowtide::data
