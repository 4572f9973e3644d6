#pragma once

#include <string_view>

#include "game/online/friends/friend_data.h"

namespace marrowtide::system::friends {

// The game's friend manager: the play-time bonus is off, each new friend pays its medals, and
// the invitation mails name this game.
class MyFriend : public ui::FriendData {
 public:
  const char* TypeName() const override { return "MyFriend"; }

  // Makes the manager on first use.
  static Ptr<MyFriend> GetInstance();

  void PlayBonus(int32_t value) override;

  // Use GetInstance(): the manager is one per process.
  MyFriend();

  // The address of this game's page on the maker's application host, by the current language.
  static String ApplicationLink();
  // The setting that names the application host; empty by default.
  static constexpr std::string_view KEY_APPLICATION_HOST = "service_application_host";
};

}  // namespace marrowtide::system::friends
