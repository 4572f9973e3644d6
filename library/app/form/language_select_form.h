#pragma once

// The library's own language screen, pushed over the game when the configuration asks for it in
// place of the platform's language panel.

#include <cstdint>

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class LanguageSelectForm : public LibraryFormBase {
 public:
  LanguageSelectForm(const Array<String>& languages, int32_t index,
                     const String& customPackLocation);
  // The answer in the language panel's form once the screen has closed: item 0 a decimal number
  // (−2 download, −3 web page, −1 custom pack in item 1, else the chosen index).
  Array<String> results_;
};

}  // namespace selka::tessel::form
