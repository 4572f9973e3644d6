// The dock: its slide, its commands and its record.

#include "game/model/world/wharf.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ext/cache_array.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

using marrowtide::game::Wharf;

namespace {

// Returns the dock's saved bytes as a vector, for comparison by value. The stream is flushed
// before the bytes are taken, so the record is complete.
std::vector<int8_t> Record(Ptr<Wharf> dock) {
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
  dock->Save(os);
  os->Flush();
  const Array<int8_t> data = bytes->ToByteArray();
  return {data.Data(), data.Data() + data.Length()};
}

// Loads a separate dock from a copy of the bytes, leaving the record untouched for the later
// comparison.
Ref<Wharf> Read(const std::vector<int8_t>& record) {
  Array<int8_t> data(static_cast<int32_t>(record.size()));
  std::copy(record.begin(), record.end(), data.Data());
  return Wharf::Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(data)));
}

class WharfTest : public ::testing::Test {
 protected:
  // The app data is set up before any dock is made; no test here needs the returned handle.
  void SetUp() override { marrowtide::main::AppData::CreateForTools(); }
};

// A velocity lasts one tick: the first update adds 3 to x and asks for a full redraw, the second
// finds no velocity left, so x stays at 3 and the flag drops.
TEST_F(WharfTest, AMoveRedrawsTheFieldOnlyInTheTickAfterItsVelocity) {
  Ref<Wharf> dock = New<Wharf>();
  dock->vx_ = 3;
  dock->Update(0);
  EXPECT_TRUE(dock->fullDraw_);
  EXPECT_FLOAT_EQ(dock->x_, 3);
  dock->Update(0);
  EXPECT_FALSE(dock->fullDraw_);
  EXPECT_FLOAT_EQ(dock->x_, 3);
}

TEST_F(WharfTest, TheDockSlidesToItsGoalAndWaitsItsTicks) {
  Ref<Wharf> dock = New<Wharf>();
  dock->AddCommandMove(10, 0, 500, 0);
  dock->AddCommandWait(1);
  int32_t ticks = 0;
  // The limit of ten ticks ends the loop even if the dock never arrives; the count check below
  // then fails instead of the test hanging.
  while (dock->GetFirstScriptID() == Wharf::SCR_MOVE && ticks < 10) {
    dock->Update(0);
    ++ticks;
  }
  // Five pixels a tick: there after two, and the third finds it there and runs the wait at once.
  EXPECT_EQ(ticks, 3);
  EXPECT_FLOAT_EQ(dock->x_, 10);
  EXPECT_EQ(dock->GetFirstScriptID(), Wharf::SCR_WAIT);
  // A wait of 1 holds for the tick it starts in and is gone in the next.
  dock->Update(0);
  EXPECT_EQ(dock->GetFirstScriptID(), -1);
}

// An unknown id is neither dropped nor skipped: 9 is still first after two updates.
TEST_F(WharfTest, ACommandTheDockDoesNotKnowStaysAtTheHead) {
  Ref<Wharf> dock = New<Wharf>();
  dock->AddCommand(Array<int32_t>::Of({9}));
  dock->Update(0);
  dock->Update(0);
  EXPECT_EQ(dock->GetFirstScriptID(), 9);
}

// A city index of -1 stands for no city, and it survives the record. Loading then leaves the map
// null, and GetCity answers null as well.
TEST_F(WharfTest, ADockWithoutACityLoadsWithoutAMapAndWritesTheSameRecordAgain) {
  Ref<Wharf> dock = New<Wharf>();
  // The negative x and the queued wait show that the sign and the queue come through the record
  // too.
  dock->SetPosition(-40, 12, Wharf::DIR_LEFT);
  dock->AddCommandWait(3);
  const std::vector<int8_t> record = Record(dock);
  Ref<Wharf> loaded = Read(record);
  EXPECT_EQ(loaded->cityIndex_, -1);
  EXPECT_EQ(loaded->wharfMap_, nullptr);
  EXPECT_EQ(loaded->GetCity(), nullptr);
  EXPECT_FLOAT_EQ(loaded->x_, -40);
  EXPECT_EQ(loaded->GetFirstScriptID(), Wharf::SCR_WAIT);
  EXPECT_EQ(Record(loaded), record);
}

}  // namespace
