#pragma once

// The lists of the game in progress that the game object holds but whose entries rank above it:
// the walkers, the merchants visiting the home port and the rival's record of the net battles. The
// game object makes them empty through these makers, when it is made and for every game started
// or loaded; the start-up hands them over (`main::RegisterGameObjectScreens`). A maker that has
// not been handed over raises MissingHookException when it is called.

#include <functional>

#include "library/core/java/forward.h"
#include "library/core/object.h"

namespace marrowtide::game {
class Human;
class Merchant;
class NetBattleData;
}  // namespace marrowtide::game

namespace marrowtide::main {

struct GameLists {
  // An empty list of walkers.
  std::function<Ref<java::util::Vector<game::Human>>()> humans;
  // An empty list of visiting merchants.
  std::function<Ref<java::util::Vector<game::Merchant>>()> merchants;
  // The net battles' record of a game that has fought none.
  std::function<Ref<game::NetBattleData>()> netBattleData;

  static GameLists& Get();

  // What the makers make; raise MissingHookException while one has not been handed over.
  static Ref<java::util::Vector<game::Human>> NewHumans();
  static Ref<java::util::Vector<game::Merchant>> NewMerchants();
  static Ref<game::NetBattleData> NewNetBattleData();
};

}  // namespace marrowtide::main
