// The slot save of a game in progress: its table blocks, its backup and its load, run for real on
// a record store in a temporary folder. The player, walkers and merchants come with their own
// parts of the game; the cases below stop where those begin.

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "game/data/fix_event.h"
#include "game/data/wharf_hide.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/state/campaign_log.h"
#include "host/dialog/dialogs.h"
#include "library/core/java/util/vector.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "tests/library/io/data_folder_fixture.h"

using marrowtide::data::FixEvent;
using marrowtide::data::WharfHide;
using marrowtide::main::AppData;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Property;

namespace {

constexpr int32_t SLOT1_MANUAL = AppData::RSSYS_SAVE1;
constexpr int32_t SLOT1_MANUAL_BACKUP = AppData::RSSYS_SAVE1_BACKUP;

Ref<Property> SlotDefaults() {
  return New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                       AppData::defSaveS_(), AppData::defSaveB_());
}

Ref<FixEvent> Event(int32_t runs) {
  auto event = New<FixEvent>();
  event->SetExeNum(runs);
  return event;
}

// An event whose record cannot be written while `failures` is above 0, for want of memory.
class StarvedEvent : public FixEvent {
 public:
  void Save(Ptr<java::io::DataOutputStream> os) override {
    if (failures > 0) {
      --failures;
      throw std::bad_alloc();
    }
    FixEvent::Save(os);
  }
  int32_t failures = 0;
};

std::vector<int8_t> Bytes(const Array<int8_t>& a) {
  return std::vector<int8_t>(a.begin(), a.end());
}

Array<int8_t> Of(const std::vector<int8_t>& v) {
  Array<int8_t> a(static_cast<int32_t>(v.size()));
  for (size_t i = 0; i < v.size(); ++i) a[static_cast<int32_t>(i)] = v[i];
  return a;
}

class SlotSaveTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    host::dialog::Script::Reset();
    app_ = AppData::CreateForTools();
    app_->platform_ = u"linux";
    app_->campaignLog_ = New<java::util::Vector<marrowtide::game::CampaignLog>>();
    app_->InitSystemSaveData();
    app_->save_ = SlotDefaults();
    AppData::currentSaveSlot_ = 0;
    // Events 0 (run twice), a hole, and 2 (run once); hidden parts 0 (opened) and 1 (hidden).
    app_->eventList_ = Array<Ref<FixEvent>>::Of({Event(2), nullptr, Event(1)});
    app_->wharfHideList_ = Array<Ref<WharfHide>>::Of({New<WharfHide>(), New<WharfHide>()});
    app_->wharfHideList_[0]->open_ = WharfHide::OPENED;
    app_->player_ = New<marrowtide::game::Player>();
  }
  void TearDown() override {
    app_->eventList_ = nullptr;
    app_->wharfHideList_ = nullptr;
    app_->player_ = nullptr;
    app_->save_ = nullptr;
    app_->humans_ = nullptr;
    app_->merchants_ = nullptr;
    app_->frmGame_ = nullptr;
    host::dialog::Script::Reset();
    DataFolderTest::TearDown();
  }

  // A manual save of slot 1; it stops at the player, whose record comes with the player itself.
  void SaveUpToThePlayer() {
    // The player's record is the player's own: a play-through made for the tables alone, without
    // its ships, maps and net battles, cannot write it.
    EXPECT_THROW(app_->SaveGame(false, true), Exception);
  }

  // Loads `bytes` into slot `slot`, answering the error box; returns the message it showed.
  std::string LoadShowingError(int32_t slot, const Array<int8_t>& bytes) {
    host::dialog::Script::Push(host::dialog::Answer{host::dialog::BUTTON_OK, std::nullopt});
    EXPECT_ANY_THROW(app_->LoadGame(slot, bytes, false));
    const auto shown = host::dialog::Script::Shown();
    return shown.empty() ? std::string() : shown.back().message;
  }

  Ref<AppData> app_;
};

TEST_F(SlotSaveTest, TheTableBlocksHoldEachPresentRecordWithItsIndexAndLength) {
  SaveUpToThePlayer();
  EXPECT_EQ(app_->saveErrLine_, 2);
  EXPECT_EQ(app_->save_->ints[AppData::SAVEI_SAVEDATA_VERSION], 264);
  EXPECT_EQ(app_->save_->ints[AppData::SAVEI_ADD_SAVE_DATA], 0);
  EXPECT_EQ(app_->save_->ints[AppData::SAVEI_CHEER_ADD_LOAD], 0);
  const Array<Array<int8_t>>& bins = app_->save_->bins;
  EXPECT_EQ(Bytes(bins[AppData::SAVEB_DATA_SIZE]), (std::vector<int8_t>{0, 0, 0, 23}));
  // Two records present; the hole at 1 is left out. Each: short index, int length, its ints.
  EXPECT_EQ(Bytes(bins[AppData::SAVEB_EVENT]),
            (std::vector<int8_t>{0, 2,                          //
                                 0, 0, 0, 0, 0, 4, 0, 0, 0, 2,  //
                                 0, 2, 0, 0, 0, 4, 0, 0, 0, 1}));
  EXPECT_EQ(Bytes(bins[AppData::SAVEB_WHARF_HIDE]),
            (std::vector<int8_t>{0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1}));
  // Tables not loaded here write nothing.
  EXPECT_EQ(bins[AppData::SAVEB_EQUIP].Length(), 0);
  // Nothing reached the store: the slot stays empty, and an empty slot has no backup.
  EXPECT_EQ(RecordStore::ReadRecord(AppData::RS_SYSTEM, SLOT1_MANUAL).Length(), 0);
  EXPECT_EQ(RecordStore::ReadRecord(AppData::RS_SYSTEM, SLOT1_MANUAL_BACKUP).Length(), 0);
}

TEST_F(SlotSaveTest, OnlyASlotRecordThatReadsIsCopiedIntoTheBackup) {
  Ref<Property> sound = SlotDefaults();
  sound->lngs[AppData::SAVEL_MONEY] = 777;
  const Array<uint8_t> soundBytes = ToUnsigned(sound->ToByteArray());
  RecordStore::WriteRecord(AppData::RS_SYSTEM, SLOT1_MANUAL, soundBytes);
  SaveUpToThePlayer();
  EXPECT_EQ(Bytes(ToSigned(RecordStore::ReadRecord(AppData::RS_SYSTEM, SLOT1_MANUAL_BACKUP))),
            Bytes(ToSigned(soundBytes)));

  // A damaged record leaves the last sound copy in the backup.
  const Array<uint8_t> damaged = Array<uint8_t>::Of({0xFF, 0x01, 0x02});
  RecordStore::WriteRecord(AppData::RS_SYSTEM, SLOT1_MANUAL, damaged);
  SaveUpToThePlayer();
  EXPECT_EQ(Bytes(ToSigned(RecordStore::ReadRecord(AppData::RS_SYSTEM, SLOT1_MANUAL_BACKUP))),
            Bytes(ToSigned(soundBytes)));
}

TEST_F(SlotSaveTest, ALoadBringsBackTheTablesBeforeThePlayerAndReportsItsStep) {
  SaveUpToThePlayer();
  const Array<int8_t> record = app_->save_->ToByteArray();
  app_->eventList_[0]->SetExeNum(9);
  app_->wharfHideList_[1]->open_ = WharfHide::OPENED;

  // The player's record comes with the player; the load fails there, after the tables, and says
  // so rather than passing for a loaded game.
  EXPECT_EQ(LoadShowingError(1, record), "AppData.loadGame() err=4");
  EXPECT_EQ(AppData::currentSaveSlot_, 1);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_CURRENT_SAVE], 1);
  EXPECT_EQ(app_->eventList_[0]->ExeNum(), 2);
  EXPECT_EQ(app_->eventList_[2]->ExeNum(), 1);
  EXPECT_EQ(app_->wharfHideList_[0]->open_, WharfHide::OPENED);
  EXPECT_EQ(app_->wharfHideList_[1]->open_, WharfHide::HIDDEN);
  // The slot's system-save entry was written before the record was read.
  Ref<Property> stored =
      New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                    AppData::defSysSaveS_(), AppData::defSysSaveB_());
  stored->Load(ToSigned(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE)));
  EXPECT_EQ(stored->ints[AppData::SYSSAVEI_CURRENT_SAVE], 1);
}

TEST_F(SlotSaveTest, StoredRecordsThatNoLongerFitThePassOverByTheirLength) {
  Ref<Property> record = SlotDefaults();
  // Five tables stored: the events (entry 4) are read, the hidden parts (entry 8) are not.
  record->bins[AppData::SAVEB_DATA_SIZE] = Of({0, 0, 0, 5});
  record->bins[AppData::SAVEB_EVENT] = Of({0,  4,                            //
                                           1,  -12, 0, 0, 0, 2, 7, 7,        // index 500
                                           -1, -1,  0, 0, 0, 1, 7,           // index -1
                                           0,  1,   0, 0, 0, 4, 0, 0, 0, 8,  // the hole at 1
                                           0,  2,   0, 0, 0, 4, 0, 0, 0, 6});
  record->bins[AppData::SAVEB_WHARF_HIDE] = Of({0, 1, 0, 1, 0, 0, 0, 1, 0});
  LoadShowingError(0, record->ToByteArray());
  EXPECT_EQ(app_->eventList_[0]->ExeNum(), 0) << "back to its new-game state";
  EXPECT_EQ(app_->eventList_[2]->ExeNum(), 6);
  EXPECT_EQ(app_->wharfHideList_[1]->open_, WharfHide::HIDDEN);
}

TEST_F(SlotSaveTest, AFailedLoadNamesTheStepItReached) {
  struct Case {
    const char* what;
    Array<int8_t> record;
    const char* shown;
  };
  Ref<Property> shortBlock = SlotDefaults();
  shortBlock->bins[AppData::SAVEB_DATA_SIZE] = Of({0, 0, 0, 23});
  // A stored length far beyond the block is damage, found before anything is made for it.
  shortBlock->bins[AppData::SAVEB_EVENT] = Of({0, 1, 0, 0, 0x7F, 0, 0, 0, 1});
  Ref<Property> noCount = SlotDefaults();
  const Case cases[] = {
      {"not a record", Of({9, 9, 9}), "AppData.loadGame() err=0"},
      {"a table block cut short", shortBlock->ToByteArray(), "AppData.loadGame() err=4"},
      {"no table count", noCount->ToByteArray(), "AppData.loadGame() err=4"},
  };
  for (const Case& c : cases) {
    host::dialog::Script::Reset();
    EXPECT_EQ(LoadShowingError(0, c.record), c.shown) << c.what;
  }
}

// A save that runs out of memory is tried once more after a collection; a second shortage is
// the caller's.
TEST_F(SlotSaveTest, ASaveShortOfMemoryIsTriedOnceMore) {
  auto starved = New<StarvedEvent>();
  app_->eventList_[0] = starved;
  starved->failures = 1;
  SaveUpToThePlayer();
  EXPECT_EQ(starved->failures, 0);
  EXPECT_EQ(app_->save_->bins[AppData::SAVEB_EVENT].Length(), 22) << "written on the retry";

  starved->failures = 2;
  EXPECT_THROW(app_->SaveGame(false, true), std::bad_alloc);
  EXPECT_EQ(starved->failures, 0);
}

}  // namespace
