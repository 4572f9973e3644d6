/*
 * Fills an event from its table row and keeps its start count across new games, saves and loads,
 * using the setters so that Changes() moves.
 */
#include "game/data/fix_event.h"

#include "game/data/string_array_stream.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::data {

void FixEvent::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  SetOneLimit(sa->GetByte());
  SetTermScript(sa->GetDoubleArray());
  // Assigned directly, since MayStartByItself does not read it.
  moveScript_ = sa->GetDoubleArray();
}

void FixEvent::NewGame() { SetExeNum(0); }

void FixEvent::Save(Ptr<java::io::DataOutputStream> os) { os->WriteInt(exeNum_); }

void FixEvent::Load(Ptr<java::io::DataInputStream> is) { SetExeNum(is->ReadInt()); }

}  // namespace marrowtide::data
