// The awakening itself: the monster on its pedestal with the materials it will use up, which the
// player may swap for others of their species; once confirmed, the materials circle round the
// monster and fly into it, the screen turns white, and the window tells that its maxima rose.
// The monster starts again at level 1, its name marked as awakened.
//
// Slots: `evoMonster_` the monster; `ary1_` the material farm entries, one a material species;
// `select_` the focused material; `value1_` −1 while the materials have the focus, 0 when the
// start button has it; `processStep_` and `frame_` the step and its frames; `ary2_` the boxes in
// flight (FlyingMaterial), `ary3_` the sparks (Spark); `blink_` set once the result may be
// confirmed; `dialog_` the material list or the question that the screen waits on; `resEvent_`
// the pedestal's scene; `result_` 0 once the awakening is made, else 1.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/eggs/final_evo.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::EnemyModel;
using ext::util::Lib;
using game::Monster;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResEffect;
using main::ResEgg;
using main::ResEnemy;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The order of these numbers matters: DrawFinalEvoExe picks the picture by comparing them, with
// the panel up to EFFECT, the flight after that and the result from WINDOW_OPEN on. A new step has
// to be numbered to fall in the right range.
constexpr int32_t FINAL_EVO_EXE_STEP_SELECT = 0;
constexpr int32_t FINAL_EVO_EXE_STEP_EFFECT = 1;
constexpr int32_t FINAL_EVO_EXE_STEP_EFFECT_1 = 2;
constexpr int32_t FINAL_EVO_EXE_STEP_EFFECT_2 = 3;
constexpr int32_t FINAL_EVO_EXE_STEP_WINDOW_OPEN = 4;
constexpr int32_t FINAL_EVO_EXE_STEP_ADD_PARAM = 5;

constexpr int32_t FOCUS_MATERIALS = -1;
constexpr int32_t FOCUS_START = 0;
// The start button presses this key, which starts the awakening from anywhere in the first step.
constexpr int32_t START_KEY = 1;
constexpr int32_t PEDESTAL_SCENE = 5;
constexpr int32_t GATHER_FRAMES = 12;
// Degrees that the sweep gains in a frame, so a full turn would take 45 frames.
constexpr int32_t SWEEP_STEP = 8;
// Ring positions are a box's top left corner, not its middle. A box is about 42 wide, so one at x
// 99 is centred on 120, where DrawStage puts the monster.
constexpr int32_t RING_X = 99;
constexpr int32_t RING_Y = 121;
constexpr int32_t RING_R = 97;
constexpr int32_t FLIGHT_FRAMES = 6;
constexpr int32_t OPEN_FRAMES = 6;
// Frames that the result must have been up before a key is taken, so a press left over from the
// effect can't close it unread. It equals the 20 frames in which DrawResult slides the numbers in.
constexpr int32_t CONFIRM_AFTER = 20;
constexpr int32_t EDGING = 80;
constexpr int32_t SPARKS_MAX = 8;
constexpr int32_t SPARK_LIFE = 10;
constexpr int32_t PARAM_NUM = 6;

// A material box on its way: where it stands on the ring, where it is now, its angle on the ring
// and the frames it waits before it flies.
struct FlyingMaterial final : Object {
  const char* TypeName() const override { return "FlyingMaterial"; }
  Ref<Object> entry;
  int32_t ringX = RING_X;
  int32_t ringY = RING_Y - RING_R;
  int32_t x = RING_X;
  int32_t y = RING_Y - RING_R;
  int32_t angle = 0;
  int32_t delay = 0;
  int32_t flight = 0;
};

// A twinkle that drifts and fades.
struct Spark final : Object {
  const char* TypeName() const override { return "Spark"; }
  int32_t x = 0;
  int32_t y = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  // Counts down to 0 and the spark goes when it falls below, so a spark moves ten times and the
  // eleventh ageing removes it.
  int32_t life = SPARK_LIFE;
  int32_t seb = ResEffect::RESEFFECT_SEB_KIRAN_0;
  int32_t frameOffset = 0;
};

int32_t Count(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

// Gives null for an index outside the list, so drawing code can skip such a slot.
Ptr<Monster> Material(Ptr<SubForm> form, int32_t index) {
  if (index < 0 || index >= Count(form)) return nullptr;
  return FarmMonster(form->ary1_->ElementAt(index));
}

// For each material species in order, the first farm monster that will do, each used once.
void InitFinalEvoExe(Ptr<SubForm> form) {
  Ptr<Monster> monster = form->evoMonster_;
  Ptr<java::util::Vector<Player::FarmEntry>> farm = App()->player_->farmMonsters_;
  Ref<java::util::Vector<Object>> candidates = New<java::util::Vector<Object>>();
  for (int32_t i = 0; i < farm->Size(); ++i) {
    Ptr<Monster> other = FarmMonster(farm->ElementAt(i));
    // Nulls are left out here because IsUsableMaterial reads its candidate without a test.
    if (other != nullptr && other != monster) candidates->AddElement(farm->ElementAt(i));
  }
  form->ary1_ = New<java::util::Vector<Object>>();
  const Array<Ref<EnemyModel>> materials = monster->GetModel()->GetFinalEvoMonsterModels();
  for (int32_t m = 0; !materials.IsNull() && m < materials.Length(); ++m) {
    for (int32_t i = 0; i < candidates->Size(); ++i) {
      if (!IsUsableMaterial(FarmMonster(candidates->ElementAt(i)), materials[m], monster)) continue;
      // A species without a match adds no slot, so positions in `ary1_` follow the order of the
      // species but need not equal their indices in `materials`.
      form->ary1_->AddElement(candidates->ElementAt(i));
      // Taking the monster out of the candidates keeps it from filling a second slot when a
      // species is asked for twice. The loop is left at once, so the shifted indices do no harm.
      candidates->RemoveElementAt(i);
      break;
    }
  }
  form->value1_ = FOCUS_MATERIALS;
  form->SetEvent(PEDESTAL_SCENE);
}

// Takes a box's top left corner and starts the sparks near its middle, 20 right and 19 down.
// `ary3_` must exist already; StartEffect creates it before the steps that call this.
void AddSparks(Ptr<SubForm> form, int32_t x, int32_t y) {
  const int32_t count = 1 + Lib::Random(SPARKS_MAX);
  for (int32_t i = 0; i < count; ++i) {
    Ref<Spark> spark = New<Spark>();
    spark->x = x + 20;
    spark->y = y + 19;
    const int32_t dx = Lib::Random(7);
    spark->dx = dx - 3;
    const int32_t dy = Lib::Random(7);
    spark->dy = dy - 3;
    const int32_t kind = Lib::Random(2);
    spark->seb = kind == 0 ? ResEffect::RESEFFECT_SEB_KIRAN_0 : ResEffect::RESEFFECT_SEB_KIRAN_1;
    // Without an offset of its own, each spark of a kind would show the same frame at the same
    // time, since DrawFlight takes the frame from the shared loop counter.
    spark->frameOffset = Lib::Random(4);
    form->ary3_->AddElement(spark);
  }
}

void AgeSparks(Ptr<SubForm> form) {
  // Ageing runs in each step of the screen, and the spark list does not exist until StartEffect.
  if (form->ary3_ == nullptr) return;
  // Going backwards lets a spark be removed without skipping the one that moves into its place.
  for (int32_t i = form->ary3_->Size() - 1; i >= 0; --i) {
    Ptr<Spark> spark = Cast<Spark>(form->ary3_->ElementAt(i));
    spark->life -= 1;
    if (spark->life < 0) {
      form->ary3_->RemoveElementAt(i);
      continue;
    }
    spark->x += spark->dx;
    spark->y += spark->dy;
  }
}

// The materials spread round the ring, each at its own angle, a material's delay longer the
// later it stands.
void StartEffect(Ptr<SubForm> form) {
  const int32_t n = Count(form);
  form->ary2_ = New<java::util::Vector<Object>>();
  for (int32_t i = 0; i < n; ++i) {
    Ref<FlyingMaterial> box = New<FlyingMaterial>();
    box->entry = form->ary1_->ElementAt(i);
    // Three materials stand at 0, 120 and 240 degrees. With none the loop body does not run, so
    // there is no division by zero.
    box->angle = IntDiv(360, n) * i;
    // The delays are 5, 10, 15 and so on. They start to count in StepFlight, not while the sweep
    // is going round.
    box->delay = 5 + 5 * i;
    form->ary2_->AddElement(box);
  }
  form->ary3_ = New<java::util::Vector<Object>>();
  form->frame_ = 0;
  form->processStep_ = FINAL_EVO_EXE_STEP_EFFECT;
}

void ReadChild(Ptr<SubForm> form) {
  // The local reference keeps the child alive after `dialog_` is cleared. Clearing it lets
  // StepSelect go back to reading keys on the next frame.
  Ref<SubForm> child = form->dialog_;
  form->dialog_ = nullptr;
  // Both kinds of child come back through `dialog_`, and the type tells them apart. A result of 0
  // from the list replaces the focused slot; a result of 0 from the question starts the effect,
  // after which there is no way back.
  if (child->type_ == SubForm::TYPE_FINAL_EVO_LIST) {
    if (child->result_ == 0 && child->object_ != nullptr && form->select_ >= 0 &&
        form->select_ < Count(form)) {
      form->ary1_->SetElementAt(child->object_, form->select_);
    }
    return;
  }
  if (child->result_ == 0) StartEffect(form);
}

void AskStart(Ptr<SubForm> form) {
  form->Push(
      SubForm::LT(u"<0>のLvが1になりますが<br>本当によろしいですか", form->evoMonster_->GetName()),
      SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
}

void StepSelect(Ptr<SubForm> form) {
  // The frame that reads a child's answer reads no keys, so the press that closed the child is not
  // taken here as a new choice.
  if (form->dialog_ != nullptr) {
    ReadChild(form);
    return;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t n = Count(form);
  const bool up = canvas->CheckKeyRepeat(KeyBits::KEY_UP);
  const bool down = canvas->CheckKeyRepeat(KeyBits::KEY_DOWN);
  const bool left = canvas->CheckKeyRepeat(KeyBits::KEY_LEFT);
  const bool right = canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT);
  if (form->value1_ == FOCUS_MATERIALS) {
    if (up || down) {
      form->value1_ = FOCUS_START;
    } else if (n > 0 && left) {
      // Adding n before taking the remainder keeps the value from going below zero: with three
      // materials, left from 0 gives (0 + 3 - 1) mod 3 = 2. The test for n > 0 also guards the
      // division.
      form->select_ = IntRem(form->select_ + n - 1, n);
    } else if (n > 0 && right) {
      form->select_ = IntRem(form->select_ + 1, n);
    }
  } else if (up || down || left || right) {
    // A direction pressed on the start button just brings the focus back; `select_` keeps the
    // material it had.
    form->value1_ = FOCUS_MATERIALS;
  }
  const bool select = canvas->CheckKeyPulse(KeyBits::KEY_SELECT);
  if (select && form->value1_ == FOCUS_MATERIALS) {
    if (form->select_ >= 0 && form->select_ < n) {
      // The list gets the slot's present entry, which fixes the species it offers and the row it
      // ticks. It is kept in `dialog_` as well as pushed, so that ReadChild can read its result.
      form->dialog_ = CreateFinalEvoList(form->evoMonster_, form->ary1_->ElementAt(form->select_));
      form->Push(form->dialog_);
    }
  } else if ((select && form->value1_ == FOCUS_START) || canvas->CheckKeyPulse(KeyBits::KEY_1)) {
    AskStart(form);
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  }
}

Ptr<FlyingMaterial> Box(Ptr<SubForm> form, int32_t i) {
  return Cast<FlyingMaterial>(form->ary2_->ElementAt(i));
}

// The sweep goes round the ring; each material stops at its angle and sparkles until the sweep
// has passed it.
void StepRing(Ptr<SubForm> form) {
  form->frame_ += 1;
  // With three materials, the one at 120 degrees is reached at frame 15 and passed at frame 16,
  // and the one at 240 is passed at frame 31, which ends the step.
  const int32_t sweep = form->frame_ * SWEEP_STEP;
  bool passedAll = true;
  for (int32_t i = 0; i < form->ary2_->Size(); ++i) {
    Ptr<FlyingMaterial> box = Box(form, i);
    // A box rides with the sweep until its own angle and stays there while the others go on.
    const int32_t angle = std::min(box->angle, sweep);
    // Taking off 90 degrees puts angle 0 at the top of the ring. As y grows downwards, rising
    // angles go clockwise.
    box->x = RING_X + FloatToInt(F(RING_R) * Lib::Cos(angle - 90));
    box->y = RING_Y + FloatToInt(F(RING_R) * Lib::Sin(angle - 90));
    box->ringX = box->x;
    box->ringY = box->y;
    // A box still counts as not passed on the frame in which the sweep meets its angle. The first
    // box, at angle 0, is passed on the first frame and gives no sparks here.
    if (sweep <= box->angle) {
      passedAll = false;
      AddSparks(form, box->x, box->y);
    }
  }
  if (passedAll) {
    form->frame_ = 0;
    form->processStep_ = FINAL_EVO_EXE_STEP_EFFECT_2;
  }
}

// Last to first, each material waits out its delay and flies into the monster.
void StepFlight(Ptr<SubForm> form) {
  // The walk goes backwards for the sake of the removal below; the order of flight comes from the
  // delays. The first box waits five steps and lands on the 11th, the step in which the second
  // sets out, so three boxes are done after 21 steps.
  for (int32_t i = form->ary2_->Size() - 1; i >= 0; --i) {
    Ptr<FlyingMaterial> box = Box(form, i);
    if (box->delay > 0) {
      box->delay -= 1;
      continue;
    }
    box->flight += 1;
    box->x = Graph::Easing(box->ringX, RING_X, FLIGHT_FRAMES, box->flight, EDGING);
    box->y = Graph::Easing(box->ringY, RING_Y, FLIGHT_FRAMES, box->flight, EDGING);
    AddSparks(form, box->x, box->y);
    // The number of boxes left also sets how white DrawFlight makes the screen, so a box must
    // leave the list as soon as it has arrived.
    if (box->flight >= FLIGHT_FRAMES) form->ary2_->RemoveElementAt(i);
  }
  if (form->ary2_->IsEmpty()) {
    form->frame_ = 0;
    form->processStep_ = FINAL_EVO_EXE_STEP_WINDOW_OPEN;
  }
}

// Java's trim: every character up to the space goes from both ends, the entry's end mark too.
String Trimmed(const String& name) {
  // A null name becomes an empty one, so what follows can work on a real string.
  if (name.IsNull()) return u"";
  std::u16string text(name.View());
  while (!text.empty() && text.back() <= u' ') text.pop_back();
  size_t start = 0;
  while (start < text.size() && text[start] <= u' ') ++start;
  return String::FromUtf16(text.substr(start));
}

// The awakened name, in the language shown: an earlier evolution's mark "改" makes way for the
// mark "真". A species' own name is kept untranslated until it is shown, so it is taken as shown.
String AwakenedName(const String& name) {
  // The name is translated before the trim and the test, so the ending is compared in the language
  // shown. An end mark left on the name would hide the old mark from that test.
  std::u16string text(Trimmed(SubForm::LT(name)).View());
  const std::u16string evolved(SubForm::LT(u"改").View());
  // The length test comes first because the sizes are unsigned: a name shorter than the mark would
  // wrap the subtraction round to a huge position.
  if (!evolved.empty() && text.size() >= evolved.size() &&
      text.compare(text.size() - evolved.size(), evolved.size(), evolved) == 0) {
    text.resize(text.size() - evolved.size());
  }
  return String::FromUtf16(text) + SubForm::LT(u"真");
}

// Runs once the player confirms the result, so nothing on the monster or the farm changes while
// the effect plays. It reads `ary1_` for the materials, as the flight has emptied `ary2_` by then.
void Awaken(Ptr<SubForm> form) {
  Ptr<Monster> monster = form->evoMonster_;
  Ptr<EnemyModel> model = monster->GetModel();
  // From here on IsUsableMaterial and CheckMaterial pass this monster over as a material for
  // another awakening.
  monster->finalEvoFlag_ = 0;
  const Array<int32_t>& bonus = model->finalEvoParam_;
  for (int32_t i = 0; !bonus.IsNull() && i < bonus.Length() && i < monster->param_.Length(); ++i) {
    if (!monster->param_[i].IsNull() && monster->param_[i].Length() > Monster::PARAM_LIMIT) {
      // Raises the maximum of the parameter, not its present value: a limit of 200 with a bonus of
      // 30 becomes 230. The loop stops at the shorter of the two arrays.
      monster->param_[i][Monster::PARAM_LIMIT] += bonus[i];
    }
  }
  monster->lv_ = 1;
  monster->exp_ = 0;
  // Comes after the new limits, level and experience are set, so that the adjustment works from
  // the monster's new state.
  monster->AdjustParam(1, false);
  Ptr<java::util::Vector<Player::FarmEntry>> farm = App()->player_->farmMonsters_;
  // Backwards, because removing an entry shifts those behind it. The match is on the monster
  // object itself, so others of the same species stay on the farm.
  for (int32_t i = farm->Size() - 1; i >= 0; --i) {
    Ptr<Object> occupant = farm->ElementAt(i)->content;
    for (int32_t k = 0; k < Count(form); ++k) {
      if (occupant == Ptr<Object>(FarmMonster(form->ary1_->ElementAt(k)))) {
        farm->RemoveElementAt(i);
        // The entry at i is gone, so the search must stop before a second match could remove its
        // neighbour.
        break;
      }
    }
  }
  model->RefleshFinalEvoMonsters();
  monster->SetName(AwakenedName(monster->GetName()));
  form->result_ = 0;
  selka::tessel::system::SelkaBase::GetInstance()->AccessCounter(
      selka::tessel::system::SelkaBase::ACCESSCOUNT_COMMON, u"awakening");
  form->Pop();
}

bool ProFinalEvoExe(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  // Each step begins with the result of a screen left without an awakening; Awaken overwrites it
  // with 0 in the same step that closes the form.
  form->result_ = 1;
  // Ageing before the step lets new sparks be drawn once where they were born, before they drift.
  AgeSparks(form);
  switch (form->processStep_) {
    case FINAL_EVO_EXE_STEP_SELECT:
      StepSelect(form);
      break;
    case FINAL_EVO_EXE_STEP_EFFECT:
      // Clears the back label once the effect has begun. Keys are not read again until the result
      // is up.
      form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
      form->frame_ += 1;
      // Frame 12 is still drawn as the last of the gathering, so the easing reaches its end before
      // the ring takes over on the 13th step.
      if (form->frame_ > GATHER_FRAMES) {
        form->frame_ = 0;
        form->processStep_ = FINAL_EVO_EXE_STEP_EFFECT_1;
      }
      break;
    case FINAL_EVO_EXE_STEP_EFFECT_1:
      StepRing(form);
      break;
    case FINAL_EVO_EXE_STEP_EFFECT_2:
      StepFlight(form);
      break;
    case FINAL_EVO_EXE_STEP_WINDOW_OPEN:
      form->frame_ += 1;
      if (form->frame_ > OPEN_FRAMES) {
        form->frame_ = 0;
        form->processStep_ = FINAL_EVO_EXE_STEP_ADD_PARAM;
      }
      break;
    default:
      form->frame_ += 1;
      if (form->frame_ > CONFIRM_AFTER) {
        // Also tells DrawResult to show the blinking prompt and to take touches, so both appear
        // together with the key.
        form->blink_ = true;
        if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) Awaken(form);
      }
      break;
  }
  return true;
}

// ---- drawing ----

int32_t Frames(Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb) {
  return std::max(res->seb[seb]->GetMaxFrame(), 1);
}

// Drawn back to front: scene, pedestal, then the monster, which would otherwise be hidden behind
// its stand. The scene is left out while `resEvent_` is null.
void DrawStage(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 72, 0, 0);
  app->resEgg_->DrawSeb(g, 120, 146, ResEgg::RESEGG_SEB_EGG_PLACE, 1);
  const int32_t seb = ResEnemy::RESENEMY_SEB_WALK_DOWN;
  form->evoMonster_->Draw(g, 120, 140, 0, seb,
                          IntRem(form->loopCounter_, Frames(app->resEnemy_, seb)));
}

void DrawSelectPanel(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  const bool gathering = form->processStep_ == FINAL_EVO_EXE_STEP_EFFECT;
  // The panel slides up by 76, which takes its lower edge from 70 to -6, just above the top of the
  // centred area.
  const int32_t top = gathering ? Graph::Easing(0, -76, GATHER_FRAMES, form->frame_, EDGING) : 0;
  app->DrawSubBox(g, 5, top + 4, 230, 66);
  if (!gathering) {
    g->DrawString(SubForm::LT(u"合成するﾓﾝｽﾀｰを変更できます"), 120, F(top + 10),
                  Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  }
  for (int32_t i = 0; i < Count(form); ++i) {
    Ptr<Monster> material = Material(form, i);
    if (material == nullptr) continue;
    // Boxes stand at 11, 55, 99, 143 and 187. While gathering they all slide to x 99 and keep y
    // 24, which is the top of the ring, so the next step takes them over without a jump.
    const int32_t home = 11 + 44 * i;
    const int32_t x =
        gathering ? Graph::Easing(home, RING_X, GATHER_FRAMES, form->frame_, EDGING) : home;
    DrawFinalEvoMonsterBox(form, g, x, 24, material, false);
    if (gathering) continue;
    if (i == form->select_ && form->value1_ == FOCUS_MATERIALS) {
      form->DrawLRArrow(g, x + 9, 45, 24, false);
    }
    // Touch areas are laid out just for the form in front, so a list or question above this one
    // does not let touches through to the materials. The slot index travels in the low bits of the
    // value.
    if (form->Active()) {
      GameView::AddTouch(g, GameView::ID_DLGSEL, x, 24, 40, 41, GameView::VALUE_SELECT | i);
    }
  }
  DrawStage(form, g);
  const int32_t a = gathering ? Graph::Easing(0, 100, GATHER_FRAMES, form->frame_, EDGING) : 0;
  DrawParamBox(g, Ptr<game::Crew>(form->evoMonster_), 21, a + 154, nullptr, 0, true);
  form->DrawExButton(g, SubForm::LT(u"合成開始"), AppData::COLOR_FONT_WHITE, 120, a + 208,
                     Graphics::ANCHOR_CENTER, true, gathering ? -1 : START_KEY,
                     form->value1_ == FOCUS_START);
}

void DrawFlight(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  DrawStage(form, g);
  const int32_t total = Count(form);
  if (form->processStep_ == FINAL_EVO_EXE_STEP_EFFECT_2 && total > 0) {
    // The white deepens with each arrival: two of four give 50 percent, so an alpha of 127. It is
    // painted over the stage but before the boxes and sparks, which stay clear. The last arrival
    // changes the step, and DrawFinalEvoExe then fills the screen itself.
    const int32_t arrived = total - form->ary2_->Size();
    const int32_t alpha = IntDiv(Lib::GetRatio(arrived, total) * 255, 100);
    Ptr<GameView> view = form->view_.Get();
    // The origin is at the centred area here, so its negative leads back to the corner of the
    // screen and the fill covers the margins too.
    Lib::FillAlpha(g, true, AppData::COLOR_FONT_WHITE, -g->GetOriginX(), -g->GetOriginY(),
                   view->GetGameWidth(), view->GetGameHeight(), alpha);
  }
  for (int32_t i = 0; i < form->ary2_->Size(); ++i) {
    Ptr<FlyingMaterial> box = Box(form, i);
    Ptr<Monster> material = FarmMonster(box->entry);
    if (material != nullptr) DrawFinalEvoMonsterBox(form, g, box->x, box->y, material, false);
  }
  for (int32_t i = 0; i < form->ary3_->Size(); ++i) {
    Ptr<Spark> spark = Cast<Spark>(form->ary3_->ElementAt(i));
    const int32_t frames = std::max(app->GetEffectMaxFrame(spark->seb), 1);
    app->DrawEffect(g, F(spark->x), F(spark->y), spark->seb,
                    IntRem(form->loopCounter_ + spark->frameOffset, frames), false);
  }
}

void DrawResult(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  Ptr<Monster> monster = form->evoMonster_;
  // The title is still the old name, since Awaken gives the new one when this window is confirmed.
  const String title = monster->GetName();
  if (form->processStep_ == FINAL_EVO_EXE_STEP_WINDOW_OPEN) {
    SubForm::DrawMoveWindow(g, title, 0, 190, 109, form->frame_, OPEN_FRAMES, false, 1);
    return;
  }
  const Array<int32_t> at = SubForm::DrawMoveWindow(g, title, 0, 190, 109, false, 1);
  g->SetOrigin(F(at[0]), F(at[1]));
  g->DrawString(SubForm::LT(u"能力の最大値が大幅アップ"), 95, 19, Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  const Array<int32_t>& bonus = monster->GetModel()->finalEvoParam_;
  for (int32_t i = 0; i < PARAM_NUM; ++i) {
    // Two columns of three rows: parameter 3 lands at a = 84, b = 17.
    const int32_t a = 84 * IntRem(i, 2);
    const int32_t b = 17 * IntDiv(i, 2);
    app->resWindow_->DrawSeb(g, F(a + 23), F(b + 34), ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD,
                             i);
    // A parameter without a bonus keeps its label and shows no number.
    if (bonus.IsNull() || i >= bonus.Length() || bonus[i] <= 0) continue;
    // The numbers start 20, 40 and up to 120 pixels below their rows and all arrive at frame 20,
    // so the lower rows come in faster. The clip hides each one until it reaches its own row.
    const int32_t e = Graph::Easing(20 * (i + 1), 0, 20, form->frame_, EDGING);
    g->PushClip(F(a + 51), F(b + 30), 53, 20);
    ScopeGuard unclip([&] { g->PopClip(); });
    Lib::DrawCommaNum(g, bonus[i], F(a + 53), F(b + 36 + e), Graphics::ANCHOR_LEFT, false, true);
  }
  if (form->blink_) {
    // The prompt is shown for eight counts and hidden for eight.
    if (IntRem(IntDiv(form->loopCounter_, 8), 2) == 0) {
      app->resCom_->DrawSeb(g, 179, 100, ResCom::RESCOM_SEB_PUSH_BLINK, 0);
    }
    Ptr<GameView> view = form->view_.Get();
    // Makes the whole screen act as the select key, with the origin taken off again because it now
    // lies inside the window.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                       view->GetGameWidth(), view->GetGameHeight(), MyFormBase::KEYID_SELECT);
  }
}

void DrawFinalEvoExe(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // Restores the caller's origin on both ways out, as each branch below moves it.
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  if (form->processStep_ >= FINAL_EVO_EXE_STEP_WINDOW_OPEN) {
    Ptr<GameView> view = form->view_.Get();
    g->SetOrigin(0, 0);
    g->FillRect(0, 0, F(view->GetGameWidth()), F(view->GetGameHeight()), AppData::COLOR_FONT_WHITE);
    DrawResult(form, g);
    return;
  }
  Lib::SetCenterOrigin(g);
  if (form->processStep_ <= FINAL_EVO_EXE_STEP_EFFECT) {
    DrawSelectPanel(form, g);
  } else {
    DrawFlight(form, g);
  }
}

}  // namespace

// Sets the monster alone. InitFinalEvoExe reads it to choose the materials, so it has to be in
// place before the screen's init runs.
Ref<SubForm> CreateFinalEvoExe(Ptr<Monster> monster) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_FINAL_EVO_EXE);
  form->evoMonster_ = monster;
  return form;
}

SubFormScreen FinalEvoExeScreen() {
  // The back label set here is the one that StepSelect polls to leave the screen.
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitFinalEvoExe,
                       .step = ProFinalEvoExe,
                       .draw = DrawFinalEvoExe};
}

}  // namespace marrowtide::form
