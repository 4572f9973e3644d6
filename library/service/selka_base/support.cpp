// The support endpoint: a player uploads the save with a short device report, and downloads a
// save that support has placed under a code. These requests carry plain query parameters and go
// straight through the HTTP client, in pieces of a mebibyte; also the request to another host
// of the service that the platform bridge's cloud-data calls use.

#include <algorithm>

#include "library/app/app_event.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/java/util/calendar.h"
#include "library/core/settings.h"
#include "library/input/action_replay.h"
#include "library/platform/platform_call.h"
#include "library/platform/selka_plugin.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/config.h"

namespace selka::tessel::system {

using common::cfg::Config;
using io::ConnectionException;
using io::Http;
using java::lang::JSystem;
using java::net::URLEncoder;
using java::util::JCalendar;
using java::util::JLocale;
using native::SelkaPlugin;
using ui::ActionReplay;
using ui::UIException;

namespace {

constexpr char16_t INFO_FILE[] = u"info";
constexpr char16_t SAVE_FILE[] = u"save";
constexpr char16_t DEFAULT_LOAD[] = u"save.bin";
constexpr char16_t STORED_SUFFIX[] = u".bin";
constexpr int32_t PERCENT = 100;

String Setting(std::string_view key, const String& fallback) {
  return ::Settings::Global().GetString(key, fallback);
}

String TwoDigits(int32_t value) {
  return value < 10 ? u"0" + String::FromInt(value) : String::FromInt(value);
}

// The device model of the report: the engine's editor, the phone's own model, or the other
// platform the library knows.
String DeviceModel() {
  if (native::IsEditor()) return u"Editor";
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID) {
    return native::OnUiThread([] { return SelkaPlugin::GetModel(); });
  }
  return u"iOS";
}

// The exception's own text from its short type name on, and its status for the two kinds that
// carry one.
String ExceptionText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    const std::u16string full(text::View(e.ToString()));
    std::u16string type(text::View(String::FromUtf8(e.TypeName())));
    const size_t dot = type.rfind(u'.');
    if (dot != std::u16string::npos) type = type.substr(dot + 1);
    const size_t at = full.find(type);
    String out = String::FromUtf16(at == std::u16string::npos ? full : full.substr(at));
    if (const auto* connection = dynamic_cast<const ConnectionException*>(&e)) {
      out = out + u"," + String::FromInt(connection->GetStatus());
    } else if (const auto* ui = dynamic_cast<const UIException*>(&e)) {
      out = out + u"," + String::FromInt(ui->GetStatus());
    }
    return out;
  } catch (const std::exception& e) {
    return String::FromUtf8(e.what());
  } catch (...) {
    return u"unknown";
  }
}

// The CGI's name without its extension, from the address the HTTP client last failed on.
String FailedCgi(const String& url) {
  std::u16string name(text::View(url));
  const size_t slash = name.rfind(u'/');
  if (slash != std::u16string::npos) name = name.substr(slash + 1);
  const size_t dot = name.rfind(u'.');
  if (dot != std::u16string::npos) name = name.substr(0, dot);
  return String::FromUtf16(name);
}

String ErrorDescription(const std::exception_ptr& error) {
  String out = u"";
  const String url = Http::GetErrorUrl();
  if (!url.IsNull() && !url.IsEmpty()) {
    out = FailedCgi(url) + u"," + String::FromInt(Http::GetErrorCode()) + u"\n";
  }
  return out + ExceptionText(error);
}

bool StartsWithNg(const Array<int8_t>& reply) {
  return !reply.IsNull() && reply.Length() >= 2 && reply[0] == 'N' && reply[1] == 'G';
}

String StoredName(const String& code) { return URLEncoder::Encode(code) + STORED_SUFFIX; }

// The total size of a download from the size reply; −1 when nothing is stored under the name.
int32_t ReadSize(const Array<int8_t>& reply) {
  const String body = text::FromUtf8(reply);
  if (StartsWithNg(reply)) {
    const std::u16string whole(text::View(body));
    const size_t first = whole.find(u'\n');
    if (first != std::u16string::npos) {
      const size_t second = whole.find(u'\n', first + 1);
      const String line = text::Trim(
          text::Sub(whole, first + 1,
                    second == std::u16string::npos ? std::u16string::npos : second - first - 1));
      try {
        if (text::ParseInt(line) == SelkaBase::SP_NO_DATA) return -1;
      } catch (const NumberFormatException&) {
      }
    }
    throw IOException(u"support size refused: " + body);
  }
  const int32_t size = text::ParseInt(text::Trim(body));
  // A size below nothing would read no piece and yet count as a download.
  if (size < 0) throw IOException(u"support size " + String::FromInt(size));
  return size;
}

void SetProgress(util::Progress* progress, int32_t value) {
  if (progress != nullptr) progress->Value = value;
}

}  // namespace

String SelkaBase::URL_SP() {
  const bool debugCgi = Config::DEBUG || ActionReplay::Mode != ActionReplay::Modes::None;
  return u"https://" + Setting(KEY_SUPPORT_HOST, u"") + u"/" +
         Setting(KEY_SUPPORT_SEGMENT, DEFAULT_SUPPORT_SEGMENT) + u"/" +
         (debugCgi ? String(u"save_debug.php") : String(u"save.php")) + u"?pid=" +
         String::FromInt(Config::PID);
}

String SelkaBase::SpReport(const String& infomation, const std::exception_ptr& error) {
  std::u16string out;
  out += u"dev=";
  out += text::View(Config::GetPlatform() + u"[" + DeviceModel() + u"]");
  out += u"\nver=";
  out += text::View(String::FromInt(Config::APPLI_VERSION));
  out += u"\n";
  Ptr<SelkaBase> client = GetInstance();
  const String userId = client ? client->GetUserId() : String(u"");
  if (!userId.IsNull() && !userId.IsEmpty()) {
    out += u"userid=";
    out += text::View(userId);
    out += u"\n";
  }
  out += u"locale=";
  out += text::View(JLocale::GetDefault()->ToString());
  out += u"\n";
  if (!infomation.IsNull() && !infomation.IsEmpty()) {
    out += text::View(infomation);
    if (!text::EndsWith(infomation, u"\n")) out += u"\n";
  }
  if (error) {
    out += u"error=";
    out += text::View(ErrorDescription(error));
    out += u"\n";
  }
  return String::FromUtf16(out);
}

std::vector<SelkaBase::SpTask> SelkaBase::MakeSendDataTask(const Array<int8_t>& data,
                                                           const String& infomation,
                                                           const std::exception_ptr& error) {
  std::vector<SpTask> tasks;
  tasks.emplace_back(text::Utf8(SpReport(infomation, error)), INFO_FILE, 0);
  const int32_t total = data.IsNull() ? 0 : data.Length();
  for (int32_t from = 0, position = 0; from < total; from += SP_PIECE_BYTES, ++position) {
    const int32_t length = std::min(SP_PIECE_BYTES, total - from);
    Array<int8_t> piece(length);
    std::copy_n(data.Data() + from, length, piece.Data());
    tasks.emplace_back(piece, SAVE_FILE, position);
  }
  return tasks;
}

String SelkaBase::SpName(const String& name) {
  Ref<JCalendar> now = JCalendar::GetInstance();
  now->SetTimeInMillis(JSystem::CurrentTimeMillis());
  const String stamp =
      String::FromInt(now->Get(JCalendar::YEAR)) + u"." +
      TwoDigits(now->Get(JCalendar::MONTH) + 1) + u"." + TwoDigits(now->Get(JCalendar::DATE)) +
      u"_" + TwoDigits(now->Get(JCalendar::HOUR_OF_DAY)) + u"." +
      TwoDigits(now->Get(JCalendar::MINUTE)) + u"." + TwoDigits(now->Get(JCalendar::SECOND));
  String part = u"";
  if (!name.IsNull() && !name.IsEmpty()) {
    std::u16string clean;
    for (char16_t c : text::View(name)) {
      if (c != u'\b' && c != u'\r' && c != u'\n' && c != u'\t') clean += c;
    }
    const String left = text::Trim(String::FromUtf16(clean));
    if (!left.IsEmpty()) part = URLEncoder::Encode(u" " + left);
  }
  return u"(" + stamp + u")" + part;
}

void SelkaBase::SpOut(const Array<int8_t>& data, const String& name, const String& infomation,
                      const std::exception_ptr& error) {
  SpOut(nullptr, data, name, infomation, error);
}

void SelkaBase::SpOut(util::Progress* progress, const Array<int8_t>& data, const String& name,
                      const String& infomation, const std::exception_ptr& error) {
  SetProgress(progress, 0);
  const String nameValue = SpName(name);
  const String package = SelkaPlugin::GetPackageName();
  const String base = URL_SP() + u"&ver=" + String::FromInt(Config::APPLI_VERSION) +
                      (error ? String(u"&err=1") : String(u"")) + u"&pkg=" + package;
  String information = u"pkg=" + package;
  if (!infomation.IsNull()) information = information + u"\n" + infomation;
  const std::vector<SpTask> tasks = MakeSendDataTask(data, information, error);
  const int64_t count = static_cast<int64_t>(tasks.size());
  for (int64_t i = 0; i < count; ++i) {
    const SpTask& task = tasks[static_cast<size_t>(i)];
    Http::Connect(base + u"&file=" + task.File + u"&index=" + String::FromInt(task.Position) +
                      u"&name=" + nameValue,
                  task.Data, true);
    SetProgress(progress, static_cast<int32_t>((i + 1) * PERCENT / count));
  }
}

Array<int8_t> SelkaBase::SpIn(const String& code) { return SpIn(nullptr, code); }

Array<int8_t> SelkaBase::SpIn(util::Progress* progress, const String& code) {
  SetProgress(progress, 0);
  const bool coded = !code.IsNull() && !code.IsEmpty();
  const String version = u"&ver=" + String::FromInt(Config::APPLI_VERSION);
  const String base =
      URL_SP() + version + u"&load=" + (coded ? StoredName(code) : String(DEFAULT_LOAD));
  const int32_t size = ReadSize(Http::Connect(base + u"&size=1", nullptr, false));
  if (size < 0) return Array<int8_t>(0);
  Array<int8_t> result(size);
  for (int32_t p = 0; p < size;) {
    const int32_t length = std::min(SP_PIECE_BYTES, size - p);
    const Array<int8_t> piece = Http::Connect(
        base + u"&pos=" + String::FromInt(p) + u"&len=" + String::FromInt(length), nullptr, false);
    if (StartsWithNg(piece)) throw IOException(u"support piece refused: " + text::FromUtf8(piece));
    // A short or long piece would leave zeros or overrun; support's copy must not be deleted
    // for a download that did not arrive whole.
    const int32_t got = piece.IsNull() ? 0 : piece.Length();
    if (got != length) {
      throw IOException(u"support piece at " + String::FromInt(p) + u" of " + String::FromInt(got) +
                        u" bytes, not " + String::FromInt(length));
    }
    std::copy_n(piece.Data(), length, result.Data() + p);
    p += length;
    SetProgress(progress, static_cast<int32_t>(static_cast<int64_t>(p) * PERCENT / size));
  }
  if (coded && !Config::DEBUG) {
    Http::Connect(URL_SP() + version + u"&delete=" + StoredName(code), nullptr, true);
  }
  return result;
}

Array<int8_t> SelkaBase::SConnect(const String& host, const String& cgi,
                                  const Array<int8_t>& send) {
  String address = text::StartsWith(host, u"http") ? host : u"http://" + host;
  address = Http::GetHttpsUrl(address);
  if (cgi.IsNull()) return nullptr;
  constexpr int32_t OTHER_HOST_VERSION = 100;
  const String url = MakeUrl(nullptr, OTHER_HOST_VERSION, nullptr, address, cgi, send);
  return Http::Connect(url, send, true);
}

}  // namespace selka::tessel::system
