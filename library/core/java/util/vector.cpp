/*
 * Builds and throws the errors of the vector templates in one place, so that callers pass only a
 * name and numbers.
 */
#include "library/core/java/util/vector.h"

#include <string>

namespace java::util {

String VectorList::ToString() const { return u"java::util::VectorList"; }

namespace vector_detail {

void ThrowIndex(const char* operation, int32_t index, int32_t size) {
  // Reading index 5 of three elements gives "ElementAt: index 5 of a vector of 3".
  throw IndexOutOfBoundsException(String::FromUtf8(std::string(operation) + ": index " +
                                                   std::to_string(index) + " of a vector of " +
                                                   std::to_string(size)));
}

void ThrowModified() {
  throw IllegalStateException(u"The vector was changed while it was being walked.");
}

void ThrowCast(const Object* element, const char* type) { core_detail::ThrowCast(element, type); }

}  // namespace vector_detail

}  // namespace java::util
