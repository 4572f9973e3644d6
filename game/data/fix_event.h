#pragma once

#include <cstdint>
#include <utility>

#include "game/data/base_data.h"
#include "game/data/talk.h"

namespace selka::tessel::form {
class FormBase;
}
namespace marrowtide::game {
class DelayEvent;
}

namespace marrowtide::data {

// A scripted story, tutorial or notice event. Its condition script decides when it starts by
// itself; its action script is the list of steps it shows (talks, news, rewards, openings). The
// record keeps, for the game in progress, how often the event has been started; an event whose
// oneLimit_ is 0 starts at most once a game. The table is indexed by event number.
class FixEvent : public BaseData {
 public:
  const char* TypeName() const override { return "FixEvent"; }

  // Event numbers that the game's code starts by name.
  static constexpr int32_t EV_FIRST_TALK = 0;
  static constexpr int32_t EV_KING_PRIZE_START = 1;
  static constexpr int32_t EV_KING_PRIZE_END = 2;
  static constexpr int32_t EV_TREASUER_LV_UP_RECEIPT = 3;
  static constexpr int32_t EV_TREASUER_LV_UP_START = 4;
  static constexpr int32_t EV_ADD_SHIP_SIZE_START = 5;
  static constexpr int32_t EV_ADD_SHIP_SIZE_END = 6;
  static constexpr int32_t EV_FIRST_TALK_KING = 7;
  static constexpr int32_t EV_WHARF_BUILD_START = 8;
  static constexpr int32_t EV_WHARF_BUILD_NOW = 9;
  static constexpr int32_t EV_WHARF_BUILD_END = 10;
  static constexpr int32_t EV_START_SURVEY = 11;
  static constexpr int32_t EV_BASE_SIZE_UP_0 = 12;
  static constexpr int32_t EV_BASE_SIZE_UP_1 = 13;
  static constexpr int32_t EV_BASE_SIZE_UP_2 = 14;
  static constexpr int32_t EV_BASE_SIZE_UP_3 = 15;
  static constexpr int32_t EV_EGG_FIRST_HATCHING = 17;
  static constexpr int32_t EV_LAND_POW_DOWN = 18;
  static constexpr int32_t EV_EXT_SMITH_ENABLE = 19;
  static constexpr int32_t EV_FIRST_SELECT_CANNON = 20;
  static constexpr int32_t EV_NET_BATTLE_OPEN = 21;
  static constexpr int32_t EV_NET_BATTLE_SUSPEND = 22;
  static constexpr int32_t EV_HEAL_STAMINA_FIRST = 23;
  static constexpr int32_t EV_HEAL_STAMINA = 24;
  static constexpr int32_t EV_FIRST_ARRIVE_SURVEY = 100;
  static constexpr int32_t EV_FIRST_ESCAPE_SURVEY = 101;
  static constexpr int32_t EV_FIRST_NO_IN_SHIP_MEMBAR = 102;
  static constexpr int32_t EV_FIRST_JOB_MASTER = 103;
  static constexpr int32_t EV_WHARF_BLOCK_LIMIT = 104;
  static constexpr int32_t EV_GOOD_BYE = 105;
  static constexpr int32_t EV_ALL_DEAD = 106;
  static constexpr int32_t EV_NO_MONEY = 107;
  static constexpr int32_t EV_NO_RANK = 108;
  static constexpr int32_t EV_NO_SKILL_SLOT = 109;
  static constexpr int32_t EV_NO_LEARN_SKILL = 110;
  static constexpr int32_t EV_CHANGE_ALL_SIGNAL = 111;
  static constexpr int32_t EV_FIRST_SURVEY = 112;
  static constexpr int32_t EV_FIRST_ALL_DEAD = 113;
  static constexpr int32_t EV_FIRST_HEAVY_EQUIP = 114;
  static constexpr int32_t EV_FIRST_WAREHOUSE_FULL = 118;
  static constexpr int32_t EV_FIRST_PRIZON_FULL = 119;
  static constexpr int32_t EV_FIRST_FIRST_DECK_ENEMY = 121;
  static constexpr int32_t EV_FIRST_COMFORTABLE_200_OVER = 122;
  static constexpr int32_t EV_CREW_FULL = 123;
  static constexpr int32_t EV_FIRST_NO_ROAD = 124;
  static constexpr int32_t EV_EGG_SHOP_GREETING = 139;
  static constexpr int32_t EV_EGG_SHOP_SET = 140;
  static constexpr int32_t EV_EGG_SHOP_HATCHING_START = 141;
  static constexpr int32_t EV_EGG_SHOP_GOOD_BYE = 142;
  static constexpr int32_t EV_SMITH_SHOP_GREETING = 143;
  static constexpr int32_t EV_SMITH_SHOP_FIRST_SELECT = 144;
  static constexpr int32_t EV_SMITH_SHOP_NEXT_SELECT = 145;
  static constexpr int32_t EV_SMITH_SHOP_END = 146;
  static constexpr int32_t EV_SMITH_SHOP_GOOD_BYE = 147;
  static constexpr int32_t EV_POINT_SHOP_GREETING = 148;
  static constexpr int32_t EV_POINT_SHOP_GOOD_BYE = 149;
  static constexpr int32_t EV_CORINA_SHOP_GREETING = 150;
  static constexpr int32_t EV_CORINA_SHOP_GOOD_BYE = 151;
  static constexpr int32_t EV_FIRST_OPEN_BUILD = 152;
  static constexpr int32_t EV_FIRST_OPEN_EQUIP = 153;
  static constexpr int32_t EV_FIRST_OPEN_POEWR = 154;
  static constexpr int32_t EV_FIRST_OPEN_FORCE = 155;
  static constexpr int32_t EV_FIRST_OPEN_FORCE_READER = 156;
  static constexpr int32_t EV_FIRST_OPEN_JOB_CHANGE = 157;
  static constexpr int32_t EV_FIRST_OPEN_GOOD_BYE = 158;
  static constexpr int32_t EV_FIRST_OPEN_SKILL = 159;
  static constexpr int32_t EV_FIRST_OPEN_TREASURE = 160;
  static constexpr int32_t EV_FIRST_OPEN_SIGNAL = 161;
  static constexpr int32_t EV_FIRST_OPEN_INSTALL_BONUS = 162;
  static constexpr int32_t EV_FIRST_OPEN_SIGNAL_COMMAND = 163;
  static constexpr int32_t EV_FIRST_OPEN_NEXT_LAND = 164;
  static constexpr int32_t EV_KING_PRIZE_START_1 = 165;
  static constexpr int32_t EV_KING_PRIZE_START_2 = 166;
  static constexpr int32_t EV_KING_PRIZE_START_3 = 167;
  static constexpr int32_t EV_KING_PRIZE_START_4 = 168;
  static constexpr int32_t EV_KING_PRIZE_END_1 = 169;
  static constexpr int32_t EV_KING_PRIZE_END_2 = 170;
  static constexpr int32_t EV_KING_PRIZE_END_3 = 171;
  static constexpr int32_t EV_KING_PRIZE_END_4 = 172;
  static constexpr int32_t EV_FIRST_SHOP_MATER_FULL = 173;
  static constexpr int32_t EV_NO_POWER = 174;
  static constexpr int32_t EV_WHARF_BUILD_GREETING = 175;
  static constexpr int32_t EV_JOB_CHANGE_NO_KNOW = 176;
  static constexpr int32_t EV_CONTINUE_OVER = 177;
  static constexpr int32_t EV_NET_BATTLE_END = 178;
  static constexpr int32_t EV_TEAM_ADD_FIRST_QUEST = 179;
  static constexpr int32_t EV_FIRST_CAMPAINGN = 180;
  static constexpr int32_t EV_FIRST_NET_BATTLE = 181;
  static constexpr int32_t EV_FIRST_FRIEND_BATTLE = 182;
  static constexpr int32_t EV_BUY_TAKE_DATA = 183;
  static constexpr int32_t EV_FIRST_CHAT = 184;
  static constexpr int32_t EV_BUY_EDIT_FORCE = 185;
  static constexpr int32_t EV_AWAKENING_MONSTER = 186;
  static constexpr int32_t EV_CHEER_UP_ENABLE = 187;
  static constexpr int32_t EV_BUY_CHEER_BATTLE = 188;

  // Condition codes, element 0 of a condition line.
  static constexpr int32_t TERM_MOVE_EVENT = 0;
  static constexpr int32_t TERM_COURSE_CLEAR = 1;
  static constexpr int32_t TERM_ACHIEVE_PRIZE = 2;
  static constexpr int32_t TERM_VISIT_LAND = 3;
  static constexpr int32_t TERM_MONEY = 4;
  static constexpr int32_t TERM_POINT = 5;
  static constexpr int32_t TERM_FRIEND_LV = 6;
  static constexpr int32_t TERM_FRIEND_NUM = 7;
  static constexpr int32_t TERM_RANK = 8;
  static constexpr int32_t TERM_WORLD_POW = 9;
  static constexpr int32_t TERM_VISIT_CITY = 10;
  static constexpr int32_t TERM_TYPE_EGG_NUM = 11;

  // Step codes, element 0 of an action line.
  static constexpr int32_t EVENT_TYPE_TALK = 0;
  static constexpr int32_t EVENT_TYPE_DELAY = 1;
  static constexpr int32_t EVENT_TYPE_NEWS = 2;
  static constexpr int32_t EVENT_TYPE_WAHRF_AREA_OPEN = 3;
  static constexpr int32_t EVENT_TYPE_SHIP_GET = 4;
  static constexpr int32_t EVENT_TYPE_OPEN_COURSE = 5;
  static constexpr int32_t EVENT_TYPE_GET_EQUIP = 6;
  static constexpr int32_t EVENT_TYPE_GET_CHIP = 7;
  static constexpr int32_t EVENT_TYPE_GET_STAMINA = 8;
  static constexpr int32_t EVENT_TYPE_GET_RESOURCES = 9;
  static constexpr int32_t EVENT_TYPE_GET_WHARF_BLOCK = 10;
  static constexpr int32_t EVENT_TYPE_GET_POINT = 11;
  static constexpr int32_t EVENT_TYPE_GET_ITEM = 12;
  static constexpr int32_t EVENT_TYPE_OPEN_AREA_COURSE = 13;
  static constexpr int32_t EVENT_TYPE_SHOW_SURVEY = 14;
  static constexpr int32_t EVENT_TYPE_GET_TREASURE = 15;
  static constexpr int32_t EVENT_TYPE_OPEN_PRIZE = 16;
  static constexpr int32_t EVENT_TYPE_GET_MONEY = 17;
  static constexpr int32_t EVENT_TYPE_BIG_EVENT = 18;
  static constexpr int32_t EVENT_TYPE_WHARF_BLOCK_LIMIT = 19;

  // The events that enlarge the home base, in order.
  static constexpr int32_t baseSizeUpList[4] = {EV_BASE_SIZE_UP_0, EV_BASE_SIZE_UP_1,
                                                EV_BASE_SIZE_UP_2, EV_BASE_SIZE_UP_3};

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  // Saved part: the start count as one int.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // The event has been started at least once this game.
  bool CheckEvent() const { return exeNum_ > 0; }

  // The running of the events lives with the play-through, whose state the scripts read and
  // change (game/model/player/player/fixed_events.cpp).

  // Queues a run of this event on the player's event stack, for the character `charType` and
  // `charIndex` and with `rep` for the placeholders of its texts. The condition script is not
  // asked; false, and nothing changes, when the event may run once a game and has run.
  bool StartEvent(int32_t charType, int32_t charIndex, const String& rep);
  // Runs the event at once, past the queue: every screen it opens until its first pause is
  // pushed now, and what follows the pause is dropped. The same gate as StartEvent.
  bool ExeEvent(int32_t charType = Talk::TALK_DEFAULT, int32_t charIndex = 0,
                const String& rep = u"");
  bool ExeEvent(const String& rep) { return ExeEvent(Talk::TALK_DEFAULT, 0, rep); }
  bool ExeTutorial(int32_t charType, int32_t charIndex, const String& rep);
  // A run of this event when it may start by itself now: `exe` allows it, the once-a-game gate
  // is open and, with `term`, its condition script holds. Counts the start.
  Ref<game::DelayEvent> ExeAutoEvent(bool exe, bool term = true);
  // Whether every line of a condition script holds; an absent or empty script never does, and
  // neither does a line that cannot be evaluated.
  static bool Term(const Array<Array<int32_t>>& script);
  // Runs `ev` on to its next screen, counting down its pause when `delay`; null when it pauses
  // or has ended (its `active_` is then 1).
  static Ref<selka::tessel::form::FormBase> ExeEvent(Ptr<game::DelayEvent> ev, bool delay);

  // 0: the event starts only while it has never run; otherwise any number of times.
  int8_t OneLimit() const { return oneLimit_; }
  void SetOneLimit(int8_t oneLimit) {
    oneLimit_ = oneLimit;
    ++changes_;
  }
  // Starts this game, automatic or asked for. A new game and a load set it back.
  int32_t ExeNum() const { return exeNum_; }
  void SetExeNum(int32_t exeNum) {
    exeNum_ = exeNum;
    ++changes_;
  }
  // The condition script, one line a condition; null or empty for an event that only the game's
  // code starts.
  const Array<Array<int32_t>>& TermScript() const { return termScript_; }
  void SetTermScript(Array<Array<int32_t>> script) {
    termScript_ = std::move(script);
    ++changes_;
  }
  // The event may run once a game and has: it starts no more, by itself or when asked.
  bool Spent() const { return oneLimit_ == 0 && exeNum_ > 0; }
  // Whether ExeAutoEvent may ever start the event as things stand: it is not spent and has a
  // condition to meet (an absent or empty script never holds).
  bool MayStartByItself() const {
    return !Spent() && !termScript_.IsNull() && termScript_.Length() > 0;
  }
  // Moves whenever an event is made and whenever what MayStartByItself reads is written
  // (oneLimit_, exeNum_, or the condition script as a whole: a script's length is fixed, so
  // writing its lines cannot make it empty), so that a pass over the table that keeps which
  // events may start can tell when it must look again. Every such write goes through a setter.
  static int64_t Changes() { return changes_; }

  FixEvent() { ++changes_; }
  FixEvent(const FixEvent&) = delete;
  FixEvent& operator=(const FixEvent&) = delete;

  Array<Array<int32_t>> moveScript_;

 private:
  Array<Array<int32_t>> termScript_;
  int8_t oneLimit_ = 0;
  int32_t exeNum_ = 0;
  static inline int64_t changes_ = 0;
};

}  // namespace marrowtide::data
