/*
 * Starts a merchant with an empty visit log and two drawing-offset elements.
 */
#include "game/model/actors/merchant.h"

#include "library/core/java/util/vector.h"

namespace marrowtide::game {

Merchant::Merchant() : visitLog_(New<java::util::Vector<Array<int32_t>>>()), drawOfs_(2) {}

}  // namespace marrowtide::game
