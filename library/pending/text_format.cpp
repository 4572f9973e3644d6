/*
 * The position and anchor getters compute nothing; each needs NotBuilt not to return, as no value
 * follows it.
 */
#include "library/media/text_format.h"

#include "library/core/exception.h"

namespace selka::tessel::ui {

float TextFormat::GetX(float) { NotBuilt("TextFormat::GetX"); }
float TextFormat::GetY(float) { NotBuilt("TextFormat::GetY"); }
int32_t TextFormat::GetAnchor(int32_t) { NotBuilt("TextFormat::GetAnchor"); }

}  // namespace selka::tessel::ui
