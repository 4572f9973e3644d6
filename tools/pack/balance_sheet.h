#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/pack/table.h"

namespace marrowtide::pack {

// The balance sheet of the campaign, `docs/balance.md`, written from the master tables so that a
// designer sees at a glance what each change to a row does to the pace of play: the courses that
// each fleet rank opens with their strength, cost, experience and gold; what the enemy lists of
// each land give a fight; and what the port shops ask at each of their levels. Markdown, the
// same tables giving the same bytes.
std::string BalanceSheet(const std::map<std::string, TableSource>& tables);

// The master tables of `content` (its tables/*.tsv), by name. Bad content raises ContentError.
std::map<std::string, TableSource> ReadTables(const std::filesystem::path& content);

}  // namespace marrowtide::pack
