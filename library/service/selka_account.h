#pragma once

// The player's web account.

namespace selka::tessel::system {

class SelkaAccount {
 public:
  // The web-account login page was opened.
  static bool IsOpendLoginPage();
  // Refreshes the account after a return from the login page.
  static void Resume();
};

}  // namespace selka::tessel::system
