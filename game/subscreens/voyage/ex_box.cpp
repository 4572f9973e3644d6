// The golden band box: a gold outline around rows that ease from a warm top through a pale middle
// to a darker foot, the look of the departure dialog's band and of the analysis telop.

#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using main::Rgb;
using selka::tessel::graph::Graph;

namespace {

struct Colour {
  int32_t r, g, b;
};

constexpr Colour OUTLINE{231, 186, 95};
constexpr Colour TOP{255, 214, 143};
constexpr Colour MIDDLE{255, 242, 193};
constexpr Colour FOOT{253, 201, 133};
constexpr int32_t EDGING = 50;

int32_t Ease(const Colour& from, const Colour& to, int32_t length, int32_t at) {
  return Rgb(Graph::Easing(from.r, to.r, length, at, EDGING),
             Graph::Easing(from.g, to.g, length, at, EDGING),
             Graph::Easing(from.b, to.b, length, at, EDGING));
}

}  // namespace

void DrawExBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  g->DrawRect(static_cast<float>(x + 1), static_cast<float>(y + 1), static_cast<float>(w - 3),
              static_cast<float>(h - 3), Rgb(OUTLINE.r, OUTLINE.g, OUTLINE.b));
  const int32_t l = (h - 4) / 6;
  for (int32_t i = 0; i < h - 4; i += 2) {
    int32_t colour;
    if (i <= l) {
      colour = Ease(TOP, MIDDLE, l, i);
    } else if (i < 4 * l) {
      colour = Rgb(MIDDLE.r, MIDDLE.g, MIDDLE.b);
    } else {
      colour = Ease(MIDDLE, FOOT, 5 * l, i - 4 * l);
    }
    g->FillRect(static_cast<float>(x + 2), static_cast<float>(y + 2 + i), static_cast<float>(w - 4),
                2, colour);
  }
}

}  // namespace marrowtide::form
