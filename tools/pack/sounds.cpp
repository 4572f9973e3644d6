/*
 * Produces the game's sounds and their list by two separate paths. One runs the renderer script as
 * a child process and accepts its output only on exit status 0 with the list present. The other
 * starts no process and builds the list text in memory from the sound table.
 */
#include "tools/pack/sounds.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <charconv>
#include <sstream>

#include "tools/pack/content_error.h"
#include "tools/pack/list_file.h"
#include "tools/pack/palette.h"

namespace fs = std::filesystem;

namespace marrowtide::pack {

void RenderSounds(const fs::path& content, const fs::path& out) {
  const fs::path script = content / "sound" / "render.sh";
  if (!fs::exists(script)) throw ContentError(script.string(), 0, "no sound renderer");
  fs::create_directories(out);
  // Run without a shell, so that no character of a path can change what is run.
  std::vector<std::string> args = {"/bin/sh", script.string(), "-q", out.string()};
  // These pointers lead into the strings of args, so args must stay unchanged until execv.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw ContentError(script.string(), 0, "cannot start the renderer");
  if (child == 0) {
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stream buffers copied from
    // the parent, which sees 127 as a failed render.
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw ContentError(script.string(), 0,
                       "the sounds did not render (status " +
                           std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
  if (!fs::exists(out / "snd.txt"))
    throw ContentError(script.string(), 0, "the renderer wrote no snd.txt");
}

std::string SoundList(const fs::path& content) {
  const std::string file = (content / "sound" / "sounds.txt").string();
  std::istringstream lines(ReadFile(file));
  ListFile list;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Without a '#', min turns npos into the line's size, so erase removes nothing instead of
    // throwing.
    line.erase(std::min(line.find('#'), line.size()));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    if (w.size() != 4)
      throw ContentError(file, number, "a line needs place, file, source and play");
    int place = -1;
    const auto [end, error] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), place);
    // "12x" parses as 12 but leaves end at the x, so it is refused.
    if (error != std::errc() || end != w[0].data() + w[0].size() || place < 0)
      throw ContentError(file, number, "bad place \"" + w[0] + "\"");
    if (list.Has(place)) throw ContentError(file, number, "place " + w[0] + " twice");
    list.Set(place, w[1]);
  }
  return list.Write();
}

}  // namespace marrowtide::pack
