// The analysis ticker: a finished analysis slides in at the edge of the main screen, shows who
// analysed what, then reveals its results one by one and grants each as it is revealed. Every
// granted result goes to the analysis log; the deck battles write the crew's fates to the battle
// log. Both logs keep the newest fifty entries.

#include <algorithm>

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/model/actors/crew.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/player/player/internal.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using java::util::Vector;
using main::AppData;
using selka::tessel::graph::Graph;

namespace {

using Entry = player_detail::TickerEntry;

constexpr int32_t BOX_WIDTH = 125;
constexpr int32_t SLIDE_FRAMES = 12;
constexpr int32_t SHOW_FRAMES = 20;
constexpr int32_t REVEAL_FRAMES = 11;

constexpr int32_t RESULT_POINTS = 0, RESULT_ITEM = 1, RESULT_EQUIP = 2, RESULT_MONEY = 3;

// A long queue runs faster, so that a flood of analyses does not keep the player waiting.
int32_t StepsFor(int32_t queued) {
  int32_t steps = 1;
  if (queued >= 7) steps = std::min(queued - 5, 6);
  if (queued >= 25) steps *= queued / 25 + 1;
  return std::clamp(steps, 1, 200);
}

int32_t NextAnalystFrame(int32_t frame) {
  Ptr<selka::tessel::ui::ResourceManager> body = AppData::GetInstance()->resBody_;
  if (body == nullptr || body->seb.IsNull() || Entry::ANALYST_SEB >= body->seb.Length() ||
      body->seb[Entry::ANALYST_SEB] == nullptr) {
    return 0;
  }
  const int32_t count = body->seb[Entry::ANALYST_SEB]->GetMaxFrame();
  return count < 1 ? 0 : (frame + 1) % count;
}

template <typename T>
void KeepNewest(Ptr<Vector<T>> log) {
  while (log->Size() > Player::LOG_MAX) log->RemoveElementAt(log->Size() - 1);
}

// Grants a revealed result and writes it to the analysis log.
void GrantAnalyzeResult(Ptr<Player> player, Ptr<Player::AnalyzeTelop> telop) {
  Ptr<AppData> apdat = AppData::GetInstance();
  const Array<int32_t> result = telop->contents->ElementAt(0);
  switch (result[0]) {
    case RESULT_POINTS:
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, result[1], result[2]);
      break;
    case RESULT_ITEM:
      apdat->itemList_[result[1]]->Add(result[2]);
      break;
    case RESULT_EQUIP:
      apdat->equipList_[result[1]]->Add(result[2]);
      break;
    case RESULT_MONEY:
      player->AddMoney(Player::MONEY_TYPE_OTHER, result[1]);
      break;
    default:
      break;
  }
  Ref<Player::AnalyzeLog> log = New<Player::AnalyzeLog>();
  log->content = result;
  log->time = player->GetTime();
  log->info = Array<int32_t>::Of({telop->info[Entry::INFO_ELEMENT], telop->info[Entry::INFO_LEVEL],
                                  telop->info[Entry::INFO_SERIAL]});
  player->logAnalyzeResult_->InsertElementAt(log, 0);
  KeepNewest(Ptr<Vector<Player::AnalyzeLog>>(player->logAnalyzeResult_));
  telop->contents->RemoveElementAt(0);
}

// One step of an entry that reveals its results: each is chosen, slides into the box and is
// granted before the next; with none left the entry slides out.
void StepReveal(Ptr<Player> player, Ptr<Player::AnalyzeTelop> telop) {
  const Array<int32_t> s = telop->state;
  switch (s[Entry::SUB_STEP]) {
    case Entry::REVEAL_CHOOSE:
      s[Entry::FRAME] = 0;
      if (telop->contents == nullptr || telop->contents->IsEmpty()) {
        s[Entry::PHASE] = Entry::PHASE_SLIDE_OUT;
      } else {
        s[Entry::SUB_STEP] = Entry::REVEAL_SLIDE;
      }
      return;
    case Entry::REVEAL_SLIDE:
      if (++s[Entry::FRAME] >= REVEAL_FRAMES) {
        s[Entry::FRAME] = 0;
        s[Entry::SUB_STEP] = Entry::REVEAL_GRANT;
      }
      return;
    default:
      if (++s[Entry::FRAME] >= REVEAL_FRAMES) {
        GrantAnalyzeResult(player, telop);
        s[Entry::FRAME] = 0;
        s[Entry::SUB_STEP] = Entry::REVEAL_CHOOSE;
      }
      return;
  }
}

}  // namespace

void Player::AddAnalyzeTelop(int32_t jobID, int32_t gender, int32_t itemID, int32_t itemLv,
                             Ptr<Vector<Array<int32_t>>> v) {
  Ref<AnalyzeTelop> telop = New<AnalyzeTelop>();
  telop->state = Array<int32_t>(5);
  telop->info = Array<int32_t>::Of({jobID, gender, itemID, itemLv, analyzeTelopCount_});
  telop->contents = v;
  analyzeTelop_->AddElement(telop);
  analyzeTelopCount_ =
      analyzeTelopCount_ >= java::lang::JInteger::MAX_VALUE ? 0 : analyzeTelopCount_ + 1;
}

void Player::UpdateAnalyzeTelop() {
  if (analyzeTelop_->IsEmpty()) return;
  {
    Ptr<AnalyzeTelop> front = analyzeTelop_->ElementAt(0);
    front->state[Entry::ANALYST_FRAME] = NextAnalystFrame(front->state[Entry::ANALYST_FRAME]);
  }
  const int32_t steps = StepsFor(analyzeTelop_->Size());
  // The queue loses its front entry in the middle of the loop, so it is read afresh each step.
  for (int32_t step = 0; step < steps && !analyzeTelop_->IsEmpty(); step++) {
    Ref<AnalyzeTelop> telop = analyzeTelop_->ElementAt(0);
    const Array<int32_t> s = telop->state;
    switch (s[Entry::PHASE]) {
      case Entry::PHASE_SLIDE_IN:
        s[Entry::FRAME]++;
        if (s[Entry::FRAME] <= SLIDE_FRAMES - 1) {
          s[Entry::OFFSET] = -Graph::Easing(0, BOX_WIDTH, SLIDE_FRAMES, s[Entry::FRAME], 80);
        } else {
          s[Entry::FRAME] = 0;
          s[Entry::OFFSET] = -BOX_WIDTH;
          s[Entry::PHASE] = Entry::PHASE_SHOW;
        }
        break;
      case Entry::PHASE_SHOW:
        if (++s[Entry::FRAME] >= SHOW_FRAMES) {
          s[Entry::FRAME] = 0;
          s[Entry::SUB_STEP] = Entry::REVEAL_CHOOSE;
          s[Entry::PHASE] = Entry::PHASE_REVEAL;
        }
        break;
      case Entry::PHASE_REVEAL:
        StepReveal(this, telop);
        break;
      default:
        s[Entry::FRAME]++;
        if (s[Entry::FRAME] <= SLIDE_FRAMES - 1) {
          const int32_t right = PlayerHooks::SafeRight();
          s[Entry::OFFSET] =
              -Graph::Easing(right + BOX_WIDTH, 0, SLIDE_FRAMES, s[Entry::FRAME], 80);
        } else {
          analyzeTelop_->RemoveElement(telop);
        }
        break;
    }
  }
}

void Player::AddBattleLog(Ptr<Crew> crew, int32_t state, int32_t itemID, int32_t itemLv) {
  Ref<BattleLog> log = New<BattleLog>();
  log->name = crew->GetName();
  log->info = Array<int32_t>::Of({state, itemID, itemLv});
  log->time = GetTime();
  logBattleInfo_->InsertElementAt(log, 0);
  KeepNewest(Ptr<Vector<BattleLog>>(logBattleInfo_));
}

}  // namespace marrowtide::game
