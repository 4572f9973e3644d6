#pragma once

#include <filesystem>

namespace marrowtide::pack {

// Renders the game's sound set into `out` ("Data/sound" of the packaged files): the clips and
// "snd.txt", all plain, since sounds are never read from an archive. The music and effect
// recipes are rendered by content/sound/render.sh, which checks bars, loops and loudness; a
// failure raises ContentError with the renderer's exit status, its own reasons having gone to
// standard error.
void RenderSounds(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace marrowtide::pack
