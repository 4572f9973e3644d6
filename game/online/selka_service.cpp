/*
 * Ties the purchase, friend, line-up, coin, install and migration managers to the life of the
 * client: it creates them, runs the start sequence, and hands them their blocks of the save
 * streams. Those blocks carry no names, so reading must follow the order of writing. When the
 * bottom screen changes, Update looks for a purchase still to be granted and lets a worker thread
 * grant it, behind an overlay if it takes long. Worker and Update meet through `provideThread_`,
 * `autoProvision_` and the overlay's close request.
 */
#include "game/online/selka_service.h"

#include <utility>
#include <vector>

#include "game/form/sub_form.h"
#include "game/online/billing/my_billing.h"
#include "game/online/coin/my_coin.h"
#include "game/online/connect_form.h"
#include "game/online/friends/friend_form.h"
#include "game/online/friends/my_friend.h"
#include "game/online/install/install_manager.h"
#include "game/online/lineup/my_lineup.h"
#include "game/online/migration/migration.h"
#include "game/online/selka_text.h"
#include "game/online/switched_off_services.h"
#include "game/state/app_data.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_thread.h"
#include "library/input/canvas.h"
#include "library/io/property.h"
#include "library/io/stream_util.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::online {

using java::lang::JThread;
using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Log;
using selka::tessel::util::StreamUtil;
using system::billing::MyBilling;
using system::coin::MyCoin;
using system::form::ConnectForm;
using system::friends::MyFriend;
using system::install::MyInstall;
using system::lineup::MyLineup;
using system::migration::MyMigration;

namespace {

constexpr int64_t WAIT_POLL_MILLIS = 10;
constexpr int64_t RETRY_PAUSE_MILLIS = 1000;
// A grant that ends within this time never shows the overlay.
constexpr int64_t OVERLAY_DELAY_MILLIS = 20;
constexpr char16_t VERSION_UP[] = u"ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います";
constexpr char16_t STORE_PAGE[] = u"market://details?id=";
// Already percent-encoded, %3D for "=" and %26 for "&", so that the store address carries one
// referrer parameter and the utm fields stay inside its value.
constexpr char16_t REFERRER_HEAD[] =
    u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D";
constexpr char16_t REFERRER_TAIL[] = u"_lite%26utm_campaign%3Dbanner";

// An interrupt only ends the pause early; the loops that call this simply go on to their next test
// or attempt.
void Sleep(int64_t millis) {
  try {
    JThread::Sleep(millis);
  } catch (const java::lang::InterruptedException&) {
  }
}

Array<int8_t> ReadBlock(Ptr<SelkaService::InputStream> stream) {
  return StreamUtil::Read(stream, true);
}

void WriteBlock(Ptr<SelkaService::OutputStream> os, const Array<int8_t>& block) {
  StreamUtil::Write(os, block, true);
}

}  // namespace

// The managers are made in the order in which they depend on each other.
SelkaService::SelkaService() {
  apdat_ = AppData::GetInstance();
  MyBilling::GetInstance();
  MyFriend::GetInstance();
  MyLineup::GetInstance();
  MyCoin::GetInstance();
  system::notification::MyNotify::GetInstance();
  MyInstall::GetInstance();
  MyMigration::GetInstance();
}

Ptr<SelkaService> SelkaService::GetInstance() {
  // The holder is on the heap and never deleted, so the service is not destroyed among the static
  // objects at exit.
  static Ref<SelkaService>* service = new Ref<SelkaService>();
  // `*service` stays empty until New returns, so no manager made in the constructor may call back
  // here: it would start a second construction.
  if (!*service) {
    *service = New<SelkaService>();
    SetInstance(*service);
  }
  return *service;
}

void SelkaService::OnInit() {
  MyBilling::GetInstance()->Init();
  MyLineup::GetInstance()->Init();
  MyCoin::GetInstance()->Init();
  MyInstall::GetInstance()->Init();
  MyMigration::GetInstance()->Init();
}

// Blocks until the manager no longer holds the screen, so it must not run on the thread that
// closes screens. The local reference keeps the form alive for the test even after the manager has
// dropped it.
void SelkaService::PushAndWait(Ptr<FormBase> form) {
  Ref<FormBase> screen(form);
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  manager->Push(screen);
  while (manager->CheckUsable(screen)) Sleep(WAIT_POLL_MILLIS);
}

// Runs on the thread of the client's start sequence, since it waits for the screens it opens.
void SelkaService::OnStart() {
  // With version 5 installed and 6 the latest, the player gets the notice and then the store page,
  // and the rest of the start sequence is skipped.
  if (GetAppliVersion() < GetLatestVersion()) {
    PushAndWait(form::SubForm::MakeDialog(system::SelkaText::LT(VERSION_UP)));
    const String package = IApplication::GetCurrentApp()->GetPackageName();
    // The package name goes in twice: "a.b" gives "id=a.b" and, within the referrer,
    // "utm_content%3Da.b_lite".
    Canvas::OpenBrowser(String(STORE_PAGE) + package + REFERRER_HEAD + package + REFERRER_TAIL);
    FormManagerBase::GetInstance()->RemoveAllForms();
    return;
  }
  Ptr<MyBilling> billing = MyBilling::GetInstance();
  // The first pass without an exception ends the loop; if the second call throws, both are
  // repeated. When all attempts fail, the start sequence still goes on to the friends.
  for (int32_t attempt = 0; attempt < CATALOGUE_ATTEMPTS; ++attempt) {
    try {
      billing->UpdateBillingItems(false);
      billing->UpdateApplyTask(false);
      break;
    } catch (const Exception& e) {
      if (Config::DEBUG) Log::DebugLog(&e);
      Sleep(RETRY_PAUSE_MILLIS);
    }
  }
  Ptr<MyFriend> friends = MyFriend::GetInstance();
  if (CheckUserId() && !friends->CheckRegistFriend()) {
    PushAndWait(New<system::form::FriendForm>(0));
    friends->UpdateRandomFriend();
  }
  // Asked again because the player may have left the friend screen without registering.
  if (!friends->CheckRegistFriend()) return;
  try {
    // A failure here is caught on its own, so the check for free places below still runs, on the
    // list as it then stands.
    friends->CgiRegistFriend(friends->GetFriendName(),
                             friends->GetInt(system::friends::ui::FriendData::FRISAVEI_MINUTE_MY));
    friends->RefreshFriendList();
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(&e);
  }
  if (static_cast<int32_t>(friends->GetFriendList().size()) < friends->FRIEND_MAX) {
    friends->UpdateRandomFriend();
  }
}

// A completed request is used as the occasion to register market purchases. Its failure is
// swallowed, since the caller's own request has already gone through.
void SelkaService::Connected(const String& cgi, const Array<int8_t>& send, bool split) {
  SelkaBase::Connected(cgi, send, split);
  if (!IsLogin()) return;
  try {
    MyBilling::GetInstance()->ConnectRegistMarketPurchase();
  } catch (const Exception&) {
  }
}

void SelkaService::Update() {
  SelkaBase::Update();
  if (!IsStart()) return;
  // The grant may end between the test of the thread and the overlay's Init, which clears the
  // close request; the overlay has no other way out.
  if (Ref<FormBase> overlay = overlay_.Get()) {
    if (!FormManagerBase::GetInstance()->CheckUsable(overlay)) {
      overlay_.Set(nullptr);
    } else if (!IsProvisioning()) {
      ConnectForm::close_ = true;
    }
  }
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  // GetForm(0) needs at least one form; this return also leaves `lastFormId_` alone, so a change
  // is still noticed later.
  if (!manager || manager->GetFormsNum() == 0) return;
  const int32_t bottom = manager->GetForm(0)->GetId();
  // Runs once per change of the bottom screen: going from id 5 to 7 checks, staying on 7 does not.
  // Id 0 never checks but is remembered, so 5, 0, 5 checks again on the return to 5.
  if (autoProvision_ && !IsProvisioning() && bottom != 0 && bottom != lastFormId_) {
    Ptr<MyBilling> billing = MyBilling::GetInstance();
    if (billing->CheckNextConsume()) {
      StartProvisioning();
      Sleep(OVERLAY_DELAY_MILLIS);
      if (IsProvisioning()) {
        Ref<ConnectForm> overlay = New<ConnectForm>();
        overlay_.Set(overlay);
        manager->Push(overlay);
      }
    } else {
      // With nothing to consume no worker is needed, and the tasks are updated directly on this
      // thread.
      billing->UpdateApplyTask(true);
    }
  }
  // Also set while a grant is running, so a change of screen during it is not checked afterwards.
  lastFormId_ = bottom;
}

void SelkaService::StartProvisioning() {
  Ref<SelkaService> self(this);
  Ref<JThread> thread = New<JThread>([self] { self->Provide(); });
  // Must come before Start: Provide clears this at its end, and a quick worker could otherwise
  // clear it first and leave an ended thread stored.
  provideThread_.Set(thread);
  thread->Start();
}

// A purchase that cannot be consumed switches automatic grants off for the rest of the run,
// so that it does not start a worker at every change of screen.
void SelkaService::Provide() {
  try {
    Ptr<MyBilling> billing = MyBilling::GetInstance();
    billing->RegistApplyTask(true);
    billing->UpdateApplyTask(true);
    // Something still to consume after both steps means that the grant did not go through.
    if (billing->CheckNextConsume()) autoProvision_ = false;
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(&e);
    autoProvision_ = false;
  }
  // Outside the try block, so that a failed grant also closes the overlay and clears the thread.
  ConnectForm::close_ = true;
  provideThread_.Set(nullptr);
}

void SelkaService::Finish() {
  if (system::billing::ui::BillingManager::GetInstance()) MyBilling::GetInstance()->Finish();
  SelkaBase::Finish();
}

void SelkaService::OnLoad(Ptr<InputStream> stream) {
  // Reads just the first block, so migration has to stay first in OnWrite.
  if (Check(FLAG_MIGRATION_SYSTEM_SAVE_DATA)) MyMigration::GetInstance()->Load(ReadBlock(stream));
}

void SelkaService::OnWrite(Ptr<OutputStream> os) {
  WriteBlock(os, MyMigration::GetInstance()->Write());
  WriteBlock(os, MyBilling::GetInstance()->Write());
  WriteBlock(os, MyFriend::GetInstance()->Write());
  WriteBlock(os, MyLineup::GetInstance()->Write());
  WriteBlock(os, MyCoin::GetInstance()->Write());
}

// An exception skips the steps after it but does not stop the new game; the numbered log lines
// show how far it got.
void SelkaService::OnNewGame(bool take) {
  try {
    Log::Info(u"[ new 0 ]");
    MyBilling::GetInstance()->NewGame(take);
    Log::Info(u"[ new 1 ]");
    Ptr<MyFriend> friends = MyFriend::GetInstance();
    friends->alreadyCheckPlayTimeBonus_ = false;
    friends->alreadyCheckNewFriendBonus_ = false;
    Log::Info(u"[ new 2 ]");
    MyCoin::GetInstance()->NewGame(take ? 1 : 0);
  } catch (const Exception& e) {
    Log::DebugLog(&e);
  }
}

// Reads in the order of OnWriteGame: billing, friends, coins.
void SelkaService::OnLoadGame(Ptr<InputStream> stream) {
  MyBilling::GetInstance()->LoadGame(ReadBlock(stream));
  // The friends' block is read and dropped, to bring the stream to the coin block.
  ReadBlock(stream);
  Ptr<MyFriend> friends = MyFriend::GetInstance();
  friends->alreadyCheckPlayTimeBonus_ = false;
  friends->alreadyCheckNewFriendBonus_ = false;
  // A stream that ends after the friends' block is accepted, and the coins are then not loaded.
  if (stream->Available() > 0) MyCoin::GetInstance()->LoadGame(ReadBlock(stream));
}

void SelkaService::OnWriteGame(Ptr<OutputStream> os) {
  WriteBlock(os, MyBilling::GetInstance()->WriteGame());
  WriteBlock(os, MyFriend::GetInstance()->WriteGame());
  WriteBlock(os, MyCoin::GetInstance()->WriteGame());
}

void SelkaService::Save() { AppData::GetInstance()->SaveSystem(); }

void SelkaService::SaveAll() {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->save_) {
    app->SaveGame(true, true);
    app->SaveGame(false, true);
  }
  app->SaveSystem();
}

void SelkaService::OnSaveGameBegin() {
  Ptr<MyCoin> wallet = MyCoin::GetInstance();
  wallet->SendPaymentRecord(true);
  std::vector<std::pair<int64_t, int64_t>> changes;
  for (const auto& record : wallet->GetLog()) {
    if (record->Before == record->After) continue;
    // The change is signed: 500 before and 350 after gives -150. Widening `After` first makes the
    // subtraction 64-bit.
    changes.emplace_back(record->Time, int64_t{record->After} - record->Before);
  }
  // Called even when no record changed, with an empty list.
  SendCoinLog(changes, true);
}

// Asks the server before comparing, whereas OnStart makes the same comparison without a request of
// its own.
bool SelkaService::CheckAppliVersion() {
  ConnectVersion();
  return GetAppliVersion() < GetLatestVersion();
}

}  // namespace marrowtide::online
