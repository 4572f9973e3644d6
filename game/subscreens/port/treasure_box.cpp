// The boxes that the treasure screens, the king's hall and the event reward notice draw: a
// treasure in its casket, and the reward box of a notice, with the reward on its pedestal, the
// crew cheering either side and the text opening below.

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/treasure.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Treasure;
using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEffect;
using main::ResGame;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// Sparkles on a focused treasure box: kind, x, y, phase.
constexpr int32_t TREASURE_BOX_STARS[5][4] = {
    {0, 12, 27, 20}, {0, 50, 28, 10}, {1, 6, 38, 10}, {1, 41, 45, 20}, {0, 50, 52, 0}};

// Frames of the signs in the same yellow number sheet that DrawNumber takes its digits from.
constexpr int32_t SIGN_TIMES = 13;
constexpr int32_t SIGN_PLUS = 14;
// The event reward notice's text box opens over this many frames.
constexpr int32_t TEXT_OPEN_FRAMES = 17;

// The notice's modes: a reward of the event script, or a treasure's.
constexpr int32_t MODE_TREASURE = 1;
// The reward kinds of the event script that the notice draws (mode 0).
constexpr int32_t EVENT_GET_EQUIP = 6;
// Kinds without a case in DrawEventReward, such as 13, 14 or 16, leave the pedestal empty.
constexpr int32_t EVENT_GET_CHIP = 7;
constexpr int32_t EVENT_GET_STAMINA = 8;
constexpr int32_t EVENT_GET_RESOURCES = 9;
constexpr int32_t EVENT_GET_WHARF_BLOCK = 10;
constexpr int32_t EVENT_GET_POINT = 11;
constexpr int32_t EVENT_GET_ITEM = 12;
constexpr int32_t EVENT_GET_TREASURE = 15;
constexpr int32_t EVENT_GET_MONEY = 17;

void DrawSign(Ptr<Graphics> g, int32_t sign, int32_t x, int32_t y) {
  AppData::GetInstance()->resCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                                           ResCom::RESCOM_SEB_NUM_YELLOW_2, sign);
}

void DrawNumber(Ptr<Graphics> g, int32_t value, int32_t x, int32_t y, bool anchored) {
  AppData::GetInstance()->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, value,
                                       static_cast<float>(x), static_cast<float>(y), 0,
                                       anchored ? Graphics::ANCHOR_CENTER : 1);
}

// `index` goes straight into the model list, so it must be a valid entry. The count appears only
// from 2 upwards; a single model stands alone.
void DrawModel(Ptr<Graphics> g, int32_t index, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  g->PushClip(85, 88, 69, 69);
  {
    // The guard pops the clip at the closing brace, before the count is drawn, so the digits are
    // not cut at the box's edge.
    ScopeGuard clip([&] { g->PopClip(); });
    app->shipInChipModel_[index]->Draw(g, 90, 122);
  }
  if (value > 1) {
    DrawSign(g, SIGN_TIMES, 126, 145);
    DrawNumber(g, value, 137, 144, false);
  }
}

void DrawStamina(Ptr<Graphics> g, int32_t value) {
  AppData::GetInstance()->resWindow_->DrawSeb(g, 103, 106, ResWindow::RESWINDOW_SEB_STAMINA);
  DrawSign(g, SIGN_PLUS, 107, 124);
  DrawNumber(g, value, 127, 123, true);
}

void DrawResources(Ptr<Graphics> g, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  app->resCom_->DrawSeb(g, 92, 114, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 0);
  app->resCom_->DrawSeb(g, 87, 126, ResCom::RESCOM_SEB_MAX);
  DrawSign(g, SIGN_PLUS, 117, 122);
  DrawNumber(g, value, 137, 121, true);
}

// Ship and waves bob through the same table at different speeds: the ship takes a step every 8
// counts and repeats after 56, the waves every 5 and repeat after 35. The ship subtracts the
// offset and the waves add it. At count 0 the entry is -2, putting the ship at 147 and the waves
// at 158; at count 32 the ship's entry is 2 and it is at 145.
void DrawShipSpeed(Ptr<SubForm> form, Ptr<Graphics> g) {
  static constexpr int32_t UP_DOWN[7] = {-2, -1, 0, 1, 2, 1, -1};
  Ptr<AppData> app = AppData::GetInstance();
  g->PushClip(85, 88, 69, 69);
  // Nothing is drawn outside the clip here, so the guard can hold it until the function returns.
  ScopeGuard clip([&] { g->PopClip(); });
  const int32_t c = form->loopCounter_;
  app->resGame_->DrawSeb(g, 120,
                         static_cast<float>(146 - IntDiv(UP_DOWN[IntRem(IntDiv(c, 8), 7)], 2)),
                         ResGame::RESGAME_SEB_EVENT_SHIP, 0);
  app->DrawRepeat(g, app->resGame_, ResGame::RESGAME_SEB_EVENT_WAVE, 0, 85,
                  159 + IntDiv(UP_DOWN[IntRem(IntDiv(c, 5), 7)], 2), -1, 69, IntDiv(c, 2));
}

void DrawCount(Ptr<Graphics> g, int32_t value) {
  DrawSign(g, SIGN_TIMES, 115, 120);
  DrawNumber(g, value, 137, 119, true);
}

// A treasure's reward on the pedestal, of kind `type` of the treasures' table.
void DrawTreasureReward(Ptr<SubForm> form, Ptr<Graphics> g, int32_t type, int32_t index,
                        int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  // `index` matters only to the chip case; the others work from `value` or from the form's loop
  // counter.
  switch (type) {
    case Treasure::GET_TYPE_CHIP:
      DrawModel(g, index, value);
      return;
    case Treasure::GET_TYPE_STAMINA:
      DrawStamina(g, value);
      return;
    case Treasure::GET_TYPE_RESOURCES:
      DrawResources(g, value);
      return;
    case Treasure::GET_TYPE_SHIP_SPEED:
      DrawShipSpeed(form, g);
      return;
    case Treasure::GET_TYPE_ALL_STATE:
      if (app->jobList_.Length() > 0) {
        // Kept at 1 or more because it is the divisor of the frame calculation below, which must
        // not divide by zero.
        const int32_t frames =
            std::max(app->resBody_->seb[ResBody::RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
        app->jobList_[0]->DrawSample(g, 0, 119, 145, ResBody::RESBODY_SEB_JOY_JUMP_RIGHT,
                                     IntRem(form->loopCounter_, frames));
      }
      return;
    default:
      return;
  }
}

// A fixed event's reward on the pedestal, of kind `type` of the event script's rewards.
void DrawEventReward(Ptr<SubForm> form, Ptr<Graphics> g, int32_t type, int32_t index,
                     int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  // `index` changes its meaning with the kind: an entry of the model, equipment, block, item or
  // treasure list, or an icon frame for points. Stamina, resources and money ignore it. List
  // entries are not range-checked here.
  switch (type) {
    case EVENT_GET_CHIP:
      DrawModel(g, index, value);
      return;
    case EVENT_GET_STAMINA:
      DrawStamina(g, value);
      return;
    case EVENT_GET_RESOURCES:
      DrawResources(g, value);
      return;
    case EVENT_GET_EQUIP:
      app->equipList_[index]->DrawIcon(g, 92, 114, false);
      DrawCount(g, value);
      return;
    case EVENT_GET_WHARF_BLOCK: {
      // Several blocks share the pedestal with their count, so the picture gives up its right
      // half. With a value of 3 the clip runs from 85 to 120, the block moves left to 70 and the
      // sign and number follow at 115 and 134; with 1 the clip runs to 154, the block is at 90 and
      // no count is drawn.
      const bool several = value > 1;
      g->PushClip(85, 88, several ? 35 : 69, 69);
      {
        ScopeGuard clip([&] { g->PopClip(); });
        app->wharfBlockList_[index]->Draw(g, several ? 70.0f : 90.0f, 102);
      }
      if (several) {
        DrawSign(g, SIGN_TIMES, 115, 122);
        DrawNumber(g, value, 134, 121, false);
      }
      return;
    }
    case EVENT_GET_POINT:
      app->resCom_->DrawSeb(g, 92, 116, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, index);
      DrawCount(g, value);
      return;
    case EVENT_GET_ITEM:
      app->itemList_[index]->DrawIcon(g, 92, 114);
      DrawCount(g, value);
      return;
    case EVENT_GET_TREASURE:
      // Drawn as a focused box with its casket but without a level, so it sparkles and bobs like
      // one in the treasure screens; `value` is not shown.
      DrawTreasureBox(form, g, app->treasureList_[index], 92, 88, true, false, true);
      return;
    case EVENT_GET_MONEY:
      Lib::DrawMoney(g, value, 120, 120, Graphics::ANCHOR_CENTER, true);
      return;
    default:
      return;
  }
}

}  // namespace

void TreasureSort(Ptr<java::util::Vector<Treasure>> list) {
  ExchangeSort(list, [](Ptr<Treasure> t) { return t->sortID_; });
}

void DrawTreasureBack(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Seb> back = app->resWindow_->seb[ResWindow::RESWINDOW_SEB_TRESURE_BACK];
  const Array<int16_t> rect = back->GetBoundingRect(0);
  // The tile size comes from the bounding rectangle of frame 0, held to at least 1 because both
  // sizes are divisors in the loops.
  const int32_t tileW = std::max<int32_t>(rect[2], 1);
  const int32_t tileH = std::max<int32_t>(rect[3], 1);
  // Within the clip in force: a box dragged part way out of the treasure list is cut at its edge.
  g->ClipRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
              static_cast<float>(h), true);
  ScopeGuard clip([&] { g->PopClip(); });
  // The inclusive bounds add a last row and column for sizes that are no multiple of the tile. For
  // a height of 64 and tiles of 20, IntDiv gives 3 and rows 0 to 3 cover 80; the clip cuts off the
  // excess.
  for (int32_t i = 0; i <= IntDiv(h, tileH); ++i) {
    for (int32_t j = 0; j <= IntDiv(w, tileW); ++j) {
      app->resWindow_->DrawSeb(g, static_cast<float>(x + j * tileW),
                               static_cast<float>(y + i * tileH),
                               ResWindow::RESWINDOW_SEB_TRESURE_BACK, 0);
    }
  }
}

void DrawTreasureBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Treasure> treasure, int32_t x,
                     int32_t y, bool showCasket, bool showLv, bool isFocus) {
  static constexpr int32_t UP_DOWN[7] = {-2, -1, 0, 1, 2, 1, -1};
  Ptr<AppData> app = AppData::GetInstance();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  g->DrawRect(fx, fy, 56, 67, main::Rgb(236, 236, 236));
  g->DrawRect(fx + 1, fy + 1, 54, 65, main::Rgb(125, 124, 121));
  DrawTreasureBack(g, x + 2, y + 2, 53, 64);
  // A missing treasure or a hidden casket leaves just the frame and its backdrop. `form` is first
  // read after this return.
  if (treasure == nullptr || !showCasket) return;
  const int32_t c = form->loopCounter_;
  if (isFocus) {
    app->resWindow_->DrawSeb(g, fx + 29, fy + 64, ResWindow::RESWINDOW_SEB_BIG_CASKET, 1);
    // The phase shifts each star's animation by whole frames: at count 5, phases 20, 10 and 0 give
    // frames 2, 1 and 0 before the remainder. As the phases are multiples of 10, the stars all
    // change frame on the same count.
    for (const auto& star : TREASURE_BOX_STARS) {
      const int32_t seb =
          star[0] == 0 ? ResEffect::RESEFFECT_SEB_KIRAN_0 : ResEffect::RESEFFECT_SEB_KIRAN_1;
      const int32_t frames = std::max(app->GetEffectMaxFrame(seb), 1);
      app->DrawEffect(g, fx + static_cast<float>(star[1]), fy + static_cast<float>(star[2]), seb,
                      IntRem(IntDiv(star[3] + c, 10), frames), false);
    }
    // The focused treasure floats between y + 3 and y + 7, moving on every 10 counts and repeating
    // after 70; unfocused, it rests at y + 15.
    treasure->Draw(g, x + 18, y + 5 + UP_DOWN[IntRem(IntDiv(c, 10), 7)]);
  } else {
    app->resWindow_->DrawSeb(g, fx + 29, fy + 64, ResWindow::RESWINDOW_SEB_BIG_CASKET, 0);
    treasure->Draw(g, x + 18, y + 15);
  }
  if (!showLv) return;
  app->resCom_->DrawSeb(g, fx + 3, fy + 3, ResCom::RESCOM_SEB_NUM_MINI, 12);
  if (treasure->IsLvMax()) {
    app->resCom_->DrawSeb(g, fx + 13, fy + 4, ResCom::RESCOM_SEB_MINIMAX);
  } else {
    // `lv_` counts from 0, so a treasure with `lv_` 0 is shown as level 1.
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, treasure->lv_ + 1, fx + 13, fy + 3);
  }
}

// Lays the notice out in a 240 by 240 square centred in the game area, so the fixed coordinates
// below are relative to that square. It reads `loopCounter_` for the animations and `frame_` for
// the text box's opening, and keeps the text layout in the form between draws. `view_` must be
// set.
void DrawGetBox(Ptr<SubForm> form, Ptr<Graphics> g, const String& title, int32_t mode, int32_t type,
                int32_t index, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = form->view_.Get();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // The old origin is read before it is moved and restored on return, so later drawing is not
  // shifted. With a game width of 320 the new origin's x is 40.
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(static_cast<float>(IntDiv(view->GetGameWidth() - 240, 2)),
               static_cast<float>(IntDiv(view->GetGameHeight() - 240, 2)));
  app->DrawSubBox(g, 13, 39, 213, 26);
  g->DrawString(title, 119, 46, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  app->resWindow_->DrawSeb(g, 81, 84, ResWindow::RESWINDOW_SEB_FOUNDATION);
  // Every mode other than MODE_TREASURE is read as an event script reward, and `type` is numbered
  // differently in the two tables.
  if (mode == MODE_TREASURE) {
    DrawTreasureReward(form, g, type, index, value);
  } else {
    DrawEventReward(form, g, type, index, value);
  }
  if (app->jobList_.Length() > 0) {
    Ptr<data::Job> job = app->jobList_[0];
    // The two cheering animations may differ in length, so each has its own frame count, again at
    // least 1 for the remainder.
    const int32_t right =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
    const int32_t left =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_JOY_JUMP_LEFT]->GetMaxFrame(), 1);
    job->DrawSample(g, 0, 37, 157, ResBody::RESBODY_SEB_JOY_JUMP_RIGHT,
                    IntRem(form->loopCounter_, right));
    job->DrawSample(g, 0, 210, 157, ResBody::RESBODY_SEB_JOY_JUMP_LEFT,
                    IntRem(form->loopCounter_, left));
  }
  // The box is always drawn at its full height of 66 and the growing clip uncovers it from the
  // top: a ratio of 50 shows 33 rows, 100 shows all 66.
  const int32_t open = IntDiv(66 * Lib::GetRatio(form->frame_, TEXT_OPEN_FRAMES), 100);
  g->PushClip(13, 168, 213, static_cast<float>(open));
  {
    ScopeGuard clip([&] { g->PopClip(); });
    app->DrawSubBox(g, 13, 168, 213, 66);
    // The layout is rebuilt only when there is none yet or its text differs from `eventText_`;
    // otherwise the one from the previous draw is reused.
    if (form->textLay_ == nullptr || !(form->textLay_->GetText() == form->eventText_)) {
      // The text is laid out when it is set, so the centring comes first.
      form->textLay_ = SubForm::CreateTextLayout(205, 58, 0, AppData::COLOR_FONT_WHITE, 4);
      form->textLay_->SetAnchor(MyFormBase::ANCHOR_CENTER_MIDDLE);
      if (!form->eventText_.IsNull()) form->textLay_->SetText(form->eventText_);
      form->textLay_->Flush();
    }
    // At (17, 172) the 205 by 58 layout leaves a margin of 4 on each side of the 213 by 66 box.
    form->textLay_->Draw(g, 17, 172);
    // Being inside the clip, this mark near the bottom right stays hidden until the box has opened
    // far enough to reach it.
    app->resCom_->DrawSeb(g, 215, 225, ResCom::RESCOM_SEB_PUSHBLINK_2);
  }
  // The origin is still moved here, so its negative brings the touch area back to the game area's
  // corner: with an origin x of 40 the area starts at -40 and spans the full width. A click
  // anywhere therefore counts, not just one on the box.
  GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                     view->GetGameWidth(), view->GetGameHeight(), 0);
}

}  // namespace marrowtide::form
