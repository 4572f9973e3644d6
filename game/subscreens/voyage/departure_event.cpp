// The departure parade: when a quest team sets out from the home port, its members walk down the
// gangway and off the quay under the course's name. The quest board has already paid and sent the
// expedition; the parade ends with an auto-save. A tap or the select key ends it early.
//
// Slots: `text_` the course's name; `value1_` the updates so far; `processStep_` STEP_PARADE or
// STEP_CLOSE; `object_` the marchers (`Parade`).

#include <vector>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/voyage/gangway.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResEnemy;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t STEP_PARADE = 0;
constexpr int32_t STEP_CLOSE = 1;

constexpr int32_t EVENT_PORT = 4;
// Each member leaves this many updates after the one before.
constexpr int32_t MARCH_GAP = 15;
constexpr int32_t MARCH_SPEED = 3;
// A select press hurries the parade on at four passes.
constexpr int32_t HURRY_PASSES = 4;
// The back key waits for this many updates, so that the key that opened the board does not end
// the parade.
constexpr int32_t BACK_AFTER = 10;

// The members of the expedition on their way off the ship.
class Parade : public Object {
 public:
  struct Marcher {
    Ref<game::Human> figure;
    int32_t x = GANGWAY_START_X;
    int32_t y = GANGWAY_TOP_Y;
    int32_t delay = 0;
  };
  const char* TypeName() const override { return "Parade"; }
  std::vector<Marcher> marchers;
};

Ptr<Parade> ParadeOf(Ptr<SubForm> form) { return Cast<Parade>(form->object_); }

void InitDepartureEvent(Ptr<SubForm> form) {
  Ref<Parade> parade = New<Parade>();
  Ref<java::util::Vector<game::Human>> force =
      AppData::GetInstance()->player_->GetSearceForce(false);
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    parade->marchers.push_back({.figure = force->ElementAt(i), .delay = MARCH_GAP * i});
  }
  form->object_ = parade;
  form->SetEvent(EVENT_PORT);
}

void WalkPass(Ptr<Parade> parade) {
  for (Parade::Marcher& m : parade->marchers) {
    m.delay -= 1;
    if (m.delay > 0) continue;
    m.delay = 0;
    m.x -= MARCH_SPEED;
    m.y = GangwayY(m.x);
  }
}

bool ProDepartureEvent(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  switch (form->processStep_) {
    case STEP_PARADE: {
      const bool select = form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
      form->value1_ += 1;
      const int32_t passes = select ? HURRY_PASSES : 1;
      for (int32_t i = 0; i < passes; ++i) WalkPass(ParadeOf(form));
      if (select || (form->value1_ > BACK_AFTER && app->IsPushSoftLabel(AppData::SOFT_MODORU))) {
        form->processStep_ = STEP_CLOSE;
      }
      break;
    }
    case STEP_CLOSE:
      form->Pop();
      app->AutoSave();
      break;
    default:
      break;
  }
  return true;
}

// The delays also run down as the parade is drawn, so that the members leave at about half
// their gap.
void DrawDepartureEvent(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 39, 214, 26);
  g->DrawString(SubForm::LT(u"<0>へ 出発!!", form->text_), 120, 46,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  form->resEvent_->DrawSeb(g, 0, 83, 0);
  for (Parade::Marcher& m : ParadeOf(form)->marchers) {
    m.delay -= 1;
    if (m.delay > 0) continue;
    m.delay = 0;
    if (m.x < 0) continue;
    Ptr<game::Crew> crew = Cast<game::Crew>(m.figure->GetCrew());
    const bool person = crew->Type() == game::Crew::TYPE_HUMAN;
    const int32_t sheet =
        person ? ResBody::RESBODY_SEB_EQUIP_WALK_DOWN : ResEnemy::RESENEMY_SEB_WALK_DOWN;
    const int32_t frames = game::SheetFrames(person ? app->resBody_ : app->resEnemy_, sheet);
    crew->Draw(g, static_cast<float>(m.x), static_cast<float>(m.y), 0, sheet,
               game::SheetFrame(form->loopCounter_, frames));
  }
  GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                     form->view_.Get()->GetGameWidth(), form->view_.Get()->GetGameHeight(), 0);
}

}  // namespace

Ref<SubForm> CreateDepartureEvent(const String& text) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_DEPARTURE_EVENT);
  form->text_ = text;
  return form;
}

SubFormScreen DepartureEventScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitDepartureEvent,
                       .step = ProDepartureEvent,
                       .draw = DrawDepartureEvent};
}

}  // namespace marrowtide::form
