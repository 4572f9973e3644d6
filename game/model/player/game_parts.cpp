// The bytes of the parts of the game in progress that the game object keeps in its saves, written
// and read by the parts themselves: the game object chooses the block and the moment.

#include "game/model/player/game_parts.h"

#include <vector>

#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/game_parts.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::util::Vector;
using WalkerLists = main::GameParts::WalkerLists;

namespace {

// Every walker list holds at least its own count, so a damaged block cannot ask for more lists
// than its bytes can hold.
int32_t ReadListCount(Ptr<DataInputStream> is) {
  const int32_t count = is->ReadInt();
  // The count itself is already read, so Available covers only what follows it: with 40 bytes
  // left, at most 10 lists pass. The check comes before LoadWalkers sizes its array by the count.
  if (count < 0 || count > is->Available() / 4) {
    throw EOFException(u"walker list count " + String::FromInt(count) + u" beyond the block");
  }
  return count;
}

// The persons of the crew, the first walker list, in list order.
std::vector<Ptr<Character>> Persons(const WalkerLists& lists) {
  std::vector<Ptr<Character>> persons;
  if (lists.IsNull() || lists.Length() == 0 || lists[0] == nullptr) return persons;
  for (int32_t i = 0; i < lists[0]->Size(); ++i) {
    Ptr<Human> walker = lists[0]->ElementAt(i);
    // Walkers whose crew is not a Character are left out, so the result can be shorter than the
    // list.
    if (Is<Character>(walker->GetCrew())) persons.push_back(Cast<Character>(walker->GetCrew()));
  }
  return persons;
}

// Writes the number of lists, then for each list its size and its walkers. LoadWalkers reads in
// exactly this order, so the two must change together.
void SaveWalkers(const WalkerLists& lists, Ptr<DataOutputStream> os) {
  os->WriteInt(lists.Length());
  for (const Ref<Vector<Human>>& list : lists) {
    os->WriteInt(list->Size());
    for (int32_t i = 0; i < list->Size(); ++i) list->ElementAt(i)->Save(os);
  }
}

WalkerLists LoadWalkers(Ptr<DataInputStream> is) {
  WalkerLists lists(ReadListCount(is));
  for (int32_t l = 0; l < lists.Length(); ++l) {
    lists[l] = New<Vector<Human>>();
    const int32_t count = is->ReadInt();
    for (int32_t i = 0; i < count; ++i) {
      auto walker = New<Human>();
      // Each walker is given the length of its own list, not the number of lists.
      walker->Load(is, count);
      lists[l]->Add(walker);
    }
  }
  return lists;
}

// The second pass over loaded walkers. LoadWalkers does not call DeserializeFinal itself, so the
// walkers stay unfinished until this hook runs.
void FinishWalkers(const WalkerLists& lists) {
  for (const Ref<Vector<Human>>& list : lists) {
    for (int32_t i = 0; i < list->Size(); ++i) list->ElementAt(i)->DeserializeFinal();
  }
}

void SaveMerchants(Ptr<Vector<Merchant>> merchants, Ptr<DataOutputStream> os) {
  os->WriteInt(merchants->Size());
  for (int32_t i = 0; i < merchants->Size(); ++i) merchants->ElementAt(i)->Save(os);
}

// Mirrors SaveMerchants: a count, then that many records. As with the walkers, DeserializeFinal is
// left to a separate hook, FinishMerchants.
Ref<Vector<Merchant>> LoadMerchants(Ptr<DataInputStream> is) {
  const int32_t count = is->ReadInt();
  auto merchants = New<Vector<Merchant>>();
  for (int32_t i = 0; i < count; ++i) {
    auto merchant = New<Merchant>();
    merchant->Load(is);
    merchants->Add(merchant);
  }
  return merchants;
}

void FinishMerchants(Ptr<Vector<Merchant>> merchants) {
  for (int32_t i = 0; i < merchants->Size(); ++i) merchants->ElementAt(i)->DeserializeFinal();
}

void SaveVeterans(const WalkerLists& lists, Ptr<DataOutputStream> os) {
  // Collected first because the count goes ahead of the records and must be that of the persons,
  // not of the walkers: five walkers with three Characters among them write 3 and three records.
  const std::vector<Ptr<Character>> persons = Persons(lists);
  os->WriteInt(static_cast<int32_t>(persons.size()));
  for (const Ptr<Character>& person : persons) person->SaveTake(os);
}

// Counts how many pieces of each item id the crew wears, indexed by id. With `kinds` 4, two
// persons wearing {2, -1} and {2, 3} give {0, 0, 2, 1}.
std::vector<int32_t> WornEquipment(const WalkerLists& lists, int32_t kinds) {
  std::vector<int32_t> worn(static_cast<size_t>(kinds), 0);
  for (const Ptr<Character>& person : Persons(lists)) {
    if (person->equip_.IsNull()) continue;
    for (const int32_t id : person->equip_) {
      // Ids outside the table, such as -1, are passed over; they would index beyond `worn`.
      if (id >= 0 && id < kinds) ++worn[static_cast<size_t>(id)];
    }
  }
  return worn;
}

// Returns the walkers, not their crews as Persons does, because the tests need the walker's own
// state. The vector is new, so changing it leaves the crew list as it was.
Ref<Vector<Human>> FreeCarpenters(const WalkerLists& lists) {
  auto carpenters = New<Vector<Human>>();
  if (lists.IsNull() || lists.Length() == 0 || lists[0] == nullptr) return carpenters;
  const Ptr<Vector<Human>> crew = lists[0];
  for (int32_t i = 0; i < crew->Size(); ++i) {
    const Ptr<Human> walker = crew->ElementAt(i);
    // The type test has to stay ahead of the Cast on the next line.
    if (walker->IsForce() || !Is<Character>(Ptr<Crew>(walker->GetCrew()))) continue;
    if (!Cast<Character>(Ptr<Crew>(walker->GetCrew()))->IsCarpenter()) continue;
    // Only -1 counts as free; a walker with any other build area is left out.
    if (walker->wharfBuildAreaID_ == -1) carpenters->Add(walker);
  }
  return carpenters;
}

}  // namespace

void RegisterGameParts() {
  main::GameParts& parts = main::GameParts::Get();
  parts.newPlayer = [] { return New<Player>(); };
  parts.saveWalkers = SaveWalkers;
  parts.loadWalkers = LoadWalkers;
  parts.finishWalkers = FinishWalkers;
  parts.saveMerchants = SaveMerchants;
  parts.loadMerchants = LoadMerchants;
  parts.finishMerchants = FinishMerchants;
  parts.packNetBattles = [](Ptr<NetBattleData> record) { return record->PackData(); };
  parts.unpackNetBattles = [](Ptr<NetBattleData> record, const Array<int8_t>& block) {
    record->UnPackData(block);
  };
  // The instance is fetched inside the lambda, at each call, so registering the hooks does not
  // touch ForceEditData.
  parts.packForces = [] { return ForceEditData::GetInstance()->Pack(); };
  parts.unpackForces = [](const Array<int8_t>& block) {
    ForceEditData::GetInstance()->UnPack(block);
  };
  parts.saveVeterans = SaveVeterans;
  parts.wornEquipment = WornEquipment;
  // Reads one egg record into an object that is dropped at once: what remains is the stream moved
  // past the record. Using Egg::Load itself keeps the skipped length in step with the format.
  parts.passEgg = [](Ptr<DataInputStream> is) { New<Egg>()->Load(is); };
  // Skips a monster in the same way, but through LoadTakeData, so the record must be of that form.
  parts.passMonster = [](Ptr<DataInputStream> is) { New<Monster>()->LoadTakeData(is); };
  parts.freeCarpenters = FreeCarpenters;
}

}  // namespace marrowtide::game
