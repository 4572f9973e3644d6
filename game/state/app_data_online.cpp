// The game object's own plain requests: high scores and rankings from the score scripts, data
// files from the data directory, and the removal of the player's friend entry. The score and data
// requests pass the HTTP client's failure on to their caller.

#include "game/state/app_data.h"
#include "library/app/i_application.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"

namespace marrowtide::main {

using selka::common::cfg::Config;
using selka::tessel::io::Http;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::IApplication;

namespace {

constexpr char16_t VERSION_PARAMETER[] = u"&ver=";
constexpr char16_t MODE_PARAMETER[] = u"&m=";
constexpr char16_t SCORE_PARAMETER[] = u"&s=";
constexpr char16_t RANGE_PARAMETER[] = u"&r=";
constexpr char16_t PAGE_PARAMETER[] = u"&p=";
constexpr char16_t DATA_FILE_EXTENSION[] = u".dat";
constexpr char16_t FRIEND_DELETE_CGI[] = u"friend_delete_test.php";

String VersionedScript(const String& script) {
  return script + VERSION_PARAMETER + String::FromInt(AppData::SCORE_APPLI_VERSION);
}

}  // namespace

String AppData::MakeQuery(const String& query, const String& param) {
  if (param.IsNull()) return u"";
  return query + param;
}

String AppData::CgiRegistScoreURL(const String& m, const String& s, const String& r) const {
  return VersionedScript(Config::URL_REGIST_SCORE) + MakeQuery(MODE_PARAMETER, m) +
         MakeQuery(SCORE_PARAMETER, s) + MakeQuery(RANGE_PARAMETER, r);
}

Array<int8_t> AppData::CgiRegistScore(const String& m, const String& s, const String& r) {
  return Http::Connect(CgiRegistScoreURL(m, s, r), nullptr, false);
}

String AppData::CgiGetScoreURL(const String& m) const {
  return VersionedScript(Config::URL_GET_SCORE) + MakeQuery(MODE_PARAMETER, m);
}

Array<int8_t> AppData::CgiGetScore(const String& m) {
  return Http::Connect(CgiGetScoreURL(m), nullptr, false);
}

String AppData::CgiRankingURL(const String& m, const String& r, const String& p) const {
  return VersionedScript(Config::URL_RANKING) + MakeQuery(MODE_PARAMETER, m) +
         MakeQuery(RANGE_PARAMETER, r) + MakeQuery(PAGE_PARAMETER, p);
}

Array<int8_t> AppData::CgiRanking(const String& m, const String& r, const String& p) {
  return Http::Connect(CgiRankingURL(m, r, p), nullptr, false);
}

String AppData::PhpDlFileURL(const String& dir, const String& file) {
  const String folder = dir.IsNull() ? String(u"") : dir + u"/";
  return Config::URL_DATA + folder + file + DATA_FILE_EXTENSION;
}

Array<Array<int8_t>> AppData::PhpDlFile(const String& dir, const String& file) {
  return Http::Connect(PhpDlFileURL(dir, file), nullptr, false, true);
}

String AppData::FriendDeleteCgi(const String& package, int64_t userId) {
  return String(FRIEND_DELETE_CGI) + SelkaBase::MakeQuery(u"pkg", package) +
         SelkaBase::MakeQuery(u"userId", userId);
}

void AppData::ConnectFriendDelete() {
  try {
    const Ptr<SelkaBase> client = SelkaBase::GetInstance();
    const String cgi =
        FriendDeleteCgi(IApplication::GetCurrentApp()->GetPackageName(), client->GetUserIdInt());
    SelkaBase::Connect(cgi, nullptr, false, true);
  } catch (const std::exception&) {
    // The removal is a courtesy to the other players' lists; nothing waits on its outcome.
  }
}

}  // namespace marrowtide::main
