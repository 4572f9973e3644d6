#pragma once

// The friend screens: one screen class whose type chooses the page (nickname entry, friend list,
// search, requests, bonuses and the rest).

#include <cstdint>

#include "game/form/my_form_base.h"

namespace marrowtide::system::friends::ui {
class Friend;
}

namespace marrowtide::system::form {

class FriendForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_FRIEND = 901;
  static constexpr int32_t TYPE_INPUT_NAME = 0;
  static constexpr int32_t TYPE_RENAME = 1;
  static constexpr int32_t TYPE_FRIEND_LIST = 2;
  static constexpr int32_t TYPE_SEARCH = 3;
  static constexpr int32_t TYPE_APPLY = 4;
  static constexpr int32_t TYPE_APPLY_CONFIRM = 5;
  static constexpr int32_t TYPE_APPROVE = 6;
  static constexpr int32_t TYPE_APPROVE2 = 7;
  static constexpr int32_t TYPE_REFUSE = 8;
  static constexpr int32_t TYPE_REFUSE2 = 9;
  static constexpr int32_t TYPE_ERROR_MSG = 10;
  static constexpr int32_t TYPE_ABOUT_FRIEND = 11;
  static constexpr int32_t TYPE_PLAY_BONUS1 = 12;
  static constexpr int32_t TYPE_PLAY_BONUS2 = 13;
  static constexpr int32_t TYPE_NEW_FRIEND_BONUS1 = 14;
  static constexpr int32_t TYPE_NEW_FRIEND_BONUS2 = 15;

  const char* TypeName() const override { return "FriendForm"; }

  explicit FriendForm(int32_t type = TYPE_INPUT_NAME);

  int32_t type_ = TYPE_INPUT_NAME;
  // The player the screen is about: the request's target, or the one remembered by the
  // nickname entry for after the registration.
  Ref<friends::ui::Friend> friendData_;
};

}  // namespace marrowtide::system::form
