/*
 * Keeps the single link table and reports unset links.
 */
#include "game/subscreens/port/port_links.h"

#include <string>

#include "library/core/exception.h"

namespace marrowtide::form {

PortLinks& PortLinks::Get() {
  static PortLinks links;
  return links;
}

void PortLinks::Unlinked(const char* name) {
  // Outlives this frame, so the pointer stays valid during unwinding.
  static thread_local std::string text;
  text = std::string("PortLinks::") + name;
  MissingHook(text.c_str());
}

}  // namespace marrowtide::form
