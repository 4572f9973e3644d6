#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/pack/set_file.h"
#include "tools/pack/table.h"

namespace marrowtide::pack {

// What the game's code asks of particular sheets beyond their being there: animations that it
// counts through (a curtain of at least eight frames, a die of exactly six) and markers that it
// waits for (the warning from the sea shows one on its second layer after the first frame, or
// the fly-ins that wait for it hang). `folder` holds the set's sources. A sheet that the set does
// not list is not checked here: the sheets that the code names are checked against every set.
// With `waiting`, the rules that wait for sheets still to be redrawn are checked too. Raises
// ContentError naming the sheet's line in set.txt and the reason.
void CheckSetRules(const SetFile& set, const std::filesystem::path& folder, bool waiting = false);

// The figure strips of the game set that the code cuts by a table's numbers: the resident sheet
// 66 takes the cell (30 iconU, 30 iconV) and the step 30 pixels below it, and the king sheets 19
// and 20 the column kingIndex of their cut's width. Every cell must lie inside its picture, and
// no two residents may share one. Checked when content/sets/game and the tables resident and land
// are there; raises ContentError naming the table row or the sheet's line and the reason.
void CheckFigureStrips(const std::filesystem::path& content,
                       const std::map<std::string, TableSource>& tables);

// The sheet of every facility of the ship_in_chip table (its seb), which the table's loader reads
// the facility's markers from, and the four growth stages of the farms' and trees' sheets.
// Checked when the set and the table are there; raises ContentError naming the row.
void CheckFacilitySheets(const std::filesystem::path& content,
                         const std::map<std::string, TableSource>& tables);

// The scenes that tables name by number: the survey backdrop "imgNN.inf" of the search-back set
// for each course's imgID and each dice board's backImg, the celebration "img_NN.inf" of the
// ex_event set for each picture of an event step 18, and the event set's scenes 00 to 06 that the
// code names. Checked for the tables and sets that are there; raises ContentError naming the row.
void CheckSceneLists(const std::filesystem::path& content,
                     const std::map<std::string, TableSource>& tables);

// The tables resident and land of the content, for the figure strips of the game set's packing.
std::map<std::string, TableSource> FigureTables(const std::filesystem::path& content);

}  // namespace marrowtide::pack
