// The save of the game in progress: two slots, each with a manual and an automatic record in the
// save store, and a backup record for each. The record is the slot Property: its ints, longs and
// texts are live during play, its byte blocks are filled only while a save or a load runs and
// are emptied right after, so that the serialised game does not stay in memory.

#include <mutex>
#include <new>

#include "game/data/base_data.h"
#include "game/data/job.h"
#include "game/data/player_facts.h"
#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "game/state/game_lists.h"
#include "game/state/game_parts.h"
#include "game/state/player_save.h"
#include "game/state/save_backup.h"
#include "game/state/save_blocks.h"
#include "game/state/service_hooks.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::main {

using ext::util::Lib;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using selka::common::cfg::Config;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Log;
using selka::tessel::util::Property;

namespace {

// Where a save or a load stands, for its error report.
constexpr int32_t SAVE_STEP_BACKUP = 0;
constexpr int32_t SAVE_STEP_BLOCKS = 2;
constexpr int32_t SAVE_STEP_RECORD = 6;
constexpr int32_t SAVE_STEP_SYSTEM = 7;

constexpr int32_t LOAD_STEP_RECORD = 0;
constexpr int32_t LOAD_STEP_RESET = 1;
constexpr int32_t LOAD_STEP_WALKERS = 3;
constexpr int32_t LOAD_STEP_TABLES = 4;
constexpr int32_t LOAD_STEP_PLAYER_FINAL = 5;
constexpr int32_t LOAD_STEP_WALKERS_FINAL = 6;
constexpr int32_t LOAD_STEP_SERVICE = 7;

// A wallet that could not be read starts again with these medals.
constexpr int32_t REPAIRED_WALLET_MEDALS = 5;

Ref<Property> DefaultSlotSave() {
  return New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                       AppData::defSaveS_(), AppData::defSaveB_());
}

// A stored length that the rest of the block cannot hold is damage, raised before anything is
// allocated for it.
Array<int8_t> ReadRecordBytes(Ptr<DataInputStream> is) {
  const int32_t length = is->ReadInt();
  if (length < 0 || length > is->Available()) {
    throw EOFException(u"record length " + String::FromInt(length) + u" beyond the block");
  }
  Array<int8_t> bytes(length);
  is->ReadFully(bytes);
  return bytes;
}

// The table block: the count of records present, then each one's index, length and saved bytes.
void WriteTable(const Array<Ref<data::BaseData>>& table, Ptr<ByteArrayOutputStream> blockBytes,
                Ptr<ByteArrayOutputStream> recordBytes) {
  blockBytes->Reset();
  auto block = New<DataOutputStream>(blockBytes);
  auto record = New<DataOutputStream>(recordBytes);
  int32_t present = 0;
  for (const Ref<data::BaseData>& entry : table) {
    if (entry != nullptr) ++present;
  }
  block->WriteShort(present);
  for (int32_t i = 0; i < table.Length(); ++i) {
    if (table[i] == nullptr) continue;
    recordBytes->Reset();
    table[i]->Save(record);
    const Array<int8_t> saved = recordBytes->ToByteArray();
    block->WriteShort(i);
    block->WriteInt(saved.Length());
    block->Write(saved);
  }
}

// A record the table no longer has (it got shorter, or the entry is absent) is passed over by its
// stored length.
void ReadTable(const Array<Ref<data::BaseData>>& table, const Array<int8_t>& block) {
  Ref<DataInputStream> is = BlockReader(block);
  const int32_t count = is->ReadShort();
  for (int32_t i = 0; i < count; ++i) {
    const int32_t index = is->ReadShort();
    const Array<int8_t> saved = ReadRecordBytes(is);
    if (index < 0 || index >= table.Length() || table[index] == nullptr) continue;
    table[index]->Load(BlockReader(saved));
  }
}

}  // namespace

void AppData::OnSaveGame(bool autoSave) {
  try {
    _saveGame(autoSave);
  } catch (const std::bad_alloc&) {
    if (Config::DEBUG) Lib::Log(String(u"------ oom save ------"));
    Lib::AllUnuseImage();
    Lib::Gc();
    _saveGame(autoSave);
  }
}

void AppData::_saveGame(bool autoSave) {
  const int32_t slot = currentSaveSlot_;
  const int32_t record = SlotRecord(slot, autoSave);
  int32_t step = SAVE_STEP_BACKUP;
  SaveBackup::BackUp(record);

  try {
    saveLine_ = 0;
    save_->ints[SAVEI_SAVEDATA_VERSION] = APPLI_VERSION;
    save_->ints[SAVEI_ADD_SAVE_DATA] = 0;
    save_->ints[SAVEI_CHEER_ADD_LOAD] = 0;
    step = SAVE_STEP_BLOCKS;

    const Array<SavedTable> tables = GetDataList();
    save_->bins[SAVEB_DATA_SIZE] =
        Block([&](Ptr<DataOutputStream> os) { os->WriteInt(tables.Length()); });
    ++saveLine_;
    auto blockBytes = New<ByteArrayOutputStream>();
    auto recordBytes = New<ByteArrayOutputStream>();
    for (const SavedTable& saved : tables) {
      if (saved.table.IsNull() || saved.block == -1) continue;
      WriteTable(saved.table, blockBytes, recordBytes);
      save_->bins[saved.block] = blockBytes->ToByteArray();
      ++saveLine_;
    }

    const Ptr<PlayerSave> player = PlayerSave::Of(player_);
    save_->bins[SAVEB_PLAYER] = Block([&](Ptr<DataOutputStream> os) { player->Save(os); });
    ++saveLine_;
    save_->bins[SAVEB_OLD_CREW] =
        Block([&](Ptr<DataOutputStream> os) { player->SaveOldCrews(os); });
    save_->bins[SAVEB_CHEER_COMMAND] =
        Block([&](Ptr<DataOutputStream> os) { player->SaveCheerCommand(os); });
    save_->bins[SAVEB_LOTTERY_LIST] =
        Block([&](Ptr<DataOutputStream> os) { player->SaveLottery(os); });

    const GameParts& parts = GameParts::Get();
    save_->bins[SAVEB_HUMAN] = Block([&](Ptr<DataOutputStream> os) {
      GameParts::Hook(parts.saveWalkers, "GameParts::saveWalkers")(humans_, os);
    });
    ++saveLine_;
    save_->bins[SAVEB_MERCHANT] = Block([&](Ptr<DataOutputStream> os) {
      GameParts::Hook(parts.saveMerchants, "GameParts::saveMerchants")(merchants_, os);
    });
    ++saveLine_;
    save_->bins[SAVEB_NET_BATTLE] =
        GameParts::Hook(parts.packNetBattles, "GameParts::packNetBattles")(netBattleData_);
    ++saveLine_;
    if (!jobList_.IsNull()) {
      sysSave_->bins[SYSSAVEB_FIND_JOB] = Block([&](Ptr<DataOutputStream> os) {
        os->WriteInt(jobList_.Length());
        for (const Ref<data::Job>& job : jobList_) os->WriteByte(job->find_);
      });
    }
    ++saveLine_;
    save_->bins[SAVEB_EDIT_FORCE_DATA] =
        GameParts::Hook(parts.packForces, "GameParts::packForces")();

    // Nightmare is checked after hard, so it wins when both are on.
    const Ptr<data::PlayerFacts> facts = GetPlayer();
    int32_t mode = PlayerSave::PLAY_MODE_NORMAL;
    if (facts->CheckEventFlag(data::PlayerFacts::FLAG_HARD_MODE)) mode = PlayerSave::PLAY_MODE_HARD;
    if (facts->CheckEventFlag(data::PlayerFacts::FLAG_NIGHTMARE_MODE)) {
      mode = PlayerSave::PLAY_MODE_NIGHTMARE;
    }
    sysSave_->ints[SYSSAVEI_GAME_MODE] = mode;

    save_->lngs[SAVEL_MONEY] = facts->GetMoney();
    save_->strs[SAVES_NAME] = facts->GetSaveName();
  } catch (const Exception&) {
    saveErrLine_ = step;
    if (Config::DEBUG) Lib::Log(u"セーブエラー:" + String::FromInt(step));
    throw;
  }
  WriteSlotSave(autoSave);
}

void AppData::WriteSlotSave(bool autoSave) {
  const int32_t slot = currentSaveSlot_;
  int32_t step = SAVE_STEP_RECORD;
  try {
    save_->bins[SAVEB_SELKA_SERVICE] =
        ServiceHooks::Call(ServiceHooks::Get().writeServiceGame, "ServiceHooks::writeServiceGame");
    ++saveLine_;
    Array<Array<uint8_t>> bytes = Array<Array<uint8_t>>::Of({ToUnsigned(save_->ToByteArray())});
    save_->DisposeBin();
    RecordStore::OpenRecordStore(RS_SYSTEM)->WriteRecord(SlotRecord(slot, autoSave), bytes);

    // The title offers a slot by its summary, so the summary names only a record that was
    // stored: a failed write leaves the summary of the record still there.
    sysSave_->ints[slot + (autoSave ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE)] =
        save_->ints[SAVEI_PLAY_TIME];
    sysSave_->strs[slot + (autoSave ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY)] =
        String::FromInt(save_->lngs[SAVEL_MONEY]);
    sysSave_->strs[slot + (autoSave ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME)] =
        save_->strs[SAVES_NAME];

    step = SAVE_STEP_SYSTEM;
    ++saveLine_;
    SaveSystem();
    ++saveLine_;
    if (Config::DEBUG) Lib::Log(u"save count max=" + String::FromInt(saveLine_));
  } catch (const Exception&) {
    saveErrLine_ = step;
    if (Config::DEBUG) Lib::Log(u"セーブエラー:" + String::FromInt(step));
    throw;
  }
}

Ref<Property> AppData::ReadSlotSave(int32_t slot, const Array<int8_t>& saveData, bool autoSave) {
  Array<int8_t> bytes = saveData;
  if (bytes.IsNull()) {
    bytes =
        ToSigned(RecordStore::OpenRecordStore(RS_SYSTEM)->ReadRecord(SlotRecord(slot, autoSave)));
  }
  Ref<Property> save = DefaultSlotSave();
  save->Load(bytes);
  return save;
}

// A record written when the list was shorter leaves the later tables at their new-game state.
void AppData::LoadSlotTables() {
  const Array<SavedTable> tables = GetDataList();
  const int32_t stored = BlockReader(save_->bins[SAVEB_DATA_SIZE])->ReadInt();
  for (int32_t i = 0; i < stored && i < tables.Length(); ++i) {
    if (tables[i].table.IsNull() || tables[i].block == -1) continue;
    ReadTable(tables[i].table, save_->bins[tables[i].block]);
  }
}

void AppData::LoadGame(int32_t slot, const Array<int8_t>& saveData, bool autoSave) {
  int32_t step = LOAD_STEP_RECORD;
  try {
    currentSaveSlot_ = slot;
    sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
    SaveSystem();

    save_ = ReadSlotSave(slot, saveData, autoSave);

    step = LOAD_STEP_RESET;
    InitGameData();

    step = LOAD_STEP_TABLES;
    LoadSlotTables();

    player_ = GameParts::NewPlayer();
    const Ptr<PlayerSave> player = PlayerSave::Of(player_);
    player->Load(BlockReader(save_->bins[SAVEB_PLAYER]));
    player->LoadOldCrews(save_->bins[SAVEB_OLD_CREW]);
    player->LoadCheerCommand(save_->bins[SAVEB_CHEER_COMMAND]);
    player->LoadLottery(save_->bins[SAVEB_LOTTERY_LIST]);

    step = LOAD_STEP_WALKERS;
    const GameParts& parts = GameParts::Get();
    humans_ = GameParts::Hook(parts.loadWalkers,
                              "GameParts::loadWalkers")(BlockReader(save_->bins[SAVEB_HUMAN]));
    merchants_ = GameParts::Hook(
        parts.loadMerchants, "GameParts::loadMerchants")(BlockReader(save_->bins[SAVEB_MERCHANT]));
    netBattleData_ = GameLists::NewNetBattleData();
    GameParts::Hook(parts.unpackNetBattles, "GameParts::unpackNetBattles")(
        netBattleData_, save_->bins[SAVEB_NET_BATTLE]);

    step = LOAD_STEP_PLAYER_FINAL;
    player->LoadFinal();
    step = LOAD_STEP_WALKERS_FINAL;
    GameParts::Hook(parts.finishWalkers, "GameParts::finishWalkers")(humans_);
    GameParts::Hook(parts.finishMerchants, "GameParts::finishMerchants")(merchants_);
    GameParts::Hook(parts.unpackForces,
                    "GameParts::unpackForces")(save_->bins[SAVEB_EDIT_FORCE_DATA]);

    step = LOAD_STEP_SERVICE;
    const ServiceHooks& hooks = ServiceHooks::Get();
    ServiceHooks::Call(hooks.loadServiceGame, "ServiceHooks::loadServiceGame",
                       save_->bins[SAVEB_SELKA_SERVICE]);
    if (ServiceHooks::Call(hooks.walletBroken, "ServiceHooks::walletBroken")) {
      ServiceHooks::Call(hooks.newWallet, "ServiceHooks::newWallet", 0);
      AddMedal(REPAIRED_WALLET_MEDALS, LOGTYPE_ETC, nullptr);
      ServiceHooks::Call(hooks.updateExpiration, "ServiceHooks::updateExpiration");
    }
  } catch (const Exception& e) {
    if (Config::DEBUG) {
      Lib::Log(u"err=" + String::FromInt(step));
      Log::Info(&e);
    }
    Lib::ShowDialog(u"AppData.loadGame() err=" + String::FromInt(step));
    throw;
  }

  for (int32_t i = 0; i < save_->bins.Length(); ++i) save_->bins[i] = Array<int8_t>(0);
  // The medals that ran out before expiry was counted are logged once, and the game is saved
  // with that log into the kind of record it came from, so that a manual save is never replaced
  // by an automatic one.
  if (sysSave_->ints[SYSSAVEI_MEDAL_PAST_EXPIRATION] == 0) {
    sysSave_->ints[SYSSAVEI_MEDAL_PAST_EXPIRATION] = 1;
    ServiceHooks::Call(ServiceHooks::Get().logPastExpiration, "ServiceHooks::logPastExpiration");
    _saveGame(autoSave);
  }
}

}  // namespace marrowtide::main
