// What the language screens call of the translation module before it is built.

#include "library/core/exception.h"
#include "library/lang/language.h"

namespace selka::tessel::util {

void Language::MakeLangPackTemplate(bool, int32_t, String&, String&, String&, bool) {
  NotBuilt("Language::MakeLangPackTemplate");
}

}  // namespace selka::tessel::util
