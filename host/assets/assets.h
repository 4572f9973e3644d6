#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// The engine's packaged assets: the read-only files that ship with the game, named by paths such
// as "Data/img/a.png" relative to the asset folder. The desktop keeps them as plain files of one
// folder, chosen by the host at start (or by a test), by default $MARROWTIDE_ASSETS.
namespace host::assets {

// The folder that holds the assets; empty when the game has none.
std::filesystem::path Root();
void SetRoot(std::filesystem::path root);

// The bytes of the asset, or nothing when there is none. A name that climbs out of the asset
// folder with a ".." component, or is absolute, names no asset. Other failures of the file system
// raise StoreError.
std::optional<std::vector<uint8_t>> Load(std::string_view name);

}  // namespace host::assets
