// The master-data tables whose per-game part lives in the slot save, and the reset of the game in
// progress that comes before every new or loaded game.

#include "game/data/campaign.h"
#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/install.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/medal_item.h"
#include "game/data/prize.h"
#include "game/data/search_event.h"
#include "game/data/ship_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/sugoroku_item.h"
#include "game/data/treasure.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_hide.h"
#include "game/state/app_data.h"
#include "game/state/game_lists.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::main {

using data::BaseData;

namespace {

// The same records, seen as master-data records; a table not loaded stays null.
template <typename T>
Array<Ref<BaseData>> AsRecords(const Array<Ref<T>>& table) {
  if (table.IsNull()) return nullptr;
  Array<Ref<BaseData>> records(table.Length());
  for (int32_t i = 0; i < table.Length(); ++i) records[i] = table[i];
  return records;
}

}  // namespace

// The order is part of the slot format: the stored count of tables is read against it.
Array<AppData::SavedTable> AppData::GetDataList() {
  return Array<SavedTable>::Of({
      {AsRecords(equipList_), SAVEB_EQUIP},
      {AsRecords(jobList_), SAVEB_JOB},
      {AsRecords(itemList_), SAVEB_ITEM},
      {AsRecords(shipInChipModel_), SAVEB_SHIP_IN_CHIP},
      {AsRecords(eventList_), SAVEB_EVENT},
      {AsRecords(wharfAreaList_), SAVEB_WAHRF_AREA},
      {AsRecords(searchEventList_), SAVEB_SEARCH_EVENT},
      {AsRecords(courseDataList_), SAVEB_SEARCH_COURCE},
      {AsRecords(wharfHideList_), SAVEB_WHARF_HIDE},
      {AsRecords(landAreaList_), SAVEB_LAND_AREA},
      {AsRecords(cityList_), SAVEB_CITY},
      {AsRecords(prizeList_), SAVEB_PRIZE},
      {AsRecords(enemyModelList_), SAVEB_ENEMY},
      {AsRecords(treasureList_), SAVEB_TREASURE},
      {AsRecords(wharfBlockList_), SAVEB_WHARF_BLOCK},
      {AsRecords(sugorokuItem_), SAVEB_SUGOROKU_ITEM},
      {AsRecords(installList_), SAVEB_INSTALL},
      {AsRecords(shipList_), SAVEB_SHIP},
      {AsRecords(medalList_), SAVEB_MEDAL_ITEM},
      {AsRecords(campaignList_), SAVEB_CAMPAINGN},
      {AsRecords(landList_), SAVEB_LAND},
      {AsRecords(cheerList_), SAVEB_CHEER},
      {AsRecords(cannonList_), SAVEB_CANNON},
  });
}

void AppData::InitGameData() {
  if (!Screens().game) MissingHook("AppData::GameScreens::game");
  frmGame_ = Screens().game();
  humans_ = Array<Ref<java::util::Vector<game::Human>>>::Of({GameLists::NewHumans()});
  merchants_ = GameLists::NewMerchants();
  for (const SavedTable& saved : GetDataList()) {
    if (saved.table.IsNull()) continue;
    for (const Ref<BaseData>& record : saved.table) {
      if (record != nullptr) record->NewGame();
    }
  }
}

}  // namespace marrowtide::main
