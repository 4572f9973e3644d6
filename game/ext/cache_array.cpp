/*
 * Raises the list's two errors outside the template, so all element types share this code; both
 * functions are declared never to return.
 */
#include "game/ext/cache_array.h"

#include <string>

namespace marrowtide::ext::util::cache_array_detail {

void ThrowArrayOut() { throw Exception(u"array out "); }

void ThrowIndex(int32_t index, int32_t length) {
  throw IndexOutOfBoundsException(String::FromUtf8("CacheArray: index " + std::to_string(index) +
                                                   " of a backing list of " +
                                                   std::to_string(length)));
}

}  // namespace marrowtide::ext::util::cache_array_detail
