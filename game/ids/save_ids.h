/*
 * Gives fixed numbers to the save records and to the entries inside them, so that code which
 * writes a save and code which reads it back agree on where each value sits. Access goes in three
 * steps: a store number, then a record in that store, then an entry index of the right kind within
 * the record. SlotRecord picks the record of a slot, and RSSYS_BACKUP_OFFSET leads from there to
 * its backup. The system save and the slot saves have separate index sets, told apart only by the
 * SYSSAVE and SAVE prefixes. Stored data is found by these numbers, so renumbering an entry makes
 * existing saves read back under the wrong name.
 */
#pragma once

#include <cstdint>

#include "library/io/record_store.h"

namespace marrowtide::main {

// Where the saves live and how their entries are addressed. The system save and the slot saves
// are property records; each entry kind (nested records, ints, longs, texts, byte blocks) has
// its own index constants, and the END constant of a kind is its size.
struct SaveIds {
  // Record stores, as the library numbers them, and their records.
  static constexpr int32_t RS_SYSTEM = selka::tessel::io::RecordStore::SAVE_STORE;
  static constexpr int32_t RS_RESOURCE = selka::tessel::io::RecordStore::RESOURCE_STORE;
  // Records 0 to 4 are the saves themselves and 5 to 9 their backups in the same order, which is
  // what lets one offset serve them all: RSSYS_AUTO2 is 4, and 4 + 5 gives RSSYS_AUTO2_BACKUP, 9.
  static constexpr int32_t RSSYS_SYSSAVE = 0;
  static constexpr int32_t RSSYS_SAVE1 = 1;
  static constexpr int32_t RSSYS_SAVE2 = 2;
  // The two automatic saves must stay next to each other, as must the two manual ones, because
  // SlotRecord adds the slot number to the first of the pair.
  static constexpr int32_t RSSYS_AUTO1 = 3;
  static constexpr int32_t RSSYS_AUTO2 = 4;
  // The offset applies to a main record only. Added to a backup it leaves the numbered records, as
  // 5 + 5 gives 10.
  static constexpr int32_t RSSYS_SYSSAVE_BACKUP = 5;
  static constexpr int32_t RSSYS_SAVE1_BACKUP = 6;
  static constexpr int32_t RSSYS_SAVE2_BACKUP = 7;
  static constexpr int32_t RSSYS_AUTO1_BACKUP = 8;
  static constexpr int32_t RSSYS_AUTO2_BACKUP = 9;
  // A save's backup is the record this far above it.
  static constexpr int32_t RSSYS_BACKUP_OFFSET = 5;

  // The record of save slot `slot` (0 or 1): its manual save, or its automatic one.
  static constexpr int32_t SlotRecord(int32_t slot, bool autoSave) {
    // Slot 1 gives 1 + 1 = 2 for the manual save and 1 + 3 = 4 for the automatic one. The slot is
    // not range-checked: 2 with autoSave false would give 3, the automatic save of slot 0. The
    // parentheses are needed because + binds tighter than the conditional operator.
    return slot + (autoSave ? RSSYS_AUTO1 : RSSYS_SAVE1);
  }

  // The system save.
  static constexpr int32_t SYSSAVEP_END = 0;

  // Numbers 5, 21, 25, 27, 28 and 30 have no name here but still count towards the size, so 30
  // names need 36 places.
  static constexpr int32_t SYSSAVEI_VER = 0;
  // This is the index of a word of bits, while the SYSSAVE_FLAG constant below is a mask to apply
  // to that word. Both happen to be 1, so mixing them up would go unnoticed.
  static constexpr int32_t SYSSAVEI_FLAG = 1;
  static constexpr int32_t SYSSAVEI_DLCNT = 2;
  static constexpr int32_t SYSSAVEI_BGM_LEVEL = 3;
  static constexpr int32_t SYSSAVEI_SE_LEVEL = 4;
  // The dates of the manual saves sit at 6 + slot and those of the automatic saves at 34 + slot.
  // The step between the two pairs is 28, not the 2 that separates their records.
  static constexpr int32_t SYSSAVEI_SAVE1_DATE = 6;
  static constexpr int32_t SYSSAVEI_SAVE2_DATE = 7;
  static constexpr int32_t SYSSAVEI_CURRENT_SAVE = 8;
  static constexpr int32_t SYSSAVEI_OPEN_HIGHSPEED = 9;
  static constexpr int32_t SYSSAVEI_PADMODE = 10;
  static constexpr int32_t SYSSAVEI_SCREEN_ORIENTATION = 11;
  static constexpr int32_t SYSSAVEI_VIEW_MODE = 12;
  static constexpr int32_t SYSSAVEI_DOUBLE_BONUS = 13;
  static constexpr int32_t SYSSAVEI_FRIEND_WAIT = 14;
  static constexpr int32_t SYSSAVEI_FIRST_VERSION = 15;
  static constexpr int32_t SYSSAVEI_FRIEND_BATTLE_WAIT = 16;
  static constexpr int32_t SYSSAVEI_OLD_SCREEN_ORIENTATION = 17;
  static constexpr int32_t SYSSAVEI_ADD_TAKE_SAVE_DATA = 18;
  static constexpr int32_t SYSSAVEI_UPDATE_INFO_VER = 19;
  static constexpr int32_t SYSSAVEI_UPDATE_INFO_NEW = 20;
  static constexpr int32_t SYSSAVEI_NEW_GAME_COUNT = 22;
  static constexpr int32_t SYSSAVEI_GAME_MODE = 23;
  static constexpr int32_t SYSSAVEI_TAPJOY_GET_MEDAL = 24;
  static constexpr int32_t SYSSAVEI_INTERSTITIAL = 26;
  static constexpr int32_t SYSSAVEI_MIGRATION_STATE = 29;
  static constexpr int32_t SYSSAVEI_AGREE_TO_HIGH_SCORE = 31;
  static constexpr int32_t SYSSAVEI_MEDAL_PAST_EXPIRATION = 32;
  static constexpr int32_t SYSSAVEI_NEWS_BANNER_SAVE_FLAG = 33;
  static constexpr int32_t SYSSAVEI_AUTO1_DATE = 34;
  static constexpr int32_t SYSSAVEI_AUTO2_DATE = 35;
  // One past the highest index, 35. An entry added at 36 needs this raised to 37, or it falls
  // outside the size.
  static constexpr int32_t SYSSAVEI_END = 36;

  // Bits of SYSSAVEI_FLAG.
  static constexpr int32_t SYSSAVE_FLAG_RES_DOWNLOADED = 1;

  // Numbering restarts at 0 for each kind, so 0 is SYSSAVEI_VER among the ints and
  // SYSSAVEL_HIGHSCORE among the longs. All are plain int32_t, and the compiler won't notice an
  // index used with the wrong kind.
  static constexpr int32_t SYSSAVEL_HIGHSCORE = 0;
  static constexpr int32_t SYSSAVEL_NET_HIGHSCORE = 1;
  static constexpr int32_t SYSSAVEL_MONEY_HIGHSCORE = 2;
  static constexpr int32_t SYSSAVEL_MONEY_NET_HIGHSCORE = 3;
  static constexpr int32_t SYSSAVEL_TAKE_DATA_SAVE_TIME = 4;
  static constexpr int32_t SYSSAVEL_MOVIE_WAIT = 5;
  static constexpr int32_t SYSSAVEL_LOGIN_CHECK_TIME = 6;
  static constexpr int32_t SYSSAVEL_END = 7;

  static constexpr int32_t SYSSAVES_HIGHSCORE_NAME = 0;
  static constexpr int32_t SYSSAVES_MONEY_HIGHSCORE_NAME = 1;
  // A slot's money lies two places after its name, for manual and automatic saves alike: 3 and 5
  // for SAVE2, 10 and 12 for AUTO2. Money is a text here, whereas the slot save holds it as a
  // long, SAVEL_MONEY.
  static constexpr int32_t SYSSAVES_SAVE1_NAME = 2;
  static constexpr int32_t SYSSAVES_SAVE2_NAME = 3;
  static constexpr int32_t SYSSAVES_SAVE1_MONEY = 4;
  static constexpr int32_t SYSSAVES_SAVE2_MONEY = 5;
  static constexpr int32_t SYSSAVES_ERROR = 6;
  static constexpr int32_t SYSSAVES_TIME_ZONE = 7;
  static constexpr int32_t SYSSAVES_MIGRATION_CODE = 8;
  static constexpr int32_t SYSSAVES_AUTO1_NAME = 9;
  static constexpr int32_t SYSSAVES_AUTO2_NAME = 10;
  static constexpr int32_t SYSSAVES_AUTO1_MONEY = 11;
  static constexpr int32_t SYSSAVES_AUTO2_MONEY = 12;
  static constexpr int32_t SYSSAVES_END = 13;

  // Several blocks share a name with one of the slot save but not its number: SYSSAVEB_JOB is 4
  // and SAVEB_JOB is 3.
  static constexpr int32_t SYSSAVEB_FIND_JOB = 0;
  static constexpr int32_t SYSSAVEB_EQUIP = 1;
  static constexpr int32_t SYSSAVEB_ITEM = 2;
  static constexpr int32_t SYSSAVEB_CHIP = 3;
  static constexpr int32_t SYSSAVEB_JOB = 4;
  static constexpr int32_t SYSSAVEB_MONSTER_BOOK = 5;
  static constexpr int32_t SYSSAVEB_PLAYER = 6;
  static constexpr int32_t SYSSAVEB_SELKA_SERVICE = 7;
  static constexpr int32_t SYSSAVEB_FRIEND = 8;
  static constexpr int32_t SYSSAVEB_SUGOROKU = 9;
  static constexpr int32_t SYSSAVEB_BAZAAR_SHOP = 10;
  static constexpr int32_t SYSSAVEB_PRIZE = 11;
  static constexpr int32_t SYSSAVEB_INSTALL = 12;
  static constexpr int32_t SYSSAVEB_OLD_CREW = 13;
  static constexpr int32_t SYSSAVEB_CHEER_COMMAND = 14;
  static constexpr int32_t SYSSAVEB_CHEER = 15;
  static constexpr int32_t SYSSAVEB_CANNON = 16;
  static constexpr int32_t SYSSAVEB_IMG_ATLAS = 17;
  static constexpr int32_t SYSSAVEB_CAMPAIGN_LOG = 18;
  static constexpr int32_t SYSSAVEB_COIN = 19;
  static constexpr int32_t SYSSAVEB_NEWS_BANNER = 20;
  static constexpr int32_t SYSSAVEB_TAKE_MEDAL = 21;
  static constexpr int32_t SYSSAVEB_END = 22;

  // The slot saves.
  static constexpr int32_t SAVEP_EVENT_NUM = 0;
  static constexpr int32_t SAVEP_END = 1;

  // Numbers 15, 20, 21, 22 and 25 have no name here, yet SAVEI_END counts them.
  static constexpr int32_t SAVEI_INIT = 0;
  static constexpr int32_t SAVEI_YEAR = 1;
  static constexpr int32_t SAVEI_MONTH = 2;
  static constexpr int32_t SAVEI_SEC = 3;
  static constexpr int32_t SAVEI_CURSOR_X = 4;
  static constexpr int32_t SAVEI_CURSOR_Y = 5;
  static constexpr int32_t SAVEI_QUALITY = 6;
  static constexpr int32_t SAVEI_GAME_SPEED = 7;
  static constexpr int32_t SAVEI_ENDING = 8;
  static constexpr int32_t SAVEI_HUMAN_COUNT = 9;
  static constexpr int32_t SAVEI_SAVEDATA_VERSION = 10;
  static constexpr int32_t SAVEI_TIMEZONE_EFFECT = 11;
  static constexpr int32_t SAVEI_FIRSTNAME_SEED = 12;
  static constexpr int32_t SAVEI_LASTNAME_SEED = 13;
  static constexpr int32_t SAVEI_BUILD_ASSIST = 14;
  static constexpr int32_t SAVEI_QUEST_EXP = 16;
  static constexpr int32_t SAVEI_PLAY_TIME = 17;
  static constexpr int32_t SAVEI_LOGIN_FOLLOW = 18;
  static constexpr int32_t SAVEI_ADD_SAVE_DATA = 19;
  static constexpr int32_t SAVEI_CHEER_BATTLE = 23;
  static constexpr int32_t SAVEI_QUEST_START_COUNT = 24;
  static constexpr int32_t SAVEI_CHEER_ADD_LOAD = 26;
  static constexpr int32_t SAVEI_FREE_BATTLE_PREV_ID = 27;
  static constexpr int32_t SAVEI_FREE_BATTLE_LOSE_STREAK = 28;
  // Each medal shop takes two places, count first and time second, so shop n (A is 0) has 29 + 2n
  // and 30 + 2n; shop C gives 33 and 34. A shop added in the same pattern would take 39 and 40 and
  // move SAVEI_END to 41.
  static constexpr int32_t SAVEI_MEDAL_SHOP_A_COUNT = 29;
  static constexpr int32_t SAVEI_MEDAL_SHOP_A_STOCK_TIME = 30;
  static constexpr int32_t SAVEI_MEDAL_SHOP_B_COUNT = 31;
  static constexpr int32_t SAVEI_MEDAL_SHOP_B_STOCK_TIME = 32;
  static constexpr int32_t SAVEI_MEDAL_SHOP_C_COUNT = 33;
  static constexpr int32_t SAVEI_MEDAL_SHOP_C_STOCK_TIME = 34;
  static constexpr int32_t SAVEI_MEDAL_SHOP_D_COUNT = 35;
  static constexpr int32_t SAVEI_MEDAL_SHOP_D_STOCK_TIME = 36;
  static constexpr int32_t SAVEI_MEDAL_SHOP_E_COUNT = 37;
  static constexpr int32_t SAVEI_MEDAL_SHOP_E_STOCK_TIME = 38;
  static constexpr int32_t SAVEI_END = 39;

  // Columns of medalShopIdTabel_.
  static constexpr int32_t MEDAL_SHOP_ID_TABLE_BUY_COUNT = 0;
  // A column number, not an entry index: as an index among the ints, 1 would be SAVEI_YEAR.
  static constexpr int32_t MEDAL_SHOP_ID_TABLE_RESTOCK_TIME = 1;

  static constexpr int32_t SAVEL_MONEY = 0;
  static constexpr int32_t SAVEL_FAILURE_TIME = 1;
  static constexpr int32_t SAVEL_END = 2;

  static constexpr int32_t SAVES_NAME = 0;
  static constexpr int32_t SAVES_NOTIFY_BONUS = 1;
  static constexpr int32_t SAVES_END = 2;

  static constexpr int32_t SAVEB_PLAYER = 0;
  static constexpr int32_t SAVEB_HUMAN = 1;
  static constexpr int32_t SAVEB_EQUIP = 2;
  static constexpr int32_t SAVEB_JOB = 3;
  static constexpr int32_t SAVEB_ITEM = 4;
  static constexpr int32_t SAVEB_SHIP_IN_CHIP = 5;
  static constexpr int32_t SAVEB_EVENT = 6;
  static constexpr int32_t SAVEB_WAHRF_AREA = 7;
  static constexpr int32_t SAVEB_SEARCH_EVENT = 8;
  static constexpr int32_t SAVEB_SEARCH_COURCE = 9;
  static constexpr int32_t SAVEB_WHARF_HIDE = 10;
  static constexpr int32_t SAVEB_LAND_AREA = 11;
  static constexpr int32_t SAVEB_CITY = 12;
  static constexpr int32_t SAVEB_PRIZE = 13;
  static constexpr int32_t SAVEB_ENEMY = 14;
  static constexpr int32_t SAVEB_TREASURE = 15;
  static constexpr int32_t SAVEB_WHARF_BLOCK = 16;
  static constexpr int32_t SAVEB_SELKA_SERVICE = 17;
  static constexpr int32_t SAVEB_MERCHANT = 18;
  static constexpr int32_t SAVEB_SUGOROKU_ITEM = 19;
  // An entry like its neighbours, in spite of its name. The size of this kind is SAVEB_END.
  static constexpr int32_t SAVEB_DATA_SIZE = 20;
  static constexpr int32_t SAVEB_INSTALL = 21;
  static constexpr int32_t SAVEB_SHIP = 22;
  static constexpr int32_t SAVEB_MEDAL_ITEM = 23;
  static constexpr int32_t SAVEB_NET_BATTLE = 24;
  static constexpr int32_t SAVEB_CAMPAINGN = 25;
  static constexpr int32_t SAVEB_LAND = 26;
  static constexpr int32_t SAVEB_EDIT_FORCE_DATA = 27;
  static constexpr int32_t SAVEB_OLD_CREW = 28;
  static constexpr int32_t SAVEB_CHEER = 29;
  static constexpr int32_t SAVEB_CHEER_COMMAND = 30;
  static constexpr int32_t SAVEB_CANNON = 31;
  static constexpr int32_t SAVEB_LOTTERY_LIST = 32;
  // Byte blocks fill 0 to 32 without a gap, so a new one goes at 33 and this becomes 34; inserting
  // it earlier would shift the blocks behind it.
  static constexpr int32_t SAVEB_END = 33;
};

}  // namespace marrowtide::main
