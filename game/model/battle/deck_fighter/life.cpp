// Making deck fighters and the items that fallen enemies leave on the deck, and what a fighter
// answers of its line, speed and parameters.

#include "game/data/drop_item.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/deck_fighter/dead_effect.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;

// Setting the drawers here puts them in place before a fighter made this way can enter the
// depth-sorted list.
DeckFighter::DeckFighter(int32_t groupType, Ptr<Human> h) : FighterBase(groupType, h) {
  SetUpDrawers();
}

Ref<DeckFighter> DeckFighter::CreatePlayer(Ptr<BattleGroup> group, Ptr<Human> h) {
  Ref<DeckFighter> f = New<DeckFighter>(GROUP_TYPE_PLAYER, h);
  // The group is read back through Lock() everywhere, so a fighter must be ready to find it gone;
  // the methods here then fall back to a default.
  f->group_ = group;
  return f;
}

Ref<DeckFighter> DeckFighter::CreateEnemy(Ptr<BattleGroup> group, int32_t modelType,
                                          int32_t modelID, int32_t lv) {
  Ref<DeckFighter> f = New<DeckFighter>(GROUP_TYPE_ENEMY);
  f->group_ = group;
  f->CreateEnemyCrew(modelType, modelID, lv);
  return f;
}

// ---- items on the deck ----

void DeckFighter::CreateCaptureCrew(Ptr<ItemList> vec, Ptr<Crew> crew, int32_t x, int32_t y) {
  _createItem(vec, crew, ITEM_TYPE_CAPTURE, -1, -1, x, y);
}

void DeckFighter::CreateAnalyzeItem(Ptr<ItemList> vec, int32_t id, int32_t lv, int32_t x,
                                    int32_t y) {
  _createItem(vec, nullptr, ITEM_TYPE_ANALYZE, id, lv, x, y);
}

void DeckFighter::CreateMiniItem(Ptr<ItemList> vec, int32_t lv, int32_t x, int32_t y) {
  _createItem(vec, nullptr, ITEM_TYPE_DROP, 0, lv, x, y);
}

// Items are DeckFighter objects too, made without a group and told apart by isItemObj_. Captives
// and analyzed items use the values passed in, while a drop rolls for its item first.
void DeckFighter::_createItem(Ptr<ItemList> vec, Ptr<Crew> crew, int32_t itemType, int32_t itemID,
                              int32_t itemLv, int32_t x, int32_t y) {
  if (itemType == ITEM_TYPE_DROP) {
    // The drop list of that level chooses the item: the first entry that wins its roll.
    const Array<Array<int32_t>>& entries = AppData::GetInstance()->dropItemList_[itemLv]->script_;
    itemID = -1;
    for (int32_t i = 0; i < entries.Length(); i++) {
      // Each entry rolls anew over 0 to 100 and wins below its own number, so its place in the
      // list matters. Of two entries of 50, the first wins 50 times in 101, and the second gets
      // about half of what is left, near 25 percent.
      if (Lib::Random(101) < entries[i][0]) {
        itemID = i;
        break;
      }
    }
    // When no entry wins, nothing is made and vec stays as it was.
    if (itemID == -1) return;
  }
  Ref<DeckFighter> item = New<DeckFighter>(GROUP_TYPE_NONE);
  // 0 is the mark of an item; it sends Draw to DrawItem and GetDeck to the player's ship.
  item->isItemObj_ = 0;
  item->itemType_ = itemType;
  item->itemID_ = itemID;
  item->itemLv_ = itemLv;
  item->SetPosition(static_cast<float>(x), static_cast<float>(y), item->dir_);
  item->itemCapture_ = crew;
  vec->AddElement(item);
}

// Counts the item's age and answers whether it still lasts. The call that brings the age to
// ITEM_BREAK_TIME still returns true, the next one false.
bool DeckFighter::Update(int32_t) {
  itemBreakTime_++;
  return itemBreakTime_ <= ITEM_BREAK_TIME;
}

// A deck fighter decides nothing of its own: its group does.
void DeckFighter::Control(int32_t) {}
void DeckFighter::ChangeState(int32_t) {}
bool DeckFighter::Script(int32_t) { return false; }

// ---- line, speed and parameters ----

float DeckFighter::GetMoveSpeed() {
  // All fighters of one group move at the group's speed; one without a group falls back to the
  // base speed.
  Ref<BattleGroup> group = group_.Lock();
  return group == nullptr ? BattleGroup::BASE_SPEED : group->GetRapid();
}

// The speed passed by the caller is ignored in favour of the group's.
bool DeckFighter::Move(float x, float y, float) { return MoveBase(x, y, GetMoveSpeed()); }

// Only the script at the front counts: a move queued behind a wait is not moving yet, while a
// delayed move counts from the start of its delay.
bool DeckFighter::IsMove() {
  const int32_t id = GetFirstScriptID();
  return id == SCR_MOVE || id == SCR_DELAY_MOVE;
}

// crew_ must be set; an item has no crew to ask.
int32_t DeckFighter::GetParam(int32_t type) { return crew_->GetParam(type); }

bool DeckFighter::IsBackLine() { return line_ == LINE_BACK; }

// This asks the group's own list, while IsBackLine reads line_. The two are not opposites: a
// fighter whose group is gone may be in neither.
bool DeckFighter::IsFrontLine() {
  Ref<BattleGroup> group = group_.Lock();
  if (group == nullptr) return false;
  return group->line_[BattleGroup::LINE_FRONT]->Contains(Ptr<DeckFighter>(this));
}

int32_t DeckFighter::StanScrID() { return SCR_STAN; }

// ---- commands ----

void DeckFighter::AddCommandMove(int32_t x, int32_t y, int32_t rapid) {
  AddCommand(Array<int32_t>::Of({SCR_MOVE, x, y, rapid}));
}

void DeckFighter::AddCommandWait(int32_t wait) { AddCommand(Array<int32_t>::Of({SCR_WAIT, wait})); }

void DeckFighter::AddCommandDir(int32_t dir) { AddCommand(Array<int32_t>::Of({SCR_DIR, dir})); }

void DeckFighter::AddCommandDelayMove(int32_t delay, int32_t x, int32_t y) {
  AddCommand(Array<int32_t>::Of({SCR_DELAY_MOVE, delay, x, y}));
}

void DeckFighter::AddCommandAttack(int32_t skillID) {
  // The slots are fixed by position: DrawSkillMark reads slot 1 as the stage and slot 4 as the
  // skill id, so a new value belongs at the end.
  AddCommand(Array<int32_t>::Of({SCR_ATTACK, 0, -1, 0, skillID, 0}));
}

void DeckFighter::AddCommandAction(int32_t skillID) {
  const int32_t wait = Lib::GetRatioValue(ACTION_WAIT, 80, 120);
  // The wait sits in slot 1, where DrawBattleGauge reads it as the time left to the next act.
  AddCommand(Array<int32_t>::Of({SCR_ACTION, wait, skillID}));
}

void DeckFighter::AddCommandDeadEffect(int32_t capRatio, int32_t fisherman) {
  using Dead = deck_fighter_detail::DeadEffect;
  Array<int32_t> command(Dead::LENGTH);
  command[0] = SCR_DEAD_EFFECT;
  // Draw takes the body's visibility from this slot while the script is at the front, so it has to
  // start at 1 or the fallen fighter would vanish at once.
  command[Dead::SHOWN] = 1;
  command[Dead::CAPTURE] = capRatio;
  command[Dead::FISHERMAN] = fisherman;
  AddCommand(command);
}

void DeckFighter::AddCommandIsDead(int32_t capRatio, int8_t fisherman) {
  AddCommand(Array<int32_t>::Of({SCR_IS_DEAD, capRatio, fisherman}));
}

void DeckFighter::AddCommandMagic(int32_t skillID) {
  AddCommand(Array<int32_t>::Of({SCR_MAGIC, skillID, 0}));
}

void DeckFighter::AddCommandNoActWait() {
  const int32_t wait = Lib::GetRatioValue(ACTION_WAIT, 80, 120);
  AddCommand(Array<int32_t>::Of({SCR_NO_ACT_WAIT, wait}));
}

void DeckFighter::InsertCommandStan() {
  const int32_t h = GetParam(0);
  // Parameter 0 sets the length in steps of 200, held between 1 and 5 and then multiplied by 20:
  // 100 gives 20, 850 gives 4 * 20 = 80, and 1200 or more gives 100.
  const int32_t n = h < 1200 ? h / 200 : 5;
  InsertCommandStan((n < 1 ? 1 : n) * 20);
}

void DeckFighter::InsertCommandStan(int32_t wait) {
  InsertCommandFront(Array<int32_t>::Of({SCR_STAN, wait}));
}

void DeckFighter::InsertCommandGuard() { InsertCommandFront(Array<int32_t>::Of({SCR_GUARD, 0})); }

void DeckFighter::InsertCommandFront(const Array<int32_t>& command) {
  // What was running moves to index 1 and stays queued, so a stun or guard interrupts the fighter
  // without wiping its commands.
  script_->InsertElementAt(command, 0);
  // A command that runs while this one is put in front of it keeps queuing behind itself.
  if (insertScriptIndex_ != -1) ++insertScriptIndex_;
}

}  // namespace marrowtide::game
