/*
 * Takes a SelkaBase client through its life against a loopback service: the choice of server at
 * Init, the start sequence, a reset, single requests, the coin log, an interrupt and the backup
 * schedule. A test acts on the client, then reads what the service received, what PlayerPrefs
 * holds or what the dialog script showed. Much of this state belongs to the process and not to the
 * client: debug and offline mode, the last coin time and the clock. Tests that move the coin time
 * or the clock therefore set them back themselves, and TearDown does so for the debug switch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/clock/clock.h"
#include "library/core/java/lang/j_thread.h"
#include "library/io/player_prefs.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/util/clock_time.h"
#include "tests/library/service/service_fixture.h"
#include "tests/library/util/not_built.h"

namespace service_test {
namespace {

using selka::tessel::io::Http;
using selka::tessel::io::HttpObject;
using selka::tessel::io::PlayerPrefs;
using Fault = test::LoopbackService::Fault;

class LifeCycleTest : public ServiceTest {
 protected:
  void TearDown() override {
    // Done here and not at the end of a test, since a failed ASSERT leaves the test body early and
    // would carry debug mode into the next test.
    Config::DEBUG = false;
    ServiceTest::TearDown();
  }
  // A record of a production account with a user id.
  Array<int8_t> ProductionRecord() {
    // EXPECT and not ASSERT: a fatal assertion returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(client_->ConnectLogin(true, false));
    return client_->Write();
  }
};

// A client with a start step of the game's own, which counts the steps it is given.
class SteppedClient : public SelkaBase {
 public:
  void OnInit() override { AddStartProcess(u"game", 2, 4); }
  void OnStart() override { ++starts; }
  // Names are joined, so a step run twice would show as "gamegame".
  void OnStart(const String& name) override { names += name.ToUtf8(); }
  int starts = 0;
  std::string names;
};

// The record alone decides that there is something to ask: it carries account type 1 into a debug
// build that is given two different servers. The answers are queued before Init, because the
// dialogs come up while Init runs.
TEST_F(LifeCycleTest, ADevelopmentBuildAsksBeforeItKeepsAProductionAccount) {
  const Array<int8_t> record = ProductionRecord();
  Config::DEBUG = true;
  // The top-level name "invalid" is reserved and never resolves, so this server can be chosen but
  // not reached.
  const String dev = u"https://dev.invalid";
  const String pub = String::FromUtf8(service_->Base());
  // No, then yes to the development server.
  host::dialog::Script::Push({host::dialog::BUTTON_NO, std::nullopt});
  host::dialog::Script::Push({host::dialog::BUTTON_YES, std::nullopt});
  Ref<SelkaBase> moved = New<SelkaBase>();
  moved->Init(264, dev, pub, record, SelkaBase::NETLEVEL_HIGH);
  EXPECT_EQ(moved->GetAccountType(), 0);
  // Init adds the closing slash that the given address lacks.
  EXPECT_EQ(moved->GetHost().ToUtf8(), "https://dev.invalid/");
  // Fatal, because the next line indexes the list of dialogs.
  ASSERT_EQ(host::dialog::Script::Shown().size(), 2u);
  EXPECT_EQ(host::dialog::Script::Shown()[0].type, host::dialog::DIALOG_YESNOCANCEL);

  // Yes twice keeps production; cancelling ends the start without a host.
  host::dialog::Script::Reset();
  host::dialog::Script::Push({host::dialog::BUTTON_YES, std::nullopt});
  host::dialog::Script::Push({host::dialog::BUTTON_YES, std::nullopt});
  Ref<SelkaBase> kept = New<SelkaBase>();
  kept->Init(264, dev, pub, record, SelkaBase::NETLEVEL_HIGH);
  EXPECT_EQ(kept->GetAccountType(), 1);
  EXPECT_EQ(kept->GetHost(), pub);
  // There is no reset before this push: the two answers above must have been used up by the client
  // before, or this one would read a leftover yes.
  host::dialog::Script::Push({host::dialog::BUTTON_CANCEL, std::nullopt});
  Ref<SelkaBase> cancelled = New<SelkaBase>();
  cancelled->Init(264, dev, pub, record, SelkaBase::NETLEVEL_HIGH);
  // Cancelling still leaves the client initialised; only the empty host tells that no server was
  // chosen.
  EXPECT_TRUE(cancelled->IsInit());
  EXPECT_EQ(cancelled->GetHost().ToUtf8(), "");
  // Offline, nothing is asked.
  host::dialog::Script::Reset();
  SelkaBase::SetOfflineMode(true);
  Ref<SelkaBase> quiet = New<SelkaBase>();
  // No answer is queued for this client, and a dialog would still be listed as shown.
  quiet->Init(264, dev, pub, record, SelkaBase::NETLEVEL_HIGH);
  EXPECT_TRUE(host::dialog::Script::Shown().empty());
}

TEST_F(LifeCycleTest, TheStartSequenceRunsEveryStepOnce) {
  Ref<SteppedClient> stepped = New<SteppedClient>();
  // Start needs an Init before it and raises without one.
  EXPECT_THROW(stepped->Start(), IllegalStateException);
  SelkaBase::SetOfflineMode(true);
  SelkaBase::SetInstance(stepped);
  // Empty servers and no record are enough here, since offline mode keeps the start from sending
  // anything.
  stepped->Init(264, u"", u"", nullptr, SelkaBase::NETLEVEL_HIGH);
  EXPECT_EQ(stepped->GetStartProgress(), 0);
  SKIP_IF_NOT_BUILT(stepped->Start());
  // The second Start changes nothing: the count below stays at 1 and the name appears once.
  stepped->Start();
  EXPECT_TRUE(stepped->IsStart());
  EXPECT_TRUE(stepped->IsLogin());
  EXPECT_EQ(stepped->starts, 1);
  EXPECT_EQ(stepped->names, "game");
  EXPECT_EQ(stepped->GetStartProgress(), 100);
  // The login of the start sequence succeeded offline, without a single request.
  EXPECT_TRUE(service_->Requests().empty());
}

// Reset leaves a mark in PlayerPrefs, and the next client made from a record uses it up: it drops
// the record and deletes the mark, so only one start is affected.
TEST_F(LifeCycleTest, AResetMakesTheNextStartIgnoreTheRecord) {
  const Array<int8_t> record = ProductionRecord();
  client_->Reset();
  EXPECT_EQ(PlayerPrefs::GetInt(SelkaBase::PREF_RESET, 0), 1);
  Ref<SelkaBase> fresh = MakeClient(record);
  EXPECT_EQ(fresh->GetUserId().ToUtf8(), "");
  // A client that had taken the record over would count its second start here.
  EXPECT_EQ(fresh->GetStartCount(), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey(SelkaBase::PREF_RESET));
}

TEST_F(LifeCycleTest, TheTextScramblerWorksInDebugBuildsOnly) {
  EXPECT_EQ(SelkaBase::Encode(u"secret").ToUtf8(), "");
  Config::DEBUG = true;
  // The last character lies outside ASCII, so the round trip also covers text of several bytes per
  // character.
  const String scrambled = SelkaBase::Encode(u"ahoy 海");
  EXPECT_NE(scrambled.ToUtf8().find(','), std::string::npos);
  EXPECT_EQ(SelkaBase::Decode(scrambled).ToUtf8(), "ahoy 海");
}

// The expected text also fixes the order of the terms: the caller's own, then pid, ver and pkg,
// then the digest of the body. The body is always "x", so its digest can stand here as a constant.
// No user id appears, because the client has not logged in.
TEST_F(LifeCycleTest, TheDecodedUrlShowsTheQueryInClear) {
  const std::string decoded =
      SelkaBase::DecodeUrl(client_->MakeUrl(u"gift.php?pw=a b", Bytes("x"))).ToUtf8();
  const std::string package = selka::tessel::native::SelkaPlugin::GetPackageName().ToUtf8();
  EXPECT_EQ(decoded, service_->Base() + "android/gm100/cgi/gift.php?pw=a b&pid=100&ver=264&pkg=" +
                         package + "&_3=9dd4e461268c8034f5c8564e155c67a6");
}

TEST_F(LifeCycleTest, FeatureRequestsReadTheirReplies) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  const Array<String> gifts = client_->ConnectGift(u"code");
  ASSERT_EQ(gifts.Length(), 2);
  EXPECT_EQ(gifts[1].ToUtf8(), "medal_7");
  EXPECT_EQ(client_->ConnectMigrationCheck(u"known", 5), 12);
  EXPECT_EQ(client_->ConnectMigrationCheck(u"other", 5), -1);
  EXPECT_TRUE(client_->ConnectUser(u"delete", u"why"));
  // Offline each request returns its own form of nothing, although the client is still logged in:
  // an empty array, -1 and a null list.
  SelkaBase::SetOfflineMode(true);
  EXPECT_EQ(client_->ConnectGift(u"code").Length(), 0);
  EXPECT_EQ(client_->ConnectMigrationCheck(u"known", 5), -1);
  EXPECT_TRUE(client_->ConnectAppList(0).IsNull());
}

// Three sends make two bodies. The second send holds nothing later than t + 1000, the time kept
// from the first, so it is left out; in the third only the change at t + 2000 is new.
TEST_F(LifeCycleTest, TheCoinLogSendsOnlyWhatIsNew) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  const int64_t t = 1'709'773'200'000;
  SelkaBase::SetLastCoinTime(0);
  client_->SendCoinLog({{t, 5}, {t + 1000, 0}}, false);
  // The kept time moves to the newest change even though that change is of 0 coins.
  EXPECT_EQ(SelkaBase::GetLastCoinTime(), t + 1000);
  client_->SendCoinLog({{t, 5}, {t + 1000, 0}}, false);
  client_->SendCoinLog({{t, 5}, {t + 2000, -1}}, false);
  const auto logs = service_->CoinLogBodies();
  ASSERT_EQ(logs.size(), 2u);
  // One entry is three fields of four bytes.
  EXPECT_EQ(logs[1].size(), 12u);
  // The time is static and would make a later test's changes look already sent.
  SelkaBase::SetLastCoinTime(0);
}

// The summary's entries: per day the time of its first change in whole seconds, the gain and the
// spending, each below a billion. A send that fails leaves the log to be sent again.
TEST_F(LifeCycleTest, TheCoinLogSummarisesEachTokyoDayAndAFailedSendKeepsItsTime) {
  ASSERT_TRUE(client_->ConnectLogin(true, false));
  SelkaBase::SetLastCoinTime(0);
  // 2024-03-07 10:00 in Tokyo; the next day's change comes at 00:00:01 on the 8th.
  const int64_t t = 1'709'773'200'000;
  const int64_t nextDay = 1'709'823'601'000;
  const std::vector<std::pair<int64_t, int64_t>> log = {
      {t, 5}, {t + 1000, -3}, {t + 2000, 2'500'000'000}, {nextDay, -7}};
  service_->SetFault("coin.php", Fault::ErrorCode, 9, "no");
  // The failed send must leave the time at 0, or the repeat below would find nothing new to send.
  EXPECT_THROW(client_->SendCoinLog(log, false), Exception);
  EXPECT_EQ(SelkaBase::GetLastCoinTime(), 0);
  service_->ClearFaults();
  client_->SendCoinLog(log, false);
  EXPECT_EQ(SelkaBase::GetLastCoinTime(), nextDay);
  const auto logs = service_->CoinLogBodies();
  ASSERT_FALSE(logs.empty());
  const std::string& body = logs.back();
  // Reads a four-byte big-endian number: entry 1, field 2 starts at byte 1 * 12 + 2 * 4 = 20. The
  // cast to uint8_t keeps a byte above 127 from spreading its sign over the higher bits.
  auto at = [&](size_t entry, size_t field) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
      v = v << 8 | static_cast<uint8_t>(body[entry * 12 + field * 4 + i]);
    return static_cast<int64_t>(v);
  };
  // A part that would take an entry's gain past the limit opens a new entry: the two billions
  // and the rest stand alone, and the next day's spending has one of its own.
  const int64_t expected[][3] = {{t / 1000, 5, 3},
                                 {(t + 2000) / 1000, 1'000'000'000, 0},
                                 {(t + 2000) / 1000, 1'000'000'000, 0},
                                 {(t + 2000) / 1000, 500'000'000, 0},
                                 {nextDay / 1000, 0, 7}};
  // Five entries make 60 bytes; the check is fatal because the lambda indexes the body unchecked.
  ASSERT_EQ(body.size(), 12u * std::size(expected));
  for (size_t e = 0; e < std::size(expected); ++e) {
    for (size_t f = 0; f < 3; ++f) EXPECT_EQ(at(e, f), expected[e][f]) << e << "," << f;
  }
  SelkaBase::SetLastCoinTime(0);
}

TEST_F(LifeCycleTest, AnInterruptEndsAnExchangeInProgress) {
  // The service holds the answer until it ends: the interrupt, which comes once the service has
  // the request, meets the exchange under way however late it comes.
  service_->SetFault("time.php", Fault::Held);
  std::thread interrupter([] {
    // The wait is bounded, at 20000 rounds of a millisecond or more, so the interrupt is sent in
    // the end even if the request never arrives.
    for (int i = 0; i < 20000 && service_->RequestsOf("time.php").empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Http::Interrupt();
  });
  const String url = String::FromUtf8(service_->Base() + "android/gm100/cgi/time.php");
  EXPECT_THROW(Http::Connect(url, nullptr, true), java::lang::InterruptedException);
  // A std::thread that is still joinable when destroyed ends the process. EXPECT_THROW does not
  // leave the test, so the join is reached whatever Connect did.
  interrupter.join();
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
}

// The period is over only when more than its length has passed: after 300'000 seconds nothing
// happens, after 300'001 the backup thread starts. This needs a clock that stays within the second
// read into "now" until the first check is made.
TEST_F(LifeCycleTest, TheBackupScheduleReservesWhenThePeriodHasRunOut) {
  host::UseVirtualClock(service_->ServerTime());
  // Offline for the start only; the backup below runs with the mode off again.
  SelkaBase::SetOfflineMode(true);
  bool started = false;
  SKIP_IF_NOT_BUILT(client_->Start(); started = true);
  if (!started) host::UseRealClock();
  SelkaBase::SetOfflineMode(false);
  ASSERT_TRUE(client_->IsStart());
  int uploads = 0;
  client_->SetBackupMethod(
      [&uploads] {
        ++uploads;
        return Array<int8_t>();
      },
      300'000'000);
  // The period is given in milliseconds and stored in seconds.
  EXPECT_EQ(PlayerPrefs::GetInt(SelkaBase::BACKUP_INTERVAL_PREF, 0), 300'000);
  const int32_t now = static_cast<int32_t>(selka::tessel::util::ClockTime::GetTime() / 1000);
  PlayerPrefs::SetInt(SelkaBase::BACKUP_LASTTIME_PREF, now - 300'000);
  client_->UpdateBackupReserve();
  EXPECT_FALSE(client_->HasBackupThread());
  // A clock that went back starts a new period.
  PlayerPrefs::SetInt(SelkaBase::BACKUP_LASTTIME_PREF, now + 50);
  client_->UpdateBackupReserve();
  // Without the new beginning, a last time 50 seconds ahead would lengthen the wait by as much.
  EXPECT_EQ(PlayerPrefs::GetInt(SelkaBase::BACKUP_LASTTIME_PREF, 0), now);
  PlayerPrefs::SetInt(SelkaBase::BACKUP_LASTTIME_PREF, now - 300'001);
  client_->UpdateBackupReserve();
  EXPECT_TRUE(client_->HasBackupThread());
  // Reserving a backup uses up the stored interval.
  EXPECT_FALSE(PlayerPrefs::HasKey(SelkaBase::BACKUP_INTERVAL_PREF));
  // The thread finds nothing to back up, reserves again and pauses half a minute.
  while (client_->HasBackupThread()) host::Sleep(1000);
  // Read only after the thread has gone, so the counter, which the callback holds by reference, is
  // no longer in use elsewhere.
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SelkaBase::BACKUP_RESERVE_PREF, 0), 1);
  host::UseRealClock();
}

}  // namespace
}  // namespace service_test
