// How a CGI text becomes a request: the address, the fixed parameters, the scrambled query with
// its digests, and the send with automatic login.

#include <regex>

#include "library/core/java/net/url_coding.h"
#include "library/core/settings.h"
#include "library/input/action_replay.h"
#include "library/io/base64.h"
#include "library/io/encrypter.h"
#include "library/io/md5.h"
#include "library/lang/language.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::system {

using common::cfg::Config;
using java::net::URLEncoder;
using native::SelkaPlugin;
using util::Base64;
using util::Encrypter;
using util::Language;
using util::MD5;
using util::StringUtil;

namespace {

constexpr int32_t DEFAULT_LOG_LEVEL = 222;
constexpr char16_t FIXED_PARAMETERS[][10] = {u"&pid=", u"&ver=", u"&userid=", u"&pkg="};

Array<uint8_t> KeyFromSettings(std::string_view key, const int32_t* fallback, int32_t length) {
  Array<int32_t> defaults(length);
  for (int32_t i = 0; i < length; ++i) defaults[i] = fallback[i];
  Array<int32_t> ints = ::Settings::Global().GetInts(key, defaults);
  if (ints.IsNull() || ints.Length() != length) ints = defaults;
  Array<uint8_t> bytes(length);
  for (int32_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(ints[i]);
  return bytes;
}

Array<uint8_t> TextKey() {
  return KeyFromSettings(SelkaBase::KEY_TEXT_KEY, SelkaBase::DEFAULT_TEXT_KEY, 4);
}

// The part of a CGI that names it for the log levels: the file name without ".php" or ".cgi".
std::u16string_view BaseName(std::u16string_view cgi) {
  size_t end = cgi.find(u".php");
  if (end == std::u16string_view::npos) end = cgi.find(u".cgi");
  if (end == std::u16string_view::npos) return cgi;
  std::u16string_view name = cgi.substr(0, end);
  const size_t slash = name.rfind(u'/');
  return slash == std::u16string_view::npos ? name : name.substr(slash + 1);
}

String CollapseAmpersands(std::u16string query) {
  for (size_t at; (at = query.find(u"&&")) != std::u16string::npos;) query.erase(at, 1);
  return String::FromUtf16(query);
}

}  // namespace

Array<uint8_t> SelkaBase::QueryKey() {
  return KeyFromSettings(KEY_QUERY_KEY, DEFAULT_QUERY_KEY, 3);
}

String SelkaBase::MakeQuery(const String& query, const String& param) {
  if (param.IsNull() || param.IsEmpty()) return u"";
  const String clean = String::FromUtf16(text::ReplaceAll(param.View(), u"\b", u""));
  String encoded;
  try {
    encoded = URLEncoder::Encode(clean, u"UTF-8");
  } catch (const IllegalArgumentException&) {
    encoded = URLEncoder::Encode(clean);
  }
  String key = query.IsNull() ? String(u"") : query;
  if (!text::StartsWith(key, u"&")) key = u"&" + key;
  if (!text::EndsWith(key, u"=")) key = key + u"=";
  return key + encoded;
}

String SelkaBase::MakeQuery(const String& query, int64_t param) {
  return MakeQuery(query, String::FromInt(param));
}

String SelkaBase::MakeUrl(const String& cgi, const Array<int8_t>& send) {
  return MakeUrl(this, appliVersion_, userId_.Get(), host_.Get(), cgi, send);
}

String SelkaBase::MakeUrl(Ptr<SelkaBase> tq, int32_t appliVersion, const String& userId,
                          const String& host, const String& given, const Array<int8_t>& send) {
  std::u16string_view cgi = text::View(given);
  String prefix;
  if (cgi.starts_with(u"http://") || cgi.starts_with(u"https://")) {
    const size_t slash = cgi.rfind(u'/');
    prefix = text::Sub(cgi, 0, slash + 1);
    cgi = cgi.substr(slash + 1);
  }
  const std::u16string_view baseName = BaseName(cgi);

  size_t split = cgi.find(u'?');
  if (split == std::u16string_view::npos) split = cgi.find(u'&');
  std::u16string path(cgi.substr(0, split));
  std::u16string query;
  if (split != std::u16string_view::npos && split + 1 < cgi.size()) {
    query = u"&" + std::u16string(cgi.substr(split + 1));
  }
  const String fixed[] = {MakeQuery(u"pid=", Config::PID), MakeQuery(u"ver=", appliVersion),
                          MakeQuery(u"userid=", userId),
                          MakeQuery(u"pkg=", SelkaPlugin::GetPackageName())};
  for (size_t i = 0; i < std::size(fixed); ++i) {
    if (query.find(FIXED_PARAMETERS[i]) == std::u16string::npos) query += text::View(fixed[i]);
  }
  const String cleanQuery = CollapseAmpersands(query);
  std::u16string full = path;
  if (!cleanQuery.IsEmpty()) full += u"?" + std::u16string(cleanQuery.View().substr(1));

  std::u16string address;
  if (!prefix.IsNull()) {
    address = std::u16string(prefix.View()) + full;
  } else if (full.find(PAYMENT_CGI) != std::u16string::npos) {
    const String payment = tq ? tq->GetPaymentHost() : String(u"");
    address = std::u16string(text::View(payment)) + u"vc/cgi/" + full;
  } else {
    static const std::wregex gamePath(LR"(/gm[0-9]+/cgi/)");
    const std::wstring wide(full.begin(), full.end());
    if (std::regex_search(wide, gamePath)) {
      address = std::u16string(text::View(host)) + full;
    } else {
      std::u16string built(text::View(host));
      if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID ||
          Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
        built += u"android";
      }
      built += u"/gm" + std::u16string(String::FromInt(Config::PID).View()) + u"/cgi/" + full;
      address = std::u16string(
          text::View(tq ? tq->Proc_changeUrl(String::FromUtf16(built), String::FromUtf16(full))
                        : String::FromUtf16(built)));
    }
  }

  const size_t mark = address.find(u'?');
  std::u16string clear;
  if (mark != std::u16string::npos) {
    const String plain = String::FromUtf16(std::u16string_view(address).substr(mark + 1));
    const Array<uint8_t> bytes = text::Unsigned(text::Utf8(plain));
    Encrypter::Encode(bytes, QueryKey());
    const String scrambled = Base64::Encode(bytes);
    clear += u"&_1=" + std::u16string(URLEncoder::Encode(scrambled).View());
    clear += u"&_2=" + std::u16string(MD5::GetValue(text::Unsigned(text::Utf8(scrambled))).View());
    address.resize(mark);
  }
  if (!send.IsNull()) clear += u"&_3=" + std::u16string(MD5::GetValue(text::Unsigned(send)).View());
  clear += Language::Japanese() ? u"&hl=ja" : u"&hl=en";
  const int32_t level = tq ? tq->LogLevelOf(String::FromUtf16(baseName)) : DEFAULT_LOG_LEVEL;
  clear += u"&log=" + std::u16string(String::FromInt(level).View());
  clear += u"&pkg=" + std::u16string(text::View(SelkaPlugin::GetPackageName()));
  if (full.find(PAY_ASYNC_TAG) != std::u16string::npos) clear += u"&sus=1";
  return String::FromUtf16(address + u"?" + clear.substr(1));
}

int32_t SelkaBase::LogLevelOf(const String& name) {
  std::lock_guard guard(logLevelLock_);
  for (const auto& [cgi, level] : cgiLogLevel_) {
    if (cgi == name) return level;
  }
  return DEFAULT_LOG_LEVEL;
}

void SelkaBase::SetLogLevel(const String& cgi, int32_t send, int32_t recv, int32_t query) {
  const int32_t level =
      (send == -1 ? 2 : send) * 100 + (recv == -1 ? 2 : recv) * 10 + (query == -1 ? 3 : query);
  std::lock_guard guard(logLevelLock_);
  for (auto& entry : cgiLogLevel_) {
    if (entry.first == cgi) {
      entry.second = level;
      return;
    }
  }
  cgiLogLevel_.emplace_back(cgi, level);
}

String SelkaBase::GetPaymentHost() {
  const bool development =
      Config::DEBUG || ui::ActionReplay::Mode != ui::ActionReplay::Modes::None || accountType_ != 1;
  return ::Settings::Global().GetString(development ? KEY_PAYMENT_DEV_HOST : KEY_PAYMENT_HOST, u"");
}

SelkaBase::Blocks SelkaBase::Connect(const String& cgi, const Array<int8_t>& send, bool split,
                                     bool autoLogin) {
  Ref<SelkaBase> client(GetInstance());
  if (!cgi.IsNull() && !OfflineMode() && !client->login_ && autoLogin) {
    client->ConnectLogin(false, false);
  }
  Blocks blocks;
  if (!cgi.IsNull()) blocks = client->HttpConnect(client->MakeUrl(cgi, send), send, true, split);
  if (!OfflineMode() && autoLogin) client->Connected(cgi, send, split);
  return blocks;
}

Array<int8_t> SelkaBase::Connect(const String& cgi, const Array<int8_t>& send) {
  const Blocks blocks = Connect(cgi, send, false, true);
  if (blocks.IsNull() || blocks.Length() == 0) return nullptr;
  return blocks[0];
}

SelkaBase::Blocks SelkaBase::Connect(const String& cgi, bool split) {
  return Connect(cgi, nullptr, split, true);
}

SelkaBase::Blocks SelkaBase::HttpConnect(const String& url, const Array<int8_t>& send, bool check,
                                         bool split) {
  if (isStartConnectBatching_) {
    Blocks batched = RegistConnectBatching(url, send, check, split);
    if (!batched.IsNull()) return batched;
  }
  Ref<ConnectObject> own;
  {
    std::lock_guard guard(connectsLock_);
    own = FindConnection();
  }
  if (own) return own->Connect(url, send, check, split);
  return io::Http::Connect(url, send, check, split);
}

Array<int8_t> SelkaBase::HttpConnect(const String& url, const Array<int8_t>& send, bool check) {
  const Blocks blocks = HttpConnect(url, send, check, false);
  return blocks.Length() > 0 ? blocks[0] : Array<int8_t>(0);
}

String SelkaBase::Encode(const String& src) {
  if (!Config::DEBUG) return u"";
  const Array<uint8_t> bytes = text::Unsigned(text::Utf8(Base64::Encode(src)));
  Encrypter::Encode(bytes, TextKey());
  std::u16string out;
  for (int32_t i = 0; i < bytes.Length(); ++i) {
    if (i > 0) out += u',';
    out += String::FromInt(static_cast<int8_t>(bytes[i])).View();
  }
  return String::FromUtf16(out);
}

String SelkaBase::Decode(const String& src) {
  const Array<String> values = StringUtil::Split(src, u",", true);
  Array<uint8_t> bytes(values.Length());
  for (int32_t i = 0; i < values.Length(); ++i) {
    bytes[i] = static_cast<uint8_t>(text::ParseInt(values[i]));
  }
  Encrypter::Decode(bytes, TextKey());
  const Array<uint8_t> plain = Base64::Decode(bytes);
  if (plain.IsNull()) throw IllegalArgumentException(u"not a scrambled text");
  return text::FromUtf8(text::Signed(plain));
}

}  // namespace selka::tessel::system
