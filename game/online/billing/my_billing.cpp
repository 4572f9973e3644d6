/*
 * Turns apply tasks into game effects and the screens that announce them. ExecuteApplyTask picks
 * the route: it grants at once through Provisioning, takes back through Cancel, or hands the task
 * to a received-purchase form. Provisioning then applies the effect to the AppData state by
 * provision type and ends in the base class. The manager is shared through the slot in
 * BillingManager, which GetInstance fills on demand.
 */
#include "game/online/billing/my_billing.h"

#include "game/data/campaign.h"
#include "game/form/my_form_base.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/online/billing/billing_form.h"
#include "game/state/app_data.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/lang/language.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing {

using main::AppData;
using marrowtide::form::SubForm;
using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::util::Language;
using ui::ApplyTask;

namespace {

constexpr char16_t GIFT_CAMPAIGN[] = u"campaign";
constexpr char16_t GIFT_EVENT_RECOVERY[] = u"eventrecovery";
constexpr char16_t GIFT_MEDAL[] = u"medal";
constexpr char16_t SUPPORT_DATA_JA[] = u"サポートから<br>データが届きました";
constexpr char16_t SUPPORT_DATA_EN[] = u"You got the data from supports.";
// A campaign gift raises each campaign by this share of its target, in percent, and by this
// many at least.
constexpr int32_t PERCENT = 100;
constexpr int32_t CAMPAIGN_MIN_STEP = 5;
// A product id of this many parts is a series item, which may be non-consumable.
constexpr int32_t SERIES_PARTS = 4;

bool Contains(const String& text, std::u16string_view part) {
  return !text.IsNull() && text.View().find(part) != std::u16string_view::npos;
}

void Show(Ref<FormBase> screen) { FormManagerBase::GetInstance()->Push(screen); }

}  // namespace

// A manager of another class in the slot is replaced by a new MyBilling, and nothing is carried
// over from it. The mutex is never freed, so it stays usable while statics are destroyed at exit.
Ptr<MyBilling> MyBilling::GetInstance() {
  static std::mutex* lock = new std::mutex();
  std::lock_guard guard(*lock);
  Ref<BillingManager> manager = BillingManager::GetInstance();
  if (!manager || !Is<MyBilling>(manager)) {
    manager = New<MyBilling>();
    BillingManager::SetInstance(manager);
  }
  return Cast<MyBilling>(manager);
}

void MyBilling::Init() { Init(GetBillingTable(), TICKET_PRODUCT, nullptr); }

// Paid currency must be consumable: the law on prepaid means of payment asks that every unit be
// accounted for. A series item of four parts is the one allowed exception.
bool MyBilling::CheckPaymentProduct_NonConsumable(int32_t productType, const String& productID,
                                                  const String& paymentProduct) {
  // The result is false or an exception, never true. Among ids containing the payment product, a
  // non-consumable "a_medal_b_1" passes with its four parts, while "a_medal_1" throws; a type that
  // is neither consumable nor non-consumable throws whatever its parts.
  if (!Contains(productID, paymentProduct.View())) return false;
  if (productType == TYPE_CONSUMABLE) return false;
  if (productType == TYPE_NON_CONSUMABLE &&
      selka::tessel::util::StringUtil::Split(productID, u"_").Length() == SERIES_PARTS) {
    return false;
  }
  throw IllegalStateException(String(u"非消費型の資金決済アイテムが存在します。") + productID);
}

bool MyBilling::ExecuteApplyTask(Ptr<ApplyTask> task) {
  // Tested before the task type, so a gift with a talk text is announced by its character and does
  // not reach the dialog or the received form below.
  if (task->IsGift() && !task->GetTalkText().IsNull()) {
    Show(SubForm::MakeTalkForm(task->GetTalkCharaId(), task->GetTalkText(), u""));
    Provisioning(task);
  } else if (task->GetType() == ApplyTask::TYPE_CANCEL) {
    Cancel(task);
  } else if (task->GetType() == ApplyTask::TYPE_PROVISION) {
    if (Contains(task->GetGift(), GIFT_CAMPAIGN) ||
        Contains(task->GetGift(), GIFT_EVENT_RECOVERY)) {
      Provisioning(task);
      Show(SubForm::MakeDialog(Language::English() ? String(SUPPORT_DATA_EN)
                                                   : String(SUPPORT_DATA_JA)));
    } else if (task->IsNotice()) {
      // Nothing is granted on this path; the form gets the task instead.
      Show(New<ui::BillingForm>(ui::BillingForm::TYPE_RECEIVED, task));
    } else {
      Provisioning(task);
    }
  }
  return true;
}

void MyBilling::Provisioning(Ptr<ApplyTask> task) {
  const String type = task->GetProvisionType();
  const int32_t value = task->GetProvisionValue();
  Ptr<AppData> app = AppData::GetInstance();
  if (type == String(GIFT_EVENT_RECOVERY)) {
    app->CheckExecutedEvent();
  } else if (type == String(GIFT_CAMPAIGN)) {
    Ref<java::util::Vector<data::Campaign>> campaigns = app->player_->GetActiveCampaign();
    for (int32_t i = 0; i < campaigns->Size(); ++i) {
      Ptr<data::Campaign> campaign = campaigns->ElementAt(i);
      // Multiplying before dividing keeps small percentages from becoming 0. With a value of 10, a
      // target of 200 gives a step of 20, while a target of 30 gives 3, which the minimum lifts to
      // 5.
      const int32_t step = IntDiv(value * campaign->targetNum_, PERCENT);
      campaign->AddNum(std::max(step, CAMPAIGN_MIN_STEP));
    }
  } else if (type == String(GIFT_MEDAL)) {
    app->AddMedal(value, task->GetItem());
  }
  // Runs for every type, also one that matches no branch above.
  BillingManager::Provisioning(task);
}

void MyBilling::Provisioning(Ptr<ApplyTask> task, Ptr<marrowtide::form::MyFormBase> form) {
  // Set before the grant, so code running inside it already finds the asking form.
  bForm_ = form;
  Provisioning(task);
}

bool MyBilling::CheckPlayingGame() {
  std::lock_guard guard(CheckPlayingGameLock_);
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  // Comes before the prepareGame_ test: with no form on the stack the answer is false even while a
  // game is being made.
  if (!manager || manager->GetFormsNum() == 0) return false;
  if (prepareGame_) return true;
  // Form 0 is the bottom of the stack, so dialogs pushed on top do not change the answer.
  Ptr<FormBase> bottom = manager->GetForm(0);
  return bottom && manager->CheckUsable(bottom) && bottom->GetId() > AppData::FORMID_TITLE;
}

}  // namespace marrowtide::system::billing
