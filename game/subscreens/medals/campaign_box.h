#pragma once

// The row of a hunting mission, which the mission list and the hunting status both draw, and the
// order of the hunting status. Only the campaign screens include it.

#include <cstdint>

#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class Campaign;
class EnemyModel;
}  // namespace marrowtide::data

namespace marrowtide::form {

class SubForm;

// The row of 217 × 45 for campaign `c` at (x, y). `focus` animates the target and shows the
// cursor and the receive balloon; `select` is the row's index in its touch value; `count` draws
// the target's name and the defeats in place of the mission; `front` registers the row's touch.
void DrawCampaignBox(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<data::Campaign> c,
                     int32_t x, int32_t y, bool focus, int32_t select, bool front, bool count);
// The hunting status's rows from `vec`, which it sorts in place: one a target species, by the
// species' order, and none for a campaign without a valid first target.
Ref<java::util::Vector<data::Campaign>> SortActiveCampaign(
    Ptr<java::util::Vector<data::Campaign>> vec);
// The first target's model of `c`, or null when its first target is missing.
Ptr<data::EnemyModel> FirstTarget(Ptr<data::Campaign> c);
// The two crew members standing on the title bar of both screens.
void DrawCampaignHosts(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g);

}  // namespace marrowtide::form
