// The walker as a builder: it walks up to the construction site of a facility, hammers until the
// building time is full, jumps for joy and hands over the finished facility.

#include "game/data/fix_event.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using main::ResBody;

namespace {

// {208, step}
constexpr int32_t BUILD_STEP = 1;
constexpr int32_t STEP_APPROACH = 0;
constexpr int32_t STEP_HAMMER = 1;
constexpr int32_t STEP_LAST_BLOW = 2;
constexpr int32_t STEP_JOY = 3;
constexpr int32_t STEP_DONE = 4;
// The builder stands this far from the centre of the site's cell.
constexpr int32_t SITE_OFFSET_X = 16;
constexpr int32_t SITE_OFFSET_Y = 2;
// The body sheets of the work: hammering to the left, and to the right in the middle stage of
// the building.
constexpr int32_t RESBODY_SEB_BUILD_MOTION_LEFT = 19;
constexpr int32_t RESBODY_SEB_BUILD_MOTION_RIGHT = 33;
constexpr int32_t BALLOON_JOY = 8;
// Building time a carpenter adds each tick, and anyone else.
constexpr int32_t CARPENTER_SPEED = 25;
constexpr int32_t BUILDER_SPEED = 5;
// The middle stage of a building, when the builder turns round.
constexpr int32_t BUILD_FRAME_MIDDLE = 1;
// A bed room this comfortable is shown to the player once the first building is done.
constexpr int32_t COMFORT_SHOWN = 201;
constexpr int32_t CAMERA_OFFSET_X = 30;
constexpr int32_t CAMERA_OFFSET_Y = 15;

// The first comfortable bed room of the storey, the first time the player sees one.
void ShowComfortableRoom(Ptr<map::MapBase> map) {
  Ptr<main::AppData> app = ScriptObjectBase::apdat_;
  const int32_t event = data::FixEvent::EV_FIRST_COMFORTABLE_200_OVER;
  if (!Is<map::ShipInMap>(map) || app->eventList_.IsNull() || event >= app->eventList_.Length() ||
      app->eventList_[event]->CheckEvent()) {
    return;
  }
  Ptr<map::ShipInMap::Chips> rooms = Cast<map::ShipInMap>(map)->bedRoomChips_;
  for (int32_t i = 0; rooms != nullptr && i < rooms->Size(); ++i) {
    Ptr<map::ShipInChip> room = rooms->ElementAt(i);
    if (room->building_ == nullptr || room->building_->GetParamValue(0) < COMFORT_SHOWN) continue;
    PlayerHooks& hooks = PlayerHooks::Get();
    Ref<form::SubForm> camera =
        PlayerHooks::Call(hooks.cameraMoveToEvent, "PlayerHooks::cameraMoveToEvent", event, map,
                          static_cast<float>(room->GetDrawX() + CAMERA_OFFSET_X),
                          static_cast<float>(room->GetDrawY() + CAMERA_OFFSET_Y));
    PlayerHooks::Call(hooks.push, "PlayerHooks::push", camera);
    return;
  }
}

}  // namespace

ScriptStep Human::RunBuild(const Array<int32_t>& command) {
  Ref<map::ShipInChip> site = GetWorkBuildChip();
  if (site == nullptr) {
    ClearWork();
    return ScriptStep::REMOVE;
  }
  Ptr<map::ShipInBuild> building = site->building_;
  Ptr<selka::tessel::ui::ResourceManager> body = apdat_->resBody_;
  switch (command[BUILD_STEP]) {
    case STEP_APPROACH: {
      Ptr<map::MapBase> map = map_.Get();
      if (map == nullptr) return ScriptStep::WAIT;
      const map::GridPoint centre =
          map->GetCellCenter(workX_, workY_, SITE_OFFSET_X, SITE_OFFSET_Y);
      if (!Move(static_cast<float>(centre.x), static_cast<float>(centre.y), 0)) {
        return ScriptStep::WAIT;
      }
      frame_ = 0;
      command[BUILD_STEP] = STEP_HAMMER;
      return ScriptStep::WAIT;
    }
    case STEP_HAMMER: {
      overwriteSeb_ = building->GetBuildFrame() == BUILD_FRAME_MIDDLE
                          ? RESBODY_SEB_BUILD_MOTION_RIGHT
                          : RESBODY_SEB_BUILD_MOTION_LEFT;
      frame_ = SheetFrame(frame_ + 1, SheetFrames(body, overwriteSeb_));
      const bool carpenter =
          Is<Character>(Ptr<Crew>(crew_)) && Cast<Character>(Ptr<Crew>(crew_))->IsCarpenter();
      building->buildTime_ += carpenter ? CARPENTER_SPEED : BUILDER_SPEED;
      if (building->buildTime_ >= building->GetBuildTimeMax()) {
        building->buildTime_ = building->GetBuildTimeMax();
        command[BUILD_STEP] = STEP_LAST_BLOW;
      }
      return ScriptStep::WAIT;
    }
    case STEP_LAST_BLOW:
      overwriteSeb_ = RESBODY_SEB_BUILD_MOTION_LEFT;
      if (++frame_ >= SheetFrames(body, RESBODY_SEB_BUILD_MOTION_LEFT)) {
        frame_ = 0;
        command[BUILD_STEP] = STEP_JOY;
      }
      return ScriptStep::WAIT;
    case STEP_JOY:
      overwriteSeb_ = ResBody::RESBODY_SEB_JOY_JUMP_LEFT;
      frame_ = SheetFrame(frame_ + 1, SheetFrames(body, ResBody::RESBODY_SEB_JOY_JUMP_LEFT));
      SetFukidashi(BALLOON_JOY, 1);
      if (frame_ == 0) command[BUILD_STEP] = STEP_DONE;
      return ScriptStep::WAIT;
    case STEP_DONE: {
      building->buildWorker_ = 1;
      building->build_ = 1;
      building->reBuild_ = 1;
      Ptr<Player> player = apdat_->player_;
      Ptr<map::ShipInMap> storey = walk::Storey(workLevel_);
      if (storey != nullptr) {
        for (const map::ShipInMap::ParamRise& rise : storey->ColParam(1)) {
          if (rise.chip == nullptr) continue;
          player->AddEffectChipParamUp(storey->level_, rise.chip->GetAX(), rise.chip->GetAY(),
                                       rise.type, rise.change);
        }
      }
      player->UpdataMapInfo();
      crew_->UseWorkPow(crew_->GetWorkPowMax());
      GoHome(false);
      ClearWork();
      ShowComfortableRoom(map_.Get());
      return ScriptStep::REMOVE;
    }
    default:
      return ScriptStep::WAIT;
  }
}

}  // namespace marrowtide::game
