/*
 * Builds this game's friend manager: the constructor fills the bonus limits and the mail texts
 * kept by the base class, and PlayBonus turns a bonus into medals through AppData. GetInstance
 * makes the object on the first call and keeps it in an instance slot typed for the base class.
 * The texts are put together in the constructor, so the language and the host setting are read at
 * that moment.
 */
#include "game/online/friends/my_friend.h"

#include <mutex>
#include "game/config/my_config.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"

#include "library/core/settings.h"
#include "library/lang/language.h"
#include "library/util/string_util.h"

namespace marrowtide::system::friends {

using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;

namespace {
// The medal log type of a friend bonus.
constexpr int32_t LOGTYPE_FRIEND_BONUS = 3;
constexpr char16_t APPLICATION_PAGE[] = u"appli/detail.php";
}  // namespace

Ptr<MyFriend> MyFriend::GetInstance() {
  static std::mutex lock;
  // The lock covers both the check and the store, so two threads asking at once cannot each make a
  // manager.
  std::lock_guard guard(lock);
  Ref<FriendData> current = instance_.Get();
  if (!current) {
    current = New<MyFriend>();
    instance_.Set(current);
  }
  return Ptr<MyFriend>(Cast<MyFriend>(Ptr<FriendData>(current)));
}

String MyFriend::ApplicationLink() {
  const String host = ::Settings::Global().GetString(KEY_APPLICATION_HOST, u"");
  if (host.IsEmpty()) return u"";
  // The page name is joined straight onto the host, so the setting has to end with its own slash.
  return host + APPLICATION_PAGE + u"?gid=" + String::FromInt(config::MyConfig::PID) + u"&lh=" +
         (Language::Japanese() ? u"ja" : u"en");
}

// The play-time bonus is off in this game (interval and maximum 0); only new friends pay.
MyFriend::MyFriend() {
  FRIEND_MAX = 10;
  PLAY_BONUS_INTERVAL_MINUTE = 0;
  PLAY_BONUS_MAX = 0;
  PLAY_NEW_FRIEND_BONUS = 7;
  const String name = config::MyConfig::APPLICATION_NAME;
  using system::SelkaText;
  if (Language::Japanese()) {
    // The name goes in before the translation, as the texts are looked up whole.
    auto named = [&](const String& text) { return StringUtil::Replace(text, u"<name>", name); };
    INTRODUCTION_SUBJECT = SelkaText::LT(named(u"フレンド申請 <name>"));
    INTRODUCTION_APPLY_SUBJECT = INTRODUCTION_SUBJECT;
    INTRODUCTION_APPLY_TEXT = SelkaText::LT(named(u"<name>で\nフレンド申請したよ!\n承認してね。"));
    INTRODUCTION_TEXT = SelkaText::LT(named(u"<name>をインストールして\nフレンドで\nID：「<0>"
                                            u"」\nを探してね。\n\nDLはこっちだよ\n")) +
                        ApplicationLink();
  } else {
    const String translated = SelkaText::LT(name);
    INTRODUCTION_SUBJECT = SelkaText::LT(u"Friend Request " + translated);
    INTRODUCTION_APPLY_SUBJECT = INTRODUCTION_SUBJECT;
    INTRODUCTION_APPLY_TEXT =
        SelkaText::LT(u"I'd like to be friends in " + translated + u". Please approve my request!");
    // The link is added after the lookup, so the text looked up does not vary with the host
    // setting. The <0> mark is left in the text for the ID.
    INTRODUCTION_TEXT = SelkaText::LT(u"Try " + translated +
                                      u" and search for the ID \"<0>\" to find me.\n\nYou can "
                                      u"download the app here:\n") +
                        ApplicationLink();
  }
}

void MyFriend::PlayBonus(int32_t value) {
  main::AppData::GetInstance()->AddMedal(value, LOGTYPE_FRIEND_BONUS, nullptr);
}

}  // namespace marrowtide::system::friends
