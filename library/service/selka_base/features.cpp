// One request a small feature of the service, the login's arguments, and the maker's app list.
// The requests of the common host go without the automatic login.

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/calendar.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/io/encrypter.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/platform/notify_manager.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::system {

using appli::GameAppli;
using common::cfg::Config;
using io::Storage;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::util::JLocale;
using native::NotifyManager;
using native::SelkaPlugin;
using ui::Canvas;
using util::Encrypter;
using util::Language;
using util::Log;
using util::StreamUtil;
using util::StringUtil;

namespace {

// clang-format off
constexpr char16_t PUSH_OFF[] = u"プッシュ通知が無効になっています。SelkaBase.SetPushNotification で有効にしてください。";
// clang-format on
constexpr char16_t MIGRATION_CGI[] = u"migration.php";
// This path has no leading slash and is appended directly to the result of GetCommonServer, so the
// configured host must end with the separator itself. The same holds for the lineup path below.
constexpr char16_t LANGPACK_CGI[] = u"com/cgi/langpack.php";
constexpr char16_t LINEUP_CGI[] = u"com/cgi/lineup.php";
constexpr char16_t APP_LIST_RESOURCE[] = u"applist.txt";
constexpr char16_t APP_LIST_CACHE[] = u"app/list.bin";
// Bounds the ids that a header line may name: 0 to 49 are accepted and 50 makes LoadAppList throw.
// An id inside the bound but absent from Column is read and then ignored, which lets the list
// carry further columns.
constexpr int32_t COLUMN_LIMIT = 50;

// These numbers are the column ids written in the header line of the list, so they are part of the
// data format and can't be renumbered freely. They say nothing about position: the header decides
// in which order the columns stand.
enum Column : int32_t {
  PID = 0,
  LANGUAGE = 1,
  NAME = 2,
  AND_PKG = 10,
  AND_PRICE = 11,
  AND_DATE = 12,
  IOS_ID = 20,
  IOS_PRICE = 21,
  IOS_DATE = 22,
  IOS_PKG = 23
};

// Reads a reply that consists of one decimal number as text. Trimming comes first so that a line
// end after the number doesn't disturb the parse. A NumberFormatException from the parse is not
// caught here and reaches the caller.
int32_t ReplyInt(const Array<int8_t>& reply) {
  return text::ParseInt(text::Trim(text::FromUtf8(reply)));
}

// Removes both the ordinary space and the full-width space U+3000. Other characters stay as they
// are.
String WithoutBlanks(const String& s) {
  return String::FromUtf16(
      text::ReplaceAll(text::ReplaceAll(text::View(s), u" ", u""), u"\u3000", u""));
}

// Keeps -1 apart from other negative values, because LoadAppList uses -1 as the starting value of
// both dates. For example -1 stays -1, -5 becomes 0, and 20 stays 20.
int32_t ReleaseDate(const String& field) {
  const int64_t value = text::ParseLong(field);
  if (value < -1) return 0;
  return static_cast<int32_t>(value);
}

// Sets the entry's value of one column of the list; a column the list does not know is left out.
void SetColumn(GameAppli& entry, int32_t column, const String& field) {
  switch (column) {
    case PID:
      entry.Pid = text::ParseInt(field);
      break;
    case LANGUAGE:
      // Lower case matters here: GetAppList compares this field with "ja" and "en" exactly, so an
      // untouched "JA" would be filtered out on a Japanese device.
      entry.Language = java::lang::StringEx::ToLowerCase(text::Trim(field));
      break;
    case NAME:
      entry.Name = field;
      break;
    case AND_PKG:
      entry.AndPkg = field;
      break;
    case AND_PRICE:
      entry.AndPrice = text::ParseInt(field);
      break;
    case AND_DATE:
      entry.AndDate = ReleaseDate(field);
      break;
    case IOS_ID:
      entry.IOSId = field;
      break;
    case IOS_PRICE:
      entry.IOSPrice = text::ParseInt(field);
      break;
    case IOS_DATE:
      entry.IOSDate = ReleaseDate(field);
      break;
    case IOS_PKG:
      entry.IOSPkg = field;
      break;
    default:
      break;
  }
}

}  // namespace

// ---- migration, notification, language packs, gifts, lineup, scores, account ----

String SelkaBase::ConnectMigrationStart(const Array<int8_t>& data) {
  if (OfflineMode()) return nullptr;
  return text::FromUtf8(Connect(MIGRATION_CGI + MakeQuery(u"mode", u"start"), data));
}

// The reply goes through Expand before it is returned, unlike the reply of the start request,
// which is decoded as text. Offline the result is null, so callers have to test for it.
Array<int8_t> SelkaBase::ConnectMigrationRead(const String& pw) {
  if (OfflineMode()) return nullptr;
  return Expand(Connect(MIGRATION_CGI + MakeQuery(u"mode", u"read") + MakeQuery(u"pw", pw)));
}

// Offline gives -1 without a request, as do the cancel and state requests below; otherwise the
// number in the reply is handed on unchanged.
int32_t SelkaBase::ConnectMigrationComplete(const String& pw) {
  if (OfflineMode()) return -1;
  return ReplyInt(Connect(MIGRATION_CGI + MakeQuery(u"mode", u"complete") + MakeQuery(u"pw", pw)));
}

int32_t SelkaBase::ConnectMigrationCancel(const String& pw) {
  if (OfflineMode()) return -1;
  return ReplyInt(Connect(MIGRATION_CGI + MakeQuery(u"mode", u"cancel") + MakeQuery(u"pw", pw)));
}

int32_t SelkaBase::ConnectMigrationState(const String& pw) {
  if (OfflineMode()) return -1;
  return ReplyInt(Connect(MIGRATION_CGI + MakeQuery(u"mode", u"state") + MakeQuery(u"pw", pw)));
}

// Folds several outcomes into -1: offline, a reply that can't be parsed, and any number below 1. A
// reply of "0" thus gives -1, while "123" gives 123.
int64_t SelkaBase::ConnectMigrationCheck(const String& pw, int32_t backUserid) {
  if (OfflineMode()) return -1;
  const Array<int8_t> reply = Connect(MIGRATION_CGI + MakeQuery(u"mode", u"check") +
                                      MakeQuery(u"pw", pw) + MakeQuery(u"back_userid", backUserid));
  // The try block starts after the request, so an exception thrown by Connect still reaches the
  // caller; only a failure to read the reply turns into -1.
  try {
    const int64_t value = text::ParseLong(text::Trim(text::FromUtf8(reply)));
    return value < 1 ? -1 : value;
  } catch (const Exception&) {
    return -1;
  }
}

void SelkaBase::ConnectNotificationSend(const String& friendId, const String& body,
                                        const String& key) {
  if (OfflineMode()) return;
  Ptr<NotifyManager> notify = NotifyManager::GetInstance();
  // Sending stops just when a manager exists and reports push as off. Without a manager the
  // request still goes out.
  if (notify && !notify->IsPushEnable()) {
    if (Config::PRINT) Log::Info(PUSH_OFF);
    return;
  }
  // Two ids travel in this query: friendid is this player's own, from friendId_, and to_friendid
  // is the receiver's. The message itself goes in the request body as UTF-8, not in the query.
  const String cgi = u"notification.php" + MakeQuery(u"friendid", friendId_.Get()) +
                     MakeQuery(u"mode", u"send") + MakeQuery(u"to_friendid", friendId) +
                     MakeQuery(u"key", key);
  Connect(cgi, text::Utf8(body));
}

bool SelkaBase::ConnectLangPackCheck(const String& file, int32_t ver, int32_t hash) {
  const String cgi = GetCommonServer() + LANGPACK_CGI + MakeQuery(u"mode", u"check") +
                     MakeQuery(u"file", file) + MakeQuery(u"ver", ver) + MakeQuery(u"hash", hash);
  const Blocks reply = Connect(cgi, nullptr, false, false);
  // Just the number 1 counts as yes; any other number gives false.
  return ReplyInt(reply.Length() > 0 ? reply[0] : nullptr) == 1;
}

// The text is sent as the UTF-8 body, with file, version and hash in the query. The reply is
// dropped, so the caller learns nothing from a return value.
void SelkaBase::ConnectLangPackSet(const String& file, int32_t ver, int32_t hash,
                                   const String& data) {
  const String cgi = GetCommonServer() + LANGPACK_CGI + MakeQuery(u"mode", u"set") +
                     MakeQuery(u"file", file) + MakeQuery(u"ver", ver) + MakeQuery(u"hash", hash);
  Connect(cgi, text::Utf8(data), false, false);
}

// Takes the language from the default locale's full string, whereas the overload below takes both
// the source and the target language from its caller.
SelkaBase::Blocks SelkaBase::ConnectLangPackLib() {
  const String cgi = GetCommonServer() + LANGPACK_CGI + MakeQuery(u"mode", u"lib") +
                     MakeQuery(u"lang", JLocale::GetDefault()->ToString());
  return Connect(cgi, nullptr, true, false);
}

SelkaBase::Blocks SelkaBase::ConnectLangPackLib(const String& fromLang, const String& toLang) {
  const String cgi = GetCommonServer() + LANGPACK_CGI + MakeQuery(u"mode", u"lib") +
                     MakeQuery(u"from", fromLang) + MakeQuery(u"lang", toLang);
  return Connect(cgi, nullptr, true, false);
}

// Opens the page in the browser instead of sending a request through Connect. The names are joined
// to the address by hand, so blanks are removed first. A null copyFile leaves out the file2
// parameter altogether.
void SelkaBase::ConnectLangPackWeb(const String& file, const String& copyFile) {
  String url = GetCommonServer() + LANGPACK_CGI + u"?file=" + WithoutBlanks(file);
  if (!copyFile.IsNull()) url = url + u"&file2=" + WithoutBlanks(copyFile);
  Canvas::OpenBrowser(url);
}

// The reply holds one item per line. Offline the result is an empty array rather than null, so a
// caller can loop over it without a test.
Array<String> SelkaBase::ConnectGift(const String& pw) {
  if (OfflineMode()) return Array<String>(0);
  const Array<int8_t> reply = Connect(u"gift.php" + MakeQuery(u"pw", pw));
  return StringUtil::Split(text::FromUtf8(reply), u"\n", true);
}

SelkaBase::Blocks SelkaBase::ConnectLineupList(const String& time) {
  if (!IsUpdateLineup) return nullptr;
  const String cgi =
      GetCommonServer() + LINEUP_CGI + MakeQuery(u"mode", u"list") + MakeQuery(u"time", time);
  const Blocks blocks = Connect(cgi, nullptr, true, false);
  // A reply without blocks is turned into null, so a caller has one value to test for: it covers
  // updates switched off, no reply and an empty reply.
  return blocks.IsNull() || blocks.Length() == 0 ? nullptr : blocks;
}

// Unlike the list request, this one doesn't look at IsUpdateLineup, so the caller decides whether
// images are fetched.
SelkaBase::Blocks SelkaBase::ConnectLineupImage(const String& files) {
  const String cgi =
      GetCommonServer() + LINEUP_CGI + MakeQuery(u"mode", u"img") + MakeQuery(u"files", files);
  return Connect(cgi, nullptr, true, false);
}

Array<int8_t> SelkaBase::ConnectRegistScore(const String& m, const String& s, const String& r,
                                            const String& all) {
  if (OfflineMode()) return nullptr;
  return Connect(u"regist_score.php" + MakeQuery(u"m", m) + MakeQuery(u"s", s) +
                 MakeQuery(u"r", r) + MakeQuery(u"all", all));
}

Array<int8_t> SelkaBase::ConnectGetScore(const String& m) {
  if (OfflineMode()) return nullptr;
  return Connect(u"get_score.php" + MakeQuery(u"m", m));
}

Array<int8_t> SelkaBase::ConnectRanking(const String& m, const String& r, const String& p) {
  if (OfflineMode()) return nullptr;
  return Connect(u"ranking.php" + MakeQuery(u"m", m) + MakeQuery(u"r", r) + MakeQuery(u"p", p));
}

// Failures come back in two ways. A missing user id (-1) or a body that can't be built gives
// false, while a failed request is logged and thrown on. Offline counts as success and sends
// nothing, so true doesn't prove that the server was reached.
bool SelkaBase::ConnectUser(const String& operationMode, const String& other) {
  if (OfflineMode()) return true;
  const int32_t user = GetUserIdInt();
  if (user == -1) return false;
  Array<int8_t> body;
  try {
    Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
    StreamUtil::WriteInt(os, user);
    // The string is written just when there is one, with no marker in its place otherwise. The
    // body is then the user id alone, and its length is what tells the two forms apart.
    if (!other.IsNull() && !other.IsEmpty()) StreamUtil::WriteString(os, other);
    body = os->ToByteArray();
  } catch (const Exception& e) {
    Log::Info(u"ConnectUser", &e);
    return false;
  }
  const String cgi = u"user_operation.php" + MakeQuery(u"pkg", SelkaPlugin::GetPackageName()) +
                     MakeQuery(u"c", JLocale::GetDefault()->GetCountry()) +
                     MakeQuery(u"mode", operationMode);
  try {
    Connect(cgi, body, false, true);
  } catch (const Exception& e) {
    Log::Info(u"ConnectUser", &e);
    throw;
  }
  return true;
}

Array<int8_t> SelkaBase::ConnectAppList(int32_t localFileDate) {
  if (!IsUpdateAppList) return nullptr;
  const String cgi =
      GetCommonServer() + u"com/cgi/appli.php?mode=update&date=" + String::FromInt(localFileDate);
  const Blocks reply = Connect(cgi, nullptr, false, false);
  // The order of the tests matters: the block is looked at after it is known to exist. Null
  // therefore stands for updates switched off as well as for a reply with nothing in it.
  if (reply.IsNull() || reply.Length() == 0 || reply[0].Length() == 0) return nullptr;
  return reply[0];
}

// Reads the host from the settings on first use and keeps it in COMMON_SERVER. An empty value
// doesn't count as kept, so a setting that is filled in later is still picked up by the next call.
// Once a host is stored, a change of the setting has no effect here.
String SelkaBase::GetCommonServer() {
  String server = COMMON_SERVER.Get();
  if (server.IsNull() || server.IsEmpty()) {
    server = ::Settings::Global().GetString(
        IsDevelopmentBuild() ? KEY_COMMON_DEV_HOST : KEY_COMMON_HOST, u"");
    COMMON_SERVER.Set(server);
  }
  return server;
}

// ---- arguments ----

int32_t SelkaBase::GetArgumentsNum() const { return arguments_.Length(); }

// An index outside the array gives an empty string instead of an error, so a caller can't tell a
// missing argument from an empty one.
String SelkaBase::GetArgument(int32_t index) const {
  if (index < 0 || index >= arguments_.Length()) return u"";
  return arguments_[index];
}

// Checks against the length of argumentsInt_, not of arguments_, since that is the array it reads.
// A missing number gives 0, the same as a real 0.
int32_t SelkaBase::GetArgumentInt(int32_t index) const {
  if (index < 0 || index >= argumentsInt_.Length()) return 0;
  return argumentsInt_[index];
}

// ---- the app list ----

std::vector<GameAppli> SelkaBase::LoadAppList(const Array<int8_t>& data, int32_t& date) {
  // Set before anything can return, so empty data reports -1. The data is an integer date followed
  // by one string, the table; if the table has no lines, the date read is still reported with an
  // empty list.
  date = -1;
  std::vector<GameAppli> list;
  if (data.IsNull() || data.Length() == 0) return list;
  Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(data);
  date = StreamUtil::ReadInt(stream);
  const String table = StreamUtil::ReadString(stream);
  const Array<String> lines = StringUtil::Split(table, u"\n", false, false, false);
  if (lines.Length() == 0) return list;
  // The first line gives the column ids. With "0,2,10" as header, the line "7,Foo,a.b" sets Pid to
  // 7, Name to "Foo" and AndPkg to "a.b".
  const Array<String> header = StringUtil::Split(lines[0], u",", false, false, false);
  std::vector<int32_t> ids;
  for (const String& id : header) {
    const int32_t column = text::ParseInt(text::Trim(id));
    if (column < 0 || column >= COLUMN_LIMIT) throw IllegalArgumentException(u"applist column");
    ids.push_back(column);
  }
  // A line feed after the last line ends that line; it starts no empty one.
  int32_t count = lines.Length();
  // The header is never dropped by this, because of the test for more than one line.
  if (count > 1 && lines[count - 1].IsEmpty()) --count;
  for (int32_t i = 1; i < count; ++i) {
    if (lines[i].IsEmpty()) throw IllegalArgumentException(u"applist: empty line");
    const Array<String> fields = StringUtil::Split(lines[i], u",", false, false, false);
    // Too few fields would make the loop below read past the end of the line's array. Extra fields
    // are tolerated and ignored.
    if (fields.Length() < static_cast<int32_t>(ids.size())) {
      throw IllegalArgumentException(u"applist line " + String::FromInt(i));
    }
    GameAppli entry;
    // A list without date columns leaves these at -1, which SetColumn would otherwise overwrite.
    entry.AndDate = -1;
    entry.IOSDate = -1;
    for (size_t c = 0; c < ids.size(); ++c)
      SetColumn(entry, ids[c], fields[static_cast<int32_t>(c)]);
    list.push_back(entry);
  }
  return list;
}

// List and date change under one lock, so no reader holding it sees a new list with an old date.
// The list is taken by value and moved in, which spares a second copy.
void SelkaBase::SetAppList(std::vector<GameAppli> list, int32_t date) {
  std::lock_guard guard(appListLock_);
  appList_ = std::move(list);
  appListDate_ = date;
}

int32_t SelkaBase::GetAppListDate() const {
  std::lock_guard guard(appListLock_);
  return appListDate_;
}

void SelkaBase::LoadAppList() {
  // Loads one source and installs it if it is newer. The return value of Decode is unused: it
  // works on the bytes in place, so it has to run before they are parsed.
  auto take = [this](const Array<uint8_t>& bytes, bool scrambled) {
    if (bytes.IsNull()) return;
    if (scrambled) Encrypter::Decode(bytes);
    int32_t date = 0;
    std::vector<GameAppli> list = LoadAppList(text::Signed(bytes), date);
    // The comparison is strict, so on equal dates the list already installed stays. With a
    // resource of date 20, a cache of date 15 or 20 changes nothing, and one of date 21 replaces
    // it.
    if (date > GetAppListDate()) SetAppList(std::move(list), date);
  };
  // Each source has its own try block, so a damaged or absent resource doesn't keep the cache from
  // being read. A parse error leaves the installed list untouched, since SetAppList comes last.
  try {
    take(Storage::Read(Storage::MEDIA_RESOURCE, false, APP_LIST_RESOURCE), false);
  } catch (const std::exception& e) {
    Log::Info(String(APP_LIST_RESOURCE) + u" " + String::FromUtf8(e.what()));
  }
  // Without a data folder (a tool, an early test) there is no cache to read.
  try {
    take(Storage::Read(Storage::MEDIA_DATAFOLDER, false, APP_LIST_CACHE), true);
  } catch (const std::exception& e) {
    Log::Info(String(APP_LIST_CACHE) + u" " + String::FromUtf8(e.what()));
  }
}

std::vector<GameAppli> SelkaBase::GetAppList(bool languageOnly, bool releaseOnly) {
  bool empty = false;
  {
    // The lock covers just the test and is released before LoadAppList, which takes appListLock_
    // again through GetAppListDate and SetAppList. Holding it across that call would lock it twice
    // on one thread. If loading yields nothing, the next call tries again.
    std::lock_guard guard(appListLock_);
    empty = appList_.empty();
  }
  if (empty) LoadAppList();
  std::vector<GameAppli> all;
  {
    std::lock_guard guard(appListLock_);
    // Works on a copy, so the filter below runs without the lock and the caller's entries are
    // independent of later calls to SetAppList.
    all = appList_;
  }
  const bool ja = Language::Japanese();
  const bool en = Language::English();
  std::vector<GameAppli> kept;
  for (const GameAppli& entry : all) {
    // An entry without a language passes for everyone. On an English device "en" passes and "ja"
    // doesn't; on a device that is neither Japanese nor English, all languages pass.
    const bool language = !languageOnly || entry.Language.IsNull() || entry.Language.IsEmpty() ||
                          ((!ja || entry.Language == u"ja") && (!en || entry.Language == u"en"));
    bool release = true;
    if (releaseOnly) {
      switch (Config::APPLI_TYPE) {
        case Config::APPLITYPE_ANDROID:
          release = entry.IsReleaseAndroid();
          break;
        case Config::APPLITYPE_IPHONE:
          release = entry.IsReleaseIOS();
          break;
        case Config::APPLITYPE_STEAM:
          // The list has release dates for Android and iOS alone, so on Steam a call with
          // releaseOnly returns an empty list. Types not named here are left unfiltered.
          release = false;
          break;
        default:
          break;
      }
    }
    if (language && release) kept.push_back(entry);
  }
  return kept;
}

}  // namespace selka::tessel::system
