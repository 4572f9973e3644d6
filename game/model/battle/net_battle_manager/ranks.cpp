// The net rank and the results that feed it, the results still to be sent, the weekly rank-up
// clock and the friend battle's arming.

#include <algorithm>

#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using main::AppData;

namespace {

// The event flag that net battles switch on when they open.
constexpr int32_t NET_BATTLE_OPEN_FLAG = 5;
// A pending result is {kind, lost, friend id, record number}.
constexpr int32_t SEND_INFO_LENGTH = 4;

}  // namespace

// ProFriendBattle returns false on an empty step or null friendData_, so after this call the
// friend battle no longer runs.
void NetBattleManager::ClearFriendBattleState() {
  friendBattleStep_ = FRIEND_BATTLE_STEP_NONE;
  friendBattleState_ = FRIEND_BATTLE_STATE_NONE;
  friendData_ = nullptr;
}

// The start state doubles as "no result yet": if neither a win nor a loss replaces it,
// FriendStepResult treats the battle as left.
void NetBattleManager::SetFriendBattleState(Ptr<NetBattleData> nb) {
  friendBattleStep_ = FRIEND_BATTLE_STEP_START;
  friendBattleState_ = FRIEND_BATTLE_STATE_START;
  friendData_ = nb;
}

void NetBattleManager::AddSendInfo(const Array<int32_t>&) {}

// Compares by content, not identity, and stops after the first match, so an equal duplicate stays
// queued for its own removal. Entries of another length are skipped.
void NetBattleManager::RemoveSendInfo(const Array<int32_t>& add) {
  if (add.IsNull() || add.Length() != SEND_INFO_LENGTH) return;
  for (int32_t i = 0; i < netBattleSendInfo_->Size(); ++i) {
    const Array<int32_t> info = netBattleSendInfo_->ElementAt(i);
    if (info.IsNull() || info.Length() != SEND_INFO_LENGTH) continue;
    bool same = true;
    for (int32_t k = 0; k < SEND_INFO_LENGTH && same; ++k) same = info[k] == add[k];
    if (same) {
      netBattleSendInfo_->RemoveElementAt(i);
      return;
    }
  }
}

int32_t NetBattleManager::GetNetBattleBonusMedal() {
  // Adding in 64 bits keeps two large counts from overflowing before the clamp.
  const int64_t battles = int64_t{netBattleTmpWin_} + netBattleTmpLose_;
  return static_cast<int32_t>(std::clamp<int64_t>(battles, 0, BONUS_MAX_NUM));
}

// Wins needed to reach rank lv: rank 1 takes 3, rank 4 takes 9.
int32_t NetBattleManager::GetNetRankExp(int32_t lv) { return 2 * lv + 1; }

// At rank 3 with 2 wins counted, rank 4 needs 9, so 7 remain.
int32_t NetBattleManager::GetNetRankNextExp() {
  return GetNetRankExp(netBattleRank_ + 1) - netBattleExp_;
}

int32_t NetBattleManager::GetTotalWin() { return netBattleWin_ + localBattleWin_; }

int32_t NetBattleManager::GetTotalLose() { return netBattleLose_ + localBattleLose_; }

int32_t NetBattleManager::GetTotalBattleNum() { return GetTotalWin() + GetTotalLose(); }

// Two net ranks share one free rank: 3 and 4 give 1, 5 and 6 give 2, and from 15 on it stays at 7.
int32_t NetBattleManager::GetFreeBattleRank(int32_t rank) {
  if (rank <= 2) return 0;
  return std::min((rank - 1) / 2, 7);
}

bool NetBattleManager::CheckRankUpTiming() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  const int64_t now = player->GetTime();
  // A time of 0 counts as unknown, and leaving here keeps the deadline from being set by it.
  if (now == 0 || !player->CheckEventFlag(NET_BATTLE_OPEN_FLAG)) return false;
  // Set only while it is 0. Nothing here moves it on, so once passed, this answers true until the
  // deadline is changed elsewhere.
  if (nextWeekMonday_ == 0) nextWeekMonday_ = player->GetNextWeekMondaySec();
  return now >= nextWeekMonday_;
}

}  // namespace marrowtide::game
