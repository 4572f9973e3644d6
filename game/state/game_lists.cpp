// The makers of the game in progress's lists, as the start-up hands them over.

#include "game/state/game_lists.h"

#include "library/core/exception.h"

namespace marrowtide::main {

GameLists& GameLists::Get() {
  static GameLists makers;
  return makers;
}

Ref<java::util::Vector<game::Human>> GameLists::NewHumans() {
  const GameLists& lists = Get();
  if (!lists.humans) MissingHook("GameLists::humans");
  return lists.humans();
}

Ref<java::util::Vector<game::Merchant>> GameLists::NewMerchants() {
  const GameLists& lists = Get();
  if (!lists.merchants) MissingHook("GameLists::merchants");
  return lists.merchants();
}

Ref<game::NetBattleData> GameLists::NewNetBattleData() {
  const GameLists& lists = Get();
  if (!lists.netBattleData) MissingHook("GameLists::netBattleData");
  return lists.netBattleData();
}

}  // namespace marrowtide::main
