// The result report of an outing that ended well: a quest course walked to its end, a land area
// surveyed, a pirate ship beaten, or a net or friend battle won. A banner opens with the team,
// the report is typed, the loot caskets open one by one in front of the reporter, the team gains
// quest experience and a first clear scores; a won net battle shows its win bonus instead. Then
// the team is healed and the prisoners and the surveyed area's map wait on the event stack.
// Holding the select key hurries the report, but never answers one of its questions.
//
// Slots: `mode_` what ended (CLEAR_EVENT_...); `courceData_`, `landArea_`, `shipData_` the course,
// area or pirate ship; `value4_` the clear point of a first clear (0 otherwise); `text_` the
// title, in mode 4 the friend's name; `text2_` the loot line; `value1_`/`value6_` and
// `value2_`/`value7_` the job and gender of the two figures of the banner (−1 for none), from the
// reporter's walk on `value1_` the casket's sub-step; `crew_` the reporter; `list1_` the opening
// casket's scratch {frame, step, amount}, in the bonus step {banner, bonus, effect, sub-step};
// `questExp_` the experience for each living member; `netBattleBonus_` the net battle's win bonus;
// `value5_` the counter of the experience and score steps; `resEvent_` the event picture. The
// prisoners are the screen's `QuestClearState`, held in `object_`.

#include "game/subscreens/voyage/quest_clear.h"

#include <algorithm>
#include <vector>

#include "game/data/course_data.h"
#include "game/data/drop_item.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/land_area.h"
#include "game/data/net_bonus.h"
#include "game/data/ship_data.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Character;
using game::Crew;
using game::Human;
using game::Player;
using java::util::Vector;
using main::AppData;
using selka::tessel::ui::KeyBits;

namespace {

using Casket = Player::ReserveCasket;

// Battle caskets: an item to examine {0, id, level[, count]}, a drop-table draw {1, line,
// table}, a captive {2}; a drawn drop carries {kind, id, amount, count} from element 3 on.
constexpr int32_t CASKET_ANALYZE = 0;
constexpr int32_t CASKET_DRAW = 1;
constexpr int32_t DRAW_MONEY = 0;
// The money of the drops grows for a thief in the team, and more with the weekly bonus.
constexpr int32_t THIEF_MONEY = 4;
constexpr int32_t BONUS_MONEY = 5;
constexpr int32_t QUEST_EXP_MAX = 100;
constexpr int32_t BGM_REPORT = 4;
constexpr int32_t SE_CLEAR = 44;
constexpr int32_t SE_GAIN = 24;
constexpr int32_t EVENT_PICTURE_QUEST = 4;
constexpr int32_t EVENT_PICTURE_OTHER = 1;
constexpr int32_t EVENT_QUEST_CLEAR_PRISON = -1;
constexpr int32_t EVENT_OPEN_LAND = -2;
// Holding the select key runs this many passes of an update.
constexpr int32_t HURRY_PASSES = 6;
constexpr int32_t HURRY_PASSES_CASKETS = 15;

bool IsSurvey(Ptr<SubForm> form) { return form->courceData_ == nullptr; }

// The sum of the HP percentages of the team that fought, at least 1.
int32_t CalClearPoint(bool isSurvey) {
  Ref<Vector<Human>> team = AppData::GetInstance()->player_->GetQuestForce(isSurvey, true);
  int32_t sum = 0;
  for (int32_t i = 0; team != nullptr && i < team->Size(); ++i) {
    Ptr<Crew> crew = team->ElementAt(i)->GetCrew();
    if (crew != nullptr) sum += crew->GetHPRatio();
  }
  return sum < 2 ? 1 : sum;
}

void PickFigures(Ptr<SubForm> form) {
  form->value1_ = form->value6_ = form->value2_ = form->value7_ = -1;
  Ref<Vector<Human>> force = AppData::GetInstance()->player_->GetSearceForce(false);
  std::vector<Ptr<Character>> people;
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    Ptr<Crew> crew = force->ElementAt(i)->GetCrew();
    if (Is<Character>(crew)) people.push_back(Cast<Character>(crew));
  }
  const int32_t n = static_cast<int32_t>(people.size());
  if (n == 0) return;
  const int32_t first = n > 1 ? Lib::Random(n) : 0;
  form->value1_ = people[static_cast<size_t>(first)]->jobID_;
  form->value6_ = people[static_cast<size_t>(first)]->gender_;
  if (n < 2) return;
  int32_t second = Lib::Random(n);
  while (second == first) second = Lib::Random(n);
  form->value2_ = people[static_cast<size_t>(second)]->jobID_;
  form->value7_ = people[static_cast<size_t>(second)]->gender_;
}

String Title(Ptr<SubForm> form) {
  switch (form->mode_) {
    case CLEAR_EVENT_QUEST:
      return SubForm::LT(u"<0>から  帰還", form->courceData_->name_);
    case CLEAR_EVENT_SURVEY:
      return SubForm::LT(u"<0>の測量完了", form->landArea_->GetNameA(false));
    case CLEAR_EVENT_PIRATE:
      return SubForm::LT(u"<0>を撃破", form->shipData_->name_);
    case CLEAR_EVENT_NET_BATTLE:
      return SubForm::LT(u"Free対戦勝利");
    default:
      return form->text_;
  }
}

int32_t MoneyMultiplier() {
  Ptr<AppData> app = AppData::GetInstance();
  int32_t m = 0;
  Ref<Vector<Human>> force = app->player_->GetSearceForce(false);
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    Ptr<Crew> crew = force->ElementAt(i)->GetCrew();
    if (!Is<Character>(crew) || crew->IsDead()) continue;
    Ptr<data::Job> birth = Cast<Character>(crew)->GetBirthJob();
    if (birth != nullptr && birth->CheckExSkill(data::Job::EX_THIEF)) {
      m = THIEF_MONEY;
      break;
    }
  }
  if (app->player_->CheckWeeklyBonus(data::WeeklyBonus::TYPE_QUEST_MONEY_UP)) m += BONUS_MONEY;
  return m == 0 ? 1 : m;
}

bool IsBattleCasket(Ptr<Casket> casket, int32_t sub) {
  return casket->kind == Player::RESERVE_CASKET_BATTLE && !casket->info.IsNull() &&
         casket->info.Length() > 0 && casket->info[0] == sub;
}

// The drop-table draws are drawn now and merged by what they give, so that three purses of 100
// open as one of 300, the money raised by a born thief in the team and by the week's bonus; they
// open first.
void MergeDraws(Ptr<Vector<Casket>> queue) {
  Ptr<AppData> app = AppData::GetInstance();
  struct Draw {
    int32_t type, id, amount, count;
  };
  std::vector<Draw> draws;
  for (int32_t i = queue->Size() - 1; i >= 0; --i) {
    Ptr<Casket> casket = queue->ElementAt(i);
    if (!IsBattleCasket(casket, CASKET_DRAW) || casket->info.Length() != 3) continue;
    const Array<int32_t> got = app->dropItemList_[casket->info[2]]->Get(casket->info[1]);
    queue->RemoveElementAt(i);
    auto same = std::find_if(draws.begin(), draws.end(),
                             [&](const Draw& d) { return d.type == got[0] && d.id == got[1]; });
    if (same != draws.end()) {
      same->amount += got[2];
      same->count += 1;
    } else {
      draws.push_back(Draw{got[0], got[1], got[2], 1});
    }
  }
  const int32_t m = MoneyMultiplier();
  for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
    Ref<Casket> merged = New<Casket>();
    merged->kind = Player::RESERVE_CASKET_BATTLE;
    const int32_t amount = it->type == DRAW_MONEY ? it->amount * m : it->amount;
    merged->info = Array<int32_t>::Of({CASKET_DRAW, 0, 0, it->type, it->id, amount, it->count});
    queue->InsertElementAt(merged, 0);
  }
}

// The items to examine are merged by kind and level as far as the warehouse has room for them,
// and what does not fit becomes one casket that tries to store them all and shows the full
// warehouse.
void MergeExaminations(Ptr<Player> player, Ptr<Vector<Casket>> queue) {
  int32_t free = player->warehouseMax_->Get() - player->GetWarehouseItemNum();
  std::vector<Ref<Casket>> kept, overflow;
  for (; free > 0; --free) {
    int32_t i = 0;
    while (i < queue->Size() && !IsBattleCasket(queue->ElementAt(i), CASKET_ANALYZE)) ++i;
    if (i == queue->Size()) break;
    kept.push_back(queue->ElementAt(i));
    queue->RemoveElementAt(i);
  }
  for (int32_t i = queue->Size() - 1; i >= 0; --i) {
    if (!IsBattleCasket(queue->ElementAt(i), CASKET_ANALYZE)) continue;
    overflow.push_back(queue->ElementAt(i));
    queue->RemoveElementAt(i);
  }
  std::vector<Ref<Casket>> groups;
  for (const Ref<Casket>& casket : kept) {
    auto same = std::find_if(groups.begin(), groups.end(), [&](const Ref<Casket>& g) {
      return g->info[1] == casket->info[1] && g->info[2] == casket->info[2];
    });
    if (same != groups.end()) {
      (*same)->info[3] += 1;
      continue;
    }
    Ref<Casket> group = New<Casket>();
    group->kind = casket->kind;
    group->info = Array<int32_t>::Of({CASKET_ANALYZE, casket->info[1], casket->info[2], 1});
    group->content = casket->content;
    groups.push_back(group);
  }
  for (const Ref<Casket>& group : groups) queue->AddElement(group);
  if (!overflow.empty()) {
    Ptr<Casket> first = overflow.front();
    Ref<Casket> full = New<Casket>();
    full->kind = first->kind;
    full->info = Array<int32_t>::Of(
        {CASKET_ANALYZE, first->info[1], first->info[2], static_cast<int32_t>(overflow.size())});
    queue->AddElement(full);
  }
}

// The battle's caskets in the order they open: the merged draws first, then the merged items to
// examine.
void PrepareLoot() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  MergeDraws(player->reserveCasket_);
  MergeExaminations(player, player->reserveCasket_);
}

void InitQuestClear(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  form->object_ = New<QuestClearState>();
  PickFigures(form);
  if (form->mode_ == CLEAR_EVENT_NET_BATTLE) {
    form->netBattleBonus_ = Array<Ref<Object>>::Of({player->netManager_->netBattleBonus_});
  } else if (form->mode_ == CLEAR_EVENT_FRIEND_BATTLE) {
    int32_t index = player->netManager_->friendBattleBonus_;
    if (index < 0 || index >= app->netBonusList_.Length()) index = 0;
    form->netBattleBonus_ = Array<Ref<Object>>::Of({app->netBonusList_[index]->CreateBonus()});
  }
  if (form->mode_ != CLEAR_EVENT_FRIEND_BATTLE) form->text_ = Title(form);
  const int32_t caskets = player->reserveCasket_->Size();
  form->text2_ = caskets > 0 ? SubForm::LT(u"<0>個獲得したものがあります", caskets)
                             : SubForm::LT(u"獲得物はありませんでした");
  Ref<Vector<Human>> force = player->GetSearceForce(false);
  form->crew_ = force != nullptr && force->Size() > 0 ? force->ElementAt(0)->GetCrew() : nullptr;
  form->list1_ = Array<int32_t>(3);
  app->PlayBgm(-1);
  app->PlaySe(SE_CLEAR);
  form->SetEvent(form->mode_ == CLEAR_EVENT_QUEST ? EVENT_PICTURE_QUEST : EVENT_PICTURE_OTHER);
  if (form->mode_ >= CLEAR_EVENT_NET_BATTLE) return;

  int32_t level = 0;
  if (form->mode_ == CLEAR_EVENT_QUEST) level = form->courceData_->lv_;
  if (form->mode_ == CLEAR_EVENT_SURVEY) level = form->landArea_->enemyLv_;
  const int32_t exp = level == 0 ? 0 : std::min(Lib::GetRatioValue(level, 80, 120), QUEST_EXP_MAX);
  form->questExp_ = exp + app->save_->ints[AppData::SAVEI_QUEST_EXP];
  PrepareLoot();
}

void NextStep(Ptr<SubForm> form, int32_t step) {
  form->processStep_ = step;
  form->frame_ = 0;
}

// A title or loot line is typed a character every two updates, then holds for eight.
bool Typed(Ptr<SubForm> form, const String& text) {
  return IntDiv(form->frame_, 2) > (text.IsNull() ? 0 : text.Length()) + 3;
}

void Heal(Ptr<SubForm> form) {
  Ref<Vector<Human>> team = AppData::GetInstance()->player_->GetQuestForce(IsSurvey(form), false);
  for (int32_t i = 0; team != nullptr && i < team->Size(); ++i) {
    Ptr<Crew> crew = team->ElementAt(i)->GetCrew();
    if (crew == nullptr) continue;
    crew->battleHP_ = crew->GetHPMax();
    crew->battleSP_ = crew->GetMPMax();
  }
}

void Close(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Heal(form);
  Ptr<QuestClearState> state = ClearState(form);
  if (state->captives->Size() > 0) player->AddEvent(EVENT_QUEST_CLEAR_PRISON, state->captives);
  if (form->mode_ == CLEAR_EVENT_SURVEY) {
    player->AddEvent(EVENT_OPEN_LAND, New<java::lang::JInteger>(form->landArea_->id_));
  }
  form->Pop();
}

void StepEffect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t pose =
      std::max(app->resBody_->seb[main::ResBody::RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
  if (form->frame_ < 3 * app->GetEffectMaxFrame(CLEAR_EFFECT) ||
      IntRem(form->loopCounter_, pose) != 0) {
    return;
  }
  if (form->mode_ == CLEAR_EVENT_SURVEY) {
    app->eventList_[form->landArea_->clearEvent_]->ExeEvent(form->landArea_->GetNameA(false));
  }
  if (form->mode_ <= CLEAR_EVENT_PIRATE) {
    NextStep(form, CLEAR_STEP_TITLE);
  } else if (!form->netBattleBonus_.IsNull() && form->netBattleBonus_.Length() > 0 &&
             form->netBattleBonus_[0] != nullptr) {
    NextStep(form, CLEAR_STEP_BONUS);
    form->list1_ = Array<int32_t>(4);
  } else {
    NextStep(form, CLEAR_STEP_CLOSE);
  }
}

// One casket opens at a time, the first of the queue; true ends the update.
bool StepCaskets(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player->reserveCasket_->Size() == 0) {
    form->value5_ = 0;
    NextStep(form, CLEAR_STEP_EXP);
    return false;
  }
  auto clear = [&] {
    for (int32_t i = 0; i < form->list1_.Length(); ++i) form->list1_[i] = 0;
  };
  switch (form->value1_) {
    case CASKET_DROP:
      if (++form->frame_ >= CLEAR_SLIDE_FRAMES) {
        form->frame_ = 0;
        form->value1_ = CASKET_LAND;
      }
      return false;
    case CASKET_LAND:
      if (++form->frame_ >= 5) {
        form->frame_ = 0;
        form->value1_ = CASKET_FLY;
      }
      return false;
    case CASKET_FLY:
      if (++form->frame_ >= 16) {
        form->frame_ = 0;
        form->value1_ = CASKET_OPEN;
        clear();
      }
      return false;
    default:
      if (!player->ProReserveCasket(form->list1_, 0, ClearState(form)->captives)) return false;
      clear();
      player->reserveCasket_->RemoveElementAt(0);
      form->value1_ = CASKET_DROP;
      form->frame_ = 0;
      return true;
  }
}

void StepExp(Ptr<SubForm> form, bool firstPass) {
  if (!firstPass) return;
  Ptr<AppData> app = AppData::GetInstance();
  switch (form->value5_) {
    case 0:
      if (form->frame_ == 0) app->PlaySe(SE_GAIN);
      if (++form->frame_ > app->GetEffectMaxFrame(CLEAR_EFFECT)) {
        form->frame_ = 0;
        form->value5_ = 1;
      }
      break;
    case 1:
      if (form->frame_ < CLEAR_SLIDE_FRAMES) {
        ++form->frame_;
      } else if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        form->value5_ = 2;
        Ref<Vector<Human>> team = app->player_->GetQuestForce(IsSurvey(form), true);
        if (team != nullptr && team->Size() > 0) {
          form->Push(CreateTeamGetQuestExp(team, form->questExp_));
        }
      }
      break;
    default:
      if (form->value4_ > 0) {
        form->value5_ = 0;
        form->loopCounter_ = 0;
        NextStep(form, CLEAR_STEP_SCORE);
      } else {
        NextStep(form, CLEAR_STEP_CLOSE);
      }
      break;
  }
}

void StepScore(Ptr<SubForm> form, bool firstPass) {
  if (!firstPass) return;
  form->value5_ += 1;
  if (form->value5_ <= 40 || !form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  Ref<ext::util::ExInt> score = form->mode_ == CLEAR_EVENT_QUEST ? form->courceData_->questScore_
                                                                 : form->landArea_->questScore_;
  if (form->value4_ > score->Get()) score->Set(form->value4_);
  NextStep(form, CLEAR_STEP_CLOSE);
}

void StepBonus(Ptr<SubForm> form, bool firstPass) {
  Ptr<AppData> app = AppData::GetInstance();
  Array<int32_t>& c = form->list1_;
  switch (c[3]) {
    case 0:
      if (++c[0] >= 10) c[3] = 1;
      break;
    case 1:
      if (++c[1] >= 10) {
        c[3] = 2;
        app->PlaySe(SE_GAIN);
      }
      break;
    case 2:
      if (++c[2] > 2 * app->GetEffectMaxFrame(CLEAR_EFFECT)) c[3] = 3;
      break;
    default:
      if (!firstPass || !form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) break;
      app->player_->netManager_->AddBonus(Cast<data::NetBonus::Bonus>(form->netBattleBonus_[0]));
      NextStep(form, CLEAR_STEP_CLOSE);
      break;
  }
}

// One pass of the step machine; true ends the update.
bool RunPass(Ptr<SubForm> form, bool firstPass) {
  switch (form->processStep_) {
    case CLEAR_STEP_BAND:
    case CLEAR_STEP_BAND_TALL:
    case CLEAR_STEP_RESULT:
    case CLEAR_STEP_FIGURES:
      if (++form->frame_ >= CLEAR_BAND_FRAMES) {
        if (form->processStep_ == CLEAR_STEP_FIGURES) form->loopCounter_ = 0;
        NextStep(form, form->processStep_ + 1);
      }
      return false;
    case CLEAR_STEP_EFFECT:
      ++form->frame_;
      StepEffect(form);
      return form->processStep_ == CLEAR_STEP_BONUS;
    case CLEAR_STEP_TITLE:
      if (form->frame_ == 0) AppData::GetInstance()->PlayBgm(BGM_REPORT);
      if (Typed(form, form->text_)) {
        NextStep(form, CLEAR_STEP_LOOT_LINE);
      } else {
        ++form->frame_;
      }
      return false;
    case CLEAR_STEP_LOOT_LINE:
      if (Typed(form, form->text2_)) {
        NextStep(form, CLEAR_STEP_PICTURE);
      } else {
        ++form->frame_;
      }
      return false;
    case CLEAR_STEP_PICTURE:
    case CLEAR_STEP_REPORTER:
      if (++form->frame_ >= CLEAR_SLIDE_FRAMES) {
        if (form->processStep_ == CLEAR_STEP_REPORTER) {
          form->select_ = 0;
          form->value1_ = 0;
        }
        NextStep(form, form->processStep_ + 1);
      }
      return false;
    case CLEAR_STEP_CASKETS:
      return StepCaskets(form);
    case CLEAR_STEP_EXP:
      StepExp(form, firstPass);
      return false;
    case CLEAR_STEP_SCORE:
      StepScore(form, firstPass);
      return false;
    case CLEAR_STEP_BONUS:
      StepBonus(form, firstPass);
      return false;
    default:
      if (firstPass) Close(form);
      return true;
  }
}

bool ProQuestClear(Ptr<SubForm> form, bool) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  form->DrawAllForms();
  int32_t passes = 1;
  if (form->canvas_->CheckKeyState(KeyBits::KEY_SELECT)) {
    passes = form->processStep_ < CLEAR_STEP_CASKETS ? HURRY_PASSES : HURRY_PASSES_CASKETS;
  }
  for (int32_t pass = 0; pass < passes; ++pass) {
    const int32_t step = form->processStep_;
    if (RunPass(form, pass == 0) || step == CLEAR_STEP_CLOSE) break;
  }
  return true;
}

Ref<SubForm> MakeClear(int32_t mode) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_QUEST_CLEAR);
  form->mode_ = mode;
  return form;
}

}  // namespace

QuestClearState::QuestClearState() : captives(New<Vector<Crew>>()) {}

Ptr<QuestClearState> ClearState(Ptr<SubForm> form) { return Cast<QuestClearState>(form->object_); }

Ref<SubForm> CreateQuestClear(Ptr<data::CourseData> course) {
  Ref<SubForm> form = MakeClear(CLEAR_EVENT_QUEST);
  form->courceData_ = course;
  if (course->questScore_->Get() == 0) form->value4_ = CalClearPoint(false);
  return form;
}

Ref<SubForm> CreateSurveyClear(Ptr<data::LandArea> area) {
  Ref<SubForm> form = MakeClear(CLEAR_EVENT_SURVEY);
  form->landArea_ = area;
  if (area->questScore_->Get() == 0) form->value4_ = CalClearPoint(true);
  return form;
}

Ref<SubForm> CreatePirateClear(Ptr<data::ShipData> ship) {
  Ref<SubForm> form = MakeClear(CLEAR_EVENT_PIRATE);
  form->shipData_ = ship;
  return form;
}

Ref<SubForm> CreateNetBattleClear() { return MakeClear(CLEAR_EVENT_NET_BATTLE); }

Ref<SubForm> CreateFriendBattleClear(const String& name) {
  Ref<SubForm> form = MakeClear(CLEAR_EVENT_FRIEND_BATTLE);
  form->text_ = name;
  return form;
}

SubFormScreen QuestClearScreen() {
  return SubFormScreen{.role = SubFormScreen::Role::QuestClear,
                       .init = InitQuestClear,
                       .step = ProQuestClear,
                       .draw = DrawQuestClear};
}

}  // namespace marrowtide::form
