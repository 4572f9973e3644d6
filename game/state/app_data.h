#pragma once

// The one object that holds the running game: the persistent screens, the resource sets, the
// master-data tables, the system save and the save of the game in progress, the walkers,
// merchants and player of that game, and the work buffers that the drawing and geometry helpers
// reuse. Every game class reaches it through AppData::GetInstance() or a static link set from it.
// It is made on first use during the application's creation and lives as long as the process.
//
// Its operations come from many parts of the game; each concern has a source file of its own in
// this folder (creation, system save, sound, medals, time, geometry, arrays). Constants that
// callers address as AppData::NAME live in the small headers included below.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>

#include "game/config/my_config.h"
#include "game/data/game_tables.h"
#include "game/data/talk.h"
#include "game/ids/coin_log_types.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/soft_labels.h"
#include "game/ids/zsort_ids.h"
#include "game/state/rgb.h"
#include "library/core/core.h"
#include "library/core/java/forward.h"
#include "library/io/save_recorder.h"

namespace java::util {
class JDate;
class JTimeZone;
class JRandom;
class JCalendar;
}  // namespace java::util
namespace selka::tessel::ui {
class Canvas;
class TextFormat;
class Image;
class Seb;
class SoundBase;
class TextLayout;
}  // namespace selka::tessel::ui
namespace selka::tessel::form {
class FormBase;
}
namespace selka::tessel::surface {
class TouchEvent;
}
namespace marrowtide::system::billing::ui {
class BillingItem;
}

namespace marrowtide::form {
class BootForm;
class TitleForm;
class GameForm;
class SubForm;
}  // namespace marrowtide::form
namespace marrowtide::game {
class DelayEvent;
class CampaignLog;
class NetBattleData;
}  // namespace marrowtide::game
namespace marrowtide::game::map {
class ChipBase;
class MapBase;
class RouteNode;
}  // namespace marrowtide::game::map
namespace marrowtide::data {
class BaseData;
}  // namespace marrowtide::data

namespace marrowtide::main {

class AppData : public selka::tessel::ui::SaveRecorder,
                public data::GameTables,
                public SaveIds,
                public SoftLabels,
                public ResourceIds,
                public ZSortIds,
                public CoinLogTypes {
 public:
  // The application's version, also written into both saves.
  static constexpr int32_t APPLI_VERSION = config::MyConfig::APPLI_VERSION;

  // Screen ids.
  static constexpr int32_t FORMID_BOOT = 0;
  static constexpr int32_t FORMID_TITLE = 1;
  static constexpr int32_t FORMID_GAME = 2;
  static constexpr int32_t FORMID_RANK = 3;
  static constexpr int32_t FORMID_SUB = 4;
  static constexpr int32_t FORMID_DEBUG = 5;
  static constexpr int32_t FORMID_PRINT = 6;
  static constexpr int32_t FORMID_SUGOROKU = 7;
  static constexpr int32_t FORMID_SP_2 = 8;

  // Knowledge kinds.
  static constexpr int32_t KNOW_NEAR = 0;
  static constexpr int32_t KNOW_DISTANCE = 1;
  static constexpr int32_t KNOW_SEAMAN = 2;
  static constexpr int32_t KNOW_INQUIRER = 3;
  static constexpr int32_t KNOW_WORKER = 4;
  static constexpr int32_t KNOW_BRAVERY = 5;
  static constexpr int32_t KNOW_SECRET = 6;
  static constexpr int32_t KNOW_END = 7;

  // The game's stored yes/no bytes are inverted: 0 is yes.
  static constexpr int8_t YES = 0;
  static constexpr int8_t NO = 1;

  // Shortcut icons.
  static constexpr int32_t SHORTCUT_CHAT = 0;
  static constexpr int32_t SHORTCUT_EXTEND = 1;
  static constexpr int32_t SHORTCUT_MONSTER = 2;
  static constexpr int32_t SHORTCUT_MAP = 3;
  static constexpr int32_t SHORTCUT_ITEM = 4;
  static constexpr int32_t SHORTCUT_BACK = 5;
  static constexpr int32_t SHORTCUT_EQUIP = 6;
  static constexpr int32_t SHORTCUT_DECIDE = 7;
  static constexpr int32_t SHORTCUT_STATE = 8;
  static constexpr int32_t SHORTCUT_JOB_CHANGE = 9;
  static constexpr int32_t SHORTCUT_POWERUP = 10;
  static constexpr int32_t SHORTCUT_MEDAL = 11;
  static constexpr int32_t SHORTCUT_ASSIST_ON = 12;
  static constexpr int32_t SHORTCUT_TEAM_POWERUP = 13;
  static constexpr int32_t SHORTCUT_MEDAL_SHOP = 14;
  static constexpr int32_t SHORTCUT_ASSIST_OFF = 15;
  static constexpr int32_t SHORTCUT_SINGLE_POWERUP = 16;
  static constexpr int32_t SHORTCUT_SKILL = 17;
  static constexpr int32_t SHORTCUT_BONUS = 18;
  static constexpr int32_t SHORTCUT_END = 19;

  // The game calendar: a year of 12 months of 4 weeks, in time units and in days.
  static constexpr int64_t SECONDS_PER_WEEK = 604800;
  static constexpr int64_t SECONDS_PER_MONTH = 4 * SECONDS_PER_WEEK;
  static constexpr int64_t SECONDS_PER_YEAR = 12 * SECONDS_PER_MONTH;
  static constexpr int32_t DAYS_PER_WEEK = 7;
  static constexpr int32_t DAYS_PER_MONTH = 4 * DAYS_PER_WEEK;
  static constexpr int32_t DAYS_PER_YEAR = 12 * DAYS_PER_MONTH;

  // Sizes of the sound-effect queue and of the depth-sorted draw list.
  static constexpr int32_t SE_TABLE_SIZE = RESSOUND_SND_END;
  static constexpr int32_t GAME_OBJECT_LAYERS = 4;
  static constexpr int32_t GAME_OBJECT_MAX = 100;
  static constexpr int32_t GAME_OBJECT_FIELDS = 11;

  // Static tables, read-only.
  static constexpr int32_t PARAM_RANK[PARAM_END][PARAM_RANK_END] = {
      {85, 150, 230, 360, 620, 1145}, {15, 20, 30, 50, 90, 170},  {30, 55, 85, 130, 230, 395},
      {25, 35, 50, 75, 130, 240},     {15, 25, 40, 70, 130, 255}, {24, 46, 72, 106, 152, 220}};
  static constexpr int32_t KNOW_COLOR[KNOW_END][3] = {
      {241, 66, 11}, {247, 162, 33}, {123, 245, 32}, {55, 206, 246},
      {19, 53, 242}, {246, 43, 217}, {213, 213, 213}};
  // Every music of the sound set; all of them stop before another music starts.
  static constexpr int32_t BGM[10] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10};
  // The four grid neighbours in route order.
  static constexpr int32_t DIRECT1[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  static constexpr int32_t DIRECT3[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  // The DIRECT1 index of each DIRECT3 step.
  static constexpr int32_t DIRECT3_DIR[4] = {2, 0, 1, 3};
  // Cell offsets of the places in a facility's visitor queue; later places use the last.
  static constexpr int32_t VISIT_QUEUE_OFFSET[5][2] = {{0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}};
  // Column and row of each shortcut's icon in the shortcut icon sheet.
  static constexpr int32_t SHORTCUT_ICON[SHORTCUT_END][2] = {
      {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 0}, {3, 1},
      {4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}, {6, 0}, {6, 1}, {6, 2}};
  // A medal shop's two slot-save ints: purchase count and restock time.
  static constexpr int32_t medalShopIdTabel_[5][2] = {
      {SAVEI_MEDAL_SHOP_A_COUNT, SAVEI_MEDAL_SHOP_A_STOCK_TIME},
      {SAVEI_MEDAL_SHOP_B_COUNT, SAVEI_MEDAL_SHOP_B_STOCK_TIME},
      {SAVEI_MEDAL_SHOP_C_COUNT, SAVEI_MEDAL_SHOP_C_STOCK_TIME},
      {SAVEI_MEDAL_SHOP_D_COUNT, SAVEI_MEDAL_SHOP_D_STOCK_TIME},
      {SAVEI_MEDAL_SHOP_E_COUNT, SAVEI_MEDAL_SHOP_E_STOCK_TIME}};

  // Colours, opaque.
  static constexpr int32_t COLOR_COMMAND_BG = OpaqueRgb(0xF5B569);
  static constexpr int32_t COLOR_COMMAND_TEXT = OpaqueRgb(0x000000);
  static constexpr int32_t COLOR_SELECT_BG = OpaqueRgb(0xF5B569);
  static constexpr int32_t COLOR_SELECT_TEXT = OpaqueRgb(0x000000);
  static constexpr int32_t COLOR_FONT_BLACK = OpaqueRgb(0x1E1E1E);
  static constexpr int32_t COLOR_FONT_LIGHTBLUE = OpaqueRgb(0x3C64C8);
  static constexpr int32_t COLOR_FONT_GRAY = OpaqueRgb(0x808080);
  static constexpr int32_t COLOR_RULED_LINE = OpaqueRgb(0xC9C309);
  static constexpr int32_t COLOR_OLD_SELECT_BG = OpaqueRgb(0xA8A8FF);
  static constexpr int32_t COLOR_COMMAND_BOLD = OpaqueRgb(0xC87729);
  static constexpr int32_t COLOR_FONT_BLUE = OpaqueRgb(0x0084FF);
  static constexpr int32_t COLOR_FONT_RED = OpaqueRgb(0xFF0000);
  static constexpr int32_t COLOR_FONT_WHITE = OpaqueRgb(0xFFFFFF);
  static constexpr int32_t DEF_COLOR_BLACK = OpaqueRgb(0x1E1E1E);

  // The translated names of the parameters and knowledge kinds, and the soft-key labels.
  static const Array<String>& KNOW_STR_LIST();
  static const Array<String>& SEASONNAME();
  // The soft-key labels by the SOFT constants.
  static const Array<String>& softLabels_();

  // The default arrays of the saves; every save record is built from copies of them.
  static Array<Ref<selka::tessel::util::Property>> defSysSaveP_();
  static Array<int32_t> defSysSaveI_();
  static Array<int64_t> defSysSaveL_();
  static Array<String> defSysSaveS_();
  static Array<Array<int8_t>> defSysSaveB_();
  static Array<Ref<selka::tessel::util::Property>> defSaveP_();
  static Array<int32_t> defSaveI_();
  static Array<int64_t> defSaveL_();
  static Array<String> defSaveS_();
  static Array<Array<int8_t>> defSaveB_();

  // ---- creation (app_data.cpp) ----

  // The single object. Made and stored before Init runs, so code that Init reaches gets the
  // half-made object rather than a second one. The check for the made object stays in the
  // header: the field's tick asks for the object thousands of times a tick, and only the first
  // call makes it.
  static Ptr<AppData> GetInstance() {
    if (apdat_ != nullptr) [[likely]]
      return apdat_;
    return MakeInstance();
  }
  // The object without the start-up steps, for the tools and tests that read the tables without
  // a running application; the same object GetInstance gives afterwards.
  static Ptr<AppData> CreateForTools();
  // Forgets the single object, so that the next GetInstance makes and starts a new one: a program
  // that starts the whole game after tools or tests have made an object of their own.
  static void ResetInstance() { apdat_ = nullptr; }
  AppData();
  ~AppData() override;
  const char* TypeName() const override { return "AppData"; }

  // The start-up steps; called once, from GetInstance.
  void Init();
  // Pushes `form` just above the form being processed.
  bool Push(Ptr<selka::tessel::form::FormBase> form);

  // The rank (0 to 6) of `value` against a parameter's thresholds.
  static int32_t GetParamRank(int32_t param, int32_t value);

  // The generator of Random and RandomChoice; which draws come from it and which from the helper
  // library's is told beside Lib::random().
  static java::util::JRandom& random();

  // ---- system save (system_save.cpp) ----

  // sysSave_ from the defaults; the effect level is 0 on "ap" platforms with MUTE_SE.
  void InitSystemSaveData();
  // Loads the system save from `data`, or from its record when `data` is null. False only when
  // `data` is null and the store holds no record at all; a damaged record raises.
  bool LoadSystem(const Array<int8_t>& data);

  // ---- slot saves, carry-over and new games (slot_save.cpp, slot_tables.cpp, carry_over.cpp,
  // transfer.cpp) ----

  // Carry-over data exist.
  bool IsTakeData();
  // When the carry-over data were stored, as "yyyy/MM/dd/HH:mm:ss"; empty without them.
  String GetTakeDataTime();
  // Starts a new game in slot `slot` (0 or 1) and makes it current: the team `saveName`, its
  // leader `humanName` of job `jobID` and `gender`, in play mode `startMode` (0 normal, 1 hard, 2
  // nightmare), with the stored carry-over data when `takeData` and there are any. The system
  // save is written; the slot's records are not until the first save.
  void NewGame(int32_t slot, const String& saveName, const String& humanName, bool takeData,
               int32_t startMode, int32_t jobID, int32_t gender);
  // Makes slot `slot` current and loads its manual or automatic record, or `saveData` when given.
  // Throws on failure, after showing the step it reached; what was loaded by then stays.
  void LoadGame(int32_t slot, const Array<int8_t>& saveData, bool autoSave);
  // Writes the game in progress into the manual or automatic record of the current slot, after
  // copying the record there into its backup when it reads. Runs on the UI thread under the save
  // lock; every save goes through SaveRecorder::SaveGame.
  void _saveGame(bool autoSave);
  // The end of every slot save, once its blocks are filled: the record is serialised, its blocks
  // emptied, and it is written into the manual or automatic record of the current slot; then the
  // slot's summary is set and the system save written. A failed write leaves the stored record
  // and the summary as they were, and raises.
  void WriteSlotSave(bool autoSave);
  // The slot save of slot `slot` as stored in its manual or automatic record, or read from
  // `saveData` when given; raises when it is missing or does not read.
  // The saved tables' part of the slot save `save_`, read into the tables; a record the table no
  // longer has is passed over, and a block that does not read raises.
  void LoadSlotTables();
  static Ref<selka::tessel::util::Property> ReadSlotSave(int32_t slot,
                                                         const Array<int8_t>& saveData,
                                                         bool autoSave);
  // One table whose per-game part goes into the slot save, and the block that holds it; a null
  // table or a block of -1 is passed over by the writer and the reader.
  struct SavedTable {
    Array<Ref<data::BaseData>> table;
    int32_t block = -1;
  };
  // The saved tables in their stored order, built anew on each call.
  Array<SavedTable> GetDataList();
  // Resets the per-game state: a fresh play screen, no walkers or merchants, every saved table
  // back to its new-game state.
  void InitGameData();
  // Stores what the next game inherits of the game in progress in the system save, and writes
  // it.
  void SaveNextGame();
  // Adds the carry-over data stored by SaveNextGame to the game just created.
  void LoadNextGame();
  // The tables' part of the carry-over: owned equipment (with what the crew wear), items,
  // facilities, jobs, dice-board and medal-shop items, prizes, the monster book and install
  // bonuses. SaveNextGame and LoadNextGame run these between the player's record and the veterans.
  void SaveTakeTables();
  void LoadTakeTables();
  // The play seconds of a carry-over player record; 0 when the record cannot be read.
  int32_t GetTakeDataPlayTime(Ptr<java::io::DataInputStream> stream);
  // The transfer-password text of `src`: checksum and packed bytes, scrambled with the transfer
  // key, as Base64. PassworDecode gives the bytes back, or null for text that is malformed or
  // fails its checksum.
  static String PasswordEncode(const Array<int8_t>& src);
  static Array<int8_t> PassworDecode(const String& src);
  // Maps x from the range c1 onto the range c2, in single precision; `ch_limit` holds the result
  // to c2 when x lies beyond either end of c1.
  static float RateConvert(float x, float c1_min, float c1_max, float c2_min, float c2_max,
                           bool ch_limit);
  // The pound key switches the build assist of the game in progress; true when it was pressed.
  bool UpdateBuildAssistButton();
  // The 9 key switches the player's high speed while any is left; true when it was pressed.
  bool UpdateHighSpeedButton();
  // A calendar in the game's time zone at `ms`, on the shared date object.
  Ref<java::util::JCalendar> GetCalendar(int64_t ms) override;

  // ---- music and effects (sound.cpp) ----

  void PlayBgm(int32_t bgm);
  void ResumeBgm();
  int32_t GetMainBGM() const { return 0; }
  // Requests effect `se` (0 to 51) for this frame.
  void PlaySe(int32_t se);
  // Plays this frame's requests: the two latest (one on a weak device), none again within the
  // gap; the rest are discarded.
  void PlaySeFinal();
  void PlayJingle(int32_t jingle);
  // The sound `id` of the sound set; null without the set or outside it.
  Ptr<selka::tessel::ui::SoundBase> GetSound(int32_t id);

  // ---- medals (medal.cpp) ----

  static int32_t ConvCoinType(int32_t logType);
  int64_t GetMedal();
  int64_t AddMedal(int32_t add, Ptr<system::billing::ui::BillingItem> item, int32_t logType,
                   const Array<int32_t>& logParams);
  int64_t AddMedal(int32_t add, int32_t logType, const Array<int32_t>& logParams);
  int64_t AddMedal(int32_t add, Ptr<system::billing::ui::BillingItem> item);
  int64_t SubMedal(int32_t sub, int32_t logType, const Array<int32_t>& logParams);
  int64_t GetOldMedalNum();
  int64_t SubTicket(int32_t sub, int32_t addType);
  int64_t GetTicketNum();

  // ---- seasons, time zone and calendar (time.cpp) ----

  int32_t GetSeason(int32_t month) const;
  int32_t GetSeasonTime(int32_t month, int32_t time) const;
  int32_t GetSeasonHour(int32_t month, int32_t time) const;
  Ref<java::util::JTimeZone> GetSystemTimeZone();
  Ref<java::util::JTimeZone> GetTimeZone();
  static int64_t GetTimeMillis(int64_t offset = 0);
  // {year, month 1-12, day, weekday 0-6 from Sunday, hour, minute, second, millisecond} in a
  // shared buffer.
  Array<int32_t> GetCalendar2();
  Array<int32_t> GetCalendar2(int64_t time, bool currentTimeZone);
  static bool CheckTimeZone(int32_t time, int32_t start, int32_t end);

  // ---- services (services.cpp) ----

  bool isEN() const override;
  bool isSC() const override;
  bool isTC() const override;
  bool isKO() const override;
  static bool isThirdLanguage();

  int64_t GetHighScore();
  void SetHighScore(int64_t score);
  int64_t GetNetHighScore();
  void SetNetHighScore(int64_t score);
  int64_t GetMoneyHighScore();
  void SetMoneyHighScore(int64_t score);
  int64_t GettMoneyNetHighScore();
  void SettMoneyNetHighScore(int64_t score);

  String GetHttpErrorText();
  // Appends to the system save's error log, keeping its newest ERROR_LOG_MAX characters, and
  // writes the system save; a failed write is ignored.
  void AddErrorLog(const String& log);
  static constexpr int32_t ERROR_LOG_MAX = 1024;

  // ---- fixed events (game/model/player/player/fixed_events.cpp) ----

  // Queues fixed event `index` for the following logic ticks, told of the character it concerns
  // and of the text for its placeholders; false when there is no such event, or when it may run
  // once a game and has run.
  bool StartEvent(int32_t index, int32_t charType = data::Talk::TALK_DEFAULT, int32_t charIndex = 0,
                  const String& rep = u"") override;
  bool StartEvent(int32_t index, const String& rep) {
    return StartEvent(index, data::Talk::TALK_DEFAULT, 0, rep);
  }
  // Event `index` has been started at least once this game; false for a number without an event.
  bool CheckEvent(int32_t index);
  // The logic tick's share of the fixed events, for the screen `state` that runs it: at most one
  // event starts by itself (only on the game screen, and only while none is queued), every queued
  // event runs on to its next screen, and the first waiting screen is pushed. True when a screen
  // was pushed, and the caller then ends its tick.
  bool ExeEvent(int32_t state);

  // The screens that the game object and the fixed events open belong to the screen families
  // above it. The screen table sets every maker once at start-up; asking for a screen whose maker
  // is unset raises MissingHookException.
  struct GameScreens {
    // The touch and pad surfaces, set up when the game object starts, before its screens.
    std::function<void()> surfaces;
    // The screens that the game object keeps: the boot screen and the title, made when it starts,
    // and the main screen, made then and anew for every new game.
    std::function<Ref<form::BootForm>()> boot;
    std::function<Ref<form::TitleForm>()> title;
    std::function<Ref<form::GameForm>()> game;
    // Tells the boot screen that it starts again after a data transfer.
    std::function<void(Ptr<form::BootForm> boot)> rebootAfterTransfer;
    // Conversation `talk`, by talker kind and character, its placeholders filled from `rep`.
    std::function<Ref<selka::tessel::form::FormBase>(int32_t talk, int32_t charType,
                                                     int32_t charIndex, const String& rep)>
        talk;
    // News article `news`, its placeholders filled from `rep`.
    std::function<Ref<selka::tessel::form::FormBase>(int32_t news, const String& rep)> news;
    // The opening of hidden home-port area `hide`.
    std::function<Ref<selka::tessel::form::FormBase>(int32_t hide)> hideAreaOpen;
    // The first ship's arrival.
    std::function<Ref<selka::tessel::form::FormBase>()> shipGet;
    // The reward of a reward descriptor, granted when the screen closes.
    std::function<Ref<selka::tessel::form::FormBase>(const Array<int32_t>& reward)> getEvent;
    // The courses `courses` opening at home-port area `area`.
    std::function<Ref<selka::tessel::form::FormBase>(
        Ptr<data::WharfArea> area, Ref<java::util::Vector<data::CourseData>> courses)>
        openQuest;
    // The opening of land area `area` on the world map.
    std::function<Ref<selka::tessel::form::FormBase>(Ptr<data::LandArea> area)> openLandArea;
    // The conditions of the prizes `prizes`, in the prize screens' order, in mode `mode`.
    std::function<Ref<selka::tessel::form::FormBase>(int32_t mode,
                                                     Ref<java::util::Vector<data::Prize>> prizes)>
        prizeTermList;
    // The big picture `picture` with the lines of `text`.
    std::function<Ref<selka::tessel::form::FormBase>(int32_t picture, const String& text)> bigEvent;
    // The auto-save screen, dimming what lies behind it when `backAlpha`.
    std::function<Ref<selka::tessel::form::FormBase>(bool backAlpha)> autoSave;
    // The notice that medals bought before have arrived.
    std::function<Ref<form::SubForm>()> buyedMedalReceive;
    // The game screen draws its field anew.
    std::function<void()> resetOffscreen;
    // The game screen's zoom back at its defaults, its camera centred on field point (x, y).
    std::function<void(int32_t x, int32_t y)> centreField;
  };
  static GameScreens& Screens();
  // Whether translucent fills may be drawn: the graphics support them and the quality setting of
  // the game in progress allows them (or no game is loaded).
  bool CheckQuality() override;
  // The common sprite set, for the helper library.
  Ptr<selka::tessel::ui::ResourceManager> GetCommonResources() override { return resCom_; }

  bool FormAdd(Ptr<selka::tessel::form::FormBase> form);
  bool RemoveAllMenuForms();
  bool RemoveAllSubForms();

  bool IsViewMode();
  bool IsTimeEffectEnable();
  String Replace(const String& text, const String& args);
  Ref<java::util::Vector<game::Human>> GetShipInCarpenter();
  static void Gc();
  void CheckExecutedEvent();
  void SendSaveData(const String&) {}                 // Saves reach the service only as the
  void SendSaveData(const String&, const String&) {}  // cloud backup, and the resources come
  void ResourceReDownload() {}                        // with the game: nothing to send or fetch.

  // ---- score, ranking and data-file requests (app_data_online.cpp) ----

  // `query` followed by `param`, or "" when `param` is none.
  static String MakeQuery(const String& query, const String& param);
  String CgiRegistScoreURL(const String& m, const String& s, const String& r) const;
  Array<int8_t> CgiRegistScore(const String& m, const String& s, const String& r);
  String CgiGetScoreURL(const String& m) const;
  Array<int8_t> CgiGetScore(const String& m);
  String CgiRankingURL(const String& m, const String& r, const String& p) const;
  Array<int8_t> CgiRanking(const String& m, const String& r, const String& p);
  // The address of data file `file` (".dat") in folder `dir` of the data directory; none `dir`
  // leaves the folder out.
  static String PhpDlFileURL(const String& dir, const String& file);
  Array<Array<int8_t>> PhpDlFile(const String& dir, const String& file);
  // Asks the service to drop the player's friend entry; the reply is not read and a failure is
  // swallowed.
  static void ConnectFriendDelete();
  // The friend-removal request before the client's address is added.
  static String FriendDeleteCgi(const String& package, int64_t userId);

  // The title's account-deletion button, shown only with IsAccountDeleteEnable: drawn with its
  // point moved by the anchor bits, and its touch area registered.
  static void AccountDeleteButton(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                                  int32_t anchor);
  // 1 when the event is the button's (an up event opens the account-deletion screen), else 0.
  static int32_t AccountDeleteEvent(Ptr<selka::tessel::surface::TouchEvent> e);
  static constexpr int32_t TOUCH_ID_ACCOUNT_DELETE = 3;
  static constexpr int32_t TOUCH_VALUE_ACCOUNT_DELETE = 20220808;

  // ---- screens and their shared drawing ----

  // Whether `form` is the top of the screen stack.
  bool IsTopForm(Ptr<selka::tessel::form::FormBase> form);
  // The title and the boot screen as screens of the stack, for the screens that go back to them.
  Ptr<selka::tessel::form::FormBase> GetTitleScreen();
  // The boot screen, told first that it starts again after a data transfer.
  Ptr<selka::tessel::form::FormBase> GetBootScreenAfterTransfer();
  // The language is Thai.
  bool isTH() const;
  // A framed window centred on the game surface, shifted by (addX, addY), with the title on its
  // bar (raised with `titleBarUp`); with `origin` the origin of `g` moves to its corner. Returns
  // the title bar's {x, y, width}.
  Array<int32_t> DrawWindow(Ptr<selka::tessel::ui::Graphics> g, int32_t width, int32_t height,
                            int32_t addX, int32_t addY, const String& title, bool origin,
                            bool titleBarUp, bool front);
  Array<int32_t> DrawWindow(Ptr<selka::tessel::ui::Graphics> g, int32_t width, int32_t height,
                            int32_t addX, int32_t addY, const String& title, bool origin,
                            bool front);
  Array<int32_t> DrawWindow(Ptr<selka::tessel::ui::Graphics> g, int32_t width, int32_t height,
                            int32_t addX, int32_t addY, const String& title, bool origin);
  // A framed window centred in a viewW × viewH view (the game surface unless given), its bar
  // `titleBarOffY` above the top (14 when 0). Returns the title bar's {x, y, width}.
  Array<int32_t> DrawWindowBase(Ptr<selka::tessel::ui::Graphics> g, int32_t width, int32_t height,
                                int32_t addX, int32_t addY, const String& title,
                                int32_t titleBarOffY, bool front);
  Array<int32_t> DrawWindowBase(Ptr<selka::tessel::ui::Graphics> g, int32_t width, int32_t height,
                                int32_t addX, int32_t addY, const String& title,
                                int32_t titleBarOffY, bool front, int32_t viewW, int32_t viewH,
                                bool origin);
  Array<int32_t> DrawWindowBase(Ptr<selka::tessel::ui::Graphics> g, int32_t width, int32_t height,
                                int32_t top, const String& title, bool origin = false);
  Array<int32_t> DrawWindowBase(Ptr<selka::tessel::ui::Graphics> g, int32_t width, int32_t height,
                                int32_t addX, int32_t addY, const String& title,
                                int32_t titleBarOffY) {
    return DrawWindowBase(g, width, height, addX, addY, title, titleBarOffY, false);
  }
  // The top-left corner of a window centred on the game surface.
  Array<int32_t> GetWindowOrigin(int32_t width, int32_t height, int32_t top);
  // The blue title-bar box.
  void DrawSubBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h);
  // A window's frame and background without a title; the clip is cleared afterwards.
  void DrawWindowBack(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t width,
                      int32_t height);
  void DrawMiniWindow(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t width,
                      int32_t height);
  // The inner box between two corners.
  void DrawBoxOrignal(Ptr<selka::tessel::ui::Graphics> g, int32_t x1, int32_t y1, int32_t x2,
                      int32_t y2);
  void DrawBoxOrignal(Ptr<selka::tessel::ui::Graphics> g, int32_t x1, int32_t y1, int32_t x2,
                      int32_t y2, bool head);
  void DrawBoxCorner(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                     int32_t h);
  // Rounded rectangles in the current colour, and filled with an outline.
  void DrawArcRect(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                   int32_t r);
  void FillArcRect(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                   int32_t r);
  void DrawFillArcRect(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                       int32_t h, int32_t r, int32_t r0, int32_t g0, int32_t b0, int32_t r1,
                       int32_t g1, int32_t b1);
  void DrawFillArcRect(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                       int32_t h, int32_t r, int32_t color1, int32_t color2);
  // A bevelled box; `colors` holds the edge, face, light and shadow colours.
  void Draw3DBox(Ptr<selka::tessel::ui::Graphics> g, int32_t ox, int32_t oy, int32_t w, int32_t h,
                 const Array<int32_t>& colors);
  // The overlap of two rectangles, {x, y, width, height}, never negative in size.
  Array<int32_t> GetContainRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2,
                                int32_t y2, int32_t w2, int32_t h2);
  // The window at vertical offset `top`, the origin of `g` left alone.
  Array<int32_t> DrawWindow(Ptr<selka::tessel::ui::Graphics> g, int32_t width, int32_t height,
                            int32_t top, const String& title) {
    return DrawWindow(g, width, height, 0, top, title, false, false);
  }
  void DrawBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
    DrawBoxOrignal(g, x, y, x + w, y + h);
  }
  // Draws shortcut icon `type`, pressed or not, and returns its {x, y, w, h}, in a buffer shared
  // by every call.
  Array<int32_t> DrawShortcutIcon(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x,
                                  int32_t y, bool isTouch);

  // ---- new games and carry-over ----

  // Converts the campaign table for this title once the master data are read.
  void ConvCampaignQV();

  // ---- geometry (geometry.cpp) ----

  int32_t TransormTopViewX(int32_t isoX, int32_t isoY) const;
  int32_t TransormTopViewY(int32_t isoX, int32_t isoY) const;
  Array<int32_t> TransormTopView(int32_t isoX, int32_t isoY);
  int32_t TransormIsometricViewX(int32_t topX, int32_t topY) const;
  int32_t TransormIsometricViewY(int32_t topX, int32_t topY) const;
  Array<int32_t> TransormIsometricView(int32_t topX, int32_t topY);
  Array<int32_t> GetCrossPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool side);
  Array<Array<int32_t>> GetCrossPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  Array<int32_t> RotatePoint(int32_t x, int32_t y, int32_t dir);
  Array<float> RotatePoint(float x, float y, int32_t dir);
  Array<int32_t> RotateCellPoint(float x, float y, int32_t dir);
  // `aPoint` holds the corners as {x, y} pairs, in order.
  bool CheckPointInPolygon(int32_t x, int32_t y, const Array<Array<int32_t>>& aPoint) const;
  Array<int32_t> CompositeRect(const Array<int32_t>& rc1, const Array<int32_t>& rc2);
  Array<int32_t> CompositeRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2,
                               int32_t y2, int32_t w2, int32_t h2);
  Array<int16_t> CompositeRect(const Array<int16_t>& rc1, const Array<int16_t>& rc2);
  Array<int16_t> CompositeRectShort(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2,
                                    int32_t y2, int32_t w2, int32_t h2);
  Array<int32_t> GetEvenlyDivisionArea(int32_t left, int32_t right, int32_t padding, int32_t index,
                                       int32_t max);
  static Array<int32_t> GetImageRect(Ptr<selka::tessel::ui::Image> img);
  static Array<float> GetInscribedCircle(float ax, float ay, float bx, float by, float cx,
                                         float cy);
  static Array<float> GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx,
                                             float cy);
  static Array<float> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                        int32_t side);
  static int32_t RoundFloat(float value);
  int32_t RotaryMotion(float angle, float scale) const;
  int32_t FrameToMilliSecond(int32_t frame) const;
  int64_t DateToTime(int32_t year, int32_t month, int32_t day, int32_t time) const;
  int32_t DateToDays(int32_t year, int32_t month, int32_t week) const;

  // ---- sprite variants, strips and lights (app_data_sprites.cpp) ----

  // Quality settings of the game save.
  static constexpr int32_t QUALITY_HI = 0;
  static constexpr int32_t QUALITY_MIDDLE = 1;
  static constexpr int32_t QUALITY_LOW = 2;

  // Every picture of `frame` cut or stretched to per-mille sizes of its cell, or of maxWidth ×
  // maxHeight where given (-1 keeps the cell's): a gauge fills a width with 1000, 1000 and a
  // maxWidth. With a null `g` nothing is drawn. Returns the place and largest size drawn, in a
  // buffer shared by every call.
  Array<int32_t> DrawSeb(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                         Ptr<selka::tessel::ui::Seb> seb,
                         const Array<Ref<selka::tessel::ui::Image>>& imgs, int32_t frame,
                         int32_t w1000, int32_t h1000, int32_t maxWidth = -1,
                         int32_t maxHeight = -1);
  // Every picture of `frame` with its cell taken from the one image `img`.
  void DrawSeb(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
               Ptr<selka::tessel::ui::Seb> seb, Ptr<selka::tessel::ui::Image> img, int32_t frame);
  // Every picture of `frame` from the ucnt-th cell to the right of its own.
  void DrawSebU(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                Ptr<selka::tessel::ui::Seb> seb, const Array<Ref<selka::tessel::ui::Image>>& imgs,
                int32_t frame, int32_t ucnt);
  // Line `layer` of `frame` only, from the ucnt-th cell to the right while that lies inside.
  void DrawSebU(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                Ptr<selka::tessel::ui::Seb> seb, const Array<Ref<selka::tessel::ui::Image>>& imgs,
                int32_t frame, int32_t layer, int32_t ucnt);
  // Every picture of `frame` from the vcnt-th cell below its own while that lies inside.
  void DrawSebV(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                Ptr<selka::tessel::ui::Seb> seb, const Array<Ref<selka::tessel::ui::Image>>& imgs,
                int32_t frame, int32_t vcnt);
  // The frame placed mirrored about x; the pictures themselves are not mirrored.
  void DrawSebReverse(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                      Ptr<selka::tessel::ui::Seb> seb, int32_t frame,
                      const Array<Ref<selka::tessel::ui::Image>>& imgs);
  // One sprite record from `img`, flipped as the record says.
  void DrawSebImage(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                    const Array<int32_t>& sp2, Ptr<selka::tessel::ui::Image> img);
  // Every picture of `frame` stretched to width × height (-1 keeps the cell's).
  void DrawSebScale(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                    Ptr<selka::tessel::ui::Seb> seb, int32_t frame, int32_t width, int32_t height);
  // The frame's bounding box placed at (x, y), in a buffer shared by every call.
  Array<int32_t> GetBRectSeb(Ptr<selka::tessel::ui::Seb> seb, int32_t x, int32_t y, int32_t frame);
  // Copies of sheet `seb` side by side from x until x + w; layer -1 draws every layer.
  void DrawLong(Ptr<selka::tessel::ui::Graphics> g, Ptr<selka::tessel::ui::ResourceManager> res,
                int32_t seb, int32_t frame, int32_t layer, int32_t x, int32_t y, int32_t w);
  // A strip scrolled by addX that covers two copies left of x and one right of x + width.
  void DrawRepeat(Ptr<selka::tessel::ui::Graphics> g, Ptr<selka::tessel::ui::ResourceManager> res,
                  int32_t seb, int32_t frame, int32_t x, int32_t y, int32_t layer = -1,
                  int32_t width = 240, int32_t addX = 0);
  // The same strip of copies scaled by scaleW × scaleH across areaW.
  void DrawScaleRepeat(Ptr<selka::tessel::ui::Graphics> g,
                       Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb, int32_t frame,
                       int32_t layer, int32_t x, int32_t y, int32_t areaW, int32_t addX,
                       float scaleW, float scaleH);
  // A glowing spot of strength `frame` (0 to 255), drawn only where soft effects may be.
  void DrawLight(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t seb,
                 int32_t frame, int32_t sizeOff);
  static int32_t Clamp(int32_t val, int32_t min, int32_t max);

  // ---- numbers, meters, gauges and icons (app_data_numbers.cpp) ----

  // The digits of `value` from the frames of common sheet `seb`, placed at (x, y) by `anchor`,
  // each character `padding` apart; header and footer letters are frames of the same sheet.
  void DrawNumImage(Ptr<selka::tessel::ui::Graphics> g, int32_t seb, int64_t value, float x,
                    float y, int32_t padding = 0, int32_t anchor = 1) override;
  void DrawNumImage(Ptr<selka::tessel::ui::Graphics> g, int32_t seb, const String& header,
                    int64_t value, const String& footer, float x, float y, int32_t padding = 0,
                    int32_t anchor = 1) override;
  void DrawNumImage(Ptr<selka::tessel::ui::Graphics> g, Ptr<selka::tessel::ui::ResourceManager> res,
                    int32_t seb, const String& header, int64_t value, const String& footer, float x,
                    float y, int32_t padding, int32_t anchor) override;
  // A text of digits and sheet letters; returns its width.
  int32_t DrawNumImage(Ptr<selka::tessel::ui::Graphics> g, int32_t seb, const String& value,
                       float x, float y, int32_t padding = 0, int32_t anchor = 17) override;
  // A text of digits that bounce by `table`, each `interval` frames after its neighbour; in
  // reverse they appear from the right.
  static void DrawNumAnime(Ptr<selka::tessel::ui::Graphics> g, const String& value, int32_t seb,
                           float x, float y, int32_t padding, int32_t anchor,
                           const Array<int32_t>& table, int32_t frame, bool reverse,
                           int32_t interval);
  // A meter of scaleNum thin columns, filling from the right when `reverse`.
  void DrawMeter(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t value,
                 int32_t max, int32_t scaleNum, bool reverse, int32_t anchor);
  void DrawMeter(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t value,
                 int32_t max, int32_t scaleNum, bool reverse, int32_t anchor, int32_t height);
  // A sprite gauge w wide: end pieces, a stretched middle and a fill of value / max.
  void DrawGauge(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w, int32_t value,
                 int32_t max, Ptr<selka::tessel::ui::Seb> seb, int32_t fillFrame = 3);
  void DrawGauge(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w, int32_t value,
                 int32_t max, Ptr<selka::tessel::ui::Seb> seb, int32_t bgLeftFrame,
                 int32_t bgRightFrame, int32_t bgMiddleFrame, int32_t fillFrame);
  // Ranking gauges are not shown in this game.
  void DrawRankingGauge(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                        int32_t value, int32_t max, int32_t color);
  // An easing from v0 to v1 over the first half of `length` and back over the second.
  static int32_t Easing2(int32_t v0, int32_t v1, int32_t length, int32_t frame, int32_t edging);
  // The icon and the meter of a knowledge kind (KNOW_); `ratio` is in percent.
  static void DrawKnowIcon(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x, int32_t y);
  static void DrawKnowMater(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t ratio,
                            int32_t x, int32_t y, bool isShort);
  // Level pictures whose frame grows with every second level.
  void DrawAnalyzeBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t lv);
  void DrawShopGoods(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t lv);
  void _drawAnalyzeBox(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t lv,
                       Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb);

  // ---- map effects, effect sheets and popups (app_data_effects.cpp) ----

  // A map effect: its kind, the base type of its map, its place on the map, its sheet and its
  // age in logic ticks.
  static constexpr int32_t EFFECT_ID = 0;
  static constexpr int32_t EFFECT_MAP_ID = 1;
  static constexpr int32_t EFFECT_X = 2;
  static constexpr int32_t EFFECT_Y = 3;
  static constexpr int32_t EFFECT_SEB = 4;
  static constexpr int32_t EFFECT_FRAME = 5;
  static constexpr int32_t EFFECT_END = 6;
  static constexpr int32_t EFF_TYPE_DESTRUCT = 0;
  static constexpr int32_t EFFECT_CHIP_PARAM_UP = 1;
  // A popup's state: its character (-1 for a plain notice), its x from the popup origin, the
  // frame of its step, the step (sliding in, shown, sliding out) and how long it stays.
  static constexpr int32_t POPUP_CHAR = 0;
  static constexpr int32_t POPUP_X = 1;
  static constexpr int32_t POPUP_FRAME = 2;
  static constexpr int32_t POPUP_STEP = 3;
  static constexpr int32_t POPUP_END_TIME = 4;
  static constexpr int32_t POPUP_END = 5;
  // A queued popup notice: its laid-out text and its POPUP_ state.
  class Popup : public Object {
   public:
    Ref<selka::tessel::ui::TextLayout> text_;
    Array<int32_t> state_;
  };

  void AddEffect(int32_t type, int32_t mapID, int32_t x, int32_t y, int32_t seb);
  // Ages the effects and drops those that have played out; once a logic tick.
  void UpdataEffect();
  // Registers the effects of `map` for the depth-sorted drawing, above everything of the map.
  void RegistZSortEffect(Ptr<game::map::MapBase> map, int32_t ofx, int32_t ofy);
  void DrawMainAreaEffect(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);
  bool SearchEffect(int32_t type);
  // Draws a frame of effect sheet `seb` (the sheet's current frame unless given), playing its
  // sound marker when `se` and flashing its hit marker when `hit`; a frame outside the sheet
  // draws nothing.
  void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb) override;
  void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb,
                  bool se) override;
  void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb, int32_t frame,
                  bool se = true, bool hit = false, int32_t overrideSeID = -1) override;
  // The sound of effect sheet `seb`, or `overrideSeID`, while the game screen is on top.
  void PlayEffectSe(int32_t seb, int32_t overrideSeID);
  int32_t GetEffectMaxFrame(int32_t seb) override;
  // Whether frame `frame` of effect sheet `seb` carries the hit marker.
  bool CheckEffectHit(int32_t seb, int32_t frame) override;

  // Queues a popup notice for the game screen unless the same text is queued already.
  void AddPopup(const String& txt) override;
  void AddPopup(const String& txt, int32_t charID, int32_t time) override;
  void RemoveAllPopup();
  // Moves the first popup on; once a frame.
  void UpdataPopup();
  // Draws the first popup; at x 240 its drawing point is (ofx + 240, ofy).
  void DrawPopup(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);

  // ---- the depth-sorted renderer (app_data_zsort.cpp) ----

  // Empties every list, or list `listId`; the records stay for reuse.
  void ClearZSortObjects();
  void ClearZSortObjects(int32_t listId);
  // Adds an entry to list `zlist`; a list outgrows its capacity by GAME_OBJECT_MAX records.
  void InsertGameObject(int32_t zlist, int32_t type, int32_t id, int32_t depth, int32_t seb,
                        int32_t frame, int32_t x, int32_t y, int32_t flag = 0, int32_t layer = -1,
                        int32_t alpha = 255, Ptr<Object> opt = nullptr);
  // An entry that draws object `obj`.
  void InsertGameObject(int32_t zlist, int32_t type, int32_t depth, int32_t x, int32_t y,
                        Ptr<Object> obj);
  void InsertGameObject(int32_t zlist, int32_t type, int32_t depth, int32_t seb, int32_t frame,
                        int32_t x, int32_t y, Ptr<Object> obj);
  // Sorts a list by depth, equal depths in the order they were inserted; each entry's depth
  // becomes its position. `quick` has no effect.
  void Zsort(int32_t zlist, bool quick = false);
  // Draws the entries of a list whose type bit is in `typeBits`, back to front; with
  // `checkDepth` the entries are walked and nothing is drawn.
  void DrawZSortObjects(Ptr<selka::tessel::ui::Graphics> g, int32_t zlist,
                        int32_t typeBits = GOBJTYPEBITS_ALL, bool checkDepth = false);
  // Draws one entry whose kind belongs to a part of the game above the game object: the walkers,
  // fighters, bullets, ships, deck buildings, world-map tiles, home-port buildings, eggs and the
  // player's marks. Each part sets the drawers of its kinds at start-up; an entry of a kind
  // without one raises MissingHookException.
  using ZSortDrawer = std::function<void(Ptr<selka::tessel::ui::Graphics> g,
                                         const Array<int32_t>& entry, Ptr<Object> obj)>;
  void SetZSortDrawer(int32_t type, ZSortDrawer drawer);
  // The object of a GOBJTYPE_SEARCH_DROP_ITEM entry: kind 0 an item element of `id_` at
  // `level_`, kind 1 a casket, kind 2 the crew member `crew_`.
  class ZSortDrop : public Object {
   public:
    int32_t kind_ = 0;
    int32_t id_ = 0;
    int32_t level_ = 0;
    Ref<Object> crew_;
  };
  // Sorting helpers over the first `length` entries of an entry array, by GOBJP_DEPTH.
  void ShellSort(const Array<Array<int32_t>>& ary, int32_t length);
  void QuickSort(const Array<Array<int32_t>>& a, int32_t size);
  // Of the first two different depths in a[i..j], the index of the larger; -1 when all are equal.
  int32_t Pivot(const Array<Array<int32_t>>& a, int32_t i, int32_t j);
  // Puts the entries of a[i..j] with depth below x first; returns the first with depth >= x.
  int32_t Partition(const Array<Array<int32_t>>& a, int32_t i, int32_t j, int32_t x);

  // ---- routes and visitor queues (app_data_routes.cpp) ----

  // The reached neighbour of cell (x, y) with the lowest total cost over layer `routeType` (0 or
  // 1; -1 tries layer 0 and then layer 1), or null.
  Ptr<game::map::RouteNode> GetNearNeighborNode(
      Ptr<game::map::MapBase> map, const Array<Array<Ref<game::map::RouteNode>>>& nodeMap,
      int32_t x, int32_t y, int32_t routeType);
  // The chip at (xi, yi) when one of its open edges leads to a reached node, else null.
  Ptr<game::map::ChipBase> GetLowestMapChip(Ptr<game::map::MapBase> map,
                                            const Array<Array<Ref<game::map::RouteNode>>>& nodeMap,
                                            int32_t xi, int32_t yi);
  // Nothing to load: the game's data come with the resources.
  void LoadGameData() {}
  // The last queue place taken in front of cell (xi, yi) of storey `level` by walkers of list
  // `humanType`, or by the visiting merchants; -1 when nobody waits there.
  int32_t GetVisitLastLineQueueIndex(int32_t humanType, int32_t level, int32_t xi, int32_t yi);
  int32_t GetVisitMerchantLastLineQueueIndex(int32_t humanType, int32_t level, int32_t xi,
                                             int32_t yi);
  // The map position of queue place `index` in front of cell (ax, ay), facing `dir`.
  Array<int32_t> GetVisitOrderPosition(Ptr<game::map::MapBase> map, int32_t ax, int32_t ay,
                                       int32_t index, int32_t dir);

  // ---- what the sub-screens ask of the game object (screen_queries.cpp) ----

  // The event messages, one "kind,picture,text" a line.
  static inline Array<String> eventMsgs_;
  // The soft key that shows label `label` (a SOFT_ index), or one of the keys `key`, was pressed
  // this frame.
  bool IsPushSoftLabel(int32_t label, int32_t key = 0);
  // Opens the auto-save screen, which saves the game into the current slot's automatic record
  // once a frame has been drawn: over the current screen, dimming it when `backAlpha`, or just
  // above `form`. The result is the push's.
  bool AutoSave(bool backAlpha = false);
  bool AutoSave(Ptr<selka::tessel::form::FormBase> form, bool backAlpha = false);
  // A command button animated by `frame`; returns its touch rectangle, shared by every call.
  Array<int32_t> DrawCommand(Ptr<selka::tessel::ui::Graphics> g, const String& str, int32_t x,
                             int32_t y, int32_t anchor, bool active, int32_t margin, bool cursor,
                             Ptr<selka::tessel::form::FormBase> form, int32_t frame,
                             int32_t selectTextColor = COLOR_COMMAND_TEXT);
  Array<int32_t> DrawCommand(Ptr<selka::tessel::ui::Graphics> g, const String& str, int32_t x,
                             int32_t y, int32_t w, int32_t anchor, bool active, bool cursor,
                             Ptr<selka::tessel::form::FormBase> form, int32_t frame);
  // The fading slider of a slip-scroll list, upright and across, with its drag area.
  void DrawSlipScroll(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                      int32_t h, int32_t value, int32_t maximum, int32_t largeChange, bool isTouch,
                      int32_t scrollMax);
  void DrawHorizontallScroll(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                             int32_t h, int32_t value, int32_t maximum, int32_t largeChange,
                             bool isTouch, int32_t scrollMax);
  Array<int32_t> DrawCommand(Ptr<selka::tessel::ui::TextFormat> lf,
                             Ptr<selka::tessel::ui::Graphics> g, const String& str, int32_t x,
                             int32_t y, int32_t anchor, bool active, int32_t margin, bool cursor,
                             Ptr<selka::tessel::form::FormBase> form, int32_t frame,
                             int32_t selectTextColor = COLOR_COMMAND_TEXT);
  // A classic sprite scroll bar beside a list; `touch` shows it pressed.
  void DrawVerticalScroll(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t value, int32_t maximum, int32_t largeChange,
                          bool touch = false);

  // ---- numbers and arrays (numbers.cpp, arrays.cpp) ----

  static float Clamp(float val, float min, float max);
  static int64_t Clamp(int64_t val, int64_t min, int64_t max);
  static int32_t ClampMin(int32_t val, int32_t min);
  static int64_t ClampMin(int64_t val, int64_t min);
  static float ClampMin(float val, float min);
  static int32_t ClampMax(int32_t val, int32_t max);
  static int64_t ClampMax(int64_t val, int64_t max);
  static float ClampMax(float val, float max);
  static int32_t Max(int32_t v1, int32_t v2);
  static int32_t Min(int32_t v1, int32_t v2);
  static String Format(int64_t v, int32_t len, char16_t pad);
  static void Randomize(int64_t seed);
  static int32_t Random(int32_t n);
  static int32_t RandomChoice(const Array<int32_t>& ratio);
  static int32_t RandomChoice(const Array<int32_t>& ratio, int32_t ratioTotal);
  static int64_t Sum(const Array<int64_t>& list);
  static int32_t Sum(const Array<int32_t>& list);
  static int32_t Avg(const Array<int32_t>& list);
  static int32_t Search(const Array<int32_t>& array, int32_t key, int32_t none = -1);
  static int32_t Search(const Array<String>& array, const String& key, int32_t none = -1);
  Array<int32_t> SearchScript(const Array<Array<int32_t>>& script, int32_t scrId) const;
  static int32_t GetMinIndex(const Array<int32_t>& list);
  static int32_t GetMaxIndex(const Array<int32_t>& list);
  static int32_t GetMinAbsIndex(const Array<int32_t>& list);
  static int32_t GetMaxAbsIndex(const Array<int32_t>& list);
  static int32_t GetMinValue(const Array<int32_t>& list);
  static int32_t GetMaxValue(const Array<int32_t>& list);
  static int32_t GetMinAbsValue(const Array<int32_t>& list);
  static int32_t GetMaxAbsValue(const Array<int32_t>& list);
  static void Sort(const Array<int32_t>& list, bool order = true);
  void BubbleSort(const Array<int32_t>& list) const;
  static void ArrayInit(const Array<int32_t>& list, int32_t value);
  static void ArrayInit(const Array<bool>& list, bool value);
  static void ArrayInit(const Array<Array<int32_t>>& list, int32_t value);
  static void ArrayInit(const Array<Array<bool>>& list, bool value);
  static void ArrayChange(const Array<int32_t>& list, int32_t index1, int32_t index2);
  static void ArrayChange(const Array<Ref<Object>>& list, int32_t index1, int32_t index2);
  static void ArrayChange(Ptr<java::util::Vector<Object>> list, int32_t index1, int32_t index2);
  static Array<int32_t> ArrayCopy(const Array<int32_t>& list);
  static Array<Array<int32_t>> ArrayCopy(const Array<Array<int32_t>>& list);
  static Array<Array<Array<int32_t>>> ArrayCopy(const Array<Array<Array<int32_t>>>& list);
  static Array<int32_t> ExpandArray(const Array<int32_t>& list, int32_t newLength);
  Array<int32_t> IntegerVectorToIntAry(Ptr<java::util::Vector<int32_t>> ary) const;
  static Array<int32_t> GetIntArray(const String& src);
  static Array<Array<int32_t>> GetInt2Array(const String& src);
  static Array<Array<Array<int32_t>>> GetInt3Array(const String& src);
  Array<int8_t> BooleanToByteArray(const Array<bool>& bools) const;
  Array<bool> SbyteArrayToBoolean(const Array<int8_t>& src, int32_t size = -1) const;
  Array<int8_t> IntToByteArray(const Array<int32_t>& ints) const;
  Array<int32_t> SbyteArrayToInt(const Array<int8_t>& src, int32_t size = -1) const;
  static int64_t IntsToLong(int32_t hi, int32_t lo);

  // ---- fields ----

  static inline Ref<selka::tessel::ui::Canvas> canvas_;
  // The slot (0 or 1) of the game in progress.
  static inline int32_t currentSaveSlot_ = 0;
  static inline bool IsAccountDeleteEnable = false;

  // Persistent screens; frmGame_ is replaced at every new or loaded game.
  Ref<form::BootForm> frmBoot_;
  Ref<form::TitleForm> frmTitle_;
  Ref<form::GameForm> frmGame_;

  // The effect queue of the frame.
  Array<int32_t> playSeTable_{SE_TABLE_SIZE};
  Array<int64_t> playSeTime_{SE_TABLE_SIZE};
  int32_t playSeCount_ = 0;
  Array<int32_t> playSeFinal_table;

  // The campaign logs that the system save keeps, and the net battles of the game in progress.
  Ref<java::util::Vector<game::CampaignLog>> campaignLog_;
  Ref<game::NetBattleData> netBattleData_;
  Array<String> freeBattleDataFileName_;
  Array<int32_t> freeBattleDataRank_;
  Array<String> freeBattleDataUserName_;
  Ref<java::util::Vector<int32_t>> freeBattleList_;

  String platform_;

  // Save bookkeeping. The system-save write takes SaveSystemLockObj_ after the library's save
  // lock, never before it.
  std::recursive_mutex SaveSystemLockObj_;
  Ref<form::SubForm> receiveMedalDialog_;
  int32_t saveLine_ = 0;
  int32_t saveErrLine_ = 0;

  // The music last asked for.
  int32_t oldBgmId_ = -1;

  // Work buffers of the drawing and geometry helpers; a result is overwritten by the next call
  // of the same helper.
  Array<int32_t> crossPointTmp_{2};
  Array<Array<int32_t>> crossPoint2Tmp_;
  Array<int32_t> rotatePoint_tmp{2};
  Array<float> rotatePointF_tmp{2};
  Array<int32_t> rotateCellPoint_tmp{2};
  Array<int32_t> getEvenlyDivisionArea_tmp_{2};
  Array<int32_t> gameObjectSize_{GAME_OBJECT_LAYERS};
  Array<Array<Array<int32_t>>> gameObjects_;
  Array<Array<Ref<Object>>> gameOptObj_;
  Array<int64_t> gameObjectDepth_{0};
  Ref<java::util::Vector<Object>> quickSortBuffer_;
  Array<int32_t> getContainRect_tmp{4};
  Array<int32_t> compositeRect_{4};
  Array<int16_t> compositeRectShort_{4};
  Array<int32_t> getWindowOrigin_tmp{2};
  Array<int32_t> windowBarPos_{3};
  Array<int32_t> drawSeb_tmp{4};
  Array<int32_t> getBRectSeb_tmp{4};
  Array<int32_t> transormTopView_tmp{2};
  Array<int32_t> transormIsometricView_tmp{2};
  Array<int32_t> getNearNeighborNode_list{2};
  Array<int32_t> getVisitOrderPosition_tmp{2};
  Array<int32_t> commandArea_{4};
  Array<int32_t> shortcutArea_{4};
  int32_t drawHorizontallScrollTmp_ = 0;
  int32_t drawSlipScrollTmp_ = 0;

  // Screen effects, pending popups and stocked event screens.
  Ref<java::util::Vector<Array<int32_t>>> effect_;
  Ref<java::util::Vector<Popup>> popupBuff_;
  Ref<java::util::Vector<Object>> popupScriptBuffer_;
  Ref<java::util::Vector<Object>> eventFormStock_;
  // The date object behind GetCalendar.
  Ref<java::util::JDate> date_;

 protected:
  // A save that runs out of memory is tried once more after a collection.
  void OnSaveGame(bool autoSave) override;
  void OnSaveGame() { OnSaveGame(false); }
  // Writes the system save, first copying the record that reads correctly into its backup.
  void OnSaveSystem() override;

 private:
  static inline Ref<AppData> apdat_;

  // GetInstance's first call: makes, stores and starts the single object.
  static Ptr<AppData> MakeInstance();

  // A command sized to its text; `thaiShift` raises the text and cursor 2 pixels for Thai.
  Array<int32_t> DrawCommandText(Ptr<selka::tessel::ui::Graphics> g, const String& str, int32_t x,
                                 int32_t y, int32_t anchor, bool active, int32_t margin,
                                 bool cursor, Ptr<selka::tessel::form::FormBase> form,
                                 int32_t frame, int32_t selectTextColor, bool thaiShift);

  // The drawing of one entry, by its kind.
  void DrawZSortEntry(Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& entry,
                      Ptr<Object> obj);
  void DrawRegisteredEntry(Ptr<selka::tessel::ui::Graphics> g, int32_t type,
                           const Array<int32_t>& entry, Ptr<Object> obj);
  void DrawSearchDropItem(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                          Ptr<Object> obj);
  // The drawers of the kinds of entry that the parts above the game object draw.
  std::array<ZSortDrawer, GOBJTYPE_NET_BONUS + 1> zsortDrawers_;

  void BindResourceArchives();
  void SetUpRecordStore();
  void ListenForWriteErrors();
  void StoreServiceState();
  void StoreCampaignLog();
  void LoadCampaignLog();
  void MedalRefresh();
  void StopAllBgm();
  // The additive flash of an effect's hit marker.
  void DrawHitFlash(Ptr<selka::tessel::ui::Graphics> g, float x, float y);
  // The sub-screens on the stack, top first, that `remove` chooses, are popped.
  bool RemoveSubForms(bool menusOnly);
};

}  // namespace marrowtide::main
