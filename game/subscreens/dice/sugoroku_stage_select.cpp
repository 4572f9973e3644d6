// The stage choice of the dice board: once the last stage has been cleared, every goal lets the
// player choose the stage of the next sheet. There is no way out but choosing.
//
// Slots: `ary1_` every stage record, the last stage first; `select_` the row; `value1_` 0 when
// the choice opens for the first time, 1 afterwards.

#include <algorithm>

#include "game/data/sugoroku_data.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/dice.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "game/subscreens/dice/dice_screens.h"
#include "game/subscreens/dice/sugoroku.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::SugorokuData;
using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t ROW_H = 41;
// The list area is 164 pixels high, exactly four rows of 41. The fifth shown row fills the lower
// edge while the list stands between two rows.
constexpr int32_t KEY_ROWS = 4;
constexpr int32_t SHOWN_ROWS = 5;
// Higher stages glow from blue towards red.
constexpr int32_t COLOR_LOW_STAGE = 0x0078FF;
constexpr int32_t COLOR_HIGH_STAGE = 0xFF0000;

int32_t Stages(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

void InitSugorokuStageSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  // Read before the flag is raised below; the other way round value1_ would be 1 even at the first
  // opening and the title would lose its praise for clearing all stages. The raised flag is also
  // what makes RunMapChange open this screen at later goals.
  form->value1_ = player->CheckEventFlag(Player::FLAG_SG_STAGE_SELECT) ? 1 : 0;
  player->EventFlagOn(Player::FLAG_SG_STAGE_SELECT);
  form->ary1_ = New<SubForm::List>();
  for (int32_t i = app->sugorokuList_.Length() - 1; i >= 0; --i) {
    form->ary1_->AddElement(app->sugorokuList_[i]);
  }
}

bool ProSugorokuStageSelect(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  const int32_t stages = Stages(form);
  form->select_ = form->SlipScrollControl(stages, KEY_ROWS, ROW_H, 1, form->select_);
  // Keeps the row inside the list, and at 0 when the list is empty; the select key then does
  // nothing and the screen stays open.
  form->select_ = std::min(form->select_, std::max(stages - 1, 0));
  if (stages > 0 && form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Ptr<SugorokuData> stage = Cast<SugorokuData>(form->ary1_->ElementAt(form->select_));
    // The id of the record is taken, not the row, since the list runs backwards. The board's sheet
    // change is waiting in its next step and uses what level_ holds after this screen is popped.
    AppData::GetInstance()->player_->dice_->level_ = stage->id_;
    form->Pop();
  }
  return true;
}

void DrawSugorokuStageSelect(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // Declared before the clip guard and therefore run after it: on leaving, the clip is popped
  // first and the old origin comes back last.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g, 227, 189);
  g->FillRect(0, 0, 227, 189, Rgb(206, 235, 255));
  g->DrawRect(1, 1, 224, 186, Rgb(90, 154, 214));
  g->FillRect(2, 2, 223, 19, Rgb(90, 117, 255));
  String title = SubForm::LT(u"次のｽﾃｰｼﾞ選択");
  if (form->value1_ == 0) title = SubForm::LT(u"全ｽﾃｰｼﾞ制覇! ") + title;
  g->DrawString(title, 113, 6, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  const int32_t stages = Stages(form);
  form->AddTouchSlipScroll(g, 6, 21, 210, 164, ROW_H, stages, SHOWN_ROWS, 1);
  form->DrawSlipScroll(g, 219, 21, 164, stages, SHOWN_ROWS, form->select_, form->scrollValue_, 1);
  g->PushClip(6, 21, 210, 164);
  ScopeGuard unclip([&] { g->PopClip(); });
  for (int32_t i = form->scrollValue_; i < stages && i < form->scrollValue_ + SHOWN_ROWS; ++i) {
    Ptr<SugorokuData> stage = Cast<SugorokuData>(form->ary1_->ElementAt(i));
    // scrollValue_ picks the first row to draw, while camY_ shifts all rows by pixels: with camY_
    // at 41, row 1 lies at y 21. Ids count from 0 and the stage numbers shown from 1, hence the +
    // 1.
    DrawStageSelectBox(form, g, 6, 21 + ROW_H * i - FloatToInt(form->camY_), stage->id_ + 1,
                       i == form->select_, i);
  }
}

}  // namespace

void DrawStageSelectBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y, int32_t lv,
                        bool focus, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  g->DrawRect(F(x), F(y), 209, 39, Rgb(115, 166, 214));
  g->DrawRect(F(x + 1), F(y + 1), 207, 37, Rgb(90, 190, 255));
  // The list length is raised to at least 1 so that an empty list cannot give a total of zero, and
  // the result is held between 0 and 100 for the colour blend.
  const int32_t ratio =
      std::clamp(Lib::GetRatio(lv, std::max(app->sugorokuList_.Length(), 1)), 0, 100);
  const Array<int32_t> outline = Lib::GetGradationColor(COLOR_LOW_STAGE, COLOR_HIGH_STAGE, ratio);
  g->SetColor(AppData::COLOR_FONT_WHITE);
  g->DrawStringBold(SubForm::LT(u"ステージ"), F(x + 73), F(y + 13),
                    Rgb(outline[0], outline[1], outline[2]));
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, lv, F(x + 133), F(y + 14));
  if (focus) app->resCom_->DrawSeb(g, F(x + 174), F(y + 19), ResCom::RESCOM_SEB_FINGER_L);
  // The row number is packed into the touch value together with VALUE_SELECT, so it must not reach
  // into the bits of that flag.
  form->AddTouchSlipClick(g, x, y, 210, 40, GameView::VALUE_SELECT | value, true);
}

SubFormScreen SugorokuStageSelectScreen() {
  return SubFormScreen{.init = InitSugorokuStageSelect,
                       .step = ProSugorokuStageSelect,
                       .draw = DrawSugorokuStageSelect};
}

}  // namespace marrowtide::form
