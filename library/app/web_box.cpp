/*
 * Puts one interface over three web-view back ends and an editor dialog; the flags and
 * Config::TESSEL_EDITOR pick the path in most methods. A box is made by Create, placed by
 * SetViewRect, filled by LoadUrl and closed by Dispose. Embedded and editor loads stay in the
 * Loading state until OnLoaded or OnError ends them, while the two platform plug-ins count as
 * loaded at once. Callbacks, the close receiver and WebList hold counted references back to a box,
 * so Dispose has to unlink it. WebList and the list of receivers are shared by all boxes and are
 * used here without a lock.
 */
#include "library/app/web_box.h"

#include <algorithm>
#include <string>

#include "host/app/app.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/lang/j_thread.h"
#include "library/input/canvas.h"
#include "library/input/surface_manager_base.h"
#include "library/platform/native_dialog.h"
#include "library/platform/web_box_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using native::WebBoxPlugin;
using native::WebBoxPluginOld;

namespace {

constexpr char16_t PLAIN_WEB[] = u"http://";
constexpr char16_t SECURE_WEB[] = u"https://";
constexpr char16_t JUMP[] = u"jump";
constexpr char16_t EDITOR_KIND[] = u"web";
// The editor's windows are told apart by a colour of their own: 255, 254, 253 − n.
constexpr int32_t EDITOR_COLOR_R = 255;
constexpr int32_t EDITOR_COLOR_G = 254;
constexpr int32_t EDITOR_COLOR_B = 253;
// A scaled length can land a hair below a whole number in float, and the cast to int would then
// lose a pixel; this small addition lifts it back over.
constexpr float DEVICE_ROUNDING = 0.01f;
// The schemes a page may ask the device's browser to open: the web and the stores.
constexpr std::u16string_view OPENABLE_SCHEMES[] = {u"http", u"https", u"market", u"itms-apps",
                                                    u"itms-appss"};

// Built on first use, so a factory can be registered during static initialisation in any order,
// and never freed. Until then the slot holds an empty function, which tests false in the
// constructor.
WebBox::EmbeddedFactory& EmbeddedFactorySlot() {
  static WebBox::EmbeddedFactory* factory = new WebBox::EmbeddedFactory();
  return *factory;
}

std::u16string Lower(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return out;
}

// A web or store address: its scheme is one of the openable ones.
bool IsOpenableAddress(const String& url) {
  const std::u16string_view v = url.IsNull() ? std::u16string_view() : url.View();
  const size_t colon = v.find(u':');
  // Text without a colon, or starting with one, has no scheme and is refused. Only the part before
  // the first colon is compared, in lower case, so "HTTPS:x" passes as "https".
  if (colon == std::u16string_view::npos || colon == 0) return false;
  const std::u16string scheme = Lower(v.substr(0, colon));
  return std::find(std::begin(OPENABLE_SCHEMES), std::end(OPENABLE_SCHEMES), scheme) !=
         std::end(OPENABLE_SCHEMES);
}

String ReplaceAll(const String& text, std::u16string_view from, std::u16string_view to) {
  std::u16string s(text.View());
  // The search resumes after the inserted text, so a replacement is never scanned again: a match
  // at 0 replaced by 8 characters continues from 8.
  for (size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return String::FromUtf16(s);
}

Ptr<surface::SurfaceBase> FirstSurface() {
  Ptr<surface::SurfaceManagerBase> surfaces = Canvas::GetInstance()->GetSurfaceManager();
  if (!surfaces || surfaces->surfaceList_.empty()) return nullptr;
  return surfaces->surfaceList_.front();
}

// The ratio is a percentage: 50 units at a ratio of 150 give 75.01, which is cut to 75.
int32_t ToDevice(int32_t value, float scaleRatio) {
  return static_cast<int32_t>(static_cast<float>(value) * scaleRatio / 100 + DEVICE_ROUNDING);
}

}  // namespace

void WebBox::RegistEmbedded(EmbeddedFactory factory) { EmbeddedFactorySlot() = std::move(factory); }

std::vector<Ref<WebBox::WebBoxBehaviour>>& WebBox::WebBoxBehaviour::Live() {
  static auto* live = new std::vector<Ref<WebBoxBehaviour>>();
  return *live;
}

void WebBox::WebBoxBehaviour::OnWebViewClose(const String&) {
  if (Callback) Callback();
  Ref<WebBoxBehaviour> self(this);
  std::erase(Live(), self);
  // Dispose clears this member, so it is already null here when the callback has closed the box
  // itself.
  if (WebBox) WebBox->Dispose();
}

// The callback is kept only by the close receiver, which the editor and embedded paths return
// before making; in those modes it never runs.
WebBox::WebBox(Callback callback, WebBoxFlags flag) : flag_(flag) {
  if (Ptr<surface::SurfaceBase> first = FirstSurface()) {
    DisplayRect = type::Rect(first->GetX(), first->GetY(), first->GetWidth(), first->GetHeight());
  }
  if (WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Old) ||
      WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Embedded)) {
    Fullscreen = false;
  }
  if (Config::TESSEL_EDITOR) return;
  if (IsEmbedded()) {
    embeddedObject_ = New<Object>();
    if (EmbeddedFactorySlot()) embeddedView_ = EmbeddedFactorySlot()();
    if (Ptr<surface::SurfaceBase> first = FirstSurface()) {
      // The game size is in logical units, which SetViewRect scales to device pixels. The view is
      // made before this call because the margins are sent to it from there.
      SetViewRect(nullptr, first, 0, 0, first->GetGameWidth(), first->GetGameHeight());
    }
    return;
  }
  behaviour_ = New<WebBoxBehaviour>();
  behaviour_->Callback = std::move(callback);
  // Box and receiver now refer to each other, a cycle that lasts until Dispose clears both sides.
  behaviour_->WebBox = Ref<WebBox>(this);
  WebBoxBehaviour::Live().push_back(behaviour_);
  if (WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Old)) {
    WebBoxPluginOld::Create();
  } else {
    WebBoxPlugin::Create();
  }
}

WebBox::~WebBox() = default;

Ref<WebBox> WebBox::Create(Callback callback, WebBoxFlags flag) {
  if (!Config::TESSEL_EDITOR && !WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Embedded)) {
    // The platform view is tried before any box exists, so a failure returns null with no receiver
    // registered.
    const bool made = WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Old)
                          ? WebBoxPluginOld::Create()
                          : WebBoxPlugin::Create();
    if (!made) return nullptr;
  }
  return New<WebBox>(std::move(callback), flag);
}

void WebBox::SetViewRect(Ptr<Graphics> g, Ptr<surface::SurfaceBase> surface, int32_t x, int32_t y,
                         int32_t width, int32_t height) {
  // The drawing origin is in logical units too, so it is added before scaling, while the surface
  // position is in device pixels and is added after. With x 10, origin 5, ratio 200 and surface X
  // 30 the result is 15, then 30, then 60.
  if (g) {
    x += g->GetOriginX();
    y += g->GetOriginY();
  }
  if (surface) {
    const float r = surface->GetScaleRatio();
    x = ToDevice(x, r) + surface->GetX();
    y = ToDevice(y, r) + surface->GetY();
    width = ToDevice(width, r);
    height = ToDevice(height, r);
  }
  DisplaySurface = surface;
  DisplayRect = type::Rect(x, y, width, height);
  if (Config::TESSEL_EDITOR) return;
  if (IsEmbedded()) {
    UpdateMargins();
  } else if (WebBoxFlagsExtension::HasFlag(flag_, WebBoxFlags::Old)) {
    WebBoxPluginOld::SetViewRect(x, y, width, height);
  } else {
    WebBoxPlugin::SetViewRect(x, y, width, height);
  }
}

void WebBox::UpdateMargins() {
  if (!embeddedView_) return;
  const type::Rect& r = DisplayRect;
  // The component takes distances from the screen edges, not a size: on a screen 1000 wide, X 100
  // and Width 600 leave a right margin of 300.
  embeddedView_->SetMargins(r.X, r.Y, host::ScreenWidth() - (r.X + r.Width),
                            host::ScreenHeight() - (r.Y + r.Height), false);
}

void WebBox::LoadUrl(const String& url) {
  const bool plain = !url.IsNull() && url.View().find(PLAIN_WEB) != std::u16string_view::npos;
  // Each occurrence is replaced, including one inside a query string, and Url keeps the rewritten
  // address. A null address is passed on unchanged.
  Url = plain ? ReplaceAll(url, PLAIN_WEB, SECURE_WEB) : url;
  if (Config::TESSEL_EDITOR) {
    LoadInEditor();
    return;
  }
  if (!IsEmbedded()) {
    if (WebBoxFlagsExtension::HasFlag(flag_, WebBoxFlags::Old)) {
      WebBoxPluginOld::LoadUrl(Url);
    } else {
      WebBoxPlugin::LoadUrl(Url);
    }
    // The plug-ins report no load result to this class, so success is assumed here and
    // OnLoadSuccess does not run.
    LoadingState = LoadingStates::Success;
    return;
  }
  // Set before the component starts, because OnLoaded and OnError ignore reports that arrive in
  // any other state.
  LoadingState = LoadingStates::Loading;
  if (embeddedView_) {
    // The callbacks own a reference to the box, which owns the view; resetting the view in Dispose
    // breaks that loop.
    Ref<WebBox> self(this);
    embeddedView_->Init([self](const String& s) { self->OnJS(s); }, false, u"",
                        [self](const String& s) { self->OnError(s); }, nullptr,
                        [self](const String& s) { self->OnLoaded(s); }, true, 0, nullptr, nullptr);
    embeddedView_->LoadURL(Url);
  }
  UpdateMargins();
  // With either setting on, the page loads hidden and OnLoaded reveals it.
  SetVisible(!InvisibleLoading && !ShowProgress);
  WebList.push_back({0, Ref<WebBox>(this)});
}

WebBox::Entry& WebBox::EditorSlot() {
  for (Entry& e : WebList) {
    if (e.Box.Get() == this) return e;
  }
  for (Entry& e : WebList) {
    if (!e.Box) {
      e.Box = Ref<WebBox>(this);
      return e;
    }
  }
  // In the editor entries are emptied but not removed, so the count gives each new one its own
  // blue value: 253 for the first, 252 for the second. The returned reference is good only until
  // WebList next grows.
  const int32_t n = static_cast<int32_t>(WebList.size());
  WebList.push_back({Graphics::GetColorOfRGB(EDITOR_COLOR_R, EDITOR_COLOR_G, EDITOR_COLOR_B - n),
                     Ref<WebBox>(this)});
  return WebList.back();
}

// The editor shows the page in its dialog program; a full-screen page holds the screens until
// the program closes. Where the program cannot be started the page fails to load, and the
// screens are not held.
void WebBox::LoadInEditor() {
  SetVisible(!InvisibleLoading && !ShowProgress);
  LoadingState = LoadingStates::Loading;
  if (th_) {
    try {
      th_->Interrupt();
    } catch (const Exception&) {
    }
    th_ = nullptr;
  }
  Process = nullptr;
  const int32_t color = EditorSlot().Color;
  const String colorText = String::FromInt((color >> 16) & 0xFF) + u"," +
                           String::FromInt((color >> 8) & 0xFF) + u"," +
                           String::FromInt(color & 0xFF);
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  if (Fullscreen && manager) manager->SetPause(true);
  Ref<WebBox> self(this);
  const Array<String> shown = native::util::Dialog::ShowTesselDialog(
      [self](const Array<String>&) {
        // Dispose does not touch the pause, so the pause set for a full-screen page is lifted
        // here.
        if (self->Fullscreen) {
          if (Ptr<form::FormManagerBase> m = form::FormManagerBase::GetInstance()) {
            m->SetPause(false);
          }
        }
        self->Dispose();
      },
      {String(EDITOR_KIND), Fullscreen ? 1 : 0, colorText, Url});
  Process = native::util::Dialog::LastProcess();
  // Neither a reply nor a process means the program did not start, so its close callback cannot be
  // relied on to lift the pause. OnError takes effect because the state is still Loading.
  if (shown.IsNull() && !Process) {
    if (Fullscreen && manager) manager->SetPause(false);
    OnError(Url);
  }
}

void WebBox::SetVisible(bool visible) {
  if (!Config::TESSEL_EDITOR) {
    if (IsEmbedded()) {
      if (embeddedView_) embeddedView_->SetVisibility(visible);
    } else if (WebBoxFlagsExtension::HasFlag(flag_, WebBoxFlags::Old)) {
      WebBoxPluginOld::SetVisible(visible);
    } else {
      WebBoxPlugin::SetVisible(visible);
    }
  }
  Visibility = visible;
}

// Outside the editor the back end is asked, since its view may have changed without SetVisible; an
// embedded box without a view counts as hidden.
bool WebBox::Visible() {
  if (Config::TESSEL_EDITOR) return Visibility;
  if (IsEmbedded()) return embeddedView_ && embeddedView_->GetVisibility();
  return WebBoxFlagsExtension::HasFlag(flag_, WebBoxFlags::Old) ? WebBoxPluginOld::Visible()
                                                                : WebBoxPlugin::Visible();
}

void WebBox::SetJavaScriptEnabled(bool enabled) {
  if (Config::TESSEL_EDITOR || IsEmbedded()) return;
  if (WebBoxFlagsExtension::HasFlag(flag_, WebBoxFlags::Old)) {
    WebBoxPluginOld::SetJavaScriptEnabled(enabled);
  } else {
    WebBoxPlugin::SetJavaScriptEnabled(enabled);
  }
}

void WebBox::OpenAuthWebView(const String& url, WebBoxFlags flag) {
  if (Config::TESSEL_EDITOR || WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Embedded)) return;
  if (WebBoxFlagsExtension::HasFlag(flag, WebBoxFlags::Old)) {
    WebBoxPluginOld::OpenAuthWebView(url);
  } else {
    WebBoxPlugin::OpenAuthWebView(url);
  }
}

void WebBox::Back() {
  if (disposed_) return;
  // Only an embedded view has its history consulted; for the plug-ins, going back closes the box
  // at once.
  if (IsEmbedded() && embeddedView_ && embeddedView_->CanGoBack()) {
    embeddedView_->GoBack();
    return;
  }
  Dispose();
}

void WebBox::Dispose() {
  if (disposed_) return;
  // Set before any teardown, so a nested call, such as one from the close receiver, returns at
  // once.
  disposed_ = true;
  Ref<WebBox> self(this);
  if (Config::TESSEL_EDITOR) {
    Visibility = false;
    Process = nullptr;
    for (Entry& e : WebList) {
      // The entry stays with its colour, and EditorSlot hands it to the next box that needs one.
      if (e.Box.Get() == this) e.Box = nullptr;
    }
    return;
  }
  if (IsEmbedded()) {
    if (embeddedObject_) {
      SetVisible(false);
      embeddedView_.reset();
      embeddedObject_ = nullptr;
    }
    // LoadUrl adds an entry on each embedded load, so one box may have several. Going backwards
    // keeps the indices still to be visited valid after an erase.
    for (size_t i = WebList.size(); i-- > 0;) {
      if (WebList[i].Box.Get() == this) WebList.erase(WebList.begin() + static_cast<ptrdiff_t>(i));
    }
  } else if (WebBoxFlagsExtension::HasFlag(flag_, WebBoxFlags::Old)) {
    WebBoxPluginOld::Dispose();
  } else {
    WebBoxPlugin::Dispose();
  }
  if (behaviour_) {
    std::erase(WebBoxBehaviour::Live(), behaviour_);
    behaviour_->WebBox = nullptr;
    behaviour_ = nullptr;
  }
}

void WebBox::OnLoaded(const String& s) {
  // The first report settles a load: repeats, or a success after a failure, are ignored until
  // LoadUrl starts another.
  if (LoadingState != LoadingStates::Loading) return;
  LoadingState = LoadingStates::Success;
  if (OnLoadSuccess) OnLoadSuccess(s);
  SetVisible(true);
}

void WebBox::OnError(const String& s) {
  if (LoadingState != LoadingStates::Loading) return;
  LoadingState = LoadingStates::Failure;
  if (OnLoadFailure) OnLoadFailure(s);
}

// "jump@address" asks for the device's browser; only web and store addresses are opened, and
// any other jump is dropped. Every other message is the page's own, for its owner.
void WebBox::OnJS(const String& s) {
  const std::u16string_view v = s.IsNull() ? std::u16string_view() : s.View();
  const size_t at = v.find(u'@');
  // The split is at the first "@", so later ones stay in the address, and the command matches in
  // either case. Text such as "me@home" is not a jump and goes to OnMessage.
  if (at != std::u16string_view::npos && Lower(v.substr(0, at)) == JUMP) {
    const String address = String::FromUtf16(v.substr(at + 1));
    if (IsOpenableAddress(address)) Canvas::OpenBrowser(address);
    return;
  }
  if (OnMessage) OnMessage(s);
}

void WebBox::OnEditorMessage(const String& message) {
  if (message.IsNull() || message.IsEmpty()) return;
  // The first character selects the handler: "1abc" calls OnLoaded with "abc", and a lone "1"
  // passes empty text.
  const String rest = String::FromUtf16(message.View().substr(1));
  switch (message.View()[0]) {
    case u'0':
      OnError(rest);
      break;
    case u'1':
      OnLoaded(rest);
      break;
    case u'2':
      OnJS(rest);
      break;
    default:
      break;
  }
}

}  // namespace selka::tessel::ui
