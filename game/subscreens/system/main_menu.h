#pragma once

// The entries of the main menu's bar, which the main menu and its touch handling share.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::form {

class SubForm;

// The modes of the system sub-menu, which three of the bar's entries show.
constexpr int32_t MAIN_SUB_MENU_SYSTEM = 0;
constexpr int32_t MAIN_SUB_MENU_MAP_CHANGE = 1;
constexpr int32_t MAIN_SUB_MENU_FRIEND = 2;
constexpr int32_t MAIN_SUB_MENU_ITEM = 3;

// One entry of the bar: a full screen of type `Target()` when `IsScreen()`, else the system
// sub-menu in mode `Target()`. The entries are shared by every main menu; each one that opens
// decides again which are disabled.
class MainMenuEntry : public Object {
 public:
  // The entry ids, by which the bar chooses each button's "new" badge.
  static constexpr int32_t MAIN_MENU_BUILD = 0;
  static constexpr int32_t MAIN_MENU_WHARH_DEST_SELECT = 1;
  static constexpr int32_t MAIN_MENU_SYSTEM_MENU = 2;
  static constexpr int32_t MAIN_MENU_MAP_CHANGE = 3;
  static constexpr int32_t MAIN_MENU_FRIEND_LIST = 4;
  static constexpr int32_t MAIN_MENU_ITEM_LIST = 5;

  MainMenuEntry(const String& caption, int32_t target, int32_t isScreen, int32_t entryId)
      : caption_(caption), data_(Array<int32_t>::Of({target, isScreen, entryId, 0})) {}
  const char* TypeName() const override { return "MainMenuEntry"; }

  int32_t Target() const { return data_[0]; }
  bool IsScreen() const { return data_[1] == 1; }
  int32_t EntryId() const { return data_[2]; }
  bool Disabled() const { return data_[3] == 1; }
  void SetDisabled(bool disabled) { data_[3] = disabled ? 1 : 0; }

  String caption_;
  // target, isScreen, entryId, disabled.
  Array<int32_t> data_;
};

// The six entries, by row: build, island, system, map, crew, belongings.
const Array<Ref<MainMenuEntry>>& MAIN_MENU_LIST();
// Opens the full screen of the direct entry `entry` in the main menu's place.
void OpenMainMenuScreen(Ptr<SubForm> form, Ptr<MainMenuEntry> entry);

}  // namespace marrowtide::form
