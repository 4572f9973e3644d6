// The celebration of a cheer command or of the ship's cannon that the exchange post or the
// cannon shop has just improved: two crew members of the sortie cheer around it while the old
// and the new value are announced.
//
// Slots: `lvupCheer_` or `lvupCannon_` the one improved; `value1_` the value that rose;
// `value2_` the value before; `joys_` the two members cheering (none while no team has a
// member); `text_` the heading; `eventText_` the message; `frame_` the frames since opening;
// `resEvent_` the scene.

#include <algorithm>

#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Cannon;
using data::Cheer;
using ext::util::Lib;
using game::Crew;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEffect;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t JINGLE_LEVEL_UP = 44;
constexpr int32_t EVENT_SCENE = 5;
constexpr int32_t MESSAGE_UNROLL = 17;

// The cheer wins if both are set, and the text is empty if neither is. ValueName and NewValue test
// in the same order, so name, value and number speak of the same thing.
String ThingName(Ptr<SubForm> form) {
  if (form->lvupCheer_ != nullptr) return CheerTagName(form->lvupCheer_);
  return form->lvupCannon_ == nullptr ? String(u"") : SubForm::LT(form->lvupCannon_->name_);
}

String ValueName(Ptr<SubForm> form) {
  const Array<String>& names =
      form->lvupCheer_ != nullptr ? Cheer::NAME_LIST() : Cannon::STATE_LIST();
  // `value1_` is an index into the list of names. One outside it takes the nearest end, so with
  // four names 7 becomes 3. Only the name is clamped: NewValue passes `value1_` on as it is.
  const int32_t v = std::clamp(form->value1_, 0, names.Length() - 1);
  return SubForm::LT(names[v]);
}

// Reads the number from the cheer or cannon as it stands now, not from a stored copy. The
// improvement must therefore be applied before InitCheerCmdLvUp runs, while the old number has to
// be noted beforehand and handed in as `oldParam`.
int32_t NewValue(Ptr<SubForm> form) {
  if (form->lvupCheer_ != nullptr) return form->lvupCheer_->GetShowParam(form->value1_);
  return form->lvupCannon_ == nullptr ? 0 : form->lvupCannon_->GetState(form->value1_);
}

void InitCheerCmdLvUp(Ptr<SubForm> form) {
  Ref<HumanList> sortie = AppData::GetInstance()->player_->GetSearceForce(false);
  // With nobody in the sortie `joys_` is left unset, which the drawing tests for, and the scene
  // plays without the cheering pair.
  if (sortie != nullptr && !sortie->IsEmpty()) {
    form->joys_ = Array<Ref<Crew>>(2);
    for (int32_t i = 0; i < 2; ++i) {
      // The two draws are independent, so the same member can stand on both sides; in a sortie of
      // one that is certain.
      const int32_t pick = Lib::GetRand(sortie->Size());
      form->joys_[i] = sortie->ElementAt(pick)->GetCrew();
    }
  }
  form->jingle_ = JINGLE_LEVEL_UP;
  form->SetEvent(EVENT_SCENE);
  const String thing = ThingName(form);
  form->text_ = thing + u" " + ValueName(form) + (SubForm::Jp() ? String(u"") : String(u" ")) +
                SubForm::LT(u"レベルアップ");
  // The four arguments are joined by tabs and fill <0> to <3> in order: thing, value's name, old
  // number, new number. A rise from 12 to 15 reads "12 ⇒ 15". The text is built once, so later
  // changes to the cheer or cannon don't reach it.
  form->eventText_ =
      SubForm::LT(u"<0><br><1> <2> ⇒ <3>に<br>レベルアップ!!",
                  thing + u"\t" + ValueName(form) + u"\t" + String::FromInt(form->value2_) + u"\t" +
                      String::FromInt(NewValue(form)));
}

bool ProCheerCmdLvUp(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  form->frame_ += 1;
  // The frame is counted before the test, so counting from 0, SELECT first closes the scene on the
  // 18th step. Earlier presses are dropped; they neither close it nor hurry the message. The
  // drawing passes the same MESSAGE_UNROLL to the message and the push mark, which keeps the three
  // in time.
  if (form->frame_ > MESSAGE_UNROLL && form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    form->Pop();
  }
  return true;
}

// Turns the form's running counter into a frame of the given body animation: with 8 frames, count
// 19 shows frame 3. The lower bound of 1 avoids a remainder by zero for an animation that reports
// no frames.
int32_t LoopFrame(Ptr<SubForm> form, int32_t seb) {
  Ptr<AppData> app = AppData::GetInstance();
  return IntRem(form->loopCounter_, std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1));
}

void DrawCheerCmdLvUp(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  // Called before the origin is centred, so it works from the origin the caller set, unlike the
  // drawing below.
  AddSelectAnywhere(form, g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 39, 213, 26);
  g->DrawString2(form->text_, 119, 46, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                 AppData::COLOR_FONT_WHITE);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  app->resWindow_->DrawSeb(g, 81, 84, ResWindow::RESWINDOW_SEB_FOUNDATION, 0);
  if (form->lvupCheer_ != nullptr) {
    // No touch action is given here, where the change screen passes one for each tile.
    DrawCheerCommandBox(form, g, 105, 107, form->lvupCheer_, nullptr);
  } else if (form->lvupCannon_ != nullptr) {
    form->lvupCannon_->Draw(g, 124, 149, true, -1);
  }
  // The sparkle over the stand plays round with the scene's loop.
  const int32_t sparkles =
      std::max(app->resEffect_->seb[ResEffect::RESEFFECT_SEB_GET_EFFECT]->GetMaxFrame(), 1);
  app->DrawEffect(g, 123, 110, ResEffect::RESEFFECT_SEB_GET_EFFECT,
                  IntRem(form->loopCounter_, sparkles), false);
  // Each side has its own animation and its frame is taken from that animation's length, so the
  // pair need not have equal frame counts.
  if (form->joys_ != nullptr && form->joys_.Length() == 2) {
    const int32_t right = ResBody::RESBODY_SEB_JOY_JUMP_RIGHT;
    const int32_t left = ResBody::RESBODY_SEB_JOY_JUMP_LEFT;
    form->joys_[0]->Draw(g, 37, 157, 0, right, LoopFrame(form, right));
    form->joys_[1]->Draw(g, 210, 157, 0, left, LoopFrame(form, left));
  }
  form->DrawEventText(g, form->eventText_, MESSAGE_UNROLL);
  DrawEventPushMark(form, g, ResCom::RESCOM_SEB_PUSHBLINK_2, MESSAGE_UNROLL);
}

}  // namespace

// Sets the cheer and leaves the cannon unset, which is how the shared screen knows what it
// celebrates. `state` picks the value through GetShowParam and names it through the cheer's list.
Ref<SubForm> CreateCheerCmdLvUp(Ptr<Cheer> cheer, int32_t state, int32_t oldParam) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_CHEER_CMD_LVUP);
  form->lvupCheer_ = cheer;
  form->value1_ = state;
  form->value2_ = oldParam;
  return form;
}

// Opens the same screen type as the cheer's version, but `state` is now read through GetState and
// named from the cannon's list, so the two kinds of index must not be mixed. `lvupCheer_` has to
// stay unset, since it would take precedence.
Ref<SubForm> CreateCannonLvUp(Ptr<Cannon> cannon, int32_t state, int32_t oldParam) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_CHEER_CMD_LVUP);
  form->lvupCannon_ = cannon;
  form->value1_ = state;
  form->value2_ = oldParam;
  return form;
}

SubFormScreen CheerCmdLvUpScreen() {
  return SubFormScreen{.init = InitCheerCmdLvUp, .step = ProCheerCmdLvUp, .draw = DrawCheerCmdLvUp};
}

}  // namespace marrowtide::form
