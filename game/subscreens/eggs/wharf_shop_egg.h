#pragma once

// What the monster farm's steps and its drawing share: its steps, its sizes and the slot rules
// that both read.

#include <cstdint>

#include "library/core/object.h"

namespace marrowtide::form {

class SubForm;

inline constexpr int32_t WHARF_SHOP_EGG_PRO_GREETING = -1;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_SELECT = 0;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_FARM = 1;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_EGG_COMMAND = 2;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_HATCHING_DIALOG = 3;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_SALE_DIALOG = 4;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_MONSTER_COMMAND = 5;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_EMPTY_COMMAND = 6;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_GOOD_BYE_COMMAND = 7;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_SHIP_TO_FARM = 8;
inline constexpr int32_t WHARF_SHOP_EGG_PRO_CHANGE = 9;

// The mode menu's entries, once the egg shop has grown enough for the awakening.
inline constexpr int32_t EGG_SHOP_MODE_CARE = 0;
inline constexpr int32_t EGG_SHOP_MODE_SWAP = 1;
inline constexpr int32_t EGG_SHOP_MODE_AWAKEN = 2;
inline constexpr int32_t EGG_SHOP_MODE_FORTUNE = 3;
inline constexpr int32_t EGG_SHOP_MODE_COUNT = 4;

// The slots stand in two rows that scroll sideways, 42 pixels a column, ten in view to the keys
// and twelve drawn.
inline constexpr int32_t FARM_ROWS = 2;
inline constexpr int32_t FARM_COLUMN_W = 42;
inline constexpr int32_t FARM_SHOWN_KEYS = 10;
inline constexpr int32_t FARM_SHOWN = 12;
// The key that the "+20" button presses.
inline constexpr int32_t FARM_EXPAND_KEY = 1;

// The egg shop's level opens the mode menu with the awakening and the fortune.
bool IsEggShopFinalEvo();
// The monster in `obj`, a farm entry's occupant, when it is one and is on the ship.
bool IsOnShip(Ptr<Object> obj);

}  // namespace marrowtide::form
