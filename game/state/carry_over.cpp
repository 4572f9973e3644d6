// A new game in a save slot, and the carry-over into it: what a finished game hands on (medals,
// the player's lasting values, owned equipment, items and facilities, the monster book, prizes,
// bonuses, veterans, cheers and cannons) is kept in blocks of the system save until the next
// store overwrites it, and is added to a new game started with it.

#include <algorithm>
#include <optional>
#include <vector>

#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/install.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/medal_item.h"
#include "game/data/player_facts.h"
#include "game/data/prize.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/sugoroku_item.h"
#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "game/state/game_parts.h"
#include "game/state/player_save.h"
#include "game/state/save_blocks.h"
#include "game/state/service_hooks.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/calendar.h"
#include "library/io/property.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::main {

using ext::util::Lib;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::util::JCalendar;
using selka::common::cfg::Config;
using selka::tessel::util::StringUtil;

namespace {

// Kinds of the farm entries in a carry-over player record.
constexpr int32_t FARM_TYPE_EGG = 0;
constexpr int32_t FARM_TYPE_MONSTER = 1;

String TwoDigits(int32_t value) { return StringUtil::FormatString(int64_t{value}, 2, u'0'); }

template <typename T>
int32_t Length(const Array<Ref<T>>& table) {
  return table.IsNull() ? 0 : table.Length();
}

// The records of a table read one after the other while the stored count and the table last.
template <typename T>
void LoadRecords(const Array<Ref<T>>& table, const Array<int8_t>& block) {
  if (block.IsNull() || block.Length() == 0) return;
  Ref<DataInputStream> is = BlockReader(block);
  const int32_t count = is->ReadInt();
  for (int32_t i = 0; i < count && i < Length(table); ++i) table[i]->Load(is);
}

template <typename T>
Array<int8_t> SaveRecords(const Array<Ref<T>>& table) {
  return Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(table));
    for (int32_t i = 0; i < Length(table); ++i) table[i]->Save(os);
  });
}

}  // namespace

void AppData::NewGame(int32_t slot, const String& saveName, const String& humanName, bool takeData,
                      int32_t startMode, int32_t jobID, int32_t gender) {
  currentSaveSlot_ = slot;
  sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
  SaveSystem();

  save_ = New<selka::tessel::util::Property>(defSaveP_(), defSaveI_(), defSaveL_(), defSaveS_(),
                                             defSaveB_());
  InitGameData();
  const ServiceHooks& wallet = ServiceHooks::Get();
  ServiceHooks::Call(wallet.updateExpiration, "ServiceHooks::updateExpiration");

  player_ = GameParts::NewPlayer();
  const Ptr<PlayerSave> player = PlayerSave::Of(player_);
  const Ptr<data::PlayerFacts> facts = GetPlayer();
  player->NewGame(0, humanName, jobID, gender);
  player->SetNames(saveName, humanName);

  // Devices that cannot draw translucent boxes start at the plain quality.
  const bool weakDevice =
      !platform_.IsNull() && (platform_.View().find(u"903") != std::u16string_view::npos ||
                              platform_.View().find(u"703") != std::u16string_view::npos);
  if (weakDevice || !selka::tessel::ui::Graphics::CheckAlphaRectEnable()) {
    save_->ints[SAVEI_QUALITY] = 0;
  }
  if (facts->GetMoney() > sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE]) {
    sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = saveName;
    sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = facts->GetMoney();
  }
  if (startMode == PlayerSave::PLAY_MODE_NIGHTMARE) {
    facts->EventFlagOn(data::PlayerFacts::FLAG_NIGHTMARE_MODE);
  } else if (startMode == PlayerSave::PLAY_MODE_HARD) {
    facts->EventFlagOn(data::PlayerFacts::FLAG_HARD_MODE);
  }
  selka::tessel::system::SelkaBase::GetInstance()->AccessCounter(
      0, PlayerSave::SEND_PLAY_MODE()[startMode]);
  ++sysSave_->ints[SYSSAVEI_NEW_GAME_COUNT];
  sysSave_->ints[SYSSAVEI_GAME_MODE] = startMode;

  receiveMedalDialog_ = nullptr;
  if (takeData) {
    if (!IsTakeData()) return;
    LoadNextGame();
    const Array<int8_t> coins = sysSave_->bins[SYSSAVEB_COIN];
    if (!coins.IsNull() && coins.Length() > 0) {
      ServiceHooks::Call(wallet.loadWallet, "ServiceHooks::loadWallet", coins);
    }
    const Array<int8_t> medals = sysSave_->bins[SYSSAVEB_TAKE_MEDAL];
    if (!medals.IsNull() && medals.Length() > 0 &&
        ServiceHooks::Call(wallet.freeMedals, "ServiceHooks::freeMedals").has_value()) {
      ServiceHooks::Call(wallet.setFreeMedals, "ServiceHooks::setFreeMedals",
                         BlockReader(medals)->ReadInt());
    }
    return;
  }
  // Medals bought before this game wait in the wallet; the play screen tells of them once.
  if (facts->GetResearchPoint(data::PlayerFacts::POINT_MEDAL) !=
      data::PlayerFacts::POINT_MEDAL_START) {
    if (!Screens().buyedMedalReceive) MissingHook("AppData::GameScreens::buyedMedalReceive");
    receiveMedalDialog_ = Screens().buyedMedalReceive();
  }
}

// The job block is written with every carry-over store, so it tells whether one exists.
bool AppData::IsTakeData() {
  const Array<int8_t> block = sysSave_->bins[SYSSAVEB_JOB];
  return !block.IsNull() && block.Length() > 0;
}

String AppData::GetTakeDataTime() {
  const int64_t stored = sysSave_->lngs[SYSSAVEL_TAKE_DATA_SAVE_TIME];
  if (!IsTakeData() || stored <= 0) return u"";
  Ref<JCalendar> calendar = GetCalendar(stored);
  return String::FromInt(calendar->Get(JCalendar::YEAR)) + u"/" +
         TwoDigits(calendar->Get(JCalendar::MONTH) + 1) + u"/" +
         TwoDigits(calendar->Get(JCalendar::DAY_OF_MONTH)) + u"/" +
         TwoDigits(calendar->Get(JCalendar::HOUR_OF_DAY)) + u":" +
         TwoDigits(calendar->Get(JCalendar::MINUTE)) + u":" +
         TwoDigits(calendar->Get(JCalendar::SECOND));
}

// The date object is shared: a calendar made earlier shows the time of the latest call.
Ref<JCalendar> AppData::GetCalendar(int64_t ms) {
  Ref<JCalendar> calendar = New<JCalendar>(date_, GetTimeZone());
  date_->SetTime(ms);
  return calendar;
}

void AppData::SaveNextGame() {
  sysSave_->lngs[SYSSAVEL_TAKE_DATA_SAVE_TIME] = java::lang::JSystem::CurrentTimeMillis();
  sysSave_->ints[SYSSAVEI_ADD_TAKE_SAVE_DATA] = 0;
  Array<Array<int8_t>>& bins = sysSave_->bins;

  const std::optional<int32_t> freeMedals =
      ServiceHooks::Call(ServiceHooks::Get().freeMedals, "ServiceHooks::freeMedals");
  if (!freeMedals) throw IllegalStateException(u"the medal wallet holds no coin set");
  bins[SYSSAVEB_TAKE_MEDAL] = Block([&](Ptr<DataOutputStream> os) { os->WriteInt(*freeMedals); });
  const Ptr<PlayerSave> player = PlayerSave::Of(player_);
  bins[SYSSAVEB_PLAYER] = Block([&](Ptr<DataOutputStream> os) { player->SaveTakeData(os); });

  SaveTakeTables();
  bins[SYSSAVEB_OLD_CREW] = Block([&](Ptr<DataOutputStream> os) {
    GameParts::Hook(GameParts::Get().saveVeterans, "GameParts::saveVeterans")(humans_, os);
  });
  bins[SYSSAVEB_CHEER_COMMAND] =
      Block([&](Ptr<DataOutputStream> os) { player->SaveCheerCommand(os); });
  bins[SYSSAVEB_CHEER] = SaveRecords(cheerList_);
  bins[SYSSAVEB_CANNON] = SaveRecords(cannonList_);

  SaveSystem();
}

void AppData::LoadNextGame() {
  const Array<Array<int8_t>>& bins = sysSave_->bins;
  const Ptr<PlayerSave> player = PlayerSave::Of(player_);
  player->LoadTakeData(BlockReader(bins[SYSSAVEB_PLAYER]));

  LoadTakeTables();
  player->LoadOldCrews(bins[SYSSAVEB_OLD_CREW]);
  player->LoadCheerCommand(bins[SYSSAVEB_CHEER_COMMAND]);
  LoadRecords(cheerList_, bins[SYSSAVEB_CHEER]);
  LoadRecords(cannonList_, bins[SYSSAVEB_CANNON]);
}

// Worn equipment goes back into the store with its owner left behind.
void AppData::SaveTakeTables() {
  Array<Array<int8_t>>& bins = sysSave_->bins;
  const std::vector<int32_t> worn = GameParts::Hook(
      GameParts::Get().wornEquipment, "GameParts::wornEquipment")(humans_, Length(equipList_));
  bins[SYSSAVEB_EQUIP] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(equipList_));
    for (int32_t i = 0; i < Length(equipList_); ++i) {
      os->WriteInt(equipList_[i]->GetNum() + worn[static_cast<size_t>(i)]);
      os->WriteInt(equipList_[i]->GetLv());
      os->WriteLong(equipList_[i]->exp_->Get());
    }
  });
  bins[SYSSAVEB_ITEM] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(itemList_));
    for (int32_t i = 0; i < Length(itemList_); ++i) os->WriteInt(itemList_[i]->GetNum());
  });
  bins[SYSSAVEB_CHIP] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(shipInChipModel_));
    for (int32_t i = 0; i < Length(shipInChipModel_); ++i) {
      const Ptr<data::ShipInChipModel> chip = shipInChipModel_[i];
      os->WriteByte(chip->find_);
      os->WriteInt(chip->GetLv());
      os->WriteInt(chip->exp_->Get());
      os->WriteByte(chip->rebuild_);
    }
  });
  bins[SYSSAVEB_JOB] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(jobList_));
    for (int32_t i = 0; i < Length(jobList_); ++i) os->WriteByte(jobList_[i]->find_);
  });
  bins[SYSSAVEB_SUGOROKU] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(sugorokuItem_));
    for (int32_t i = 0; i < Length(sugorokuItem_); ++i) os->WriteInt(sugorokuItem_[i]->GetNum());
  });
  bins[SYSSAVEB_BAZAAR_SHOP] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(medalList_));
    for (int32_t i = 0; i < Length(medalList_); ++i) {
      os->WriteInt(medalList_[i]->buyCount_);
      os->WriteByte(medalList_[i]->isListup_);
    }
  });
  bins[SYSSAVEB_PRIZE] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(prizeList_));
    for (int32_t i = 0; i < Length(prizeList_); ++i) os->WriteByte(prizeList_[i]->isGet_);
  });
  bins[SYSSAVEB_MONSTER_BOOK] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(enemyModelList_));
    for (int32_t i = 0; i < Length(enemyModelList_); ++i) {
      os->WriteByte(enemyModelList_[i]->newFind_);
    }
  });
  bins[SYSSAVEB_INSTALL] = Block([&](Ptr<DataOutputStream> os) {
    os->WriteInt(Length(installList_));
    for (int32_t i = 0; i < Length(installList_); ++i) {
      os->WriteLong(installList_[i]->getTime_->Get());
    }
  });
}

// Each loop stops at the shorter of the stored list and the new game's table.
void AppData::LoadTakeTables() {
  const Array<Array<int8_t>>& bins = sysSave_->bins;
  Ref<DataInputStream> is = BlockReader(bins[SYSSAVEB_EQUIP]);
  for (int32_t i = 0, n = is->ReadInt(); i < n && i < Length(equipList_); ++i) {
    const int32_t count = is->ReadInt();
    const int32_t lv = is->ReadInt();
    const int64_t exp = is->ReadLong();
    equipList_[i]->Add(count);
    equipList_[i]->SetLv(lv);
    equipList_[i]->exp_->Set(exp);
  }
  is = BlockReader(bins[SYSSAVEB_ITEM]);
  for (int32_t i = 0, n = is->ReadInt(); i < n && i < Length(itemList_); ++i) {
    itemList_[i]->Add(is->ReadInt());
  }
  // A facility never owned gains no copy but keeps what it learnt.
  is = BlockReader(bins[SYSSAVEB_CHIP]);
  for (int32_t i = 0, n = is->ReadInt(); i < n && i < Length(shipInChipModel_); ++i) {
    const int8_t find = is->ReadByte();
    const int32_t lv = is->ReadInt();
    const int32_t exp = is->ReadInt();
    const int8_t rebuild = is->ReadByte();
    const Ptr<data::ShipInChipModel> chip = shipInChipModel_[i];
    if (find == YES) chip->Add(1);
    chip->lv_->Set(lv);
    chip->exp_->Set(exp);
    chip->rebuild_ = rebuild;
  }
  is = BlockReader(bins[SYSSAVEB_SUGOROKU]);
  for (int32_t i = 0, n = is->ReadInt(); i < n && i < Length(sugorokuItem_); ++i) {
    sugorokuItem_[i]->SetNum(is->ReadInt());
  }
  // Items of type 0 are always listed.
  is = BlockReader(bins[SYSSAVEB_BAZAAR_SHOP]);
  for (int32_t i = 0, n = is->ReadInt(); i < n && i < Length(medalList_); ++i) {
    medalList_[i]->buyCount_ = is->ReadInt();
    const int8_t listed = is->ReadByte();
    medalList_[i]->isListup_ = medalList_[i]->type_ != 0 ? listed : 1;
  }
  // Only prizes marked to carry over take their state; an achieved one is shown as taken.
  is = BlockReader(bins[SYSSAVEB_PRIZE]);
  for (int32_t i = 0, n = is->ReadInt(); i < n && i < Length(prizeList_); ++i) {
    const int8_t got = is->ReadByte();
    const Ptr<data::Prize> prize = prizeList_[i];
    if (prize->take_ != YES) continue;
    prize->isGet_ = got;
    if (got == YES) {
      prize->new_ = 1;
      prize->find_ = YES;
      prize->groupOpen_ = YES;
    }
  }
  is = BlockReader(bins[SYSSAVEB_MONSTER_BOOK]);
  for (int32_t i = 0, n = is->ReadInt(); i < n && i < Length(enemyModelList_); ++i) {
    enemyModelList_[i]->newFind_ = is->ReadByte();
    if (enemyModelList_[i]->newFind_ == 1) enemyModelList_[i]->new_ = 1;
  }
  is = BlockReader(bins[SYSSAVEB_INSTALL]);
  for (int32_t i = 0, n = is->ReadInt(); i < n && i < Length(installList_); ++i) {
    installList_[i]->getTime_->Set(is->ReadLong());
    if (installList_[i]->IsGet()) installList_[i]->new_ = 0;
  }
}

// Reads past the record as the player writes it for the next game, up to the play seconds.
int32_t AppData::GetTakeDataPlayTime(Ptr<DataInputStream> stream) {
  int32_t line = 0;
  try {
    for (int32_t i = 0; i < 4; ++i) stream->ReadInt();
    line = 1;
    stream->ReadByte();
    stream->ReadInt();
    line = 2;
    const int32_t farm = stream->ReadInt();
    for (int32_t i = 0; i < farm; ++i) {
      const Array<int32_t> state = Lib::ReadIntArray(stream);
      if (state[0] == FARM_TYPE_EGG) {
        GameParts::Hook(GameParts::Get().passEgg, "GameParts::passEgg")(stream);
      } else if (state[0] == FARM_TYPE_MONSTER) {
        GameParts::Hook(GameParts::Get().passMonster, "GameParts::passMonster")(stream);
      }
    }
    line = 3;
    for (int32_t i = 0; i < 6; ++i) stream->ReadInt();
    line = 4;
    stream->ReadLong();
    stream->ReadLong();
    stream->ReadInt();
    stream->ReadLong();
    line = 5;
    return stream->ReadInt();
  } catch (const NotBuiltException&) {
    throw;
  } catch (const MissingHookException&) {
    throw;
  } catch (const Exception& e) {
    if (Config::DEBUG) {
      selka::tessel::util::Log::Info(&e);
      Lib::Log(u"GetTakeDataPlayTime load err : line=" + String::FromInt(line));
    }
    return 0;
  }
}

}  // namespace marrowtide::main
