/*
 * Registers a score with the ranking server and opens ranking pages in the browser, all started
 * from one touch button. Drawing the button stores score, ranking and action in class-wide state;
 * releasing it hands copies of them to a routine on the account's worker. The routines get
 * encrypted values from the key server, put them into a post or a page address, and stop with an
 * error code when a needed reply is empty. The last registration reply stays in `ret_`, where the
 * viewing routine picks it up.
 */
#include "game/online/ranking_form.h"

#include "game/config/my_config.h"
#include "game/online/login_form.h"
#include "library/core/java/net/url_coding.h"
#include "library/input/touch/touch_component.h"
#include "library/media/zudovave.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::form {

using java::net::URLEncoder;
using selka::common::cfg::Config;
using selka::tessel::surface::TouchEvent;
using selka::tessel::util::Log;

namespace {

constexpr char16_t CGI_ENC_KEY[] = u"getEncKeyOpenSSL.php";
constexpr char16_t CGI_RANK_DATA[] = u"ranking/accessRankData.php";
// Second field of a key request, after the text to encrypt: 1 goes with the pid for a page, 2 with
// the pid for a registration, 3 with the user id, 4 with a registration reply.
constexpr char16_t ENC_PID_PAGE[] = u"1";
constexpr char16_t ENC_PID_SET[] = u"2";
constexpr char16_t ENC_USER[] = u"3";
constexpr char16_t ENC_REPLY[] = u"4";

String Pid() { return String::FromInt(config::MyConfig::PID); }

// The test is on the text as drawn, before commas are taken out: "0" counts as no score, "1,200"
// as one.
bool HasScore(const String& value) {
  return !value.IsNull() && !value.IsEmpty() && value != String(u"0");
}

// Callers check IsLogined() first and take an empty result as a failed request.
String EncryptedUser() {
  return LoginForm::Post(CGI_ENC_KEY,
                         Array<String>::Of({LoginForm::GetUsrObjId(), String(ENC_USER)}));
}

}  // namespace

RankingForm::RankingForm() : MyFormBase(FORMID_RANKING) {}

bool RankingForm::Init() {
  MyFormBase::Init();
  return true;
}

void RankingForm::DrawButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t type,
                             const String& value, int32_t proc) {
  // These are shared by the whole class, so a release acts on whatever the last draw stored.
  value_.Set(value);
  type_.Set(String::FromInt(type));
  proc_ = proc;
  LoginForm::DrawAccountButton(g, x, y, R::Library::Zudovave::RANKING, TOUCH_VALUE);
}

int32_t RankingForm::OnButtonTouchEvent(Ptr<TouchEvent> e) {
  if (e == nullptr || e->component == nullptr || e->component->id != LoginForm::TOUCH_ID ||
      e->component->value != TOUCH_VALUE) {
    return 1;
  }
  // Only the release starts anything, but press and move on the button also return 0, so the
  // caller sees them as taken.
  if (e->type == TouchEvent::TYPE_UP) DoProcRanking(proc_, type_.Get(), value_.Get());
  return 0;
}

void RankingForm::DoProcRanking(int32_t proc, const String& type, const String& value) {
  New<RankingForm>();
  const String pid = Pid();
  switch (proc) {
    case PROC_TYPE_OPEN:
      // The lambdas capture copies, so a later DrawButton cannot change a routine that is still
      // waiting its turn.
      LoginForm::StartRoutine([type, pid] { OpenRankPage(type, pid); });
      break;
    case PROC_TYPE_SET:
      LoginForm::StartRoutine([value, type, pid] { SetRankData(value, type, pid); });
      break;
    case PROC_TYPE_SET_VIEW:
      LoginForm::StartRoutine([value, type, pid] { SetAndViewRankData(value, type, pid); });
      break;
    case PROC_TYPE_SET_OPEN:
      LoginForm::StartRoutine([value, type, pid] { SetAndOpenRankData(value, type, pid); });
      break;
    default:
      break;
  }
}

void RankingForm::OpenRankPage(const String& type, const String& pid) {
  const String encPid =
      LoginForm::Post(CGI_ENC_KEY, Array<String>::Of({pid, String(ENC_PID_PAGE)}));
  if (encPid.IsEmpty()) return LoginForm::ShowServerError(ENC_PID_ERR_02);
  // An unlinked player still gets the page, with an empty keyword2; for a linked one an empty
  // encryption reply is an error.
  String user = u"";
  if (LoginForm::IsLogined()) {
    user = EncryptedUser();
    if (user.IsEmpty()) return LoginForm::ShowServerError(ENC_USRID_ERR_02);
  }
  LoginForm::OpenPage(Config::SELKA_ACOUNT_SERVER + u"ranking.php?keyword1=" +
                      URLEncoder::Encode(encPid) + u"&keyword2=" + URLEncoder::Encode(user) +
                      u"&keyword3=" + type);
}

void RankingForm::OpenAllRankPage() {
  String keyword = u"";
  if (LoginForm::IsLogined()) {
    keyword = EncryptedUser();
    if (keyword.IsEmpty()) return LoginForm::ShowServerError(ENC_USRID_ERR_03);
  }
  LoginForm::OpenPage(Config::SELKA_ACOUNT_SERVER + u"scoreRanking.php?keyword=" +
                      URLEncoder::Encode(keyword));
}

void RankingForm::SetRankData(const String& value, const String& type, const String& pid) {
  if (!LoginForm::IsLogined()) {
    Log::Info(u"ランキング登録にはセルカアカウント連携が必要です。");
    return;
  }
  // Both early returns leave `ret_` as it was; only a registration that reaches the post replaces
  // it.
  if (!HasScore(value)) {
    Log::Info(u"登録するランキングデータがありません。");
    return;
  }
  // The drawn score may carry separators: "12,345" is sent as "12345".
  const String score = selka::tessel::util::StringUtil::Replace(value, u",", u"");
  const String encPid = LoginForm::Post(CGI_ENC_KEY, Array<String>::Of({pid, String(ENC_PID_SET)}));
  if (encPid.IsEmpty()) return LoginForm::ShowServerError(ENC_PID_ERR_01);
  const String user = EncryptedUser();
  if (user.IsEmpty()) return LoginForm::ShowServerError(ENC_USRID_ERR_01);
  const String reply =
      LoginForm::Post(CGI_RANK_DATA, Array<String>::Of({encPid, user, type, score}));
  // Stored before the empty test, so that a failed post also wipes the former reply and
  // SetAndViewRankData stops there.
  ret_.Set(reply);
  Log::Info(reply);
  if (reply.IsEmpty()) LoginForm::ShowServerError(ENC_RET_ERR_01);
}

void RankingForm::SetAndViewRankData(const String& value, const String& type, const String& pid) {
  if (!LoginForm::IsLogined()) return;
  if (HasScore(value)) SetRankData(value, type, pid);
  String ret = ret_.Get();
  if (ret.IsNull() || ret.IsEmpty()) return;
  // The score keeps its commas here: reply "ok" with score "1,200" gives "ok#1,200", and a null
  // score leaves nothing after the "#".
  ret = ret + u"#" + (value.IsNull() ? String(u"") : value);
  ret_.Set(ret);
  const String reply = LoginForm::Post(CGI_ENC_KEY, Array<String>::Of({ret, String(ENC_REPLY)}));
  if (reply.IsEmpty()) return LoginForm::ShowServerError(ENC_RET_ERR_02);
  LoginForm::OpenPage(Config::SELKA_ACOUNT_SERVER + u"retSetRanking.php?keyword=" +
                      URLEncoder::Encode(reply));
  // Emptied once the page is opened, so that a later call without a score does not show the same
  // result again.
  ret_.Set(u"");
}

// The page is opened only once the registration has ended: run side by side, either could take
// the other's reply from the key server.
void RankingForm::SetAndOpenRankData(const String& value, const String& type, const String& pid) {
  // Without a link or a score the registration is skipped, yet the page opens all the same.
  if (LoginForm::IsLogined() && HasScore(value)) SetRankData(value, type, pid);
  OpenRankPage(type, pid);
}

}  // namespace marrowtide::system::form
