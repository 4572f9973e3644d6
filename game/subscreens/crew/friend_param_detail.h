#pragma once

// What the crew detail's step and drawing share: the member shown and the shortcuts of its
// equipment mode.

#include <cstdint>

#include "game/form/sub_form.h"
#include "game/subscreens/crew/crew_screens.h"

namespace marrowtide::form {

// The shortcuts of the equipment mode, pressed by the number keys 0 to 3.
inline constexpr int32_t FRIEND_PARAM_DETAIL_SHORTCUT_POWERUP = 0;
inline constexpr int32_t FRIEND_PARAM_DETAIL_SHORTCUT_JOB_CHANGE = 1;
inline constexpr int32_t FRIEND_PARAM_DETAIL_SHORTCUT_SKILL = 2;
inline constexpr int32_t FRIEND_PARAM_DETAIL_SHORTCUT_STATE = 3;
inline constexpr int32_t FRIEND_PARAM_DETAIL_SHORTCUT_MAX = 4;

// The steps (`processStep_`) of the use-item mode: the member is chosen, then the count of uses
// (the count box shows while the step is below 0) and its decision; the gains to come pause,
// rise into the parameters, and the experience counts up. A knowledge item plays its effect
// instead.
inline constexpr int32_t USE_ITEM_CHOOSE = 0;
inline constexpr int32_t USE_ITEM_COUNT = -1;
inline constexpr int32_t USE_ITEM_DECIDE = -2;
inline constexpr int32_t USE_ITEM_PAUSE = 1;
inline constexpr int32_t USE_ITEM_RISE = 2;
inline constexpr int32_t USE_ITEM_EXPERIENCE = 3;
inline constexpr int32_t USE_ITEM_KNOWLEDGE = 100;

// Whether the use-item mode's step shows the count box.
inline bool CountingUses(int32_t step) { return step == USE_ITEM_COUNT || step == USE_ITEM_DECIDE; }

// The figure shown and its member; null outside the list or for an empty entry.
Ptr<game::Human> DetailHuman(Ptr<SubForm> form);
Ptr<game::Crew> DetailCrew(Ptr<SubForm> form);
// The list of figures the detail steps through.
Ref<HumanList> DetailList(Ptr<SubForm> form);

void DrawFriendParamDetail(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

}  // namespace marrowtide::form
