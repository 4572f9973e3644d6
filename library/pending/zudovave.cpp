/*
 * The one drawing member draws nothing and passes its name to NotBuilt.
 */
#include "library/media/zudovave.h"

#include "library/core/exception.h"

namespace R::Library {

void Zudovave::DrawNewText(Ptr<selka::tessel::ui::Graphics>, float, float, int32_t, float) {
  NotBuilt("Zudovave::DrawNewText");
}

}  // namespace R::Library
