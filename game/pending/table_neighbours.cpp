// Bodies of what the master-data tables call of the player, the crew, the ships and maps, the
// battles, the sub-screens and the game screen's drawing helpers, which later parts of the game
// build.

#include "game/actors/character.h"
#include "game/actors/crew.h"
#include "game/actors/monster.h"
#include "game/battle/net_battle_manager.h"
#include "game/battle/search_course.h"
#include "game/form/sub_form.h"
#include "game/player/egg.h"
#include "game/player/player.h"
#include "game/state/app_data.h"
#include "game/world/map/land_map.h"
#include "game/world/map/ship_in_chip.h"
#include "library/core/exception.h"
#include "library/core/java/util/calendar.h"

namespace marrowtide::game {

// Lets the master-data tables link against the player, crew, map, battle and screen operations
// they call, while each of those calls raises NotBuiltException under its own name. No default is
// returned in place of a value: a table lookup that needs one of these results is abandoned at
// that point. The definitions keep no shared state, and they are grouped into namespace blocks
// because a member has to be defined in a namespace enclosing its class.
int64_t Player::GetTime() { NotBuilt("Player::GetTime"); }
int32_t Player::GetRealDate() { NotBuilt("Player::GetRealDate"); }
int32_t Player::GetSubSailingStamina(int32_t) { NotBuilt("Player::GetSubSailingStamina"); }
int32_t Player::GetSubQuestStamina(int32_t) { NotBuilt("Player::GetSubQuestStamina"); }
int32_t Player::GetEquipMaxNum() { NotBuilt("Player::GetEquipMaxNum"); }
int32_t Player::GetItemMaxNum() { NotBuilt("Player::GetItemMaxNum"); }
// There is no fallback to false, so a caller does not slip into its non-hard path; it gets the
// exception instead.
bool Player::IsHardMode() { NotBuilt("Player::IsHardMode"); }
bool Player::IsNightmareMode() { NotBuilt("Player::IsNightmareMode"); }
int32_t Player::GetNightmareCount(int32_t) { NotBuilt("Player::GetNightmareCount"); }
bool Player::CheckWeeklyBonus(int32_t) { NotBuilt("Player::CheckWeeklyBonus"); }
int32_t Player::GetStaminaRank() { NotBuilt("Player::GetStaminaRank"); }
// Raises before any flag is recorded. CheckEventFlag raises as well, so a handler cannot use it to
// find out whether the flag was set.
void Player::EventFlagOn(int32_t) { NotBuilt("Player::EventFlagOn"); }
bool Player::CheckEventFlag(int32_t) { NotBuilt("Player::CheckEventFlag"); }
Ptr<data::EnemyGroup> Player::GetChoiceEnemyGroup(int32_t) {
  NotBuilt("Player::GetChoiceEnemyGroup");
}
// The result type is 64-bit, and callers should keep it that way: 3000000000 stored in an int32_t
// becomes -1294967296. The same holds for the research point, world and Selka point getters below.
int64_t Player::GetMoney() { NotBuilt("Player::GetMoney"); }
int64_t Player::GetResearchPoint(int32_t) { NotBuilt("Player::GetResearchPoint"); }
int64_t Player::GetWorldPow() { NotBuilt("Player::GetWorldPow"); }
int64_t Player::GetSelkaPoint() { NotBuilt("Player::GetSelkaPoint"); }
// Raises before the first drawing call, so the Graphics object keeps whatever the caller had drawn
// and set on it.
void Player::DrawAnalyzeItem(Ptr<selka::tessel::ui::Graphics>, const Array<int32_t>&, int32_t,
                             int32_t, int32_t, bool) {
  NotBuilt("Player::DrawAnalyzeItem");
}

Ref<Egg> Egg::CreateEgg(int32_t) { NotBuilt("Egg::CreateEgg"); }
void Egg::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("Egg::Draw");
}

int32_t Crew::GetLv() { NotBuilt("Crew::GetLv"); }
bool Crew::IsEnemyLvLimitBreak() { NotBuilt("Crew::IsEnemyLvLimitBreak"); }
// Three of the values are float, unlike the integers of Egg::Draw. Integers passed here convert
// silently and are exact only up to 16777216; 16777217 would arrive as 16777216.
void Crew::Draw(Ptr<selka::tessel::ui::Graphics>, float, float, float, int32_t, int32_t) {
  NotBuilt("Crew::Draw");
}
// Defined on Character, so the report names Character even when the call is made through a class
// derived from it.
Ptr<data::Skill> Character::GetSetSkill(int32_t) { NotBuilt("Character::GetSetSkill"); }
int32_t Character::GetModelID() { NotBuilt("Character::GetModelID"); }
int32_t Monster::GetParam(int32_t) { NotBuilt("Monster::GetParam"); }

int32_t NetBattleManager::GetTotalWin() { NotBuilt("NetBattleManager::GetTotalWin"); }
int32_t NetBattleManager::GetTotalLose() { NotBuilt("NetBattleManager::GetTotalLose"); }

// Nothing is queued by this or the other AddCommand methods of SearchCourse. Code that adds
// several in a row stops at the first, and the later ones are not reached.
void SearchCourse::AddCommandBattle() { NotBuilt("SearchCourse::AddCommandBattle"); }
void SearchCourse::AddCommandCasket() { NotBuilt("SearchCourse::AddCommandCasket"); }
void SearchCourse::AddCommandOpenCasket(int32_t) { NotBuilt("SearchCourse::AddCommandOpenCasket"); }
void SearchCourse::AddCommandEvent(int32_t) { NotBuilt("SearchCourse::AddCommandEvent"); }
void SearchCourse::AddCommandSpecifyBattle(int32_t) {
  NotBuilt("SearchCourse::AddCommandSpecifyBattle");
}
void SearchCourse::AddCommandResidentTalk(int32_t) {
  NotBuilt("SearchCourse::AddCommandResidentTalk");
}
void SearchCourse::AddCommandEgg() { NotBuilt("SearchCourse::AddCommandEgg"); }
// The bool accepts any integer, and everything but zero becomes true. An amount such as 5 would
// compile and arrive as true.
void SearchCourse::AddCommandHeal(bool) { NotBuilt("SearchCourse::AddCommandHeal"); }

}  // namespace marrowtide::game

namespace marrowtide::game::map {

Ref<LandMap> LandMap::Create(int32_t) { NotBuilt("LandMap::Create"); }
Ptr<data::ShipInChipModel> ShipInChip::GetModel() { NotBuilt("ShipInChip::GetModel"); }

}  // namespace marrowtide::game::map

namespace marrowtide::form {

Ref<SubForm> SubForm::CreateTreasurePrize(Ptr<data::Treasure>, const Array<int32_t>&) {
  NotBuilt("SubForm::CreateTreasurePrize");
}

}  // namespace marrowtide::form

namespace marrowtide::main {

// An exception is not the same as a false result: code after the call, including a branch for an
// event that did not start, does not run.
bool AppData::StartEvent(int32_t) { NotBuilt("AppData::StartEvent"); }

}  // namespace marrowtide::main
