#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/online/coin/coin_log_record.h"
#include "game/online/coin/coin_set.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"

namespace marrowtide::system::billing::ui {
class BillingItem;
}
namespace selka::tessel::system::payment {
class PaymentDataRecord;
}

namespace marrowtide::system::coin::ui {

// The medal wallet: the player's medals as coin sets, free ones and purchased ones, with the log
// of every change. Coin set 0 holds the free medals; each purchase appends a set of its own, and
// sets are never removed, so the history can show where every medal went. Spending draws on
// purchased sets first, the one closest to expiry first, and queues a paid-currency record for
// each purchased medal spent.
//
// The wallet has no lock: its callers run it on the UI thread and on the provisioning workers.
class CoinManager : public Object {
 public:
  using PaymentRecord = selka::tessel::system::payment::PaymentDataRecord;

  const char* TypeName() const override { return "CoinManager"; }

  // The wallet, once the game's wallet has been made; none before.
  static Ptr<CoinManager> GetInstance();

  void Init() {}  // The wallet starts empty and keeps nothing in the service state
  void Load(const Array<int8_t>&) {}  // record, so it has nothing to set up or read.
  // The wallet keeps nothing in the service state record.
  Array<int8_t> Write() { return Array<int8_t>(0); }

  void NewGame(int32_t take);
  virtual void LoadGame(const Array<int8_t>& data);
  Array<int8_t> WriteGame();

  // Adds `num` medals, from the purchase of `item` when given, and logs the change under
  // `logType` with `logParams` (no log for type -1). A negative amount spends.
  void AddCoin(int32_t num, Ptr<billing::ui::BillingItem> item, int32_t logType,
               const Array<int32_t>& logParams);
  void AddCoin(int32_t num, Ptr<billing::ui::BillingItem> item);
  void AddCoin(int32_t num, int32_t logType, const Array<int32_t>& logParams);
  // Spends up to `num` medals and logs the change; spending more than the balance spends what
  // there is. A negative amount adds free medals.
  void UseCoin(int32_t num, int32_t logType, const Array<int32_t>& logParams);

  // The balance of the coin sets that have not expired.
  int32_t GetCoin();
  int32_t GetFreeCoin();
  int32_t GetPayCoin();
  int32_t GetCoinMax() const { return COIN_MAX; }
  int32_t GetExpireDays() const { return EXPIRE_DAYS; }
  const std::vector<Ref<CoinSet>>& GetCoinList() const { return conList_; }
  const std::vector<Ref<CoinLogRecord>>& GetLog() const { return log_; }
  const std::vector<Ref<PaymentRecord>>& GetPaymentBuffer() const { return paymentBuffer_; }

  // Counts down the days left of the purchased sets and expires those whose time is up.
  void UpdateExpiration();
  void AddLog(int32_t type, int32_t before, int32_t after, const Array<int32_t>& param);
  // Logs at once the medals that expired before expiries were logged one by one.
  void AddExpiredLog();
  // Sends the queued paid-currency records; they are dropped whatever the answer.
  void SendPaymentRecord(bool async);

  // How the queued records reach the maker's service, which ranks above the wallet: the
  // start-up hands over the game's service. A send before it has raises MissingHookException.
  static inline std::function<void(int32_t mode, const std::vector<Ref<PaymentRecord>>& list,
                                   bool async)>
      sendPayments_;

  // The lifetime of the purchased sets made from now on, in days; -1 for none.
  static int32_t ExpireDays() {
    Ref<CoinManager> wallet = instance_.Get();
    return wallet ? wallet->EXPIRE_DAYS : -1;
  }

 protected:
  CoinManager() = default;

  // Read by the UI thread and the provisioning workers alike.
  static inline Shared<Ref<CoinManager>> instance_;

  std::vector<Ref<CoinSet>> conList_;
  int32_t COIN_MAX = 9999;
  int32_t EXPIRE_DAYS = -1;
  int32_t LOG_MAX = -1;
  std::vector<Ref<PaymentRecord>> paymentBuffer_;
  std::vector<Ref<CoinLogRecord>> log_;

  // Whether each expiry is logged: the game's system save says so once the past expiries have
  // been logged in one go.
  virtual bool LogsEachExpiry();

 private:
  // The set that the next medal spent comes from.
  Ptr<CoinSet> ChooseSpendingSet();
  void QueuePayment(Ptr<CoinSet> set, int32_t amount);
};

}  // namespace marrowtide::system::coin::ui
