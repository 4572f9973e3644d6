/*
 * Runs the game's table handling on a few hand-made records: the list of tables a save stores, the
 * reset for a new game, and the check that lets an opening event run again. The fixture lays out
 * land areas, hidden parts and the ports that list them, and the tests refer to these by index.
 * Each test sets the event or equipment table it needs, as the fixture leaves both null.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/data/city.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/data/wharf_hide.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

using marrowtide::data::City;
using marrowtide::data::EquipData;
using marrowtide::data::FixEvent;
using marrowtide::data::LandArea;
using marrowtide::data::WharfHide;
using marrowtide::main::AppData;

namespace {

constexpr int32_t OPEN_HIDE = FixEvent::EVENT_TYPE_WAHRF_AREA_OPEN;
constexpr int32_t SHOW_AREA = FixEvent::EVENT_TYPE_SHOW_SURVEY;
constexpr int32_t TALK = 0;

// Each inner list is one script line: the event type first, then its argument, which for the two
// opening types is an index into the area or hidden part table.
Array<Array<int32_t>> Lines(std::initializer_list<std::initializer_list<int32_t>> lines) {
  Array<Array<int32_t>> script(static_cast<int32_t>(lines.size()));
  int32_t i = 0;
  for (const auto& line : lines) script[i++] = Array<int32_t>::Of(line);
  return script;
}

class SlotTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    app_->eventList_ = nullptr;
    app_->equipList_ = nullptr;
    // Land areas 0 (still unseen) and 1 (seen); hidden parts 0 (closed, listed by the second
    // port of city 1), 1 (opened, listed) and 2 (closed, listed by no port).
    app_->landAreaList_ = Array<Ref<LandArea>>::Of({New<LandArea>(), New<LandArea>()});
    // A show_ of 0 means seen, so area 0 keeps the value a new LandArea has.
    app_->landAreaList_[1]->show_ = 0;
    app_->wharfHideList_ =
        Array<Ref<WharfHide>>::Of({New<WharfHide>(), New<WharfHide>(), New<WharfHide>()});
    app_->wharfHideList_[1]->open_ = WharfHide::OPENED;
    auto plain = New<City>();
    plain->wharfInfo_ = Array<Ref<City::WharfInfo>>(0);
    auto listing = New<City>();
    listing->wharfInfo_ =
        Array<Ref<City::WharfInfo>>::Of({New<City::WharfInfo>(), New<City::WharfInfo>()});
    // The values are indices into wharfHideList_. Part 0 stands second, in the second port of the
    // second city, so it is found only by a search that goes on past the first entry at each
    // level.
    listing->wharfInfo_[1]->hide_ = Array<int32_t>::Of({1, 0});
    app_->cityList_ = Array<Ref<City>>::Of({plain, listing});
  }
  void TearDown() override {
    app_->eventList_ = nullptr;
    app_->landAreaList_ = nullptr;
    app_->wharfHideList_ = nullptr;
    app_->cityList_ = nullptr;
    app_->equipList_ = nullptr;
  }

  static Ref<FixEvent> Event(int32_t id, int32_t runs, Array<Array<int32_t>> script) {
    auto event = New<FixEvent>();
    event->id_ = id;
    event->SetExeNum(runs);
    event->moveScript_ = script;
    return event;
  }

  Ref<AppData> app_;
};

TEST_F(SlotTablesTest, TheSavedTablesKeepTheirStoredOrderAndShareTheRecords) {
  app_->equipList_ = Array<Ref<EquipData>>::Of({New<EquipData>(), nullptr});
  const Array<AppData::SavedTable> list = app_->GetDataList();
  ASSERT_EQ(list.Length(), 23);
  // Block numbers have gaps and differ from positions: entry 4 goes to block 6 and entry 8 to
  // block 10. A save stores how many tables it holds, counted from entry 0, so moving an entry
  // changes which tables a shorter save covers.
  const std::vector<int32_t> blocks = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                       14, 15, 16, 19, 21, 22, 23, 25, 26, 29, 31};
  for (int32_t i = 0; i < list.Length(); ++i) EXPECT_EQ(list[i].block, blocks[i]) << i;
  // Entry 0 holds the very records of the equipment table, holes included.
  ASSERT_EQ(list[0].table.Length(), 2);
  // Comparing pointers shows that the list holds no copies, so a change made through it reaches
  // the live table.
  EXPECT_EQ(list[0].table[0].Get(), app_->equipList_[0].Get());
  EXPECT_EQ(list[0].table[1], nullptr);
  // Entry 4 is the event table, not loaded here.
  EXPECT_TRUE(list[4].table.IsNull());
  EXPECT_EQ(list[8].table[2].Get(), app_->wharfHideList_[2].Get());
}

TEST_F(SlotTablesTest, ANewGameStartsFromEmptyListsAndResetTables) {
  app_->eventList_ = Array<Ref<FixEvent>>::Of({Event(0, 3, nullptr), nullptr});
  app_->wharfHideList_[1]->open_ = WharfHide::OPENED;
  app_->InitGameData();
  ASSERT_NE(app_->frmGame_, nullptr);
  // humans_ is an array holding one list, while merchants_ is the list itself.
  ASSERT_EQ(app_->humans_.Length(), 1);
  EXPECT_EQ(app_->humans_[0]->Size(), 0);
  EXPECT_EQ(app_->merchants_->Size(), 0);
  EXPECT_EQ(app_->eventList_[0]->ExeNum(), 0);
  EXPECT_EQ(app_->wharfHideList_[1]->open_, WharfHide::HIDDEN);
}

TEST_F(SlotTablesTest, OnlyRunOpeningEventsWhoseAreaIsStillClosedAreRearmed) {
  struct Case {
    const char* what;
    int32_t runs;
    Array<Array<int32_t>> script;
    int32_t after;
  };
  // A count that drops to 0 means the event may run again. In the first case the talk line is
  // passed over, the next names area 0, still unseen, and 2 becomes 0.
  const Case cases[] = {
      {"unseen land area", 2, Lines({{TALK, 5}, {SHOW_AREA, 0}}), 0},
      {"seen land area", 2, Lines({{SHOW_AREA, 1}}), 2},
      {"closed hidden part a port lists", 1, Lines({{OPEN_HIDE, 0}}), 0},
      {"opened hidden part", 1, Lines({{OPEN_HIDE, 1}}), 1},
      {"hidden part no port lists", 1, Lines({{OPEN_HIDE, 2}}), 1},
      // Only the first opening line counts.
      {"first opening done", 1, Lines({{SHOW_AREA, 1}, {SHOW_AREA, 0}}), 1},
      {"never run", 0, Lines({{SHOW_AREA, 0}}), 0},
      {"no opening line", 4, Lines({{TALK, 0}}), 4},
      {"area outside the table", 1, Lines({{SHOW_AREA, 9}}), 1},
      {"no script", 1, nullptr, 1},
  };
  for (const Case& c : cases) {
    // The table is built anew for each case because the check changes the count in place. The null
    // entry ahead of the event must be skipped.
    app_->eventList_ = Array<Ref<FixEvent>>::Of({nullptr, Event(7, c.runs, c.script)});
    app_->CheckExecutedEvent();
    EXPECT_EQ(app_->eventList_[1]->ExeNum(), c.after) << c.what;
  }
}

}  // namespace
