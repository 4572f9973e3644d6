#include "tools/pack/sounds.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tools/pack/content_error.h"

namespace fs = std::filesystem;

namespace marrowtide::pack {

void RenderSounds(const fs::path& content, const fs::path& out) {
  const fs::path script = content / "sound" / "render.sh";
  if (!fs::exists(script)) throw ContentError(script.string(), 0, "no sound renderer");
  fs::create_directories(out);
  // Run without a shell, so that no character of a path can change what is run.
  std::vector<std::string> args = {"/bin/sh", script.string(), "-q", out.string()};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw ContentError(script.string(), 0, "cannot start the renderer");
  if (child == 0) {
    execv(argv[0], argv.data());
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

}  // namespace marrowtide::pack
