#pragma once

// The platform's two web views behind the in-game web box: `WebBoxPlugin` opens pages in the
// platform browser's tab over the game, `WebBoxPluginOld` is the older view inside the game's
// window. Every call runs on the UI thread and waits for it.

#include <cstdint>

#include "library/core/string.h"

namespace selka::tessel::native {

class WebBoxPlugin {
 public:
  WebBoxPlugin() = delete;
  // Whether a browser tab could be prepared.
  static bool Create();
  static void SetViewRect(int32_t x, int32_t y, int32_t width, int32_t height);
  static void LoadUrl(const String& url);
  static void Dispose();
  static bool Visible();
  static void SetVisible(bool visible);
  static void SetJavaScriptEnabled(bool enabled);
  static void OpenAuthWebView(const String& url);
};

class WebBoxPluginOld {
 public:
  WebBoxPluginOld() = delete;
  static bool Create();
  static void SetViewRect(int32_t x, int32_t y, int32_t width, int32_t height);
  static void LoadUrl(const String& url);
  static void Dispose();
  static bool Visible();
  static void SetVisible(bool visible);
  static void SetJavaScriptEnabled(bool enabled);
  static void OpenAuthWebView(const String& url);
};

}  // namespace selka::tessel::native
