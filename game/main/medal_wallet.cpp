// What the medal screens read of the wallet, the catalogue and the purchase log, handed to them
// once at start-up, since those live in the service-facing code above the screens.

#include <vector>

#include "game/main/entry.h"
#include "game/online/billing/billing_item.h"
#include "game/online/billing/my_billing.h"
#include "game/online/billing/purchase_record.h"
#include "game/online/coin/coin_log_record.h"
#include "game/online/coin/coin_set.h"
#include "game/online/coin/my_coin.h"
#include "game/subscreens/medals/medal_wallet.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::main {

using system::billing::MyBilling;
using system::coin::MyCoin;

namespace {

// Copies the coin sets, the coin log and the purchase records into the forms that the medal
// screens read. The slots ask MyCoin or MyBilling afresh on each call, so a list already handed
// out does not gain or lose entries when the wallet changes later. Billing may be absent, and the
// slots allow for it; MyCoin is used without a test and must exist before a slot is called.
std::vector<form::MedalLot> Lots() {
  std::vector<form::MedalLot> lots;
  Ptr<MyBilling> catalogue = MyBilling::GetInstance();
  for (Ptr<system::coin::ui::CoinSet> set : MyCoin::GetInstance()->GetCoinList()) {
    form::MedalLot lot;
    lot.itemId = set->ItemId;
    lot.num = set->Num;
    lot.bonus = set->GetBonusValue();
    lot.purchaseTime = set->PurchaseTime;
    lot.remainDays = set->RemainDays;
    lot.expired = set->Expiration;
    Ptr<system::billing::ui::BillingItem> item =
        catalogue == nullptr ? nullptr : catalogue->GetItem(set->ItemId);
    // A lot whose item is not in the catalogue, or that is read while there is no catalogue, still
    // goes into the list, with listed, name and provision left at MedalLot's own defaults.
    if (item != nullptr) {
      lot.listed = true;
      lot.name = item->GetName();
      lot.provision = item->GetProvisionValue();
    }
    lots.push_back(lot);
  }
  return lots;
}

std::vector<form::MedalLogEntry> Log() {
  std::vector<form::MedalLogEntry> log;
  for (Ptr<system::coin::ui::CoinLogRecord> r : MyCoin::GetInstance()->GetLog()) {
    log.push_back({.type = r->Type, .before = r->Before, .after = r->After, .time = r->Time});
  }
  return log;
}

}  // namespace

void RegisterMedalWallet() {
  form::MedalWallet& wallet = form::MedalWallet::Get();
  wallet.lots = Lots;
  wallet.log = Log;
  wallet.payCoin = [] { return MyCoin::GetInstance()->GetPayCoin(); };
  wallet.freeCoin = [] { return MyCoin::GetInstance()->GetFreeCoin(); };
  wallet.logLabel = [](int32_t type) {
    const Array<String>& labels = MyCoin::MEDAL_ADD_LIST();
    // With three labels, types 0 to 2 give their label, while -1 or 3 gives an empty text instead
    // of an index out of range.
    return type >= 0 && type < labels.Length() ? labels[type] : String(u"");
  };
  wallet.purchaseLog = [] {
    // Made before the billing test, so that the caller gets an empty list rather than null when
    // there is no billing.
    Ref<java::util::Vector<Object>> log = New<java::util::Vector<Object>>();
    Ptr<MyBilling> billing = MyBilling::GetInstance();
    if (billing == nullptr) return log;
    for (const Ref<system::billing::ui::PurchaseRecord>& r : billing->GetPurchaseLog()) {
      log->AddElement(r);
    }
    return log;
  };
}

}  // namespace marrowtide::main
