// The stack of events that wait to be shown, one screen at a time over the main screen; the
// sailing window's opening and closing; and the campaigns the player is shown.

#include "game/data/campaign.h"
#include "game/data/city.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using java::util::Vector;
using main::AppData;
using selka::tessel::graph::Graph;

namespace {

// The types named here are negative. Any other type falls to the default case of ProEvent, which
// hands the number itself to the subForm hook.
constexpr int32_t EVENT_NET_BATTLE_CREW = -5;
constexpr int32_t EVENT_FIXED = -4;
constexpr int32_t EVENT_CITY_PRISON = -3;
constexpr int32_t EVENT_OPEN_LAND = -2;
constexpr int32_t EVENT_QUEST_CLEAR_PRISON = -1;

constexpr int32_t SAILING_WIDTH = 105;
constexpr int32_t SAILING_FRAMES = 20;
constexpr int32_t CAMPAIGN_READY = 1;

void Push(Ref<form::SubForm> screen) {
  PlayerHooks::Call(PlayerHooks::Get().push, "PlayerHooks::push", screen);
}

// For events whose payload is a single number. Whoever queues such an event must box the number as
// a JInteger, since AddEvent takes any object and does not look at it.
int32_t BoxedInt(Ptr<Object> payload) { return Cast<java::lang::JInteger>(payload)->IntValue(); }

// The name of the port where the current ship lies, or an empty text at sea.
String VisitedPortName() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player->currentShip_ == nullptr) return u"";
  Ptr<WorldVehicle> vehicle = player->currentShip_->parent_.Get();
  // A ship without a vehicle and a vehicle without a city are both folded into a null city, so the
  // caller gets an empty text instead of a null one.
  Ptr<data::City> city = vehicle == nullptr ? nullptr : vehicle->GetCity();
  return city == nullptr ? String(u"") : city->GetName();
}

}  // namespace

// New events go to the end and ProEvent takes them from the front, so they are shown in the order
// they were added. What the payload has to be depends on the type; see the casts in ProEvent.
void Player::AddEvent(int32_t type, Ptr<Object> var_object) {
  Ref<GameEvent> event = New<GameEvent>();
  event->info = Array<int32_t>::Of({type, 0});
  event->object = var_object;
  eventStack_->AddElement(event);
}

// Handles at most one event for each call. False means that nothing was waiting; true means that
// an event was dealt with, even when it opened no screen.
bool Player::ProEvent(Ptr<form::GameForm>) {
  if (eventStack_->IsEmpty()) return false;
  PlayerHooks& hooks = PlayerHooks::Get();
  Ref<GameEvent> event = eventStack_->ElementAt(0);
  switch (event->info[0]) {
    case EVENT_NET_BATTLE_CREW:
      Push(PlayerHooks::Call(hooks.netBattleCrew, "PlayerHooks::netBattleCrew",
                             Cast<Vector<Character>>(event->object)));
      break;
    case EVENT_FIXED:
      // Only a port's arrival queues a fixed event here; its texts name the port as <0>.
      AppData::GetInstance()->StartEvent(BoxedInt(event->object), VisitedPortName());
      break;
    case EVENT_CITY_PRISON:
      Push(PlayerHooks::Call(hooks.visitCityPrison, "PlayerHooks::visitCityPrison"));
      break;
    case EVENT_OPEN_LAND: {
      const int32_t area = BoxedInt(event->object);
      const Array<Ref<data::LandArea>>& areas = AppData::GetInstance()->landAreaList_;
      // An area outside the land list opens nothing, but the event is still removed below, so it
      // cannot block those behind it.
      if (area >= 0 && !areas.IsNull() && area < areas.Length()) {
        Push(PlayerHooks::Call(hooks.openLandMap, "PlayerHooks::openLandMap", area));
      }
      break;
    }
    case EVENT_QUEST_CLEAR_PRISON: {
      // The prison screen stays the front event for one more call, which finds it shown.
      Ptr<Vector<Crew>> crews = Cast<Vector<Crew>>(event->object);
      // The first call finds eventDialog_ null, opens the screen and leaves the event in place.
      // The next call finds eventDialog_ set, clears it and lets the event be removed. An event
      // without crews is dropped at once, with no screen.
      if (crews == nullptr || crews->IsEmpty() || eventDialog_ != nullptr) {
        eventDialog_ = nullptr;
        break;
      }
      eventDialog_ =
          PlayerHooks::Call(hooks.questClearPrison, "PlayerHooks::questClearPrison", crews);
      Push(eventDialog_);
      // Returning here skips the removal below, which is what keeps this event at the front for
      // the second call.
      return true;
    }
    default:
      Push(PlayerHooks::Call(hooks.subForm, "PlayerHooks::subForm", event->info[0]));
      break;
  }
  // Removal waits until the case has read the payload and made its screen. Cases that end with a
  // break come through here.
  eventStack_->RemoveElement(event);
  return true;
}

// Starts the opening or closing from its first frame; ProSailing then has to be called once a
// frame to move it on.
void Player::SailingChangeState(int32_t state) {
  sailingWindowState_ = state;
  sailingWindowFrame_ = 0;
  // A new voyage starts with no distance covered, so DrawSailing shows 0 percent until the lengths
  // are set again. On closing they are kept, and the window slides away with its last progress.
  if (state == SAILING_BOTTOM_STATE_OPEN) {
    sailingMoveLengthNow_ = 0;
    sailingMoveLengthMax_ = 0;
  }
}

// Moves the window's width one frame on and returns true once it has reached its end: 105 when
// opening, 0 for any other state. Frames 1 to 19 are eased; frame 20 sets the exact width.
// DrawSailing depends on the exact 0 to release its images.
bool Player::ProSailing() {
  // With 0 here DrawSailing takes over the real progress at once instead of drifting towards it
  // while the window moves.
  oldRatio_ = 0;
  sailingWindowFrame_++;
  const bool opening = sailingWindowState_ == SAILING_BOTTOM_STATE_OPEN;
  const int32_t target = opening ? SAILING_WIDTH : 0;
  if (sailingWindowFrame_ <= SAILING_FRAMES - 1) {
    sailingWindowWidth_ =
        Graph::Easing(opening ? 0 : SAILING_WIDTH, target, SAILING_FRAMES, sailingWindowFrame_, 80);
    return false;
  }
  // Holding the counter at 20 keeps later calls on this branch: each raises it to 21, comes back
  // here and returns true again.
  sailingWindowFrame_ = SAILING_FRAMES;
  sailingWindowWidth_ = target;
  return true;
}

// Sorts the campaigns into three groups and joins them: ready first, then running, then received,
// each in the order of the campaign list. With A running, B ready, C received and D ready the
// result is B, D, A, C. A null campaign list gives an empty result.
Ref<Vector<data::Campaign>> Player::GetActiveCampaign() {
  Ref<Vector<data::Campaign>> ready = New<Vector<data::Campaign>>();
  Ref<Vector<data::Campaign>> running = New<Vector<data::Campaign>>();
  Ref<Vector<data::Campaign>> received = New<Vector<data::Campaign>>();
  const Array<Ref<data::Campaign>>& campaigns = AppData::GetInstance()->campaignList_;
  for (int32_t i = 0; !campaigns.IsNull() && i < campaigns.Length(); i++) {
    Ptr<data::Campaign> campaign = campaigns[i];
    if (campaign->omit_ == 0 || campaign->GetTotalNum() <= 0) continue;
    // This is tested before the state, so a campaign with get_ at 0 lands in the last group
    // whatever IsGetState would say.
    if (campaign->get_ == 0) {
      received->AddElement(campaign);
    } else if (campaign->IsGetState() == CAMPAIGN_READY) {
      ready->AddElement(campaign);
    } else {
      running->AddElement(campaign);
    }
  }
  // The ready list itself becomes the result, so the order of these two loops decides the order on
  // screen.
  for (int32_t i = 0; i < running->Size(); i++) ready->AddElement(running->ElementAt(i));
  for (int32_t i = 0; i < received->Size(); i++) ready->AddElement(received->ElementAt(i));
  return ready;
}

}  // namespace marrowtide::game
