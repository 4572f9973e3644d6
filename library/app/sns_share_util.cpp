/*
 * Passes a text, a link and an optional picture to the share chooser by way of a short-lived scene
 * object. ShareText goes straight to Share, whose behaviour opens the chooser from Begin.
 * ShareScreenshot2 starts a capture first; its callback reaches Share through ShareCaptured with a
 * path, and the behaviour then polls for that file at the end of each frame. Texts are translated
 * at the two entry points, so Share and ShareCaptured expect finished text.
 */
#include "library/app/sns_share_util.h"

#include <filesystem>

#include "host/store/data_folder.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/input/canvas.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/lang/language.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using common::cfg::Config;
using native::SelkaPlugin;

namespace {

// Turns a missing link into an empty text, so the later steps do not meet a null one.
String Given(const String& text) { return text.IsNull() || text.IsEmpty() ? String(u"") : text; }

// A text to share: translated, with its "<br>" marks as line breaks.
String ShareableText(const String& text) {
  if (text.IsNull() || text.IsEmpty()) return u"";
  // Translation comes first, so "<br>" marks that the translated text brings in are replaced as
  // well.
  return StringUtil::Replace(Language::LT(text, u""), u"<br>", u"\n");
}

// The root of the device's shared storage: the application's persistent data folder up to its
// "/Android" part, where the platform keeps the applications' own folders.
String SharedStorageRoot() {
  Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  String path = app && !app->GetDataPath().IsNull()
                    ? app->GetDataPath()
                    : String::FromUtf8(host::DataFolder::Current().Root().string());
  const std::u16string_view view = path.View();
  // Cuts at the first match: "/storage/emulated/0/Android/data/x/files" becomes
  // "/storage/emulated/0". A path without that part is used whole.
  const size_t android = view.find(u"/Android");
  return android == std::u16string_view::npos ? path : String::FromUtf16(view.substr(0, android));
}

bool FileExists(const String& path) {
  // With the error code, a failed lookup counts as "not there yet" instead of throwing. A
  // directory of that name does not count either.
  std::error_code error;
  return std::filesystem::is_regular_file(path.ToUtf8(), error);
}

}  // namespace

void SNSShareUtil::ShareBehaviour::Begin(const String& text, const String& url,
                                         const String& imagePath) {
  text_ = text;
  url_ = url;
  imagePath_ = imagePath;
  // A null path, not an empty one, means that there is no picture to wait for.
  if (imagePath_.IsNull()) Open();
}

void SNSShareUtil::ShareBehaviour::OnEndOfFrame() {
  if (!seen_) {
    seen_ = FileExists(imagePath_);
    return;
  }
  Open();
}

void SNSShareUtil::ShareBehaviour::Open() {
  Ptr<ui::SceneObject> object = GetSceneObject();
  // The fields are still read after this call, so the order needs a Destroy that leaves the
  // component alive until the method returns.
  ui::Scene::Destroy(object);
  SelkaPlugin::ShowShareChooser(text_, url_, imagePath_);
}

void SNSShareUtil::ShareText(const String& text, const String& url) {
  Share(ShareableText(text), Given(url));
}

void SNSShareUtil::Share(const String& text, const String& url, const String& imagePath) {
  Ref<ui::SceneObject> object = ui::Scene::Create(ShareBehaviour::OBJECT_NAME);
  object->AddComponent<ShareBehaviour>()->Begin(text, url, imagePath);
}

Array<String> SNSShareUtil::GetCaptureTables() {
  return Array<String>::Of({String::FromInt(ui::Canvas::GetWidth()) + u":" +
                            String::FromInt(ui::Canvas::GetHeight()) + u",_share_screenshot"});
}

void SNSShareUtil::ShareScreenshot2(const String& text, const String& url,
                                    OnCaptureCompleted method) {
  // Both texts are prepared now and copied into the callback, so they do not depend on the
  // caller's references when the capture ends.
  const String shareText = ShareableText(text);
  const String shareUrl = Given(url);
  // Has to come before the capture; afterwards it could remove the new picture.
  SelkaPlugin::DeleteTmpCaptureDirectory();
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  manager->Capture(
      surface::SurfaceManagerBase::GetCurrentSurface(), GetCaptureTables(),
      [shareText, shareUrl, method](Array<String> files) {
        ShareCaptured(shareText, shareUrl, method, files);
      },
      false, true);
}

void SNSShareUtil::ShareCaptured(const String& text, const String& url,
                                 const OnCaptureCompleted& method, const Array<String>& files) {
  // Runs before the check for pictures, so the caller also hears of a capture that took none.
  if (method) method();
  if (files.IsNull() || files.Length() == 0) return;
  const String path = SharedStorageRoot() + SHARED_FOLDER + files[0];
  if (Config::PRINT) Log::Println(u"[SNSShareUtil.ShareScreenshot] textureUrl = " + path);
  Share(text, url, path);
}

void SNSShareUtil::ShareScreenshot(const String&, const String&, OnCaptureCompleted method) {
  Log::Info(u"ストレージにアクセス出来ないのでこの機能は廃止中");
  // The wait has its own thread so that the caller is not held up; the callback is copied because
  // this function returns first.
  Ref<java::lang::JThread> waiter = New<java::lang::JThread>([method] {
    java::lang::JThread::Sleep(OUT_OF_SERVICE_WAIT);
    if (method) ui::IApplication::RunOnUiThread(method, false);
  });
  waiter->Start();
}

}  // namespace selka::tessel::util
