/*
 * Gives compile-time numbers and names for the game's packaged data: archive records, resource
 * sets, save records and the entries of the sound set. The RSRES_ numbers index the table of
 * archive names, so a number and its name's position have to change together. The RES_ numbers
 * match them from 0 to 32 and stop there. The sound numbers are a separate range, with gaps, that
 * indexes no table here. Everything is a constant, so no object or set-up is needed before use.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace marrowtide::main {

// The packaged resource archives: record n of the resource store is the archive named by entry n
// of RSFILENAMESS_RESOURCES, and the resource sets of the game are numbered in the same order.
struct ResourceIds {
  // Position in RSFILENAMESS_RESOURCES: 0 is u"xls", 11 (RSRES_BODY) is u"body". Inserting a
  // number in the middle shifts every later one, so the name table and the RES_ list must shift
  // with it.
  static constexpr int32_t RSRES_XLS = 0;
  static constexpr int32_t RSRES_COM = 1;
  static constexpr int32_t RSRES_SOUND = 2;
  static constexpr int32_t RSRES_EVENT = 3;
  static constexpr int32_t RSRES_GAME = 4;
  static constexpr int32_t RSRES_TITLE = 5;
  static constexpr int32_t RSRES_DECK_MAP = 6;
  static constexpr int32_t RSRES_SHIP_IN_MAP = 7;
  static constexpr int32_t RSRES_SHIP_IN_CHIP = 8;
  static constexpr int32_t RSRES_DECK_BASE = 9;
  static constexpr int32_t RSRES_DECK_OBJ = 10;
  static constexpr int32_t RSRES_BODY = 11;
  static constexpr int32_t RSRES_HEAD = 12;
  static constexpr int32_t RSRES_ENEMY = 13;
  static constexpr int32_t RSRES_WINDOW = 14;
  static constexpr int32_t RSRES_BULLET = 15;
  static constexpr int32_t RSRES_EFFECT = 16;
  static constexpr int32_t RSRES_ITEM_ELEMENT = 17;
  static constexpr int32_t RSRES_LAND_CHIP = 18;
  static constexpr int32_t RSRES_LAND_MAP = 19;
  static constexpr int32_t RSRES_WORLD_CHIP = 20;
  static constexpr int32_t RSRES_WORLD_MAP = 21;
  static constexpr int32_t RSRES_WHARF_CHIP = 22;
  static constexpr int32_t RSRES_WHARF_MAP = 23;
  static constexpr int32_t RSRES_SEARCH_BACK = 24;
  static constexpr int32_t RSRES_WEAPON = 25;
  static constexpr int32_t RSRES_MEAL = 26;
  static constexpr int32_t RSRES_ARM = 27;
  static constexpr int32_t RSRES_MERCHANT = 28;
  static constexpr int32_t RSRES_EGG = 29;
  static constexpr int32_t RSRES_LINEUP = 30;
  static constexpr int32_t RSRES_EX_EVENT = 31;
  static constexpr int32_t RSRES_NET_BATTLE = 32;
  // The one archive without a RES_ counterpart; its number, 33, equals RES_END.
  static constexpr int32_t RSRES_QV_FREE_BATTLE = 33;
  // One past the last record, and the length of the name table. A new archive takes this number,
  // and the end moves up by one.
  static constexpr int32_t RSRES_END = 34;

  // Same values as the RSRES_ list as far as RES_NET_BATTLE, so up to there a set's number is also
  // its record number.
  static constexpr int32_t RES_XLS = 0;
  static constexpr int32_t RES_COM = 1;
  static constexpr int32_t RES_SOUND = 2;
  static constexpr int32_t RES_EVENT = 3;
  static constexpr int32_t RES_GAME = 4;
  static constexpr int32_t RES_TITLE = 5;
  static constexpr int32_t RES_DECK_MAP = 6;
  static constexpr int32_t RES_SHIP_IN_MAP = 7;
  static constexpr int32_t RES_SHIP_IN_CHIP = 8;
  static constexpr int32_t RES_DECK_BASE = 9;
  static constexpr int32_t RES_DECK_OBJ = 10;
  static constexpr int32_t RES_BODY = 11;
  static constexpr int32_t RES_HEAD = 12;
  static constexpr int32_t RES_ENEMY = 13;
  static constexpr int32_t RES_WINDOW = 14;
  static constexpr int32_t RES_BULLET = 15;
  static constexpr int32_t RES_EFFECT = 16;
  static constexpr int32_t RES_ITEM_ELEMENT = 17;
  static constexpr int32_t RES_LAND_CHIP = 18;
  static constexpr int32_t RES_LAND_MAP = 19;
  static constexpr int32_t RES_WORLD_CHIP = 20;
  static constexpr int32_t RES_WORLD_MAP = 21;
  static constexpr int32_t RES_WHARF_CHIP = 22;
  static constexpr int32_t RES_WHARF_MAP = 23;
  static constexpr int32_t RES_SEARCH_BACK = 24;
  static constexpr int32_t RES_WEAPON = 25;
  static constexpr int32_t RES_MEAL = 26;
  static constexpr int32_t RES_ARM = 27;
  static constexpr int32_t RES_MERCHANT = 28;
  static constexpr int32_t RES_EGG = 29;
  static constexpr int32_t RES_LINEUP = 30;
  static constexpr int32_t RES_EX_EVENT = 31;
  static constexpr int32_t RES_NET_BATTLE = 32;
  // One less than RSRES_END, so a loop bounded by it covers records 0 to 32 and leaves out
  // u"qv_free_battle".
  static constexpr int32_t RES_END = 33;

  // The record names: the save records, then the resource archives by record.
  static constexpr std::u16string_view RSFILENAMESS_SAVES[3] = {u"system", u"save1", u"save2"};
  // The bound is fixed by RSRES_END: a name too many does not compile, but a name too few does,
  // and leaves an empty view at the end.
  static constexpr std::u16string_view RSFILENAMESS_RESOURCES[RSRES_END] = {
      u"xls",        u"com",       u"sound",        u"event",          u"game",
      u"title",      u"deck_map",  u"ship_in_map",  u"ship_in_chip",   u"deck_base",
      u"deck_obj",   u"body",      u"head",         u"enemy",          u"window",
      u"bullet",     u"effect",    u"item_element", u"land_chip",      u"land_map",
      u"world_chip", u"world_map", u"wharf_chip",   u"wharf_map",      u"search_back",
      u"weapon",     u"meal",      u"arm",          u"merchant",       u"egg",
      u"lineup",     u"ex_event",  u"net_battle",   u"qv_free_battle",
  };

  // The sound set: music, then the effects.
  static constexpr int32_t RESSND_BGM_BATTLE_NORMAL = 0;
  // An intro has no fixed distance from its track: this one is 0 + 1, while the main theme's is 2
  // + 5.
  static constexpr int32_t RESSND_BGM_BATLLE_INTRO = 1;
  static constexpr int32_t RESSND_BGM_MAIN = 2;
  static constexpr int32_t RESSND_BGM_TITLE_MAE = 3;
  static constexpr int32_t RESSND_BGM_TITLE_USHIRO = 4;
  // No name is given to 5, so the numbers cannot be walked as an unbroken run.
  static constexpr int32_t RESSND_BGM_SATUBATU = 6;
  static constexpr int32_t RESSND_BGM_MAIN_INTRO = 7;
  static constexpr int32_t RESSND_BGM_KINGS_ROOM = 8;
  static constexpr int32_t RESSND_BGM_HONOBONO = 9;
  static constexpr int32_t RESSND_BGM_UKIUKI = 10;
  // The named effects start here; 11 to 19 have no names.
  static constexpr int32_t RESSND_SE_01 = 20;
  static constexpr int32_t RESSND_SE_DAMAGE = 32;
  static constexpr int32_t RESSND_SE_HEAL = 39;
  static constexpr int32_t RESSND_SE_GUARD = 51;
  // The effects are not listed in numeric order, so look through the whole list before giving out
  // a number.
  static constexpr int32_t RESSND_SE_KIRAN = 24;
  static constexpr int32_t RESSND_SE_DEATH = 33;
  static constexpr int32_t RESSND_SE_SECCHI = 34;
  static constexpr int32_t RESSND_SE_DESTRUCT = 35;
  static constexpr int32_t RESSND_SE_MAGIC = 38;
  static constexpr int32_t RESSND_SE_SLASH = 40;
  static constexpr int32_t RESSND_SE_MISS = 47;
  static constexpr int32_t RESSND_SE_ARROW = 49;
  static constexpr int32_t RESSND_SE_GUN = 50;
  // One past the highest named sound, RESSND_SE_GUARD at 51. It bounds the numbers and does not
  // count the names, which are fewer because of the gaps.
  static constexpr int32_t RESSOUND_SND_END = 52;
};

}  // namespace marrowtide::main
