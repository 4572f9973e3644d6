// The bodies of what the rest of the game calls of the shop screens before they are built.

#include "game/online/billing/billing_form.h"
#include "library/core/exception.h"

namespace marrowtide::system::billing::ui {

BillingForm::BillingForm(int32_t, Ptr<ApplyTask>) : marrowtide::form::MyFormBase(FORMID_BILLING) {
  NotBuilt("BillingForm::BillingForm");
}

}  // namespace marrowtide::system::billing::ui
