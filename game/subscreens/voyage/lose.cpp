// The defeat screen: the whole team is down. The player may pay medals to heal the team and try
// the battle again (at most five times an outing), retreat, or, against a quest course, change
// the line-up or the battle options first. The opener reads the answer in `result_`: 0 once the
// medals for a retry are paid, 1 for every other way out.
//
// Slots: `object_` the enemy's source (a ship model, a land area or a course; null for none),
// `value1_` the defeats so far on this outing, `value2_` the medals a retry costs, `value3_` 0
// for a quest, `battleOption_` the options of a course, `select_` the focused row (0 retry,
// 1 retreat, 2 line-up or options), `dialog_` the retreat's confirmation.

#include "game/data/course_data.h"
#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::Language;
using surface::GameView;

namespace {

[[maybe_unused]] constexpr int32_t LOSE_CONTINUE_SELECT_CONTINUE = 0;
constexpr int32_t LOSE_CONTINUE_SELECT_EXIT = 1;
// The two rows every defeat offers; a course with battle options adds its own row after them.
constexpr int32_t LOSE_CONTINUE_SELECT_MAX = 2;
// A retry costs at least this many medals; an outing allows this many retries.
constexpr int32_t LOSE_CONTINUE_COST = 1;
constexpr int32_t LOSE_CONTINUE_MAX = 5;
constexpr int32_t SE_LOSE = 23;
// The battle options' button clicks the digit-1 key.
constexpr int32_t OPTIONS_KEY_ID = 1;
constexpr int32_t RESWINDOW_SEB_CONTINUES = 97;

bool IsCourse(Ptr<SubForm> form) { return Is<data::CourseData>(form->object_); }

int32_t OptionCount(Ptr<SubForm> form) {
  return IsCourse(form) && form->battleOption_ != nullptr ? form->battleOption_->Size() : 0;
}

int32_t EnemyLevel(Ptr<Object> obj) {
  if (Is<data::ShipData>(obj)) return Cast<data::ShipData>(obj)->enemyLv_;
  if (Is<data::LandArea>(obj)) return Cast<data::LandArea>(obj)->enemyLv_;
  if (Is<data::CourseData>(obj)) return Cast<data::CourseData>(obj)->lv_;
  return 0;
}

// Strong enemies cost more to try again: ranks F to D one medal, C and B two, A and S three.
int32_t ContinueCost(Ptr<Object> obj) {
  const int32_t rank = data::CourseData::GetRank(EnemyLevel(obj));
  return rank >= 10 ? IntDiv(IntDiv(rank, 10) + 1, 2) : LOSE_CONTINUE_COST;
}

void RunEvent(int32_t id) { AppData::GetInstance()->eventList_[id]->ExeEvent(); }

void InitLose(Ptr<SubForm>) {
  Ptr<AppData> app = AppData::GetInstance();
  app->PlayBgm(-1);
  app->PlaySe(SE_LOSE);
}

void Continue(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player->GetResearchPoint(Player::POINT_MEDAL) < form->value2_) {
    form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, form->value2_));
    return;
  }
  player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -form->value2_);
  form->result_ = 0;
  form->Pop();
}

bool ProLose(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!app->eventList_[data::FixEvent::EV_FIRST_ALL_DEAD]->CheckEvent()) {
    RunEvent(data::FixEvent::EV_FIRST_ALL_DEAD);
    return true;
  }
  if (form->value1_ > LOSE_CONTINUE_MAX) {
    RunEvent(data::FixEvent::EV_CONTINUE_OVER);
    form->result_ = 1;
    form->Pop();
    return true;
  }
  if (form->dialog_ != nullptr) {
    const int32_t answer = form->dialog_->result_;
    form->dialog_ = nullptr;
    if (answer == 0) {
      form->result_ = 1;
      RunEvent(data::FixEvent::EV_ALL_DEAD);
      form->Pop();
      return true;
    }
  }
  form->DrawAllForms();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t options = OptionCount(form);
  const int32_t rows = options > 0 ? 3 : 2;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    form->select_ = IntRem(form->select_ + rows - 1, rows);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->select_ = IntRem(form->select_ + 1, rows);
  }
  const bool select = canvas->CheckKeyPulse(KeyBits::KEY_SELECT);
  if (select && form->select_ < LOSE_CONTINUE_SELECT_MAX) {
    form->result_ = 1;
    if (form->select_ == LOSE_CONTINUE_SELECT_EXIT) {
      form->dialog_ =
          SubForm::MakeDialog(SubForm::LT(u"退却します"), SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
      form->Push(form->dialog_);
    } else {
      Continue(form);
    }
    return true;
  }
  if (options > 0 && (canvas->CheckKeyPulse(KeyBits::KEY_1) ||
                      (select && form->select_ == LOSE_CONTINUE_SELECT_MAX))) {
    const bool quest = form->value3_ == 0;
    form->Push(options == 1 ? CreateFreeEditForce(quest) : CreateBattleOption(quest));
  }
  return true;
}

int32_t ContinuesX() {
  switch (Language::GetLanguage()) {
    case Language::Languages::Japanese:
    case Language::Languages::Chinese:
    case Language::Languages::TraditionalChinese:
      return 41;
    case Language::Languages::Korean:
      return 45;
    default:
      return 36;
  }
}

void DrawRows(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, 171, 213, 58);
  static constexpr const char16_t* ROWS[] = {u"回復して再挑戦", u"退却する"};
  for (int32_t row = 0; row < 2; ++row) {
    const int32_t y = 181 + 24 * row;
    const bool focus = form->select_ == row;
    form->FillCommandArea(g, focus, 26, y - 2, 187, 16,
                          MyFormBase::Drug(GameView::VALUE_SELECT | row, false));
    g->DrawString(SubForm::LT(String::FromUtf16(ROWS[row])), 120, static_cast<float>(y),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  focus ? AppData::COLOR_FONT_BLACK : AppData::COLOR_FONT_WHITE);
  }
  app->resCom_->DrawSeb(g, 165, 179, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, form->value2_, 181, 182);
  const bool jp = SubForm::Jp();
  app->resWindow_->DrawSeb(g, static_cast<float>(jp ? 24 : 19), 176, RESWINDOW_SEB_CONTINUES);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, LOSE_CONTINUE_MAX + 1 - form->value1_,
                    static_cast<float>(ContinuesX()), 175);
}

void DrawLose(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g);
  const bool course = IsCourse(form);
  g->SetOrigin(g->GetOriginFX(),
               g->GetOriginFY() - (course && player->IsForceFreeEdit() ? 60.0f : 30.0f));
  DrawRows(form, g);
  const bool loot = player->reserveCasket_ != nullptr && player->reserveCasket_->Size() > 0;
  if (loot) {
    MyFormBase::DrawMiniBox(g, 22, 232, 196);
    g->DrawString(SubForm::LT(u"宝箱はｸﾘｱすると獲得できます"), 120, 236,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, Rgb(115, 138, 222));
  }
  const int32_t options = OptionCount(form);
  if (options > 0) {
    const String caption =
        options == 1 ? String(u"<co=255,255,0>ｸｴｽﾄ</co>隊列変更") : String(u"戦闘オプション");
    form->DrawExButton(g, SubForm::LT(caption), AppData::COLOR_FONT_WHITE, 120, loot ? 252 : 232,
                       Graphics::ANCHOR_CENTER, true, OPTIONS_KEY_ID,
                       form->select_ == LOSE_CONTINUE_SELECT_MAX);
  }
  // The result box stands apart from the rows and is drawn last, so that the rows and their
  // touch areas never depend on it.
  DrawWinLoseBox(form, g, 56, 74, false);
}

}  // namespace

Ref<SubForm> CreateLose(int32_t loseCount, Ptr<Object> obj) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_LOSE);
  form->object_ = obj;
  form->value1_ = loseCount;
  form->value2_ = ContinueCost(obj);
  if (Is<data::CourseData>(obj)) {
    form->value3_ = 0;
    form->battleOption_ = GetBattleOption(form, true);
  }
  return form;
}

SubFormScreen LoseScreen() {
  return SubFormScreen{.init = InitLose, .step = ProLose, .draw = DrawLose};
}

}  // namespace marrowtide::form
