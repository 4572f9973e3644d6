// The ship's cannon shop (`TYPE_SELECT_CANNON`): every cannon in a list, bought for money and
// mounted at once, mounted again for nothing once owned, and upgraded value by value (firing
// interval, power, load) for a price that grows with each upgrade, with a celebration after each.
//
// Slots: `processStep_` the list, the buy box or the command box of an owned cannon; `select_`,
// `scrollValue_` and `camY_` the focused cannon and the scroll; `value3_` the focus of a box;
// `value4_` the list's view (0 price and explanation, 1 the three values); `textAry_` the
// commands of an owned cannon; `text_` and `value1_` the keeper's reply and its age; `dialog_`
// the question of an upgrade.

#include "game/data/cannon.h"
#include "game/data/fix_event.h"
#include "game/ext/lib.h"
#include "game/field/field_links.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Cannon;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Runs the shop as a small state machine: ProSelectCannon is called for each step and hands over
// to StepList, StepBuy or StepCommand by `processStep_`, and DrawSelectCannon paints the same
// slots. StepList is the hub; it opens one of the two boxes for the focused cannon, and both lead
// back to it. An upgrade takes two visits to StepCommand, one that pushes the question and one
// that reads the answer. InitSelectCannon must run first, since it marks the cannons owned from
// the start and fills the commands that the box counts and draws.
constexpr int32_t SELECT_CANNON_PRO_SELECT = 0;
constexpr int32_t SELECT_CANNON_PRO_BUY = 1;
constexpr int32_t SELECT_CANNON_PRO_COMMAND = 2;
constexpr int32_t ROW_H = 54;
// Three rows of 54 fill the clip's 162 pixels exactly; the fourth is for a list caught between two
// rows, when parts of four are in sight.
constexpr int32_t ROWS_SHOWN = 4;
// The rows' clip, three whole rows of the window.
constexpr int32_t CLIP_X = 6;
constexpr int32_t CLIP_Y = 19;
constexpr int32_t CLIP_W = 223;
constexpr int32_t CLIP_H = 162;
// The tip of the finger right of the chosen cannon; its cuff reaches six pixels past the clip.
constexpr int32_t FINGER_TIP_X = 219;
// The age is raised before it is compared, so a reply lasts through 20 steps and is cleared on the
// 21st.
constexpr int32_t REPLY_FRAMES = 20;
constexpr int32_t NOTE_PERIOD = 40;
constexpr int32_t COMMAND_MOUNT = 0;

// Built on the first call and never deleted, so no destructor runs for it at exit. The texts are
// untranslated keys; InitSelectCannon translates them. Entry 0 mounts, and entry i above it
// upgrades the value i - 1.
const Array<String>& CANNON_COMMAND_LIST() {
  static const Array<String>* list =
      new Array<String>(Array<String>::Of({u"装備する", u"間隔強化", u"威力強化", u"装填強化"}));
  return *list;
}

int32_t CannonCount() { return AppData::GetInstance()->cannonList_.Length(); }

// Gives null for an index outside the list, which also covers an empty shop. StepBuy and
// StepCommand use the result unchecked, because StepList opens their boxes only after it has found
// a cannon.
Ptr<Cannon> CannonAt(int32_t i) {
  const Array<Ref<Cannon>>& list = AppData::GetInstance()->cannonList_;
  return i >= 0 && i < list.Length() ? Ptr<Cannon>(list[i]) : nullptr;
}

void Reply(Ptr<SubForm> form, const char16_t* text) {
  form->text_ = SubForm::LT(String::FromUtf16(text));
  // Restarting the age gives a new reply its full time even when it replaces one that was about to
  // vanish.
  form->value1_ = 0;
}

void Mount(Ptr<Cannon> cannon) {
  Ptr<game::Ship> ship = AppData::GetInstance()->player_->currentShip_;
  // The ship stores the cannon's id, not the cannon itself; without a current ship nothing is
  // mounted.
  if (ship != nullptr) ship->cannonID_ = cannon->id_;
}

void InitSelectCannon(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Reply(form, u"いらっしゃい");
  Ptr<Cannon> mounted = app->player_->GetCannon();
  for (int32_t i = 0; i < CannonCount(); ++i) {
    Ptr<Cannon> c = CannonAt(i);
    // The cannon with id 0 and the one already mounted count as owned. Otherwise opening the
    // mounted one would offer to sell it again.
    if (c != nullptr && (c->id_ == 0 || c == mounted)) c->buy_ = Cannon::BOUGHT;
  }
  // Without the cheer battle the last command, the upgrade of the load, is left off. Cutting from
  // the end keeps the other indices in step with the values they upgrade.
  const int32_t n = app->player_->CheerBattleEnable() ? 4 : 3;
  form->textAry_ = Array<String>(n);
  for (int32_t i = 0; i < n; ++i) form->textAry_[i] = SubForm::LT(CANNON_COMMAND_LIST()[i]);
}

void StepList(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetSoftLabel(AppData::SOFT_KIRIKAE, AppData::SOFT_MODORU);
  // The focus is updated before the key is read, so a decision in the same step applies to the row
  // just reached.
  form->select_ = form->SlipScrollControl(CannonCount(), 3, ROW_H, 1);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Ptr<Cannon> c = CannonAt(form->select_);
    if (c == nullptr) return;
    // Both boxes share this focus, so it goes back to their first row each time one is opened.
    form->value3_ = 0;
    // The cannon with id 0 is mounted straight from the list; it has no command box and so can't
    // be upgraded here.
    if (c->id_ == 0) {
      Mount(c);
    } else {
      form->processStep_ =
          c->buy_ == Cannon::BOUGHT ? SELECT_CANNON_PRO_COMMAND : SELECT_CANNON_PRO_BUY;
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    form->value4_ = form->value4_ == 0 ? 1 : 0;
  }
}

void StepBuy(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  // With two rows, up and down do the same thing: they swap 0 (buy) and 1 (back).
  if (keys->CheckKeyRepeat(KeyBits::KEY_UP) || keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value3_ = form->value3_ == 0 ? 1 : 0;
  }
  Ptr<Cannon> c = CannonAt(form->select_);
  if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->value3_ != 0) {
      // Money equal to the price is enough. When it is short the box stays open, so only the
      // keeper's reply changes.
      form->processStep_ = SELECT_CANNON_PRO_SELECT;
    } else if (player->GetMoney() < c->price_) {
      Reply(form, u"お金がたりないよ");
    } else {
      // The price is widened to 64 bits before it is negated, and the braces reject a narrowing
      // conversion at compile time.
      player->AddMoney(Player::MONEY_TYPE_OTHER, -int64_t{c->price_});
      Mount(c);
      c->buy_ = Cannon::BOUGHT;
      Reply(form, u"まいどー");
      form->processStep_ = SELECT_CANNON_PRO_SELECT;
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = SELECT_CANNON_PRO_SELECT;
}

void StepCommand(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<Cannon> c = CannonAt(form->select_);
  // A `dialog_` still set means the question has come back. The result is read at once, so this
  // step must not run before the player has answered.
  if (form->dialog_ != nullptr) {
    // The local reference keeps the dialog alive while the slot is cleared; clearing it first
    // thing keeps one answer from being applied twice.
    Ref<SubForm> dialog = form->dialog_;
    form->dialog_ = nullptr;
    // Result 0 is the first button, yes. With any other result the step goes on and handles the
    // keys as usual.
    if (dialog->result_ == 0) {
      const int32_t t = form->value3_ - 1;
      // The price depends on the value's level, so it must be taken before the level rises, and
      // the old value is read before that too, for the celebration to show beside the new one.
      player->AddMoney(Player::MONEY_TYPE_OTHER, -int64_t{c->GetLvUpPrice(t)});
      const int32_t old = c->GetState(t);
      c->stateLv_[t] += 1;
      form->Push(FieldLinks::Need(FieldLinks::Get().cannonLvUp, "cannonLvUp")(c, t, old));
      return;
    }
  }
  const int32_t n = form->textAry_.Length();
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  if (keys->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding n - 1 instead of subtracting 1 keeps the remainder from going negative: from row 0 of
    // 4 it gives 3 % 4 = 3.
    form->value3_ = (form->value3_ + n - 1) % n;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value3_ = (form->value3_ + 1) % n;
  }
  if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->value3_ == COMMAND_MOUNT) {
      Mount(c);
      form->processStep_ = SELECT_CANNON_PRO_SELECT;
      return;
    }
    // Row 0 is the mount command, so row 2 upgrades value 1, the power.
    const int32_t t = form->value3_ - 1;
    // A value at its maximum ignores the key without a reply; the note under the box explains it.
    if (c->IsStateMax(t)) return;
    // The money is checked before the question is asked and not again on yes.
    if (player->GetMoney() >= c->GetLvUpPrice(t)) {
      Ref<SubForm> dialog = SubForm::MakeDialog(
          SubForm::LT(u"<0>を強化します", Cannon::STATE_LIST()[t]), SubForm::BUTTONSTR_HAI_IIE);
      // The dialog is kept in the slot as well as pushed, so its answer can be found once it has
      // closed.
      form->dialog_ = dialog;
      form->Push(dialog);
    } else {
      Reply(form, u"お金がたりないよ");
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = SELECT_CANNON_PRO_SELECT;
}

bool ProSelectCannon(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  // While the first-visit event runs, the step ends here: no keys are handled and the keeper's
  // reply does not age.
  if (app->eventList_[data::FixEvent::EV_FIRST_SELECT_CANNON]->ExeEvent()) return true;
  if (!form->text_.IsNull() && form->text_.Length() > 0 && ++form->value1_ > REPLY_FRAMES) {
    form->text_ = u"";
    form->value1_ = 0;
  }
  switch (form->processStep_) {
    case SELECT_CANNON_PRO_BUY:
      StepBuy(form);
      break;
    case SELECT_CANNON_PRO_COMMAND:
      StepCommand(form);
      break;
    default:
      StepList(form);
      break;
  }
  return true;
}

void DrawRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t i, bool listing) {
  // The camera turns a list position into a window position: with `camY_` at 108, row 2 stands at
  // 19 + 108 - 108 = 19, the top of the clip.
  const int32_t y = CLIP_Y + ROW_H * i - FloatToInt(form->camY_);
  DrawWharfListSelectBox(form, g, CLIP_X, y, -1, form->value4_, CannonAt(i));
  // Behind an open box the rows are still drawn, but without touch areas or a frame, so a tap
  // can't reach the list.
  if (!listing) return;
  form->AddTouchSlipClick(g, 63, y, 154, 55, GameView::VALUE_SELECT | i, false);
  if (i != form->select_) return;
  // Five nested outlines, each one pixel further in on every side, make a thick frame; the second
  // and third are yellower to give it a shine.
  for (int32_t k = 0; k < 5; ++k) {
    const int32_t color = k == 1 || k == 2 ? Rgb(226, 255, 77) : Rgb(126, 255, 3);
    g->DrawRect(static_cast<float>(63 + k), static_cast<float>(y - 1 + k),
                static_cast<float>(153 - 2 * k), static_cast<float>(54 - 2 * k), color);
  }
}

// The finger right of the chosen cannon is drawn over the clip's edge, which cut off its cuff,
// while the row's middle is in sight.
void DrawFinger(Ptr<SubForm> form, Ptr<Graphics> g, int32_t n) {
  // Row 2 with `camY_` at 54 has its middle at 19 + 108 - 54 + 27 = 100, within the clip's 19 to
  // 180, so the finger shows.
  const int32_t middle = CLIP_Y + ROW_H * form->select_ - FloatToInt(form->camY_) + ROW_H / 2;
  if (form->select_ < 0 || form->select_ >= n || middle < CLIP_Y || middle >= CLIP_Y + CLIP_H) {
    return;
  }
  AppData::GetInstance()->resCom_->DrawSeb(g, FINGER_TIP_X, static_cast<float>(middle + 1),
                                           ResCom::RESCOM_SEB_FINGER_L);
}

void DrawCommands(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Cannon> c) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t keep = MyFormBase::WINDOW_OFFSET_Y;
  // The window offset is shared by every form, so the change must be undone on the way out;
  // otherwise the box would climb 12 pixels with each frame drawn.
  ScopeGuard offset([&] { MyFormBase::WINDOW_OFFSET_Y = keep; });
  MyFormBase::WINDOW_OFFSET_Y = keep - 12;
  const int32_t n = form->textAry_.Length();
  Array<String> rows(n);
  rows[0] = form->textAry_[0];
  for (int32_t i = 1; i < n; ++i) {
    // Row i shows the current value i - 1, the same shift StepCommand uses when it upgrades.
    rows[i] = form->textAry_[i] + (SubForm::Jp() ? String(u":") : String(u": ")) +
              String::FromInt(c->GetState(i - 1));
  }
  const Array<int32_t> box =
      form->DrawSubCommandBox(g, c->name_, rows, form->value3_, GameView::VALUE_3);
  const int32_t w = box[2];
  const int32_t h = box[3];
  // The note hangs under the box: the box gives back the window's origin, so the note takes the
  // box's corner as its own.
  const float wx = g->GetOriginFX();
  const float wy = g->GetOriginFY();
  ScopeGuard origin([&] { g->SetOrigin(wx, wy); });
  g->SetOrigin(static_cast<float>(box[0]), static_cast<float>(box[1]));
  // Centres the 214-pixel note under the box. A narrower box gives a negative x, which is fine: a
  // width of 150 gives -32.
  MyFormBase::DrawMiniBox(g, (w - 214) / 2, h + 2, 214);
  String note;
  if (form->value3_ == COMMAND_MOUNT) {
    note = SubForm::LT(u"<0>に変更します", c->name_);
  } else if (c->IsStateMax(form->value3_ - 1)) {
    note = SubForm::LT(u"これ以上強化できません");
  } else {
    const int64_t price = c->GetLvUpPrice(form->value3_ - 1);
    // The price turns red under the same condition that makes StepCommand refuse.
    const bool poor = app->player_->GetMoney() < price;
    note = SubForm::LT(u"改造費  ") + (SubForm::Jp() ? String(u"") : String(u" ")) +
           (poor ? String(u"<co=255,0,0>") : String(u"<co=30,30,30>")) + MyFormBase::Comma(price) +
           u"</co>G";
  }
  selka::tessel::ui::TextLayout::Draw(g, note, (w - 214) / 2 + 107, h + 5,
                                      AppData::COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER, false);
}

void DrawSelectCannon(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  app->DrawWindow(g, 229, 182, 0, MyFormBase::WINDOW_OFFSET_Y - 24, SubForm::LT(u"大砲の取り変え"),
                  true);
  app->resWindow_->DrawSeb(g, 30, 15, ResWindow::RESWINDOW_SEB_SHOP_DESK, 0);
  if (!form->text_.IsNull() && form->text_.Length() > 0) {
    app->resCom_->DrawSeb(g, 32, -4, ResCom::RESCOM_SEB_FUKIDASHI_LONG);
    g->DrawString(form->text_, 120, -2, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  }
  // Touch areas, scroll bar, frame and finger belong to the list step alone, which leaves the taps
  // to a box when one is open.
  const bool listing = form->processStep_ == SELECT_CANNON_PRO_SELECT;
  const int32_t n = CannonCount();
  if (listing) {
    form->AddTouchSlipScroll(g, CLIP_X, CLIP_Y, CLIP_W, CLIP_H, ROW_H, n, ROWS_SHOWN, 1);
    form->DrawSlipScroll(g, 220, CLIP_Y, 161, n, ROWS_SHOWN, form->select_, form->scrollValue_, 1);
  }
  {
    g->PushClip(CLIP_X, CLIP_Y, CLIP_W, CLIP_H);
    ScopeGuard clip([&] { g->PopClip(); });
    // The upper bound is checked against the list as well, so a short list or its end simply draws
    // fewer rows.
    for (int32_t i = form->scrollValue_; i < form->scrollValue_ + ROWS_SHOWN && i < n; ++i) {
      DrawRow(form, g, i, listing);
    }
  }
  if (listing) DrawFinger(form, g, n);
  // The two notes take turns every 40 counts: 0 to 39 shows the cheer battle's, 40 to 79 the pair
  // about ship battles.
  if ((form->loopCounter_ / NOTE_PERIOD) % 2 == 1) {
    MyFormBase::DrawMiniBox(g, 7, 181, 214);
    g->DrawString(SubForm::LT(u"※ 海賊船同士のﾊﾞﾄﾙに使用 ※"), 114, 184, Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
    MyFormBase::DrawMiniBox(g, 7, 201, 214);
    selka::tessel::ui::TextLayout::Draw(g, SubForm::LT(u"職業:<co=255,0,0>狙撃手</co>が使用します"),
                                        114, 204, AppData::COLOR_FONT_BLACK,
                                        Graphics::ANCHOR_CENTER, false);
  } else {
    MyFormBase::DrawMiniBox(g, 7, 181, 214);
    g->DrawString(SubForm::LT(u"※ 声援ﾊﾞﾄﾙに使用 ※"), 114, 184, Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
  }
  Ptr<Cannon> c = CannonAt(form->select_);
  if (c == nullptr) return;
  if (form->processStep_ == SELECT_CANNON_PRO_BUY) {
    // The order of the two rows is what StepBuy relies on: 0 buys and anything else goes back.
    form->DrawSubCommandBox(g, c->name_,
                            Array<String>::Of({SubForm::LT(u"購入する"), SubForm::LT(u"戻る")}),
                            form->value3_, GameView::VALUE_3);
  } else if (form->processStep_ == SELECT_CANNON_PRO_COMMAND) {
    DrawCommands(form, g, c);
  }
}

}  // namespace

// The one function visible outside this file; it ties the three handlers together with the same
// soft keys StepList sets on every step.
SubFormScreen SelectCannonScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitSelectCannon,
                       .step = ProSelectCannon,
                       .draw = DrawSelectCannon};
}

}  // namespace marrowtide::form
