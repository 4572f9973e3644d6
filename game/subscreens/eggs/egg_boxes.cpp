// The boxes that show an egg: its information box (what it still needs, its hatching time and
// its six colours, projected over the materials about to be fed), its colour box with the rank,
// the small framed egg of a list row, and the hatching time as hours, minutes and seconds.

#include <algorithm>
#include <cstdlib>

#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/egg_materials.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/text/font.h"
#include "library/media/text/text_format.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Egg;
using main::AppData;
using main::ResCom;
using main::ResEgg;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextFormat;

namespace {

// Slots in the add array of DrawEggItemBox that follow the six colours at 0 to 5, so an array
// passed there needs at least eight entries.
constexpr int32_t PREVIEW_TALENT = 6;
constexpr int32_t PREVIEW_TIME = 7;
constexpr int32_t TIME_COLON_FRAME = 10;
constexpr int32_t SIGN_PLUS_FRAME = 11;
// The same number as the colon's frame, but taken from another sheet: the minus sign comes from
// the red digits, the colon from RESCOM_SEB_NUM_MINI_TIME.
constexpr int32_t SIGN_MINUS_FRAME = 10;
constexpr int32_t UP_MARK_FRAME = 14;
// The room of the time field's label, up to the sign of a change in time.
constexpr int32_t TIME_LABEL_W = 49;

}  // namespace

void DrawEggColorName(Ptr<Graphics> g, int32_t i, int32_t x, int32_t y) {
  const Egg::ColorLabel& label = Egg::COLOR_STR()[i];
  g->SetColor(AppData::COLOR_FONT_WHITE);
  if (SubForm::Jp()) {
    g->DrawStringBold(label.name, F(x), F(y), label.color);
  } else {
    // The names of other languages are longer than the one character of the cells.
    g->DrawStringBold(MyFormBase::LFs(u"8,,+2"), label.name, F(x), F(y), label.color);
  }
}

namespace {

// The label of the time field, set smaller where a translation would run into the time's sign.
void DrawTimeLabel(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t outline) {
  Ptr<TextFormat> lf;
  if (!SubForm::Jp()) {
    // Goes down from the font's height until the text fits; if no size does, the last one tried,
    // 2, is kept. The final field grows as the size shrinks, so size 9 gives "9,,+2".
    for (int32_t size = g->GetFont()->GetHeight(); size > 1; --size) {
      lf = TextFormat::Create(String::FromInt(size) + u",,+" + String::FromInt((13 - size) / 2));
      if (g->StringWidth(lf, text) <= TIME_LABEL_W) break;
    }
  }
  g->SetColor(AppData::COLOR_FONT_WHITE);
  g->DrawStringBold(lf, text, F(x), F(y), outline);
}

// The frame of the information box and of the colour box.
void DrawEggBoxFrame(Ptr<Graphics> g, int32_t x, int32_t y) {
  DrawParamBoxFrame(g, x, y);
  // Two rows of three cells, 63 pixels apart across and 16 down: cell 4 has its corner at x + 67,
  // y + 34.
  for (int32_t i = 0; i < Egg::COLOR_NUM; ++i) {
    g->DrawRect(F(x + 4 + 63 * (i % 3)), F(y + 18 + 16 * (i / 3)), 62, 15, Rgb(225, 243, 248));
  }
}

// The egg once `items` are fed: the colour and time changes they add up to.
struct Projection {
  Array<int32_t> colors = Array<int32_t>(Egg::COLOR_NUM);
  int32_t time = 0;
};

// Plain sums without limits, so a total may be negative or more than the egg can hold;
// DrawEggItemBox applies the limits. A null list gives zeros, which shows the egg as it is.
Projection Project(Ptr<java::util::Vector<data::BaseData>> items) {
  Projection sum;
  for (int32_t i = 0; items != nullptr && i < items->Size(); ++i) {
    Ptr<data::BaseData> material = items->ElementAt(i);
    sum.time += MaterialTime(material);
    const Array<int32_t> add = MaterialColors(material);
    for (int32_t k = 0; k < Egg::COLOR_NUM; ++k) sum.colors[k] += add[k];
  }
  return sum;
}

}  // namespace

// x is the right edge of the hours; minutes and seconds end 15 and 30 pixels further right. 3725
// seconds come out as 1:02:05. Without the sign a negative time looks like a positive one, so a
// change in time has to be drawn with it.
void DrawTime(Ptr<Graphics> g, int32_t x, int32_t y, int32_t time, bool sign) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t t = std::abs(time);
  const int32_t hours = t / 3600;
  const int32_t minutes = (t % 3600) / 60;
  const int32_t seconds = t % 60;
  int32_t seb = ResCom::RESCOM_SEB_NUM_MINI_TIME;
  if (sign) {
    seb = time >= 0 ? ResCom::RESCOM_SEB_NUM_MINI_SMALL : ResCom::RESCOM_SEB_NUM_MINI_RED;
    app->resCom_->DrawSeb(g, F(x - 10), F(y), seb, time >= 0 ? SIGN_PLUS_FRAME : SIGN_MINUS_FRAME);
  }
  auto twoDigits = [](int32_t v) {
    // Handed on as text, because a number would lose its leading zero.
    return (v < 10 ? String(u"0") : String(u"")) + String::FromInt(v);
  };
  app->DrawNumImage(g, seb, hours, F(x), F(y), 0, Graphics::ANCHOR_RIGHT);
  app->resCom_->DrawSeb(g, F(x), F(y), ResCom::RESCOM_SEB_NUM_MINI_TIME, TIME_COLON_FRAME);
  app->DrawNumImage(g, seb, twoDigits(minutes), F(x + 15), F(y), 0, Graphics::ANCHOR_RIGHT);
  app->resCom_->DrawSeb(g, F(x + 15), F(y), ResCom::RESCOM_SEB_NUM_MINI_TIME, TIME_COLON_FRAME);
  app->DrawNumImage(g, seb, twoDigits(seconds), F(x + 30), F(y), 0, Graphics::ANCHOR_RIGHT);
}

// With a null add the box shows the egg as it would be after feeding the items. Otherwise colours
// and time show just the changes in add, while the items still count towards the number needed. A
// null egg leaves the empty frame.
void DrawEggItemBox(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Egg> egg,
                    Ptr<java::util::Vector<data::BaseData>> items, const Array<int32_t>& add) {
  Ptr<AppData> app = AppData::GetInstance();
  DrawEggBoxFrame(g, x, y);
  if (egg == nullptr) return;
  g->FillRect(F(x + 2), F(y + 2), 193, 16, Rgb(128, 128, 128));
  g->FillRect(F(x + 3), F(y + 3), 89, 14, AppData::COLOR_FONT_WHITE);
  g->FillRect(F(x + 94), F(y + 3), 100, 14, AppData::COLOR_FONT_WHITE);

  const Projection sum = Project(items);
  // The need is worked out with the chosen materials taken into account, then their count is taken
  // off. It stops at 0 when more are chosen than needed.
  const int32_t need = std::max(
      items == nullptr ? egg->GetHatchingNeedNum() : egg->GetHatchingNeedNum(items) - items->Size(),
      0);
  g->DrawString(SubForm::LT(u"あと <0>個必要", String::FromInt(need)), F(x + 11), F(y + 4),
                Graphics::ANCHOR_TOP_LEFT, Rgb(8, 77, 231));

  // A 0 in the talent slot replaces the time field with the talent label and its star; other
  // values leave the field to the change in time.
  if (!add.IsNull() && add[PREVIEW_TALENT] == 0) {
    DrawTimeLabel(g, SubForm::LT(u"才能"), x + 98, y + 4, Rgb(8, 77, 231));
    app->resWindow_->DrawSeb(g, F(x + 157), F(y + 3), ResWindow::RESWINDOW_SEB_RANK_STAR, 1);
    app->resCom_->DrawSeb(g, F(x + 171), F(y + 7), ResCom::RESCOM_SEB_NUM_BLUE, UP_MARK_FRAME);
  } else {
    DrawTimeLabel(g, SubForm::LT(u"孵化時間"), x + 98, y + 4, Rgb(128, 128, 128));
    if (!add.IsNull()) {
      DrawTime(g, x + 159, y + 6, add[PREVIEW_TIME], true);
    } else {
      DrawTime(g, x + 159, y + 6, std::max(egg->hatchingTime_ + sum.time, 0), false);
    }
  }

  const int32_t ceiling = egg->GetMaxColor(items);
  for (int32_t i = 0; i < Egg::COLOR_NUM; ++i) {
    // Colours run down the columns, even ones in the upper row and odd ones in the lower. Colour 3
    // sits in the second column, lower row, with its number at x + 104.
    const int32_t r = y + (i % 2 == 0 ? 19 : 36);
    const int32_t cx = x + 42 + 62 * (i / 2);
    DrawEggColorName(g, i, x + 7 + 62 * (i / 2), r + 1);
    if (!add.IsNull()) {
      if (add[i] != 0) {
        ext::util::Lib::DrawCommaNum(g, add[i], F(cx), F(r + 2), Graphics::ANCHOR_CENTER, false,
                                     true, false);
      }
    } else {
      // A stored 90 with 20 from the materials and a ceiling of 100 shows as 100. The ceiling must
      // not be below 0, since std::clamp needs ordered bounds.
      const int32_t value = std::clamp(egg->color_[i] + sum.colors[i], 0, ceiling);
      ext::util::Lib::DrawCommaNum(g, value, F(cx), F(r + 2), Graphics::ANCHOR_CENTER, true, true,
                                   true);
    }
  }
}

// Shows the stored colours, without projection or limits. Unlike DrawEggItemBox it does not test
// egg, which must not be null.
void DrawEggColorbox(Ptr<Graphics> g, Ptr<Egg> egg, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  DrawEggBoxFrame(g, x, y);
  g->DrawString(SubForm::LT(u"ランク"), F(x + 57), F(y + 4), Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  egg->DrawRankStar(g, x + 109, y + 2);
  for (int32_t i = 0; i < Egg::COLOR_NUM; ++i) {
    const int32_t r = y + (i % 2 == 0 ? 19 : 36);
    DrawEggColorName(g, i, x + 7 + 62 * (i / 2), r);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, egg->color_[i], F(x + 44 + 62 * (i / 2)),
                      F(r + 1), -1, Graphics::ANCHOR_CENTER);
  }
}

void DrawEggBox(Ptr<Graphics> g, Ptr<Egg> egg, int32_t x, int32_t y) {
  g->DrawRect(F(x), F(y), 41, 38, Rgb(50, 142, 95));
  g->DrawRect(F(x + 1), F(y + 1), 39, 36, Rgb(197, 244, 255));
  g->FillRect(F(x + 2), F(y + 2), 38, 14, Rgb(33, 189, 81));
  g->FillRect(F(x + 2), F(y + 16), 38, 21, Rgb(197, 244, 255));
  // The egg's point is the middle of the frame's width, just inside the lower edge. It is drawn
  // last so that it lies over both fills.
  egg->Draw(g, x + 21, y + 37, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
}

}  // namespace marrowtide::form
