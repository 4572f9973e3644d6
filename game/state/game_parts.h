#pragma once

// The parts of the game in progress that rank above the game object and still keep their bytes in
// its saves: the player, the walker lists, the merchants visiting the home port, the net battles'
// record of the rival and the edited forces; and what the carry-over and the carpenters' count read
// of the crew's persons and of the monster farm. The game object chooses the block of the slot
// save or of the carry-over that each goes into, and when each is written, read and resolved; the
// model writes and reads the bytes itself, through these hooks, which it fills
// (`game::RegisterGameParts`) when the start-up hands over the game object's makers
// (`main::RegisterGameObjectScreens`). A hook that has not been handed over raises
// MissingHookException when it is called.

#include <cstdint>
#include <functional>
#include <vector>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/core/java/forward.h"
#include "library/core/object.h"

namespace marrowtide::game {
class Human;
class Merchant;
class NetBattleData;
class Player;
}  // namespace marrowtide::game

namespace marrowtide::main {

struct GameParts {
  using WalkerLists = Array<Ref<java::util::Vector<game::Human>>>;

  // A player of no game yet, which a new game or a load goes on to fill. AppData must be set up
  // with its system save.
  std::function<Ref<game::Player>()> newPlayer;

  // ---- the slot save ----

  // The walkers' block: the count of lists, then each list's count and its walkers' records.
  std::function<void(const WalkerLists& lists, Ptr<java::io::DataOutputStream> os)> saveWalkers;
  // Reads that block into new walkers, whose links wait for `finishWalkers`. A count that the
  // rest of the block cannot hold is damage, an EOFException raised before anything is made.
  std::function<WalkerLists(Ptr<java::io::DataInputStream> is)> loadWalkers;
  // Resolves the walkers' links once every block of the slot is read.
  std::function<void(const WalkerLists& lists)> finishWalkers;

  // The visiting merchants' block: their count, then each one's record; read and resolved as the
  // walkers are.
  std::function<void(Ptr<java::util::Vector<game::Merchant>> merchants,
                     Ptr<java::io::DataOutputStream> os)>
      saveMerchants;
  std::function<Ref<java::util::Vector<game::Merchant>>(Ptr<java::io::DataInputStream> is)>
      loadMerchants;
  std::function<void(Ptr<java::util::Vector<game::Merchant>> merchants)> finishMerchants;

  // The net battles' record of the rival, and its reading into a record just made.
  std::function<Array<int8_t>(Ptr<game::NetBattleData> record)> packNetBattles;
  std::function<void(Ptr<game::NetBattleData> record, const Array<int8_t>& block)> unpackNetBattles;

  // The battle teams as the force editor holds them, and their reading back.
  std::function<Array<int8_t>()> packForces;
  std::function<void(const Array<int8_t>& block)> unpackForces;

  // ---- the carry-over ----

  // The veterans' block: the count of the persons of the crew (the first walker list, in list
  // order), then each one's carry-over record.
  std::function<void(const WalkerLists& lists, Ptr<java::io::DataOutputStream> os)> saveVeterans;
  // How many pieces of each equipment, by the equipment's index, the persons of the crew wear;
  // `kinds` entries, and an index outside them is not counted.
  std::function<std::vector<int32_t>(const WalkerLists& lists, int32_t kinds)> wornEquipment;
  // Reads past an entry of the monster farm in a carry-over player record: an egg's record, or a
  // monster's carry-over record.
  std::function<void(Ptr<java::io::DataInputStream> is)> passEgg;
  std::function<void(Ptr<java::io::DataInputStream> is)> passMonster;

  // ---- the crew at work ----

  // The carpenters of the crew (the first walker list) who are free to build: not in the
  // fighting force, not at work in the port.
  std::function<Ref<java::util::Vector<game::Human>>(const WalkerLists& lists)> freeCarpenters;

  static GameParts& Get();

  // A player made by `newPlayer`.
  static Ref<game::Player> NewPlayer() { return Hook(Get().newPlayer, "GameParts::newPlayer")(); }

  // The hook `fn`, named `name` in the error when it has not been handed over. The test is
  // the function's own, since an operator looked up by its parameters would want the walkers'
  // and the merchants' lists whole.
  template <typename F>
  static const F& Hook(const F& fn, const char* name) {
    if (!static_cast<bool>(fn)) MissingHook(name);
    return fn;
  }
};

}  // namespace marrowtide::main
