/*
 * Leaves migration data on the account's server and reads them back, through one address whose
 * `mode` is "start" or "read". Both requests need a linked account and send the user's id as the
 * body. An exception from the request is logged and becomes false or null, so callers have only
 * the return value to check.
 */
#include "game/online/selka_account_connect.h"

#include "game/online/login_form.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system {

using selka::common::cfg::Config;
using selka::tessel::system::SelkaBase;
using selka::tessel::util::Log;
namespace text = selka::tessel::system::text;

namespace {

constexpr char16_t CGI_MIGRATION[] = u"external_selkagame/selkagame_migration.php";
// A reply of exactly this text is given to the caller as null, the same as an empty reply.
constexpr char16_t NO_DATA[] = u"-99";
constexpr int32_t FIELDS = 3;

Array<int8_t> UserIdBytes() { return text::Utf8(form::LoginForm::GetUsrObjId()); }

}  // namespace

Ptr<SelkaAccountConnect> SelkaAccountConnect::GetInstance() {
  Ref<SelkaAccountConnect> made = instance_.Get();
  if (made == nullptr) {
    made = New<SelkaAccountConnect>();
    instance_.Set(made);
  }
  // The static `instance_` keeps the object alive after the local reference is gone.
  return made;
}

SelkaAccountConnect::SelkaAccountConnect() {
  apdat_ = main::AppData::GetInstance();
  tq = SelkaBase::GetInstance();
}

bool SelkaAccountConnect::SendSelkaAccountMigData(const String& passward) {
  if (!form::LoginForm::IsLogined()) return false;
  try {
    const String cgi = Config::SELKA_ACOUNT_SERVER + CGI_MIGRATION +
                       SelkaBase::MakeQuery(u"mode", u"start") +
                       SelkaBase::MakeQuery(u"pw", passward);
    const Array<int8_t> reply = SelkaBase::Connect(cgi, UserIdBytes());
    // Any non-empty reply counts as success; its content is not looked at.
    return !reply.IsNull() && reply.Length() > 0;
  } catch (const Exception& e) {
    Log::Info(e.Message());
    return false;
  }
}

Array<String> SelkaAccountConnect::GetSelkaAccountMigData() {
  if (!form::LoginForm::IsLogined()) return nullptr;
  try {
    const String cgi =
        Config::SELKA_ACOUNT_SERVER + CGI_MIGRATION + SelkaBase::MakeQuery(u"mode", u"read");
    const Array<int8_t> reply = SelkaBase::Connect(cgi, UserIdBytes());
    if (reply.IsNull() || reply.Length() == 0) return nullptr;
    const String answer = text::FromUtf8(reply);
    if (answer == String(NO_DATA)) return nullptr;
    const Array<String> fields = selka::tessel::util::StringUtil::Split(answer, u",");
    // Exactly three fields are accepted: "a,b,c" passes, while "a,b" or a comma inside a field, as
    // in "a,b,c,d", gives null.
    if (fields.Length() != FIELDS) return nullptr;
    return fields;
  } catch (const Exception& e) {
    Log::Info(e.Message());
    return nullptr;
  }
}

}  // namespace marrowtide::system
