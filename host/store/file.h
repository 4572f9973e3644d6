#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace host {

// Replaces the file at `path` with `data` so that a reader, or the game after a
// crash or power loss, finds either the old contents or the new ones, never a
// mixture or a truncated file. The file is readable and writable by its owner
// only. An empty `data` gives an empty file. Throws StoreError when the file
// cannot be written; the old contents are then untouched.
void WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> data);

// Creates `path` as an empty file, readable and writable by its owner only, without waiting for
// the disk: an empty file is whole from its creation, so there is nothing to replace atomically,
// and until a later synced write in its folder a power loss may take it away again, as though it
// had never been made. Returns false, and touches nothing, when the path exists already. Throws
// StoreError when the file cannot be made.
bool CreateEmptyFile(const std::filesystem::path& path);

// The whole file, or nothing when it does not exist. Throws StoreError for any
// other failure (a folder in its place, no permission, a read error), which
// must not pass for a missing file.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Removes the file; a missing file is not an error. Throws StoreError
// otherwise.
void RemoveFile(const std::filesystem::path& path);

// Creates the folder and its parents when missing, the new ones readable by the
// owner only. Throws StoreError when it cannot be created or a file stands in
// its place.
void CreatePrivateFolder(const std::filesystem::path& path);

}  // namespace host
