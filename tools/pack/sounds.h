#pragma once

#include <filesystem>
#include <string>

namespace marrowtide::pack {

// Renders the game's sound set into `out` ("Data/sound" of the packaged files): the clips and
// "snd.txt", all plain, since sounds are never read from an archive. The music and effect
// recipes are rendered by content/sound/render.sh, which checks bars, loops and loudness; a
// failure raises ContentError with the renderer's exit status, its own reasons having gone to
// standard error.
void RenderSounds(const std::filesystem::path& content, const std::filesystem::path& out);

// The text of "snd.txt" for content/sound/sounds.txt: "place TAB file" for every place, in the
// game's list form. The build renders each clip on its own and writes this list beside them. A
// line without place, file, source and play, or with a bad place, raises ContentError; the
// renderer checks the rest of a line.
std::string SoundList(const std::filesystem::path& content);

}  // namespace marrowtide::pack
