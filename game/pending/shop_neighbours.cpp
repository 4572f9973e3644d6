// What the purchase manager and the session call of the shop screens and the player before those
// are built.

#include "game/online/billing/billing_form.h"
#include "game/player/player.h"
#include "library/core/exception.h"

namespace marrowtide::system::billing::ui {

BillingForm::BillingForm(int32_t, Ptr<ApplyTask>) : marrowtide::form::MyFormBase(FORMID_BILLING) {
  NotBuilt("BillingForm::BillingForm");
}

}  // namespace marrowtide::system::billing::ui

namespace marrowtide::game {

Ref<java::util::Vector<data::Campaign>> Player::GetActiveCampaign() {
  NotBuilt("Player::GetActiveCampaign");
}

}  // namespace marrowtide::game
