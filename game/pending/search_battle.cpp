// The bodies of what the rest of the game calls of the exploration battle before it is built.

#include "game/model/battle/search_battle.h"
#include "library/core/exception.h"

namespace marrowtide::game {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::Offscreen;
using selka::tessel::ui::ResourceManager;

// Defines the exploration battle's offscreen set-up, layout and drawing as bodies that raise
// through NotBuilt, so no surface is created or drawn on.
void SearchBattle::CreateOffScreen(int32_t, int32_t) { NotBuilt("SearchBattle::CreateOffScreen"); }
// Returns its result through four int references. None is written before the raise, so the
// caller's variables keep their old values and must not be taken as a layout.
void SearchBattle::ScreenLayout(int32_t&, int32_t&, int32_t&, int32_t&) {
  NotBuilt("SearchBattle::ScreenLayout");
}
bool SearchBattle::StaticRender(Ptr<Graphics>, Ptr<Offscreen>) {
  NotBuilt("SearchBattle::StaticRender");
}
bool SearchBattle::RenderScreen(Ptr<Graphics>, Ptr<Offscreen>) {
  NotBuilt("SearchBattle::RenderScreen");
}
void SearchBattle::Draw(Ptr<Graphics>, int32_t, int32_t) { NotBuilt("SearchBattle::Draw"); }
void SearchBattle::DrawFrontInfo(Ptr<Graphics>, int32_t, int32_t) {
  NotBuilt("SearchBattle::DrawFrontInfo");
}
// Being an int function, it offers no fallback value that a caller could use to place what it
// draws next.
int32_t SearchBattle::DrawNameBox(Ptr<Graphics>, const String&, int32_t, int32_t) {
  NotBuilt("SearchBattle::DrawNameBox");
}
void SearchBattle::DrawCheerBattle(Ptr<Graphics>, int32_t, int32_t) {
  NotBuilt("SearchBattle::DrawCheerBattle");
}

}  // namespace marrowtide::game
