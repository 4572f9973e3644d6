#pragma once

// How every bridge of the platform layer reaches the phone: the three platform cases, and the one
// way a call is made, as a small task run on the UI thread that the caller waits for.

#include <optional>
#include <type_traits>
#include <utility>

#include "library/app/i_application.h"
#include "library/util/config.h"

namespace selka::tessel::native {

// The phone platform: the Android application type outside the engine's editor. Only there are
// the Java classes bound and called.
inline bool IsPhonePlatform() {
  using common::cfg::Config;
  return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::TESSEL_EDITOR;
}

// The development environment: inside the engine's editor.
inline bool IsEditor() { return common::cfg::Config::TESSEL_EDITOR; }

inline bool IsIphoneOutsideEditor() {
  using common::cfg::Config;
  return Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !Config::TESSEL_EDITOR;
}

// Runs `body` on the UI thread and waits for it: at once when called there, else queued while
// the caller blocks. Its result comes back to the caller, and so does its failure.
template <typename F>
auto OnUiThread(F body) -> std::invoke_result_t<F&> {
  using R = std::invoke_result_t<F&>;
  if constexpr (std::is_void_v<R>) {
    ui::IApplication::RunOnUiThread([&body] { body(); }, true);
  } else {
    std::optional<R> result;
    ui::IApplication::RunOnUiThread([&body, &result] { result.emplace(body()); }, true);
    return std::move(*result);
  }
}

}  // namespace selka::tessel::native
