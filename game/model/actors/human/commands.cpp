// The walker's interpreter: which handler runs each command of its queue.

#include <optional>

#include "game/ext/lib.h"
#include "game/model/actors/human.h"
#include "game/model/actors/walk_commands.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

// A move command: its id, the goal's x and y, and the speed.
constexpr int32_t MOVE_COMMAND_LENGTH = 4;

}  // namespace

bool Human::Script(int32_t thisIndex) {
  try {
    // A walk under way runs from the queue's copy of its command, as the loop would run it,
    // without reading the command itself; so does each move after it that the walker comes to in
    // the same tick, and the queue need not hand out the moves it keeps by value.
    for (;;) {
      const CommandQueue::Kept& head = script_->KeptHead();
      if (head.length < MOVE_COMMAND_LENGTH || head.items[0] != SCR_MOVE) break;
      StartScriptFromCopy();
      ScriptStep step;
      try {
        stepKind_ = StepKind::NONE;
        step = walk::RunMoveTo(*this, head.items[1], head.items[2], head.items[3]);
      } catch (const Exception&) {
        ShowScriptException();
        EndScript();
        throw;
      }
      if (step == ScriptStep::WAIT) {
        EndScript();
        return true;
      }
      script_->RemoveElementAt(0);
      EndScript();
      if (script_->Size() == 0) return true;
      script_->KeepHead();
    }
    const bool kept = RunScript(thisIndex);
    script_->KeepHead();
    return kept;
  } catch (const Exception&) {
    Lib::Log(String(u"err state=") + String::FromInt(state_));
    throw;
  }
}

ScriptStep Human::RunCommand(const Array<int32_t>& command, int32_t /*thisIndex*/) {
  stepKind_ = StepKind::NONE;
  // The state command may write the state without ChangeState.
  if (command[0] == SCR_STATE && command[1] == STATE_DECK_BATTLE) deckBattleCalled_ = true;
  if (const std::optional<ScriptStep> step = walk::RunWalkCommand(*this, command)) return *step;
  switch (command[0]) {
    case SCR_VISIT_QUEUE:
      return RunVisitQueue(command);
    case SCR_VISIT_QUEUE_WAIT:
      return RunVisitQueueWait(command);
    case SCR_VISIT_ACTION:
      return VisitAction(command);
    case SCR_REST_HOUSE:
      return RunRestHouse(command);
    case SCR_BUILD:
      return RunBuild(command);
    case SCR_SEARCH_HOUSE:
      return RunSearchHouse(command);
    case SCR_CATCH_ITEM:
      return RunCatchItem(command);
    case SCR_WAREHOUSE_ADD_ITEM:
      return RunWarehouseAddItem(command);
    case SCR_THROW_AWAY_ITEM:
      return RunThrowAwayItem(command);
    case SCR_GET_DROP_ITEM:
      return RunGetDropItem(command);
    case SCR_PRIZON_ADD:
      return RunPrizonAdd(command);
    case SCR_GO_DECK_BATTLE:
      return RunGoDeckBattle(command);
    case SCR_SEARCH_MEETING:
      return RunSearchMeeting(command);
    case SCR_SEARCH_ARRAIVE:
      return RunSearchArraive(command);
    case SCR_SEARCH_GO_LEADER:
      return RunSearchGoLeader(command);
    case SCR_SEARCH_GO_PORT:
      return RunSearchGoPort(command);
    case SCR_SEARCH_PORT_MEETING:
      return RunSearchPortMeeting(command);
    case SCR_WHARF_SHOP:
      return RunWharfShop(command);
    case SCR_MERCHANT_SHOP:
      return RunMerchantShop(command);
    default:
      // SCR_MOVE_ACL, SCR_GO_VISIT_POS, SCR_RECOVERY and unknown ids have no rule: they hold the
      // head of the queue until other code clears it.
      return ScriptStep::WAIT;
  }
}

}  // namespace marrowtide::game
