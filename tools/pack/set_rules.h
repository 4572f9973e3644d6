#pragma once

#include <filesystem>
#include <string>

#include "tools/pack/set_file.h"

namespace marrowtide::pack {

// What the game's code asks of particular sheets beyond their being there: animations that it
// counts through (a curtain of at least eight frames, a die of exactly six) and markers that it
// waits for (the warning from the sea shows one on its second layer after the first frame, or
// the fly-ins that wait for it hang). `folder` holds the set's sources. A sheet that the set does
// not list is not checked here: the sheets that the code names are checked against every set.
// With `waiting`, the rules that wait for sheets still to be redrawn are checked too. Raises
// ContentError naming the sheet's line in set.txt and the reason.
void CheckSetRules(const SetFile& set, const std::filesystem::path& folder, bool waiting = false);

}  // namespace marrowtide::pack
