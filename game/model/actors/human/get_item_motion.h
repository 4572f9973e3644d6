#pragma once

// The pose a walker strikes while it takes something in its hands: the get-item sheet played once,
// frame by frame. The sheet's marker frame says when the thing is in hand, and the command that
// plays it gives its reward only from then on.

#include <algorithm>
#include <cstdint>

#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/state/app_data.h"
#include "library/core/array.h"
#include "library/media/seb.h"

namespace marrowtide::game::get_item {

// The get-item sheets of a person and of a monster.
inline constexpr int32_t RESBODY_SEB_GET_ITEM = 45;
inline constexpr int32_t RESENEMY_SEB_GET_ITEM = 31;
// The image index of the sprite that marks a sheet's frame.
inline constexpr int32_t SPRITE_MARKER = -99;

// One tick of the pose: the frame in `command[frame]` moves on, at most to the sheet's last, and
// `command[marker]` becomes 0 on the marker frame. True once the marker has been reached. A figure
// whose set lacks the sheet has nothing to wait for.
inline bool Play(Human& h, const Array<int32_t>& command, int32_t frame, int32_t marker) {
  const bool person = h.GetCrew()->Type() == Crew::TYPE_HUMAN;
  Ptr<selka::tessel::ui::ResourceManager> set =
      person ? ScriptObjectBase::apdat_->resBody_ : ScriptObjectBase::apdat_->resEnemy_;
  const int32_t sheet = person ? RESBODY_SEB_GET_ITEM : RESENEMY_SEB_GET_ITEM;
  const int32_t frames = SheetFrames(set, sheet);
  h.overwriteSeb_ = sheet;
  command[frame] = std::min(command[frame] + 1, std::max(frames - 1, 0));
  h.frame_ = command[frame];
  if (frames <= 0) {
    command[marker] = 0;
  } else {
    const Array<int32_t> sprite = set->seb[sheet]->GetSprite(command[frame], 0);
    if (!sprite.IsNull() && sprite.Length() > 1 && sprite[1] == SPRITE_MARKER) command[marker] = 0;
  }
  return command[marker] == 0;
}

}  // namespace marrowtide::game::get_item
