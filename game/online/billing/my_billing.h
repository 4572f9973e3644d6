#pragma once

#include <cstdint>
#include <mutex>

#include "game/online/billing/billing_manager.h"
#include "library/core/object.h"

namespace marrowtide::form {
class MyFormBase;
}

namespace marrowtide::system::billing {

// The game's purchase manager. Paid medals are its only paid currency; what a task grants is
// decided here: medals, campaign progress and the recovery of fixed events, and a message from
// the support staff shown by its talk character.
class MyBilling : public ui::BillingManager {
 public:
  static constexpr int32_t TICKET_MAX = 3000;
  static constexpr char16_t TICKET_PRODUCT[] = u"medal";

  const char* TypeName() const override { return "MyBilling"; }

  // Makes the manager on first use.
  static Ptr<MyBilling> GetInstance();
  // Builds the game's catalogue, which is empty.
  void Init();
  using ui::BillingManager::Init;
  static Array<Array<String>> GetBillingTable() { return Array<Array<String>>(0); }

  bool CheckPaymentProduct_NonConsumable(int32_t productType, const String& productID,
                                         const String& paymentProduct) override;
  bool ExecuteApplyTask(Ptr<ui::ApplyTask> task) override;
  void Provisioning(Ptr<ui::ApplyTask> task) override;
  // Remembers the shop screen that asks, then grants.
  void Provisioning(Ptr<ui::ApplyTask> task, Ptr<marrowtide::form::MyFormBase> form);
  void Cancel(Ptr<ui::ApplyTask> task) override { BillingManager::Cancel(task); }
  // A game is played while one is being made, or while the bottom screen is above the title.
  bool CheckPlayingGame() override;

  // The shop screen that asked for the last grant.
  Weak<marrowtide::form::MyFormBase> bForm_;

 private:
  std::recursive_mutex CheckPlayingGameLock_;
};

}  // namespace marrowtide::system::billing
