// The big celebration of a story event (a new game's first voyage, the first ship, a land reached):
// the field fades to black, a festive scene opens under a blue sky, confetti falls, every crew
// member of a battle force runs in from the sides and dances, and the event's lines are typed out
// in a box above them. The select key hurries each part on and closes the scene after the last
// line.
//
// Slots: `value1_` the picture number until the set-up has loaded it, then the fade stage (0 the
// field fades out, 1 the scene fades in, 2 shown); `value3_` the fade counter, 0 to 6;
// `processStep_` 0 the crew runs in, 1 the text box slides in, 2 the lines are typed, 3 it waits;
// `value2_` the line being typed; `frame_` the updates of the current step or line; `textAry_`
// the lines; `list1_` the lengths of the light rays; `resEvent_` the scene's pictures. The
// confetti and the dancers are the screen's `CelebrationState`, held in `object_`.

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Crew;
using game::Human;
using main::AppData;
using main::ResourceIds;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using surface::GameView;

namespace {

constexpr int32_t STEP_RUN_IN = 0;
constexpr int32_t STEP_BOX_IN = 1;
constexpr int32_t STEP_TYPE = 2;
constexpr int32_t STEP_WAIT = 3;

constexpr int32_t FADE_OUT = 0;
constexpr int32_t FADE_IN = 1;
constexpr int32_t FADE_DONE = 2;
constexpr int32_t FADE_MAX = 6;

// The scene's pictures, from record 31 of store 1: its sheet 0 is the scene, sheet 1 the
// confetti.
constexpr int32_t SCENE_STORE = 1;
constexpr int32_t SCENE_FORMAT = 3;
constexpr int32_t JINGLE_CELEBRATION = 43;

// Positions of the confetti are kept in 1/4096 pixel.
constexpr int32_t UNIT = 4096;
constexpr int32_t CONFETTI_COUNT = 64;
// A piece that falls past this (about 201 pixels) is gone.
constexpr int32_t CONFETTI_FLOOR = 0xC8FFF;
// The crew runs in over this many updates; the box slides in over 10.
constexpr int32_t RUN_IN_FRAMES = 30;
constexpr int32_t BOX_FRAMES = 11;
constexpr int32_t BOX_EASE_FRAMES = 10;
// The dancers' body sheets: running in, and dancing (plus 1 when facing left).
constexpr int32_t RUN_PERSON = 23;
constexpr int32_t RUN_MONSTER = 37;
constexpr int32_t DANCE_PERSON = 26;
constexpr int32_t DANCE_MONSTER = 12;
constexpr int32_t PAUSE_SHEET = 27;
constexpr int32_t FACING_RIGHT = 1;
constexpr int32_t FACING_LEFT = 3;

// One falling piece of confetti.
struct Confetti {
  int32_t x = 0;
  int32_t y = 0;
  int32_t speed = 0;
  int32_t frame = 0;
  int32_t layer = 0;
  int32_t life = 0;
  int32_t drift = 0;
};

// One crew member in the dance.
struct Dancer {
  Ref<Human> walker;
  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = FACING_RIGHT;
  // The rest between two dances, in updates.
  int32_t pause = 0;
  int32_t sheet = 0;
  int32_t frame = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
  int32_t timer = 0;
};

// What the scene moves: the confetti and the dancers.
class CelebrationState : public Object {
 public:
  const char* TypeName() const override { return "CelebrationState"; }
  std::vector<Confetti> confetti;
  std::vector<Dancer> dancers;
};

Ptr<CelebrationState> State(Ptr<SubForm> form) { return Cast<CelebrationState>(form->object_); }

bool IsMonster(const Dancer& d) { return d.walker->GetCrew()->Type() == Crew::TYPE_MONSTER; }

// The frame count of a dancer's sheet, at least 1.
int32_t SheetFrames(bool monster, int32_t sheet) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<ResourceManager> res = monster ? app->resEnemy_ : app->resBody_;
  return std::max(res->seb[sheet]->GetMaxFrame(), 1);
}

bool Chance() { return Lib::GetRand(0, 1) == 0; }

void MakeConfetti(Ptr<SubForm> form, Ptr<CelebrationState> state) {
  Ptr<Seb> sheet = form->resEvent_->seb[1];
  const int32_t frames = std::max(sheet->GetMaxFrame(), 1);
  const Array<Array<int32_t>> parts = sheet->GetSprites(0);
  const int32_t layers = parts.IsNull() ? 1 : std::max(parts.Length(), 1);
  for (int32_t i = 0; i < CONFETTI_COUNT; ++i) {
    Confetti c;
    c.x = Lib::GetRand(0, 259) * UNIT - 10 * UNIT;
    c.y = Lib::GetRand(-20 * UNIT, 20 * UNIT);
    c.speed = UNIT + Lib::GetRand(0, 3 * UNIT - 1);
    c.frame = Lib::GetRand(0, frames - 1);
    c.layer = Lib::GetRand(0, layers - 1);
    c.life = 50 + Lib::GetRand(0, 99);
    c.drift = Lib::GetRand(-UNIT, UNIT);
    state->confetti.push_back(c);
  }
}

// The crew of the battle forces lines up on the square, two files that fill from the middle out,
// the back rows first so that the front ones are drawn over them.
void MakeDancers(Ptr<CelebrationState> state) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<java::util::Vector<Human>> walkers = app->humans_[AppData::HUMAN_CREW];
  const int32_t r = Lib::GetRand(0, 3);
  int32_t column = 0;
  for (int32_t w = 0; w < walkers->Size(); ++w) {
    Ptr<Human> walker = walkers->ElementAt(w);
    if (walker->GetCrew() == nullptr || !walker->IsForce()) continue;
    const int32_t i = static_cast<int32_t>(state->dancers.size());
    const int32_t odd = IntRem(i, 2);
    column = column >= 10 ? 1 : column + 1;
    Dancer d;
    d.walker = walker;
    d.targetX = 110 + 20 * odd + 10 * column * (odd == 1 ? 1 : -1);
    if (Chance()) d.targetX -= 5 * Lib::GetRand(0, 4);
    d.targetY = 12 + 10 * IntRem(r + i, 8);
    if (Chance()) d.targetY -= 5 * Lib::GetRand(0, 4);
    d.x = d.targetX;
    d.y = d.targetY;
    d.facing = odd == 1 ? FACING_LEFT : FACING_RIGHT;
    d.pause = Chance() ? SheetFrames(false, PAUSE_SHEET) : 0;
    d.sheet = (IsMonster(d) ? RUN_MONSTER : RUN_PERSON) + odd;
    state->dancers.push_back(d);
  }
  // The exchange sort of the lists: an entry swaps with each later one that stands further back.
  std::vector<Dancer>& list = state->dancers;
  const int32_t n = static_cast<int32_t>(list.size());
  for (int32_t p = 0; p < n - 1; ++p) {
    for (int32_t q = n - 1; q > p; --q) {
      if (list[static_cast<size_t>(p)].targetY > list[static_cast<size_t>(q)].targetY) {
        std::swap(list[static_cast<size_t>(p)], list[static_cast<size_t>(q)]);
      }
    }
  }
}

String TwoDigits(int32_t n) { return (n < 10 ? String(u"0") : String(u"")) + String::FromInt(n); }

void InitSurveyClear(Ptr<SubForm> form) {
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t s = std::max(view->GetGameWidth(), view->GetGameHeight());
  form->list1_ = Array<int32_t>(IntDiv(s, 2));
  for (int32_t i = 0; i < form->list1_.Length(); ++i) {
    form->list1_[i] = s + IntDiv(s, 2) + Lib::GetRand(-IntDiv(s, 2), IntDiv(s, 2));
  }
  if (form->resEvent_ != nullptr) form->resEvent_->Dispose();
  form->resEvent_ = New<ResourceManager>(String(u"img_") + TwoDigits(form->value1_) + u".inf",
                                         String(u"seb.inf"));
  form->resEvent_->Load(SCENE_STORE, ResourceIds::RES_EX_EVENT, SCENE_FORMAT);
  Ref<CelebrationState> state = New<CelebrationState>();
  MakeConfetti(form, state);
  MakeDancers(state);
  form->object_ = state;
  form->value1_ = FADE_OUT;
  form->jingle_ = JINGLE_CELEBRATION;
}

// Confetti flutters: it falls fast while edge-on and slowly while flat, and drifts aside.
void MoveConfetti(Ptr<SubForm> form, Ptr<CelebrationState> state) {
  const int32_t frames = std::max(form->resEvent_->seb[1]->GetMaxFrame(), 1);
  for (int32_t i = static_cast<int32_t>(state->confetti.size()) - 1; i >= 0; --i) {
    Confetti& c = state->confetti[static_cast<size_t>(i)];
    c.life -= 1;
    if (c.life < 0 || c.y > CONFETTI_FLOOR) {
      state->confetti.erase(state->confetti.begin() + i);
      continue;
    }
    const float s = std::sin(static_cast<float>(16 * c.frame) * 3.14159265f / 180.0f);
    c.y += FloatToInt(s * s * static_cast<float>(c.speed));
    c.x += c.drift;
    c.frame = IntRem(c.frame + IntDiv(c.speed, 8192) + 1, frames);
  }
}

// Each dance is followed by a rest as long as the dance.
void Dance(Ptr<CelebrationState> state) {
  for (Dancer& d : state->dancers) {
    const int32_t timer = d.timer;
    d.timer -= 1;
    if (timer > 1) continue;
    const int32_t frames = SheetFrames(IsMonster(d), d.sheet);
    d.frame = IntRem(d.frame + 1, frames);
    if (d.frame == 0) d.timer = frames;
  }
}

void StartDancing(Ptr<CelebrationState> state) {
  for (Dancer& d : state->dancers) {
    d.x = d.targetX;
    d.y = d.targetY;
    d.frame = 0;
    d.timer = d.pause;
    d.sheet = (IsMonster(d) ? DANCE_MONSTER : DANCE_PERSON) + (d.facing == FACING_LEFT ? 1 : 0);
  }
}

void RunIn(Ptr<SubForm> form, Ptr<CelebrationState> state) {
  const int32_t gw = GameView::GetInstance()->GetGameWidth();
  bool arrived = true;
  for (Dancer& d : state->dancers) {
    if (d.timer < RUN_IN_FRAMES) {
      arrived = false;
      d.frame = IntRem(d.frame + 1, SheetFrames(IsMonster(d), d.sheet));
      const int32_t from = d.facing == FACING_RIGHT ? d.targetX - gw : d.targetX + gw;
      d.x = Graph::Easing(from, d.targetX, RUN_IN_FRAMES, d.timer, 80);
    } else {
      d.x = d.targetX;
    }
    d.timer += 1;
  }
  if (arrived || form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    StartDancing(state);
    form->processStep_ = STEP_BOX_IN;
    form->frame_ = 0;
  }
}

void TypeLines(Ptr<SubForm> form) {
  const int32_t lines = form->textAry_.IsNull() ? 0 : form->textAry_.Length();
  if (form->value2_ >= lines) {
    form->processStep_ = STEP_WAIT;
    return;
  }
  form->frame_ += 1;
  const bool typed = form->textAry_[form->value2_].Length() < IntDiv(form->frame_, 2);
  if (typed || form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    form->value2_ += 1;
    form->frame_ = 0;
    if (form->value2_ >= lines) form->processStep_ = STEP_WAIT;
  }
}

void Fade(Ptr<SubForm> form) {
  if (form->value1_ == FADE_OUT) {
    if (++form->value3_ >= FADE_MAX) form->value1_ = FADE_IN;
  } else if (form->value1_ == FADE_IN) {
    if (--form->value3_ <= 0) form->value1_ = FADE_DONE;
  }
}

bool ProSurveyClear(Ptr<SubForm> form, bool) {
  Ptr<CelebrationState> state = State(form);
  MoveConfetti(form, state);
  if (form->processStep_ >= STEP_BOX_IN) Dance(state);
  switch (form->processStep_) {
    case STEP_RUN_IN:
      RunIn(form, state);
      break;
    case STEP_BOX_IN:
      if (++form->frame_ >= BOX_FRAMES || form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        form->processStep_ = STEP_TYPE;
        form->frame_ = 0;
      }
      break;
    case STEP_TYPE:
      TypeLines(form);
      break;
    default:
      if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) form->Pop();
      break;
  }
  Fade(form);
  return true;
}

// The ground piece (image 0) runs across the whole width; the others stand on the centred area.
void DrawScene(Ptr<SubForm> form, Ptr<Graphics> g, int32_t gw, int32_t gh, int32_t a) {
  Lib::FillGradationRectV(g, 0, 0, gw, gh, Rgb(143, 206, 255), Rgb(255, 255, 255), 20);
  Ptr<Seb> scene = form->resEvent_->seb[0];
  const Array<Array<int32_t>> parts = scene->GetSprites(0);
  const int32_t top = gh - 240;
  for (int32_t i = 0; !parts.IsNull() && i < parts.Length(); ++i) {
    const Array<int32_t>& sp = parts[i];
    Ptr<selka::tessel::ui::Image> img = scene->GetImage(sp[Seb::SP_TEX_ID]);
    if (img == nullptr) continue;
    const int32_t w = std::max(sp[Seb::SP_W], 1);
    if (sp[Seb::SP_TEX_ID] == 0) {
      const int32_t copies = IntDiv(gw, w) + 1;
      for (int32_t k = 0; k < copies; ++k) {
        g->DrawImage(img, static_cast<float>(sp[Seb::SP_TRANS_X] + k * w),
                     static_cast<float>(top + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V],
                     static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
      }
    } else {
      g->DrawImage(img, static_cast<float>(a + sp[Seb::SP_TRANS_X]),
                   static_cast<float>(top + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V],
                   static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
    }
  }
}

void DrawTextBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t a) {
  const int32_t lines = form->textAry_.IsNull() ? 0 : form->textAry_.Length();
  int32_t widest = 0;
  for (int32_t i = 0; i < lines; ++i) widest = std::max(widest, g->StringWidth(form->textAry_[i]));
  const int32_t w = widest + 20;
  const int32_t left = a + IntDiv(240 - w, 2);
  // The box of one line is 38 high at y 50; each further line makes it 16 taller about the same
  // middle, so that three lines fit.
  const int32_t h = 22 + 16 * std::max(lines, 1);
  const int32_t top = 69 - IntDiv(h, 2);
  if (form->processStep_ == STEP_BOX_IN) {
    AppData::GetInstance()->DrawSubBox(
        g, Graph::Easing(-w, left, BOX_EASE_FRAMES, form->frame_, 80), top, w, h);
    return;
  }
  AppData::GetInstance()->DrawSubBox(g, left, top, w, h);
  const int32_t y0 = 69 - 8 * (lines - 1);
  const int32_t shown =
      form->processStep_ == STEP_TYPE ? std::min(form->value2_ + 1, lines) : lines;
  for (int32_t i = 0; i < shown; ++i) {
    String line = form->textAry_[i];
    if (form->processStep_ == STEP_TYPE && i == form->value2_) {
      line = java::lang::StringEx::SubstringJ(line, 0,
                                              std::min(line.Length(), IntDiv(form->frame_, 2)));
    }
    g->DrawString(line, static_cast<float>(a + 120), static_cast<float>(y0 + 16 * i),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, AppData::COLOR_FONT_WHITE);
  }
  if (form->processStep_ == STEP_WAIT) {
    AppData::GetInstance()->resCom_->DrawSeb(g, static_cast<float>(left + w - 10),
                                             static_cast<float>(top + h - 12),
                                             main::ResCom::RESCOM_SEB_NEXT);
  }
}

void DrawSurveyClear(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<CelebrationState> state = State(form);
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t gw = view->GetGameWidth();
  const int32_t gh = view->GetGameHeight();
  const int32_t a = IntDiv(gw - 240, 2);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, gw, gh, 0);
  if (form->value1_ >= FADE_IN) DrawScene(form, g, gw, gh, a);
  for (const Dancer& d : state->dancers) {
    d.walker->GetCrew()->Draw(g, static_cast<float>(a + d.x), static_cast<float>(gh + d.y - 80), 0,
                              d.sheet, d.frame);
  }
  for (int32_t i = static_cast<int32_t>(state->confetti.size()) - 1; i >= 0; --i) {
    const Confetti& c = state->confetti[static_cast<size_t>(i)];
    form->resEvent_->DrawSeb(g, static_cast<float>(a + IntDiv(c.x, UNIT)),
                             static_cast<float>(IntDiv(c.y, UNIT)), 1, c.frame, c.layer);
  }
  if (form->processStep_ >= STEP_BOX_IN) DrawTextBox(form, g, a);
  if (form->value1_ <= FADE_IN) Lib::FillFade(g, form->value3_, 4);
}

}  // namespace

Ref<SubForm> CreateBigEvent(int32_t type, const String& text) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_SURVEY_CLEAR);
  form->textAry_ = selka::tessel::util::StringUtil::Split(SubForm::LT(text), u"<br>");
  form->value1_ = type;
  return form;
}

SubFormScreen SurveyClearScreen() {
  return SubFormScreen{.init = InitSurveyClear, .step = ProSurveyClear, .draw = DrawSurveyClear};
}

}  // namespace marrowtide::form
