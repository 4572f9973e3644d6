// The former crew at the bar: members who left the ship stay on record and may be hired back
// for medals, the more jobs they mastered the dearer. The list sorts like the crew list and
// shows four pages of each member; choosing one asks whether to bring it back, and the welcome
// scene takes the medals.
//
// Slots: `processStep_` 0 the list, 1 the rehire window; `select_`, `scrollValue_`, `camY_` the
// chosen row and the list's scroll; `value7_` the sort order; `value3_` the page of the rows
// (0 name and cost, 1 parameters, 2 knowledge, 3 special ability); `value1_` 0 "仲間にひきこむ",
// 1 "戻る"; `object_` the figures of the former crew in list order, which only this screen holds.

#include <algorithm>

#include "game/data/job.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Character;
using game::Crew;
using game::Human;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Runs in two steps: ProGetOldCrew hands each frame to StepSelect or StepDecide by `processStep_`,
// and the drawing code reads the same slot to decide whether the list takes touches and whether
// the rehire window lies over it. Rows are found by index alone, so the player's list and the
// figures in `object_` must stay in the same order; Sort is the one place that rebuilds both. The
// screen takes no medals itself: it checks the price, closes and hands the member to the next
// form.
constexpr int32_t GET_OLD_CREW_STEP_SELECT = 0;
constexpr int32_t GET_OLD_CREW_STEP_DECIDE = 1;
constexpr int32_t SORT_ORDERS = 4;
constexpr int32_t PAGES = 4;
constexpr int32_t ROW_H = 40;
// Four rows of 40 fill the 160 pixels of LIST_H exactly. Drawing takes a fifth, because a list
// caught between two rows shows part of one at the top and part of another at the bottom.
constexpr int32_t ROWS_KEYED = 4;
constexpr int32_t ROWS_DRAWN = 5;
constexpr int32_t LIST_X = 2;
constexpr int32_t LIST_Y = 16;
constexpr int32_t LIST_W = 219;
constexpr int32_t LIST_H = 160;
// Index of the first entry of COMMANDS in DrawRehire; the order of that table and this value must
// agree.
constexpr int32_t TAKE_BACK = 0;

// The figures of the former crew, made for the list and held while it is open.
class OldCrewFigures : public Object {
 public:
  // Wraps the list in an Object so that the form's general `object_` slot can hold it.
  explicit OldCrewFigures(Ref<HumanList> figures) : figures_(std::move(figures)) {}
  const char* TypeName() const override { return "OldCrewFigures"; }
  Ref<HumanList> figures_;
};

// This is the player's own list and not a copy, so the order Sort gives it remains after the
// screen closes.
Ptr<java::util::Vector<Character>> OldCrew() { return AppData::GetInstance()->player_->takeCrews_; }

// A list that was never made counts as empty, which lets the other functions test Count() alone.
int32_t Count() { return OldCrew() == nullptr ? 0 : OldCrew()->Size(); }

// Null until Sort has run once; DrawRow then skips its row.
Ptr<HumanList> Figures(Ptr<SubForm> form) {
  Ptr<OldCrewFigures> state = As<OldCrewFigures>(form->object_);
  return state == nullptr ? Ptr<HumanList>() : Ptr<HumanList>(state->figures_);
}

// The range check also covers a missing list, since Count() is 0 then and no index passes.
Ptr<Character> Member(int32_t i) {
  if (i < 0 || i >= Count()) return nullptr;
  return OldCrew()->ElementAt(i);
}

// Sorts through a temporary list of Crew, the type SortCrewList2 takes, then empties the player's
// list and refills it in the order the call left behind. The figures returned by that same call
// replace the old ones, so index i means the same member in both. `select_` is not touched: the
// cursor stays on its row, whichever member is there now.
void Sort(Ptr<SubForm> form) {
  Ref<java::util::Vector<Crew>> crews = New<java::util::Vector<Crew>>();
  for (int32_t i = 0; i < Count(); ++i) crews->AddElement(OldCrew()->ElementAt(i));
  Ref<HumanList> figures = SortCrewList2(form, crews, form->value7_);
  OldCrew()->RemoveAllElements();
  for (int32_t i = 0; i < crews->Size(); ++i) {
    OldCrew()->AddElement(Cast<Character>(crews->ElementAt(i)));
  }
  form->object_ = New<OldCrewFigures>(figures);
}

void InitGetOldCrew(Ptr<SubForm> form) {
  form->value7_ = CREW_SORT_TYPE_BATTLE;
  // The sort names are translated once here; DrawList reads them from this array in every frame.
  form->CREW_SORT_LIST = Array<String>(CrewSortNames().Length());
  for (int32_t i = 0; i < CrewSortNames().Length(); ++i) {
    form->CREW_SORT_LIST[i] = SubForm::LT(CrewSortNames()[i]);
  }
  // With nobody on record there is nothing to sort; ProGetOldCrew closes the form on its first
  // step.
  if (Count() > 0) Sort(form);
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    // Left adds 3 instead of subtracting 1, so the value never turns negative before the
    // remainder: from order 0, (0 + 3) % 4 gives 3, and from 2 it gives 1.
    const int32_t step = canvas->CheckKeyRepeat(KeyBits::KEY_LEFT) ? SORT_ORDERS - 1 : 1;
    form->value7_ = IntRem(form->value7_ + step, SORT_ORDERS);
    Sort(form);
    return;
  }
  // The cursor must be moved before the select key is read, so that the key acts on the row chosen
  // in this frame. Member() then rejects an index outside the list.
  form->select_ = form->SlipScrollControl(Count(), ROWS_KEYED, ROW_H);
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT) && Member(form->select_) != nullptr) {
    // `value1_` keeps its value from the last visit to the window, so it is set back for the
    // window to open on the first command.
    form->value1_ = TAKE_BACK;
    form->processStep_ = GET_OLD_CREW_STEP_DECIDE;
    form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    form->value3_ = IntRem(form->value3_ + 1, PAGES);
  }
}

// Undoes what StepSelect did on opening the window: the left soft key, blank there, turns the
// pages again.
void BackToList(Ptr<SubForm> form) {
  form->processStep_ = GET_OLD_CREW_STEP_SELECT;
  form->SetSoftLabel(AppData::SOFT_KIRIKAE, AppData::SOFT_MODORU);
}

void StepDecide(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    // Up and down do the same with two commands: 1 - 0 is 1 and 1 - 1 is 0.
    form->value1_ = 1 - form->value1_;
    return;
  }
  const bool select = canvas->CheckKeyPulse(KeyBits::KEY_SELECT);
  if (select && form->value1_ == TAKE_BACK) {
    // The member is fetched before the form is popped, while `select_` still points into the list,
    // and is then passed on to the welcome scene.
    Ref<Character> member(Member(form->select_));
    if (member == nullptr) return;
    const int32_t price = member->GetOldCrewCost();
    // Exactly the price is enough: at a price of 10, 9 medals bring up the dialog and 10 go
    // through. After the dialog the rehire window is still open, since `processStep_` has not
    // changed.
    if (app->player_->GetResearchPoint(Player::POINT_MEDAL) < price) {
      form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, price));
      return;
    }
    // This form closes before the next is pushed, so the welcome scene takes its place and does
    // not return to a list that may have changed.
    form->Pop();
    Ptr<FormManager> manager = form->formMan_.Get();
    // Reached by the second command or by the back key; both lead to the list and not out of the
    // screen.
    if (manager != nullptr) manager->Push(CreateDecideGetOldFriend(member));
  } else if (select || app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    BackToList(form);
  }
}

bool ProGetOldCrew(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  // Checked in both steps, before any handler runs, so neither has to deal with an empty list.
  if (Count() == 0) {
    form->Pop();
    return true;
  }
  if (form->processStep_ == GET_OLD_CREW_STEP_SELECT) {
    StepSelect(form);
  } else {
    StepDecide(form);
  }
  return true;
}

// The cost in medals, red while the player cannot pay it.
void DrawCost(Ptr<Graphics> g, int32_t cost, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  // Uses the same strict comparison as StepDecide, so the colour and the check agree: a player
  // with exactly the cost sees yellow.
  const bool short_ = app->player_->GetResearchPoint(Player::POINT_MEDAL) < cost;
  app->DrawNumImage(g, short_ ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_YELLOW_2, cost,
                    F(x), F(y));
}

void DrawNamePage(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  g->DrawString(c->GetName(), F(x + 50), F(y + 5), Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                c->IsDead() ? Rgb(255, 0, 0) : AppData::COLOR_FONT_BLACK);
  c->DrawReaderStar(g, x + 146, y + 4);
  Ptr<data::Job> job = c->GetJob();
  const String jobName = job == nullptr ? String(u"") : job->name_;
  // The two values for <0> and <1> travel in one string with a tab between them. A job called
  // "Cook" at level 3 reads "Cook Lv3"; a mastered one shows no level.
  const String line =
      c->IsJobLvMax() ? SubForm::LT(u"<0> マスター", jobName)
                      : SubForm::LT(u"<0> Lv<1>", jobName + u"\t" + String::FromInt(c->GetLv()));
  g->DrawString(form->LF(u"10,,+1"), line, F(x + 50), F(y + 24),
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, Rgb(107, 153, 164));
  app->resCom_->DrawSeb(g, F(x + 158), F(y + 22), ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  DrawCost(g, c->GetOldCrewCost(), x + 174, y + 25);
}

// The box at the left of a former member's row: its figure, level and experience; none of the
// marks of a member aboard (new, down, building, away), since it has left the ship.
void DrawGetOldCrewBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c, int32_t x, int32_t y,
                       bool focus) {
  Ptr<AppData> app = AppData::GetInstance();
  // The frames nest: the outer one spans x to x + 41, the inner one x + 1 to x + 40, and the fills
  // take the 38 pixels from x + 2 to x + 39.
  g->DrawRect(F(x), F(y), 41, 38, Rgb(50, 142, 95));
  g->DrawRect(F(x + 1), F(y + 1), 39, 36, Rgb(197, 244, 255));
  g->FillRect(F(x + 2), F(y + 2), 38, 14, Rgb(33, 189, 81));
  g->FillRect(F(x + 2), F(y + 16), 38, 21, Rgb(197, 244, 255));
  {
    // The figure is placed at y + 39, below the strip that ends at y + 36, so the clip cuts off
    // what would run over the frame.
    g->ClipRect(F(x + 2), F(y + 16), 38, 21, true);
    ScopeGuard unclip([&] { g->PopClip(); });
    const int32_t seb = ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT;
    // At least 1, because the count is the divisor of the remainder below. Only the focused row
    // walks; the others stand on frame 0.
    const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
    c->Draw(g, F(x + 20), F(y + 39), 0, seb, focus ? IntRem(form->loopCounter_, frames) : 0);
  }
  // Moves the level 3 pixels to the right to make room for the master star.
  int32_t s = 0;
  if (c->IsJobLvMax()) {
    app->resWindow_->DrawSeb(g, F(x + 2), F(y + 2), ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
    s = 3;
  }
  app->resCom_->DrawSeb(g, F(x + 9 + s), F(y + 4), ResCom::RESCOM_SEB_NUM_MINI, 12);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, c->GetLv(), F(x + 34 + s), F(y + 4), 0,
                    Graphics::ANCHOR_RIGHT);
  Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_EXP_GAUGE_S, x + 10, y + 13,
                 c->GetNextExpRatio());
}

// One row of a former member, showing information page `mode`.
void DrawGetOldCrewLongBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> h, Ptr<Character> c,
                           int32_t x, int32_t y, int32_t mode, bool focus) {
  // Turns this screen's page into the page number DrawCharLongInfo expects: 3 becomes 4, so its
  // page 3 is passed over. Page 0 never gets there, as DrawNamePage draws it.
  static constexpr int32_t LONG_BOX_PAGE[PAGES] = {0, 1, 2, 4};
  g->FillRect(F(x + 2), F(y), 216, 1, Rgb(174, 205, 232));
  DrawGetOldCrewBox(form, g, c, x + 3, y + 1, focus);
  const int32_t page = std::clamp(mode, 0, PAGES - 1);
  if (page == 0) {
    DrawNamePage(form, g, c, x, y);
    return;
  }
  DrawCharLongInfo(form, g, h, x, y, LONG_BOX_PAGE[page], focus ? form->loopCounter_ : 0);
}

// Joins figure and member by index and leaves the row empty if either is missing.
void DrawRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t i, int32_t y, bool focus) {
  Ptr<Human> h = FigureAt(Figures(form), i);
  Ptr<Character> c = Member(i);
  if (h == nullptr || c == nullptr) return;
  DrawGetOldCrewLongBox(form, g, h, c, LIST_X, y, form->value3_, focus);
}

void DrawList(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool listStep = form->processStep_ == GET_OLD_CREW_STEP_SELECT;
  const int32_t n = Count();
  if (listStep) {
    // Touch areas and the scroll bar exist only in the list step, so the list cannot be moved
    // beneath the rehire window.
    form->AddTouchSlipScroll(g, LIST_X, LIST_Y, LIST_W, LIST_H, ROW_H, n, ROWS_DRAWN, 1);
    form->DrawSlipScroll(g, 223, LIST_Y, 162, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  }
  {
    g->PushClip(F(LIST_X), F(LIST_Y), F(LIST_W), F(LIST_H));
    ScopeGuard unclip([&] { g->PopClip(); });
    for (int32_t k = 0; k < ROWS_DRAWN && form->scrollValue_ + k < n; ++k) {
      const int32_t i = form->scrollValue_ + k;
      // The position follows from the row's index in the whole list, less the camera. With
      // `scrollValue_` 2 and `camY_` 90, row 2 starts at 16 + 80 - 90 = 6 and is cut at the top,
      // while row 6 starts at 166 and shows its first 10 pixels.
      const int32_t y = LIST_Y + ROW_H * i - FloatToInt(form->camY_);
      DrawRow(form, g, i, y, i == form->select_);
      // One tap chooses the row and opens its rehire window.
      if (listStep) {
        // The row index is packed into the low bits of the touch value beside its type.
        form->AddTouchSlipClick(g, LIST_X, y, LIST_W, ROW_H, GameView::VALUE_SELECT | i, false);
      }
    }
  }
  // The chosen row's frame and the pointer left of it lie over the list's edge: drawn unclipped,
  // while the row is in sight.
  const int32_t y = LIST_Y + ROW_H * form->select_ - FloatToInt(form->camY_);
  // In sight means that the row's middle lies in the list: at y = -3 the middle is 17 and the
  // frame is drawn, at y = -5 it is 15 and the frame is left out.
  if (y + ROW_H / 2 >= LIST_Y && y + ROW_H / 2 < LIST_Y + LIST_H) {
    g->DrawRect(F(LIST_X), F(y - 1), 218, 42, Rgb(236, 130, 61));
    g->DrawRect(F(LIST_X + 2), F(y + 1), 214, 38, Rgb(236, 130, 61));
    g->DrawRect(F(LIST_X + 1), F(y), 216, 40, Rgb(255, 211, 117));
    if (listStep) app->resCom_->DrawSeb(g, 8, F(y + 23), ResCom::RESCOM_SEB_FINGER_R, 0);
  }
  app->DrawSubBox(g, 8, 183, 213, 26);
  const int32_t order = std::clamp(form->value7_, 0, form->CREW_SORT_LIST.Length() - 1);
  g->DrawString(form->CREW_SORT_LIST[order], 114, 190,
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
  if (listStep) form->DrawLRArrow(g, 54, 195, 120);
}

void DrawRehire(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> c = Member(form->select_);
  if (c == nullptr) return;
  // The origin goes to the screen's corner so that the shade covers everything, then to the
  // centred 240-wide area that the coordinates below are meant for. DrawGetOldCrew puts the
  // caller's origin back.
  g->SetOrigin(0, 0);
  SubForm::FillFullAlpha(g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 24, 61, 193, 26);
  g->DrawString(c->GetName(), 120, 69, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  Lib::FillGradationRectV(g, 0, 91, 240, 73, Rgb(247, 218, 114), Rgb(255, 253, 201), 1);
  g->FillRect(0, 91, 240, 1, Rgb(214, 152, 41));
  g->FillRect(0, 164, 240, 1, Rgb(214, 152, 41));
  if (app->jobList_.Length() > 0 && app->jobList_[0] != nullptr) {
    app->jobList_[0]->DrawSample(g, 0, 37, 159, 5, 0);
    app->jobList_[0]->DrawSample(g, 0, 87, 159, 6, 0);
  }
  const int32_t frames = std::max(app->resBody_->seb[1]->GetMaxFrame(), 1);
  c->Draw(g, 62, 153, 0, 1, IntRem(form->loopCounter_, frames));
  // A missing list of mastered jobs counts as none, and no badge is drawn.
  const int32_t masters = c->masterJob_ == nullptr ? 0 : c->masterJob_->Size();
  if (masters > 0) {
    const int32_t bx = SubForm::Jp() ? 26 : 16;
    app->resWindow_->DrawSeb(g, F(bx), 98, ResWindow::RESWINDOW_SEB_MASTER_BADGE, 0);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, masters, F(bx + 40), 104, 0,
                      Graphics::ANCHOR_CENTER);
  }
  static constexpr const char16_t* COMMANDS[] = {u"仲間にひきこむ", u"戻る"};
  for (int32_t row = 0; row < 2; ++row) {
    form->_drawSelectBox(g, SubForm::LT(String::FromUtf16(COMMANDS[row])), 106, 100 + 33 * row,
                         form->value1_ == row, SubForm::Drug(GameView::VALUE_1 | row, true));
  }
  app->DrawSubBox(g, 2, 168, 236, 26);
  const int32_t cost = c->GetOldCrewCost();
  const String tail = SubForm::LT(u"で「仲間」にします");
  const int32_t digits = Lib::GetNumWidth(cost);
  // Half the width of icon, number and text together, at 20 pixels for the icon and 8 a digit, to
  // centre the line on 120. With a text of 100 pixels and a cost of 25, w is 68: icon at 52,
  // number at 70, text from 88 to 188.
  const int32_t w = IntDiv(g->StringWidth(tail) + 8 * digits + 20, 2);
  app->resCom_->DrawSeb(g, F(120 - w), 174, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  DrawCost(g, cost, 138 - w, 177);
  g->DrawString(tail, F(140 - w + 8 * digits), 176, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  DrawJobExSkillBox(g, c, 14, 198);
}

void DrawGetOldCrew(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (Count() == 0) return;
  Ptr<AppData> app = AppData::GetInstance();
  // DrawRehire moves the origin, so it is saved here and restored by the guard on every way out.
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  const bool listStep = form->processStep_ == GET_OLD_CREW_STEP_SELECT;
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y - 13, SubForm::LT(u"過去の仲間達"),
                   0, 0, true, true, listStep);
  // Only the sale mark is drawn here; the costs shown and checked all come from GetOldCrewCost.
  if (app->player_->CheckWeeklyBonus(data::WeeklyBonus::TYPE_BAR_SALE)) {
    app->resGame_->DrawSeb(g, 114, -23, ResGame::RESGAME_SEB_WEEKLY_BONUS_SALE, 0);
  }
  DrawWindowSubFrame(g, 4, 14, 216, 164);
  DrawList(form, g);
  // Drawn last so that its shade and boxes lie over the list.
  if (!listStep) DrawRehire(form, g);
}

// A tap on a row chooses it and opens the rehire window; a tap on a command of the window
// chooses it and presses it.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  // Handles the window's commands only, where `value` is the row in COMMANDS; any other type is
  // reported as not handled.
  if (type != GameView::VALUE_1) return false;
  form->value1_ = value;
  return true;
}

}  // namespace

// The soft labels given here are those for the list step, the same pair BackToList sets.
SubFormScreen GetOldCrewScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitGetOldCrew,
                       .step = ProGetOldCrew,
                       .draw = DrawGetOldCrew,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
