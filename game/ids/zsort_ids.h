#pragma once

#include <cstdint>

namespace marrowtide::main {

// The depth-sorted drawing of a field: its lists, the fields of an entry and the kinds of entry.
// Every map and object on a field registers entries, the list is sorted by depth and drawn back
// to front, each entry by the rule of its kind.
struct ZSortIds {
  // Lists; the game registers and draws through ZLIST_NORMAL.
  static constexpr int32_t ZLIST_NORMAL = 0;
  static constexpr int32_t ZLIST_OFFSCREEN1 = 1;
  static constexpr int32_t ZLIST_OFFSCREEN2 = 2;
  static constexpr int32_t ZLIST_TMP = 3;
  static constexpr int32_t ZLIST_END = 4;

  // The fields of an entry.
  static constexpr int32_t GOBJP_TYPE = 0;
  static constexpr int32_t GOBJP_ID = 1;
  // Larger is drawn later (nearer); after sorting, the entry's position in the list.
  static constexpr int32_t GOBJP_DEPTH = 2;
  static constexpr int32_t GOBJP_SEB = 3;
  static constexpr int32_t GOBJP_FRAME = 4;
  static constexpr int32_t GOBJP_X = 5;
  static constexpr int32_t GOBJP_Y = 6;
  static constexpr int32_t GOBJP_FLAG = 7;
  // The sprite layer to draw, -1 for all.
  static constexpr int32_t GOBJP_LAYER = 8;
  // 255 plain; 1000 and above additive with a source share of alpha - 1000.
  static constexpr int32_t GOBJP_ALPHA = 9;
  // The entry's place when it was inserted: where its object sits.
  static constexpr int32_t GOBJP_INDEX = 10;
  static constexpr int32_t GOBJP_END = 11;

  // Kinds of entry. 4 and 7 have no name and draw nothing.
  static constexpr int32_t GOBJTYPE_EFFECT = 0;
  static constexpr int32_t GOBJTYPE_SHIP_IN_CHIP = 1;
  static constexpr int32_t GOBJTYPE_COM = 2;
  static constexpr int32_t GOBJTYPE_CREW = 3;
  static constexpr int32_t GOBJTYPE_GAME = 5;
  static constexpr int32_t GOBJTYPE_DECK_BASE = 6;
  static constexpr int32_t GOBJTYPE_DECK_FIGHTER = 8;
  static constexpr int32_t GOBJTYPE_SHIP = 9;
  static constexpr int32_t GOBJTYPE_DECK_BUILD = 10;
  static constexpr int32_t GOBJTYPE_BULLET = 11;
  static constexpr int32_t GOBJTYPE_ANIME_NUM = 12;
  static constexpr int32_t GOBJTYPE_LAND_CHIP = 13;
  static constexpr int32_t GOBJTYPE_WHARF_CHIP = 14;
  static constexpr int32_t GOBJTYPE_WHARF_CHIP_HEIGHT = 15;
  static constexpr int32_t GOBJTYPE_SEARCH_FIGHTER = 16;
  static constexpr int32_t GOBJTYPE_LAND_SEARCH = 17;
  static constexpr int32_t GOBJTYPE_LAND_SEARCH_SELECT = 18;
  static constexpr int32_t GOBJYUPE_ENEMY_MODEL = 19;
  static constexpr int32_t GOBJTYPE_ITEM_ELEMENT = 20;
  static constexpr int32_t GOBJTYPE_DECK_SLOPE = 21;
  static constexpr int32_t GOBJTYPE_DECK_BUILD_LAYER = 22;
  static constexpr int32_t GOBJTYPE_JOB = 23;
  static constexpr int32_t GOBJTYPE_CREW_OBJ = 24;
  static constexpr int32_t GOBJTYPE_SEARCH_DROP_ITEM = 25;
  static constexpr int32_t GOBJTYPE_WHARF_BUILD = 26;
  static constexpr int32_t GOBJTYPE_WHARF_HIDE = 27;
  static constexpr int32_t GOBJTYPE_MERCHANT = 28;
  static constexpr int32_t GOBJTYPE_BALLOON = 29;
  static constexpr int32_t GOBJTYPE_EGG = 30;
  static constexpr int32_t GOBJTYPE_CREW_DIV = 31;
  static constexpr int32_t GOBJTYPE_DECK_FIGHTER_DIV = 32;
  static constexpr int32_t GOBJTYPE_NET_BONUS = 33;

  // Type masks: a pass draws the entries whose bit (1 << (type mod 32)) is set.
  static constexpr int32_t GOBJTYPEBITS_ALL = -1;
  static constexpr int32_t GOBJTYPEBITS_2D = 1;
  static constexpr int32_t GOBJTYPEBITS_CREW = 1 << GOBJTYPE_CREW;
  static constexpr int32_t GOBJTYPEBITS_MERCHANT = 1 << GOBJTYPE_MERCHANT;

  // The depth that registrations give to what is drawn over everything else.
  static constexpr int32_t DEPTH_TOP = 2147483647;
};

}  // namespace marrowtide::main
