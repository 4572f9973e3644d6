// The DeckBuild operations that later work builds; each raises NotBuiltException until then.

#include "game/model/world/map/deck_build.h"
#include "library/core/exception.h"

namespace marrowtide::game::map {

// Lets code that makes, draws, saves or loads deck builds link, with each body ending in NotBuilt.
// Both constructors throw, so neither yields an object on which the members below could be called.
// The two SetAreaChips overloads report the same name and differ only in their arguments.
DeckBuild::DeckBuild(Ptr<DeckMap>, Ptr<DeckChip>, int32_t) { NotBuilt("DeckBuild::DeckBuild"); }
DeckBuild::DeckBuild() { NotBuilt("DeckBuild::DeckBuild"); }
auto DeckBuild::SetAreaChips(Ptr<DeckMap>, int32_t, int32_t) -> void {
  NotBuilt("DeckBuild::SetAreaChips");
}
auto DeckBuild::SetAreaChips(Ptr<DeckMap>) -> void { NotBuilt("DeckBuild::SetAreaChips"); }
auto DeckBuild::GetModel() -> Ptr<data::DeckObjModel> { NotBuilt("DeckBuild::GetModel"); }
auto DeckBuild::Updata() -> void { NotBuilt("DeckBuild::Updata"); }
auto DeckBuild::OpenDoor() -> void { NotBuilt("DeckBuild::OpenDoor"); }
auto DeckBuild::SailCall() -> void { NotBuilt("DeckBuild::SailCall"); }
auto DeckBuild::Draw(Ptr<selka::tessel::ui::Graphics>, int32_t, int32_t, int32_t) -> void {
  NotBuilt("DeckBuild::Draw");
}
auto DeckBuild::GetCannonFirePos() -> Array<int32_t> { NotBuilt("DeckBuild::GetCannonFirePos"); }
// A call from a destructor has to catch the exception, because destructors are noexcept by default
// and one that escapes ends the program.
auto DeckBuild::Dispose() -> void { NotBuilt("DeckBuild::Dispose"); }
auto DeckBuild::Save(Ptr<java::io::DataOutputStream>) -> void { NotBuilt("DeckBuild::Save"); }
auto DeckBuild::Load(Ptr<java::io::DataInputStream>) -> Ref<DeckBuild> {
  NotBuilt("DeckBuild::Load");
}

}  // namespace marrowtide::game::map
