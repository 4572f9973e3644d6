#pragma once

#include <cstdint>

#include "game/system/billing/billing_item.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"

namespace marrowtide::system::billing::ui {

// The purchase manager's catalogue: the items in 1000 slots indexed by catalogue id. The game's
// catalogue is empty, so until a table fills it every lookup finds nothing.
class BillingManager : public Object {
 public:
  static constexpr int32_t ITEM_SLOTS = 1000;

  const char* TypeName() const override { return "BillingManager"; }

  // The manager of the running game; none before one is made.
  static Ref<BillingManager> GetInstance() { return instance_.Get(); }
  static void SetInstance(Ref<BillingManager> manager) { instance_.Set(manager); }

  const Array<Ref<BillingItem>>& GetItems() const { return items_; }
  // The item in slot `id`; nothing for an empty slot or an id outside the slots.
  Ptr<BillingItem> GetItem(int32_t id) const {
    if (id < 0 || id >= ITEM_SLOTS) return nullptr;
    return items_[id];
  }
  void PutItem(Ref<BillingItem> item) { items_[item->GetId()] = item; }

 private:
  static inline Shared<Ref<BillingManager>> instance_;
  Array<Ref<BillingItem>> items_{ITEM_SLOTS};
};

}  // namespace marrowtide::system::billing::ui
