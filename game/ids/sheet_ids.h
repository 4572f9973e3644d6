#pragma once

#include <cstdint>

namespace marrowtide::main {

// Sprite-sheet numbers of the resource sets that the master-data drawing uses, by set.
struct ResCom {
  // The building catalogue's tool of moving a facility, and the keeper's long reply balloon.
  static constexpr int32_t RESCOM_SEB_MAPCHIP_CHANGE = 41;
  static constexpr int32_t RESCOM_SEB_FUKIDASHI_LONG = 91;
  // The icon of a save slot in the support screen's lists.
  static constexpr int32_t RESCOM_SEB_SLOT_ICON = 83;
  // The digits of a time, with its separator, and the level gauge of a facility.
  static constexpr int32_t RESCOM_SEB_NUM2 = 26;
  static constexpr int32_t RESCOM_SEB_MATER = 38;
  // The mark that a revealed text has more to come.
  static constexpr int32_t RESCOM_SEB_NEXT = 36;
  // The walkers' overlays: the top-level sign, the red development meter and the analysis meter.
  static constexpr int32_t RESCOM_SEB_MAX = 10;
  static constexpr int32_t RESCOM_SEB_DEVELOP_GAUGE_RED = 42;
  static constexpr int32_t RESCOM_SEB_ANALYZE_GAUGE = 59;
  // The pointing fingers that mark the cursor of a list, a slot or a button.
  static constexpr int32_t RESCOM_SEB_FINGER_L = 3;
  static constexpr int32_t RESCOM_SEB_FINGER_R = 4;
  static constexpr int32_t RESCOM_SEB_NEW = 13;
  static constexpr int32_t RESCOM_SEB_DIGITS_SMALL = 16;
  static constexpr int32_t RESCOM_SEB_SCROLL_ARROW = 18;
  static constexpr int32_t RESCOM_SEB_FUKIDASHI_BASE = 6;
  static constexpr int32_t RESCOM_SEB_POPUP = 15;
  static constexpr int32_t RESCOM_SEB_SCROLL_UI = 19;
  static constexpr int32_t RESCOM_SEB_NUM_YELLOW_2 = 30;
  // The numbers of the dice board's squares.
  static constexpr int32_t RESCOM_SEB_NUM_SQUARE = 86;
  static constexpr int32_t RESCOM_SEB_NUM_MINI = 37;
  // The weapon types' icons of the crew detail's piece choice.
  static constexpr int32_t RESCOM_SEB_EQUIP_TAB = 74;
  // The small digits in red: a crew member's failing HP or SP of six digits.
  static constexpr int32_t RESCOM_SEB_NUM_MINI_RED = 46;
  static constexpr int32_t RESCOM_SEB_RESEARCH_POINT_ICON = 44;
  static constexpr int32_t RESCOM_SEB_NUM_MINI_SMALL = 45;
  // The small digits in blue: a piece's gains on the pale strip of the crew's gear screens.
  static constexpr int32_t RESCOM_SEB_NUM_MINI_BLUE = 39;
  static constexpr int32_t RESCOM_SEB_ICON_ACCESSORIES = 47;
  static constexpr int32_t RESCOM_SEB_ICON_BODY = 48;
  static constexpr int32_t RESCOM_SEB_ICON_HEAD = 49;
  static constexpr int32_t RESCOM_SEB_ICON_ITEM = 50;
  static constexpr int32_t RESCOM_SEB_ICON_WEAPON = 51;
  static constexpr int32_t RESCOM_SEB_NUM_MINI_TIME = 56;
  static constexpr int32_t RESCOM_SEB_GRADE = 58;
  static constexpr int32_t RESCOM_SEB_ROLL_MONEY = 60;
  static constexpr int32_t RESCOM_SEB_KNOW_ICON = 62;
  static constexpr int32_t RESCOM_SEB_KNOW_MATER = 63;
  static constexpr int32_t RESCOM_SEB_SCROLLBAR_ARROW = 64;
  static constexpr int32_t RESCOM_SEB_BUILD_ICON = 65;
  static constexpr int32_t RESCOM_SEB_BUILD_GAUGE_ICON = 66;
  static constexpr int32_t RESCOM_SEB_KNOW_MATER_SHORT = 70;
  static constexpr int32_t RESCOM_SEB_ICON_SKILL = 72;
  static constexpr int32_t RESCOM_SEB_SIDE_PAD = 80;
  static constexpr int32_t RESCOM_SEB_SIDE_TAB = 82;
  static constexpr int32_t RESCOM_SEB_GOODS = 85;
  static constexpr int32_t RESCOM_SEB_SHORTCUT_ICON = 90;
  static constexpr int32_t RESCOM_SEB_ATTRIBUTE_ICON = 96;
  static constexpr int32_t RESCOM_SEB_SYSTEM_BALLOON = 101;
  // Marks that the screens name without a number of their own.
  static constexpr int32_t RESCOM_SEB_FEEL_ICON_BATU = 104;
  static constexpr int32_t RESCOM_SEB_MINI_ARW = 105;
  static constexpr int32_t RESCOM_SEB_SURPRISE = 106;
  static constexpr int32_t RESCOM_SEB_MINIMAX = 107;
  static constexpr int32_t RESCOM_SEB_HARD_MODE = 108;
  static constexpr int32_t RESCOM_SEB_NIGHTMARE_MODE = 109;
  // The battles' sheets.
  // The main screen's cursors, pointer, digits and buttons.
  static constexpr int32_t RESCOM_SEB_CURSOR = 1;
  static constexpr int32_t RESCOM_SEB_FINGER_D = 2;
  static constexpr int32_t RESCOM_SEB_DEVELOP_GAUGE = 29;
  static constexpr int32_t RESCOM_SEB_NUM_4_0 = 54;
  static constexpr int32_t RESCOM_SEB_NUM_4_1 = 55;
  static constexpr int32_t RESCOM_SEB_CHANGE_CURSOR = 57;
  static constexpr int32_t RESCOM_SEB_WORK_POW = 73;
  static constexpr int32_t RESCOM_SEB_SELECT_BUTTON = 88;
  static constexpr int32_t RESCOM_SEB_HIGH_SPEED_BUTTON = 93;
  static constexpr int32_t RESCOM_SEB_WHISTLE_BUTTON = 94;
  static constexpr int32_t RESCOM_SEB_HIGH_SPEED_BUTTON2 = 103;
  static constexpr int32_t RESCOM_SEB_NUM_3_0 = 27;
  static constexpr int32_t RESCOM_SEB_NUM_RED = 28;
  static constexpr int32_t RESCOM_SEB_NUM_BLUE = 31;
  // The open hand over the farm slot chosen as the source of a swap.
  static constexpr int32_t RESCOM_SEB_HAND_CATCH = 95;
  static constexpr int32_t RESCOM_SEB_NUM_3_1 = 53;
  static constexpr int32_t RESCOM_SEB_UP_DOWN = 67;
  static constexpr int32_t RESCOM_SEB_BATTLE_GAUGE_PLAYER = 68;
  static constexpr int32_t RESCOM_SEB_BATTLE_GAUGE_ENEMY = 69;
  // The dice board's money on a square.
  static constexpr int32_t RESCOM_SEB_MONEY_ICON = 87;
  // The system screens' sheets: the options' choice arrows, the auto-save's mark.
  static constexpr int32_t RESCOM_SEB_BARW = 79;
  static constexpr int32_t RESCOM_SEB_SAVING = 92;
  // The GET lettering beside what was just gained, whose flash also serves as a ticker's blinking
  // mark, and the digits and percent sign of an expedition's progress.
  static constexpr int32_t RESCOM_SEB_GET = 9;
  static constexpr int32_t RESCOM_SEB_NUM_PERCENT = 11;
  // The crew sub-menu's switch of the cheer battles, on and off.
  static constexpr int32_t RESCOM_SEB_CHEER_BUTTON = 97;
  // The blinking mark of a news banner that waits for a tap.
  static constexpr int32_t RESCOM_SEB_PUSH_BLINK = 20;
  // The data transfer's two choices: sending and receiving.
  static constexpr int32_t RESCOM_SEB_TRANSFER_ICON = 100;
  // The port screens' marks: the padlock on what cannot be had yet, and the prompt that blinks
  // at the foot of a reward or a notice until the player taps.
  static constexpr int32_t RESCOM_SEB_LOCK = 71;
  static constexpr int32_t RESCOM_SEB_PUSHBLINK_2 = 77;
  // Marks of fit: how well a smithing material suits the main piece, and whether the farm holds
  // a monster that an awakening can use.
  static constexpr int32_t RESCOM_SEB_AFFINITY = 52;
};

struct ResGame {
  // The boarding ladder down a ship's left side.
  static constexpr int32_t RESGAME_SEB_LADDER = 7;
  // A ship on the world map, one frame a facing.
  static constexpr int32_t RESGAME_SEB_WORLD_SHIP = 23;
  // The belongings list's icon of the items.
  static constexpr int32_t RESGAME_SEB_ITEM_ICON = 48;
  // The experience label over a walker working at a port area.
  static constexpr int32_t RESGAME_SEB_EXP = 65;
  static constexpr int32_t RESGAME_SEB_BUILD = 1;
  static constexpr int32_t RESGAME_SEB_SELECT = 11;
  // The world map's marks: the cell cursors around a target, the ship of a pirate the player may
  // fight, the casket of a survey's drop and the net-battle bonus sign.
  static constexpr int32_t RESGAME_SEB_LAND_PARENT_CURSOR = 21;
  static constexpr int32_t RESGAME_SEB_LAND_CURSOR = 22;
  static constexpr int32_t RESGAME_SEB_CASKET_BAG = 56;
  static constexpr int32_t RESGAME_SEB_PIRATE_ENEMY_SHIP = 73;
  static constexpr int32_t RESGAME_SEB_NETBATTLE_BONUS = 90;
  static constexpr int32_t RESGAME_SEB_RANK = 27;
  static constexpr int32_t RESGAME_SEB_GOAL_FLAG = 43;
  static constexpr int32_t RESGAME_SEB_ANALYZE_BOX = 47;
  static constexpr int32_t RESGAME_SEB_BOAT = 44;
  static constexpr int32_t RESGAME_SEB_ZZZ = 45;
  // The casket of a survey, a course walk, a quest or a dice square, shut (frame 0) or open (1).
  static constexpr int32_t RESGAME_SEB_CASKET_LEFT = 35;
  static constexpr int32_t RESGAME_SEB_CHARACTER = 66;
  static constexpr int32_t RESGAME_SEB_EVENT_DAY = 80;
  static constexpr int32_t RESGAME_SEB_GOODS_FONT = 98;
  // The login bonus's operator is the crew's guide, and a quest's reserve caskets show the casket
  // icon of the expedition window.
  static constexpr int32_t RESGAME_SEB_OPERATOR = 4;
  static constexpr int32_t RESGAME_SEB_QUEST_GET_CASKET = 57;
  static constexpr int32_t RESGAME_SEB_OPE_SURVEY = 103;
  static constexpr int32_t RESGAME_SEB_SHOPPING = 104;
  static constexpr int32_t RESGAME_SEB_MOVIE_HEAL_STAMINA = 105;
  static constexpr int32_t RESGAME_SEB_EFFECT_BALLOON = 106;
  static constexpr int32_t RESGAME_SEB_FRIEND_WAIT = 107;
  static constexpr int32_t RESGAME_SEB_BUILD_BONUS = 108;
  static constexpr int32_t RESGAME_SEB_CASKET_RIGHT = 109;
  static constexpr int32_t RESGAME_SEB_PIRATE_SHIP = 110;
  // The main screen: its bars, gauges, cursors, sea and marks.
  static constexpr int32_t RESGAME_SEB_DESTRUCT = 0;
  static constexpr int32_t RESGAME_SEB_POINT_BAR = 2;
  static constexpr int32_t RESGAME_SEB_UPINFOBAR = 3;
  static constexpr int32_t RESGAME_SEB_SEA = 5;
  static constexpr int32_t RESGAME_SEB_BTMBAR = 9;
  static constexpr int32_t RESGAME_SEB_HOUSE_WAIT = 15;
  static constexpr int32_t RESGAME_SEB_MAP_CHANGE = 16;
  static constexpr int32_t RESGAME_SEB_INFO_FRAME = 17;
  static constexpr int32_t RESGAME_SEB_STAMINA_GAUGE = 25;
  static constexpr int32_t RESGAME_SEB_STAMINA = 26;
  static constexpr int32_t RESGAME_SEB_ROLL_MONEY = 28;
  static constexpr int32_t RESGAME_SEB_RANK_GAUGE = 29;
  static constexpr int32_t RESGAME_SEB_TIME_BALLOON = 30;
  static constexpr int32_t RESGAME_SEB_SELECT_2_2 = 32;
  static constexpr int32_t RESGAME_SEB_MAP_CHANGE_BALLOON_ENEMY = 49;
  static constexpr int32_t RESGAME_SEB_MAP_CHANGE_FONT = 53;
  static constexpr int32_t RESGAME_SEB_DIV_INFORBAR = 59;
  static constexpr int32_t RESGAME_SEB_WHARF_CURSOR = 61;
  static constexpr int32_t RESGAME_SEB_ANCHORING = 62;
  static constexpr int32_t RESGAME_SEB_TOUCH_ARROW = 68;
  static constexpr int32_t RESGAME_SEB_TOUCH_SCR_ARW = 69;
  static constexpr int32_t RESGAME_SEB_TOUCH_SCR_BAR = 70;
  static constexpr int32_t RESGAME_SEB_AREA_CURSOR = 71;
  static constexpr int32_t RESGAME_SEB_BOSS_BATTLE = 74;
  static constexpr int32_t RESGAME_SEB_REFORM = 75;
  static constexpr int32_t RESGAME_SEB_WEEKLY_BONUS_ADD = 81;
  static constexpr int32_t RESGAME_SEB_WEEKLY_BONUS_SALE = 82;
  static constexpr int32_t RESGAME_SEB_BONUS_WEEKLY = 84;
  static constexpr int32_t RESGAME_SEB_ON_OFF = 96;
  static constexpr int32_t RESGAME_SEB_MAP_EFFECT = 99;
  static constexpr int32_t RESGAME_SEB_BALLOON_NEW = 100;
  // The maps' marks: the route links of a storey's diagnostic view, a house nobody lives in, a
  // hidden area's cover and cliff, the sheet whose frame a world map's pirate shows, and the
  // net-battle isle of the world map.
  static constexpr int32_t RESGAME_SEB_ROUTE_MARK = 6;
  static constexpr int32_t RESGAME_SEB_VACANT_HOUSE = 46;
  static constexpr int32_t RESGAME_SEB_HIDE_CHIP = 63;
  static constexpr int32_t RESGAME_SEB_HIDE_HEIGHT = 64;
  static constexpr int32_t RESGAME_SEB_NET_SHIP = 77;
  static constexpr int32_t RESGAME_SEB_FREE_BATTLE_ISLE = 102;
  // The battles' sheets.
  static constexpr int32_t RESGAME_SEB_CHAR_CIRCLE = 10;
  // The field battles' hit-point gauges of the two sides, the mark between them and the win or
  // lose banner.
  static constexpr int32_t RESGAME_SEB_SEARCH_BATTLE_GAUGE_PLAYER = 38;
  static constexpr int32_t RESGAME_SEB_SEARCH_BATTLE_GAUGE_ENEMY = 39;
  static constexpr int32_t RESGAME_SEB_VS = 40;
  static constexpr int32_t RESGAME_SEB_BATTLE_RESULT = 42;
  static constexpr int32_t RESGAME_SEB_AURA = 12;
  static constexpr int32_t RESGAME_SEB_SKILL_FONT = 67;
  static constexpr int32_t RESGAME_SEB_ACTIVE_GAUGE = 86;
  static constexpr int32_t RESGAME_SEB_AURA_GAUGE = 87;
  static constexpr int32_t RESGAME_SEB_AURA_ACTIVE_GAUGE = 88;
  static constexpr int32_t RESGAME_SEB_CAMPAINGN_TARGET = 97;
  // The dice board's mark of a square drawn from the stage's last list.
  static constexpr int32_t RESGAME_SEB_SUGOROKU_LAST_LIST = 76;
  // The backdrop box of an expedition or survey, and the ship of the sailing window.
  static constexpr int32_t RESGAME_SEB_SEARCH_BACK = 34;
  static constexpr int32_t RESGAME_SEB_EVENT_SHIP = 51;
  // A reserve casket of a course, and the facility markers' sparkle and rising bar.
  static constexpr int32_t RESGAME_SEB_RESERVE_CASKET = 36;
  static constexpr int32_t RESGAME_SEB_PARAM_UP_BAR = 54;
  static constexpr int32_t RESGAME_SEB_PARAM_UP = 55;
  // The waves under the ship of a treasure that makes the ship faster.
  static constexpr int32_t RESGAME_SEB_EVENT_WAVE = 52;
};

struct ResWindow {
  // The wide button of the sub-screens, with its text laid over it.
  static constexpr int32_t RESWINDOW_SEB_WIDE_BUTTON = 87;
  // The "Lv" before a level.
  static constexpr int32_t RESWINDOW_SEB_LV = 13;
  // The weight mark of light and heavy pieces, and the gauge of a kind's smithing experience.
  static constexpr int32_t RESWINDOW_SEB_SMITH_WEIGHT = 44;
  static constexpr int32_t RESWINDOW_SEB_SMITH_GAUGE = 45;
  // The main menu's buttons, five faces side by side, and their "new" badge.
  static constexpr int32_t RESWINDOW_SEB_MENU_BUTTON = 62;
  static constexpr int32_t RESWINDOW_SEB_MENU_NEW = 85;
  // The belongings list's icons: the treasures, the medals, the recommended shop and its sale.
  static constexpr int32_t RESWINDOW_SEB_TREASURE_ICON = 29;
  static constexpr int32_t RESWINDOW_SEB_MEDAL_ICON = 30;
  static constexpr int32_t RESWINDOW_SEB_BAZAAR_SHOP = 82;
  static constexpr int32_t RESWINDOW_SEB_SALE = 84;
  // The news: the paper's corner pieces, the banner's ornaments and the shine that animates them.
  static constexpr int32_t RESWINDOW_SEB_NEWS_CORNERS = 19;
  static constexpr int32_t RESWINDOW_SEB_NEWS_BANNER = 20;
  static constexpr int32_t RESWINDOW_SEB_NEWS_SHINE = 69;
  // The backdrop of the analysis log and of the new game's set-up.
  static constexpr int32_t RESWINDOW_SEB_LOG_BACK = 16;
  static constexpr int32_t RESWINDOW_SEB_BOX_CORNER = 4;
  static constexpr int32_t RESWINDOW_SEB_WNDCORNER = 5;
  static constexpr int32_t RESWINDOW_SEB_WNDBACK = 6;
  static constexpr int32_t RESWINDOW_SEB_RANK_STAR = 7;
  // The departure dialog's picture of the destination: a port's quay or a land's coast.
  static constexpr int32_t RESWINDOW_SEB_ISLAND_AREA = 47;
  // The emblem of the fleet rank-up.
  static constexpr int32_t RESWINDOW_SEB_RANK_UP = 51;
  // The quest battle's cannon button.
  static constexpr int32_t RESWINDOW_SEB_SEARCH_START_BUTTON = 50;
  // Over the pirate ship the player is fighting.
  static constexpr int32_t RESWINDOW_SEB_BATTLE_NOW = 18;
  static constexpr int32_t RESWINDOW_SEB_BUILD_TAB = 34;
  // A cell of the building catalogue, and the keeper of the point shop.
  static constexpr int32_t RESWINDOW_SEB_BUILD_FRAME = 33;
  static constexpr int32_t RESWINDOW_SEB_SHOP_SELKA = 76;
  // The counter of the island's shops.
  static constexpr int32_t RESWINDOW_SEB_SHOP_DESK = 22;
  static constexpr int32_t RESWINDOW_SEB_QUEST = 25;
  static constexpr int32_t RESWINDOW_SEB_BATTLE_INSHIP = 32;
  static constexpr int32_t RESWINDOW_SEB_QUEST_FONT = 48;
  static constexpr int32_t RESWINDOW_SEB_PRIZE_FONT = 56;
  static constexpr int32_t RESWINDOW_SEB_DICE_ICON = 73;
  static constexpr int32_t RESWINDOW_SEB_EX_SHOP_ICON = 81;
  // Sheets that the screens name without a number of their own. The cutlass doubles as the
  // equipment row's icon of the item menu, and the treasure icons are the treasure grid.
  static constexpr int32_t RESWINDOW_SEB_CUTLASS = 12;
  static constexpr int32_t RESWINDOW_SEB_PIRATE_HUT = 26;
  // The mark after a place of the ranking.
  static constexpr int32_t RESWINDOW_SEB_CLASS = 101;
  static constexpr int32_t RESWINDOW_SEB_TRESURE_ICON = 37;
  static constexpr int32_t RESWINDOW_SEB_MASTER_STAR = 53;
  static constexpr int32_t RESWINDOW_SEB_PARAM_STR_SHORT = 102;
  static constexpr int32_t RESWINDOW_SEB_KEGA = 103;
  static constexpr int32_t RESWINDOW_SEB_UP_OR_DOWN = 104;
  static constexpr int32_t RESWINDOW_SEB_CREW_MENU_ICON = 105;
  static constexpr int32_t RESWINDOW_SEB_LVUP_GAUGE = 106;
  static constexpr int32_t RESWINDOW_SEB_LV_UP = 107;
  static constexpr int32_t RESWINDOW_SEB_CP = 108;
  static constexpr int32_t RESWINDOW_SEB_NEW_RECORD = 109;
  static constexpr int32_t RESWINDOW_SEB_KING = 110;
  static constexpr int32_t RESWINDOW_SEB_BIG_CASKET = 111;
  static constexpr int32_t RESWINDOW_SEB_TRESURE_BACK = 112;
  static constexpr int32_t RESWINDOW_SEB_STAMINA = 113;
  static constexpr int32_t RESWINDOW_SEB_LOSE_BACK = 114;
  static constexpr int32_t RESWINDOW_SEB_JOB_MASTER = 115;
  // The stamp on an achieved prize condition.
  static constexpr int32_t RESWINDOW_SEB_CLEAR = 35;
  // The list rows of the island: the bar's hiring badge and a repeatable course's mark.
  static constexpr int32_t RESWINDOW_SEB_INTRODUCTION_ICON = 21;
  static constexpr int32_t RESWINDOW_SEB_INFINITY = 49;
  // The battles' sheets.
  static constexpr int32_t RESWINDOW_SEB_PARAM_STR_SHORT_BOLD = 14;
  // The dice board's points on a square, and the casket that moves the piece on.
  static constexpr int32_t RESWINDOW_SEB_SELKA_POINT = 66;
  static constexpr int32_t RESWINDOW_SEB_SUGOROKU_MOVE = 68;
  // The dice board: the stage curtain, a die's faces, a square's base, the start and goal flags
  // and the buy and use buttons of the card list.
  static constexpr int32_t RESWINDOW_SEB_CURTAIN = 23;
  static constexpr int32_t RESWINDOW_SEB_DIE = 59;
  static constexpr int32_t RESWINDOW_SEB_BOARD_SQUARE = 60;
  static constexpr int32_t RESWINDOW_SEB_BOARD_FLAGS = 61;
  static constexpr int32_t RESWINDOW_SEB_CARD_BUTTONS = 65;
  // The box of the player's Selka points.
  static constexpr int32_t RESWINDOW_SEB_SELKA_POINT_BOX = 67;
  // The small box of a casket's content, the picture frame of a won facility, the Selka point
  // icon.
  static constexpr int32_t RESWINDOW_SEB_MINI_BOX = 10;
  // The crew boxes: the small experience gauge, the button of a command row and the check box.
  static constexpr int32_t RESWINDOW_SEB_EXP_GAUGE_S = 8;
  static constexpr int32_t RESWINDOW_SEB_MINI_BUTTON = 63;
  static constexpr int32_t RESWINDOW_SEB_CHECK_BOX = 83;
  // The picture frame, also the stand under a hatching egg or a new monster.
  static constexpr int32_t RESWINDOW_SEB_FOUNDATION = 38;
  // A sheet whose only frame has the size of the wide button, which lays its text over it.
  static constexpr int32_t RESWINDOW_SEB_WIDE_BUTTON_SIZE = 91;
  // The bazaar's keeper, who speaks in talks and stands at the foot of the extra shop.
  static constexpr int32_t RESWINDOW_SEB_BAZAAR = 86;
  // The badge of mastered jobs, over a former member's or a prisoner's figure.
  static constexpr int32_t RESWINDOW_SEB_MASTER_BADGE = 92;
  static constexpr int32_t RESWINDOW_SEB_SELKA_PT = 75;
  // The gauge of an egg colour in the monster book: its back with the places of its five
  // segments, and a lit segment in each colour.
  static constexpr int32_t RESWINDOW_SEB_COLOR_GAUGE = 94;
  static constexpr int32_t RESWINDOW_SEB_COLOR_SEGMENT = 95;
};

struct ResLandMap {
  // The home base's mark on the world map.
  static constexpr int32_t RESLANDMAP_SEB_BASE_CHIP = 1;
  // The icon that floats over a port or a survey, with its pin and its picture.
  static constexpr int32_t RESLANDMAP_SEB_MAP_ICON = 13;
};

struct ResWharf {
  static constexpr int32_t RESWHARF_SEB_SIGNBORD = 14;
  static constexpr int32_t RESWHARF_SEB_SHOP_LV_00 = 15;
  static constexpr int32_t RESWHARF_SEB_SHOP_LV_04 = 19;
  static constexpr int32_t RESWHARF_SEB_SHOP_LV_00_CORINA = 77;
  static constexpr int32_t RESWHARF_SEB_SHOP_LV_01_CORINA = 78;
  static constexpr int32_t RESWHARF_SEB_SHOP_LV_00_EGG = 79;
  static constexpr int32_t RESWHARF_SEB_SHOP_LV_01_EGG = 80;
  static constexpr int32_t RESWHARF_SEB_SHOP_LV_00_SELKA = 81;
  static constexpr int32_t RESWHARF_SEB_SHOP_LV_01_SELKA = 82;
};

struct ResEffect {
  // The sparkle of a gain and the smoke that rises from a laboratory.
  static constexpr int32_t RESEFFECT_SEB_GET_EFFECT = 24;
  static constexpr int32_t RESEFFECT_SEB_UPPER_SMOKE = 27;
  static constexpr int32_t RESEFFECT_SEB_HIT = 3;
  static constexpr int32_t RESEFFECT_SEB_HIT_ALPHA = 22;
  static constexpr int32_t RESEFFECT_SEB_DESTRUCT_SMOKE = 23;
  static constexpr int32_t RESEFFECT_SEB_EXPLOSION = 0;
  static constexpr int32_t RESEFFECT_SEB_EXPLOSION_2 = 37;
  static constexpr int32_t RESEFFECT_SEB_HEAL = 31;
  static constexpr int32_t RESEFFECT_SEB_SPEED_UP = 33;
  static constexpr int32_t RESEFFECT_SEB_CANNON_EXPLOSION_L = 35;
  static constexpr int32_t RESEFFECT_SEB_CANNON_EXPLOSION_R = 36;
  // The twinkles of a focused treasure, named without a number of their own.
  static constexpr int32_t RESEFFECT_SEB_KIRAN_0 = 50;
  static constexpr int32_t RESEFFECT_SEB_KIRAN_1 = 51;
  // The battles' sheets.
  static constexpr int32_t RESEFFECT_SEB_GUN_SMOKE = 17;
  static constexpr int32_t RESEFFECT_SEB_PARALYSIS = 20;
  static constexpr int32_t RESEFFECT_SEB_DOWN_SMOKE = 21;
  static constexpr int32_t RESEFFECT_SEB_ATK_FIRE_SINGLE = 38;
  // An attack on all, by the attacker's attribute, and the wind of a witch.
  static constexpr int32_t RESEFFECT_SEB_ATK_FIRE_ALL = 39;
  static constexpr int32_t RESEFFECT_SEB_ATK_WATER_ALL = 41;
  static constexpr int32_t RESEFFECT_SEB_ATK_ATTRIBUTE_2_ALL = 43;
  static constexpr int32_t RESEFFECT_SEB_ATK_THUNDER_ALL = 45;
  static constexpr int32_t RESEFFECT_SEB_ATK_DARK_ALL = 47;
  static constexpr int32_t RESEFFECT_SEB_ATK_WIND_ALL = 49;
};

struct ResBody {
  static constexpr int32_t RESBODY_SEB_WALK_UP = 0;
  // The dice board's piece: standing, hopping from square to square, picking up a prize.
  static constexpr int32_t RESBODY_SEB_WALK_RIGHT = 1;
  static constexpr int32_t RESBODY_SEB_HOP = 67;
  static constexpr int32_t RESBODY_SEB_PICK_UP = 69;
  static constexpr int32_t RESBODY_SEB_WALK_DOWN = 2;
  // The walkers' poses, each four sheets by facing (up, right, down, left) from these.
  static constexpr int32_t RESBODY_SEB_BOAT_UP = 29;
  static constexpr int32_t RESBODY_SEB_LIFT_WALK_UP = 34;
  static constexpr int32_t RESBODY_SEB_WAIT_UP = 56;
  static constexpr int32_t RESBODY_SEB_LONG_WAIT = 64;
  static constexpr int32_t RESBODY_SEB_SWIM_WALK_UP = 70;
  // The cheer of sheets 41 to 44 that faces down and right: the result box of a won battle.
  static constexpr int32_t RESBODY_SEB_BANZAI_RIGHT = 42;
  static constexpr int32_t RESBODY_SEB_CAPTURE = 50;
  // The crew jumping for joy beside a reward, facing right and left.
  static constexpr int32_t RESBODY_SEB_JOY_JUMP_RIGHT = 26;
  static constexpr int32_t RESBODY_SEB_JOY_JUMP_LEFT = 27;
  // The leaders' stride into the king's hall, a person's and a monster's, facing left.
  static constexpr int32_t RESBODY_SEB_DASH_RIGHT = 24;
  // A beaten crew member on its knees, facing down and right: the result box of a lost battle.
  static constexpr int32_t RESBODY_SEB_LOSE_RIGHT = 53;
  // The battles' sheets.
  static constexpr int32_t RESBODY_SEB_EQUIP_WALK_UP = 4;
  // The news paper's two crew figures, walking armed.
  static constexpr int32_t RESBODY_SEB_EQUIP_WALK_RIGHT = 5;
  static constexpr int32_t RESBODY_SEB_EQUIP_WALK_DOWN = 6;
  static constexpr int32_t RESBODY_SEB_EQUIP_SHOCK_UP = 14;
  static constexpr int32_t RESBODY_SEB_EQUIP_DASH_UP = 22;
  static constexpr int32_t RESBODY_SEB_BANZAI_UP = 41;
  static constexpr int32_t RESBODY_SEB_DOWN_UP = 46;
  static constexpr int32_t RESBODY_SEB_WAIT_RIGHT = 57;
  static constexpr int32_t RESBODY_SEB_WAIT_DOWN = 58;
  static constexpr int32_t RESBODY_SEB_EQUIP_WAIT_UP = 60;
  // The new game's captain, armed and waiting, facing right.
  static constexpr int32_t RESBODY_SEB_EQUIP_WAIT_RIGHT = 61;
  // A figure standing toward the player, and a carpenter's hand raised: the island's builders.
  static constexpr int32_t RESBODY_SEB_EQUIP_WAIT_DOWN = 62;
  static constexpr int32_t RESBODY_SEB_HAND_RIGHT = 65;
  static constexpr int32_t RESBODY_SEB_EQUIP_GUARD_UP = 91;
  // The whistle blown over the crew, in its two frames of breath.
  static constexpr int32_t RESBODY_SEB_WHISTLE = 300;
  static constexpr int32_t RESBODY_SEB_WHISTLE_2 = 301;
  static constexpr int32_t RESBODY_SEB_PARAM_DOWN_RIGHT = 304;
  static constexpr int32_t RESBODY_SEB_PARAM_DOWN_LEFT = 305;
};

struct ResEnemy {
  static constexpr int32_t RESENEMY_SEB_SHADOW = 0;
  static constexpr int32_t RESENEMY_SEB_WALK_UP = 1;
  static constexpr int32_t RESENEMY_SEB_WALK_RIGHT = 2;
  static constexpr int32_t RESENEMY_SEB_WALK_DOWN = 3;
  static constexpr int32_t RESENEMY_SEB_WALK_LEFT = 4;
  // A monster walker rowing, and carrying something, each four sheets by facing.
  static constexpr int32_t RESENEMY_SEB_BORT_UP = 14;
  static constexpr int32_t RESENEMY_LIFT_WALK_UP = 32;
  // The battles' sheets.
  static constexpr int32_t RESENEMY_SEB_JOY_JUMP_RIGHT = 12;
  static constexpr int32_t RESENEMY_SEB_JOY_JUMP_LEFT = 13;
  static constexpr int32_t RESENEMY_SEB_DASH_UP = 36;
};

// The egg set: the egg resting in its nest, and shaking, cracking and breaking open.
struct ResEgg {
  static constexpr int32_t RESEGG_SEB_EGG_PLACE = 1;
  static constexpr int32_t RESEGG_SEB_EGG_BREAK = 2;
};

// Event scenes of the event set (record 3 of the store), each its own pair of picture and sheet
// lists "img_plain_NN.inf" and "seb_plain_NN.inf". The new-game screen shows the open sea from
// the ship's deck, the scene of the first steps at sea.
struct EventScene {
  static constexpr int32_t EVENT_DECK = 3;
};

}  // namespace marrowtide::main
