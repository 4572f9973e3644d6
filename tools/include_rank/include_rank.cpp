/*
 * Builds a module graph from the CMakeLists.txt files below a root and tests each quoted include
 * against it. The Tree constructor fills three tables through ReadLayer: modules by name, names by
 * folder, and the folders of programs. Check then walks the sources, using OwnerOf to turn both
 * the including file and the included header into module names, and Reach to learn which modules
 * the first may use. ReadAllowed supplies the exceptions that Check accepts. Check and its helpers
 * only read the tables, so a Tree can be checked repeatedly with different allowances.
 */
#include "tools/include_rank/include_rank.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace marrowtide::include_rank {

namespace {

// A file that cannot be opened yields an empty string, not an error; ReadAllowed relies on this
// for a missing allowance file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words of a module's DEPENDS, from its CMakeLists.txt; comments are dropped.
std::vector<std::string> DependsOf(const std::string& text) {
  // Comments go first, since a ')' inside one would otherwise end the argument list early in the
  // next pattern.
  static const std::regex comment("#[^\n]*");
  static const std::regex call(R"(mt_module\s*\(([^)]*)\))");
  std::string plain = std::regex_replace(text, comment, "");
  std::smatch found;
  std::vector<std::string> depends;
  if (!std::regex_search(plain, found, call)) return depends;
  std::istringstream words(found[1].str());
  bool inDepends = false;
  for (std::string word; words >> word;) {
    // The two keywords switch collecting on and off, so "DEPENDS game_state LIBS z" yields only
    // game_state. Words before DEPENDS are passed over.
    if (word == "DEPENDS" || word == "LIBS") {
      inDepends = word == "DEPENDS";
    } else if (inDepends) {
      depends.push_back(word);
    }
  }
  return depends;
}

// The call must open its line, so a commented-out "# mt_module(" does not make the folder a
// module.
bool IsModuleList(const std::string& text) {
  static const std::regex call(R"(^\s*mt_module\s*\()", std::regex::multiline);
  return std::regex_search(text, call);
}

}  // namespace

std::string Finding::ToString() const { return file + ":" + std::to_string(line) + ": " + reason; }

Tree::Tree(fs::path root, std::vector<std::string> layers)
    : root_(std::move(root)), layers_(std::move(layers)) {
  // These three layers are read even when they are not to be checked, because a DEPENDS may lead
  // into them. The loop after it adds only other layers, so none of the three is read twice.
  for (const char* layer : {"host", "library", "game"}) ReadLayer(layer);
  for (const auto& layer : layers_) {
    if (layer != "host" && layer != "library" && layer != "game") ReadLayer(layer);
  }
}

void Tree::ReadLayer(const std::string& layer) {
  fs::path top = root_ / layer;
  if (!fs::is_directory(top)) return;
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    if (!entry.is_regular_file() || entry.path().filename() != "CMakeLists.txt") continue;
    std::string text = ReadFile(entry.path());
    std::string folder = fs::relative(entry.path().parent_path(), root_).generic_string();
    if (!IsModuleList(text)) {
      // A program links the whole of its layer, so its own files are not ranked.
      if (text.find("mt_program(") != std::string::npos) programs_.insert(folder);
      continue;
    }
    Module module;
    module.folder = folder;
    module.name = module.folder;
    std::replace(module.name.begin(), module.name.end(), '/', '_');
    module.depends = DependsOf(text);
    // The folder index is filled before the module is moved into modules_, as the move may leave
    // its strings empty.
    byFolder_[module.folder] = module.name;
    modules_[module.name] = std::move(module);
  }
}

std::string Tree::OwnerOf(const std::string& file) const {
  fs::path folder = fs::path(file).parent_path();
  // Climbs from the file's own folder, so the deepest module wins: "game/state/ui/x.h" tries
  // game/state/ui, then game/state. A bare "x.h" has an empty parent and gets no owner.
  for (; !folder.empty(); folder = folder.parent_path()) {
    auto found = byFolder_.find(folder.generic_string());
    if (found != byFolder_.end()) return found->second;
  }
  return "";
}

std::set<std::string> Tree::Reach(const std::string& name) const {
  std::set<std::string> reached = ReachWithCircles(name);
  reached.erase(name);
  return reached;
}

std::set<std::string> Tree::ReachWithCircles(const std::string& name) const {
  // The start is not put in the set, so finding it there afterwards proves a circle.
  std::set<std::string> reached;
  std::vector<std::string> todo{name};
  while (!todo.empty()) {
    std::string next = todo.back();
    todo.pop_back();
    auto module = modules_.find(next);
    if (module == modules_.end()) continue;
    for (const auto& dep : module->second.depends) {
      // Only a name seen for the first time is queued, which ends the walk even when DEPENDS form
      // a circle.
      if (reached.insert(dep).second) todo.push_back(dep);
    }
  }
  return reached;
}

std::vector<Finding> Tree::Check(
    const std::set<std::pair<std::string, std::string>>& allowed) const {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Finding> findings;
  std::set<std::pair<std::string, std::string>> used;
  std::map<std::string, std::set<std::string>> reach;

  for (const auto& [name, module] : modules_) {
    for (const auto& dep : module.depends) {
      // A name with "::" is accepted as a CMake target from outside the module tree.
      if (!modules_.count(dep) && dep.find("::") == std::string::npos) {
        findings.push_back({module.folder + "/CMakeLists.txt", 1,
                            "DEPENDS names " + dep + ", which is no module"});
      }
    }
    if (ReachWithCircles(name).count(name)) {
      findings.push_back(
          {module.folder + "/CMakeLists.txt", 1, name + " reaches itself through its DEPENDS"});
    }
  }

  std::vector<fs::path> files;
  for (const auto& layer : layers_) {
    fs::path top = root_ / layer;
    if (!fs::is_directory(top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
      auto extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
        files.push_back(fs::relative(entry.path(), root_));
      }
    }
  }
  // Directory iteration has no fixed order; sorting keeps the findings in the same order between
  // runs.
  std::sort(files.begin(), files.end());

  for (const auto& path : files) {
    std::string file = path.generic_string();
    if (programs_.count(path.parent_path().generic_string())) continue;
    std::string owner = OwnerOf(file);
    if (owner.empty()) {
      findings.push_back({file, 1, "lies in no module: its folder needs a CMakeLists.txt"});
      continue;
    }
    // The reachable set is worked out once for each owner and reused for its other files.
    if (!reach.count(owner)) reach[owner] = Reach(owner);
    std::istringstream lines(ReadFile(root_ / path));
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
      ++number;
      std::smatch found;
      if (!std::regex_search(text, found, include)) continue;
      std::string header = found[1].str();
      std::string target = OwnerOf(header);
      // A header without an owner, such as one from an outside library, is passed over.
      if (target.empty() || target == owner || reach[owner].count(target)) continue;
      // The allowance is consulted only after the order has been broken. An entry whose include
      // has since become legal therefore stays out of used and is reported below.
      if (allowed.count({file, header})) {
        used.insert({file, header});
        continue;
      }
      findings.push_back(
          {file, number,
           "includes " + header + " of " + target + ", which " + owner + " does not depend on"});
    }
  }

  for (const auto& entry : allowed) {
    if (!used.count(entry)) {
      findings.push_back({entry.first, 1,
                          "no longer includes " + entry.second +
                              " against the order: remove it from the allowance list"});
    }
  }
  return findings;
}

std::set<std::pair<std::string, std::string>> ReadAllowed(const fs::path& file) {
  std::set<std::pair<std::string, std::string>> allowed;
  std::istringstream lines(ReadFile(file));
  for (std::string text; std::getline(lines, text);) {
    // Without a '#', find returns npos and substr keeps the whole line.
    text = text.substr(0, text.find('#'));
    std::istringstream words(text);
    std::string from, header;
    if (words >> from >> header) allowed.insert({from, header});
  }
  return allowed;
}

}  // namespace marrowtide::include_rank
