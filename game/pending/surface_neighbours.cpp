// What the surfaces call of the sub-screens before those are built.

#include "game/form/sub_form.h"
#include "library/core/exception.h"

namespace marrowtide::form {

bool SubForm::IsMenu() const { NotBuilt("SubForm::IsMenu"); }

}  // namespace marrowtide::form
