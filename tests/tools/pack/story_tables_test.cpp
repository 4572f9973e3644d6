// The rules that the game takes on trust from the story, crew and reward tables: read as the game
// reads them, each table must give the game what its code asks for by number, and nothing that
// starts for ever, hangs a draw or stops a screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/campaign.h"
#include "game/data/cheer.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/job_rank.h"
#include "game/data/name_data.h"
#include "game/data/string_array_stream.h"
#include "game/data/sugoroku_data.h"
#include "game/data/sugoroku_item.h"
#include "game/data/talk.h"
#include "game/state/app_data.h"
#include "tests/library/lang/lang_fixture.h"
#include "tools/pack/palette.h"
#include "tools/pack/table.h"
#include "tools/pack/translation.h"

namespace fs = std::filesystem;
namespace data = marrowtide::data;
namespace pack = marrowtide::pack;
using marrowtide::ext::util::StringArrayStream;

namespace {

class StoryTablesTest : public lang_test::LangTest {
 protected:
  void SetUp() override {
    lang_test::LangTest::SetUp();
    marrowtide::main::AppData::CreateForTools();
    for (const auto& entry : fs::directory_iterator(TABLES)) {
      if (entry.path().extension() != ".tsv") continue;
      const std::string name = entry.path().stem().string();
      sources_.emplace(name, pack::ParseTable(pack::ReadFile(entry.path().string()),
                                              entry.path().string(), name));
    }
  }

  // The game's lines of a table, blank ones dropped as the game drops them.
  std::vector<std::string> Lines(const std::string& table, bool joined = false) {
    pack::Translations translations;
    std::istringstream in(pack::WriteTable(sources_.at(table), sources_, translations, joined));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(line);
    return lines;
  }

  template <typename T>
  std::vector<Ref<T>> Records(const std::string& table) {
    std::vector<Ref<T>> records;
    for (const std::string& line : Lines(table)) {
      Ref<T> record = New<T>();
      record->DataLoad(New<StringArrayStream>(String::FromUtf8(line)));
      records.push_back(record);
    }
    return records;
  }

  int Count(const std::string& table) { return static_cast<int>(Lines(table).size()); }

  const fs::path TABLES = fs::path(MT_SOURCE_DIR) / "content" / "tables";
  std::map<std::string, pack::TableSource> sources_;
};

// The game looks events up by number, and other tables name them by place: the two must agree
// for every number up to the highest that the code starts.
TEST_F(StoryTablesTest, EveryEventNumberHasItsEventAtItsPlace) {
  const auto events = Records<data::FixEvent>("event");
  ASSERT_GT(static_cast<int>(events.size()), data::FixEvent::EV_BUY_CHEER_BATTLE);
  for (size_t place = 0; place < events.size(); ++place)
    EXPECT_EQ(events[place]->id_, static_cast<int32_t>(place));
}

// A repeatable event whose condition holds would start again on every tick.
TEST_F(StoryTablesTest, RepeatableEventsHaveNoCondition) {
  for (const auto& event : Records<data::FixEvent>("event")) {
    if (event->OneLimit() != 0) {
      EXPECT_EQ(event->TermScript().Length(), 0) << "event " << event->id_;
    }
  }
}

// The game starts these on every visit, every frame or every tick, or tests whether they have
// run: each must be a once-a-game event that never starts by itself.
TEST_F(StoryTablesTest, EventsTheGameOffersOverAndOverRunOnce) {
  using E = data::FixEvent;
  const int32_t once[] = {E::EV_FIRST_TALK_KING,
                          E::EV_EGG_FIRST_HATCHING,
                          E::EV_LAND_POW_DOWN,
                          E::EV_EXT_SMITH_ENABLE,
                          E::EV_FIRST_SELECT_CANNON,
                          E::EV_FIRST_ARRIVE_SURVEY,
                          E::EV_FIRST_NO_IN_SHIP_MEMBAR,
                          E::EV_FIRST_SURVEY,
                          E::EV_FIRST_ALL_DEAD,
                          E::EV_FIRST_WAREHOUSE_FULL,
                          E::EV_FIRST_PRIZON_FULL,
                          E::EV_FIRST_FIRST_DECK_ENEMY,
                          E::EV_FIRST_COMFORTABLE_200_OVER,
                          E::EV_FIRST_NO_ROAD,
                          E::EV_FIRST_OPEN_BUILD,
                          E::EV_FIRST_OPEN_TREASURE,
                          E::EV_FIRST_OPEN_NEXT_LAND,
                          E::EV_NET_BATTLE_END,
                          E::EV_TEAM_ADD_FIRST_QUEST,
                          E::EV_FIRST_CAMPAINGN,
                          E::EV_FIRST_NET_BATTLE,
                          E::EV_FIRST_FRIEND_BATTLE,
                          E::EV_AWAKENING_MONSTER,
                          E::EV_CHEER_UP_ENABLE};
  const auto events = Records<data::FixEvent>("event");
  for (const int32_t id : once) {
    EXPECT_EQ(events[static_cast<size_t>(id)]->OneLimit(), 0) << "event " << id;
    EXPECT_EQ(events[static_cast<size_t>(id)]->TermScript().Length(), 0) << "event " << id;
  }
}

// A step names a talk, a news article, a message or an item by its place: one past the end
// stops the event screen.
TEST_F(StoryTablesTest, EventStepsNameRowsThatExist) {
  const std::map<int32_t, std::string> tableOfStep = {
      {data::FixEvent::EVENT_TYPE_TALK, "talk"},
      {data::FixEvent::EVENT_TYPE_NEWS, "news"},
      {data::FixEvent::EVENT_TYPE_GET_ITEM, "item"},
      {data::FixEvent::EVENT_TYPE_GET_EQUIP, "equip"},
      {data::FixEvent::EVENT_TYPE_GET_CHIP, "ship_in_chip"}};
  std::map<std::string, int> counts;
  for (const auto& [step, table] : tableOfStep) counts[table] = Count(table);
  const int messages = Count("event_message");
  for (const auto& event : Records<data::FixEvent>("event")) {
    for (const Array<int32_t>& line : event->moveScript_) {
      ASSERT_GT(line.Length(), 0) << "event " << event->id_;
      const auto table = tableOfStep.find(line[0]);
      if (table != tableOfStep.end()) {
        ASSERT_GT(line.Length(), 1) << "event " << event->id_;
        EXPECT_LT(line[1], counts[table->second]) << "event " << event->id_;
      }
      if (line[0] == data::FixEvent::EVENT_TYPE_BIG_EVENT) {
        ASSERT_GT(line.Length(), 2) << "event " << event->id_;
        EXPECT_LT(line[2], messages) << "event " << event->id_;
      }
    }
  }
}

// The game writes its own pages into the conversations at these places when it shows them; a
// conversation there with too few pages would lose the game's text.
TEST_F(StoryTablesTest, ConversationsWhosePagesTheGameWritesHaveThosePages) {
  const struct {
    int place;
    int pages;
  } reserved[] = {{136, 2}, {137, 4}, {138, 2}, {143, 3}, {185, 2}, {215, 1}, {217, 2},
                  {218, 5}, {220, 2}, {294, 4}, {775, 1}, {795, 3}, {840, 3}, {843, 4}};
  const auto talks = Records<data::Talk>("talk");
  for (const auto& talk : reserved) {
    if (talk.place >= static_cast<int>(talks.size())) continue;
    int pages = 1;
    for (const char16_t unit : talks[static_cast<size_t>(talk.place)]->txt_.View())
      pages += unit == u'\t' ? 1 : 0;
    EXPECT_GE(pages, talk.pages) << "conversation " << talk.place;
  }
}

TEST_F(StoryTablesTest, TextListsHoldTheEntriesTheGameAddresses) {
  // Messages 0 to 13 are the game's own notices.
  EXPECT_GE(Count("event_message"), 14);
  // The help is one line: a count, then the entries up to the one the game drops last and a
  // closing page that it never shows.
  const std::vector<std::string> help = Lines("help", true);
  ASSERT_EQ(help.size(), 1u);
  const Array<String> entries = New<StringArrayStream>(String::FromUtf8(help[0]))->GetStringArray();
  EXPECT_GE(entries.Length(), 56);
  for (const String& entry : entries) {
    EXPECT_TRUE(entry.View().starts_with(u"▼")) << entry.ToUtf8();
    EXPECT_NE(entry.View().find(u"<br>"), std::u16string_view::npos) << entry.ToUtf8();
  }
  EXPECT_GE(Count("news"), 1);
  EXPECT_GE(Count("update_info"), 1);
}

// The tavern draws a recruit of its own rank; a rank without a row has nothing to draw from.
TEST_F(StoryTablesTest, EveryTavernRankHasRecruitsWithWholeKits) {
  const int jobs = Count("job");
  const int equipment = Count("equip");
  std::set<int32_t> ranks;
  for (const auto& rank : Records<data::JobRank>("job_rank")) {
    ranks.insert(rank->rank_);
    ASSERT_GT(rank->job_.Length(), 0);
    for (const int32_t job : rank->job_) EXPECT_LT(job, jobs);
    ASSERT_EQ(rank->equip_.Length(), 5);
    for (const int32_t item : rank->equip_) EXPECT_LT(item, equipment);
    ASSERT_EQ(rank->reader_.Length(), 2);
    EXPECT_GE(rank->reader_[0], 1);
    EXPECT_LE(rank->reader_[1], 5);
    ASSERT_EQ(rank->param_.Length(), 6);
    for (const Array<int32_t>& range : rank->param_) {
      ASSERT_EQ(range.Length(), 2);
      EXPECT_LE(range[0], range[1]);
    }
    EXPECT_EQ(rank->jobMasterNum_.Length(), 2);
  }
  for (int32_t rank = data::JobRank::RANK_F; rank <= data::JobRank::RANK_S; ++rank)
    EXPECT_TRUE(ranks.count(rank)) << "rank " << rank;
}

// A new sailor needs a family and a given name of their gender, short enough to sit side by side.
TEST_F(StoryTablesTest, EachGenderHasFamilyAndGivenNames) {
  using N = data::NameData;
  const auto names = Records<N>("name");
  for (const int32_t gender : {N::GENDER_MAN, N::GENDER_WOMAN}) {
    bool family = false, given = false;
    for (const auto& name : names) {
      if (name->gender_ != gender && name->gender_ != N::GENDER_FULL) continue;
      family = family || name->type_ == N::TYPE_LAST_FULL;
      given = given || name->type_ == N::TYPE_FIRST_FULL;
    }
    EXPECT_TRUE(family && given) << "gender " << gender;
  }
  for (const auto& name : names) {
    const int32_t longest =
        name->type_ == N::TYPE_FIRST_FULL ? N::FIRST_NAME_MAX : N::LAST_NAME_MAX;
    EXPECT_LE(name->name_.Length(), longest) << name->name_.ToUtf8();
  }
}

// Cheers: six places at most at the start, costs the point gauge can pay, and level-up items that
// the item table can draw.
TEST_F(StoryTablesTest, CheersFitTheBarAndTheirLevelUps) {
  constexpr int32_t MOST_AT_START = 6, MOST_POINTS = 9;
  std::set<int32_t> difficulties;
  for (const auto& item : Records<data::ItemData>("item")) difficulties.insert(item->difficulty_);
  int atStart = 0;
  for (const auto& cheer : Records<data::Cheer>("cheer")) {
    atStart += cheer->firstEquip_ == 0 ? 1 : 0;
    EXPECT_LE(cheer->costDef_, MOST_POINTS) << cheer->name_.ToUtf8();
    EXPECT_GE(cheer->costMax_, 1) << cheer->name_.ToUtf8();
    EXPECT_LE(cheer->costMax_, cheer->costDef_) << cheer->name_.ToUtf8();
    for (const int32_t speed : {cheer->speedDef_, cheer->speedMax_}) {
      EXPECT_GE(speed, 1) << cheer->name_.ToUtf8();
      EXPECT_LE(speed, 19) << cheer->name_.ToUtf8();
    }
    for (int32_t slot = 1; slot <= cheer->lvUpTypes_; ++slot)
      EXPECT_TRUE(difficulties.count(slot)) << cheer->name_.ToUtf8() << " slot " << slot;
  }
  EXPECT_GE(atStart, 1);
  EXPECT_LE(atStart, MOST_AT_START);
}

// A board narrower than the camera, a square of an unknown kind or a prize that names no row
// breaks the dice board.
TEST_F(StoryTablesTest, DiceBoardsDrawOnlyPrizesThatExist) {
  using S = data::SugorokuData;
  constexpr int32_t LEAST_SQUARES_LESS_ONE = 7;
  const std::map<int32_t, int> rowsOfKind = {{S::SCR_EQUIP, Count("equip")},
                                             {S::SCR_ITEM, Count("item")},
                                             {S::SCR_CHAR, Count("char")},
                                             {S::SCR_SUGOROKU, Count("sugoroku_item")}};
  const auto boards = Records<S>("sugoroku");
  ASSERT_FALSE(boards.empty());
  for (const auto& board : boards) {
    EXPECT_GE(board->guridMax_, LEAST_SQUARES_LESS_ONE);
    ASSERT_GT(board->normal_.Length(), 0);
    ASSERT_GT(board->goal_.Length(), 0);
    EXPECT_EQ(board->selkaPoint_.Length(), 2);
    std::vector<Array<int32_t>> squares;
    for (const Array<Array<int32_t>>& list : board->normal_)
      for (const Array<int32_t>& row : list) squares.push_back(row);
    for (const Array<int32_t>& row : board->goal_) squares.push_back(row);
    for (const Array<int32_t>& row : squares) {
      ASSERT_GE(row.Length(), 3) << "board " << board->id_;
      EXPECT_GE(row[1], S::SCR_MONEY);
      EXPECT_LE(row[1], S::SCR_EGG);
      const auto rows = rowsOfKind.find(row[1]);
      if (rows != rowsOfKind.end()) {
        EXPECT_LT(row[2], rows->second) << "board " << board->id_;
      } else {
        ASSERT_EQ(row.Length(), 4) << "board " << board->id_;
        EXPECT_LE(row[2], row[3]) << "board " << board->id_;
      }
    }
  }
  for (const auto& item : Records<data::SugorokuItem>("sugoroku_item")) {
    EXPECT_GE(item->effect_, data::SugorokuItem::EFF_ADVANCE_1);
    EXPECT_LE(item->effect_, data::SugorokuItem::EFF_CASKET_OPEN);
  }
}

// A mission counts the defeats of a monster that exists, and still asks for one after the game
// divides its count at start-up.
TEST_F(StoryTablesTest, HuntingMissionsTargetMonstersThatExist) {
  const int monsters = Count("enemy");
  for (const auto& mission : Records<data::Campaign>("campaign")) {
    EXPECT_GE(mission->target1_, 0) << mission->name_.ToUtf8();
    EXPECT_LT(mission->target1_, monsters) << mission->name_.ToUtf8();
    EXPECT_LT(mission->target2_, monsters) << mission->name_.ToUtf8();
    EXPECT_EQ(mission->startDay_.Length(), 2) << mission->name_.ToUtf8();
    int32_t divisor = 1;
    if (mission->bonus_[0] == data::Campaign::BONUS_MEDAL) divisor = 10;
    if (mission->bonus_[0] == data::Campaign::BONUS_MONSTER && mission->sortID_ >= 0) {
      if (mission->sortID_ <= 5)
        divisor = 25;
      else if (mission->sortID_ <= 11)
        divisor = 5;
    }
    EXPECT_GE(mission->targetNum_ / divisor, 1) << mission->name_.ToUtf8();
  }
}

}  // namespace
