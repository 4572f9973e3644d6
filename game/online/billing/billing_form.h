#pragma once

#include <cstdint>

#include "game/form/my_form_base.h"
#include "library/core/object.h"

namespace marrowtide::system::billing::ui {
class ApplyTask;
}

namespace marrowtide::system::billing::ui {

// The shop screens: the medal shop, the extra shop and their reports, chosen by a type.
class BillingForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_BILLING = 900;
  // The report of a received purchase or gift, which grants the task it holds.
  static constexpr int32_t TYPE_RECEIVED = 3;

  BillingForm(int32_t type, Ptr<ApplyTask> task);
  const char* TypeName() const override { return "BillingForm"; }
};

}  // namespace marrowtide::system::billing::ui
