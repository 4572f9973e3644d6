#pragma once

// The maker's companion application: the names that the install-bonus flow and the platform
// bridge look it up by, and its guide page on the maker's portal.

#include "library/core/string.h"

namespace selka::tessel::system {

class SelkaClub {
 public:
  static constexpr char16_t APP_NAME[] = u"セルカクラブ";
  // The maker's domain, under which the companion's identifiers, actions and extras are named.
  static constexpr char16_t DOMAIN[] = u"net.tovrin";
  static constexpr char16_t PACKAGE_NAME[] = u"net.tovrin.android.selkaclub";
  static constexpr char16_t CLASS_NAME[] = u"net.tovrin.android.selkaclub.Main";
  static constexpr char16_t LOBI_CLASS_NAME[] = u"net.tovrin.android.selkaclub.LobiMain";

  // The guide page in the language of the interface when it is first asked for: the portal's
  // address (a setting) followed by the Japanese or the English page.
  static String SITE_URL();

  SelkaClub() = delete;

  // Closes the companion application through the platform; answers whether it did.
  static bool FinishActivity();
};

}  // namespace selka::tessel::system
