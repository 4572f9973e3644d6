// A field fighter in the depth-sorted drawing: its entry with the offsets of a lunge or of a
// fall, and the body sheet its state shows.

#include "game/ext/cache_array.h"
#include "game/ids/zsort_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using main::AppData;
using main::ZSortIds;

namespace {

constexpr int32_t ZLIST = 0;
// Body sheets of a person standing and moving, and the enemy sheet of a monster, by direction.
constexpr int32_t BODY_WAIT_UP = 60;
constexpr int32_t BODY_DASH_UP = 22;
constexpr int32_t ENEMY_WALK_UP = 1;
// Where a record's drawing offset lies: a lunge and hop, or a fall's curve.
constexpr int32_t ATTACK_OFS_X = 4, ATTACK_OFS_Y = 6;
constexpr int32_t DEAD_OFS_X = 3, DEAD_OFS_Y = 4;

// The application whose renderer draws the fighters' entries.
Weak<AppData>& DrawerSetFor() {
  static Weak<AppData> app;
  return app;
}

void SetUpDrawer(Ptr<AppData> app) {
  if (DrawerSetFor().Get() == app) return;
  DrawerSetFor() = app;
  app->SetZSortDrawer(
      ZSortIds::GOBJTYPE_SEARCH_FIGHTER,
      [](Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
        Cast<SearchFighter>(obj)->Draw(g, entry[ZSortIds::GOBJP_X], entry[ZSortIds::GOBJP_Y]);
      });
}

}  // namespace

void SearchFighter::RegistZSort(int32_t ofsX, int32_t ofsY) {
  if (hide_ == 0) return;
  RecordPosition();
  int32_t ox = 0, oy = 0;
  if (script_->Size() > 0) {
    const Array<int32_t> head = script_->ElementAt(0);
    if (head[0] == SCR_ATTACK) {
      ox = head[ATTACK_OFS_X];
      oy = head[ATTACK_OFS_Y];
    } else if (head[0] == SCR_DEAD_EFFECT) {
      ox = head[DEAD_OFS_X];
      oy = head[DEAD_OFS_Y];
    }
  }
  Ptr<AppData> app = AppData::GetInstance();
  SetUpDrawer(app);
  app->InsertGameObject(ZLIST, ZSortIds::GOBJTYPE_SEARCH_FIGHTER, drawY_, ofsX + ox + drawX_,
                        ofsY + oy + drawY_, Ptr<SearchFighter>(this));
}

// A crew member of neither kind keeps sheet 0.
Array<int32_t> SearchFighter::GetDrawInfo() {
  int32_t seb = 0;
  int32_t frame = frame_;
  const bool person = Is<Character>(crew_);
  const bool monster = Is<Monster>(crew_);
  if (overwriteSeb_ != -1) {
    seb = overwriteSeb_;
  } else if (isStop_) {
    if (person) seb = dir_ + BODY_WAIT_UP;
    if (monster) seb = dir_ + ENEMY_WALK_UP;
    frame = stopFrame_;
  } else {
    if (person) seb = dir_ + BODY_DASH_UP;
    if (monster) seb = dir_ + ENEMY_WALK_UP;
  }
  return Array<int32_t>::Of({seb, frame});
}

}  // namespace marrowtide::game
