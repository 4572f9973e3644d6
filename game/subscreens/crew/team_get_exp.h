#pragma once

// What the team experience's step and drawing share: the members ten to a page, each with its
// parameters before the gain, its gains and its animation, and the members reported on.

#include <cstdint>

#include "game/form/sub_form.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/array.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"

namespace marrowtide::form {

inline constexpr int32_t TEAM_GET_EXP_WINDOW_OPEN = 0;
inline constexpr int32_t TEAM_GET_EXP_APPEAR_CHAR = 1;
inline constexpr int32_t TEAM_GET_EXP_ADD_EXP = 2;
inline constexpr int32_t TEAM_GET_EXP_ADD_PARAM_UP_WINDOW_OPEN = 3;
inline constexpr int32_t TEAM_GET_EXP_ADD_PARAM_UP_CHECK = 4;
inline constexpr int32_t TEAM_GET_EXP_LVUP_WINDOW_OPEN = 5;
inline constexpr int32_t TEAM_GET_EXP_LVUP_CHECK = 6;
inline constexpr int32_t TEAM_GET_EXP_LOOK_LV = 7;
inline constexpr int32_t TEAM_GET_EXP_EVOLUTION = 8;

// The fields of a member's animation and count.
inline constexpr int32_t EXP_CELL_X = 0;
inline constexpr int32_t EXP_CELL_Y = 1;
inline constexpr int32_t EXP_SLIDE = 2;
inline constexpr int32_t EXP_DELAY = 3;
inline constexpr int32_t EXP_SLIDE_FRAME = 4;
inline constexpr int32_t EXP_JOY = 5;
inline constexpr int32_t EXP_FRAME = 6;
inline constexpr int32_t EXP_TO_ADD = 7;
inline constexpr int32_t EXP_LEVELS = 8;
inline constexpr int32_t EXP_NO_GAIN = 9;
inline constexpr int32_t EXP_NOT_DOUBLED = 10;
inline constexpr int32_t EXP_STATE_SIZE = 11;

// One member on a page: who, its six parameters before, what each rose by, and its state.
class ExpMember : public Object {
 public:
  const char* TypeName() const override { return "ExpMember"; }
  Ref<game::Crew> crew_;
  Array<int32_t> before_;
  Array<int32_t> gain_;
  Array<int32_t> state_;
};

using ExpMembers = java::util::Vector<ExpMember>;

// The screen's state, kept in `object_`: the pages; on the page shown, the members whose
// parameters rose and those that gained levels; and those that gained levels on any page, who
// are offered their evolutions at the end.
class TeamExpState : public Object {
 public:
  const char* TypeName() const override { return "TeamExpState"; }
  Ref<data::ItemData> item_;
  Array<Ref<ExpMembers>> pages_;
  Ref<ExpMembers> raised_;
  Ref<ExpMembers> levelled_;
  Ref<ExpMembers> everLevelled_;
};

Ptr<TeamExpState> TeamExp(Ptr<SubForm> form);
// The members of the page shown.
Ref<ExpMembers> ShownMembers(Ptr<SubForm> form);
// The member whose window is open: of those raised at step 3 and 4, of those levelled at 5 and 6.
Ptr<ExpMember> ReportedMember(Ptr<SubForm> form);

void DrawTeamGetExp(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);
// The six parameters' labels in a report window's content, two to a row, and each gain of at
// least 1 beside its label, sliding up into its cell one after another over `frame` 0 to 20.
void DrawParamGainCells(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& gains,
                        int32_t frame);

}  // namespace marrowtide::form
