// The play-through's record in a slot save, and the carry-over record that moves part of a
// finished play-through into the next one. Both are plain big-endian streams without a version:
// the reader reads exactly what the writer wrote, in the same order, so the order below is the
// format that every saved game of every later build must still read.

#include <exception>

#include "game/data/game_tables.h"
#include "game/data/land.h"
#include "game/ext/lib.h"
#include "game/ids/screen_types.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/bullet.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/crew_entry.h"
#include "game/model/player/delay_event.h"
#include "game/model/player/dice.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/io/stream_util.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::game {

using ext::util::ExByte;
using ext::util::Lib;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::util::Vector;
using main::AppData;
using selka::tessel::util::Log;
using selka::tessel::util::StreamUtil;

namespace {

// Optional objects carry a presence byte with the inverted sense of the saves: 0 present.
constexpr int8_t PRESENT = 0;
constexpr int8_t ABSENT = 1;
// The skill that lets a person carry a shield in equipment slot 1.
constexpr int32_t SKILL_EQUIP_SHIELD = 28;
constexpr int32_t SHIELD_SLOT = 1;

// Event-stack entries by the payload their type carries.
constexpr int32_t EVENT_NET_BATTLE_CREW = -5;
constexpr int32_t EVENT_FIXED = -4;
constexpr int32_t EVENT_OPEN_LAND = -2;
constexpr int32_t EVENT_QUEST_CLEAR_PRISON = -1;

bool ReadPresent(Ptr<DataInputStream> in) { return in->ReadByte() == PRESENT; }

void WritePresence(Ptr<DataOutputStream> os, bool present) {
  os->WriteByte(present ? PRESENT : ABSENT);
}

// A list as the record keeps it: its count, then each element as `write` puts it.
template <typename T, typename Write>
void WriteList(Ptr<DataOutputStream> os, Ptr<Vector<T>> list, Write write) {
  os->WriteInt(list->Size());
  for (int32_t i = 0; i < list->Size(); i++) write(list->ElementAt(i));
}

// A list of objects that write themselves.
template <typename T>
void WriteRecords(Ptr<DataOutputStream> os, Ptr<Vector<T>> list) {
  WriteList(os, list, [&](Ptr<T> item) { item->Save(os); });
}

// A list as WriteList keeps it, each element made by `read`.
template <typename T, typename Read>
Ref<Vector<T>> ReadList(Ptr<DataInputStream> in, Read read) {
  Ref<Vector<T>> list = New<Vector<T>>();
  const int32_t count = in->ReadInt();
  for (int32_t i = 0; i < count; i++) list->AddElement(read());
  return list;
}

// A list of objects that read themselves into a fresh object.
template <typename T>
Ref<Vector<T>> ReadRecords(Ptr<DataInputStream> in) {
  return ReadList<T>(in, [&] {
    Ref<T> item = New<T>();
    item->Load(in);
    return item;
  });
}

void WriteFarm(Ptr<DataOutputStream> os, Ptr<Vector<Player::FarmEntry>> farm) {
  WriteList(os, farm, [&](Ptr<Player::FarmEntry> entry) {
    Lib::WriteIntArray(os, Array<int32_t>::Of({entry->type, entry->slot}));
    if (entry->type == Player::FARM_TYPE_EGG) {
      Cast<Egg>(entry->content)->Save(os);
    } else if (entry->type == Player::FARM_TYPE_MONSTER) {
      Cast<Monster>(entry->content)->Save(os);
    }
  });
}

// `takeData` reads monsters in their carry-over form.
Ref<Vector<Player::FarmEntry>> ReadFarm(Ptr<DataInputStream> in, bool takeData) {
  return ReadList<Player::FarmEntry>(in, [&] {
    const Array<int32_t> state = Lib::ReadIntArray(in);
    Ref<Player::FarmEntry> entry = New<Player::FarmEntry>();
    entry->type = state[Player::FARM_STATE_TYPE];
    entry->slot = state[Player::FARM_STATE_ARY_ID];
    if (entry->type == Player::FARM_TYPE_EGG) {
      Ref<Egg> egg = New<Egg>();
      egg->Load(in);
      entry->content = egg;
    } else if (entry->type == Player::FARM_TYPE_MONSTER) {
      Ref<Monster> monster = New<Monster>();
      if (takeData) {
        monster->LoadTakeData(in);
      } else {
        monster->Load(in, nullptr);
      }
      entry->content = monster;
    }
    return entry;
  });
}

void WriteIntArrays(Ptr<DataOutputStream> os, Ptr<Vector<Array<int32_t>>> list) {
  WriteList(os, list, [&](const Array<int32_t>& ints) { Lib::WriteIntArray(os, ints); });
}

Ref<Vector<Array<int32_t>>> ReadIntArrays(Ptr<DataInputStream> in) {
  return ReadList<Array<int32_t>>(in, [&] { return Lib::ReadIntArray(in); });
}

void WriteCasket(Ptr<DataOutputStream> os, Ptr<Player::ReserveCasket> casket) {
  os->WriteInt(casket->kind);
  switch (casket->kind) {
    case Player::RESERVE_CASKET_NORMAL:
      Lib::WriteIntArray(os, casket->info);
      break;
    case Player::RESERVE_CASKET_BATTLE: {
      // The record holds the battle's three ints; what the result screen adds is not kept.
      Lib::WriteIntArray(
          os, casket->info.IsNull()
                  ? casket->info
                  : Array<int32_t>::Of({casket->info[0], casket->info[1], casket->info[2]}));
      const bool crewInside = Is<Crew>(casket->content);
      WritePresence(os, crewInside);
      if (crewInside) WriteCrewEntry(os, Cast<Crew>(casket->content));
      break;
    }
    case Player::RESERVE_CASKET_EGG:
      Cast<Egg>(casket->content)->Save(os);
      break;
    default:
      break;
  }
}

Ref<Player::ReserveCasket> ReadCasket(Ptr<DataInputStream> in) {
  Ref<Player::ReserveCasket> casket = New<Player::ReserveCasket>();
  casket->kind = in->ReadInt();
  switch (casket->kind) {
    case Player::RESERVE_CASKET_NORMAL:
      casket->info = Lib::ReadIntArray(in);
      break;
    case Player::RESERVE_CASKET_BATTLE:
      casket->info = Lib::ReadIntArray(in);
      if (ReadPresent(in)) casket->content = ReadCrewEntry(in, u"crew type ");
      break;
    case Player::RESERVE_CASKET_EGG: {
      Ref<Egg> egg = New<Egg>();
      egg->Load(in);
      casket->content = egg;
      break;
    }
    default:
      break;
  }
  return casket;
}

void WriteTelop(Ptr<DataOutputStream> os, Ptr<Player::AnalyzeTelop> telop) {
  Lib::WriteIntArray(os, telop->state);
  Lib::WriteIntArray(os, telop->info);
  WriteIntArrays(os, telop->contents);
}

Ref<Player::AnalyzeTelop> ReadTelop(Ptr<DataInputStream> in) {
  Ref<Player::AnalyzeTelop> telop = New<Player::AnalyzeTelop>();
  telop->state = Lib::ReadIntArray(in);
  telop->info = Lib::ReadIntArray(in);
  telop->contents = ReadIntArrays(in);
  return telop;
}

void WriteAnalyzeLog(Ptr<DataOutputStream> os, Ptr<Player::AnalyzeLog> log) {
  Lib::WriteIntArray(os, log->content);
  os->WriteLong(log->time);
  Lib::WriteIntArray(os, log->info);
}

Ref<Player::AnalyzeLog> ReadAnalyzeLog(Ptr<DataInputStream> in) {
  Ref<Player::AnalyzeLog> log = New<Player::AnalyzeLog>();
  log->content = Lib::ReadIntArray(in);
  log->time = in->ReadLong();
  log->info = Lib::ReadIntArray(in);
  return log;
}

void WriteBattleLog(Ptr<DataOutputStream> os, Ptr<Player::BattleLog> log) {
  StreamUtil::WriteString(os, log->name);
  Lib::WriteIntArray(os, log->info);
  os->WriteLong(log->time);
}

Ref<Player::BattleLog> ReadBattleLog(Ptr<DataInputStream> in) {
  Ref<Player::BattleLog> log = New<Player::BattleLog>();
  log->name = StreamUtil::ReadString(in);
  log->info = Lib::ReadIntArray(in);
  log->time = in->ReadLong();
  return log;
}

void WriteEvent(Ptr<DataOutputStream> os, Ptr<Player::GameEvent> event) {
  Lib::WriteIntArray(os, event->info);
  switch (event->info[0]) {
    case EVENT_NET_BATTLE_CREW: {
      WriteRecords<Character>(os, Cast<Vector<Character>>(event->object));
      break;
    }
    case EVENT_FIXED:
    case EVENT_OPEN_LAND:
      os->WriteInt(Cast<java::lang::JInteger>(event->object)->IntValue());
      break;
    case EVENT_QUEST_CLEAR_PRISON: {
      WriteList<Crew>(os, Cast<Vector<Crew>>(event->object),
                      [&](Ptr<Crew> crew) { WriteCrewEntry(os, crew); });
      break;
    }
    default:
      break;
  }
}

Ref<Player::GameEvent> ReadEvent(Ptr<DataInputStream> in) {
  Ref<Player::GameEvent> event = New<Player::GameEvent>();
  event->info = Lib::ReadIntArray(in);
  switch (event->info[0]) {
    case EVENT_NET_BATTLE_CREW:
      event->object = ReadList<Character>(in, [&] {
        Ref<Character> crew = New<Character>();
        crew->Load(in, nullptr);
        return crew;
      });
      break;
    case EVENT_FIXED:
    case EVENT_OPEN_LAND:
      event->object = New<java::lang::JInteger>(in->ReadInt());
      break;
    case EVENT_QUEST_CLEAR_PRISON:
      event->object = ReadList<Crew>(in, [&] { return ReadCrewEntry(in, u"crew type "); });
      break;
    default:
      break;
  }
  return event;
}

}  // namespace

void Player::Save(Ptr<DataOutputStream> os) {
  Ptr<AppData> apdat = AppData::GetInstance();
  os->WriteLong(appliUnixTime_->Get());
  os->WriteLong(refreshUnixTime_->Get());
  os->WriteLong(money_->Get());
  StreamUtil::WriteString(os, saveName_);
  StreamUtil::WriteString(os, humanName_);
  WriteRecords<DelayEvent>(os, delayEventStock_);
  Lib::WriteExIntArray(os, researchPoint_);
  for (int32_t type = 0; type < MONEY_TYPE_END; type++) {
    Lib::WriteLongDoubleArray(os, moneyTable_[type]);
  }
  os->WriteInt(FLAG_END);
  for (int32_t i = 0; i < FLAG_END; i++) os->WriteByte(eventFlag_[i]->Get());
  os->WriteInt(playTime_);
  os->WriteInt(destroyTeam_);
  os->WriteInt(cursorX_);
  os->WriteInt(cursorY_);
  os->WriteInt(shipStorey_);

  os->WriteInt(ships_->Size());
  int32_t current = -1;
  for (int32_t i = 0; i < ships_->Size(); i++) {
    Ptr<WorldVehicle> vehicle = ships_->ElementAt(i);
    vehicle->Save(os);
    if (currentShip_ != nullptr && vehicle->GetShip() == Ptr<Ship>(currentShip_)) current = i;
  }
  os->WriteInt(current);

  // A force is written as the places of its members in the crew figure list.
  Ptr<Vector<Human>> crew = apdat->humans_[data::GameTables::HUMAN_CREW];
  os->WriteInt(force_->Size());
  for (int32_t i = 0; i < force_->Size(); i++) {
    Ptr<Vector<Human>> line = force_->ElementAt(i);
    os->WriteInt(line->Size());
    for (int32_t j = 0; j < line->Size(); j++) os->WriteInt(crew->IndexOf(line->ElementAt(j)));
  }
  os->WriteInt(crewState_);
  for (int32_t list = 0; list < 2; list++) WriteRecords<BattleGroup>(os, battleGroup_[list]);
  WriteRecords<Bullet>(os, bullet_);
  WriteIntArrays(os, effect_);
  WriteRecords<DeckFighter>(os, dropItems_);
  WritePresence(os, wharf_ != nullptr);
  if (wharf_ != nullptr) wharf_->Save(os);
  Lib::WriteExLongArray(os, stamina_);

  WriteList<Array<int32_t>>(os, searchForceIndex_,
                            [&](const Array<int32_t>& line) { os->WriteInt(line[0]); });
  os->WriteInt(searchAreaIndex_);
  os->WriteInt(searchState_);
  WritePresence(os, searchCourse_ != nullptr);
  if (searchCourse_ != nullptr) searchCourse_->Save(os);

  WriteList<ReserveCasket>(os, reserveCasket_,
                           [&](Ptr<ReserveCasket> casket) { WriteCasket(os, casket); });

  os->WriteInt(countryIndex_);
  landMap_->Save(os);
  os->WriteInt(upperEnemyCountNow_->Get());
  os->WriteInt(upperEnemyCountMax_->Get());

  WriteList<AnalyzeTelop>(os, analyzeTelop_,
                          [&](Ptr<AnalyzeTelop> telop) { WriteTelop(os, telop); });
  os->WriteInt(analyzeTelopCount_);
  WriteList<AnalyzeLog>(os, logAnalyzeResult_,
                        [&](Ptr<AnalyzeLog> log) { WriteAnalyzeLog(os, log); });
  WriteList<BattleLog>(os, logBattleInfo_, [&](Ptr<BattleLog> log) { WriteBattleLog(os, log); });

  os->WriteInt(enemyDownAllNum_->Get());
  os->WriteInt(shipAddSpeed_->Get());
  Lib::WriteExIntArray(os, paramAdd_);
  os->WriteInt(resourcesAdd_->Get());
  os->WriteInt(shipExtensionNum_->Get());
  os->WriteInt(shipExtensionReserveNum_->Get());
  os->WriteLong(loginTime_->Get());
  os->WriteInt(loginDays_->Get());
  StreamUtil::WriteFloat(os, sailingMoveLengthNow_);
  StreamUtil::WriteFloat(os, sailingMoveLengthMax_);
  os->WriteInt(sailingWindowState_);
  os->WriteInt(sailingWindowFrame_);
  os->WriteInt(sailingWindowWidth_);
  os->WriteInt(worldPow_->Get());
  WritePresence(os, surveyCourse_ != nullptr);
  if (surveyCourse_ != nullptr) surveyCourse_->Save(os);
  os->WriteInt(baseSizeUpReserveNum_->Get());
  WritePresence(os, dice_ != nullptr);
  if (dice_ != nullptr) dice_->Save(os);
  os->WriteLong(sugorokuLastTime_->Get());
  os->WriteInt(sugorokuPlayNum_->Get());
  os->WriteInt(sugorokuSetNum_->Get());
  os->WriteInt(selkaPoint_->Get());
  WriteFarm(os, farmMonsters_);
  os->WriteInt(smithCountExp_->Get());
  os->WriteLong(upperEnemyTime_->Get());
  os->WriteByte(allWorkEnable_);
  os->WriteInt(allWorkFlag_);
  os->WriteInt(medalBank_->Get());
  WriteList<GameEvent>(os, eventStack_, [&](Ptr<GameEvent> event) { WriteEvent(os, event); });
  os->WriteInt(highSpeedTime_->Get());
  os->WriteByte(highSpeedEnable_->Get());
  WriteList<Array<int64_t>>(os, medalHistory_,
                            [&](const Array<int64_t>& entry) { Lib::WriteLongArray(os, entry); });
  os->WriteInt(itemMaxAddNum_->Get());
  os->WriteInt(battleForceLineNum_->Get());
  os->WriteInt(whistleTime_->Get());
  os->WriteByte(whistleEnable_->Get());
  os->WriteInt(farmMaxSize_->Get());
  netManager_->Save(os);
}

void Player::Load(Ptr<DataInputStream> in) {
  // The step tells which part of a damaged record failed to read.
  int32_t step = 0;
  try {
    appliUnixTime_->Set(in->ReadLong());
    refreshUnixTime_->Set(in->ReadLong());
    money_->Set(in->ReadLong());
    saveName_ = StreamUtil::ReadString(in);
    humanName_ = StreamUtil::ReadString(in);
    step = 1;
    delayEventStock_ = ReadRecords<DelayEvent>(in);
    step = 2;
    researchPoint_ = Lib::ReadExIntArray(in);
    for (int32_t type = 0; type < MONEY_TYPE_END; type++) {
      moneyTable_[type] = Lib::ReadLongDoubleArray(in);
    }
    step = 3;
    const int32_t flags = in->ReadInt();
    for (int32_t i = 0; i < flags; i++) {
      const int8_t flag = in->ReadByte();
      // Records hold the fourteen flags there are; any beyond them are read past.
      if (i < FLAG_END) eventFlag_[i]->Set(flag);
    }
    step = 4;
    playTime_ = in->ReadInt();
    destroyTeam_ = in->ReadInt();
    cursorX_ = in->ReadInt();
    cursorY_ = in->ReadInt();
    shipStorey_ = in->ReadInt();
    step = 5;
    ships_ = ReadList<WorldVehicle>(in, [&] { return WorldVehicle::Load(in); });
    const int32_t current = in->ReadInt();
    currentShip_ = current < 0 ? nullptr : Ptr<Ship>(ships_->ElementAt(current)->GetShip());
    step = 6;
    const int32_t forceCount = in->ReadInt();
    loadFinalForce_ = Array<Array<int32_t>>(forceCount);
    force_ = New<Vector<Vector<Human>>>();
    for (int32_t i = 0; i < forceCount; i++) {
      const int32_t members = in->ReadInt();
      loadFinalForce_[i] = Array<int32_t>(members);
      for (int32_t j = 0; j < members; j++) loadFinalForce_[i][j] = in->ReadInt();
      force_->AddElement(New<Vector<Human>>());
    }
    GetForce();
    step = 7;
    crewState_ = in->ReadInt();
    step = 8;
    for (int32_t list = 0; list < 2; list++) battleGroup_[list] = ReadRecords<BattleGroup>(in);
    step = 9;
    bullet_ = ReadRecords<Bullet>(in);
    step = 10;
    effect_ = ReadIntArrays(in);
    step = 11;
    dropItems_ = ReadList<DeckFighter>(in, [&] {
      Ref<DeckFighter> item = New<DeckFighter>(BattleGroup::TYPE_PLAYER);
      item->Load(nullptr, in);
      return item;
    });
    step = 12;
    if (ReadPresent(in)) wharf_ = Wharf::Load(in);
    step = 121;
    stamina_ = Lib::ReadExLongArray(in);
    step = 122;
    const int32_t lines = in->ReadInt();
    step = 123;
    searchForceIndex_ = New<Vector<Array<int32_t>>>();
    for (int32_t i = 0; i < lines; i++)
      searchForceIndex_->AddElement(Array<int32_t>::Of({in->ReadInt()}));
    step = 124;
    searchAreaIndex_ = in->ReadInt();
    step = 125;
    searchState_ = in->ReadInt();
    step = 126;
    if (ReadPresent(in)) {
      searchCourse_ = New<SearchCourse>();
      searchCourse_->Load(in);
    }
    step = 13;
    reserveCasket_ = ReadList<ReserveCasket>(in, [&] { return ReadCasket(in); });
    step = 14;
    countryIndex_ = in->ReadInt();
    landMap_ = map::LandMap::Create(GetCountry()->mapIndex_);
    landMap_->Load(in);
    step = 15;
    upperEnemyCountNow_->Set(in->ReadInt());
    upperEnemyCountMax_->Set(in->ReadInt());
    step = 16;
    analyzeTelop_ = ReadList<AnalyzeTelop>(in, [&] { return ReadTelop(in); });
    analyzeTelopCount_ = in->ReadInt();
    step = 17;
    logAnalyzeResult_ = ReadList<AnalyzeLog>(in, [&] { return ReadAnalyzeLog(in); });
    step = 18;
    logBattleInfo_ = ReadList<BattleLog>(in, [&] { return ReadBattleLog(in); });
    step = 19;
    enemyDownAllNum_->Set(in->ReadInt());
    shipAddSpeed_->Set(in->ReadInt());
    paramAdd_ = Lib::ReadExIntArray(in);
    resourcesAdd_->Set(in->ReadInt());
    shipExtensionNum_->Set(in->ReadInt());
    shipExtensionReserveNum_->Set(in->ReadInt());
    loginTime_->Set(in->ReadLong());
    loginDays_->Set(in->ReadInt());
    sailingMoveLengthNow_ = StreamUtil::ReadFloat(in);
    sailingMoveLengthMax_ = StreamUtil::ReadFloat(in);
    sailingWindowState_ = in->ReadInt();
    sailingWindowFrame_ = in->ReadInt();
    sailingWindowWidth_ = in->ReadInt();
    worldPow_->Set(in->ReadInt());
    surveyCourse_ = nullptr;
    if (ReadPresent(in)) {
      surveyCourse_ = New<SurveyCourse>();
      surveyCourse_->Load(in);
    }
    baseSizeUpReserveNum_->Set(in->ReadInt());
    dice_ = nullptr;
    if (ReadPresent(in)) {
      dice_ = New<Dice>();
      dice_->Load(in);
    }
    sugorokuLastTime_->Set(in->ReadLong());
    sugorokuPlayNum_->Set(in->ReadInt());
    sugorokuSetNum_->Set(in->ReadInt());
    selkaPoint_->Set(in->ReadInt());
    farmMonsters_ = ReadFarm(in, false);
    smithCountExp_->Set(in->ReadInt());
    upperEnemyTime_->Set(in->ReadLong());
    allWorkEnable_ = in->ReadByte();
    allWorkFlag_ = in->ReadInt();
    medalBank_->Set(in->ReadInt());
    eventStack_ = ReadList<GameEvent>(in, [&] { return ReadEvent(in); });
    highSpeedTime_->Set(in->ReadInt());
    highSpeedEnable_->Set(in->ReadByte());
    medalHistory_ = ReadList<Array<int64_t>>(in, [&] { return Lib::ReadLongArray(in); });
    itemMaxAddNum_->Set(in->ReadInt());
    battleForceLineNum_->Set(in->ReadInt());
    whistleTime_->Set(in->ReadInt());
    whistleEnable_->Set(in->ReadByte());
    farmMaxSize_->Set(in->ReadInt());
    netManager_ = New<NetBattleManager>();
    netManager_->Load(in);
  } catch (const Exception& e) {
    if (selka::common::cfg::Config::DEBUG) Log::Info(u"Player.load()", &e);
    throw IOException(String(u"Player.load() err=") + String::FromInt(step) + u":" + e.ToString());
  }
}

void Player::LoadFinal() {
  Ptr<AppData> apdat = AppData::GetInstance();
  for (int32_t i = 0; i < ships_->Size(); i++) ships_->ElementAt(i)->LoadFinal();

  Ptr<Vector<Human>> crew = apdat->humans_[data::GameTables::HUMAN_CREW];
  if (!loadFinalForce_.IsNull()) {
    for (int32_t i = 0; i < loadFinalForce_.Length() && i < force_->Size(); i++) {
      Ptr<Vector<Human>> line = force_->ElementAt(i);
      for (int32_t j = 0; j < loadFinalForce_[i].Length(); j++) {
        line->AddElement(crew->ElementAt(loadFinalForce_[i][j]));
      }
    }
  }
  // Only a shield bearer keeps what it holds in its off hand.
  for (int32_t i = 0; i < crew->Size(); i++) {
    Ptr<Object> member = crew->ElementAt(i)->GetCrew();
    if (!Is<Character>(member)) continue;
    Ptr<Character> person = Cast<Character>(member);
    if (person->GetSetSkill(SKILL_EQUIP_SHIELD) == nullptr &&
        person->GetEquip(SHIELD_SLOT) != nullptr) {
      person->Equip(SHIELD_SLOT, nullptr);
    }
  }
  for (int32_t list = 0; list < 2; list++) {
    Ptr<Vector<BattleGroup>> groups = battleGroup_[list];
    for (int32_t i = 0; i < groups->Size(); i++) groups->ElementAt(i)->LoadFinal();
  }
  if (searchCourse_ != nullptr) searchCourse_->LoadFinal();
  if (surveyCourse_ != nullptr) surveyCourse_->LoadFinal();

  // The clock catches up with the absence once the service's time has been fetched.
  PlayerHooks& hooks = PlayerHooks::Get();
  Ref<form::SubForm> serverTime = PlayerHooks::Call(hooks.subForm, "PlayerHooks::subForm",
                                                    main::ScreenTypes::TYPE_GET_SERVER_TIME);
  PlayerHooks::Call(hooks.push, "PlayerHooks::push", serverTime);

  loadFinalForce_ = nullptr;
  UpdataMapInfo();
  Ptr<map::MapBase> map = GetCurrentMap();
  if (map != nullptr) map->UpdataMapInfo();
}

void Player::SaveTakeData(Ptr<DataOutputStream> os) {
  Ptr<AppData> apdat = AppData::GetInstance();
  os->WriteInt(highSpeedTime_->Get());
  os->WriteInt(itemMaxAddNum_->Get());
  os->WriteInt(selkaPoint_->Get());
  os->WriteInt(farmMaxSize_->Get());
  os->WriteByte(CheckEventFlag(FLAG_SG_STAGE_SELECT) ? PRESENT : ABSENT);
  os->WriteInt(battleForceLineNum_->Get());
  WriteFarm(os, farmMonsters_);
  os->WriteInt(netManager_->netBattleRank_);
  os->WriteInt(netManager_->netBattleExp_);
  os->WriteInt(netManager_->netBattleWin_);
  os->WriteInt(netManager_->netBattleLose_);
  os->WriteInt(netManager_->localBattleWin_);
  os->WriteInt(netManager_->localBattleLose_);
  os->WriteLong(netManager_->nextWeekMonday_);
  os->WriteLong(loginTime_->Get());
  os->WriteInt(loginDays_->Get());
  os->WriteLong(appliUnixTime_->Get());
  os->WriteInt(apdat->save_ == nullptr ? 0 : apdat->save_->ints[AppData::SAVEI_PLAY_TIME]);
  WritePresence(os, dice_ != nullptr);
  if (dice_ != nullptr) dice_->Save(os);
}

void Player::LoadTakeData(Ptr<DataInputStream> in) {
  Ptr<AppData> apdat = AppData::GetInstance();
  highSpeedTime_->Set(in->ReadInt());
  itemMaxAddNum_->Set(in->ReadInt());
  AddSelkaPoint(in->ReadInt());
  farmMaxSize_->Set(in->ReadInt());
  if (in->ReadByte() == 0) EventFlagOn(FLAG_SG_STAGE_SELECT);
  const int32_t lines = in->ReadInt();
  while (battleForceLineNum_->Get() < lines) AddSearceForceNum();
  farmMonsters_ = ReadFarm(in, true);
  netManager_->netBattleRank_ = in->ReadInt();
  netManager_->netBattleExp_ = in->ReadInt();
  netManager_->netBattleWin_ = in->ReadInt();
  netManager_->netBattleLose_ = in->ReadInt();
  netManager_->localBattleWin_ = in->ReadInt();
  netManager_->localBattleLose_ = in->ReadInt();
  netManager_->nextWeekMonday_ = in->ReadLong();
  loginTime_->Set(in->ReadLong());
  loginDays_->Set(in->ReadInt());
  appliUnixTime_->Set(in->ReadLong());
  const int32_t playSeconds = in->ReadInt();
  if (apdat->save_ != nullptr) apdat->save_->ints[AppData::SAVEI_PLAY_TIME] = playSeconds;
  if (ReadPresent(in)) {
    dice_ = New<Dice>();
    dice_->Load(in);
  }
}

}  // namespace marrowtide::game
