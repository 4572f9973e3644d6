#include "tools/pack/set_rules.h"

#include <climits>
#include <sstream>
#include <vector>

#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"

namespace marrowtide::pack {

namespace {

struct FrameRule {
  const char* set;
  int sheet;
  int least;
  int most;
  const char* why;
  const char* waitsFor = "";  // not checked on the real content while it names what is missing
};

// The markers that the code waits for, as the "require" line that makes the sheet's compiler
// look for them.
struct MarkRule {
  const char* set;
  int sheet;
  const char* require;
  const char* why;
};

constexpr FrameRule FRAME_RULES[] = {
    {"body", 26, 2, INT_MAX, "the cheering motion alternates two frames"},
    {"body", 27, 2, INT_MAX, "the cheering motion alternates two frames"},
    {"body", 67, 7, INT_MAX, "the dice board's hop lands on frame 6"},
    {"egg", 2, 5, 5, "the hatching shows frame (counter / 10) of forty",
     "the cracking egg in five frames"},
    {"effect", 21, 3, INT_MAX, "the puff of smoke runs three frames"},
    {"window", 23, 8, INT_MAX, "the curtain closes over more than seven frames"},
    {"window", 59, 6, 6, "the die shows one face a frame"},
};

constexpr MarkRule MARK_RULES[] = {
    {"effect", 21, "require mark 1", "the colour change waits for its marker"},
    {"effect", 25, "require mark 1 after 0", "the fly-ins from the sea wait for its marker"},
    {"body", 69, "require mark", "the dice board waits for the pick-up's marker"},
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line.erase(std::min(line.find('#'), line.size()));
    lines.push_back(line);
  }
  return lines;
}

int FrameCount(const std::string& text) {
  for (const std::string& line : Lines(text)) {
    std::istringstream words(line);
    std::string word;
    int frames = 0;
    if (words >> word && word == "frames" && words >> frames) return frames;
  }
  return 0;
}

bool Declares(const std::string& text, const std::string& require) {
  for (const std::string& line : Lines(text)) {
    std::istringstream words(line);
    std::string joined, word;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    if (joined.rfind(require, 0) == 0) return true;
  }
  return false;
}

}  // namespace

void CheckSetRules(const SetFile& set, const std::filesystem::path& folder, bool waiting) {
  const std::string setFile = (folder / "set.txt").string();
  for (const SetFile::Sheet& sheet : set.sheets) {
    for (const FrameRule& rule : FRAME_RULES) {
      if (set.name != rule.set || sheet.number != rule.sheet) continue;
      if (*rule.waitsFor && !waiting) continue;
      const int frames = FrameCount(ReadFile((folder / sheet.source).string()));
      if (frames < rule.least || frames > rule.most)
        throw ContentError(setFile, sheet.line,
                           "sheet " + std::to_string(sheet.number) + " has " +
                               std::to_string(frames) + " frames: " + rule.why);
    }
    for (const MarkRule& rule : MARK_RULES) {
      if (set.name != rule.set || sheet.number != rule.sheet) continue;
      if (!Declares(ReadFile((folder / sheet.source).string()), rule.require))
        throw ContentError(setFile, sheet.line,
                           "sheet " + std::to_string(sheet.number) + " needs \"" + rule.require +
                               "\": " + rule.why);
    }
  }
}

}  // namespace marrowtide::pack
