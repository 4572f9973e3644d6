#pragma once

// The sprite sheets a field fighter plays and the frame counts it wraps its animations by. Used
// only by the fighter's own files.

#include <cstdint>

#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game::search_fighter {

// Sheet `index` of set `res`, or null while the set or the sheet is not loaded.
inline Ptr<selka::tessel::ui::Seb> SheetOf(Ptr<selka::tessel::ui::ResourceManager> res,
                                           int32_t index) {
  if (res == nullptr || res->seb.IsNull() || index < 0 || index >= res->seb.Length()) {
    return nullptr;
  }
  return res->seb[index];
}

// The frame count of a sheet; a sheet that is not loaded has one frame.
inline int32_t FrameCount(Ptr<selka::tessel::ui::Seb> sheet) {
  return sheet == nullptr ? 1 : sheet->GetMaxFrame();
}

// The body sheet of a person, the enemy sheet of a monster.
inline Ptr<selka::tessel::ui::Seb> BodySheet(int32_t index) {
  return SheetOf(main::AppData::GetInstance()->resBody_, index);
}
inline Ptr<selka::tessel::ui::Seb> EnemySheet(int32_t index) {
  return SheetOf(main::AppData::GetInstance()->resEnemy_, index);
}
inline Ptr<selka::tessel::ui::Seb> EffectSheet(int32_t index) {
  return SheetOf(main::AppData::GetInstance()->resEffect_, index);
}

// `frame` wrapped by a sheet's count: a count of 0 leaves it, a negative one gives frame 0.
inline int32_t Wrap(int32_t frame, int32_t count) {
  if (count == 0) return frame;
  if (count < 0) return 0;
  return frame % count;
}

}  // namespace marrowtide::game::search_fighter
