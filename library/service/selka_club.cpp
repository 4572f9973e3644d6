#include "library/service/selka_club.h"

#include "library/app/i_application.h"
#include "library/core/settings.h"
#include "library/lang/language.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"

namespace selka::tessel::system {

namespace {

constexpr char16_t GUIDE_PAGE_JA[] = u"android/selkaclub/guide.html";
constexpr char16_t GUIDE_PAGE_EN[] = u"android/selkaclub/guide_en.html";

String PortalFolder() {
  String base = ::Settings::Global().GetString(common::cfg::Config::KEY_PORTAL_BASE, String(u""));
  if (!base.IsEmpty() && !base.View().ends_with(u'/')) base = base + u"/";
  return base;
}

}  // namespace

String SelkaClub::SITE_URL() {
  // Fixed at the first use, as the page of the language the player started in.
  static const String url =
      PortalFolder() +
      String::FromUtf16(util::Language::Japanese() ? GUIDE_PAGE_JA : GUIDE_PAGE_EN);
  return url;
}

bool SelkaClub::FinishActivity() {
  return ui::IApplication::RunOnUiThread([] { return native::SelkaPlugin::CloseSelkaClub(); },
                                         true);
}

}  // namespace selka::tessel::system
