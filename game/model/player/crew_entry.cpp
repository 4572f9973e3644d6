/*
 * Writes a crew member as its kind followed by its own record, and reads the pair back by building
 * the class that the kind names before that object loads the rest.
 */
#include "game/model/player/crew_entry.h"

#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::game {

void WriteCrewEntry(Ptr<java::io::DataOutputStream> os, Ptr<Crew> crew) {
  os->WriteInt(crew->Type());
  crew->Save(os);
}

Ref<Crew> ReadCrewEntry(Ptr<java::io::DataInputStream> in, const String& unknownKind) {
  const int32_t type = in->ReadInt();
  Ref<Crew> crew;
  if (type == Crew::TYPE_HUMAN) {
    crew = New<Character>();
  } else if (type == Crew::TYPE_MONSTER) {
    crew = New<Monster>();
  } else {
    // Thrown before any of the member's own record is read, so the stream stands just past the
    // kind.
    throw IOException(unknownKind + String::FromInt(type));
  }
  crew->Load(in, nullptr);
  return crew;
}

}  // namespace marrowtide::game
