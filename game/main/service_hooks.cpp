// What the game object asks of the medal wallet and of the maker's service, handed over at
// start-up, since both rank above it.

#include <optional>

#include "game/main/entry.h"
#include "game/online/coin/coin_set.h"
#include "game/online/coin/my_coin.h"
#include "game/online/selka_service.h"
#include "game/state/service_hooks.h"

namespace marrowtide::main {

using system::coin::MyCoin;

// Each hook looks up its singleton when it is called, not here, so registering touches neither the
// wallet nor the service.
void RegisterServiceHooks() {
  ServiceHooks& hooks = ServiceHooks::Get();
  // The braces let the count widen to 64 bits but would refuse a narrowing conversion at compile
  // time.
  hooks.medals = [] { return int64_t{MyCoin::GetInstance()->GetCoin()}; };
  hooks.addMedals = [](int32_t add, Ptr<system::billing::ui::BillingItem> item, int32_t logType,
                       const Array<int32_t>& logParams) {
    MyCoin::GetInstance()->AddCoin(add, item, logType, logParams);
  };
  hooks.spendMedals = [](int32_t sub, int32_t logType, const Array<int32_t>& logParams) {
    MyCoin::GetInstance()->UseCoin(sub, logType, logParams);
  };
  hooks.updateExpiration = [] { MyCoin::GetInstance()->UpdateExpiration(); };
  hooks.logPastExpiration = [] { MyCoin::GetInstance()->AddExpiredLog(); };
  hooks.walletBroken = [] { return MyCoin::GetInstance()->IsErr(); };
  hooks.newWallet = [](int32_t take) { MyCoin::GetInstance()->NewGame(take); };
  hooks.loadWallet = [](const Array<int8_t>& block) { MyCoin::GetInstance()->LoadGame(block); };
  // The free medals are the first lot of the list. An empty list gives nullopt, which a caller can
  // tell from a first lot that holds 0.
  hooks.freeMedals = []() -> std::optional<int32_t> {
    const auto& lots = MyCoin::GetInstance()->GetCoinList();
    if (lots.empty()) return std::nullopt;
    return lots[0]->Num;
  };
  // Overwrites the first lot's count directly, without the log arguments that addMedals and
  // spendMedals pass on. With no lot in the list the number is dropped and no lot is made.
  hooks.setFreeMedals = [](int32_t num) {
    const auto& lots = MyCoin::GetInstance()->GetCoinList();
    if (!lots.empty()) lots[0]->Num = num;
  };
  hooks.writeServiceGame = [] { return online::SelkaService::GetInstance()->WriteGame(); };
  hooks.loadServiceGame = [](const Array<int8_t>& block) {
    online::SelkaService::GetInstance()->LoadGame(block);
  };
}

}  // namespace marrowtide::main
