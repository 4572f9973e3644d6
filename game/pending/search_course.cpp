// The bodies of what the rest of the game calls of the course walk before it is built.

#include "game/model/battle/search_course.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using selka::tessel::ui::Graphics;

// Defines the course walk as bodies that raise through NotBuilt: the search loop, its script
// commands, effects, windows, drawing and storage. The command and effect calls queue nothing, so
// the getters, removers and clearers have no entries from them to work on. Both SearchCourse
// constructors raise too, so a caller that builds a course through them meets that name before the
// name of a member it would call next.
void SearchCourse::Cheer::Save(Ptr<java::io::DataOutputStream>) {
  NotBuilt("SearchCourse::Cheer::Save");
}
void SearchCourse::Cheer::Load(Ptr<java::io::DataInputStream>) {
  NotBuilt("SearchCourse::Cheer::Load");
}
// When a constructor body raises, C++ destroys the bases and members already built but does not
// run the SearchCourse destructor.
SearchCourse::SearchCourse() { NotBuilt("SearchCourse::SearchCourse"); }
// Raises the same text as the default constructor, and the course data is not read.
SearchCourse::SearchCourse(Ptr<data::CourseData>) { NotBuilt("SearchCourse::SearchCourse"); }
// Written like a constant but it is a function, so it needs the parentheses and raises when
// called.
int32_t SearchCourse::WINDOW_WIDTH() { NotBuilt("SearchCourse::WINDOW_WIDTH"); }
void SearchCourse::StartSearch() { NotBuilt("SearchCourse::StartSearch"); }
void SearchCourse::FirstStart() { NotBuilt("SearchCourse::FirstStart"); }
void SearchCourse::ReStart() { NotBuilt("SearchCourse::ReStart"); }
// Gives no true or false, so a loop that runs on this result ends by the exception and not by its
// condition.
bool SearchCourse::ProSearch() { NotBuilt("SearchCourse::ProSearch"); }
void SearchCourse::Control() { NotBuilt("SearchCourse::Control"); }
bool SearchCourse::Script() { NotBuilt("SearchCourse::Script"); }
void SearchCourse::Suspend() { NotBuilt("SearchCourse::Suspend"); }
Ptr<Crew> SearchCourse::GetForceFirst() { NotBuilt("SearchCourse::GetForceFirst"); }
void SearchCourse::ScriptWalk() { NotBuilt("SearchCourse::ScriptWalk"); }
void SearchCourse::UpdataEventObj() { NotBuilt("SearchCourse::UpdataEventObj"); }
int32_t SearchCourse::GetPlayerMotion() { NotBuilt("SearchCourse::GetPlayerMotion"); }
bool SearchCourse::IsLastBattle(Ptr<Event>) { NotBuilt("SearchCourse::IsLastBattle"); }
// Both arrays come in by const reference, so the nested one is not copied for the call; no index,
// not even a not-found value, goes back.
int32_t SearchCourse::SearchObj(const Array<Array<int32_t>>&, const Array<int32_t>&) {
  NotBuilt("SearchCourse::SearchObj");
}
bool SearchCourse::OpenWindow(int32_t) { NotBuilt("SearchCourse::OpenWindow"); }
bool SearchCourse::CloseWindow(int32_t) { NotBuilt("SearchCourse::CloseWindow"); }
bool SearchCourse::MoveWindow(int32_t, int32_t) { NotBuilt("SearchCourse::MoveWindow"); }
void SearchCourse::SetActiveLength(int32_t) { NotBuilt("SearchCourse::SetActiveLength"); }
// Other AddCommand members do not go through this one; AddCommandHeal(true), for example, raises
// its own name.
void SearchCourse::AddCommand(const Array<int32_t>&) { NotBuilt("SearchCourse::AddCommand"); }
// Returns an array by value, but raises before making one, so an empty script cannot be mistaken
// for the answer.
Array<int32_t> SearchCourse::GetFirstScript() { NotBuilt("SearchCourse::GetFirstScript"); }
void SearchCourse::ClearScript() { NotBuilt("SearchCourse::ClearScript"); }
void SearchCourse::AddCommandBattle() { NotBuilt("SearchCourse::AddCommandBattle"); }
void SearchCourse::AddCommandCasket() { NotBuilt("SearchCourse::AddCommandCasket"); }
void SearchCourse::AddCommandEventEnd() { NotBuilt("SearchCourse::AddCommandEventEnd"); }
void SearchCourse::AddCommandEventAllClear() { NotBuilt("SearchCourse::AddCommandEventAllClear"); }
void SearchCourse::AddCommandOpenCasket(int32_t) { NotBuilt("SearchCourse::AddCommandOpenCasket"); }
void SearchCourse::AddCommandEvent(int32_t) { NotBuilt("SearchCourse::AddCommandEvent"); }
void SearchCourse::AddCommandSuspend() { NotBuilt("SearchCourse::AddCommandSuspend"); }
void SearchCourse::AddCommandSpecifyBattle(int32_t) {
  NotBuilt("SearchCourse::AddCommandSpecifyBattle");
}
void SearchCourse::AddCommandResidentTalk(int32_t) {
  NotBuilt("SearchCourse::AddCommandResidentTalk");
}
void SearchCourse::AddCommandEgg() { NotBuilt("SearchCourse::AddCommandEgg"); }
void SearchCourse::AddCommandHeal(bool) { NotBuilt("SearchCourse::AddCommandHeal"); }
// The lower-case g is part of the method name and is repeated in the text, which matters in a
// case-sensitive search.
void SearchCourse::AddEffectgetCasket(int32_t, int32_t, int32_t) {
  NotBuilt("SearchCourse::AddEffectgetCasket");
}
void SearchCourse::AddEffectApperEnemy(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("SearchCourse::AddEffectApperEnemy");
}
// Takes four ints where AddEffectgetCasket takes three; they are unnamed, so only the order in the
// declaration tells them apart.
void SearchCourse::AddEffectOpenCasket(int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("SearchCourse::AddEffectOpenCasket");
}
void SearchCourse::AddEffectClearFlag(int32_t, int32_t) {
  NotBuilt("SearchCourse::AddEffectClearFlag");
}
void SearchCourse::AddEffectFlag(int32_t, int32_t) { NotBuilt("SearchCourse::AddEffectFlag"); }
void SearchCourse::AddEffectNormal(int32_t, int32_t, int32_t) {
  NotBuilt("SearchCourse::AddEffectNormal");
}
void SearchCourse::AddEffectGetEgg(int32_t, int32_t, int32_t) {
  NotBuilt("SearchCourse::AddEffectGetEgg");
}
void SearchCourse::AddEffectHeal(int32_t, int32_t) { NotBuilt("SearchCourse::AddEffectHeal"); }
Array<int32_t> SearchCourse::GetFirstEffect(int32_t) { NotBuilt("SearchCourse::GetFirstEffect"); }
void SearchCourse::RemoveEffect(int32_t) { NotBuilt("SearchCourse::RemoveEffect"); }
// No zero is returned to mean that there are no effects; the caller has to treat the raise as no
// answer.
int32_t SearchCourse::CheckEffectNum(int32_t) { NotBuilt("SearchCourse::CheckEffectNum"); }
void SearchCourse::ClearEffect() { NotBuilt("SearchCourse::ClearEffect"); }
void SearchCourse::UpdataEffect() { NotBuilt("SearchCourse::UpdataEffect"); }
bool SearchCourse::DrawSearch(Ptr<Graphics>, int32_t, int32_t) {
  NotBuilt("SearchCourse::DrawSearch");
}
void SearchCourse::DrawEventObj(Ptr<Graphics>, int32_t, int32_t) {
  NotBuilt("SearchCourse::DrawEventObj");
}
void SearchCourse::DrawEffect(Ptr<Graphics>, int32_t, int32_t) {
  NotBuilt("SearchCourse::DrawEffect");
}
// Raises like the rest, so it must not be reached from a destructor: those are noexcept by
// default, and an exception leaving one ends the program.
void SearchCourse::Dispose() { NotBuilt("SearchCourse::Dispose"); }
void SearchCourse::Save(Ptr<java::io::DataOutputStream>) { NotBuilt("SearchCourse::Save"); }
void SearchCourse::Load(Ptr<java::io::DataInputStream>) { NotBuilt("SearchCourse::Load"); }
// Takes no stream, unlike Load, and Load does not call it.
void SearchCourse::LoadFinal() { NotBuilt("SearchCourse::LoadFinal"); }

}  // namespace marrowtide::game
