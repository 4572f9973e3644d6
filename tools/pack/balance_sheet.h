#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/table.h"

namespace marrowtide::pack {

// The balance sheet of the campaign, `docs/balance.md`, written from the master tables so that a
// designer sees at a glance what each change to a row does to the pace of play: the courses that
// each fleet rank opens with their strength, cost, experience and gold; what the enemy lists of
// each land give a fight; what the port shops ask at each of their levels; how each fitting of
// the ship's catalogue is first owned; what the lands give
// the crew in experience and medals against what the crew that each land leaves a player with
// takes; and what that crew brings against each of its battles. Markdown, the same tables giving
// the same bytes.
std::string BalanceSheet(const std::map<std::string, TableSource>& tables);

// The battles that the measured fleets (`MeasuredFleets`) cannot win or find a walkover, the
// teams larger than their leaders lead and the fleets whose hires cost more medals than their
// lands' sure awards give, one line a breach; empty while every battle's odds are at least
// `MIN_ODDS` and each land's top course's at most `MAX_TOP_ODDS`.
std::vector<std::string> StrengthBreaches(const std::map<std::string, TableSource>& tables);

inline constexpr double MIN_ODDS = 1.0;
inline constexpr double MAX_TOP_ODDS = 8.0;

// The master tables of `content` (its tables/*.tsv), by name. Bad content raises ContentError.
std::map<std::string, TableSource> ReadTables(const std::filesystem::path& content);

}  // namespace marrowtide::pack
