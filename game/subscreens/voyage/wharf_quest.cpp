// The quest board of the home port: the quests found so far, those not yet cleared first, then
// the cleared ones that may be walked again, highest level first, then the cleared once-only
// ones. Choosing one checks the fleet, the rank and the cost, lets the player choose the quest
// team, pays, sends the expedition and opens the departure parade.
//
// Slots: `wharfArea_` the board's area; `ary1_` the courses shown; `select_` the row chosen;
// `dialog_` the team choice while it is open; `isDrawSafeArea_` cleared at every step.

#include <algorithm>

#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/fix_event.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::CourseData;
using data::FixEvent;
using game::Player;
using main::AppData;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

// The board has one step: choosing a course.
constexpr int32_t WHARF_QUEST_SELECT_COURSE = 0;
constexpr int32_t EVENT_BOARD = 6;
// Three whole rows show; the keys keep the cursor inside the three. The list window's drag and
// bar count the row that a scroll brings partly into view as well, so that the last course stops
// at the window's foot.
constexpr int32_t ROWS_SHOWN = 3;
constexpr int32_t ROW_H = 54;
constexpr int32_t RESULT_DEPART = 0;
constexpr int32_t LOW_COST_RESOURCES = Player::LOW_COST_RESOURCES;
constexpr int32_t LOW_COST_STAMINA = Player::LOW_COST_STAMINA;
// The banner of the day's attribute (BANNER_H high) hangs at the top of the game's centred
// square, where the status bar (TOP_BAR_H high) covers it, wholly in the smallest window: it
// stands at the bar's foot instead, and the list's window, raised WINDOW_RAISE from its usual
// place and with its title plate PLATE_RISE above it, comes down as far as clears the banner.
constexpr int32_t TOP_BAR_H = 25;
constexpr int32_t BANNER_H = 18;
constexpr int32_t PLATE_RISE = 8;
constexpr int32_t WINDOW_RAISE = 21;
constexpr int32_t WINDOW_H = 182;
constexpr int32_t SQUARE = 240;

Ptr<CourseData> CourseAt(Ptr<SubForm> form, int32_t i) {
  return Cast<CourseData>(form->ary1_->ElementAt(i));
}

void InitWharfQuest(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->ary1_ = New<SubForm::List>();
  form->select_ = 0;
  form->value1_ = 0;
  Ref<java::util::Vector<CourseData>> open = New<java::util::Vector<CourseData>>();
  Ref<java::util::Vector<CourseData>> again = New<java::util::Vector<CourseData>>();
  Ref<java::util::Vector<CourseData>> done = New<java::util::Vector<CourseData>>();
  const Array<int32_t>& courses = form->wharfArea_->course_;
  for (int32_t i = 0; !courses.IsNull() && i < courses.Length(); ++i) {
    Ptr<CourseData> course = app->courseDataList_[courses[i]];
    if (course->hide_ == 0) continue;
    if (!course->IsClear()) {
      open->AddElement(course);
    } else if (course->infinity_ == 0) {
      again->AddElement(course);
    } else if (course->infinity_ == 1) {
      done->AddElement(course);
    } else {
      open->AddElement(course);
    }
  }
  ExchangeSort(Ptr<java::util::Vector<CourseData>>(again),
               [](Ptr<CourseData> c) { return -c->lv_; });
  for (auto* group : {&open, &again, &done}) {
    for (int32_t i = 0; i < (*group)->Size(); ++i) form->ary1_->AddElement((*group)->ElementAt(i));
  }
  form->SetEvent(EVENT_BOARD);
}

// The cost of `course` now, and whether the player can pay it; a course of no cost type is free.
bool Affordable(Ptr<CourseData> course) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  switch (course->costType_) {
    case CourseData::COST_TYPE_RESOURCES:
      return player->GetResearchPoint(Player::POINT_RESOURCES) >= course->GetCost();
    case CourseData::COST_TYPE_STAMINA:
      return player->GetStamina() >= course->GetCost();
    default:
      return true;
  }
}

Ref<SubForm> ShortageDialog(Ptr<CourseData> course) {
  return Player::CreateLowCostDialog(
      course->costType_ == CourseData::COST_TYPE_RESOURCES ? LOW_COST_RESOURCES : LOW_COST_STAMINA,
      course->GetCost());
}

void Depart(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<CourseData> course = CourseAt(form, form->select_);
  if (!Affordable(course)) {
    form->Push(ShortageDialog(course));
    return;
  }
  Ref<java::util::Vector<game::Human>> crew = player->GetSearceForce(false);
  if (crew == nullptr || crew->Size() == 0) {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"クエストメンバーがいません")));
    return;
  }
  if (player->CheckEventFlag(Player::FLAG_GET_SHIP)) {
    bool allDown = true;
    for (int32_t i = 0; i < crew->Size(); ++i) {
      allDown = allDown && Cast<game::Crew>(crew->ElementAt(i)->GetCrew())->IsDead();
    }
    if (allDown) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"メンバー全員が大ケガで\n出発できません")));
      return;
    }
  }
  Ptr<java::util::Vector<java::util::Vector<game::Human>>> forces = player->GetForce();
  for (int32_t i = 0; i < player->searchForceIndex_->Size(); ++i) {
    const int32_t index = player->searchForceIndex_->ElementAt(i)[0];
    if (index >= 0 && index < forces->Size()) player->RemoveBattleGroup(forces->ElementAt(index));
  }
  if (course->costType_ == CourseData::COST_TYPE_STAMINA) {
    player->UseStamina(course->GetCost());
  } else if (course->costType_ == CourseData::COST_TYPE_RESOURCES) {
    player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_RESOURCES,
                             -course->GetCost());
  }
  player->GoSearchArea(course->id_);
  form->Pop();
  form->Push(CreateDepartureEvent(course->name_));
}

void Choose(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<CourseData> course = CourseAt(form, form->select_);
  if (course->infinity_ == 1 && course->IsClear()) return;
  Ref<SubForm> busy = player->CheckChangeEventArea();
  if (busy != nullptr) {
    form->Push(busy);
  } else if (course->IsRankLock()) {
    app->eventList_[FixEvent::EV_NO_RANK]->ExeEvent();
  } else if (!Affordable(course)) {
    form->Push(ShortageDialog(course));
  } else {
    Ptr<data::FixEvent> teams = app->eventList_[FixEvent::EV_TEAM_ADD_FIRST_QUEST];
    if (player->GetForce()->Size() > 1 && player->GetBattleForceLineNum() > 1 &&
        !teams->CheckEvent()) {
      teams->ExeEvent();
    }
    Ref<SubForm> choice = CreateEditQuestForce(course->name_, SubForm::LT(u"出発"), true, true);
    form->dialog_ = choice;
    form->Push(choice);
  }
}

// Where the banner's top stands in the centred square.
int32_t BannerTop() {
  const int32_t squareTop = (surface::GameView::GetInstance()->GetGameHeight() - SQUARE) / 2;
  return std::max(0, TOP_BAR_H - squareTop);
}

// The top of the list's window in its own place.
int32_t WindowTop() {
  const int32_t gameH = surface::GameView::GetInstance()->GetGameHeight();
  return (gameH - WINDOW_H) / 2 + MyFormBase::WINDOW_OFFSET_Y - WINDOW_RAISE;
}

// How far below its place the list's window stands to clear the banner.
int32_t WindowDrop() {
  const int32_t gameH = surface::GameView::GetInstance()->GetGameHeight();
  const int32_t bannerFoot = (gameH - SQUARE) / 2 + BannerTop() + BANNER_H;
  return std::max(0, bannerFoot - (WindowTop() - PLATE_RISE));
}

bool ProWharfQuest(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->ary1_->Size() == 0) {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"クエストが<br>発見されていません")));
    form->Pop();
    return true;
  }
  if (form->dialog_ != nullptr) {
    const int32_t result = form->dialog_->result_;
    form->dialog_ = nullptr;
    if (result == RESULT_DEPART) {
      Depart(form);
      return true;
    }
  }
  if (form->processStep_ == WHARF_QUEST_SELECT_COURSE) {
    form->select_ =
        form->SlipScrollControl(form->ary1_->Size(), ROWS_SHOWN, ROW_H, 1, form->select_);
    form->NewsBannerRun();
    // The week's strip takes its Left and Right keys while the view shows it.
    if (form->wharfArea_->GetBlock() != nullptr &&
        form->wharfArea_->GetBlock()->type_ == data::WharfBlock::TYPE_SEARCH &&
        QuestBoardStripFits(WindowTop() + WindowDrop())) {
      KeyUpdateWeeklyBonusBox(form);
    }
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Choose(form);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  }
  form->isDrawSafeArea_ = false;
  return true;
}

// `text` without the spaces at its end.
String TrimEnd(const String& text) {
  int32_t end = text.Length();
  while (end > 0 && java::lang::StringEx::SubstringJ(text, end - 1, end) == String(u" ")) --end;
  return java::lang::StringEx::SubstringJ(text, 0, end);
}

// The attribute of the day that the quests favour, in a banner at the top.
void DrawBanner(Ptr<Graphics> g) {
  static constexpr int32_t COLOURS[6] = {Rgb(255, 30, 30), Rgb(30, 30, 255), Rgb(64, 128, 0),
                                         Rgb(224, 224, 0), Rgb(224, 0, 224), Rgb(30, 30, 30)};
  static const char16_t* const NAMES[6] = {u"火 ", u"水 ", u"緑 ", u"雷 ", u"闇 ", u"無 "};
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  ext::util::Lib::SetCenterOrigin(g);
  g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() + static_cast<float>(BannerTop()));
  g->FillRect(0, 0, 240, BANNER_H, Rgb(207, 159, 83));
  g->FillRect(0, 1, 240, 16, Rgb(255, 251, 214));
  g->FillRect(0, 2, 240, 14, Rgb(255, 246, 159));
  const int32_t a = std::clamp(data::EnemyModel::GetActiveAttribute(), 0, 5);
  const String t1 = SubForm::LT(u"今日は");
  const String name = TrimEnd(SubForm::LT(String::FromUtf16(NAMES[a])));
  const String t2 = SubForm::LT(u"属性の強さ25%UP");
  const int32_t w1 = g->StringWidth(t1);
  const int32_t w2 = g->StringWidth(name + t2);
  const int32_t x0 = (224 - w1 - w2) / 2;
  g->DrawString(t1, static_cast<float>(x0), 3, Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_BLACK);
  data::EnemyModel::DrawIcon(g, static_cast<float>(x0 + w1 + 2), 3, a);
  g->DrawString(name, static_cast<float>(x0 + w1 + 16), 3, Graphics::ANCHOR_TOP_LEFT, COLOURS[a]);
  const int32_t wn = g->StringWidth(name);
  g->DrawString(t2, static_cast<float>(x0 + w1 + 16 + wn), 3, Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_BLACK);
}

void DrawWharfQuest(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  {
    const int32_t ox = g->GetOriginX();
    const int32_t oy = g->GetOriginY();
    ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
    DrawWharfDestSelectListWindow(form, g, form->wharfArea_, form->ary1_,
                                  form->processStep_ == WHARF_QUEST_SELECT_COURSE, WindowDrop());
  }
  DrawBanner(g);
}

}  // namespace

Ref<SubForm> CreateWharfQuest(Ptr<data::WharfArea> area) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WHARF_QUEST);
  form->wharfArea_ = area;
  return form;
}

SubFormScreen WharfQuestScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfQuest,
                       .step = ProWharfQuest,
                       .draw = DrawWharfQuest};
}

}  // namespace marrowtide::form
