// The shop screen's life: construction by type, the shared set of the shop's sprites, the update
// and drawing that hand over to the page of the type, the worker and the handling of its result,
// the support shop code and the touch values.

#include <algorithm>
#include <thread>

#include "game/form/sub_form.h"
#include "game/ids/service_flags.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/online/billing/apply_task.h"
#include "game/online/billing/billing_form.h"
#include "game/online/billing/billing_item.h"
#include "game/online/billing/my_billing.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/panel/main_panel.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/vector3d.h"

namespace marrowtide::system::billing::ui {

using main::AppData;
using marrowtide::form::SubForm;
using selka::common::cfg::Config;
using selka::tessel::io::Storage;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::ResourceManager;
using selka::tessel::util::Log;
using Vector3D = selka::tessel::m3d4::util3d::Vector3D;

namespace {

// The gift service's answer for a code it does not know.
constexpr int32_t ERROR_GIFT_NOT_FOUND = 210;
// The sale list's connection indicator shows at least this long (milliseconds).
constexpr int64_t GETLIST_MIN_MILLIS = 350;
// The first worker frames leave the UI thread this long to redraw under the indicator.
constexpr int32_t WORKER_DRAW_PAUSE_MILLIS = 50;
// The talk windows of the two shops.
constexpr int32_t TALK_EX_SHOP = 4;
constexpr int32_t TALK_MEDAL_SHOP = -98;
// The common sheets that animate on every shop page.
constexpr int32_t ANIMATED_COMMON_SHEETS[] = {3, 4, 13};
constexpr int32_t PASSWORD_MAX_LENGTH = 12;
// Touch value kinds that the shop keeps itself.
constexpr int32_t KIND_SELECT = 2;
constexpr int32_t KIND_SCROLL = 4;
// The upper half of the confirm button's 0xe0000 in ex_shop_draw.cpp; change both together, or the
// button no longer reaches `value1_`.
constexpr int32_t KIND_VALUE1 = 14;

// The shop's set, shared by every shop screen.
Ref<ResourceManager>& resBilling_() {
  // Created empty on the first call. The reference lets LoadResource and ReleaseResource replace
  // the set for every shop screen at once.
  static Ref<ResourceManager> res;
  return res;
}

String Talk(const String& text) { return selka::tessel::util::Language::TranslateText(text, true); }

}  // namespace

// Every cell is text, the numbers too, so whoever reads them has to parse them. A row written with
// fewer cells than TICKET_COLUMNS still compiles and ends in null pointers.
const char16_t* const BillingForm::ticketData_[TICKET_ROWS][TICKET_COLUMNS] = {
    {u"700", u"3", u"ticket_2_case0", u"ﾁｹｯﾄ|枚|枚ｾｯﾄ", u"480", u"0",
     u"ゲーム内で購入できるチケット"},
    {u"701", u"3", u"ticket_5_case0", u"ﾁｹｯﾄ|枚|枚ｾｯﾄ", u"3000", u"0",
     u"ゲーム内で購入できるチケット"},
    {u"702", u"3", u"ticket_10_case0", u"ﾁｹｯﾄ|枚|枚ｾｯﾄ", u"12000", u"0",
     u"ゲーム内で購入できるチケット"},
    {u"703", u"3", u"ticket_15_case0", u"ﾁｹｯﾄ|枚|枚ｾｯﾄ", u"27000", u"0",
     u"ゲーム内で購入できるチケット"},
    {u"704", u"3", u"ticket_100_case0", u"ﾁｹｯﾄ|枚|枚ｾｯﾄ", u"1200000", u"0",
     u"ゲーム内で購入できるチケット"},
};

// Makes only the objects for touch scrolling. Sprites, labels and page data wait for Init, so the
// Create functions can still set `mode_`, `parent_` or `medalItem_` on the new form.
BillingForm::BillingForm(int32_t type) : MyFormBase(FORMID_BILLING), type_(type) {
  touchCameraSpeed_ = New<Vector3D>();
  touchCameraDecimal_ = New<Vector3D>();
  touchCameraPoint_ = New<java::util::Vector<Array<int32_t>>>();
}

// The task is kept for the provisioning job, which Run hands to MyBilling.
BillingForm::BillingForm(int32_t type, Ptr<ApplyTask> provide) : BillingForm(type) {
  task_ = provide;
}

// The number shares `value1_` with the confirm button's touch value, so a page that uses such a
// button overwrites it.
BillingForm::BillingForm(int32_t type, int32_t num) : BillingForm(type) { value1_ = num; }

BillingForm::~BillingForm() = default;

String BillingForm::ToString() const { return u"BillingForm:" + String::FromInt(type_); }

Ref<BillingForm> BillingForm::CreateHealStamina() {
  Ref<BillingForm> shop = New<BillingForm>(TYPE_EX_SHOP);
  shop->mode_ = EX_SHOP_MODE_STAMINA;
  return shop;
}

Ref<BillingForm> BillingForm::CreateItemMaxUp() {
  Ref<BillingForm> shop = New<BillingForm>(TYPE_EX_SHOP);
  shop->mode_ = EX_SHOP_MODE_ITEM_MAX;
  return shop;
}

// The parent is kept so that a purchase in the dialog can rebuild the shop's list.
// ProContinueDialog checks what it gets back and goes on without a shop.
Ref<BillingForm> BillingForm::CreateContinueDialog(Ptr<BillingForm> parent,
                                                   Ptr<data::MedalItem> item) {
  Ref<BillingForm> dialog = New<BillingForm>(TYPE_CONTINUE_DIALOG);
  dialog->parent_ = Ptr<MyFormBase>(parent);
  dialog->medalItem_ = item;
  return dialog;
}

// Shows goods that have already been handed out: ProExShopBuy applies the pack and takes the
// medals before this screen is pushed, so closing it changes nothing.
Ref<BillingForm> BillingForm::CreateExShopCheck(Ptr<data::MedalItem> item) {
  Ref<BillingForm> check = New<BillingForm>(TYPE_EX_SHOP_CHECK);
  check->medalItem_ = item;
  return check;
}

// ---- the shop's set ----

void BillingForm::LoadResource() {
  Ref<ResourceManager>& res = resBilling_();
  // Each screen's Init comes through here; only the first one reads the file.
  if (res != nullptr) return;
  try {
    // Loaded into a local first and shared only once Load has returned, so the set is either
    // complete or null. After a failure it stays null and the next Init tries again.
    Ref<ResourceManager> loaded = New<ResourceManager>();
    loaded->Load(Storage::Read(3, false, u"billing.dat"), 3);
    res = loaded;
  } catch (const Exception& e) {
    res = nullptr;
    if (Config::PRINT) Log::Info(&e);
  }
}

// Null before the first load, after a failed one and after ReleaseResource; callers have to test
// it.
Ptr<ResourceManager> BillingForm::ResBilling() { return resBilling_(); }

// Drops the shared reference for all shop screens. The next Init loads the set again.
void BillingForm::ReleaseResource() { resBilling_() = nullptr; }

// ---- the life cycle ----

void BillingForm::TakeServingCrew() {
  Ref<java::util::Vector<game::Human>> force =
      AppData::GetInstance()->player_->GetSearceForce(false);
  // Cleared first, so that an empty team or one without a first member leaves no crew member from
  // an earlier call.
  crew_ = nullptr;
  if (force != nullptr && force->Size() > 0 && force->ElementAt(0) != nullptr) {
    crew_ = force->ElementAt(0)->GetCrew();
  }
}

bool BillingForm::Init() {
  MyFormBase::Init();
  LoadResource();
  frame_ = 0;
  // Has to come before SetSoftlabel below, which blanks the labels in any other state.
  threadState_.store(THSTATE_NONE);
  // Keeps a type outside the table from reading past it: -1 uses row 0, and a type too high the
  // last row. The switch below still sees the type itself.
  const int32_t row = std::clamp(type_, 0, TYPE_COUNT - 1);
  MyFormBase::SetSoftLabel(configData_[row][0], configData_[row][1]);
  switch (type_) {
    case TYPE_MARKET_NOTES:
    case TYPE_HTTP_CONNECT_ERR:
    case TYPE_MANUAL:
      InitTextPage();
      break;
    case TYPE_RECEIVED_MARKET:
      InitReceivedMarket();
      break;
    case TYPE_MEDAL_SHOP:
      InitMedalShop();
      break;
    case TYPE_EX_SHOP:
      InitExShop();
      break;
    case TYPE_CONTINUE_DIALOG:
      InitContinueDialog();
      break;
    case TYPE_EX_SHOP_CHECK:
      InitExShopCheck();
      break;
    default:
      break;
  }
  SetSoftlabel();
  return true;
}

void BillingForm::SetSoftlabel() {
  const int32_t row = std::clamp(type_, 0, TYPE_COUNT - 1);
  // While a job runs, or its result has not been handled, both labels are blank.
  if (threadState_.load() != THSTATE_NONE) {
    MyFormBase::SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
    return;
  }
  MyFormBase::SetSoftLabel(configData_[row][0], configData_[row][1]);
}

bool BillingForm::Update() {
  MyFormBase::Update();
  const bool result = _update();
  if (newsBanner_ != nullptr) newsBanner_->Update();
  // Set after the page has run, because that may have started a job or taken in its result; the
  // labels then match the new state within the same frame.
  SetSoftlabel();
  return result;
}

// Every shop page that closes takes the new marks off the extra shop's offers that were shown,
// also a page that the extra shop opened over itself.
bool BillingForm::Finish() {
  MyFormBase::Finish();
  FinishExShop();
  return true;
}

// Returns true when the frame is used up, false when _update may go on with the page. Only a list
// that arrived returns false, so its page runs in the same frame.
bool BillingForm::HandleWorkerResult() {
  // Read once: the worker may change the state at any time, and all decisions below must rest on
  // the same value.
  const int32_t state = threadState_.load();
  if (state == THSTATE_RUN) {
    ++threadFrame_;
    return true;
  }
  const int32_t job = threadType_.load();
  if (job == THTYPE_GETLIST) {
    // A job that took 120 milliseconds holds the UI thread for another 230; one that took 350 or
    // more does not wait. The indicator would otherwise only flash up.
    const int64_t waited = java::lang::JSystem::CurrentTimeMillis() - threadBeginTime_.load();
    if (waited < GETLIST_MIN_MILLIS) {
      std::this_thread::sleep_for(std::chrono::milliseconds(GETLIST_MIN_MILLIS - waited));
    }
  }
  // Reset before the result is handled, whatever it is. Otherwise the next update would handle the
  // same result again.
  threadState_.store(THSTATE_NONE);
  if (state == THSTATE_FAILURE) {
    if (Config::PRINT) Log::Info(error_.Get());
    switch (job) {
      case THTYPE_GETLIST: {
        if (!IsShopType()) {
          FormBase::Pop();
          return true;
        }
        Ptr<SelkaBase> service = SelkaBase::GetInstance();
        // The apology is given once; while the flag is on, further failures pass without a talk
        // window.
        if (!service->Check(main::ServiceFlags::FLAG_BILLING_LIST_ERR)) {
          const int32_t talk = type_ == TYPE_EX_SHOP ? TALK_EX_SHOP : TALK_MEDAL_SHOP;
          for (const char16_t* text :
               {u"おっと…<br>本部との<co=60,100,200>通信に失敗</co>してしまいました。",
                u"電波や通信の状態を確認して<br>もう一回お店に来ると…",
                u"本来のステキな商品が陳列されますよ。",
                u"というわけで…<br>またお待ちしています。"}) {
            FormBase::Push(SubForm::MakeTalkForm(
                talk, Talk(String::FromUtf16(std::u16string_view(text))), u""));
          }
          service->On(main::ServiceFlags::FLAG_BILLING_LIST_ERR);
        }
        // The extra shop stays open, since UpdateExShopList builds its offers from the game's own
        // medal table and not from the sale list.
        if (type_ == TYPE_MEDAL_SHOP) FormBase::Pop();
        return true;
      }
      case THTYPE_GIFT:
        // An unknown code is answered with the service's own text, or an empty one if it sent
        // none. Any other failure opens the connection error page.
        if (giftErrorCode_.load() == ERROR_GIFT_NOT_FOUND) {
          const String text = giftErrorText_.Get();
          FormBase::Push(SubForm::MakeDialog(text.IsNull() ? String(u"") : text));
        } else {
          FormBase::Push(New<BillingForm>(TYPE_HTTP_CONNECT_ERR));
        }
        return true;
      default:
        FormBase::Pop();
        return true;
    }
  }
  switch (job) {
    case THTYPE_GETLIST:
      if (IsShopType()) UpdateSaleList();
      return false;
    case THTYPE_GIFT: {
      Ptr<MyBilling> billing = MyBilling::GetInstance();
      const Array<String> lines = gift_.Get();
      // Runs from the last line to the first: three lines are queued as 2, 1, 0. Null lines start
      // at -1, so nothing is queued. Lines that give no enabled task are left out.
      for (int32_t i = lines.IsNull() ? -1 : lines.Length() - 1; i >= 0; --i) {
        Ref<ApplyTask> task = New<ApplyTask>(lines[i]);
        if (task->Enable()) billing->AddApplyTask(task, false);
      }
      // One save and one update after the loop serve the whole batch.
      SelkaBase::GetInstance()->SaveAll();
      billing->UpdateApplyTask(true);
      return true;
    }
    default:
      FormBase::Pop();
      return true;
  }
}

bool BillingForm::_update() {
  untilActiveHide_ = false;
  // While a job is pending the page does not run, so no key can act on data that the worker is
  // still filling.
  if (threadState_.load() != THSTATE_NONE && HandleWorkerResult()) return true;
  Ptr<Canvas> canvas = canvas_;
  int32_t held = 0;
  for (int32_t key : {KeyBits::KEY_UP, KeyBits::KEY_DOWN, KeyBits::KEY_LEFT, KeyBits::KEY_RIGHT}) {
    if (canvas->CheckKeyState(key)) ++held;
  }
  // With two or more directions held, none counts: the buffer is emptied before the page reads its
  // keys.
  if (held > 1) canvas->ClearKeyBuffer();
  // Counts from 0 to COUNTER_WRAP - 1 and starts over, so it never overflows or turns negative;
  // the pages take their animation frames from it.
  loopCounter_ = loopCounter_ >= COUNTER_WRAP - 1 ? 0 : loopCounter_ + 1;
  Ptr<ResourceManager> common = AppData::GetInstance()->resCom_;
  if (common != nullptr) {
    for (int32_t seb : ANIMATED_COMMON_SHEETS) {
      if (seb < common->seb.Length() && common->seb[seb] != nullptr) common->seb[seb]->Frame();
    }
  }
  RunCameraInertia();
  switch (type_) {
    case TYPE_MARKET_NOTES:
    case TYPE_HTTP_CONNECT_ERR:
    case TYPE_MANUAL:
      return ProTextPage();
    case TYPE_RECEIVED_MARKET:
      return ProReceivedMarket();
    case TYPE_MEDAL_SHOP:
      return ProMedalShop();
    case TYPE_EX_SHOP:
      return ProExShop();
    case TYPE_CONTINUE_DIALOG:
      return ProContinueDialog();
    case TYPE_EX_SHOP_CHECK:
      return ProExShopCheck();
    case TYPE_BILLING_ITEM:
      return ProBillingItem();
    default:
      return true;
  }
}

void BillingForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  if (g == nullptr) return;
  // Created after the null test, as it uses `g`. It resets the origin even when the page throws.
  ScopeGuard origin([&] { g->SetOrigin(0, 0); });
  g->SetOrigin(static_cast<float>(x_), static_cast<float>(y_));
  try {
    _draw(g);
    if (newsBanner_ != nullptr && AppData::GetInstance()->IsTopForm(this)) newsBanner_->Draw(g);
  } catch (const Exception& e) {
    // A page that throws loses the rest of its frame; the error is logged and does not reach the
    // caller.
    Log::Info(&e);
  }
}

void BillingForm::_draw(Ptr<Graphics> g) {
  if (untilActiveHide_ || !AppData::GetInstance()->IsTopForm(this)) return;
  if (threadState_.load() != THSTATE_NONE) {
    // Count 0 draws nothing, 1 repaints the forms once, and from 2 on only the indicator is drawn,
    // if one is set. The count rises in HandleWorkerResult.
    if (threadFrame_ == 1) {
      DrawAllForms();
    } else if (threadFrame_ >= 2) {
      if (drawConnect_ != nullptr) drawConnect_(g);
    }
    if (threadFrame_ <= 1) {
      std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(WORKER_DRAW_PAUSE_MILLIS));
    }
    return;
  }
  switch (type_) {
    case TYPE_MARKET_NOTES:
    case TYPE_HTTP_CONNECT_ERR:
    case TYPE_MANUAL:
      DrawTextPage(g);
      break;
    case TYPE_RECEIVED_MARKET:
      DrawReceivedMarket(g);
      break;
    case TYPE_MEDAL_SHOP:
      DrawMedalShop(g);
      break;
    case TYPE_EX_SHOP:
      DrawExShop(g);
      break;
    case TYPE_CONTINUE_DIALOG:
      DrawContinueDialog(g);
      break;
    case TYPE_EX_SHOP_CHECK:
      DrawExShopCheck(g);
      break;
    case TYPE_BILLING_ITEM:
      DrawBillingItem(g);
      break;
    default:
      break;
  }
}

// ---- the worker ----

void BillingForm::ThreadStart(int32_t) {}

// The worker keeps its screen alive while it runs; it writes its results before the final
// state, which the UI thread reads first.
void BillingForm::Run() {
  Ref<BillingForm> self(this);
  threadBeginTime_.store(java::lang::JSystem::CurrentTimeMillis());
  try {
    Ptr<MyBilling> billing = MyBilling::GetInstance();
    switch (threadType_.load()) {
      case THTYPE_GETLIST:
        billing->UpdateBillingItems(true);
        if (IsShopType()) {
          // Caught on its own, so that a failing task update does not turn a list that was fetched
          // into a failed job.
          try {
            billing->UpdateApplyTask(true);
          } catch (const Exception& e) {
            if (Config::PRINT) Log::Info(&e);
          }
        }
        break;
      case THTYPE_PURCHASE:
        billing->LaunchPurchaseFlow(item_);
        break;
      case THTYPE_GIFT:
        gift_.Set(SelkaBase::GetInstance()->ConnectGift(password_));
        break;
      case THTYPE_PROVISIONING:
        billing->Provisioning(task_, this);
        break;
      default:
        break;
    }
    // Cleared before the state is stored. Once the UI thread sees a final state it may start
    // another job, and a later clear would wipe that job's thread.
    th_.Set(nullptr);
    threadState_.store(THSTATE_SUCCESS);
  } catch (const Exception& e) {
    error_.Set(e.Message());
    if (threadType_.load() == THTYPE_GIFT) {
      // Taken on the worker before the state is stored, since HandleWorkerResult uses the code to
      // choose between the dialog and the error page.
      giftErrorCode_.store(selka::tessel::io::Http::PopErrorCode());
      giftErrorText_.Set(selka::tessel::io::Http::PopErrorText());
    }
    th_.Set(nullptr);
    threadState_.store(THSTATE_FAILURE);
  }
}

// A shop code can be entered on the manual page, and in the medal shop only while its list waits
// for a choice.
bool BillingForm::CheckPassWordState() const {
  return type_ == TYPE_MANUAL ||
         (type_ == TYPE_MEDAL_SHOP && processStep_ == MEDAL_SHOP_PRO_SELECT);
}

void BillingForm::CallPassWord() {
  Ref<vxl::panel::MainPanel> entry =
      New<vxl::panel::MainPanel>(Talk(u"サポート専用\nｼｮｯﾌﾟｺｰﾄﾞを入力して下さい"), u"",
                                 PASSWORD_MAX_LENGTH, 0, Talk(u"ｼｮｯﾌﾟｺｰﾄﾞ"));
  // The panel answers later, when the shop may be closed. The weak reference neither keeps it
  // alive nor lets the answer reach a form that is gone.
  Weak<BillingForm> self = Ptr<BillingForm>(this);
  entry->Show(canvas_, [self](const String& result) {
    Ref<BillingForm> form = self.Get();
    // Only stores the code; the gift job reads it when it runs.
    if (form != nullptr) form->password_ = result;
  });
}

// ---- touch values ----

int32_t BillingForm::GetTouchValue(int32_t type, int32_t index) {
  // The upper half of the value names the field: 0x20003 shifted right by 16 is 2, the selected
  // row. Kind 0 stands for no field and reads as 0.
  switch (type >> 16) {
    case 0:
      return 0;
    case KIND_SELECT:
      return select_;
    case KIND_SCROLL:
      return scrollValue_;
    case KIND_VALUE1:
      return value1_;
    default:
      // Other kinds belong to the base form and are passed on without their lower half: 0x50003
      // becomes 0x50000.
      return MyFormBase::GetTouchValue(type & ~0xFFFF, index);
  }
}

// Has to know the same kinds as GetTouchValue, so that what a touch writes can be read back.
// Ranges are left to the readers: SelectedOffer, for one, returns null for a row outside the list.
void BillingForm::SetTouchValue(int32_t type, int32_t value) {
  switch (type >> 16) {
    case 0:
      return;
    case KIND_SELECT:
      select_ = value;
      return;
    case KIND_SCROLL:
      scrollValue_ = value;
      return;
    case KIND_VALUE1:
      value1_ = value;
      return;
    default:
      MyFormBase::SetTouchValue(type & ~0xFFFF, value);
      return;
  }
}

}  // namespace marrowtide::system::billing::ui
