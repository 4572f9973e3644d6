// The home island's enlargement (`TYPE_CITY_SIZE_UP`): after the island grew a size, the king
// and the leaders of the crew's teams cheer in the palace while the news is revealed. On a key
// the king's hall opens (with the prisoners' hand-over first when prisoners are aboard) and the
// island's new size tells its story.
//
// Slots: `value1_` the island's index; `frame_` the updates since it opened; `object_` the
// cheering leaders (SizeUpLeaders); `resEvent_` the palace picture.

#include <vector>

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEnemy;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t EVENT_ROYAL_FAMILY = 2;
constexpr int32_t JINGLE_SIZE_UP = 28;
constexpr int32_t EV_MESSAGE_SIZE_UP = 7;
constexpr int32_t BALLOON_KING = 33;
constexpr int32_t TEAMS_SHOWN = 5;
constexpr int32_t REVEAL_FRAMES = 17;

struct Leader {
  Ref<game::Human> human;
  int32_t x = 0;
};

class SizeUpLeaders : public Object {
 public:
  const char* TypeName() const override { return "SizeUpLeaders"; }
  std::vector<Leader> leaders;
};

Ptr<SizeUpLeaders> Leaders(Ptr<SubForm> form) { return Cast<SizeUpLeaders>(form->object_); }

Ptr<data::City> Island(Ptr<SubForm> form) {
  return AppData::GetInstance()->cityList_[form->value1_];
}

// The first member of each of the first five teams, side by side; empty teams leave no gap.
void InitCitySizeUp(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<SizeUpLeaders> cheer = New<SizeUpLeaders>();
  Ptr<java::util::Vector<java::util::Vector<game::Human>>> teams = app->player_->GetForce();
  for (int32_t i = 0; i < TEAMS_SHOWN && i < teams->Size(); ++i) {
    Ptr<java::util::Vector<game::Human>> team = teams->ElementAt(i);
    if (team == nullptr || team->Size() == 0) continue;
    const int32_t x = 137 + 20 * static_cast<int32_t>(cheer->leaders.size());
    cheer->leaders.push_back(Leader{team->ElementAt(0), x});
  }
  form->object_ = cheer;
  form->jingle_ = JINGLE_SIZE_UP;
  form->SetEvent(EVENT_ROYAL_FAMILY);
}

bool ProCitySizeUp(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  ++form->frame_;
  if (form->frame_ <= REVEAL_FRAMES) return true;
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) &&
      !app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    return true;
  }
  form->Pop();
  Ptr<Player> player = app->player_;
  Ptr<game::WorldVehicle> vehicle =
      player->currentShip_ != nullptr ? player->currentShip_->parent_.Get() : nullptr;
  Ptr<data::City> port = vehicle != nullptr ? vehicle->GetCity() : nullptr;
  if (port != nullptr && port->IsBase()) {
    // Pushed after the pop, the prisoners' hand-over lands on top of the hall and shows first.
    form->Push(New<SubForm>(SubForm::TYPE_ROYAL_FAMILY));
    if (player->GetPrisonCrewNum() > 0) form->Push(CreatVisitCityPrizon());
  }
  const int32_t lv = Island(form)->lv_;
  app->eventList_[data::FixEvent::baseSizeUpList[std::max(0, lv - 1) % 4]]->ExeEvent();
  return true;
}

void DrawLeader(Ptr<SubForm> form, Ptr<Graphics> g, const Leader& leader) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Crew> crew = Cast<game::Crew>(leader.human->GetCrew());
  if (crew == nullptr) return;
  const bool monster = crew->Type() == game::Crew::TYPE_MONSTER;
  const int32_t seb =
      monster ? ResEnemy::RESENEMY_SEB_JOY_JUMP_LEFT : ResBody::RESBODY_SEB_JOY_JUMP_LEFT;
  Ptr<selka::tessel::ui::ResourceManager> res = monster ? app->resEnemy_ : app->resBody_;
  const int32_t frames = std::max(res->seb[seb]->GetMaxFrame(), 1);
  crew->Draw(g, static_cast<float>(leader.x), 154, 0, seb, form->loopCounter_ % frames);
}

void DrawCitySizeUp(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  AddTapSelects(g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 39, 213, 26);
  const String title = SubForm::LT(u"<0>の拡大", Island(form)->GetName());
  if (SubForm::Jp()) {
    g->DrawString(title, 119, 46, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  } else {
    selka::tessel::ui::TextLayout::Draw(g, title, 19, 46, 202, 12, Graphics::WHITE, 0,
                                        MyFormBase::ANCHOR_CENTER_MIDDLE, false);
  }
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  Player::DrawKingShit(g, 52, 141, false);
  data::Balloon::DrawFukidashi(g, BALLOON_KING, 50, 111);
  for (const Leader& leader : Leaders(form)->leaders) DrawLeader(form, g, leader);
  const Array<String>& messages = app->evMessageList_;
  const String text = EV_MESSAGE_SIZE_UP < messages.Length()
                          ? SubForm::LT(messages[EV_MESSAGE_SIZE_UP])
                          : String(u"");
  form->DrawEventText(g, text, REVEAL_FRAMES);
  // The push mark stands in the message box and is uncovered with the text, last.
  {
    g->PushClip(13, 168, 213,
                static_cast<float>(66 * Lib::GetRatio(form->frame_, REVEAL_FRAMES) / 100));
    ScopeGuard unclip([&] { g->PopClip(); });
    app->resCom_->DrawSeb(g, 215, 225, ResCom::RESCOM_SEB_NEXT);
  }
}

}  // namespace

SubFormScreen CitySizeUpScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitCitySizeUp,
                       .step = ProCitySizeUp,
                       .draw = DrawCitySizeUp};
}

}  // namespace marrowtide::form
