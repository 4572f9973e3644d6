/*
 * Writes and reads id lists as a count and its ints, and sends each failed check on a record
 * through Refuse, so that callers meet one kind of failure.
 */
#include "game/model/actors/crew/record_io.h"

#include <string>

#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game::crew_record {

void WriteIdList(Ptr<java::io::DataOutputStream> os, Ptr<java::util::Vector<int32_t>> list) {
  os->WriteInt(list->Size());
  for (const int32_t id : *list) os->WriteInt(id);
}

Ref<java::util::Vector<int32_t>> ReadIdList(Ptr<java::io::DataInputStream> in) {
  const int32_t count = ReadCount(in);
  // The list grows as ids arrive and is not sized from count, which has no upper bound here; the
  // range of the ids is left to RequireIndexes.
  auto list = New<java::util::Vector<int32_t>>();
  for (int32_t i = 0; i < count; ++i) list->AddElement(in->ReadInt());
  return list;
}

int32_t ReadCount(Ptr<java::io::DataInputStream> in) {
  const int32_t count = in->ReadInt();
  if (count < 0) Refuse("a negative count");
  return count;
}

void Refuse(const char* what) {
  throw EOFException(String::FromUtf8(std::string("crew record refused: ") + what));
}

void RequireIndex(int32_t id, int32_t size, const char* what) {
  // With size 5 the ids 0 to 4 pass; with size 0 none does.
  if (id < 0 || id >= size) Refuse(what);
}

void RequireIndexes(Ptr<java::util::Vector<int32_t>> ids, int32_t size, const char* what) {
  for (const int32_t id : *ids) RequireIndex(id, size, what);
}

void RequireLength(const Array<int32_t>& ary, int32_t length, const char* what) {
  // Null is tested before the length is asked for; a longer array passes.
  if (ary.IsNull() || ary.Length() < length) Refuse(what);
}

}  // namespace marrowtide::game::crew_record
