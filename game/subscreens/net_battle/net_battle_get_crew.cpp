// The bounty after a won free battle: the beaten crew's members stand in a list with their price
// or their mastered jobs, and the player may take one of them, either as a new crew member for
// gold and medals or cashed in for its bounty.
//
// Slots: `ary1_` the beaten members (game::Character), already stripped of their equipment and
// skills; `processStep_` 0 the list, 1 the choice for the chosen member; `select_`,
// `scrollValue_`, `camY_` the chosen row and the list's scroll; `value1_` the choice, 0 recruit,
// 1 cash in; `value2_` the list's column, 0 bounties, 1 mastered jobs; `dialog_` the question
// whether to part with a crew member while it is open.

#include "game/data/balloon.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Character;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

// Runs the reward as a form with two steps. ProNetBattleGetCrew hands each pass to StepList or
// StepChoice by `processStep_`, and DrawNetBattleGetCrew paints the list and, in the second step,
// the choice over it. Keys and touches both write `value1_`, from which the drawing takes the
// highlight and the price line, and StepChoice the action. The form pops itself only when a member
// has been cashed in or paid for; a refused recruitment leads back to the list.
constexpr int32_t STEP_LIST = 0;
constexpr int32_t STEP_CHOICE = 1;
constexpr int32_t CHOICE_RECRUIT = 0;
constexpr int32_t CHOICE_CASH = 1;
constexpr int32_t COLUMN_MASTERS = 1;
// Key scrolling works with five rows, touch scrolling and the scroll bar with six. The clip is 114
// high, which is 4.75 rows of 24, so parts of up to six rows can show while the list is between
// two positions.
constexpr int32_t ROWS_KEYED = 5;
constexpr int32_t ROWS_SHOWN = 6;
constexpr int32_t ROW_H = 24;
constexpr int32_t EVENT_NO_MONEY = 107;
constexpr int32_t BALLOON_CAPTURED = 21;

// A missing list counts as empty, which lets the range test in Chosen protect MemberAt, which
// tests nothing itself.
int32_t Count(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }
Ptr<Character> MemberAt(Ptr<SubForm> form, int32_t i) {
  return Cast<Character>(form->ary1_->ElementAt(i));
}
// Gives null when the selection is out of range, as it is for every value with an empty list;
// callers test for that before using the member.
Ptr<Character> Chosen(Ptr<SubForm> form) {
  if (form->select_ < 0 || form->select_ >= Count(form)) return nullptr;
  return MemberAt(form, form->select_);
}
int32_t Masters(Ptr<Character> c) { return c->masterJob_ == nullptr ? 0 : c->masterJob_->Size(); }

void StepList(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  // The second label is empty, and nothing in this step pops the form: the player leaves the list
  // by choosing a member.
  form->SetSoftLabel(AppData::SOFT_KIRIKAE, AppData::SOFT_NONE);
  // The selection is updated before the key is tested, so the select key acts on the row reached
  // in this same pass.
  form->select_ = form->SlipScrollControl(Count(form), ROWS_KEYED, ROW_H, 1);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && Chosen(form) != nullptr) {
    // Each visit to the choice starts on recruit, whatever was highlighted the last time.
    form->value1_ = CHOICE_RECRUIT;
    form->processStep_ = STEP_CHOICE;
    return;
  }
  // Flips between 0 and 1, so `value2_` must hold nothing else.
  if (app->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) form->value2_ = 1 - form->value2_;
}

// Tests room in the crew, then gold, then medals, and deducts only after all three have passed, so
// a refusal costs the player nothing.
void Recruit(Ptr<SubForm> form, Ptr<Character> c) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (!player->IsCrewAddCheck()) {
    Ref<SubForm> question =
        SubForm::MakeDialog(SubForm::LT(u"これ以上船員を増やせません\n船員と別れますか"),
                            SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
    // The question is kept in `dialog_` as well as pushed, and the step stays on the choice, so
    // that StepChoice finds the answer on its next pass.
    form->dialog_ = question;
    form->Push(question);
    return;
  }
  const int64_t price = c->GetPrizeFriendPrice();
  const int32_t medals = c->GetFriendMedalCost();
  // Having exactly the price is enough: 500 gold buys a member for 500, while 499 runs the event
  // and returns to the list.
  if (player->GetMoney() < price) {
    form->processStep_ = STEP_LIST;
    app->eventList_[EVENT_NO_MONEY]->ExeEvent();
    return;
  }
  if (player->GetResearchPoint(Player::POINT_MEDAL) < medals) {
    form->processStep_ = STEP_LIST;
    form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, medals));
    return;
  }
  player->AddMoney(Player::MONEY_TYPE_OTHER, -price);
  if (medals > 0) player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -medals);
  // Popping first removes this form and not the one pushed next, which goes on with the new crew
  // member.
  form->Pop();
  form->Push(CreateDecideNewFriend(c));
}

void StepChoice(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  // A set `dialog_` is taken to mean that the question has been answered, so this step must not
  // run while the dialog is still open.
  if (form->dialog_ != nullptr) {
    // The local reference keeps the dialog alive after the field is cleared, so its result can
    // still be read. Clearing the field stops the same answer from being handled twice.
    Ref<SubForm> question = form->dialog_;
    form->dialog_ = nullptr;
    // Result 0 is the first button, yes, and opens the farewell form. Both answers go back to the
    // list, so the member has to be chosen again once there is room.
    if (question->result_ == 0) form->Push(CreateFriendGoodBye());
    form->processStep_ = STEP_LIST;
    return;
  }
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // With two rows, up and down do the same thing, and both keys in one pass still flip the choice
  // just once.
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value1_ = 1 - form->value1_;
  }
  Ptr<Character> c = Chosen(form);
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT) && c != nullptr) {
    if (form->value1_ == CHOICE_CASH) {
      // Cashing in needs no test for room or money. The pop right after the payment is what limits
      // the player to one member.
      app->player_->AddMoney(Player::MONEY_TYPE_OTHER, c->GetPrizePrice());
      form->Pop();
    } else {
      Recruit(form, c);
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = STEP_LIST;
}

bool ProNetBattleGetCrew(Ptr<SubForm> form, bool) {
  // The forms are drawn before the input is handled, so a change made by the step shows on the
  // next pass.
  form->DrawAllForms();
  if (form->processStep_ == STEP_LIST) {
    StepList(form);
  } else {
    StepChoice(form);
  }
  return true;
}

// ---- drawing ----

void DrawRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t k, int32_t b, bool listStep) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> c = MemberAt(form, k);
  const bool selected = k == form->select_;
  // Only the list step gives a row its command area, tagged with its index k; beneath the choice
  // the rows are mere background.
  if (listStep) {
    form->FillCommandArea(g, selected, 16, b - 23, 196, 15,
                          SubForm::Camera(GameView::VALUE_SELECT | k));
  }
  {
    // Within the list's clip: a row scrolled off the list shows no part of its member.
    g->ClipRect(9, F(b - 24), 21, 17, true);
    // This narrower clip ends with the block, so the star, level and texts below are cut by the
    // list's clip alone.
    ScopeGuard unclip([&] { g->PopClip(); });
    const int32_t sheet = ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT;
    const int32_t frames = game::SheetFrames(app->resBody_, sheet);
    // The selected member walks with the loop counter while the others hold frame 0.
    c->Draw(g, 21, F(b), 0, sheet, selected ? game::SheetFrame(form->loopCounter_, frames) : 0);
  }
  app->resWindow_->DrawSeb(g, 33, F(b - 22), ResWindow::RESWINDOW_SEB_RANK_STAR, 1);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, c->GetReaderLv(), 42, F(b - 14));
  g->DrawString(SubForm::LT(c->GetJob()->name_), 50, F(b - 20),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, AppData::COLOR_FONT_BLACK);
  if (form->value2_ == COLUMN_MASTERS) {
    // A member without a mastered job leaves this column blank instead of showing a zero.
    if (Masters(c) > 0) {
      app->resWindow_->DrawSeb(g, 171, F(b - 20), ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, Masters(c), 189, F(b - 20), 0,
                        Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
    }
  } else {
    Lib::DrawMoney(g, c->GetPrizePrice(), 203, F(b - 20),
                   Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, false);
  }
  g->FillRect(12, F(b - 6), 205, 1, Rgb(241, 232, 216));
}

void DrawList(Ptr<SubForm> form, Ptr<Graphics> g) {
  const bool listStep = form->processStep_ == STEP_LIST;
  const int32_t n = Count(form);
  // Touch scrolling and the scroll bar belong to the list step, so the list stays still beneath
  // the choice.
  if (listStep) {
    form->AddTouchSlipScroll(g, 0, 52, 228, 114, ROW_H, n, ROWS_SHOWN, 1);
    form->DrawSlipScroll(g, 221, 44, 128, n, ROWS_SHOWN, form->select_, form->scrollValue_, 1);
  }
  g->PushClip(0, 52, 228, 114);
  ScopeGuard unclip([&] { g->PopClip(); });
  // Runs one row past ROWS_SHOWN so that a partly scrolled list has no hole at the bottom; the
  // clip cuts what sticks out, and the break ends a short list.
  for (int32_t i = 0; i <= ROWS_SHOWN; ++i) {
    const int32_t k = form->scrollValue_ + i;
    if (k >= n) break;
    // The position comes from the absolute row k less the scroll in pixels, which keeps movement
    // smooth between rows. Row 2 at `camY_` 48 gets 74 + 48 - 48 = 74, the top place, and at
    // `camY_` 60 it has slid up to 62.
    DrawRow(form, g, k, 74 + ROW_H * k - FloatToInt(form->camY_), listStep);
  }
}

// "<gold>と", the medal icon, the medals and "で「仲間」にします" in one row, fitted into the box.
void DrawMedalPrice(Ptr<Graphics> g, int64_t price, int32_t medals) {
  Ptr<AppData> app = AppData::GetInstance();
  const String head = SubForm::LT(u"<0>Ｇと", SubForm::Comma(price));
  const String tail = SubForm::LT(u"で「仲間」にします");
  const int32_t digits = Lib::GetNumWidth(medals);
  const int32_t headW = g->StringWidth(head);
  // t leaves out the fixed 22 of icon and gaps (2 + 18 + 2), so t < 214 means that the whole row
  // is narrower than the box's 236. With a head of 60, a tail of 100 and 16 for the number, t is
  // 176: the row starts at 120 - 99 = 21 and ends at 219, centred on 120.
  const int32_t t = headW + g->StringWidth(tail) + 8 * digits;
  if (t < 214) {
    const int32_t x = 120 - (t + 22) / 2;
    g->DrawString(head, F(x), 176, Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT,
                  AppData::COLOR_FONT_WHITE);
    const int32_t icon = x + headW + 2;
    app->resCom_->DrawSeb(g, F(icon), 174, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, medals, F(icon + 18), 177);
    g->DrawString(tail, F(icon + 18 + 8 * digits + 2), 176,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, AppData::COLOR_FONT_WHITE);
    return;
  }
  // A row too long to centre starts at the left edge instead. The head keeps its full width and
  // the tail is laid out in what remains up to 236: a head of 120 with 16 for the number puts the
  // tail at 162 in a box of 74.
  TextLayout::Draw(g, head, 4, 176, F(headW), 12, AppData::COLOR_FONT_WHITE, 0,
                   Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, false);
  app->resCom_->DrawSeb(g, F(headW + 6), 174, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, medals, F(headW + 24), 177);
  const int32_t x = headW + 8 * digits + 26;
  TextLayout::Draw(g, tail, F(x), 176, F(236 - x), 12, AppData::COLOR_FONT_WHITE, 0,
                   Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, false);
}

void DrawChoice(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> c = Chosen(form);
  if (c == nullptr) return;
  // The dimming is drawn from the screen's own corner, so the origin is reset first and centred
  // again for everything after it. The guard in DrawNetBattleGetCrew restores the origin in the
  // end.
  g->SetOrigin(0, 0);
  SubForm::FillFullAlpha(g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 24, 61, 193, 26);
  g->DrawString(SubForm::LT(c->GetJob()->name_), 120, 69,
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
  Lib::FillGradationRectV(g, 0, 91, 240, 73, Rgb(247, 218, 114), Rgb(255, 253, 201), 2);
  g->FillRect(0, 91, 240, 1, Rgb(214, 152, 41));
  g->FillRect(0, 164, 240, 1, Rgb(214, 152, 41));
  // The two sample figures stand 25 to either side of the captive at 62 and are left out if the
  // job list has no first entry.
  if (app->jobList_.Length() > 0 && app->jobList_[0] != nullptr) {
    app->jobList_[0]->DrawSample(g, 0, 37, 159, ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT, 0);
    app->jobList_[0]->DrawSample(g, 0, 87, 159, ResBody::RESBODY_SEB_EQUIP_WALK_DOWN, 0);
  }
  c->Draw(g, 62, 153, 0, ResBody::RESBODY_SEB_CAPTURE, 0);
  data::Balloon::DrawFukidashi(g, BALLOON_CAPTURED, 62, 134);
  if (Masters(c) > 0) {
    const int32_t bx = SubForm::Jp() ? 26 : 16;
    app->resWindow_->DrawSeb(g, F(bx), 98, ResWindow::RESWINDOW_SEB_JOB_MASTER, 0);
    const Array<int32_t> mark =
        app->resWindow_->seb[ResWindow::RESWINDOW_SEB_JOB_MASTER]->GetSprite(0, 1);
    // Entries 6 and 7 of the sprite record shift the number on the badge. A missing record or one
    // with fewer than eight entries gives no shift, so the number then falls at bx + 1.
    const int32_t dx = mark.IsNull() || mark.Length() < 8 ? 0 : mark[6];
    const int32_t dy = mark.IsNull() || mark.Length() < 8 ? 0 : mark[7];
    const bool korean = selka::tessel::util::Language::GetLanguage() ==
                        selka::tessel::util::Language::Languages::Korean;
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, Masters(c), F(bx + 1 + dx),
                      F((korean ? 99 : 100) + dy), 0,
                      Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
  }
  // The order must match CHOICE_RECRUIT and CHOICE_CASH, since the index is compared with
  // `value1_` and sent as the touch value.
  static const char16_t* const CHOICES[] = {u"仲間にひきこむ", u"清算する"};
  for (int32_t i = 0; i < 2; ++i) {
    form->_drawSelectBox(g, SubForm::LT(String::FromUtf16(CHOICES[i])), 106, 100 + 33 * i,
                         form->value1_ == i, SubForm::Drug(GameView::VALUE_1 | i, true));
  }
  app->DrawSubBox(g, 2, 168, 236, 26);
  // The line quotes the highlighted choice with the same getters that StepChoice and Recruit use
  // for the payment; keep them alike, or the player is charged something other than what is shown.
  if (form->value1_ == CHOICE_CASH) {
    g->DrawString(SubForm::LT(u"<0>Ｇで「<co=255,25,25>清算</co>」します",
                              SubForm::Comma(c->GetPrizePrice())),
                  120, 176, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  } else if (c->GetFriendMedalCost() < 1) {
    g->DrawString(SubForm::LT(u"<0>Ｇで「仲間」にします", SubForm::Comma(c->GetPrizeFriendPrice())),
                  120, 176, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  } else {
    DrawMedalPrice(g, c->GetPrizeFriendPrice(), c->GetFriendMedalCost());
  }
  DrawJobExSkillBox(g, c, 14, 198);
}

void DrawNetBattleGetCrew(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  // With no members not even the window is drawn.
  if (Count(form) == 0) return;
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y, SubForm::LT(u"賞金首"));
  const String column =
      SubForm::LT(form->value2_ == COLUMN_MASTERS ? String(u"ｼﾞｮﾌﾞﾏｽﾀｰ") : String(u"賞金額"));
  // The column's name stands on the window's pale paper: in its dark text colour, to be read.
  if (SubForm::Jp()) {
    g->DrawString(column, 169, 27, Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT,
                  AppData::COLOR_FONT_BLACK);
  } else {
    // Outside Japanese the heading is anchored on the right, so a longer word grows to the left
    // and keeps its right edge at 217.
    g->DrawString(column, 217, 27, Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT,
                  AppData::COLOR_FONT_BLACK);
  }
  g->DrawRect(10, 44, 208, 128, Rgb(191, 172, 147));
  g->DrawRect(11, 45, 206, 126, Rgb(219, 208, 196));
  g->FillRect(12, 46, 205, 125, Rgb(246, 247, 243));
  DrawList(form, g);
  MyFormBase::DrawMiniBox(g, 8, 177, 214);
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"１人だけ仲間or清算できます"), 114, 181,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  // Drawn last because it dims everything painted so far.
  if (form->processStep_ == STEP_CHOICE) DrawChoice(form, g);
}

// Accepts only the choice's rows and just moves the highlight; paying or recruiting is left to
// StepChoice. Other touch types are reported as not handled.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_1) return false;
  form->value1_ = value;
  return true;
}

}  // namespace

// Copies the entries into a list of the form's own, so later additions to or removals from the
// caller's vector do not reach it. A null vector gives an empty list, with which the form draws
// nothing and the select key has no effect.
Ref<SubForm> CreateNetBattleCrew(Ptr<java::util::Vector<Character>> crews) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NET_BATTLE_GET_CREW);
  Ref<SubForm::List> list = New<SubForm::List>();
  for (int32_t i = 0; crews != nullptr && i < crews->Size(); ++i) {
    list->AddElement(crews->ElementAt(i));
  }
  form->ary1_ = list;
  return form;
}

SubFormScreen NetBattleGetCrewScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProNetBattleGetCrew,
                       .draw = DrawNetBattleGetCrew,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
