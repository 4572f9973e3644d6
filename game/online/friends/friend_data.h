#pragma once

// Friends on the maker's service: the player's own nickname, the friends and the requests read
// from the service, a play-time history of the friends and the friends made since their bonus
// was last paid. The friend manager wraps the service's friend requests and keeps its state in
// one property record, the friend block, which the session writes into the service state record.

#include <cstdint>
#include <mutex>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace selka::tessel::util {
class SecureInt;
class SecureProperty;
class SecureString;
}  // namespace selka::tessel::util
namespace marrowtide::system::form {
class FriendForm;
}

namespace marrowtide::system::friends::ui {

using selka::tessel::util::SecureInt;
using selka::tessel::util::SecureString;

// One friend or friend request as the service reports it.
class Friend : public Object {
 public:
  // The other player asks to become the player's friend.
  static constexpr int32_t STATE_APPLY = 1;
  // The player's own request, waiting for the other's answer.
  static constexpr int32_t STATE_APPLY_WAIT = 2;
  static constexpr int32_t STATE_FRIEND = 3;

  const char* TypeName() const override { return "Friend"; }

  Friend();
  // A record of the service's text form: id, URL-encoded nickname, state, minutes and last
  // start, separated by "|". A number field that is not decimal raises NumberFormatException.
  explicit Friend(const String& text);
  // The same from reply bytes in UTF-8.
  explicit Friend(const Array<int8_t>& bytes);
  Friend(const String& id, const String& name, int32_t state, int32_t minute, int32_t updated);

  void Serialize(Ptr<java::io::OutputStream> os) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

  String GetFriendId() const;
  String GetName() const;
  int32_t GetState() const;
  int32_t GetMinute() const;
  int32_t GetUpdated() const;

  // False once the friend's net-battle data were found alive: the friend can then be fought.
  bool effectiveData_ = true;
  Ref<SecureString> friendId_;
  Ref<SecureString> name_;
  Ref<SecureInt> state_;
  Ref<SecureInt> minute_;
  Ref<SecureInt> updated_;

 private:
  void Parse(const String& text);
};

// One entry of the friends' play-time history.
class FriendPlayTimeData : public Object {
 public:
  // The state of a friend who has left the friend list.
  static constexpr int32_t STATE_GONE = -1;

  const char* TypeName() const override { return "FriendPlayTimeData"; }

  FriendPlayTimeData();
  FriendPlayTimeData(const String& id, int32_t minute, int32_t state);
  void Serialize(Ptr<java::io::OutputStream> os) const;
  void Deserialize(Ptr<java::io::InputStream> stream);

  Ref<SecureString> friendId_;
  Ref<SecureInt> minute_;
  Ref<SecureInt> state_;
};

// The friend manager; the game's subclass fixes the bonuses and the introduction texts.
class FriendData : public Object {
 public:
  // Indices of the friend block.
  static constexpr int32_t FRISAVEP_END = 0;
  static constexpr int32_t FRISAVEI_FLAG = 0;
  static constexpr int32_t FRISAVEI_MINUTE_MY = 1;
  static constexpr int32_t FRISAVEI_MINUTE_PREVIOUS = 2;
  static constexpr int32_t FRISAVEI_MINUTE_DIFF = 3;
  static constexpr int32_t FRISAVEI_MINUTE_TOTAL = 4;
  static constexpr int32_t FRISAVEI_SAVE_VERSION = 5;
  static constexpr int32_t FRISAVEI_NEW_FRIEND_COUNT = 6;
  static constexpr int32_t FRISAVEI_END = 7;
  static constexpr int32_t FRISAVEL_END = 0;
  static constexpr int32_t FRISAVES_FRIEND_NAME = 0;
  static constexpr int32_t FRISAVES_END = 1;
  static constexpr int32_t FRISAVEB_FRIEND_HISTORY = 0;
  static constexpr int32_t FRISAVEB_NEW_FRIEND = 1;
  static constexpr int32_t FRISAVEB_END = 2;
  // Bit of FRISAVEI_FLAG: the explanation of friends was shown.
  static constexpr int32_t FRISAVE_FLAG_ABOUT_FRIEND = 1;
  // At most this many new-friend bonus offers come from one friend block.
  static constexpr int32_t NEW_FRIEND_OFFER_MAX = 10;

  // The service's error codes for friend requests.
  static constexpr int32_t ERROR_FRIEND_FULL = 200;
  static constexpr int32_t ERROR_FRIEND_APPLY_FULL = 201;
  static constexpr int32_t ERROR_FRIEND_ALREADY_APPLY = 202;
  static constexpr int32_t ERROR_FRIEND_ALREADY_FRIEND = 203;
  static constexpr int32_t ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
  static constexpr int32_t ERROR_FRIEND_FAILE_APPROBE = 205;
  static constexpr int32_t ERROR_FRIEND_CONNECTION = 206;

  const char* TypeName() const override { return "FriendData"; }

  // The manager, once the game's manager has been made; none before.
  static Ptr<FriendData> GetInstance();

  // ---- registration ----
  bool CheckRegistFriend();
  String GetFriendName();
  void SetFriendName(const String& name);
  // The player's own friend id on the service; empty before the client exists.
  String GetFriendID();
  // Whether `name` may be registered: not blank, at most `max` characters (−1: no limit), and
  // URL-encodable.
  static bool IsEffectiveRegistName(const String& name, int32_t max = -1);
  bool IsFriendDataUpdated() const { return friendDataUpdated_; }
  bool ExistRandomFriend() const { return randomFriend_ != nullptr; }
  Ptr<Friend> GetRandomFriend() const { return randomFriend_; }
  // The friend screen to open: the nickname entry before registration, else the friend list,
  // or the request to `target` when one is given.
  Ref<form::FriendForm> GetCurrentForm(Ptr<Friend> target = nullptr);
  void ActionSendMail(const String& subject, const String& text);

  // ---- service requests: each blocks its thread; failures reach the caller ----
  void CgiRegistFriend(const String& name, int32_t minute);
  virtual std::vector<Ref<Friend>> CgiGetFriendList();
  // Null when the service knows no such player. Raises before sending when not registered, as
  // the three after it do.
  Ref<Friend> CgiSearchFriend(const String& friendId);
  void CgiApplyFriend(const String& friendId);
  void CgiApproveFriend(const String& friendId);
  // Refuses a request, or removes a friend.
  void CgiRefuseFriend(const String& friendId);
  // Null when not registered (nothing is sent) or when the service offers nobody.
  Ref<Friend> CgiRandomFriend();

  // ---- lists, play time and bonuses ----
  // Re-reads both lists and counts the friends' play time; nothing when not registered.
  void RefreshFriendList();
  bool UpdateRandomFriend();
  // Counts the player's own play time and offers the new-friend bonus; once a frame of the main
  // game screen, on the UI thread.
  void UpdatePlayTime();
  int32_t GetPlayBonus();
  virtual void PlayBonus(int32_t value) = 0;

  // ---- saves ----
  void Init() {}
  void NewGame(bool take);
  void LoadGame(const Array<int8_t>& data);
  void InitializeData();
  Array<int8_t> WriteGame() { return Array<int8_t>(0); }
  Array<int8_t> Write();
  void Load(const Array<int8_t>& data);

  // Copies of the lists, which the friend screens' workers refresh while the screens read them.
  std::vector<Ref<Friend>> GetFriendList() const;
  std::vector<Ref<Friend>> GetApplyList() const;
  std::vector<Ref<Friend>> GetNewFriendList() const;
  // Takes `record` off the new friends once its bonus was paid.
  void RemoveNewFriend(Ptr<Friend> record);
  const std::vector<Ref<FriendPlayTimeData>>& GetFriendHistory() const { return friendHistory_; }
  int32_t GetInt(int32_t index) const;
  void SetInt(int32_t index, int32_t value);

  int32_t FRIEND_MAX = 10;
  String INTRODUCTION_APPLY_SUBJECT;
  String INTRODUCTION_APPLY_TEXT;
  String INTRODUCTION_SUBJECT;
  String INTRODUCTION_TEXT;
  Ref<selka::tessel::util::SecureProperty> friSave_;
  int32_t PLAY_BONUS_INTERVAL_MINUTE = 40;
  int32_t PLAY_BONUS_MAX = 20;
  int32_t PLAY_NEW_FRIEND_BONUS = 7;
  // Guards the three lists.
  mutable std::mutex listLock_;
  std::vector<Ref<Friend>> friendList_;
  std::vector<Ref<Friend>> applyList_;
  std::vector<Ref<Friend>> newFriendList_;
  Ref<Friend> randomFriend_;
  bool friendDataUpdated_ = false;
  bool alreadyCheckPlayTimeBonus_ = false;
  bool alreadyCheckNewFriendBonus_ = false;
  Ref<SecureInt> previousUpdateMinute_;
  std::vector<Ref<FriendPlayTimeData>> friendHistory_;
  int64_t playTimeBegin_ = -1;
  int64_t playTimeSec_ = 0;

 protected:
  FriendData();

  // Read by the UI thread and the screens' workers alike.
  static inline Shared<Ref<FriendData>> instance_;

 private:
  static Ref<selka::tessel::util::SecureProperty> MakeBlock();
  // Raises before a request that needs a registered nickname.
  void RequireRegistration();
  void ClearBonusChecks();
  Ptr<FriendPlayTimeData> FindHistory(const String& id);
  void CountPlayTime(const std::vector<Ref<Friend>>& records, int32_t& gained);
  void PackFriendBinalyData();
  void UnpackFriendBinalyData();
  void OfferNewFriendBonus();
};

}  // namespace marrowtide::system::friends::ui
