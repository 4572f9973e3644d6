// The play-through's record in a slot save, and the carry-over record that moves part of a
// finished play-through into the next one. Both are plain big-endian streams without a version:
// the reader reads exactly what the writer wrote, in the same order, so the order below is the
// format that every saved game of every later build must still read.

#include <exception>
#include <type_traits>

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

// Only 0 counts as present, so a byte of any other value reads as absent, although the writers
// here put 1.
bool ReadPresent(Ptr<DataInputStream> in) { return in->ReadByte() == PRESENT; }

// Writes the mark alone. When it says present the caller must put the object right behind it, and
// when it says absent nothing may follow.
void WritePresence(Ptr<DataOutputStream> os, bool present) {
  os->WriteByte(present ? PRESENT : ABSENT);
}

// A list as the record keeps it: its count, then each element as `write` puts it.
template <typename T, typename Write>
void WriteList(Ptr<DataOutputStream> os, Ptr<Vector<T>> list, Write write) {
  // The format has no mark for a missing list, so the list must exist. An empty one is recorded as
  // the count 0 with nothing after it.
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
  // The elements go into a new list, which the caller gets only once all of them are read. If
  // `read` throws halfway, the list the caller already held stays as it was. A count of 0 or less
  // gives an empty list.
  Ref<Vector<T>> list = New<Vector<T>>();
  const int32_t count = in->ReadInt();
  for (int32_t i = 0; i < count; i++) list->AddElement(read());
  return list;
}

// A list of objects that read themselves into a fresh object.
template <typename T>
Ref<Vector<T>> ReadRecords(Ptr<DataInputStream> in) {
  // Works for types that have a default constructor and a Load taking the stream alone. Types that
  // need more, such as DeckFighter or Character, go through ReadList with a reader of their own.
  return ReadList<T>(in, [&] {
    Ref<T> item = New<T>();
    item->Load(in);
    return item;
  });
}

// Type and slot go first because the type tells the reader which object follows. An entry that is
// neither egg nor monster is recorded as those two ints and nothing more.
void WriteFarm(Ptr<DataOutputStream> os, Ptr<Vector<Player::FarmEntry>> farm) {
  WriteList(os, farm, [&](Ptr<Player::FarmEntry> entry) {
    // ReadFarm picks these two ints out by FARM_STATE_TYPE and FARM_STATE_ARY_ID, so their order
    // here must agree with those two indices.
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
      // WriteFarm puts monsters with the same Save for both records, so LoadTakeData has to take
      // in exactly the bytes that Save wrote; only what it makes of them may differ. Eggs are read
      // the same way in both.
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

// The kind goes first and selects the layout of the rest. A kind the switch does not list is
// recorded as its number alone, and ReadCasket likewise reads nothing more for it, so both
// switches must know the same kinds.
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
      // A battle casket may hold content that is not a Crew. That is marked absent, and after a
      // load the casket's content is simply left unset.
      const bool crewInside = Is<Crew>(casket->content);
      WritePresence(os, crewInside);
      if (crewInside) WriteCrewEntry(os, Cast<Crew>(casket->content));
      break;
    }
    case Player::RESERVE_CASKET_EGG:
      // No presence byte here: a casket of this kind must hold an egg, because the reader goes
      // straight on to load one.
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

// The info stands before the time here, while WriteAnalyzeLog puts its time between its two
// arrays. The two logs look alike but cannot share a reader.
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

// The info array goes first because its first int is the event's type, which decides the payload.
// It therefore needs at least one element. For types the switch does not list, whatever object the
// event holds is not kept.
void WriteEvent(Ptr<DataOutputStream> os, Ptr<Player::GameEvent> event) {
  Lib::WriteIntArray(os, event->info);
  switch (event->info[0]) {
    case EVENT_NET_BATTLE_CREW: {
      WriteRecords<Character>(os, Cast<Vector<Character>>(event->object));
      break;
    }
    case EVENT_FIXED:
    case EVENT_OPEN_LAND:
      // These two types carry a single number, boxed as a JInteger so that it fits the event's
      // object field. The record holds it as a plain int.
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
  // These cases must match those of WriteEvent one for one. A payload known to only one side would
  // shift every later field of the record, beginning with highSpeedTime_ right after the event
  // stack.
  switch (event->info[0]) {
    case EVENT_NET_BATTLE_CREW:
      // The bytes are those of WriteRecords, a count and then each character's own record.
      // ReadRecords does not fit because this Load takes a second argument.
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

// The two ways through the record's table (RecordTable), reading into place or writing what
// stands: each call is one field, and each kind of field says how it is read and written side by
// side, so that one list of fields is the format for both.
template <bool Reading>
class RecordWay {
 public:
  using Stream = std::conditional_t<Reading, DataInputStream, DataOutputStream>;
  explicit RecordWay(Ptr<Stream> stream) : stream_(stream) {}
  // Where a damaged record failed to read.
  void Step(int32_t step) { step_ = step; }
  int32_t LastStep() const { return step_; }

  void Field(Ptr<ext::util::ExLong> value) {
    // The branch for the other direction is dropped when the template is instantiated, so an input
    // stream needs no write methods and an output stream no read methods. The wrapper is set in
    // place, so the member must already hold one before a load.
    if constexpr (Reading) {
      value->Set(stream_->ReadLong());
    } else {
      stream_->WriteLong(value->Get());
    }
  }
  // The member's type picks the overload and with it the width in the record: ExLong takes eight
  // bytes, ExInt four, ExByte one. Changing a member's type therefore changes the save format even
  // though its line in RecordTable stays the same.
  void Field(Ptr<ext::util::ExInt> value) {
    if constexpr (Reading) {
      value->Set(stream_->ReadInt());
    } else {
      stream_->WriteInt(value->Get());
    }
  }
  void Field(Ptr<ExByte> value) {
    if constexpr (Reading) {
      value->Set(stream_->ReadByte());
    } else {
      stream_->WriteByte(value->Get());
    }
  }
  // Needs a variable it can write back to, as the reading side assigns to it. RecordTable uses
  // that for a local count as well as for members.
  void Field(int32_t& value) {
    if constexpr (Reading) {
      value = stream_->ReadInt();
    } else {
      stream_->WriteInt(value);
    }
  }
  void Field(int8_t& value) {
    if constexpr (Reading) {
      value = stream_->ReadByte();
    } else {
      stream_->WriteByte(value);
    }
  }
  void Field(float& value) {
    if constexpr (Reading) {
      value = StreamUtil::ReadFloat(stream_);
    } else {
      StreamUtil::WriteFloat(stream_, value);
    }
  }
  void Field(String& value) {
    if constexpr (Reading) {
      value = StreamUtil::ReadString(stream_);
    } else {
      StreamUtil::WriteString(stream_, value);
    }
  }
  // Reading replaces the whole array instead of setting the wrappers that stand in it, unlike the
  // single-value overloads. A reference taken to an old element before a load no longer follows
  // the member.
  void Field(Array<Ref<ext::util::ExInt>>& values) {
    if constexpr (Reading) {
      values = Lib::ReadExIntArray(stream_);
    } else {
      Lib::WriteExIntArray(stream_, values);
    }
  }
  void Field(Array<Ref<ext::util::ExLong>>& values) {
    if constexpr (Reading) {
      values = Lib::ReadExLongArray(stream_);
    } else {
      Lib::WriteExLongArray(stream_, values);
    }
  }
  void Field(Array<Array<int64_t>>& values) {
    if constexpr (Reading) {
      values = Lib::ReadLongDoubleArray(stream_);
    } else {
      Lib::WriteLongDoubleArray(stream_, values);
    }
  }
  // A list of objects that write and read themselves.
  template <typename T>
  void Records(Ref<Vector<T>>& list) {
    if constexpr (Reading) {
      list = ReadRecords<T>(stream_);
    } else {
      WriteRecords<T>(stream_, list);
    }
  }
  // A list whose elements `write` puts and `read` makes.
  template <typename T, typename Write, typename Read>
  void List(Ref<Vector<T>>& list, Write write, Read read) {
    Ptr<Stream> stream = stream_;
    if constexpr (Reading) {
      // ReadList calls its reader without arguments; this wrapper hands over the stream, so that
      // plain functions such as ReadCasket or Lib::ReadIntArray can be passed to List directly.
      list = ReadList<T>(stream, [&] { return read(stream); });
    } else {
      WriteList<T>(stream, list, [&](auto element) { write(stream, element); });
    }
  }
  // An object that may be absent, behind its presence byte; `read` makes it from the stream.
  template <typename T, typename Read>
  void Optional(Ref<T>& object, Read read) {
    // An absent object sets the member to null, so nothing of an earlier play-through survives the
    // load. `read` must take in what the object's own Save puts, as the writing side calls that
    // directly.
    if constexpr (Reading) {
      object = ReadPresent(stream_) ? Ref<T>(read(Ptr<Stream>(stream_))) : nullptr;
    } else {
      WritePresence(stream_, object != nullptr);
      if (object != nullptr) object->Save(stream_);
    }
  }
  // A part of the record of its own shape: `write` puts it, `read` reads it.
  template <typename Write, typename Read>
  void Part(Write write, Read read) {
    // Only the function for this direction is called, but both are compiled either way, which is
    // why each names its concrete stream type.
    if constexpr (Reading) {
      read(Ptr<Stream>(stream_));
    } else {
      write(Ptr<Stream>(stream_));
    }
  }

 private:
  Ref<Stream> stream_;
  // Stays 0 until the first Step call, so a failure among the five fields before Step(1) is
  // reported as step 0.
  int32_t step_ = 0;
};

// An object of the record that reads itself into a fresh one.
template <typename T>
Ref<T> ReadFresh(Ptr<DataInputStream> in) {
  Ref<T> object = New<T>();
  object->Load(in);
  return object;
}

// The play-through's record, field by field in the order the save holds them; the steps number
// the parts that a load's error names.
template <typename Way>
void RecordTable(Player& p, Way& way) {
  // A Step call stands before the fields it covers: err=3 points at the event flags, err=5 at the
  // ships. The numbers are never written to the stream, so they can change without touching the
  // format.
  way.Field(p.appliUnixTime_);
  way.Field(p.refreshUnixTime_);
  way.Field(p.money_);
  way.Field(p.saveName_);
  way.Field(p.humanName_);
  way.Step(1);
  way.Records(p.delayEventStock_);
  way.Step(2);
  way.Field(p.researchPoint_);
  // No count is recorded for this table, so MONEY_TYPE_END is itself part of the format. One more
  // money type would make the reader take four bytes or more out of the fields that follow. The
  // flags below differ in that they record their own count.
  for (int32_t type = 0; type < Player::MONEY_TYPE_END; type++) way.Field(p.moneyTable_[type]);
  way.Step(3);
  way.Part(
      [&](Ptr<DataOutputStream> os) {
        os->WriteInt(Player::FLAG_END);
        for (int32_t i = 0; i < Player::FLAG_END; i++) os->WriteByte(p.eventFlag_[i]->Get());
      },
      [&](Ptr<DataInputStream> in) {
        // The count comes from the record, so its length need not match FLAG_END. With 12 recorded
        // flags, numbers 0 to 11 are set and the last two keep the values they had; with 16, two
        // bytes are consumed and dropped, which keeps the stream in step.
        const int32_t flags = in->ReadInt();
        for (int32_t i = 0; i < flags; i++) {
          const int8_t flag = in->ReadByte();
          // Records hold the fourteen flags there are; any beyond them are read past.
          if (i < Player::FLAG_END) p.eventFlag_[i]->Set(flag);
        }
      });
  way.Step(4);
  way.Field(p.playTime_);
  way.Field(p.destroyTeam_);
  way.Field(p.cursorX_);
  way.Field(p.cursorY_);
  way.Field(p.shipStorey_);
  way.Step(5);
  // The ships, then the place of the one sailed among them (-1 for none).
  way.Part(
      [&](Ptr<DataOutputStream> os) {
        os->WriteInt(p.ships_->Size());
        // The list holds vehicles while currentShip_ points at a ship, so the match goes through
        // GetShip. If the second of three vehicles carries it, 1 is written; if there is no
        // current ship, or no vehicle carries it, -1 stays.
        int32_t current = -1;
        for (int32_t i = 0; i < p.ships_->Size(); i++) {
          Ptr<WorldVehicle> vehicle = p.ships_->ElementAt(i);
          vehicle->Save(os);
          if (p.currentShip_ != nullptr && vehicle->GetShip() == Ptr<Ship>(p.currentShip_)) {
            current = i;
          }
        }
        os->WriteInt(current);
      },
      [&](Ptr<DataInputStream> in) {
        p.ships_ = ReadList<WorldVehicle>(in, [&] { return WorldVehicle::Load(in); });
        const int32_t current = in->ReadInt();
        // The number is only a place in the list just read, so the ships have to come first, and
        // it must lie within that list. A negative number means that no ship is being sailed.
        p.currentShip_ = current < 0 ? nullptr : Ptr<Ship>(p.ships_->ElementAt(current)->GetShip());
      });
  way.Step(6);
  // A force is written as the places of its members in the crew figure list, which LoadFinal
  // turns back into the members once the walkers are read.
  way.Part(
      [&](Ptr<DataOutputStream> os) {
        // Saving a force relies on the crew figure list being the one that is saved with the game.
        // Every member must be in it, and its order must survive the load, since LoadFinal uses
        // these numbers as indices.
        Ptr<Vector<Human>> crew = AppData::GetInstance()->humans_[data::GameTables::HUMAN_CREW];
        os->WriteInt(p.force_->Size());
        for (int32_t i = 0; i < p.force_->Size(); i++) {
          Ptr<Vector<Human>> line = p.force_->ElementAt(i);
          os->WriteInt(line->Size());
          for (int32_t j = 0; j < line->Size(); j++) {
            os->WriteInt(crew->IndexOf(line->ElementAt(j)));
          }
        }
      },
      [&](Ptr<DataInputStream> in) {
        const int32_t forceCount = in->ReadInt();
        // The places wait here until LoadFinal, while force_ gets one empty line for each. Two
        // lines recorded as 2, 0, 3 and 1, 5 become {{0, 3}, {5}}. Between Load and LoadFinal the
        // force therefore has its lines but no members from the record.
        p.loadFinalForce_ = Array<Array<int32_t>>(forceCount);
        p.force_ = New<Vector<Vector<Human>>>();
        for (int32_t i = 0; i < forceCount; i++) {
          const int32_t members = in->ReadInt();
          p.loadFinalForce_[i] = Array<int32_t>(members);
          for (int32_t j = 0; j < members; j++) p.loadFinalForce_[i][j] = in->ReadInt();
          p.force_->AddElement(New<Vector<Human>>());
        }
        p.GetForce();
      });
  way.Step(7);
  way.Field(p.crewState_);
  way.Step(8);
  // There are always two lists of battle groups, so their number is not recorded; each list
  // carries its own count.
  for (int32_t list = 0; list < 2; list++) way.Records(p.battleGroup_[list]);
  way.Step(9);
  way.Records(p.bullet_);
  way.Step(10);
  way.List(p.effect_, Lib::WriteIntArray, Lib::ReadIntArray);
  way.Step(11);
  way.List(
      p.dropItems_, [](Ptr<DataOutputStream> os, Ptr<DeckFighter> item) { item->Save(os); },
      [](Ptr<DataInputStream> in) {
        // The item cannot go through ReadRecords because its constructor takes a type. That type
        // is not taken from the record here: each drop item starts out as TYPE_PLAYER.
        Ref<DeckFighter> item = New<DeckFighter>(BattleGroup::TYPE_PLAYER);
        item->Load(nullptr, in);
        return item;
      });
  way.Step(12);
  way.Optional(p.wharf_, [](Ptr<DataInputStream> in) { return Wharf::Load(in); });
  // The steps from 121 to 126 subdivide the stretch between 12 and 13, so an error can name a
  // single field there; err=121 is the stamina array.
  way.Step(121);
  way.Field(p.stamina_);
  way.Step(122);
  // The survey's force, a line's first member each.
  int32_t lines = p.searchForceIndex_ != nullptr ? p.searchForceIndex_->Size() : 0;
  // When writing, this puts the number of lines. When reading, it overwrites the local variable
  // with the recorded number, which the reading function below then uses as its loop bound, so the
  // two must stay in this order.
  way.Field(lines);
  way.Step(123);
  way.Part(
      [&](Ptr<DataOutputStream> os) {
        // Only the first int of each line is kept, so each array needs at least one: {4, 9} comes
        // back as {4}.
        for (int32_t i = 0; i < lines; i++) os->WriteInt(p.searchForceIndex_->ElementAt(i)[0]);
      },
      [&](Ptr<DataInputStream> in) {
        // The list is made even when the count is 0, so a missing list is recorded as 0 and comes
        // back as an empty one, not as null.
        p.searchForceIndex_ = New<Vector<Array<int32_t>>>();
        for (int32_t i = 0; i < lines; i++) {
          p.searchForceIndex_->AddElement(Array<int32_t>::Of({in->ReadInt()}));
        }
      });
  way.Step(124);
  way.Field(p.searchAreaIndex_);
  way.Step(125);
  way.Field(p.searchState_);
  way.Step(126);
  way.Optional(p.searchCourse_, ReadFresh<SearchCourse>);
  way.Step(13);
  way.List(p.reserveCasket_, WriteCasket, ReadCasket);
  way.Step(14);
  // The country comes before the map because the reading side creates the map from the country's
  // mapIndex_ and only then lets it load its own bytes. The map has no presence byte, so one must
  // exist when the game is saved.
  way.Field(p.countryIndex_);
  way.Part([&](Ptr<DataOutputStream> os) { p.landMap_->Save(os); },
           [&](Ptr<DataInputStream> in) {
             p.landMap_ = map::LandMap::Create(p.GetCountry()->mapIndex_);
             p.landMap_->Load(in);
           });
  way.Step(15);
  way.Field(p.upperEnemyCountNow_);
  way.Field(p.upperEnemyCountMax_);
  way.Step(16);
  way.List(p.analyzeTelop_, WriteTelop, ReadTelop);
  way.Field(p.analyzeTelopCount_);
  way.Step(17);
  way.List(p.logAnalyzeResult_, WriteAnalyzeLog, ReadAnalyzeLog);
  way.Step(18);
  way.List(p.logBattleInfo_, WriteBattleLog, ReadBattleLog);
  way.Step(19);
  way.Field(p.enemyDownAllNum_);
  way.Field(p.shipAddSpeed_);
  way.Field(p.paramAdd_);
  way.Field(p.resourcesAdd_);
  way.Field(p.shipExtensionNum_);
  way.Field(p.shipExtensionReserveNum_);
  way.Field(p.loginTime_);
  way.Field(p.loginDays_);
  way.Field(p.sailingMoveLengthNow_);
  way.Field(p.sailingMoveLengthMax_);
  way.Field(p.sailingWindowState_);
  way.Field(p.sailingWindowFrame_);
  way.Field(p.sailingWindowWidth_);
  way.Field(p.worldPow_);
  way.Optional(p.surveyCourse_, ReadFresh<SurveyCourse>);
  way.Field(p.baseSizeUpReserveNum_);
  way.Optional(p.dice_, ReadFresh<Dice>);
  way.Field(p.sugorokuLastTime_);
  way.Field(p.sugorokuPlayNum_);
  way.Field(p.sugorokuSetNum_);
  way.Field(p.selkaPoint_);
  // The value false selects the monsters' ordinary form; LoadTakeData passes true for the
  // carry-over record.
  way.Part([&](Ptr<DataOutputStream> os) { WriteFarm(os, p.farmMonsters_); },
           [&](Ptr<DataInputStream> in) { p.farmMonsters_ = ReadFarm(in, false); });
  way.Field(p.smithCountExp_);
  way.Field(p.upperEnemyTime_);
  way.Field(p.allWorkEnable_);
  way.Field(p.allWorkFlag_);
  way.Field(p.medalBank_);
  way.List(p.eventStack_, WriteEvent, ReadEvent);
  way.Field(p.highSpeedTime_);
  way.Field(p.highSpeedEnable_);
  way.List(p.medalHistory_, Lib::WriteLongArray, Lib::ReadLongArray);
  way.Field(p.itemMaxAddNum_);
  way.Field(p.battleForceLineNum_);
  way.Field(p.whistleTime_);
  way.Field(p.whistleEnable_);
  way.Field(p.farmMaxSize_);
  way.Part([&](Ptr<DataOutputStream> os) { p.netManager_->Save(os); },
           [&](Ptr<DataInputStream> in) {
             // The manager is replaced by a fresh one, so a pointer to the old one taken before
             // the load goes stale. LoadTakeData instead fills in the manager that already stands.
             p.netManager_ = New<NetBattleManager>();
             p.netManager_->Load(in);
           });
}

}  // namespace

void Player::Save(Ptr<DataOutputStream> os) {
  RecordWay<false> writer(os);
  RecordTable(*this, writer);
}

// Reads straight into this player, so a failure leaves the fields before it loaded and the rest as
// they were; the object must not be played on after that. The error is thrown again as an
// IOException that names the last step, for example "Player.load() err=14:" for the country or its
// map.
void Player::Load(Ptr<DataInputStream> in) {
  RecordWay<true> reader(in);
  try {
    RecordTable(*this, reader);
  } catch (const Exception& e) {
    if (selka::common::cfg::Config::DEBUG) Log::Info(u"Player.load()", &e);
    throw IOException(String(u"Player.load() err=") + String::FromInt(reader.LastStep()) + u":" +
                      e.ToString());
  }
}

// Second half of loading, to run once the crew figures have been read too. Load could only keep
// places in lists and unlinked objects; here they are joined up.
void Player::LoadFinal() {
  Ptr<AppData> apdat = AppData::GetInstance();
  for (int32_t i = 0; i < ships_->Size(); i++) ships_->ElementAt(i)->LoadFinal();

  Ptr<Vector<Human>> crew = apdat->humans_[data::GameTables::HUMAN_CREW];
  if (!loadFinalForce_.IsNull()) {
    // Appends each member by its recorded place: from {{0, 3}, {5}} the first line gets crew
    // figures 0 and 3, the second figure 5. It stops at the shorter of the two lists of lines.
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
  // Both courses are optional in the record, so either may be null after a load.
  if (searchCourse_ != nullptr) searchCourse_->LoadFinal();
  if (surveyCourse_ != nullptr) surveyCourse_->LoadFinal();

  // The clock catches up with the absence once the service's time has been fetched.
  PlayerHooks& hooks = PlayerHooks::Get();
  // While this screen is open, RealTimeProcess holds realTime_ at 0 and counts nothing.
  // RefreshServerInfo then measures the absence from the loaded appliUnixTime_, or from a recorded
  // failure time: a clock saved at 1000000 and a service time of 1003600 give 3600 seconds to
  // catch up.
  Ref<form::SubForm> serverTime = PlayerHooks::Call(hooks.subForm, "PlayerHooks::subForm",
                                                    main::ScreenTypes::TYPE_GET_SERVER_TIME);
  PlayerHooks::Call(hooks.push, "PlayerHooks::push", serverTime);

  // The places have been used up. Clearing them means that a second call would not append the same
  // members to the lines again.
  loadFinalForce_ = nullptr;
  UpdataMapInfo();
  Ptr<map::MapBase> map = GetCurrentMap();
  if (map != nullptr) map->UpdataMapInfo();
}

// This record does not go through RecordTable: its order is spelled out here and again in
// LoadTakeData, so every change has to be made in both, at the same place.
void Player::SaveTakeData(Ptr<DataOutputStream> os) {
  Ptr<AppData> apdat = AppData::GetInstance();
  os->WriteInt(highSpeedTime_->Get());
  os->WriteInt(itemMaxAddNum_->Get());
  os->WriteInt(selkaPoint_->Get());
  os->WriteInt(farmMaxSize_->Get());
  // The flag borrows the presence bytes, so 0 means it is on.
  os->WriteByte(CheckEventFlag(FLAG_SG_STAGE_SELECT) ? PRESENT : ABSENT);
  os->WriteInt(battleForceLineNum_->Get());
  WriteFarm(os, farmMonsters_);
  // Only the ranks, scores and the weekly date are carried over, not the manager's whole record.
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
  // Play time lives in the application's save and not in the player. Without a save a 0 is
  // written, so that the fields behind it keep their place.
  os->WriteInt(apdat->save_ == nullptr ? 0 : apdat->save_->ints[AppData::SAVEI_PLAY_TIME]);
  WritePresence(os, dice_ != nullptr);
  if (dice_ != nullptr) dice_->Save(os);
}

void Player::LoadTakeData(Ptr<DataInputStream> in) {
  Ptr<AppData> apdat = AppData::GetInstance();
  highSpeedTime_->Set(in->ReadInt());
  itemMaxAddNum_->Set(in->ReadInt());
  // The points are added to what this play-through already has, while the neighbouring values
  // replace what stands.
  AddSelkaPoint(in->ReadInt());
  farmMaxSize_->Set(in->ReadInt());
  // The flag is only ever switched on here. If the new play-through already has it, an "off" in
  // the record does not take it away.
  if (in->ReadByte() == 0) EventFlagOn(FLAG_SG_STAGE_SELECT);
  // Lines are added one call at a time until the carried number is reached. If this play-through
  // already has as many or more, nothing happens. The loop ends only because AddSearceForceNum
  // raises battleForceLineNum_, which it must go on doing.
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
  // A carried clock that is not 0 keeps RefreshServerInfo from treating the new play-through as a
  // first login, which would set loginTime_ afresh and loginDays_ back to 1. The time since the
  // carried value is caught up instead.
  appliUnixTime_->Set(in->ReadLong());
  // Read into a local first, because the int must be consumed even when there is no save to put it
  // in; otherwise the dice's presence byte would be read from the wrong place.
  const int32_t playSeconds = in->ReadInt();
  if (apdat->save_ != nullptr) apdat->save_->ints[AppData::SAVEI_PLAY_TIME] = playSeconds;
  // When the record has no dice, the dice_ of this play-through stays as it is, unlike in
  // RecordTable, where an absent object clears the member.
  if (ReadPresent(in)) {
    dice_ = New<Dice>();
    dice_->Load(in);
  }
}

}  // namespace marrowtide::game
