/*
 * Chooses the XPM or the SVG parser by a picture's file extension.
 */
#include <filesystem>

#include "tools/pack/content_error.h"
#include "tools/pack/image.h"

namespace marrowtide::pack {

bool IsPicture(const std::string& path) {
  // The comparison heeds case, so "a.XPM" is no picture. The extensions accepted here are those
  // that LoadPicture handles; a new format has to be added to both.
  const std::filesystem::path extension = std::filesystem::path(path).extension();
  return extension == ".xpm" || extension == ".svg";
}

Image LoadPicture(const std::string& path, const Palette& palette) {
  const std::filesystem::path extension = std::filesystem::path(path).extension();
  if (extension == ".xpm") return ParseXpm(ReadFile(path), path, palette);
  if (extension == ".svg") return ParseSvg(ReadFile(path), path, palette);
  throw ContentError(path, 0, "a picture is an XPM or an SVG file");
}

}  // namespace marrowtide::pack
