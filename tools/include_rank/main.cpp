// include_rank: checks that each module includes only the headers of the modules it depends on.
//
//   include_rank ROOT [--allow FILE] LAYER...
//
// Prints "FILE:LINE: reason" for each include against the order, and exits 1 if there is any.

#include <iostream>
#include <string>
#include <vector>

#include "tools/include_rank/include_rank.h"

int main(int argc, char** argv) {
  using namespace marrowtide::include_rank;
  if (argc < 3) {
    std::cerr << "usage: include_rank ROOT [--allow FILE] LAYER...\n";
    return 2;
  }
  std::string root = argv[1];
  std::vector<std::string> layers;
  std::set<std::pair<std::string, std::string>> allowed;
  for (int i = 2; i < argc; ++i) {
    std::string word = argv[i];
    if (word == "--allow" && i + 1 < argc) {
      allowed = ReadAllowed(argv[++i]);
    } else {
      layers.push_back(word);
    }
  }
  auto findings = Tree(root, layers).Check(allowed);
  for (const auto& finding : findings) std::cout << finding.ToString() << "\n";
  return findings.empty() ? 0 : 1;
}
