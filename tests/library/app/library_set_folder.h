#pragma once

// A scenario's output folder whose assets are the library's own set alone, which holds the logo
// and the windows: the game's data is not the library's business. The host reads its assets from
// there while the holder lives; at its end the root is cleared and the folder removed, unless
// MT_KEEP_SCENARIO asks to keep it. The programs that use it copy the set from MT_ASSETS_DIR.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/assets/assets.h"
#include "tests/support/temp_folder.h"

namespace app_test {

class LibrarySetFolder {
 public:
  explicit LibrarySetFolder(const std::string& prefix)
      : output_(test_support::MakeTempFolder(prefix)) {
    const std::filesystem::path assets = output_ / "assets";
    std::filesystem::create_directories(assets / "Data");
    std::filesystem::copy_file(std::filesystem::path(MT_ASSETS_DIR) / "Data" / "zudovave",
                               assets / "Data" / "zudovave",
                               std::filesystem::copy_options::overwrite_existing);
    host::assets::SetRoot(assets);
  }
  ~LibrarySetFolder() {
    host::assets::SetRoot({});
    if (!std::getenv("MT_KEEP_SCENARIO")) std::filesystem::remove_all(output_);
  }
  LibrarySetFolder(const LibrarySetFolder&) = delete;
  LibrarySetFolder& operator=(const LibrarySetFolder&) = delete;

  const std::filesystem::path& Output() const { return output_; }

 private:
  std::filesystem::path output_;
};

}  // namespace app_test
