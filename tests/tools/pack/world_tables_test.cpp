// The world's tables as the game reads them, held to the rules that the loader trusts: the ports,
// their plots and buildings, the quest courses and their events, the survey areas, the king's
// awards and the treasures. A broken link here crashes the boot, hangs a walk or leaves a part of
// the world out of reach, so each rule is checked on the tables of content/tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/drop_item.h"
#include "game/data/enemy_group.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/merchant_data.h"
#include "game/data/prize.h"
#include "game/data/resident.h"
#include "game/data/search_event.h"
#include "game/data/ship_data.h"
#include "game/data/string_array_stream.h"
#include "game/data/treasure.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/data/wharf_hide.h"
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

// These repeat numbers that the tables hold as plain integers. If a table's numbering changes,
// change them too, or the tests below will check the wrong rows.
constexpr int32_t BLOCK_EMPTY = 0, BLOCK_SHOP = 1, BLOCK_QUEST = 2, BLOCK_HALL = 3;
constexpr int32_t SHOP_TAVERN = 0, SHOP_FARM = 7, SHOP_SMITHY = 8;
constexpr int32_t PLOT_QUEST = 2;
constexpr int32_t PRIZE_TREASURE = 5, PRIZE_KINDS = 6;
constexpr int32_t REWARD_SHIP_EXTENSION = 1, REWARD_PORT_ENLARGEMENT = 6;
constexpr int32_t SCRIPT_GRANT = 0;
constexpr int32_t RANK_TOP_LEVEL = 936;

// The records of every table source, loaded through their classes as the boot does.
class WorldTablesTest : public lang_test::LangTest {
 protected:
  // All sources are parsed before a test loads any, because WriteTable resolves references against
  // the whole of sources_ and a table may name rows of another.
  void SetUp() override {
    lang_test::LangTest::SetUp();
    marrowtide::main::AppData::CreateForTools();
    const fs::path folder = fs::path(MT_SOURCE_DIR) / "content" / "tables";
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".tsv") continue;
      const std::string name = entry.path().stem().string();
      sources_.emplace(name, pack::ParseTable(pack::ReadFile(entry.path().string()),
                                              entry.path().string(), name));
    }
  }

  // Writes one source as the packer does and reads each line back into a record. Lines come out in
  // order of place from 0, so a record's index in the result is the number by which other tables
  // refer to it; the tests index the vectors on that ground. A name without a source throws from
  // at(), which fails the test.
  template <typename T>
  std::vector<Ref<T>> Load(const std::string& name) {
    // Collected only because WriteTable requires it, and dropped afterwards: these tests look at
    // records, not at translations.
    pack::Translations translations;
    std::istringstream lines(pack::WriteTable(sources_.at(name), sources_, translations));
    std::vector<Ref<T>> records;
    for (std::string line; std::getline(lines, line);) {
      Ref<T> record = New<T>();
      record->DataLoad(New<StringArrayStream>(String::FromUtf8(line)));
      records.push_back(record);
    }
    return records;
  }

  std::map<std::string, pack::TableSource> sources_;
};

// True for 0 up to count - 1. It refuses -1, so a field where -1 is allowed needs its own test for
// that beside this call.
bool Valid(int32_t place, size_t count) { return place >= 0 && static_cast<size_t>(place) < count; }

TEST_F(WorldTablesTest, EveryPortBelongsToOneLandAndEveryPlotAndHiddenPartToOnePort) {
  const auto lands = Load<data::Land>("land");
  const auto cities = Load<data::City>("city");
  const auto plots = Load<data::WharfArea>("wharf_area");
  const auto hides = Load<data::WharfHide>("wharf_hide");
  ASSERT_GE(lands.size(), 3u) << "travel opens once two lands are within the world power";
  EXPECT_EQ(lands[0]->needPow_->Get(), 0) << "the first land is open from the start";

  // A plain counter, so both a port in no land (0) and a port listed twice (2) fail the check for
  // exactly 1 below.
  std::vector<int> landsOfCity(cities.size());
  for (const auto& land : lands)
    for (int32_t city : land->citys_) {
      ASSERT_TRUE(Valid(city, cities.size())) << land->name_;
      ++landsOfCity[static_cast<size_t>(city)];
    }
  for (size_t c = 0; c < cities.size(); ++c) EXPECT_EQ(landsOfCity[c], 1) << cities[c]->name_;

  // Sets of ports rather than counters, because several levels of one port may list the same plot.
  // A plot in levels 0, 1 and 2 of port 1 leaves the set {1}, of size 1, where a counter would
  // reach 3.
  std::vector<std::set<size_t>> citiesOfPlot(plots.size()), citiesOfHide(hides.size());
  for (size_t c = 0; c < cities.size(); ++c) {
    const auto& city = cities[c];
    EXPECT_GT(city->prizeMax_, 0) << city->name_;
    for (const auto& table : city->prizeList_)
      EXPECT_GT(table.Length(), 0) << city->name_ << ": merchants of each kind trade a prize";
    for (const auto& level : city->wharfInfo_) {
      for (int32_t plot : level->area_) {
        // The assert must come before the index: a negative or too large place would otherwise
        // reach outside the vector.
        ASSERT_TRUE(Valid(plot, plots.size())) << city->name_;
        citiesOfPlot[static_cast<size_t>(plot)].insert(c);
      }
      for (int32_t hide : level->hide_) {
        ASSERT_TRUE(Valid(hide, hides.size())) << city->name_;
        citiesOfHide[static_cast<size_t>(hide)].insert(c);
      }
    }
  }
  for (size_t p = 0; p < plots.size(); ++p)
    EXPECT_EQ(citiesOfPlot[p].size(), 1u) << plots[p]->name_;
  for (size_t h = 0; h < hides.size(); ++h) EXPECT_EQ(citiesOfHide[h].size(), 1u) << "hide " << h;
}

// The land map marks each port with its own cell of the 4 x 3 port icons; every port but the home
// port runs an event as the ship puts in.
TEST_F(WorldTablesTest, EachPortHasItsOwnIconAndTheOthersAnArrival) {
  // The icon grid's cells are 16 pixels square; the picture's size says how many it holds.
  constexpr int32_t ICON_CELL = 16;
  const fs::path icons = fs::path(MT_SOURCE_DIR) / "content" / "sets" / "land_chip" / "icons.xpm";
  const std::string xpm = pack::ReadFile(icons.string());
  // In an XPM file the first quoted string begins with the width and height in pixels, so reading
  // starts just after the first quote that opens a line. If no number stands there, width is 0 and
  // the assert on the grid stops the test.
  std::istringstream header(xpm.substr(xpm.find("\n\"") + 2));
  int32_t width = 0, height = 0;
  header >> width >> height;
  // Whole cells only: a picture of 64 x 48 pixels gives 4 columns and 3 rows.
  const int32_t ICON_COLUMNS = width / ICON_CELL, ICON_ROWS = height / ICON_CELL;
  ASSERT_GT(ICON_COLUMNS * ICON_ROWS, 0) << icons;
  const auto cities = Load<data::City>("city");
  std::set<std::pair<int32_t, int32_t>> cells;
  for (size_t c = 0; c < cities.size(); ++c) {
    const auto& city = cities[c];
    EXPECT_TRUE(Valid(city->iconU_, ICON_COLUMNS) && Valid(city->iconV_, ICON_ROWS)) << city->name_;
    // emplace reports false in second when the cell is already in the set, so the later of two
    // ports sharing an icon is the one named.
    EXPECT_TRUE(cells.emplace(city->iconU_, city->iconV_).second) << city->name_;
    if (c == 0) {
      EXPECT_EQ(city->arriveEvent_, -1) << "the home port";
    } else {
      EXPECT_GE(city->arriveEvent_, 0) << city->name_;
    }
  }
}

TEST_F(WorldTablesTest, PlotsStandOnBlocksThatTheirLevelsAndGridsServe) {
  const auto plots = Load<data::WharfArea>("wharf_area");
  const auto blocks = Load<data::WharfBlock>("wharf_block");
  const auto cells = Load<data::WharfChipModel>("wharf_chip");
  const auto merchants = Load<data::MerchantData>("merchant");
  const auto courses = Load<data::CourseData>("course");
  const auto cities = Load<data::City>("city");
  // Block 0 is read right after this, both for its type and as the measure for all grids, so an
  // empty table has to stop the test here.
  ASSERT_FALSE(blocks.empty());
  EXPECT_EQ(blocks[0]->type_, BLOCK_EMPTY) << "demolition leaves block 0";

  // Every block may stand on every free plot, so all grids have the size of the empty lot's.
  const auto& lot = blocks[0]->blockInfo_[0]->block_;
  for (const auto& block : blocks) {
    ASSERT_GT(block->blockInfo_.Length(), 0) << block->name_;
    EXPECT_GE(block->unlockLv_, 1) << block->name_;
    // unlockLv_ counts from 1 while blockInfo_ is indexed from 0, so a block with 3 levels may
    // have 1, 2 or 3.
    EXPECT_LE(block->unlockLv_, block->blockInfo_.Length()) << block->name_;
    EXPECT_TRUE(Valid(block->merchant_, merchants.size())) << block->name_;
    for (const auto& level : block->blockInfo_) {
      EXPECT_GT(level->needExp_, 0) << block->name_;
      ASSERT_EQ(level->block_.Length(), lot.Length()) << block->name_;
      for (int32_t row = 0; row < lot.Length(); ++row) {
        // The row count was asserted above and the row's width is asserted here. Widths are
        // compared row by row, so the empty lot itself need not be a rectangle.
        ASSERT_EQ(level->block_[row].Length(), lot[row].Length()) << block->name_;
        for (int32_t cell : level->block_[row])
          EXPECT_TRUE(cell == -1 || Valid(cell, cells.size())) << block->name_;
      }
    }
  }

  std::vector<int> plotsOfCourse(courses.size());
  for (const auto& plot : plots) {
    ASSERT_TRUE(Valid(plot->defBlockIndex_, blocks.size())) << plot->name_;
    const bool questBlock = blocks[static_cast<size_t>(plot->defBlockIndex_)]->type_ == BLOCK_QUEST;
    // Together with the next check this ties three facts both ways: the plot is of the quest type,
    // its first block is a quest block, and it has courses. A plot with one of these and not the
    // others fails.
    EXPECT_EQ(plot->type_ == PLOT_QUEST, questBlock) << plot->name_;
    EXPECT_EQ(plot->type_ == PLOT_QUEST, plot->course_.Length() > 0) << plot->name_;
    for (int32_t course : plot->course_) {
      ASSERT_TRUE(Valid(course, courses.size())) << plot->name_;
      ++plotsOfCourse[static_cast<size_t>(course)];
    }
  }
  // Exactly one plot leads to each course: 0 would leave the course out of reach, 2 would offer it
  // twice.
  for (size_t c = 0; c < courses.size(); ++c) EXPECT_EQ(plotsOfCourse[c], 1) << courses[c]->name_;

  // The king's hall, where the leader and the first recruits appear, stands in the home port,
  // and a course there is open from the start.
  bool hall = false, openCourse = false;
  // Looks at level 0 of port 0 alone, the state before any enlargement, so a hall or open course
  // that comes with a later level does not count. A defHide_ other than 0 is what counts as open
  // from the start.
  for (int32_t p : cities[0]->wharfInfo_[0]->area_) {
    const auto& plot = plots[static_cast<size_t>(p)];
    hall = hall || blocks[static_cast<size_t>(plot->defBlockIndex_)]->type_ == BLOCK_HALL;
    for (int32_t course : plot->course_)
      openCourse = openCourse || courses[static_cast<size_t>(course)]->defHide_ != 0;
  }
  EXPECT_TRUE(hall);
  EXPECT_TRUE(openCourse);
}

// A shop type's level is the sum of level + 1 over its buildings, and some services open only at
// a level: the tavern's top recruits at 12, the farm's awakening at 12, the smithy's last
// material slots at 16. The blocks in stock and those standing at the start must reach them.
TEST_F(WorldTablesTest, TheShopLevelsThatOpenServicesCanBeReached) {
  const auto plots = Load<data::WharfArea>("wharf_area");
  const auto blocks = Load<data::WharfBlock>("wharf_block");
  // The highest sum each shop type can reach if every building is raised to its top level. That
  // level's index is Length() - 1, so level + 1 is Length(). Two blocks in stock with 4 levels
  // each and one more on a plot give 2 * 4 + 4 = 12, just enough for the tavern.
  std::map<int32_t, int32_t> reach;
  for (const auto& block : blocks)
    if (block->type_ == BLOCK_SHOP)
      reach[block->shopType_] += block->firstGetNum_ * block->blockInfo_.Length();
  for (const auto& plot : plots) {
    const auto& block = blocks[static_cast<size_t>(plot->defBlockIndex_)];
    if (block->type_ == BLOCK_SHOP) reach[block->shopType_] += block->blockInfo_.Length();
  }
  const struct {
    int32_t shopType, level;
  } services[] = {{SHOP_TAVERN, 12}, {SHOP_FARM, 12}, {SHOP_SMITHY, 16}};
  // The index operator adds a missing shop type with 0, so a service whose shop has no building at
  // all fails here too.
  for (const auto& service : services)
    EXPECT_GE(reach[service.shopType], service.level) << "shop type " << service.shopType;
}

TEST_F(WorldTablesTest, CoursesAndTheirEventsCanBeWalked) {
  const auto courses = Load<data::CourseData>("course");
  const auto events = Load<data::SearchEvent>("search_event");
  const size_t groups = Load<data::EnemyGroup>("enemy_group").size();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0]->oneLimit_, 1) << "the random battle repeats";
  EXPECT_EQ(events[0]->script_[0][0], 0) << "place 0 is the random battle";

  for (const auto& course : courses) {
    EXPECT_GE(course->lv_, 1) << course->name_;
    EXPECT_LE(course->lv_, RANK_TOP_LEVEL) << course->name_;
    EXPECT_GE(course->length_, 1) << course->name_;
    EXPECT_EQ(course->eventNum_.Length(), 2) << course->name_;
    EXPECT_EQ(course->eventInterval_.Length(), 2) << course->name_;
    ASSERT_GT(course->fixEvent_.Length(), 0) << course->name_ << " has a goal";
    for (const auto& row : course->fixEvent_)
      EXPECT_TRUE(row.Length() == 2 && Valid(row[1], events.size())) << course->name_;
    // Set by a row with a weight above 0 and a real event. A row such as 50, -1 has no event and
    // 0, 3 has no weight, so a course with just these two would fail.
    bool realRandom = false;
    for (const auto& row : course->randomEvent_) {
      ASSERT_EQ(row.Length(), 2) << course->name_;
      EXPECT_TRUE(row[1] == -1 || Valid(row[1], events.size())) << course->name_;
      realRandom = realRandom || (row[1] >= 0 && row[0] > 0);
    }
    EXPECT_TRUE(realRandom) << course->name_;
    // A chest table whose weights are all negative is never drawn from: the walk hangs.
    bool drawable = false;
    for (const auto& row : course->getCasket_) {
      ASSERT_GE(row.Length(), 2) << course->name_;
      EXPECT_LE(row[0], 100) << course->name_;
      // A weight of 0 is enough here, unlike for the random events above. An empty chest table
      // leaves the flag false and fails as well.
      drawable = drawable || row[0] >= 0;
      if (row[1] == 2) {
        EXPECT_TRUE(row.Length() == 3 || row.Length() == 5) << course->name_;
      }
    }
    EXPECT_TRUE(drawable) << course->name_;
  }

  // The object walked to is the one that the first command needs.
  const std::map<int32_t, std::set<int32_t>> objectOfCommand = {
      {1, {1, 2}}, {2, {1, 2}}, {4, {3}}, {5, {4}}, {6, {5}}, {7, {6, 7}}, {8, {6, 7}}};
  for (size_t e = 0; e < events.size(); ++e) {
    const auto& event = events[e];
    ASSERT_GT(event->showObj_.Length(), 0) << "event " << e;
    ASSERT_GT(event->script_.Length(), 0) << "event " << e;
    EXPECT_TRUE(event->oneLimit_ == 0 || event->oneLimit_ == 1) << "event " << e;
    // Looks at the first command alone. A script that begins with 4 must show object 3, and one
    // that begins with 7 may show 6 or 7; commands missing from the map, such as 0, put no demand
    // on the object.
    const auto found = objectOfCommand.find(event->script_[0][0]);
    if (found != objectOfCommand.end()) {
      EXPECT_EQ(found->second.count(event->showObj_[0][0]), 1u) << "event " << e;
    }
    for (const auto& row : event->script_) {
      // Command 4 takes an enemy group's place as its argument. Every row is checked, since a
      // battle may come later in the script than the first command.
      if (row[0] == 4) {
        EXPECT_TRUE(Valid(row[1], groups)) << "event " << e;
      }
    }
  }
}

// Some places are fixed in the game's code rather than reached through a reference, so a shortened
// table would still pack. The minimum sizes here are the highest such place plus one: 4 for drops
// needs 5 rows, 13 for residents needs 14.
TEST_F(WorldTablesTest, SurveyAreasDropsAndResidentsCoverWhatTheCodeAddresses) {
  const auto areas = Load<data::LandArea>("land_area");
  const size_t groups = Load<data::EnemyGroup>("enemy_group").size();
  const size_t events = Load<data::FixEvent>("event").size();
  ASSERT_GE(areas.size(), 2u) << "the whistle uses area 1";
  EXPECT_GT(areas[1]->enemyAppearNum_[1], 0) << "the whistle calls enemies from area 1";
  for (const auto& area : areas) {
    EXPECT_EQ(area->enemyAppearNum_.Length(), 2) << area->name_;
    EXPECT_TRUE(area->enemyInterval_ >= 0 && area->enemyInterval_ <= 2) << area->name_;
    EXPECT_GE(area->length_, 600) << area->name_ << ": the last group lands before the end";
    EXPECT_TRUE(Valid(area->bossGroup_, groups)) << area->name_;
    EXPECT_TRUE(Valid(area->clearEvent_, events)) << area->name_ << ": the clearing runs it";
  }
  EXPECT_GE(Load<data::DropItem>("drop_item").size(), 5u) << "one a racial level, 0 to 4";
  EXPECT_GE(Load<data::Resident>("resident").size(), 14u) << "resident 13 keeps the farm";
}

TEST_F(WorldTablesTest, AwardsAndTreasuresGrantEachRewardOnce) {
  const auto prizes = Load<data::Prize>("prize");
  const auto treasures = Load<data::Treasure>("treasure");
  const auto cities = Load<data::City>("city");
  const auto ships = Load<data::ShipData>("ship");
  // Place 108 is the highest one read by number below, so 109 rows are the least that will do.
  // Moving awards within the table breaks the checks on 103 to 108.
  ASSERT_GE(prizes.size(), 109u);
  for (size_t p = 103; p <= 107; ++p) EXPECT_EQ(prizes[p]->script_[0], 13) << "Free battle wins";
  EXPECT_EQ(prizes[108]->script_[0], 14) << "Free battle losses";

  std::set<int32_t> sortIDs;
  std::vector<int> awardsOfTreasure(treasures.size());
  for (const auto& prize : prizes) {
    EXPECT_TRUE(sortIDs.insert(prize->sortID_).second) << prize->name_;
    ASSERT_GE(prize->prize_.Length(), 2) << prize->name_;
    EXPECT_TRUE(prize->prize_[0] >= 0 && prize->prize_[0] < PRIZE_KINDS) << prize->name_;
    // The second number is a treasure's place for this kind alone, so it is neither range-checked
    // nor counted for the others.
    if (prize->prize_[0] == PRIZE_TREASURE) {
      ASSERT_TRUE(Valid(prize->prize_[1], treasures.size())) << prize->name_;
      ++awardsOfTreasure[static_cast<size_t>(prize->prize_[1])];
    }
  }

  int extensions = 0, enlargements = 0;
  for (size_t t = 0; t < treasures.size(); ++t) {
    const auto& treasure = treasures[t];
    EXPECT_EQ(awardsOfTreasure[t], 1) << treasure->name_ << ": a second gift repeats a level";
    ASSERT_GT(treasure->info_.Length(), 0) << treasure->name_;
    for (const auto& level : treasure->info_) {
      // Starts anew for each level: every level of a treasure needs a grant row of its own, and
      // one in another level does not help.
      bool grants = false;
      for (const auto& row : level->script_) grants = grants || row[0] == SCRIPT_GRANT;
      EXPECT_TRUE(grants) << treasure->name_;
      // The comparison adds 1 when it holds and 0 otherwise, so both sums count treasure levels,
      // not treasures.
      extensions += level->getInfo_[0] == REWARD_SHIP_EXTENSION;
      enlargements += level->getInfo_[0] == REWARD_PORT_ENLARGEMENT;
    }
  }
  // The first stage needs no reward, so a ship with 4 deck maps has room for at most 3 extensions.
  // Fewer pass, as this is an upper limit.
  EXPECT_LE(extensions, ships[0]->deckMapID_.Length() - 1) << "one a further stage of the ship";
  // Exact, unlike the limit for the ship: 2 enlargements need 3 levels of the home port, the one
  // at the start included.
  EXPECT_EQ(cities[0]->wharfInfo_.Length(), enlargements + 1) << "a home port level each";
}

}  // namespace
