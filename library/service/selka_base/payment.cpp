// Paid-currency records for the payment service, receipt checks and the daily coin log.

#include "library/app/i_application.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/calendar.h"
#include "library/core/settings.h"
#include "library/io/stream_util.h"
#include "library/platform/selka_plugin.h"
#include "library/service/payment_data_record.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"
#include "library/util/log.h"

namespace selka::tessel::system {

using common::cfg::Config;
using java::io::ByteArrayOutputStream;
using java::lang::JThread;
using java::util::JCalendar;
using java::util::JLocale;
using java::util::JTimeZone;
using native::SelkaPlugin;
using payment::IllegalPurchaseException;
using payment::PaymentDataRecord;
using text::AnswerCode;
using text::IsRefusal;
using ui::IApplication;
using util::ClockTime;
using util::Log;
using util::SelkaException;
using util::StreamUtil;

namespace {

using Records = std::vector<Ref<PaymentDataRecord>>;

// clang-format off
constexpr char16_t PENDING_PURCHASES_EN[] = u"Process pending purchases";
constexpr char16_t PENDING_PURCHASES_JA[] = u"保留中の購入を処理して下さい";
// clang-format on
constexpr int32_t ANSWER_ACCEPTED = 1;
constexpr int32_t ASYNC_PAYMENT_ATTEMPTS = 15;
constexpr int32_t TEXT_ANSWER_MIN = 5;
constexpr int64_t COIN_PART = 1'000'000'000;
constexpr int64_t COIN_ENTRY_MAX = 999'999'999;
constexpr char16_t COIN_LOG_ZONE[] = u"Asia/Tokyo";
constexpr char16_t RECEIPT_MODE[] = u"5,";

bool IsPendingPurchase(const Exception& e) {
  const auto* failure = dynamic_cast<const SelkaException*>(&e);
  if (failure == nullptr) return false;
  const String& text = failure->DisplayMessage();
  return text::Contains(text, PENDING_PURCHASES_EN) || text::Contains(text, PENDING_PURCHASES_JA);
}

Records OneRecord(Ref<PaymentDataRecord> record) { return Records{std::move(record)}; }

}  // namespace

String SelkaBase::PaymentBody(int32_t mode, const Records& list, const String& userId) {
  std::u16string body;
  for (Ptr<PaymentDataRecord> record : list) {
    if (!record->IsSend()) continue;
    String order = record->GetOrderId();
    if (mode == PAY_MODE_USE && Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
      order = order + u"_" + userId;
    }
    String line = String::FromInt(mode) + u"," + order + u"," + record->GetProductId() + u"," +
                  SelkaPlugin::GetPackageName() + u"," + String::FromInt(record->GetAmount()) +
                  u"," + String::FromInt(record->GetActionCode()) + u"," +
                  String::FromInt(record->GetTimeStampValue()) + u"," + record->GetPurchaseToken();
    if (mode == PAY_MODE_ADD) line = line + u",1";
    if (!body.empty()) body += u'\t';
    body += line.View();
  }
  return String::FromUtf16(body);
}

String SelkaBase::PaymentCgi(bool async) {
  return String(PAYMENT_CGI) + (async ? MakeQuery(PAY_ASYNC_TAG, u"1") : String(u""));
}

int32_t SelkaBase::ConnectPaymemtMoney(int32_t mode, const Records& list, bool async) {
  if (userId_.Get().IsEmpty()) return -1;
  if (list.empty() || mode < PAY_MODE_GET || mode > PAY_MODE_USE) return -1;
  const String body = PaymentBody(mode, list, userId_.Get());
  if (body.IsEmpty()) return -1;
  if (mode == PAY_MODE_USE && !async) {
    try {
      ExecuteConnectTask();
    } catch (const Exception&) {
    }
  }
  const Array<int8_t> bytes = text::Utf8(body);
  const int32_t attempts = std::max(CONNECT_TRY[mode], 1);
  int32_t result = -1;
  for (int32_t attempt = 0; attempt < attempts; ++attempt) {
    const String cgi = PaymentCgi(async);
    if (async) {
      ConnectAsync(cgi, bytes, ASYNC_PAYMENT_ATTEMPTS, -1);
      result = 0;
      break;
    }
    bool answered = false;
    try {
      const Blocks reply = Connect(cgi, bytes, false, true);
      if (!reply.IsNull() && reply.Length() > 0) {
        const Array<int8_t> block = reply[0];
        if (block.Length() > 4) {
          result = ANSWER_ACCEPTED;
          answered = true;
        } else if (block.Length() >= 2) {
          result = AnswerCode(block);
          answered = true;
        } else if (block.Length() == 0) {
          result = attempt == 0 ? 0 : -1;
          answered = true;
        }
      }
    } catch (const Exception& e) {
      if (IsPendingPurchase(e)) throw;
    }
    if (answered) break;
    result = -1;
    if (attempt + 1 < attempts) JThread::Sleep(CONNECT_TRY_SLEEP);
  }
  if ((mode == PAY_MODE_ADD || mode == PAY_MODE_USE) && IsAutoBackup()) BackupUploadReserve();
  return result;
}

bool SelkaBase::AddPaymentMoney(const String& productId, const String& orderCode,
                                const String& purchaseToken, int32_t amount, int32_t action,
                                bool async) {
  Ref<PaymentDataRecord> record = New<PaymentDataRecord>(productId, orderCode, amount, action);
  record->SetPurchaseToken(purchaseToken);
  record->SetTimeStamp(ClockTime::GetTime());
  record->SetSendFlags(true);
  paymemtList_ = OneRecord(record);
  const Records list = paymemtList_;
  try {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    if (app && app->CheckUiThread() && !async) {
      if (ConnectPaymemtMoney(PAY_MODE_ADD, list, true) == 0) Save();
      return false;
    }
    const int32_t r = ConnectPaymemtMoney(PAY_MODE_ADD, list, async);
    if (r == ANSWER_ACCEPTED) return true;
    if (IsRefusal(r)) throw IllegalPurchaseException();
    if (async) {
      if (r != 0) return false;
      try {
        Save();
      } catch (const Exception&) {
      }
      return true;
    }
    if (ConnectPaymemtMoney(PAY_MODE_ADD, list, true) == 0) Save();
    return false;
  } catch (const IllegalPurchaseException&) {
    throw;
  } catch (const SelkaException&) {
    throw;
  } catch (const Exception&) {
    return false;
  }
}

bool SelkaBase::UsePaymentMoney(int32_t useAmount, int32_t action) {
  return UsePaymentMoney(useAmount, action, nullptr, false);
}

bool SelkaBase::UsePaymentMoney(const Records& payList, bool async) {
  return UsePaymentMoney(0, 0, &payList, async);
}

bool SelkaBase::UsePaymentMoney(int32_t useAmount, int32_t action, const Records* payList,
                                bool async) {
  try {
    if (payList != nullptr) {
      paymemtList_ = *payList;
    } else {
      Ref<PaymentDataRecord> record = New<PaymentDataRecord>(u"", u"", useAmount, action);
      record->SetTimeStamp(ClockTime::GetTime());
      record->SetSendFlags(true);
      record->SetPurchaseToken(u"ex");
      paymemtList_ = OneRecord(record);
    }
    const Records list = paymemtList_;
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    if (app && app->CheckUiThread() && !async) {
      if (ConnectPaymemtMoney(PAY_MODE_USE, list, true) == 0) Save();
      return false;
    }
    const int32_t r = ConnectPaymemtMoney(PAY_MODE_USE, list, async);
    if (r == ANSWER_ACCEPTED) return true;
    if (async) {
      if (r != 0) return false;
      Save();
      return true;
    }
    if (ConnectPaymemtMoney(PAY_MODE_USE, list, true) == 0) Save();
    return false;
  } catch (const Exception&) {
    return false;
  }
}

int32_t SelkaBase::GetPaymentMoney() {
  try {
    // The service reads the first text as the order and the second as the product.
    paymemtList_ = OneRecord(New<PaymentDataRecord>(u"get_product", u"get_order", 0, 0));
    paymemtList_.front()->SetSendFlags(true);
    return ConnectPaymemtMoney(PAY_MODE_GET, Records(paymemtList_), false);
  } catch (const Exception&) {
    return -1;
  }
}

String SelkaBase::VerificationReceipt(const String& productId, const String& orderCode,
                                      const String& purchaseToken, bool subs) {
  try {
    const String body = String(RECEIPT_MODE) + orderCode + u"," + productId + u"," +
                        SelkaPlugin::GetPackageName() + u",0,0," +
                        String::FromInt(ClockTime::GetTime()) + u"," + purchaseToken + u",1," +
                        (subs ? u"1" : u"0");
    const Blocks reply = Connect(PAYMENT_CGI, text::Utf8(body), false, true);
    if (reply.IsNull() || reply.Length() == 0 || reply[0].Length() < TEXT_ANSWER_MIN) {
      return nullptr;
    }
    return text::FromUtf8(reply[0]);
  } catch (const Exception& e) {
    if (Config::DEBUG) Log::Info(u"VerificationReceipt", &e);
    return nullptr;
  }
}

// A day's gains and spendings become one entry, split so that neither passes the service's
// nine digits.
Array<int8_t> SelkaBase::CoinLogBody(const std::vector<std::pair<int64_t, int64_t>>& log,
                                     int64_t lastTime, int64_t& latest) {
  struct Entry {
    int64_t time;
    int32_t day;
    int64_t gain;
    int64_t spend;
  };
  std::vector<Entry> entries;
  Ref<JCalendar> calendar = JCalendar::GetInstance(JTimeZone::GetTimeZone(COIN_LOG_ZONE));
  latest = lastTime;
  for (const auto& [time, change] : log) {
    latest = std::max(latest, time);
    if (change == 0 || time <= lastTime) continue;
    calendar->SetTimeInMillis(time);
    const int32_t day = calendar->Get(JCalendar::YEAR) * 10000 +
                        (calendar->Get(JCalendar::MONTH) + 1) * 100 +
                        calendar->Get(JCalendar::DATE);
    int64_t rest = change;
    while (rest != 0) {
      const int64_t part = rest > COIN_PART ? COIN_PART : rest < -COIN_PART ? -COIN_PART : rest;
      rest -= part;
      const int64_t gain = part > 0 ? part : 0;
      const int64_t spend = part < 0 ? -part : 0;
      const bool fresh = entries.empty() || entries.back().day != day ||
                         entries.back().gain + gain > COIN_ENTRY_MAX ||
                         entries.back().spend + spend > COIN_ENTRY_MAX;
      if (fresh) {
        entries.push_back(Entry{time, day, gain, spend});
      } else {
        entries.back().gain += gain;
        entries.back().spend += spend;
      }
    }
  }
  if (entries.empty()) return nullptr;
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  for (const Entry& entry : entries) {
    StreamUtil::WriteInt(os, static_cast<int32_t>(entry.time / 1000));
    StreamUtil::WriteInt(os, static_cast<int32_t>(entry.gain));
    StreamUtil::WriteInt(os, static_cast<int32_t>(entry.spend));
  }
  return os->ToByteArray();
}

void SelkaBase::SendCoinLog(const std::vector<std::pair<int64_t, int64_t>>& log, bool async) {
  if (log.empty()) return;
  int64_t latest = 0;
  const Array<int8_t> body = CoinLogBody(log, lastCoinTime_, latest);
  if (body.IsNull()) return;
  if (ConnectCoinLog(body, async)) lastCoinTime_ = latest;
}

bool SelkaBase::ConnectCoinLog(const Array<int8_t>& send, bool async) {
  if (OfflineMode()) return true;
  if (userId_.Get().IsEmpty()) return false;
  const String base = IsDevelopmentBuild() ? GetCommonServer()
                                           : ::Settings::Global().GetString(KEY_COIN_LOG_HOST, u"");
  const String url = base + u"com/cgi/coin.php" + MakeQuery(u"userid", userId_.Get()) +
                     MakeQuery(u"pkg", SelkaPlugin::GetPackageName()) +
                     MakeQuery(u"c", JLocale::GetDefault()->GetCountry());
  if (async) {
    ConnectAsync(url, send, -1, -1);
  } else {
    Connect(url, send);
  }
  return true;
}

}  // namespace selka::tessel::system
