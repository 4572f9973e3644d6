#pragma once

// What the sub-screen framework opens of the crew screens: the crew list, the farewell list and
// the crew detail, and the refresh of the lists that hang on a screen's tab.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::game {
class Crew;
class Human;
}  // namespace marrowtide::game

namespace marrowtide::form {

class SubForm;

// The crew list.
Ref<SubForm> CreateFriendList();
// The crew list that chooses who leaves.
Ref<SubForm> CreateFriendGoodBye();
// The detail of the figures of `list` in `mode`, starting at `index`.
Ref<SubForm> CreateFriendParamDetail(int32_t mode, Ptr<java::util::Vector<game::Human>> list,
                                     int32_t index);
// After a tab change: the crew detail's equipment tab and the item list follow the new tab.
void ChangeParamDetailEquipTab(Ptr<SubForm> form, bool reset);
void ChangeItemList(Ptr<SubForm> form, bool changed);
// The crew parameter box of `crew` at (x, y), with the added values of `add` when given.
void DrawParamBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Crew> crew,
                  int32_t x, int32_t y, const Array<int32_t>& add, int32_t addType,
                  int32_t addValue);

}  // namespace marrowtide::form
