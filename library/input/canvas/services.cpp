// The platform services reached through the canvas: the browser with its store links and
// language term, the review page, the platform's text input, the full-screen switch and the
// banner.

#include <regex>

#include "host/app/app.h"
#include "host/phone/phone.h"
#include "library/app/app_event.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/vector.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/lang/language.h"
#include "library/platform/ad_mob_view.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/game_appli.h"
#include "library/util/log.h"
#include "library/util/tessel_util.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using native::SelkaPlugin;
using util::Language;

namespace {

constexpr int32_t APPLITYPE_ANDROID = Config::APPLITYPE_ANDROID;
constexpr int32_t APPLITYPE_IPHONE = Config::APPLITYPE_IPHONE;

// The store addresses that links are rewritten to.
constexpr char16_t PLAY_STORE_APP_PAGE[] = u"market://details?id=";
constexpr char16_t PLAY_STORE_WEB_PAGE[] = u"https://play.google.com/store/apps/details?id=";
constexpr char16_t APP_STORE_PAGE[] = u"https://apps.apple.com/app/id";
constexpr char16_t APP_STORE_PAGE_JA[] = u"https://apps.apple.com/jp/app/id";
// The inner = and & are percent-encoded so that the store receives all of it as one referrer
// parameter. The text ends in an open campaign name that OpenBrowser completes with the product
// id: 12 gives gm12.
constexpr char16_t HOUSE_AD_REFERRER[] =
    u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dgm";
// The maker's review page, below the maker's portal (a setting of the deployment).
constexpr char16_t REVIEW_FOLDER[] = u"review/";

// The package named by a market link's id, or none; `extra` are characters allowed besides
// letters, digits, "_" and ".".
String MarketPackage(const String& url, const char* extra) {
  const std::string text = url.ToUtf8();
  const std::regex pattern(std::string(R"(^market://details\?(?:.*&)?id=([A-Za-z0-9_.)") + extra +
                           "]+)");
  std::smatch match;
  if (!std::regex_search(text, match, pattern)) return nullptr;
  return String::FromUtf8(match[1].str());
}

// The best entry of the maker's list for a package: one in the player's language if there is.
const system::appli::GameAppli* FindIOSEntry(const std::vector<system::appli::GameAppli>& list,
                                             const String& package) {
  const std::string lowerPackage = java::lang::StringEx::ToLowerCase(package).ToUtf8();
  auto same = [&lowerPackage](const String& name) {
    return !name.IsNull() && java::lang::StringEx::ToLowerCase(name).ToUtf8() == lowerPackage;
  };
  const bool japanese = Language::Japanese();
  const system::appli::GameAppli* best = nullptr;
  int32_t bestScore = 0;
  for (const auto& entry : list) {
    // Entries without a store id are passed over, so a found entry has one that can go into a
    // link.
    if (entry.IOSId.IsNull() || entry.IOSId.IsEmpty()) continue;
    if (!same(entry.AndPkg) && !same(entry.IOSPkg)) continue;
    const bool ja = entry.Language == u"ja";
    // Only a strictly better score replaces the choice, so the first of equals stays. For a
    // Japanese player and matching entries en, ja, ja, the scores 1, 2, 2 pick the second entry.
    // The result points into `list`, which must outlive it.
    const int32_t score = ja == japanese ? 2 : 1;
    if (score > bestScore) {
      best = &entry;
      bestScore = score;
    }
  }
  return best;
}

bool Contains(const String& text, char16_t c) {
  return text.View().find(c) != std::u16string_view::npos;
}

}  // namespace

String Canvas::AddLanguageTerm(const String& url) {
  const String term =
      String(Contains(url, u'?') ? u"&" : u"?") + u"_lh=" + Language::GetLanguageCode();
  const std::u16string_view view = url.View();
  // The term has to go before the fragment, as a browser keeps what follows "#" to itself:
  // page?x=1#top becomes page?x=1&_lh=en#top.
  const size_t fragment = view.rfind(u'#');
  if (fragment == std::u16string_view::npos) return url + term;
  return String::FromUtf16(view.substr(0, fragment)) + term +
         String::FromUtf16(view.substr(fragment));
}

namespace {

// An address without its query, which may carry account keys that must not reach the log.
String PageOf(const String& url) {
  // Without a "?" the search gives npos, and the whole address is returned.
  return String::FromUtf16(url.View().substr(0, url.View().find(u'?')));
}

}  // namespace

bool Canvas::OpenBrowser(const String& given) {
  String url = given;
  try {
    // The market address set here is only a middle step: the lambda below finds the package in it
    // and turns it into the store's web page.
    if (Config::Platform() == common::cfg::Platforms::Android && url == Config::URL_SITE &&
        Config::JUMP_TO_PLAY_STORE) {
      url = String(PLAY_STORE_APP_PAGE) + SelkaPlugin::GetPackageName();
    }
    if (Config::APPLI_TYPE == APPLITYPE_IPHONE) {
      const String package = MarketPackage(url, "");
      if (!package.IsNull()) {
        const auto list = system::SelkaBase::GetInstance()->GetAppList(false, false);
        const system::appli::GameAppli* entry = FindIOSEntry(list, package);
        if (entry == nullptr && Config::DEBUG) {
          Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_ERROR, u"OpenBrowser");
          dialog->SetText(
              u"ﾊﾟｯｹｰｼﾞ「" + package +
              u"」からAppleIdへの変換に失敗しました。\n共有DBに登録されているか確認してください。");
          dialog->Show();
          return false;
        }
        // The regional page follows the language of the entry found, not the player's: a Japanese
        // player whose only match is an English entry gets the general page.
        const bool ja = entry != nullptr && entry->Language == u"ja";
        url = (ja ? String(APP_STORE_PAGE_JA) : String(APP_STORE_PAGE)) +
              (entry != nullptr ? entry->IOSId : String(u""));
      }
    }
    if (Config::TESSEL_EDITOR) {
      if (Ptr<IApplication> app = IApplication::GetCurrentApp()) app->SetOpenBrowsing(true);
    }
    // The lambda rewrites its own copy of the address, hence mutable. The outer url keeps the form
    // without the language term, and that is the one the failure message below uses.
    IApplication::RunOnUiThread(
        [url]() mutable {
          Array<Ref<Object>> args(1);
          args[0] = New<java::util::ValueBox<String>>(url);
          // Event handlers get the address before the language term and the store rewriting are
          // applied.
          form::FormManagerBase::ProcessEvent(AppEventType::Browser, args);
          lastOpenBrowserFrame_ = IApplication::TotalFrames();
          url = AddLanguageTerm(url);
          const String package = MarketPackage(url, "<>");
          if (!package.IsNull()) {
            // Only the package is carried over, so the language term just added and any other
            // parameters of a market link are dropped.
            url = String(PLAY_STORE_WEB_PAGE) + package + HOUSE_AD_REFERRER +
                  String::FromInt(Config::PID);
          }
          util::Log::Info(u"[OpenURL] " + PageOf(url));
          if (!host::phone::OpenLink(url.ToUtf8())) {
            // The lambda returns nothing, so a failure leaves it as an exception, which the catch
            // below turns into the answer false.
            throw IllegalStateException(u"the link did not open");
          }
        },
        true);
    return true;
  } catch (const Exception& e) {
    if (Config::PRINT) util::Log::Info(u"ブラウザの起動に失敗しました。" + PageOf(url));
    return false;
  }
}

bool Canvas::JumpReview() {
  String portal = ::Settings::Global().GetString(Config::KEY_PORTAL_BASE, String(u""));
  // The slash is added only when it is missing, so the setting works in either form. A portal "p"
  // and product 12 give p/review/?gid=12&lh=en&action=write-review, to which OpenBrowser adds its
  // own _lh term.
  if (!portal.IsEmpty() && !portal.View().ends_with(u'/')) portal = portal + u"/";
  return OpenBrowser(portal + REVIEW_FOLDER + u"?gid=" + String::FromInt(Config::PID) + u"&lh=" +
                     (Language::Japanese() ? u"ja" : u"en") + u"&action=write-review");
}

void Canvas::OpenFolder(const String& path) {
  // The answer of the lambda is needed here, so the call has to wait for the UI thread.
  const bool opened =
      IApplication::RunOnUiThread([path] { return host::phone::OpenFolder(path.ToUtf8()); }, true);
  if (!opened) util::Log::Info(u"フォルダを開けませんでした。" + path);
}

String Canvas::ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) {
  return SelkaPlugin::ImeOnBlock(text, displayMode, inputMode);
}

void Canvas::Fullscreen(bool enable) {
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  // A request made during a capture is dropped, not kept for later; the caller has to ask again.
  if (manager && manager->IsCapturing()) return;
  SelkaPlugin::Fullscreen(enable);
}

namespace {

// The unit id for the player's language from "@ja id @en id", or the whole text without tags.
String AdUnitFor(const String& units) {
  if (!Contains(units, u'@')) return units;
  const std::string text = units.ToUtf8();
  const std::regex pattern(Language::Japanese() ? R"(@ja\s+([^\s@]+))" : R"(@en\s+([^\s@]+))");
  std::smatch match;
  // Tagged text that lacks the player's language gives an empty unit: "@ja 111" does so for a
  // player who does not use Japanese.
  if (!std::regex_search(text, match, pattern)) return u"";
  return String::FromUtf8(match[1].str());
}

void CreateBanner() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  const String unit = AdUnitFor(Config::AD_UNIT_ID);
  if (auto view =
          platform::AdMobPlugin::CreateAdMobView(Config::AD_SIZE, unit, Config::AD_LOCATION)) {
    canvas->admobView_ = New<platform::AdMobView>(view);
  }
  // The mark is cleared even if no view was made. admobView_ is then still null, so the next
  // UpdateAdMobView tries again.
  canvas->updateAdMobViewRun_ = false;
}

void RemoveBanner() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas->admobView_) canvas->admobView_->Dispose();
  canvas->admobView_ = nullptr;
  canvas->updateAdMobViewRun_ = false;
}

}  // namespace

bool Canvas::UpdateAdMobView() {
  // The mark keeps a second request from being posted while an earlier one still waits for the UI
  // thread.
  if (updateAdMobViewRun_ || !IApplication::GetReadyAd() || Config::TESSEL_EDITOR) return false;
  if (Config::ADMOB_ENABLE && admobView_ && Config::APPLI_TYPE == APPLITYPE_ANDROID &&
      util::TesselUtil::CheckTesselVersion(u"2018.1.0")) {
    const String height = SelkaPlugin::GetParam(u"ADMOB_SCREEN_HEIGHT");
    // A banner made for another screen height is removed and rebuilt: a stored "1920" on a screen
    // now 1080 high runs RemoveBanner and waits for it. That clears admobView_ and the mark, so
    // the creation below follows in the same call.
    if (!height.IsNull() && !height.IsEmpty() &&
        std::atoi(height.ToUtf8().c_str()) != host::ScreenHeight()) {
      updateAdMobViewRun_ = true;
      IApplication::RunOnUiThread(RemoveBanner, true);
    }
  }
  if (Config::ADMOB_ENABLE && !admobView_) {
    // The mark must be set before posting, because CreateBanner clears it; set afterwards, it
    // could stay on and block every later update.
    updateAdMobViewRun_ = true;
    IApplication::RunOnUiThread(CreateBanner, false);
    return true;
  }
  if (!Config::ADMOB_ENABLE && admobView_) {
    updateAdMobViewRun_ = true;
    IApplication::RunOnUiThread(RemoveBanner, false);
    return true;
  }
  return false;
}

// Unlike RemoveBanner this works on the calling thread and leaves updateAdMobViewRun_ alone. While
// ADMOB_ENABLE is on, a later UpdateAdMobView may create the banner again.
void Canvas::RemoveAdMobView() {
  if (admobView_) admobView_->Dispose();
  admobView_ = nullptr;
}

}  // namespace selka::tessel::ui
