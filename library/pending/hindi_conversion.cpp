// The Hindi display conversion, which the language layer calls for texts that hold Devanagari.

#include "library/core/exception.h"
#include "library/lang/language.h"

namespace selka::tessel::util {

String Language::ConvertDevanagariToChanakya(const String&) {
  NotBuilt("Language::ConvertDevanagariToChanakya");
}

}  // namespace selka::tessel::util
