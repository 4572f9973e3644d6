// Connection objects, the queue of requests sent later, and the batching of start-up requests.

#include <algorithm>
#include <chrono>
#include <regex>

#include "library/app/i_application.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/net/url_coding.h"
#include "library/io/base64.h"
#include "library/io/encrypter.h"
#include "library/io/player_prefs.h"
#include "library/io/stream_util.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/clock_time.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::system {

using common::cfg::Config;
using io::PlayerPrefs;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::lang::JSystem;
using java::lang::JThread;
using java::net::URLDecoder;
using ui::IApplication;
using util::Base64;
using util::ClockTime;
using util::Encrypter;
using util::Log;
using util::StreamUtil;
using util::StringUtil;

namespace {

constexpr int64_t DAY_MILLIS = 86'400'000;
constexpr int32_t DEFAULT_ASYNC_COUNT = 2;
constexpr int32_t DEFAULT_ASYNC_DAYS = 1;
constexpr int32_t PERSISTENT_PATTERN = 1;
constexpr int32_t BATCH_LOG_PREVIEW = 100;

// The start-up requests worth batching; bit 0 of the number keeps a pattern's request recorded
// even in a run that does not repeat it.
const std::pair<int32_t, const char*> BUILT_IN_PATTERNS[] = {
    {0, R"(login\.php\?userid=[0-9]+)"}, {0, R"(counter\.php\?values=boot\+1&)"},
    {0, R"(appli\.php\?mode=update)"},   {0, R"(regist_friend\.php)"},
    {0, R"(friend_get\.php)"},           {0, R"(arena_log\.php\?mode=list)"},
    {0, R"(gamedata\.php\?mode=get)"},   {1, R"(lineup\.php\?mode=list)"},
    {0, R"(friend_random\.php)"}};

bool Matches(const String& pattern, const String& text) {
  try {
    return std::regex_search(text.ToUtf8(), std::regex(pattern.ToUtf8()));
  } catch (const std::regex_error&) {
    return false;
  }
}

String Preview(const Array<int8_t>& block) {
  std::u16string shown = text::ReplaceAll(text::View(text::FromUtf8(block)), u"\n", u"\\n");
  if (shown.size() <= BATCH_LOG_PREVIEW) return String::FromUtf16(shown);
  shown.resize(BATCH_LOG_PREVIEW);
  return String::FromUtf16(shown) + u"...";
}

String PadLeft(const String& s, size_t width) {
  std::u16string out(text::View(s));
  if (out.size() < width) out.insert(0, width - out.size(), u' ');
  return String::FromUtf16(out);
}

}  // namespace

// ---- connection objects ----

SelkaBase::ConnectObject::ConnectObject(Ptr<SelkaBase> base)
    : HttpObject(false), thread_(JThread::CurrentThread()), base_(base) {
  std::lock_guard guard(base->connectsLock_);
  base->connects_.push_back(this);
}

void SelkaBase::ConnectObject::Dispose() {
  Ref<SelkaBase> base = base_.Lock();
  if (!base) return;
  std::lock_guard guard(base->connectsLock_);
  auto& list = base->connects_;
  if (list.empty()) return;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Ref<SelkaBase::ConnectObject> SelkaBase::ReadyConnection() { return New<ConnectObject>(this); }

// Under connectsLock_.
Ptr<SelkaBase::ConnectObject> SelkaBase::FindConnection() {
  Ref<JThread> self = JThread::CurrentThread();
  for (ConnectObject* object : connects_) {
    if (object->thread_ == self) return object;
  }
  return nullptr;
}

// ---- queued requests ----

SelkaBase::ConnectTask::ConnectTask(String url, Array<int8_t> send, int64_t time, int32_t countMax,
                                    int32_t dayMax)
    : url_(std::move(url)),
      send_(std::move(send)),
      time_(time),
      dayMax_(dayMax),
      countMax_(countMax) {}

void SelkaBase::ConnectTask::Serialize(Ptr<OutputStream> os) const {
  StreamUtil::WriteString(os, url_);
  StreamUtil::WriteBoolean(os, !send_.IsNull());
  if (!send_.IsNull()) StreamUtil::Write(os, send_, true);
  StreamUtil::WriteLong(os, time_);
  StreamUtil::WriteByte(os, count_);
  StreamUtil::WriteByte(os, dayMax_);
  StreamUtil::WriteByte(os, countMax_);
}

void SelkaBase::ConnectTask::Deserialize(Ptr<InputStream> stream) {
  url_ = StreamUtil::ReadString(stream);
  send_ = StreamUtil::ReadBoolean(stream) ? StreamUtil::Read(stream, true) : nullptr;
  time_ = StreamUtil::ReadLong(stream);
  count_ = StreamUtil::ReadByte(stream);
  dayMax_ = StreamUtil::ReadByte(stream);
  countMax_ = StreamUtil::ReadByte(stream);
}

void SelkaBase::ConnectAsync(const String& cgi, const Array<int8_t>& send) {
  ConnectAsync(cgi, send, DEFAULT_ASYNC_COUNT, DEFAULT_ASYNC_DAYS);
}

void SelkaBase::ConnectAsync(const String& cgi, const Array<int8_t>& send, int32_t count,
                             int32_t day) {
  Ref<SelkaBase> client(GetInstance());
  Ref<ConnectTask> task = New<ConnectTask>(
      client->MakeUrl(cgi, send), send.IsNull() ? nullptr : send.Clone(), ClockTime::GetTime(),
      std::min(count, CONNECT_LIMIT_MAX), std::min(day, CONNECT_LIMIT_MAX));
  std::lock_guard guard(client->listLock_);
  client->connectTaskList_.push_back(task);
}

bool SelkaBase::WithinLimits(Ptr<ConnectTask> task, int64_t now) {
  const bool days = task->dayMax_ == -1 || (now - task->time_) / DAY_MILLIS < task->dayMax_;
  const bool count = task->countMax_ == -1 || task->count_ < task->countMax_;
  return days && count;
}

namespace {

// Whether the payment service settled a queued report, read as the first send reads the
// answer: a text answer or the code 1 took it, and a purchase refused with 2, 3 or 10 is
// refused for good, as the first send refuses it. Every other answer (a one-byte or empty
// block, any other code) left it untaken, so the report waits for a later send.
bool PaymentSettled(const Array<int8_t>& send, const Array<int8_t>& block) {
  constexpr int32_t ACCEPTED = 1;
  if (block.IsNull() || block.Length() < 2) return false;
  if (block.Length() > 4) return true;
  const int32_t code = text::AnswerCode(block);
  if (code == ACCEPTED) return true;
  const bool purchase = !send.IsNull() && send.Length() > 1 &&
                        send[0] == '0' + SelkaBase::PAY_MODE_ADD && send[1] == ',';
  return purchase && text::IsRefusal(code);
}

}  // namespace

// Sends one task on the connection that this thread would use, and tells whether it went
// through. The maintenance code is read from that same connection. A report to the payment
// service went through only when the service settled it.
bool SelkaBase::SendTask(Ptr<ConnectTask> task) {
  String url = task->url_;
  if (!text::Contains(url, u"&userid=")) url = url + u"&userid=" + userId_.Get();
  try {
    const Array<int8_t> reply = HttpConnect(url, task->send_, true);
    if (!text::Contains(task->url_, PAYMENT_CGI) || PaymentSettled(task->send_, reply)) {
      return true;
    }
    if (WithinLimits(task, ClockTime::GetTime())) {
      std::lock_guard guard(listLock_);
      connectTaskList_.push_back(Ref<ConnectTask>(task));
    }
    return false;
  } catch (const Exception&) {
    Ref<ConnectObject> own;
    {
      std::lock_guard guard(connectsLock_);
      own = FindConnection();
    }
    const int32_t code = own ? own->GetErrorCode() : io::Http::GetErrorCode();
    if (code == ERROR_MAINTENANCE) {
      // Not an attempt of the task's: it waits at the head of the queue for the next run.
      --task->count_;
      std::lock_guard guard(listLock_);
      connectTaskList_.push_front(Ref<ConnectTask>(task));
      return false;
    }
    if (WithinLimits(task, ClockTime::GetTime())) {
      std::lock_guard guard(listLock_);
      connectTaskList_.push_back(Ref<ConnectTask>(task));
    }
    return false;
  }
}

void SelkaBase::ExecuteConnectTask() {
  if (!login_) return;
  std::lock_guard run(ExecuteConnectTask_Lock);
  for (;;) {
    Ref<ConnectTask> task;
    {
      std::lock_guard guard(listLock_);
      if (connectTaskList_.empty()) return;
      task = connectTaskList_.front();
      connectTaskList_.pop_front();
      ++tasksInFlight_;
    }
    ++task->count_;
    struct Landed {
      std::atomic<int32_t>& count;
      ~Landed() { --count; }
    } landed{tasksInFlight_};
    if (!SendTask(task)) return;
  }
}

void SelkaBase::ExecuteAsyncConnects() {
  try {
    GetInstance()->ExecuteConnectTask();
  } catch (const Exception&) {
  }
}

// Counted under the list lock, with the task that a run has in flight: a run holds its lock
// for its exchanges, which wait on the UI thread, so the UI thread must not wait for it.
int32_t SelkaBase::GetAsyncConnectNum() {
  std::lock_guard guard(listLock_);
  return static_cast<int32_t>(connectTaskList_.size()) + tasksInFlight_;
}

// ---- batching ----

bool SelkaBase::ConnectCommand::Equals(const String& url, const Array<int8_t>& send) const {
  return url_ == url && text::SameBytes(send_, send);
}

void SelkaBase::WriteCommands(Ptr<OutputStream> os, const std::vector<Ref<ConnectCommand>>& list) {
  StreamUtil::WriteInt(os, static_cast<int32_t>(list.size()));
  for (Ptr<ConnectCommand> command : list) {
    StreamUtil::WriteString(os, command->url_);
    StreamUtil::WriteString(os, command->decodeUrl_);
    StreamUtil::Write(os, command->send_, true);
  }
}

std::vector<Ref<SelkaBase::ConnectCommand>> SelkaBase::ReadCommands(const Array<int8_t>& data) {
  Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(data);
  const int32_t count = StreamUtil::ReadInt(stream);
  std::vector<Ref<ConnectCommand>> list;
  for (int32_t i = 0; i < count; ++i) {
    String url = StreamUtil::ReadString(stream);
    String decoded = StreamUtil::ReadString(stream);
    Array<int8_t> send = StreamUtil::Read(stream, true);
    list.push_back(New<ConnectCommand>(url, decoded, send));
  }
  return list;
}

void SelkaBase::StartConnectBatching(const Array<String>& extCgiList) {
  if (OfflineMode()) return;
  std::unique_lock guard(batchLock_);
  connectBatchingCgiList_.clear();
  for (const auto& [number, pattern] : BUILT_IN_PATTERNS) {
    connectBatchingCgiList_.emplace_back(number, u"\\b" + String::FromUtf8(pattern) + u"\\b");
  }
  if (!extCgiList.IsNull()) {
    for (const String& entry : extCgiList) {
      const Array<String> parts = StringUtil::Split(entry, u"\t");
      if (parts.Length() == 1) {
        connectBatchingCgiList_.emplace_back(0, u"\\b" + parts[0] + u"\\b");
      } else if (parts.Length() >= 2) {
        connectBatchingCgiList_.emplace_back(text::ParseInt(parts[0]), u"\\b" + parts[1] + u"\\b");
      }
    }
  }
  connectBatching_.clear();
  connectBatchingNew_.clear();
  IApplication::RunOnUiThread(
      [] {
        try {
          const String stored = PlayerPrefs::GetString(PREF_BATCH, u"");
          if (stored.IsEmpty()) return;
          const Array<uint8_t> bytes = Base64::Decode(stored);
          if (bytes.IsNull()) throw IllegalArgumentException(u"not Base64");
          connectBatching_ = ReadCommands(text::Signed(bytes));
        } catch (const Exception& e) {
          if (Config::PRINT) Log::Info(u"BATCH_CONNECTION", &e);
          connectBatching_.clear();
        }
      },
      true);
  if (!connectBatching_.empty()) {
    Ref<ByteArrayOutputStream> body = New<ByteArrayOutputStream>();
    StreamUtil::WriteInt(body, static_cast<int32_t>(connectBatching_.size()));
    for (Ptr<ConnectCommand> command : connectBatching_) {
      StreamUtil::WriteString(body, command->url_);
      StreamUtil::Write(body, command->send_, true);
    }
    const auto commands = connectBatching_;
    guard.unlock();
    const int64_t start = JSystem::CurrentTimeMillis();
    const Blocks reply = CgiBatch(body->ToByteArray());
    guard.lock();
    String log = u"";
    for (size_t i = 0; i < commands.size(); ++i) {
      const int32_t index = static_cast<int32_t>(i);
      if (!reply.IsNull() && index < reply.Length()) commands[i]->result_ = reply[index];
      if (!Config::PRINT) continue;
      const Array<int8_t> block = commands[i]->result_;
      const String size = PadLeft(String::FromInt(block.IsNull() ? 0 : block.Length()), 3);
      log = log + u"\n#" + String::FromInt(index + 1) + u" " + commands[i]->decodeUrl_ + u"\n\t[" +
            size + u" bytes] " + Preview(block);
    }
    if (Config::PRINT) {
      Log::Info(u"通信バッチの実行結果(" + String::FromInt(JSystem::CurrentTimeMillis() - start) +
                u"ms)" + log);
    }
  }
  isStartConnectBatching_ = true;
}

SelkaBase::Blocks SelkaBase::RegistConnectBatching(const String& url, const Array<int8_t>& send,
                                                   bool check, bool split) {
  if (OfflineMode() || url.IsNull() || !isStartConnectBatching_ || !text::Contains(url, u".php")) {
    return nullptr;
  }
  Array<int8_t> batched;
  std::lock_guard guard(batchLock_);
  for (Ptr<ConnectCommand> command : connectBatching_) {
    if (!command->result_.IsNull() && command->Equals(url, send)) {
      batched = command->result_;
      command->result_ = nullptr;
      break;
    }
  }
  const bool known = std::any_of(connectBatchingNew_.begin(), connectBatchingNew_.end(),
                                 [&](Ptr<ConnectCommand> c) { return c->Equals(url, send); });
  if (!known) {
    const String decoded = DecodeUrl(url);
    const bool listed =
        std::any_of(connectBatchingCgiList_.begin(), connectBatchingCgiList_.end(),
                    [&](const auto& pattern) { return Matches(pattern.second, decoded); });
    if (listed) connectBatchingNew_.push_back(New<ConnectCommand>(url, decoded, send));
    connectBatchingCgi_.push_back(String(listed ? u"○" : u"×") + u"\t" + decoded);
  }
  if (batched.IsNull()) return nullptr;
  io::HttpObject::Reply reply = io::HttpObject::ReadReply(batched, check, split);
  return reply.error ? nullptr : reply.blocks;
}

Array<int8_t> SelkaBase::RegistConnectBatching(const String& url, const Array<int8_t>& send,
                                               bool check) {
  const Blocks blocks = RegistConnectBatching(url, send, check, false);
  return blocks.IsNull() || blocks.Length() == 0 ? nullptr : blocks[0];
}

SelkaBase::Blocks SelkaBase::CgiBatch(const Array<int8_t>& post) {
  if (OfflineMode()) return nullptr;
  return HttpConnect(MakeUrl(u"batch.php", post), post, true, true);
}

String SelkaBase::DecodeUrl(const String& given) {
  std::u16string url(text::View(given));
  const size_t at = url.find(u"_1=");
  if (at != std::u16string::npos) {
    const size_t start = at + 3;
    const size_t end = std::min(url.find(u'&', start), url.size());
    const Array<uint8_t> bytes =
        Base64::Decode(URLDecoder::Decode(text::Sub(url, start, end - start)));
    if (!bytes.IsNull()) {
      Encrypter::Decode(bytes, QueryKey());
      url.replace(at, end - at, text::View(text::FromUtf8(text::Signed(bytes))));
    }
  }
  url = std::u16string(text::View(URLDecoder::Decode(String::FromUtf16(url))));
  const size_t mark = url.find(u'?');
  if (mark == std::u16string::npos) return String::FromUtf16(url);
  std::vector<std::u16string> kept;
  std::u16string_view rest = std::u16string_view(url).substr(mark + 1);
  while (true) {
    const size_t amp = rest.find(u'&');
    const std::u16string parameter(rest.substr(0, amp));
    const bool skipped = parameter.starts_with(u"_2=") || parameter.starts_with(u"hl=") ||
                         parameter.starts_with(u"log=");
    if (!parameter.empty() && !skipped &&
        std::find(kept.begin(), kept.end(), parameter) == kept.end()) {
      kept.push_back(parameter);
    }
    if (amp == std::u16string_view::npos) break;
    rest = rest.substr(amp + 1);
  }
  std::u16string out = url.substr(0, mark);
  for (size_t i = 0; i < kept.size(); ++i) out += (i == 0 ? u"?" : u"&") + kept[i];
  return String::FromUtf16(out);
}

void SelkaBase::EndConnectBatching() {
  std::unique_lock guard(batchLock_);
  if (!isStartConnectBatching_) return;
  isStartConnectBatching_ = false;
  for (const auto& entry : connectBatchingCgiList_) {
    // Named apart from the entry, since lambdas cannot capture a structured binding in clang.
    const auto number = std::get<0>(entry);
    const auto& pattern = std::get<1>(entry);
    if ((number & PERSISTENT_PATTERN) == 0) continue;
    const bool repeated =
        std::any_of(connectBatchingNew_.begin(), connectBatchingNew_.end(),
                    [&](Ptr<ConnectCommand> c) { return Matches(pattern, c->decodeUrl_); });
    if (repeated) continue;
    for (Ptr<ConnectCommand> old : connectBatching_) {
      if (Matches(pattern, old->decodeUrl_)) {
        connectBatchingNew_.push_back(Ref<ConnectCommand>(old));
        break;
      }
    }
  }
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  WriteCommands(os, connectBatchingNew_);
  const String stored = Base64::Encode(text::Unsigned(os->ToByteArray()));
  IApplication::RunOnUiThread(
      [stored] {
        PlayerPrefs::SetString(PREF_BATCH, stored);
        PlayerPrefs::Save();
      },
      true);
  if (Config::PRINT && !connectBatchingCgi_.empty()) {
    std::u16string log = u"バッチ記録\t接続先";
    for (const String& entry : connectBatchingCgi_) log += u"\n" + std::u16string(entry.View());
    Log::Info(String::FromUtf16(log));
  }
}

}  // namespace selka::tessel::system
