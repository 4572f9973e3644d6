// The battle group on the screen: its fighters in the depth-sorted renderer and the marker over a
// rare enemy group.

#include "game/data/enemy_group.h"
#include "game/ext/cache_array.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"

namespace marrowtide::game {

using main::AppData;

// Puts a battle group on the screen in two separate passes. RegistZSort hands the depth-sorted
// renderer the fighters whose death still plays and then those of each line, all with the caller's
// offset. DrawOpt draws one marker above the chip under the group, and it counts showRare_ down as
// it goes, so the number of calls sets how long the marker stays.
void BattleGroup::RegistZSort(int32_t ofsX, int32_t ofsY) {
  for (int32_t i = deadFighter_->Size() - 1; i >= 0; i--) {
    deadFighter_->ElementAt(i)->RegistZSort(ofsX, ofsY);
  }
  for (int32_t line = 0; line < line_.Length(); line++) {
    Ptr<FighterList> fighters = line_[line];
    for (int32_t i = 0; i < fighters->Size(); i++) fighters->ElementAt(i)->RegistZSort(ofsX, ofsY);
  }
}

void BattleGroup::DrawOpt(Ptr<selka::tessel::ui::Graphics> g, int32_t ofsX, int32_t ofsY) {
  Ptr<map::DeckChip> chip = GetUnderChip(0, 0);
  if (chip == nullptr || showRare_ < 0) return;
  // Counted before the record is looked at, so the time also runs down for a group that gets no
  // marker. A value of 2 lasts three calls (2, 1, 0) and then rests at -1, which the test above
  // turns away.
  showRare_--;
  Ptr<AppData> app = AppData::GetInstance();
  const Array<Ref<data::EnemyGroup>>& records = app->enemyGroupList_;
  if (records.IsNull() || enemyGroupID_ < 0 || enemyGroupID_ >= records.Length()) return;
  if (records[enemyGroupID_]->rare_ != 0) return;
  Ptr<Ship> ship = map_->GetParentShip();
  const int32_t sx = ship == nullptr ? 0 : FloatToInt(ship->GetX());
  const int32_t sy = ship == nullptr ? 0 : FloatToInt(ship->GetY());
  app->resGame_->DrawSeb(g, static_cast<float>(ofsX + sx + chip->GetDrawX() + 30),
                         static_cast<float>(ofsY + sy + chip->GetDrawHeightY() - 15),
                         main::ResGame::RESGAME_SEB_SUGOROKU_LAST_LIST);
}

}  // namespace marrowtide::game
