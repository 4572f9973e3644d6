/*
 * Shares one lazily built instance and reports missing hooks by qualified name.
 */
#include "game/field/field_links.h"

#include <string>

#include "library/core/exception.h"

namespace marrowtide::form {

FieldLinks& FieldLinks::Get() {
  static FieldLinks links;
  return links;
}

void FieldLinks::Unlinked(const char* name) {
  // Outlives the call: the pointer passed on stays valid until this thread's next call.
  static thread_local std::string text;
  text = std::string("FieldLinks::") + name;
  MissingHook(text.c_str());
}

}  // namespace marrowtide::form
