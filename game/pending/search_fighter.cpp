// The bodies of what the rest of the game calls of the field fighters before it
// is built.

#include "game/model/battle/search_fighter.h"
#include "library/core/exception.h"

namespace marrowtide::game {

bool SearchFighter::Update(int32_t, Ptr<SearchFighter::FighterList>,
                           Ptr<SearchFighter::FighterList>, bool) {
  NotBuilt("SearchFighter::Update");
}
bool SearchFighter::Script(int32_t, Ptr<SearchFighter::FighterList>,
                           Ptr<SearchFighter::FighterList>, bool) {
  NotBuilt("SearchFighter::Script");
}
Ptr<data::Skill> SearchFighter::ThinkSkill() { NotBuilt("SearchFighter::ThinkSkill"); }
void SearchFighter::DamageNormal(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("SearchFighter::DamageNormal");
}
void SearchFighter::DamageDouble(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("SearchFighter::DamageDouble");
}
void SearchFighter::DamageFront(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("SearchFighter::DamageFront");
}
void SearchFighter::DamageAll(int32_t, int32_t, int32_t, Ptr<Object>, bool, int32_t, int32_t) {
  NotBuilt("SearchFighter::DamageAll");
}
int32_t SearchFighter::CaptureRatio(Ptr<FighterBase>) { NotBuilt("SearchFighter::CaptureRatio"); }
void SearchFighter::AddKonwExp(int32_t) { NotBuilt("SearchFighter::AddKonwExp"); }
void SearchFighter::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t) {
  NotBuilt("SearchFighter::Draw");
}
ScriptStep SearchFighter::RunCommand(const Array<int32_t>&, int32_t) {
  NotBuilt("SearchFighter::RunCommand");
}

}  // namespace marrowtide::game
