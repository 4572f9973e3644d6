#pragma once

// A web page over the game: a web view with a display rectangle, a loading state, callbacks for
// success, failure and the page's script messages, and back navigation. It drives one of three
// back ends chosen by its flags (the platform's in-app browser, its older in-app view, or an
// embedded web-view component), or in the engine's editor the editor's dialog program.
//
// The embedded component is a plug-in that a build may carry; one is made through the factory
// registered under `EMBEDDED_NAME`, and without one the box simply has no view. A script message
// "jump@address" opens the address in the device's browser, but only a web (http, https) or
// store address: a page must not be able to open local files or other kinds of link.

#include <cstdint>
#include <functional>
#include <vector>

#include "library/core/core.h"
#include "library/core/types/rect.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace selka::tessel::surface {
class SurfaceBase;
}
namespace java::lang {
class JThread;
}

namespace selka::tessel::ui {

enum class WebBoxFlags : int32_t { None = 0, Old = 1, Embedded = 2 };

struct WebBoxFlagsExtension {
  // Every bit of `flag` is set in `source`.
  static bool HasFlag(WebBoxFlags source, WebBoxFlags flag) {
    return (static_cast<int32_t>(source) & static_cast<int32_t>(flag)) ==
           static_cast<int32_t>(flag);
  }
};

// The embedded web-view component's public calls.
class IEmbeddedWebView {
 public:
  virtual ~IEmbeddedWebView() = default;
  using Callback = std::function<void(const String&)>;
  // The component's start: the script-message callback, whether the view is transparent, the
  // user agent, the error callback, the HTTP-error callback, the loaded callback, whether
  // zooming is enabled and three further settings that the box leaves at their defaults.
  virtual void Init(Callback onJS, bool transparent, const String& ua, Callback onError,
                    Callback onHttpError, Callback onLoaded, bool enableWKWebView,
                    int32_t contentMode, Callback onStarted, Callback onHooked) = 0;
  virtual void LoadURL(const String& url) = 0;
  virtual void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom,
                          bool relative) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual bool GetVisibility() = 0;
  virtual bool CanGoBack() = 0;
  virtual void GoBack() = 0;
};

class WebBox : public Object {
 public:
  enum class LoadingStates : int32_t { None = 0, Loading = 1, Success = 2, Failure = 3 };
  using Callback = std::function<void()>;
  using TextCallback = std::function<void(const String&)>;

  // The class name of the embedded component, and the name of the object that carries it.
  static constexpr char16_t EMBEDDED_NAME[] = u"WebViewObject";
  // Makes the embedded component; none registered means the build carries none.
  using EmbeddedFactory = std::function<std::unique_ptr<IEmbeddedWebView>()>;
  static void RegistEmbedded(EmbeddedFactory factory);

  // The receiver of the platform web view's close message, by object name "WebBox".
  class WebBoxBehaviour : public Object {
   public:
    static constexpr char16_t NAME[] = u"WebBox";
    std::function<void()> Callback;
    Ref<ui::WebBox> WebBox;
    // The platform calls it when its web view closes.
    void OnWebViewClose(const String& message);
    // The live receivers, oldest first; the platform finds the first by name.
    static std::vector<Ref<WebBoxBehaviour>>& Live();
  };

  // One shown box and its colour (the editor's dialog program finds its window by the colour).
  struct Entry {
    int32_t Color = 0;
    Ref<WebBox> Box;
  };
  static inline std::vector<Entry> WebList;

  static bool IsOld(int32_t flag) { return (flag & static_cast<int32_t>(WebBoxFlags::Old)) != 0; }
  static bool IsEmbedded(int32_t flag) {
    return (flag & static_cast<int32_t>(WebBoxFlags::Embedded)) != 0;
  }

  // `callback` runs when the platform's web view closes.
  WebBox(Callback callback, WebBoxFlags flag);
  ~WebBox() override;
  // None when the platform's web view cannot be made.
  static Ref<WebBox> Create(Callback callback, WebBoxFlags flag);

  bool IsEmbedded() const { return IsEmbedded(static_cast<int32_t>(flag_)); }
  void SetViewRect(Ptr<surface::SurfaceBase> surface, int32_t x, int32_t y, int32_t width,
                   int32_t height) {
    SetViewRect(nullptr, surface, x, y, width, height);
  }
  // Logical units of the surface (and relative to the drawing origin of `g`) into device pixels.
  void SetViewRect(Ptr<Graphics> g, Ptr<surface::SurfaceBase> surface, int32_t x, int32_t y,
                   int32_t width, int32_t height);
  // Plain "http://" addresses are loaded over "https://".
  void LoadUrl(const String& url);
  void SetVisible(bool visible);
  bool Visible();
  void SetJavaScriptEnabled(bool enabled);
  // Goes back a page of an embedded view that has one; otherwise closes the box.
  void Back();
  void Dispose();
  bool IsDispose() const { return disposed_; }
  static void OpenAuthWebView(const String& url, WebBoxFlags flag);

  // The component's and the editor program's callbacks.
  void OnLoaded(const String& s);
  void OnError(const String& s);
  void OnJS(const String& s);
  // One message of the editor's dialog program: "0" a load failure, "1" loaded, "2" a script
  // message, each followed by its text.
  void OnEditorMessage(const String& message);

  Ref<WebBoxBehaviour> behaviour_;
  WebBoxFlags flag_ = WebBoxFlags::None;
  type::Rect DisplayRect;
  Ref<surface::SurfaceBase> DisplaySurface;
  String Url;
  bool Visibility = false;
  bool Fullscreen = true;
  // The editor's dialog program; none here, where the editor has none.
  Ref<Object> Process;
  Ref<Object> embeddedObject_;
  std::unique_ptr<IEmbeddedWebView> embeddedView_;
  bool InvisibleLoading = false;
  bool ShowProgress = false;
  LoadingStates LoadingState = LoadingStates::None;
  Ref<java::lang::JThread> th_;
  TextCallback OnLoadSuccess;
  TextCallback OnLoadFailure;
  TextCallback OnMessage;

 private:
  void UpdateMargins();
  void LoadInEditor();
  // The editor colour slot of this box: its own entry, else a free one, else a new one.
  Entry& EditorSlot();
  bool disposed_ = false;
};

}  // namespace selka::tessel::ui
