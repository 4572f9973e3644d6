/*
 * Gives each sub-screen one fixed number, so that code can ask for a screen without knowing the
 * class that draws it. The struct holds only compile-time constants and includes nothing but
 * cstdint, which lets low layers use it without pulling in the screens. A class that derives from
 * it gains the names and no data member, so a type named through SubForm is the very same
 * constant. Because a number is also a row position, it must be unique and stay below TYPE_COUNT,
 * and moving one means moving its row.
 */
#pragma once

#include <cstdint>

namespace marrowtide::main {

// The types of the sub-screens, by the number that opens one and names its row of the screen
// table (5, 75, 77 and 131 are not used). They are the sub-screen framework's (SubForm derives
// from this), and live here so that the game in progress, which ranks below the screens and opens
// some of them through its hooks, names the same numbers.
struct ScreenTypes {
  // Zero is a real screen, so a variable that is merely zeroed names the talk screen; it cannot
  // stand for no screen.
  static constexpr int32_t TYPE_TALK = 0;
  static constexpr int32_t TYPE_DIALOG = 1;
  static constexpr int32_t TYPE_MAIN_MENU = 2;
  static constexpr int32_t TYPE_EVENT = 3;
  static constexpr int32_t TYPE_CONFIG = 4;
  // The number 5 before this is skipped and keeps its place, since closing the gap would shift the
  // row of every later screen. TYPE_SAVE_MENU (12) and TYPE_AUTO_SAVE (95) are types of their own.
  static constexpr int32_t TYPE_SAVE = 6;
  static constexpr int32_t TYPE_NEWS = 7;
  static constexpr int32_t TYPE_WAIT = 8;
  static constexpr int32_t TYPE_CLEARPOINT = 9;
  static constexpr int32_t TYPE_ENDING = 10;
  static constexpr int32_t TYPE_NO_MYMENU = 11;
  static constexpr int32_t TYPE_SAVE_MENU = 12;
  static constexpr int32_t TYPE_NEWGAME = 13;
  static constexpr int32_t TYPE_BUILD = 14;
  static constexpr int32_t TYPE_FRIEND_LIST = 15;
  static constexpr int32_t TYPE_FRIEND_PARAM_DETAIL = 16;
  static constexpr int32_t TYPE_EDIT_FORCE = 17;
  static constexpr int32_t TYPE_SUB_MENU_FRIEND = 18;
  static constexpr int32_t TYPE_EDIT_FORCE_MENU = 19;
  static constexpr int32_t TYPE_CITY_INFO = 20;
  // Spelled WHARH, so a search for WHARF misses it.
  static constexpr int32_t TYPE_WHARH_DEST_SELECT = 21;
  static constexpr int32_t TYPE_GET_SERVER_TIME = 22;
  static constexpr int32_t TYPE_DEPARTURE_EVENT = 23;
  static constexpr int32_t TYPE_BAR_SELECT_NEW_CREW = 24;
  static constexpr int32_t TYPE_HIDE_AREA_OPEN = 25;
  static constexpr int32_t TYPE_SHIP_GET_EVENT = 26;
  static constexpr int32_t TYPE_LAND_SEARCH_AREA = 27;
  static constexpr int32_t TYPE_SAIL = 28;
  static constexpr int32_t TYPE_ITEM_LIST = 29;
  static constexpr int32_t TYPE_MAIN_SUB_MENU = 30;
  static constexpr int32_t TYPE_ROYAL_FAMILY = 31;
  static constexpr int32_t TYPE_TREASURE_PRIZE = 32;
  static constexpr int32_t TYPE_TREASURE_LIST = 33;
  static constexpr int32_t TYPE_PRIZE_TERM_LIST = 34;
  static constexpr int32_t TYPE_TREASURE_LV_UP_DIALOG = 35;
  static constexpr int32_t TYPE_INFORMATION = 36;
  static constexpr int32_t TYPE_LOGIN_BONUS = 37;
  static constexpr int32_t TYPE_PRIZON_CREW_LIST = 38;
  static constexpr int32_t TYPE_DECIDE_NEW_FRIEND = 39;
  static constexpr int32_t TYPE_BUILD_INFO = 40;
  static constexpr int32_t TYPE_QUEST_CLEAR = 41;
  static constexpr int32_t TYPE_LOSE = 42;
  static constexpr int32_t TYPE_ADD_SHIP_SIZE = 43;
  static constexpr int32_t TYPE_VISIT_CITY_EVENT = 44;
  static constexpr int32_t TYPE_MEDAL_SHOP = 45;
  // The wharf types run from 46 to 53, but 21, 71 and 83 belong to the wharf by name as well, so a
  // range test would not find them all.
  static constexpr int32_t TYPE_BUILD_WHARF_BLOCK = 46;
  static constexpr int32_t TYPE_WHARF_SHOP_SELECT = 47;
  static constexpr int32_t TYPE_WHARF_BUILD_END = 48;
  static constexpr int32_t TYPE_WHARF_BLOCK_LV_LIMIT = 49;
  static constexpr int32_t TYPE_WHARF_SHOP_BAR = 50;
  static constexpr int32_t TYPE_WHARF_QUEST = 51;
  static constexpr int32_t TYPE_WHARF_SHOP_ITEM = 52;
  static constexpr int32_t TYPE_WHARF_SMITH = 53;
  static constexpr int32_t TYPE_OPEN_QUEST = 54;
  static constexpr int32_t TYPE_OPEN_LAND_MAP = 55;
  static constexpr int32_t TYPE_GET_EVENT = 56;
  static constexpr int32_t TYPE_START_GAME = 57;
  static constexpr int32_t TYPE_CITY_SIZE_UP = 58;
  static constexpr int32_t TYPE_RANK_UP = 59;
  static constexpr int32_t TYPE_OPEN_LAND_AREA = 60;
  static constexpr int32_t TYPE_GOOD_BYE = 61;
  static constexpr int32_t TYPE_SET_SKILL = 62;
  static constexpr int32_t TYPE_JOB_CHANGE = 63;
  static constexpr int32_t TYPE_USE_DRUG_ITEM = 64;
  // No preprocessor condition surrounds this or TYPE_DEBUG_CAMPAIGN_LOG, so both numbers are taken
  // in every build.
  static constexpr int32_t TYPE_DEBUG = 65;
  static constexpr int32_t TYPE_LOW_COST_DIALOG = 66;
  // Not the same screen type as TYPE_INFORMATION, which is 36.
  static constexpr int32_t TYPE_INFO = 67;
  static constexpr int32_t TYPE_MOVE_CAMERA = 68;
  static constexpr int32_t TYPE_SUGOROKU = 69;
  static constexpr int32_t TYPE_SUGOROKU_ITEM = 70;
  static constexpr int32_t TYPE_WHARF_SHOP_EGG = 71;
  static constexpr int32_t TYPE_EGG_LIST = 72;
  static constexpr int32_t TYPE_LOG_PAGE = 73;
  static constexpr int32_t TYPE_EGG_IN_ITEM = 74;
  // Stands between two skipped numbers, 75 and 77.
  static constexpr int32_t TYPE_EGG_HATCHIN_EVENT = 76;
  static constexpr int32_t TYPE_INSTALL_BONUS = 78;
  static constexpr int32_t TYPE_TEAM_GET_EXP = 79;
  static constexpr int32_t TYPE_JOB_MASTER = 80;
  static constexpr int32_t TYPE_PIRATE_SHIP = 81;
  static constexpr int32_t TYPE_SURVEY_CLEAR = 82;
  static constexpr int32_t TYPE_WHARF_SMITH_2 = 83;
  static constexpr int32_t TYPE_CORINA_SHOP = 84;
  static constexpr int32_t TYPE_SELECT_CANNON = 85;
  static constexpr int32_t TYPE_ALL_SIGNAL = 86;
  // The numbers 87 to 92 look like one block of net-battle screens, but 90 is
  // TYPE_EDIT_QUEST_FORCE, and further net-battle types follow at 104, 105, 108 and 110. Test for
  // the single types, not for a range.
  static constexpr int32_t TYPE_NET_BATTLE_DATA = 87;
  static constexpr int32_t TYPE_NET_BATTLE_ENTRANCE = 88;
  static constexpr int32_t TYPE_NET_BATTLE_START = 89;
  static constexpr int32_t TYPE_EDIT_QUEST_FORCE = 90;
  static constexpr int32_t TYPE_NET_BATTLE = 91;
  static constexpr int32_t TYPE_NET_BATTLE_RESULT = 92;
  static constexpr int32_t TYPE_MEDAL_BANK = 93;
  static constexpr int32_t TYPE_NET_RANK_UP = 94;
  static constexpr int32_t TYPE_AUTO_SAVE = 95;
  static constexpr int32_t TYPE_PICTURE_BOOK = 96;
  static constexpr int32_t TYPE_PICTURE_BOOK_DETAIL = 97;
  static constexpr int32_t TYPE_SUGOROKU_STAGE_SELECT = 98;
  static constexpr int32_t TYPE_WEB = 99;
  static constexpr int32_t TYPE_MEDAL_HISTORY = 100;
  static constexpr int32_t TYPE_CAMPAIGN = 101;
  static constexpr int32_t TYPE_CAMPAIGN_FRIEND = 102;
  // Differs from TYPE_EGG_IN_ITEM (74) and TYPE_EGG_LIST (72), whose names it nearly combines.
  static constexpr int32_t TYPE_EGG_IN_ITEM_LIST = 103;
  static constexpr int32_t TYPE_NET_BATTLE_BONUS = 104;
  static constexpr int32_t TYPE_NET_BATTLE_GET_CREW = 105;
  static constexpr int32_t TYPE_CHECK_VERSION = 106;
  static constexpr int32_t TYPE_CAMERA_MOVE_TO_EVENT = 107;
  static constexpr int32_t TYPE_NET_BATTLE_RANK = 108;
  static constexpr int32_t TYPE_FREE_EDIT_FORCE = 109;
  static constexpr int32_t TYPE_NET_BATTLE_ITEM_LIST = 110;
  static constexpr int32_t TYPE_FINAL_EVO = 111;
  static constexpr int32_t TYPE_FINAL_EVO_EXE = 112;
  static constexpr int32_t TYPE_FINAL_EVO_LIST = 113;
  static constexpr int32_t TYPE_LOTTERY = 114;
  static constexpr int32_t TYPE_GET_OLD_CREW = 115;
  static constexpr int32_t TYPE_QUEST_BATTLE = 116;
  static constexpr int32_t TYPE_QUEST_BATTLE_LIST = 117;
  static constexpr int32_t TYPE_CHEER_CMD_LVUP = 118;
  static constexpr int32_t TYPE_CHEER_CMD_CHANGE = 119;
  static constexpr int32_t TYPE_BATTLE_OPTION = 120;
  static constexpr int32_t TYPE_UPDATE_INFO = 121;
  static constexpr int32_t TYPE_MONSTER_LOTTERY = 122;
  // A type separate from TYPE_MEDAL_HISTORY (100), with its own row.
  static constexpr int32_t TYPE_MEDAL_HISTORY_2 = 123;
  static constexpr int32_t TYPE_RESTORE = 124;
  static constexpr int32_t TYPE_NEW_GAME_THREAD = 125;
  static constexpr int32_t TYPE_GET_TAP_JOY = 126;
  static constexpr int32_t TYPE_MIGRATION = 127;
  static constexpr int32_t TYPE_MOVIE_STAMINA = 128;
  static constexpr int32_t TYPE_DEBUG_CAMPAIGN_LOG = 129;
  // A screen number, not to be confused with SaveIds::SYSSAVEI_MIGRATION_STATE, which is the index
  // of a saved int. The next number, 131, is skipped.
  static constexpr int32_t TYPE_MIGRATION_STATE = 130;
  static constexpr int32_t TYPE_AGREE_TO_HIGH_SCORE = 132;
  // The highest type, which fixes TYPE_COUNT at 133 + 1 = 134. Only 130 types have names, because
  // four numbers are skipped; a table sized by the names would end at row 129 and lose this one. A
  // screen added at 134 needs TYPE_COUNT raised to 135 and a row at the end of the table.
  static constexpr int32_t TYPE_FRIEND_DELETE = 133;
  // Rows of the screen table.
  static constexpr int32_t TYPE_COUNT = 134;
};

}  // namespace marrowtide::main
