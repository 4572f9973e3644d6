#pragma once

// A crew member inside another record (the player's crews and caskets, a prison's prisoners, a
// battle's dropped crew): its kind as an int, then the member's own record, so that the reader
// knows whether a character or a monster follows.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace marrowtide::game {

class Crew;

void WriteCrewEntry(Ptr<java::io::DataOutputStream> os, Ptr<Crew> crew);
// The member that follows; an entry of another kind raises IOException, its message `unknownKind`
// followed by the kind read.
Ref<Crew> ReadCrewEntry(Ptr<java::io::DataInputStream> in, const String& unknownKind);

}  // namespace marrowtide::game
