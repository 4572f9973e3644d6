/*
 * Provides the font members that other code links against, each going straight to NotBuilt with
 * its name. No size, style or localize setting is stored.
 */
#include "library/media/font.h"

#include "library/core/exception.h"
#include "library/media/text_format.h"

namespace selka::tessel::ui {

// Both constructors end in NotBuilt, so neither completes a Font, and the copying one doesn't read
// its source.
Font::Font() { NotBuilt("Font::Font"); }
Font::Font(Ptr<Font>) { NotBuilt("Font::Font"); }
void Font::Set(Ptr<Font>) { NotBuilt("Font::Set"); }
void Font::Init() { NotBuilt("Font::Init"); }
void Font::Dispose() { NotBuilt("Font::Dispose"); }
void Font::SetSize(int32_t, bool) { NotBuilt("Font::SetSize"); }
void Font::AdjustFontSize(float) { NotBuilt("Font::AdjustFontSize"); }
// The text isn't measured: a width is neither computed nor returned, so layout can't go on from
// here.
int32_t Font::StringWidth(Ptr<TextFormat>, const String&) { NotBuilt("Font::StringWidth"); }
float Font::StringWidthF(Ptr<TextFormat>, const String&) { NotBuilt("Font::StringWidthF"); }
std::shared_ptr<host::text::Font> Font::GetFont() { NotBuilt("Font::GetFont"); }
host::text::FontStyle Font::GetFontStyle() { NotBuilt("Font::GetFontStyle"); }
int32_t Font::GetLocalizeScale() { NotBuilt("Font::GetLocalizeScale"); }
bool Font::IsNeedLocalizeScale() { NotBuilt("Font::IsNeedLocalizeScale"); }
int32_t Font::GetFontTextureScale() { NotBuilt("Font::GetFontTextureScale"); }
// Neither lock and unlock nor push and pop below keep any state, so nothing is nested or restored.
void Font::LockLocalizeSetting() { NotBuilt("Font::LockLocalizeSetting"); }
void Font::UnlockLocalizeSetting() { NotBuilt("Font::UnlockLocalizeSetting"); }
void Font::ClearLocalizeSettings() { NotBuilt("Font::ClearLocalizeSettings"); }
void Font::PushLocalizeSetting(bool) { NotBuilt("Font::PushLocalizeSetting"); }
void Font::PopLocalizeSetting() { NotBuilt("Font::PopLocalizeSetting"); }

}  // namespace selka::tessel::ui
