#pragma once

// The pieces the crew records share: the id lists, and the checks that a record received from
// another player passes before anything in it is used.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util

namespace marrowtide::game::crew_record {

// A count, then one int for each element.
void WriteIdList(Ptr<java::io::DataOutputStream> os, Ptr<java::util::Vector<int32_t>> list);
Ref<java::util::Vector<int32_t>> ReadIdList(Ptr<java::io::DataInputStream> in);

// A count of a received record: refused when negative. Larger counts than the stream holds fail
// as the elements run out, since every element is read before the next is kept.
int32_t ReadCount(Ptr<java::io::DataInputStream> in);

// Refuses a received record as a short stream would: the read fails with EOFException.
[[noreturn]] void Refuse(const char* what);

// Refuses the record unless `id` indexes a table of `size` entries.
void RequireIndex(int32_t id, int32_t size, const char* what);
void RequireIndexes(Ptr<java::util::Vector<int32_t>> ids, int32_t size, const char* what);
// Refuses the record unless `ary` is present and holds at least `length` entries.
void RequireLength(const Array<int32_t>& ary, int32_t length, const char* what);

}  // namespace marrowtide::game::crew_record
