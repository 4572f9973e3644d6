/*
 * Ends the conversion in NotBuilt; the text isn't passed through unchanged.
 */
#include "library/lang/language.h"

#include "library/core/exception.h"

namespace selka::tessel::util {

String Language::UnicodeToChanakya(const String&) { NotBuilt("Language::UnicodeToChanakya"); }

}  // namespace selka::tessel::util
