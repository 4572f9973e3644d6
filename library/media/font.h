#pragma once

// A font setting: size, style and face, and whether its texts are rendered to images.

#include <cstdint>
#include <memory>

#include "host/text/font.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {

class TextFormat;

class Font : public Object {
 public:
  Font();
  explicit Font(Ptr<Font> font);
  void Set(Ptr<Font> font);
  void Copy(Ptr<Font> font) { Set(font); }
  // Resets the default size, style and face.
  void Init();
  void Dispose();
  void SetSize(int32_t size, bool usePreset);
  void AdjustFontSize(float scaleRatio);
  int32_t StringWidth(Ptr<TextFormat> lf, const String& text);
  int32_t StringWidth(const String& text) { return StringWidth(nullptr, text); }
  float StringWidthF(Ptr<TextFormat> lf, const String& text);
  float StringWidthF(const String& text) { return StringWidthF(nullptr, text); }
  std::shared_ptr<host::text::Font> GetFont();
  host::text::FontStyle GetFontStyle();
  int32_t GetLocalizeScale();
  bool IsNeedLocalizeScale();
  static int32_t GetFontTextureScale();
  static void LockLocalizeSetting();
  static void UnlockLocalizeSetting();
  static void ClearLocalizeSettings();
  static void PushLocalizeSetting(bool scale);
  static void PopLocalizeSetting();

  int32_t size_ = 0;
  int32_t usedSize_ = 0;
  int32_t fontScale_ = 100;
  bool useFontTexture_ = false;
};

}  // namespace selka::tessel::ui
