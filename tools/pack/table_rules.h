#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/table.h"

namespace marrowtide::pack {

// The rules that the game's code takes on trust from the master tables: rows that it reads by
// place, values that it divides by, ranges that it compares, and prizes that must be reachable. A
// table that breaks one loads without complaint and then hangs a screen, hatches nothing or
// offers a prize that no player can win, so the packer refuses it with the row's line.
struct TableRule {
  std::string name;
  // The tables that the rule reads; a rule whose tables are not all there is not checked, so that
  // a small set of tables is checked by the rules that concern it.
  std::vector<std::string> tables;
  // Not checked on the real content while this names what is still to be written.
  std::string waitsFor;
  void (*check)(const std::map<std::string, TableSource>& tables);
};

// Every rule, grouped by the table that it guards.
const std::vector<TableRule>& TableRules();

// Checks `tables` (by name) against every rule whose tables are there, the rules that wait for
// content too when `waiting` is set. Raises ContentError with the file, the line and the reason of
// the first breach.
void CheckTableRules(const std::map<std::string, TableSource>& tables, bool waiting = false);

}  // namespace marrowtide::pack
