// The little scene in which a farm egg hatches, a monster evolves or a monster arrives as a gift.
// Two crew members walk up to the stand, the egg shakes and breaks (or the monster spins and
// vanishes in a puff), the new monster hops into view, and the player may keep its name or give
// it a new one.
//
// Slots: `mode_` the kind of scene (HATCHIN_EVENT_...); `object_` the farm entry of the egg
// (hatching) or the monster (evolution, gift); `text_` the title line; `processStep_` the step;
// `frame_` the frames of the step; `value1_` 0 until the change, then the frames since (the new
// monster's hop); `select_` the command of the last step (0 keep the name, 1 rename);
// `monsterPrevEvolutionName_` the evolving monster's name before the change; `resEvent_` the
// scene's backdrop.

#include <algorithm>
#include <string>

#include "game/data/enemy_model.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/player_facts.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/panel/main_panel.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_format.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using game::Egg;
using game::Monster;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEffect;
using main::ResEgg;
using main::ResEnemy;
using main::ResWindow;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t STEP_TITLE = 0;
constexpr int32_t STEP_WALK_IN = 1;
constexpr int32_t STEP_SHAKE = 2;
constexpr int32_t STEP_CHANGE = 3;
constexpr int32_t STEP_WELCOME = 4;

// The walk-in and the shaking end by themselves after these many frames.
constexpr int32_t WALK_IN_FRAMES = 21;
constexpr int32_t SHAKE_FRAMES = 41;
constexpr int32_t WALK_EASING_FRAMES = 10;
// The change happens on the second frame of its step and the step outlasts the puff by 9.
constexpr int32_t CHANGE_FRAME = 2;
constexpr int32_t CHANGE_TAIL_FRAMES = 9;
constexpr int32_t SE_CHANGE = 35;
constexpr int32_t JINGLE_WELCOME = 28;
// The title types one character every two frames and waits three more before it moves on.
constexpr int32_t TYPE_FRAMES = 2;
constexpr int32_t TYPE_TAIL = 3;
// The progress flag that opens the monster book, set by the first hatching ever.
constexpr int32_t MONSTER_NAME_MAX = 12;
constexpr int32_t NAME_INPUT_MODE = 2;
// The hop of the new monster: a quadratic curve of 4096 steps, 256 a frame.
constexpr int32_t HOP_TOP = -100;
constexpr int32_t HOP_STEP = 256;
constexpr int32_t HOP_END = 4096;
// Where the subject stands on the 240 × 240 scene.
constexpr int32_t SUBJECT_X = 120;
constexpr int32_t SUBJECT_Y = 145;
constexpr int32_t GIFT_RAISE = 18;
// The room for the title inside its box.
constexpr int32_t TITLE_W = 205;

// The hatching egg's farm entry; null in the other modes.
Ptr<Player::FarmEntry> Entry(Ptr<SubForm> form) {
  return Is<Player::FarmEntry>(form->object_) ? Cast<Player::FarmEntry>(form->object_)
                                              : Ptr<Player::FarmEntry>();
}

// The monster of the scene: the evolving or given one, or the one hatched from the entry's egg;
// null while the egg has not hatched.
Ptr<Monster> Subject(Ptr<SubForm> form) {
  Ptr<Player::FarmEntry> entry = Entry(form);
  if (entry != nullptr) {
    return Is<Monster>(entry->content) ? Cast<Monster>(entry->content) : Ptr<Monster>();
  }
  return Is<Monster>(form->object_) ? Cast<Monster>(form->object_) : Ptr<Monster>();
}

Ptr<Egg> EntryEgg(Ptr<SubForm> form) {
  Ptr<Player::FarmEntry> entry = Entry(form);
  return entry != nullptr && Is<Egg>(entry->content) ? Cast<Egg>(entry->content) : Ptr<Egg>();
}

String WithoutEndMarks(const String& name) {
  if (name.IsNull()) return name;
  std::u16string kept(name.View());
  std::erase(kept, vxl::panel::MainPanel::END_MARK);
  return String::FromUtf16(kept);
}

// The title once the change has happened, in the wording of the scene's kind.
String WelcomeTitle(Ptr<SubForm> form, Ptr<Monster> m) {
  switch (form->mode_) {
    case HATCHIN_EVENT_EVOLUTION:
      return SubForm::LT(u"<0>は<1>に急成長!!",
                         form->monsterPrevEvolutionName_ + u"\t" + m->GetName());
    case HATCHIN_EVENT_GET_MONSTER:
      return SubForm::LT(u"<0>を受け取りました!", m->GetName());
    default:
      return SubForm::LT(u"<0>が生まれました", m->GetName());
  }
}

void InitEggHatchingEvent(Ptr<SubForm> form) {
  Ptr<Monster> m = Is<Monster>(form->object_) ? Cast<Monster>(form->object_) : Ptr<Monster>();
  if (m == nullptr) {
    form->text_ = SubForm::LT(u"たまごが孵化しそうです");
  } else if (form->mode_ == HATCHIN_EVENT_EVOLUTION) {
    form->text_ = SubForm::LT(u"おや?<0>の様子が…", m->GetName());
  } else if (form->mode_ == HATCHIN_EVENT_GET_MONSTER) {
    form->text_ = SubForm::LT(u"<0>を受け取りました!", m->GetName());
  }
  form->SetEvent(0);
}

bool Select(Ptr<SubForm> form) { return form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT); }

// The egg breaks into its decided monster, which takes the egg's place in the same farm slot.
void Hatch(Ptr<SubForm> form) {
  Ptr<Player::FarmEntry> entry = Entry(form);
  Ptr<Egg> egg = EntryEgg(form);
  if (egg == nullptr) return;
  Ref<Monster> monster = egg->CreateMonster();
  entry->type = Player::FARM_TYPE_MONSTER;
  entry->content = monster;
  form->text_ = WelcomeTitle(form, monster);
}

// A monster that still bears its species' name takes the new species' name; a named one keeps
// its own.
void Evolve(Ptr<SubForm> form) {
  Ptr<Monster> m = Subject(form);
  if (m == nullptr) return;
  const String oldName = m->GetName();
  const String oldSpecies = m->GetModel()->name_;
  form->monsterPrevEvolutionName_ = WithoutEndMarks(oldName);
  m->Evolution();
  const String newSpecies = m->GetModel()->name_;
  if (oldName == oldSpecies) m->SetName(newSpecies);
  form->text_ =
      SubForm::LT(u"<0>は<1>に急成長!!", form->monsterPrevEvolutionName_ + u"\t" + newSpecies);
}

void OnNameEntered(Ptr<SubForm> form, const String& name) {
  Ptr<Monster> m = Subject(form);
  if (name.IsNull() || name.IsEmpty() || m == nullptr) return;
  m->SetName(name);
  form->text_ = WelcomeTitle(form, m);
}

void OpenNameEntry(Ptr<SubForm> form) {
  Ptr<Monster> m = Subject(form);
  if (m == nullptr) return;
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  const String label = vxl::panel::MainPanel::IsSupportsLanguage() ? SubForm::LT(u"仲間の名前")
                                                                   : String(u"Crewmate Name");
  Ref<vxl::panel::MainPanel> panel =
      New<vxl::panel::MainPanel>(label, m->GetName(), MONSTER_NAME_MAX, NAME_INPUT_MODE, nullptr);
  Weak<SubForm> self(form);
  panel->Show(form->canvas_, [self](const String& result) {
    Ref<SubForm> screen = self.Lock();
    if (screen != nullptr) OnNameEntered(screen, result);
  });
}

// The player keeps the monster: its species counts as found, and the very first hatching tells
// of the monster book, which it opens; a later gift is saved at once.
void Welcome(Ptr<SubForm> form) {
  Ptr<AppData> app = App();
  Ptr<Monster> m = Subject(form);
  if (m != nullptr) m->GetModel()->newFind_ = 1;
  form->Pop();
  const int32_t first = data::FixEvent::EV_EGG_FIRST_HATCHING;
  Ptr<data::FixEvent> tutorial =
      first < app->eventList_.Length() ? Ptr<data::FixEvent>(app->eventList_[first]) : nullptr;
  if (tutorial != nullptr && tutorial->ExeNum() == 0) {
    tutorial->ExeEvent();
    app->player_->EventFlagOn(data::PlayerFacts::FLAG_MONSTER_BOOK);
  } else if (form->mode_ == HATCHIN_EVENT_GET_MONSTER) {
    app->AutoSave();
  }
}

void StepWelcome(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->select_ = form->select_ == 0 ? 1 : 0;
  } else if (Select(form)) {
    if (form->select_ == 1) {
      OpenNameEntry(form);
    } else {
      Welcome(form);
    }
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Welcome(form);
  }
}

void NextStep(Ptr<SubForm> form, int32_t step) {
  form->frame_ = 0;
  form->processStep_ = step;
}

bool ProEggHatchingEvent(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = App();
  form->DrawAllForms();
  if (form->value1_ != 0) form->value1_ += 1;
  switch (form->processStep_) {
    case STEP_TITLE:
      form->frame_ += 1;
      if (Select(form) || IntDiv(form->frame_, TYPE_FRAMES) > form->text_.Length() + TYPE_TAIL) {
        NextStep(form, STEP_WALK_IN);
      }
      break;
    case STEP_WALK_IN:
      form->frame_ += 1;
      if (form->frame_ >= WALK_IN_FRAMES || Select(form)) {
        form->loopCounter_ = 0;
        if (form->mode_ == HATCHIN_EVENT_GET_MONSTER) {
          NextStep(form, STEP_WELCOME);
          app->PlayJingle(JINGLE_WELCOME);
        } else {
          NextStep(form, STEP_SHAKE);
        }
      }
      break;
    case STEP_SHAKE:
      form->frame_ += 1;
      if (form->frame_ >= SHAKE_FRAMES || Select(form)) {
        app->PlaySe(SE_CHANGE);
        NextStep(form, STEP_CHANGE);
      }
      break;
    case STEP_CHANGE:
      form->frame_ += 1;
      if (form->frame_ == CHANGE_FRAME) {
        if (form->mode_ == HATCHIN_EVENT_HATCHING) Hatch(form);
        if (form->mode_ == HATCHIN_EVENT_EVOLUTION) Evolve(form);
        form->value1_ = 1;
      }
      if (form->frame_ >
          app->GetEffectMaxFrame(ResEffect::RESEFFECT_SEB_DOWN_SMOKE) + CHANGE_TAIL_FRAMES) {
        NextStep(form, STEP_WELCOME);
        app->PlayJingle(JINGLE_WELCOME);
      }
      break;
    default:
      StepWelcome(form);
      break;
  }
  return true;
}

// ---- drawing ----

// The title, typed in during the first step. A cut never splits a surrogate pair.
String ShownTitle(Ptr<SubForm> form) {
  const String& text = form->text_;
  if (text.IsNull() || form->processStep_ != STEP_TITLE) return text;
  int32_t n = IntDiv(form->frame_, TYPE_FRAMES);
  if (n >= text.Length()) return text;
  if (n > 0 && text.CharAt(n - 1) >= 0xD800 && text.CharAt(n - 1) <= 0xDBFF) n -= 1;
  return String::FromUtf16(text.Data(), n);
}

// The frame of a figure jumping for joy: it jumps through its sheet every other round.
int32_t JoyFrame(Ptr<SubForm> form, int32_t seb) {
  const int32_t count = std::max(App()->resBody_->seb[seb]->GetMaxFrame(), 1);
  const int32_t half = std::max(IntDiv(count, 2), 1);
  return IntRem(IntDiv(form->loopCounter_, half), 2) == 1 ? IntRem(form->loopCounter_, count) : 0;
}

void DrawCrew(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  if (app->jobList_.Length() == 0 || app->jobList_[0] == nullptr) return;
  Ptr<data::Job> job = app->jobList_[0];
  int32_t left = 37;
  int32_t right = 210;
  if (form->processStep_ == STEP_WALK_IN) {
    left = Graph::Easing(-20, 37, WALK_EASING_FRAMES, form->frame_, 100);
    right = Graph::Easing(260, 210, WALK_EASING_FRAMES, form->frame_, 100);
  }
  g->PushClip(0, 0, 240, 240);
  ScopeGuard unclip([&] { g->PopClip(); });
  if (form->processStep_ == STEP_WELCOME) {
    job->DrawSample(g, 0, F(left), 157, ResBody::RESBODY_SEB_JOY_JUMP_RIGHT,
                    JoyFrame(form, ResBody::RESBODY_SEB_JOY_JUMP_RIGHT));
    job->DrawSample(g, 0, F(right), 157, ResBody::RESBODY_SEB_JOY_JUMP_LEFT,
                    JoyFrame(form, ResBody::RESBODY_SEB_JOY_JUMP_LEFT));
  } else {
    job->DrawSample(g, 0, F(left), 157, ResBody::RESBODY_SEB_WALK_RIGHT, 0);
    job->DrawSample(g, 0, F(right), 157, ResBody::RESBODY_SEB_WALK_DOWN, 0);
  }
}

// The new monster hops 50 pixels and lands after 16 frames.
int32_t HopHeight(Ptr<SubForm> form) {
  return ext::util::Lib::Bezier(0, HOP_TOP, 0, std::min(form->value1_ * HOP_STEP, HOP_END));
}

// While evolving, the monster turns through its four facings, faster and faster.
int32_t TurningSheet(int32_t frame) {
  int32_t p = 0;
  if (frame < 10) {
    p = IntRem(IntDiv(frame, 4), 4);
  } else if (frame < 20) {
    p = IntRem(IntDiv(frame, 3), 4);
  } else if (frame < 30) {
    p = IntRem(IntDiv(frame, 2), 4);
  } else {
    p = IntRem(frame, 4);
  }
  return ResEnemy::RESENEMY_SEB_WALK_UP + p;
}

void DrawSubject(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  Ptr<Egg> egg = EntryEgg(form);
  if (egg != nullptr) {
    const int32_t last =
        std::max(app->resEgg_->seb[ResEgg::RESEGG_SEB_EGG_BREAK]->GetMaxFrame() - 1, 0);
    if (form->processStep_ == STEP_SHAKE) {
      egg->Draw(g, SUBJECT_X, SUBJECT_Y, ResEgg::RESEGG_SEB_EGG_BREAK,
                std::min(IntDiv(form->frame_, 10), last));
    } else if (form->processStep_ == STEP_CHANGE) {
      egg->Draw(g, SUBJECT_X, SUBJECT_Y, ResEgg::RESEGG_SEB_EGG_BREAK, last);
    } else {
      egg->Draw(g, SUBJECT_X, SUBJECT_Y, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
    }
    return;
  }
  Ptr<Monster> m = Subject(form);
  if (m == nullptr) return;
  if (form->mode_ == HATCHIN_EVENT_GET_MONSTER) {
    m->Draw(g, F(SUBJECT_X), F(SUBJECT_Y), 0, ResEnemy::RESENEMY_SEB_WALK_DOWN, 0);
    return;
  }
  if (form->mode_ == HATCHIN_EVENT_EVOLUTION && form->processStep_ == STEP_SHAKE) {
    m->Draw(g, F(SUBJECT_X), F(SUBJECT_Y), 0, TurningSheet(form->frame_), 0);
    return;
  }
  m->Draw(g, F(SUBJECT_X), F(SUBJECT_Y), F(HopHeight(form)), ResEnemy::RESENEMY_SEB_WALK_DOWN, 0);
  if (form->mode_ == HATCHIN_EVENT_HATCHING && !m->GetModel()->IsFind()) {
    app->resCom_->DrawSeb(g, 85, 88, ResCom::RESCOM_SEB_NEW, 0);
  }
}

void DrawCommands(Ptr<SubForm> form, Ptr<Graphics> g) {
  static constexpr const char16_t* ROWS[] = {u"よろしく", u"名前を変えちゃう"};
  App()->DrawSubBox(g, 13, 168, 213, 66);
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t y = 181 + 24 * i;
    const bool focus = form->select_ == i;
    form->FillCommandArea(g, focus, 43, y - 2, 155, 16,
                          SubForm::Drug(GameView::VALUE_SELECT | i, true));
    g->DrawString(SubForm::LT(String::FromUtf16(ROWS[i])), 119, F(y), Graphics::ANCHOR_CENTER,
                  focus ? AppData::COLOR_FONT_BLACK : AppData::COLOR_FONT_WHITE);
  }
}

void DrawEggHatchingEvent(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = App();
  ext::util::Lib::SetCenterOrigin(g);
  if (form->mode_ == HATCHIN_EVENT_GET_MONSTER) {
    g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() - GIFT_RAISE);
  }
  app->DrawSubBox(g, 13, 39, 213, 26);
  if (!form->text_.IsNull()) {
    // A title longer than its box, as a long name or a translation makes it, is set smaller to
    // fit.
    Ptr<selka::tessel::ui::TextFormat> lf = form->LF(String(), g, form->text_, TITLE_W);
    const int32_t width = g->StringWidth(lf, form->text_);
    g->DrawString(lf, ShownTitle(form), F(120 - IntDiv(width, 2)), 46, Graphics::ANCHOR_TOP_LEFT,
                  AppData::COLOR_FONT_WHITE);
  }
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  app->resWindow_->DrawSeb(g, 81, 84, ResWindow::RESWINDOW_SEB_FOUNDATION, 0);
  if (form->processStep_ >= STEP_WALK_IN) DrawCrew(form, g);
  DrawSubject(form, g);
  if (form->mode_ == HATCHIN_EVENT_EVOLUTION && form->processStep_ == STEP_CHANGE) {
    ext::util::Lib::DrawScaleSeb(g, app->resEffect_, SUBJECT_X, SUBJECT_Y,
                                 ResEffect::RESEFFECT_SEB_DOWN_SMOKE, form->frame_, 2.0f);
  }
  if (form->processStep_ == STEP_WELCOME) {
    DrawCommands(form, g);
  } else {
    Ptr<GameView> view = form->view_.Get();
    const int32_t ox = g->GetOriginX();
    const int32_t oy = g->GetOriginY();
    GameView::AddTouch(g, GameView::ID_KEYCLICK, -ox, -oy, view->GetGameWidth(),
                       view->GetGameHeight(), MyFormBase::KEYID_SELECT);
  }
  if (form->mode_ == HATCHIN_EVENT_GET_MONSTER) {
    MyFormBase::DrawMiniBox(g, 13, 235, 214);
    g->DrawString(SubForm::LT(u"ﾓﾝｽﾀｰ牧場でお待ちしております"), 120, 238, Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
  }
}

}  // namespace

Ref<SubForm> CreateHatchingEvent(Ptr<Object> farmEntry) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_EGG_HATCHIN_EVENT);
  form->mode_ = HATCHIN_EVENT_HATCHING;
  form->object_ = farmEntry;
  return form;
}

Ref<SubForm> CreateGetMonster(Ptr<Monster> monster) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_EGG_HATCHIN_EVENT);
  form->mode_ = HATCHIN_EVENT_GET_MONSTER;
  form->object_ = monster;
  return form;
}

SubFormScreen EggHatchinEventScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitEggHatchingEvent,
                       .step = ProEggHatchingEvent,
                       .draw = DrawEggHatchingEvent};
}

}  // namespace marrowtide::form
