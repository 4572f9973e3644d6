#pragma once

// The game's side of outside services that are switched off or not wired in: push
// notifications, the push-message receiver and the offer wall.

#include <atomic>
#include <cstdint>
#include <map>

#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"
#include "library/platform/lobi_manager.h"
#include "library/platform/notify_manager.h"
#include "library/service/i_tapjoy.h"

namespace marrowtide::system::notification {

// The game's notification manager: the library's, with both hooks left empty.
class MyNotify : public selka::tessel::native::NotifyManager {
 public:
  const char* TypeName() const override { return "MyNotify"; }
  // Makes the manager on first use; it becomes the library's notification manager.
  static Ptr<MyNotify> GetInstance();
  // The game schedules no local notifications of its own and waits for no pushed texts: the
  // main screen reads the queued texts itself.
  void OnNotify() override {}
  void OnReceiveValue() override {}
};

// The receiver of push messages; nothing attaches it, so it only logs its life.
class FCMReceiver : public Object {
 public:
  const char* TypeName() const override { return "FCMReceiver"; }
  void Start();
  // It holds nothing that must be let go when the game quits.
  void OnApplicationQuit() {}
  void Init();
  void Quit();
  static String GetString(const std::map<String, String>& data, const String& key);

  bool LogEnabled = false;

 private:
  void Log(const String& text) const;
  bool initialized_ = false;
};

}  // namespace marrowtide::system::notification

namespace marrowtide::main {
class AppData;
}

namespace marrowtide::system::lobi {

// The game's side of the chat launcher: the one ranking of high scores, offered everywhere.
// Nothing in the game makes it.
class MyLobi : public selka::tessel::system::lobi::LobiManager {
 public:
  static constexpr bool GLOBAL = true;
  static constexpr int32_t CHAT_NUMBER_GENERAL = 0;
  static constexpr int32_t RANKING_NUMBER_HIGHSCORE = 0;

  MyLobi();
  const char* TypeName() const override { return "MyLobi"; }
  // Makes it on first use.
  static Ptr<MyLobi> GetInstance();
  Array<Array<int64_t>> GetScoreList() override;
  bool IsGlobal() override { return GLOBAL; }

 private:
  Weak<main::AppData> apdat_;
};

}  // namespace marrowtide::system::lobi

namespace marrowtide::system::tapjoy::ui {

// The offer wall, kept for its reward balance: its offers are not wired in, so every offer
// reports a failure and shows nothing.
class Tapjoy : public Object, public selka::tessel::system::ITapjoy {
 public:
  enum class OfferState : int32_t { None = 0, Start = 1, Failed = 2, Disp = 3 };
  static constexpr char16_t PREFS_KEY[] = u"_Tapjoy";

  Tapjoy(const String& key, const String& offerwallName, bool log);
  Tapjoy(const String& key, const String& offerwallName, const String& movieName,
         const String& freeMovieName, bool log);
  const char* TypeName() const override { return "Tapjoy"; }
  static Ptr<Tapjoy> GetInstance() { return instance_.Get().Get(); }

  // The wall starts with its first `Init` and keeps nothing to let go when the game quits.
  void Start() {}
  void OnApplicationQuit() {}
  void Init();
  void Quit();
  void CallBalance() override;
  bool ShowOffers();
  bool ShowMovie();
  bool ShowFreeMovie();
  OfferState GetOfferState() const { return offerState_; }
  int32_t GetBalance() const { return balance_; }
  void AddBalance(int32_t add);
  // Never below 0.
  void SubBalance(int32_t sub);

 private:
  void Log(const String& text) const;
  void StoreBalance();

  static inline Shared<Weak<Tapjoy>> instance_;
  String key_;
  String offerwallName_;
  String movieName_;
  String freeMovieName_;
  String offerwallPlacement_;
  String moviePlacement_;
  String freeMoviePlacement_;
  // Not read by the switched-off component.
  [[maybe_unused]] bool contentIsReadyForPlacement_ = false;
  [[maybe_unused]] bool backupMute_ = false;
  bool initialize_ = false;
  std::atomic<int32_t> balance_{0};
  bool movieOnly_ = false;
  bool log_ = false;
  OfferState offerState_ = OfferState::None;
};

}  // namespace marrowtide::system::tapjoy::ui
