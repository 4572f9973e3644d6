/*
 * Paints a row or column of labelled figures over the game, using the layout that screenHeight_
 * selects. Each Draw puts the shared cursor pos_ back to its start and calls DrawInfo once per
 * entry; DrawInfo paints the label or passes the value to DrawNum, then moves the cursor on. The
 * calls must therefore stay in screen order. The compact column leaves out the heap and image
 * entries.
 */
#include "game/boot/print_form.h"

#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace marrowtide::form {

using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::ui::Graphics;

namespace {

// The digit sheet of the common set, and the anchors of a number and of a label.
constexpr int32_t ANCHOR_RIGHT_MIDDLE = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE;
// A layout at most this high is the compact column down the left edge.
constexpr int32_t COMPACT_HEIGHT = 240;
// The strip layout's band below a 240-pixel game.
constexpr int32_t BAND_Y = 240;
constexpr int32_t BAND_WIDTH = 240;
constexpr int32_t BAND_HEIGHT = 20;
// Entries in the compact column are this far apart; in the strip, this far beside each other.
constexpr int32_t COLUMN_STEP = 12;
// With this gap the strip's seven entries start at x = 2, 28, 75, 108, 162, 188 and 214. The last
// outline ends at 235, so a wider or an extra entry would soon leave the 240-pixel band.
constexpr int32_t ROW_GAP = 5;
// The texture area is shown as a percentage of a 240 × 240 screen.
constexpr int64_t SCREEN_AREA = 57600;

}  // namespace

PrintForm::PrintForm() : MyFormBase(main::AppData::FORMID_PRINT) {}

bool PrintForm::Init() {
  MyFormBase::Init();
  canvas_ = selka::tessel::ui::Canvas::GetInstance();
  runtime_ = java::lang::JRuntime::GetRuntime();
  mode_ = MODE_FIGURES;
  return true;
}

void PrintForm::Draw(Ptr<Graphics> g) {
  loop_ += 1;
  // screenHeight_ starts at 0, so the column is used until a larger height is set.
  const bool compact = screenHeight_ <= COMPACT_HEIGHT;
  pos_[0] = 2;
  pos_[1] = compact ? 24 : BAND_Y;
  if (!compact) {
    g->FillRect(0, BAND_Y, BAND_WIDTH, BAND_HEIGHT,
                mode_ == MODE_HIDDEN ? Rgb(0, 0, 0) : Rgb(255, 255, 255));
  }
  // The strip's band is painted before this exit, so hidden mode still covers it in black; the
  // column paints nothing.
  if (mode_ == MODE_HIDDEN) return;
  const int32_t black = Rgb(0, 0, 0);
  const int32_t grey = Rgb(128, 128, 128);
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  DrawInfo(g, manager != nullptr ? manager->GetFps() : 0, pos_, 21, black, false, u"FPS");
  if (!compact) {
    DrawInfo(g, runtime_->FreeMemory() / 1024, pos_, 42, black, false, u"HEAP");
    DrawInfo(g, Config::drawImageCount_, pos_, 28, Rgb(0, 0, 255), false, u"icnt");
    // Widened before the multiplication, as a 32-bit product would overflow above about 21 million
    // pixels. An area of 115200 shows as 200.
    DrawInfo(g, int64_t{Config::createImageArea_} * 100 / SCREEN_AREA, pos_, 49, Rgb(255, 0, 0),
             true, u"imake");
  }
  DrawInfo(g, drawMSec_, pos_, 21, Rgb(0, 255, 255), false, u"drw");
  DrawInfo(g, updateMSec_, pos_, 21, grey, false, u"upd");
  DrawInfo(g, skipCount_, pos_, 21, grey, false, u"upd");
}

void PrintForm::DrawInfo(Ptr<Graphics> g, int64_t value, const Array<int32_t>& pos, int32_t w,
                         int32_t color, bool /*percent*/, const String& text) {
  const bool compact = screenHeight_ <= COMPACT_HEIGHT;
  const int32_t x = pos[0];
  const int32_t y = pos[1];
  if (!compact) {
    g->SetColor(color);
    g->DrawRect(static_cast<float>(x - 1), static_cast<float>(y + 3), static_cast<float>(w + 1),
                13);
  }
  // loop_ is raised before the entries are drawn, so figures mode shows labels in draws 1 to 39
  // and values from the 40th.
  if (mode_ == MODE_LABELS || loop_ < LABEL_FRAMES) {
    g->SetColor(Rgb(0, 0, 0));
    g->DrawString(text, static_cast<float>(x + w / 2), static_cast<float>(y + 10),
                  ANCHOR_CENTER_MIDDLE);
  } else {
    DrawNum(g, value, x, y + 10, w);
  }
  // The const reference does not protect the elements: these writes move the caller's cursor.
  if (compact) {
    pos[1] = y + COLUMN_STEP;
  } else {
    pos[0] = x + w + ROW_GAP;
  }
}

void PrintForm::DrawNum(Ptr<Graphics> g, int64_t value, int32_t x, int32_t y, int32_t w) {
  // Each step towards the digit sheet is checked, so the overlay can also draw before the common
  // set is loaded.
  Ptr<selka::tessel::ui::ResourceManager> common = apdat_ != nullptr ? apdat_->resCom_ : nullptr;
  if (common != nullptr && !common->seb.IsNull() &&
      common->seb.Length() > main::ResCom::RESCOM_SEB_DIGITS_SMALL &&
      common->seb[main::ResCom::RESCOM_SEB_DIGITS_SMALL] != nullptr) {
    apdat_->DrawNumImage(g, main::ResCom::RESCOM_SEB_DIGITS_SMALL, value,
                         static_cast<float>(x + w - 1), static_cast<float>(y), 0,
                         ANCHOR_RIGHT_MIDDLE);
    return;
  }
  g->SetColor(Rgb(0, 0, 0));
  g->DrawString(value, static_cast<float>(x + w), static_cast<float>(y), ANCHOR_RIGHT_MIDDLE);
}

}  // namespace marrowtide::form
