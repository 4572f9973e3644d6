// The start of a play-through: the five medals every game begins with, the home country and its
// port, and the leader, who steps off at the royal hall and forms the first force line alone.

#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/land.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using main::AppData;

namespace {

constexpr int32_t FIRST_MEDALS = 5;
constexpr int32_t HOME_PORT = 0;
constexpr int32_t LEADER_LEVEL = 1;
constexpr int32_t NO_EQUIPMENT = -1;
constexpr int32_t FACING_DOWN = 2;
constexpr int32_t FIRST_LINE = 0;
// An equipment record's find_ once the player has it.
constexpr int8_t FOUND = 0;

// The arrival cell of the port's royal hall: the hall's arrival point on its plot. Every home
// port has one.
map::GridPoint RoyalHallArrival(Ptr<map::WharfMap> map) {
  Ptr<java::util::Vector<map::WharfChip>> plots = map->parentChips_;
  for (int32_t i = 0; i < plots->Size(); ++i) {
    Ptr<map::WharfChip> plot = plots->ElementAt(i);
    Ptr<data::WharfArea> area = plot->GetArea();
    if (area == nullptr || area->GetBlock() == nullptr ||
        area->GetBlock()->type_ != data::WharfBlock::TYPE_ROYAL_FAMILY) {
      continue;
    }
    Ptr<data::WharfBlock::BlockInfo> info = area->GetBlockInfo();
    return map::GridPoint{info->arriveX_ + plot->GetAX(), info->arriveY_ + plot->GetAY()};
  }
  throw IllegalStateException(u"the home port has no royal hall");
}

}  // namespace

void Player::NewGame(int32_t countryIndex, const String& name, int32_t jobID, int32_t gender) {
  Ptr<AppData> app = AppData::GetInstance();
  AddMedal(RESEARCH_ADD_GAME, FIRST_MEDALS);
  countryIndex_ = countryIndex;
  landMap_ = map::LandMap::Create(app->landList_[countryIndex]->mapIndex_);
  wharf_ = Wharf::Create(HOME_PORT);

  // The leader wears the sample weapon of the chosen job and nothing else, and the player has
  // found what the leader wears.
  Ptr<data::Job> job = app->jobList_[jobID];
  Ref<data::CharModel> model = app->charList_[0]->CreateChar(
      jobID, job->sampleWeapon_, NO_EQUIPMENT, NO_EQUIPMENT, NO_EQUIPMENT, gender);
  auto leader = New<Character>(model, LEADER_LEVEL);
  if (!leader->equip_.IsNull()) {
    for (const int32_t id : leader->equip_) {
      if (id >= 0 && id < app->equipList_.Length()) app->equipList_[id]->find_ = FOUND;
    }
  }
  leader->SetName(name);

  auto walker = New<Human>(leader);
  app->humans_[AppData::HUMAN_CREW]->AddElement(walker);
  Ptr<map::WharfMap> port = wharf_->wharfMap_;
  walker->SetMap(port);
  const map::GridPoint arrival = RoyalHallArrival(port);
  const map::GridPoint centre = port->GetCellCenter(arrival.x, arrival.y);
  walker->SetPosition(Array<int32_t>::Of({centre.x, centre.y}), FACING_DOWN);

  force_ = New<java::util::Vector<java::util::Vector<Human>>>();
  AddForce(FIRST_LINE, walker);

  const int32_t x = FloatToInt(walker->x_);
  const int32_t y = FloatToInt(walker->y_);
  SetCursor(x, y);
  AppData::GameScreens& screens = AppData::Screens();
  if (!screens.centreField) MissingHook("AppData::GameScreens::centreField");
  screens.centreField(x, y);
  crewState_ = CREW_STATE_NONE;
}

}  // namespace marrowtide::game
