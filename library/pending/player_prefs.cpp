/*
 * Ends preference access in NotBuilt: nothing is stored, deleted or saved, and GetString doesn't
 * fall back on its second argument.
 */
#include "library/io/player_prefs.h"

#include "library/core/exception.h"

namespace selka::tessel::io {

String PlayerPrefs::GetString(const String&, const String&) { NotBuilt("PlayerPrefs::GetString"); }
void PlayerPrefs::SetString(const String&, const String&) { NotBuilt("PlayerPrefs::SetString"); }
void PlayerPrefs::DeleteKey(const String&) { NotBuilt("PlayerPrefs::DeleteKey"); }
void PlayerPrefs::Save() { NotBuilt("PlayerPrefs::Save"); }

}  // namespace selka::tessel::io
