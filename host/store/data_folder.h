#pragma once

#include <filesystem>
#include <memory>

#include "host/store/key_value_store.h"
#include "host/store/preferences.h"

namespace host {

// The game's own folder of the player's data, $XDG_DATA_HOME/marrowtide (by
// default
// ~/.local/share/marrowtide), readable by the owner only. It holds
//   files/     the engine's persistent data folder (record files, captures),
//   plugin/    the phone plug-in's byte preferences, where the saves live,
//   settings/  the engine's preferences,
// and a lock that one running copy of the game holds for as long as it has the
// folder open.
class DataFolder {
 public:
  // The folder that the environment names. Throws StoreError when neither
  // XDG_DATA_HOME (an absolute path) nor HOME is set.
  static std::filesystem::path DefaultPath();

  // Creates the folder and takes its lock. Throws FolderInUseError when another
  // copy of the game holds it, and StoreError when it cannot be created or
  // written.
  explicit DataFolder(std::filesystem::path root);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Files() const { return root_ / "files"; }
  KeyValueStore& PluginPreferences() { return *pluginPreferences_; }
  Preferences& EnginePreferences() { return *enginePreferences_; }

  // The folder that the running game uses: set once at start by the host, and
  // by tests around each case. Current throws StoreError while none is set.
  static void SetCurrent(std::shared_ptr<DataFolder> folder);
  static DataFolder& Current();
  static bool HasCurrent();

 private:
  std::filesystem::path root_;
  int lockFd_ = -1;
  std::unique_ptr<KeyValueStore> pluginPreferences_;
  std::unique_ptr<Preferences> enginePreferences_;
};

}  // namespace host
