#pragma once

// The rank order of the modules, checked on the sources. A module may include the headers of the
// modules that its DEPENDS names, directly or through theirs, and of no other: so a module never
// reaches up to one that ranks above it, and no two modules lean on each other.
//
// The modules are the folders of the layers that hold a CMakeLists.txt calling mt_module; a file
// belongs to the deepest of them that contains it. Includes are read as they are written, from
// the root of the tree ("game/state/app_data.h"). A few includes that still reach up wait for the
// seam that removes them; they are listed, one "FILE HEADER" pair a line, in an allowance file,
// and an entry that no longer matches an include is itself reported, so the list only shrinks.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace marrowtide::include_rank {

struct Module {
  std::string name;                  // game_state
  std::string folder;                // game/state
  std::vector<std::string> depends;  // as written in its DEPENDS
};

// One fault, as "FILE:LINE: reason" prints it.
struct Finding {
  std::string file;
  int line = 0;
  std::string reason;
  std::string ToString() const;
};

class Tree {
 public:
  // Reads the modules of the given layers ("game") below root. A module's DEPENDS may name
  // modules of any layer; those of other layers are read too, so that a dependency reached
  // through them counts.
  Tree(std::filesystem::path root, std::vector<std::string> layers);

  const std::map<std::string, Module>& Modules() const { return modules_; }

  // The module that a file (a path from the root) belongs to, or "" when it lies in none.
  std::string OwnerOf(const std::string& file) const;

  // Every module that name reaches through its DEPENDS, itself excluded.
  std::set<std::string> Reach(const std::string& name) const;

  // Checks every .h and .cpp of the checked layers. allowed holds "FILE HEADER" pairs that may
  // still reach up; each of them that matches no include is reported as well.
  std::vector<Finding> Check(const std::set<std::pair<std::string, std::string>>& allowed) const;

 private:
  // As Reach, with name itself in the set when a circle of DEPENDS leads back to it.
  std::set<std::string> ReachWithCircles(const std::string& name) const;
  void ReadLayer(const std::string& layer);

  std::filesystem::path root_;
  std::vector<std::string> layers_;
  std::map<std::string, Module> modules_;        // by name
  std::map<std::string, std::string> byFolder_;  // folder -> name
  std::set<std::string> programs_;               // folders of mt_program
};

// Reads an allowance file: "FILE HEADER" a line, '#' starting a comment. A missing file is empty.
std::set<std::pair<std::string, std::string>> ReadAllowed(const std::filesystem::path& file);

}  // namespace marrowtide::include_rank
