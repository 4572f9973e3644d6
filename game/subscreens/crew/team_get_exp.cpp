// The team experience: after a quest, or when power-ups are fed to a whole team, the members
// come in ten to a page and count up their experience; then each member whose parameters rose
// and each that gained levels is reported in turn, a person that reached its job's master level
// is announced, and at the end the monsters that reached an evolution level evolve. The screen
// applies the gains itself: the parameters and the items as it opens, the experience as it
// counts.
//
// Slots: `mode_` TEAM_GET_EXP_MODE_; `ary1_` the team given by the opener; `object_` the
// power-up item given by the opener, then the screen's `TeamExpState`; `value1_` the quest's
// experience at opening, then a frame counter for the blinking; `value2_` the experience each
// member gets; `value3_` the items each member gets; `page_` the page shown; `focus_` the
// member being reported; `processStep_` the TEAM_GET_EXP_ step; `frame_` the step's frames;
// `blink_` set while the screen waits for a key.

#include "game/subscreens/crew/team_get_exp.h"
#include "game/form/sub_form.h"

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::ItemData;
using ext::util::Lib;
using game::Character;
using game::Crew;
using game::Human;
using game::Monster;
using main::AppData;
using main::ResBody;
using main::ResEnemy;
using selka::tessel::graph::Graph;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t PAGE_SIZE = 10;
// A page is two columns of five. Position 17 is place 7 of the second page, so it stands in the
// right column, third row: x 86, y 64.
constexpr int32_t COLUMN_SIZE = 5;
constexpr int32_t RIGHT_COLUMN_X = 86;
constexpr int32_t ROW_STEP = 32;
constexpr int32_t SLIDE_START = -60;
constexpr int32_t SLIDE_FRAMES = 8;
constexpr int32_t WINDOW_FRAMES = 6;
constexpr int32_t COUNT_FRAMES = 20;
// Frames a report stays up before a key may dismiss it; an earlier press only cuts this wait
// short.
constexpr int32_t REPORT_WAIT = 21;
constexpr int32_t SE_LEVEL_UP = 25;
// The birth job's ability that doubles the experience of a quest.
constexpr int32_t EX_SKILL_DOUBLE_EXP = 18;

// A new list on each call, since the state's lists are filled separately and must not share one
// object.
Ref<ExpMembers> Empty() { return New<ExpMembers>(); }

// Null for a missing list or an index outside it, so `focus_` may stand past the last member
// without harm.
Ptr<ExpMember> MemberAt(Ptr<ExpMembers> list, int32_t index) {
  if (list == nullptr || index < 0 || index >= list->Size()) return nullptr;
  return list->ElementAt(index);
}

// Select and the right soft key count alike. ProTeamGetExp asks once per frame and hands the
// answer to the step, so one press acts in one step only.
bool Pressed(Ptr<SubForm> form) {
  return form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
         AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU);
}

// At least 1 even when the sheet is absent, because Animate divides by the result.
int32_t FrameCount(Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb) {
  if (res == nullptr || seb < 0 || seb >= res->seb.Length() || res->seb[seb] == nullptr) return 1;
  return std::max(res->seb[seb]->GetMaxFrame(), 1);
}

// The gains of `num` power-ups in parameter `k`, up to the limit of what items may add.
int32_t ItemGain(Ptr<ItemData> item, Ptr<Crew> crew, int32_t k, int32_t num) {
  if (item->addParam_ == nullptr || k >= item->addParam_.Length() ||
      item->addParam_[k] == nullptr) {
    return 0;
  }
  const Array<int32_t>& range = item->addParam_[k];
  int32_t gain = 0;
  // Each item rolls for itself, so three items give the sum of three rolls, not one roll times
  // three.
  for (int32_t i = 0; i < num; ++i) gain += Lib::GetRand(range[0], range[1]);
  const int32_t limit = item->GetEffectLimitParam();
  const int32_t added = crew->GetAddParam(k);
  // This return also keeps the clamp below valid, whose upper bound must not fall under 0. With a
  // limit of 50 and 45 already added, a roll of 12 yields 5.
  if (added >= limit) return 0;
  return std::clamp(gain, 0, limit - added);
}

// Builds a member's record and, in item mode, raises the crew member's parameters at once, so it
// must run only once per member. `object_` must already hold the TeamExpState, as TeamExp casts
// it.
Ref<ExpMember> MakeMember(Ptr<SubForm> form, Ptr<Crew> crew, int32_t position, int32_t exp) {
  Ref<ExpMember> m = New<ExpMember>();
  m->crew_ = crew;
  m->before_ = Array<int32_t>(AppData::PARAM_END);
  m->gain_ = Array<int32_t>(AppData::PARAM_END);
  m->state_ = Array<int32_t>(EXP_STATE_SIZE);
  const Array<int32_t> before = crew->GetParamPlane();
  // Copied before AddParam runs below, so `before_` keeps the values without the item's gains.
  for (int32_t k = 0; k < AppData::PARAM_END; ++k) m->before_[k] = before[k];
  bool gained = false;
  Ptr<ItemData> item = TeamExp(form)->item_;
  if (form->mode_ == TEAM_GET_EXP_MODE_ITEM && item != nullptr) {
    for (int32_t k = 0; k < AppData::PARAM_END; ++k) {
      m->gain_[k] = ItemGain(item, crew, k, form->value3_);
      crew->AddParam(k, m->gain_[k]);
      gained = gained || m->gain_[k] > 0;
    }
  }
  const int32_t inPage = IntRem(position, PAGE_SIZE);
  m->state_[EXP_CELL_X] = inPage < COLUMN_SIZE ? 0 : RIGHT_COLUMN_X;
  m->state_[EXP_CELL_Y] = ROW_STEP * IntRem(inPage, COLUMN_SIZE);
  m->state_[EXP_SLIDE] = SLIDE_START;
  // Each place starts sliding two frames after the one before it: place 0 moves from frame 1,
  // place 9 with a delay of 18 from frame 19, arriving at frame 26.
  m->state_[EXP_DELAY] = 2 * inPage;
  // This flag and the next are stored inverted: 0 means that something was gained, and StepAddExp
  // looks for that 0.
  m->state_[EXP_NO_GAIN] = gained ? 0 : 1;
  m->state_[EXP_NOT_DOUBLED] = 1;
  Ptr<Character> person = As<Character>(crew);
  if (form->mode_ == TEAM_GET_EXP_MODE_QUEST && person != nullptr &&
      person->CheckExSkill(EX_SKILL_DOUBLE_EXP)) {
    // `exp` is this call's own copy, so the doubling reaches this person alone and not the rest of
    // the team.
    exp *= 2;
    m->state_[EXP_NOT_DOUBLED] = 0;
  }
  m->state_[EXP_TO_ADD] = exp;
  return m;
}

// Replaces what the opener left in the slots with the screen's own state. The order matters: the
// item is taken out of `object_` before the state overwrites it, and the quest's experience is
// read from `value1_` before that becomes the blink counter.
void InitTeamGetExp(Ptr<SubForm> form) {
  Ref<TeamExpState> state = New<TeamExpState>();
  state->item_ =
      Is<ItemData>(form->object_) ? Ref<ItemData>(Cast<ItemData>(form->object_)) : Ref<ItemData>();
  state->raised_ = Empty();
  state->levelled_ = Empty();
  state->everLevelled_ = Empty();
  form->object_ = state;
  const Ref<HumanList> team =
      form->ary1_ == nullptr ? New<HumanList>() : New<HumanList>(form->ary1_->List());
  int32_t exp = form->value1_;
  if (form->mode_ == TEAM_GET_EXP_MODE_ITEM) {
    exp = 0;
    for (int32_t i = 0; state->item_ != nullptr && i < form->value3_; ++i) {
      exp += state->item_->GetAddExp();
    }
  }
  form->value2_ = exp;
  const int32_t n = team->Size();
  // At least one page exists even for an empty team, so page 0 can be shown and the steps run
  // through to the closing Pop.
  state->pages_ = Array<Ref<ExpMembers>>(std::max(Lib::GetPageMax(n, PAGE_SIZE), 1));
  for (int32_t p = 0; p < state->pages_.Length(); ++p) state->pages_[p] = Empty();
  for (int32_t i = 0; i < n; ++i) {
    Ptr<Human> h = team->ElementAt(i);
    Ptr<Crew> crew = h == nullptr ? Ptr<Crew>() : Ptr<Crew>(h->GetCrew());
    // A figure without a crew member leaves its cell empty; the others keep the places given by
    // their index `i` and do not move up.
    if (crew == nullptr) continue;
    state->pages_[IntDiv(i, PAGE_SIZE)]->AddElement(MakeMember(form, crew, i, exp));
  }
  if (form->mode_ == TEAM_GET_EXP_MODE_ITEM && state->item_ != nullptr) {
    // The whole team's items leave the stock at once: two items each for six figures take twelve.
    state->item_->Add(-form->value3_ * n);
  }
  form->value1_ = 0;
  form->page_ = 0;
  form->processStep_ = TEAM_GET_EXP_WINDOW_OPEN;
}

// Changes step with the frame count back at 0, which the timed steps rely on. The level-up sound
// belongs to the window's opening, so it plays once for the list and not for each member.
void Go(Ptr<SubForm> form, int32_t step) {
  form->processStep_ = step;
  form->frame_ = 0;
  form->blink_ = false;
  if (step == TEAM_GET_EXP_LVUP_WINDOW_OPEN) AppData::GetInstance()->PlaySe(SE_LEVEL_UP);
}

// Runs every frame in whatever step, for the shown page only. Members walk until CountFrame marks
// a level gained, then jump for joy.
void Animate(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<ExpMembers> members = ShownMembers(form);
  for (int32_t i = 0; i < members->Size(); ++i) {
    Ptr<ExpMember> m = members->ElementAt(i);
    const bool joy = m->state_[EXP_JOY] == 1;
    const int32_t frames =
        Is<Monster>(m->crew_)
            ? FrameCount(app->resEnemy_, joy ? ResEnemy::RESENEMY_SEB_JOY_JUMP_RIGHT
                                             : ResEnemy::RESENEMY_SEB_WALK_RIGHT)
            : FrameCount(app->resBody_, joy ? ResBody::RESBODY_SEB_JOY_JUMP_RIGHT
                                            : ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT);
    m->state_[EXP_FRAME] = IntRem(m->state_[EXP_FRAME] + 1, frames);
  }
}

void StepAppear(Ptr<SubForm> form, bool pressed) {
  Ref<ExpMembers> members = ShownMembers(form);
  // Judged before this frame's movement, so the press that puts everyone in place cannot also
  // start the count; that takes a second press. Without a press the page waits here.
  bool placed = true;
  for (int32_t i = 0; i < members->Size(); ++i) {
    placed = placed && members->ElementAt(i)->state_[EXP_SLIDE_FRAME] >= SLIDE_FRAMES;
  }
  if (pressed && placed) {
    Go(form, TEAM_GET_EXP_ADD_EXP);
    return;
  }
  form->frame_ += 1;
  for (int32_t i = 0; i < members->Size(); ++i) {
    Array<int32_t> s = members->ElementAt(i)->state_;
    if (pressed) {
      s[EXP_SLIDE_FRAME] = SLIDE_FRAMES;
    } else if (form->frame_ > s[EXP_DELAY]) {
      s[EXP_SLIDE_FRAME] = std::min(s[EXP_SLIDE_FRAME] + 1, SLIDE_FRAMES);
    }
    s[EXP_SLIDE] = Graph::Easing(SLIDE_START, 0, SLIDE_FRAMES, s[EXP_SLIDE_FRAME], 80);
  }
}

// Frame `n` of the count: each member gains its share of the experience along a straight line.
void CountFrame(Ptr<SubForm> form, int32_t n) {
  Ref<ExpMembers> members = ShownMembers(form);
  for (int32_t i = 0; i < members->Size(); ++i) {
    Ptr<ExpMember> m = members->ElementAt(i);
    Array<int32_t> s = m->state_;
    const int32_t total = s[EXP_TO_ADD];
    // The gain is the difference between two running totals, so rounding loses nothing over the
    // whole count. For 50 experience, 2.5 a frame, the gains alternate between 2 and 3 and still
    // sum to 50. Each frame must therefore be counted exactly once.
    const int32_t gain = Graph::Easing(0, total, COUNT_FRAMES, n, 0) -
                         Graph::Easing(0, total, COUNT_FRAMES, n - 1, 0);
    if (gain <= 0) continue;
    const int32_t levels = m->crew_->AddExp(gain);
    if (levels <= 0) continue;
    s[EXP_LEVELS] += levels;
    // Only the first level starts the jump; a further level during the count must not throw the
    // animation back to its first picture.
    if (s[EXP_JOY] == 0) {
      s[EXP_JOY] = 1;
      s[EXP_FRAME] = 0;
    }
  }
}

void StepAddExp(Ptr<SubForm> form, bool pressed) {
  if (form->frame_ <= COUNT_FRAMES) {
    // A press runs all the remaining frames in this one call: pressed at frame 5, it counts frames
    // 6 to 20, so hurrying costs no experience.
    const int32_t last = pressed ? COUNT_FRAMES : form->frame_ + 1;
    while (form->frame_ < last) {
      form->frame_ += 1;
      CountFrame(form, form->frame_);
    }
    // Frame 21 marks the count as finished. The next call then passes the test above and waits for
    // a fresh press.
    if (form->frame_ == COUNT_FRAMES) form->frame_ += 1;
    return;
  }
  form->blink_ = true;
  if (!pressed) return;
  Ptr<TeamExpState> state = TeamExp(form);
  Ref<ExpMembers> members = ShownMembers(form);
  // These two lists are rebuilt for each page, while `everLevelled_` keeps growing across pages,
  // because evolution waits until the last one.
  state->raised_ = Empty();
  state->levelled_ = Empty();
  for (int32_t i = 0; i < members->Size(); ++i) {
    Ptr<ExpMember> m = members->ElementAt(i);
    if (m->state_[EXP_NO_GAIN] == 0) state->raised_->AddElement(m);
    if (m->state_[EXP_LEVELS] > 0) {
      state->levelled_->AddElement(m);
      state->everLevelled_->AddElement(m);
    }
  }
  form->focus_ = 0;
  if (!state->raised_->IsEmpty()) {
    Go(form, TEAM_GET_EXP_ADD_PARAM_UP_WINDOW_OPEN);
  } else if (!state->levelled_->IsEmpty()) {
    Go(form, TEAM_GET_EXP_LVUP_WINDOW_OPEN);
  } else {
    Go(form, TEAM_GET_EXP_LOOK_LV);
  }
}

// Opens a window over six frames, or at once on a press, then goes to the step named by the
// caller.
void StepWindowOpen(Ptr<SubForm> form, bool pressed, int32_t next) {
  form->frame_ += 1;
  if (pressed || form->frame_ >= WINDOW_FRAMES) Go(form, next);
}

// A person at its job's master level is announced: its mastery, or all jobs mastered.
void AnnounceMastery(Ptr<SubForm> form, Ptr<Crew> crew) {
  // A monster gives null here and is never announced.
  Ptr<Character> person = As<Character>(crew);
  if (person == nullptr || !person->IsJobLvMax()) return;
  const bool all = person->CheckJobMaster(person->GetJob()) && person->masterJob_ != nullptr &&
                   person->masterJob_->Size() >= AppData::GetInstance()->jobList_.Length();
  form->Push(all ? CreateAllJobMaster(crew) : CreateJobMaster(crew));
}

// Serves both reports, first the raised parameters and then the levels, with `focus_` walking
// through the list of the current step.
void StepReport(Ptr<SubForm> form, bool pressed) {
  Ptr<TeamExpState> state = TeamExp(form);
  const bool levels = form->processStep_ == TEAM_GET_EXP_LVUP_CHECK;
  Ptr<ExpMembers> list = levels ? state->levelled_ : state->raised_;
  form->frame_ += 1;
  form->blink_ = form->frame_ >= REPORT_WAIT;
  if (!pressed) return;
  if (form->frame_ < REPORT_WAIT) {
    // One short of the wait, so the next frame reaches 21 and starts the blinking; the member is
    // dismissed only by another press.
    form->frame_ = REPORT_WAIT - 1;
    return;
  }
  Ptr<ExpMember> m = MemberAt(list, form->focus_);
  form->focus_ += 1;
  form->frame_ = 0;
  form->blink_ = false;
  if (levels && m != nullptr) AnnounceMastery(form, m->crew_);
  // The next member is reported in the same step, with the frame count at 0 but without reopening
  // the window.
  if (form->focus_ < list->Size()) return;
  form->focus_ = 0;
  if (!levels && !state->levelled_->IsEmpty()) {
    Go(form, TEAM_GET_EXP_LVUP_WINDOW_OPEN);
  } else {
    Go(form, TEAM_GET_EXP_LOOK_LV);
  }
}

void StepLookLv(Ptr<SubForm> form, bool pressed) {
  form->blink_ = true;
  if (!pressed) return;
  Ptr<TeamExpState> state = TeamExp(form);
  // Later pages go through appearing, counting and reporting from the start. Their item parameters
  // were already applied at opening, but their experience is added only once they are shown.
  if (form->page_ + 1 < state->pages_.Length()) {
    form->page_ += 1;
    Go(form, TEAM_GET_EXP_APPEAR_CHAR);
    return;
  }
  if (state->everLevelled_->IsEmpty()) {
    form->Pop();
    return;
  }
  Go(form, TEAM_GET_EXP_EVOLUTION);
}

// Each monster that reached its evolution level evolves in turn, once the previous one has.
void StepEvolution(Ptr<SubForm> form) {
  Ptr<TeamExpState> state = TeamExp(form);
  const Array<Ref<data::EnemyModel>>& models = AppData::GetInstance()->enemyModelList_;
  while (!state->everLevelled_->IsEmpty()) {
    Ref<ExpMember> m = state->everLevelled_->ElementAt(0);
    // Taken off the list before anything is pushed, so no entry is handled twice. Persons and
    // monsters that cannot evolve are dropped in the same loop, and at most one evolution opens
    // per call.
    state->everLevelled_->RemoveElementAt(0);
    Ptr<Monster> monster = As<Monster>(m->crew_);
    if (monster == nullptr || !monster->CheckEvolutionLv()) continue;
    const int32_t target = monster->GetEvolutionID();
    if (target < 0 || target >= models.Length() || models[target] == nullptr) continue;
    form->Push(CreateEvolution(monster));
    return;
  }
  // Reached only when the list has run out, which closes the screen.
  form->Pop();
}

bool ProTeamGetExp(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  form->value1_ = form->value1_ >= SubForm::COUNTER_WRAP - 1 ? 0 : form->value1_ + 1;
  Animate(form);
  const bool pressed = Pressed(form);
  switch (form->processStep_) {
    case TEAM_GET_EXP_WINDOW_OPEN:
      StepWindowOpen(form, pressed, TEAM_GET_EXP_APPEAR_CHAR);
      break;
    case TEAM_GET_EXP_APPEAR_CHAR:
      StepAppear(form, pressed);
      break;
    case TEAM_GET_EXP_ADD_EXP:
      StepAddExp(form, pressed);
      break;
    case TEAM_GET_EXP_ADD_PARAM_UP_WINDOW_OPEN:
      StepWindowOpen(form, pressed, TEAM_GET_EXP_ADD_PARAM_UP_CHECK);
      break;
    case TEAM_GET_EXP_LVUP_WINDOW_OPEN:
      StepWindowOpen(form, pressed, TEAM_GET_EXP_LVUP_CHECK);
      break;
    case TEAM_GET_EXP_ADD_PARAM_UP_CHECK:
    case TEAM_GET_EXP_LVUP_CHECK:
      StepReport(form, pressed);
      break;
    case TEAM_GET_EXP_LOOK_LV:
      StepLookLv(form, pressed);
      break;
    // The evolution step takes no press; it moves on by itself.
    default:
      StepEvolution(form);
      break;
  }
  return true;
}

}  // namespace

// Valid only after InitTeamGetExp, since until then `object_` holds the opener's item or nothing.
Ptr<TeamExpState> TeamExp(Ptr<SubForm> form) { return Cast<TeamExpState>(form->object_); }

// A page outside the range gives an empty list, so callers can loop over the result without a null
// check.
Ref<ExpMembers> ShownMembers(Ptr<SubForm> form) {
  Ptr<TeamExpState> state = TeamExp(form);
  if (form->page_ < 0 || form->page_ >= state->pages_.Length()) return Empty();
  return Ref<ExpMembers>(state->pages_[form->page_]);
}

// Picks the list as StepReport does, but also counts the level-up window's opening as a level
// report, so the right member is known while the window still grows. Null once `focus_` is past
// the end.
Ptr<ExpMember> ReportedMember(Ptr<SubForm> form) {
  Ptr<TeamExpState> state = TeamExp(form);
  const bool levels = form->processStep_ == TEAM_GET_EXP_LVUP_WINDOW_OPEN ||
                      form->processStep_ == TEAM_GET_EXP_LVUP_CHECK;
  return MemberAt(levels ? state->levelled_ : state->raised_, form->focus_);
}

SubFormScreen TeamGetExpScreen() {
  return SubFormScreen{.init = InitTeamGetExp, .step = ProTeamGetExp, .draw = DrawTeamGetExp};
}

}  // namespace marrowtide::form
