/*
 * Gives push notifications, score ranking and the offer wall inert or minimal behavior, so callers
 * still get valid objects and answers. The notification and ranking managers are created on demand
 * and registered as the library's own instance. The offer wall refuses every offer but keeps a
 * reward balance, which its first Init loads from the player preferences and each later change
 * writes back.
 */
#include "game/online/switched_off_services.h"

#include <algorithm>
#include <mutex>

#include "game/state/app_data.h"
#include "library/io/player_prefs.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::system::notification {

using selka::common::cfg::Config;
using selka::tessel::native::NotifyManager;

// A library instance of another type does not count: a new MyNotify is made then too. The mutex is
// never freed, so it stays usable during static destruction, and it keeps two threads from both
// creating a manager.
Ptr<MyNotify> MyNotify::GetInstance() {
  static std::mutex* lock = new std::mutex();
  std::lock_guard guard(*lock);
  Ptr<NotifyManager> current = NotifyManager::GetInstance();
  if (current && Is<MyNotify>(current)) return Cast<MyNotify>(current);
  // The manager's constructor makes it the library's instance, which keeps it.
  return Cast<MyNotify>(Ptr<NotifyManager>(New<MyNotify>()));
}

void FCMReceiver::Log(const String& text) const {
  if (LogEnabled) selka::tessel::util::Log::Info(String(u"[FCMReceiver (Tessel)] ") + text);
}

// Until this runs LogEnabled is false, so an earlier Init leaves no log line.
void FCMReceiver::Start() { LogEnabled = Config::PRINT; }

void FCMReceiver::Init() {
  if (initialized_) return;
  Log(u"Init");
  initialized_ = true;
}

// Leaves initialized_ set, so a later Init does nothing.
void FCMReceiver::Quit() {
  if (initialized_) Log(u"Quit");
}

// A missing key gives a null String, which callers can tell from a key stored with empty text.
String FCMReceiver::GetString(const std::map<String, String>& data, const String& key) {
  auto it = data.find(key);
  return it == data.end() ? String(nullptr) : it->second;
}

}  // namespace marrowtide::system::notification

namespace marrowtide::system::lobi {

MyLobi::MyLobi() : apdat_(main::AppData::GetInstance()) {}

Ptr<MyLobi> MyLobi::GetInstance() {
  static std::mutex* lock = new std::mutex();
  std::lock_guard guard(*lock);
  Ptr<LobiManager> current = LobiManager::GetInstance();
  if (current && Is<MyLobi>(current)) return Cast<MyLobi>(current);
  return Cast<MyLobi>(Ptr<LobiManager>(New<MyLobi>()));
}

// One row of {ranking number, score}: a high score of 1200 gives {{0, 1200}}.
Array<Array<int64_t>> MyLobi::GetScoreList() {
  const int64_t score = main::AppData::GetInstance()->GetHighScore();
  return Array<Array<int64_t>>::Of({Array<int64_t>::Of({RANKING_NUMBER_HIGHSCORE, score})});
}

}  // namespace marrowtide::system::lobi

namespace marrowtide::system::tapjoy::ui {

using selka::tessel::io::PlayerPrefs;

namespace {

String OrNull(const String& text) { return text.IsNull() ? String(u"null") : text; }

}  // namespace

Tapjoy::Tapjoy(const String& key, const String& offerwallName, bool log)
    : Tapjoy(key, offerwallName, nullptr, nullptr, log) {}

Tapjoy::Tapjoy(const String& key, const String& offerwallName, const String& movieName,
               const String& freeMovieName, bool log)
    : key_(key),
      offerwallName_(offerwallName),
      movieName_(movieName),
      freeMovieName_(freeMovieName),
      movieOnly_(offerwallName.IsNull() && !movieName.IsNull()),
      log_(log) {
  // Held weakly, so GetInstance does not keep the object alive; constructing another Tapjoy
  // replaces it there.
  instance_.Set(Weak<Tapjoy>(Ptr<Tapjoy>(this)));
  Log(String(u"[Tapjoy] Create(") + OrNull(offerwallName_) + u"," + OrNull(movieName_) +
      u")    movieOnly_:" + (movieOnly_ ? String(u"true") : String(u"false")));
}

void Tapjoy::Log(const String& text) const {
  if (log_) selka::tessel::util::Log::Info(text);
}

void Tapjoy::Init() {
  if (initialize_) return;
  Log(u"[Tapjoy] Init");
  initialize_ = true;
  balance_ = PlayerPrefs::GetInt(PREFS_KEY, 0);
  Log(String(u"[Tapjoy] Init_balance:") + String::FromInt(balance_));
}

void Tapjoy::Quit() {
  if (initialize_) Log(u"[Tapjoy] Quit");
}

void Tapjoy::CallBalance() { Log(u"[Tapjoy] CallBalance"); }

// Failed stays set afterwards, since nothing here returns the state to None.
bool Tapjoy::ShowOffers() {
  offerState_ = OfferState::Failed;
  return false;
}

bool Tapjoy::ShowMovie() {
  offerState_ = OfferState::Failed;
  return false;
}

bool Tapjoy::ShowFreeMovie() {
  offerState_ = OfferState::Failed;
  return false;
}

void Tapjoy::StoreBalance() {
  PlayerPrefs::SetInt(PREFS_KEY, balance_);
  PlayerPrefs::Save();
}

// Call after Init: before it balance_ is 0, and the store would overwrite the saved amount.
void Tapjoy::AddBalance(int32_t add) {
  balance_ += add;
  Log(String(u"[Tapjoy] AddBalance:") + String::FromInt(balance_));
  StoreBalance();
}

void Tapjoy::SubBalance(int32_t sub) {
  // With a balance of 30, subtracting 50 stores 0, not -20.
  balance_ = std::max(0, balance_ - sub);
  Log(String(u"[Tapjoy] SubBalance:") + String::FromInt(balance_));
  StoreBalance();
}

}  // namespace marrowtide::system::tapjoy::ui
