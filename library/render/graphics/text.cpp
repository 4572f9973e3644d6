// Text drawing: one-line texts through a GUI label, a label queued in a batched block, a font
// texture or a text task on a target image; mark-up texts through the text layout; widths, the
// auto text layout switch and the reduced-font block.

#include <cmath>
#include <utility>

#include "host/gpu/gui.h"
#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/lang/language.h"
#include "library/media/font.h"
#include "library/media/text_format.h"
#include "library/media/text_layout.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/graphics/text_observer.h"
#include "library/render/image/image.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/profiler.h"

namespace selka::tessel::ui {

using selka::common::cfg::Config;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::Profiler;

namespace {

// The smallest size the reduced font tries; below it the size is taken untried.
constexpr int32_t kSmallestReducedSize = 6;

// A null string is drawn as the visible word null, so the drawing code below never passes a null
// text on.
const String kNull = u"null";

// `count` is the live depth, while `entries` never shrinks: slots at or above `count` hold old
// values that the next push overwrites.
struct AutoTextLayoutStack {
  std::vector<bool> entries;
  int32_t count = 0;
};

// Each thread has its own stack, so a push on one thread does not change how texts are drawn on
// another.
AutoTextLayoutStack& ThreadStack() {
  thread_local AutoTextLayoutStack stack;
  return stack;
}

// One observer serves the whole process; DrawStringGui tests it before calling, so an empty one
// simply means no reports.
TextObserver& Observer() {
  static TextObserver observer;
  return observer;
}

bool Contains(const String& text, char16_t unit) {
  return text.View().find(unit) != std::u16string_view::npos;
}

}  // namespace

// ---- Prologue and epilogue ------------------------------------------------------------------

Graphics::TextPrologue Graphics::BeginText(Ptr<TextFormat> lf, float& x, float& y, int32_t& anchor,
                                           bool sizeOnly) {
  // An `oldSize` of -1 means that no size was saved. Every call must be matched by EndText on the
  // same font, which is why callers put EndText in a scope guard straight away.
  TextPrologue p;
  const bool formatted = lf && !Language::Japanese();
  if (formatted) {
    // A format size of -1 means the format has no size of its own and the current one stays.
    if (lf->font_ != -1 && lf->font_ != font_->size_) {
      p.oldSize = font_->size_;
      font_->SetSize(lf->font_, true);
    }
    // With `sizeOnly` the position and anchor stay as passed, which is enough for measuring.
    if (!sizeOnly) {
      x = lf->GetX(x);
      y = lf->GetY(y);
      anchor = lf->GetAnchor(anchor);
    }
  }
  // The localised size applies only where the format does not fix a size, so the two never
  // compete.
  if ((!lf || lf->font_ == -1) && font_->IsNeedLocalizeScale()) {
    if (p.oldSize == -1) p.oldSize = font_->size_;
    const int32_t oldPixels = font_->usedSize_;
    font_->SetSize(font_->GetLocalizeScale(), true);
    // A text with neither a middle nor a bottom anchor is moved by half the change in height to
    // keep its vertical centre: going from 24 to 20 pixels moves y down by 2.
    if (!sizeOnly && (anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) == 0) {
      y += static_cast<float>(oldPixels - font_->usedSize_) * 0.5f;
    }
    Font::LockLocalizeSetting();
    p.locked = true;
  }
  return p;
}

// Undoes BeginText in reverse order: the lock goes first, then the size. A prologue that changed
// nothing makes this a no-op.
void Graphics::EndText(const TextPrologue& p) {
  if (p.locked) Font::UnlockLocalizeSetting();
  if (p.oldSize != -1) font_->SetSize(p.oldSize, true);
}

void SetTextObserver(TextObserver observer) { Observer() = std::move(observer); }

// ---- Plain text -----------------------------------------------------------------------------

std::array<float, 2> Graphics::TextScale(float u) const {
  // Sends a box half as wide as it is high through the current transform and compares the sizes.
  // The first result is the smaller axis scale, so glyphs never outgrow either axis; the second is
  // the transformed height. With u = 20 the box is 10 by 20; if it becomes 30 by 40, the result is
  // {2, 40}.
  const Ref<graphics::RectangleF> box = GetTransRectGUI(0, 0, u * 0.5f, u, transRectTmp_);
  const float w = box->Width(), h = box->Height();
  return {std::min(w / (u * 0.5f), h / u), h};
}

void Graphics::DrawString(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t anchor) {
  String text = str.IsNull() ? kNull : str;
  // Translation comes before the test for mark-up, since the test has to see the text that is
  // really drawn.
  text = Language::TranslateText(text, true);
  if (PeekAutoTextLayout() &&
      (Contains(text, u'<') || (lineSpacing_ != 0 && Contains(text, u'\n')))) {
    DrawString2(nullptr, text, x, y, anchor);
    return;
  }
  // The guards run in reverse order on every exit: the matrix block closes, the font is restored,
  // then the profiler sample ends.
  Profiler::Controller sample{Profiler::BeginSample(u"DrawString")};
  ScopeGuard closeSample([&] { sample.Dispose(); });
  const TextPrologue prologue = BeginText(lf, x, y, anchor);
  ScopeGuard epilogue([&] { EndText(prologue); });
  const bool block = BeginRenderMatrix(x, y);
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  if (isGUI_) {
    DrawStringGui(text, x, y, anchor);
  } else if (render_) {
    DrawStringTarget(text, x, y, anchor);
  }
}

// Labels are placed by their top left corner, so the anchor is first turned into plain x and y. A
// text 60 wide centred on x = 100 starts at 70.
void Graphics::DrawStringGui(const String& text, float x, float y, int32_t anchor) {
  const auto u = static_cast<float>(font_->usedSize_);
  if (anchor & ANCHOR_CENTER) {
    x -= font_->StringWidthF(text) / 2;
  } else if (anchor & ANCHOR_RIGHT) {
    x -= font_->StringWidthF(text);
  }
  if (anchor & ANCHOR_MIDDLE) {
    y -= u * 0.5f;
  } else if (anchor & ANCHOR_BOTTOM) {
    y -= u;
  } else if (fontScaleOffsetEnable_ && font_->fontScale_ != 0) {
    // Moves the text down by half of what the font scale took off its height. 24 pixels at a scale
    // of 80 were 30 unscaled, so y grows by (30 - 24) / 2 = 3. The zero test above protects the
    // division.
    const int32_t pixels = font_->usedSize_;
    y += static_cast<float>((pixels * 100 / font_->fontScale_ - pixels) / 2);
  }
  // The observer gets the translated text and two transformed corners, before the scale correction
  // to y below.
  if (const TextObserver& observer = Observer()) {
    const auto topLeft = GetTransPoint(x, y);
    const auto bottomRight = GetTransPoint(x + font_->StringWidthF(text), y + u);
    observer(text, topLeft[0], topLeft[1], bottomRight[0], bottomRight[1]);
  }
  const auto [ratio, h] = TextScale(u);
  // Font and style are copied only while `fontKeep_` is false, so a font change shows up here only
  // once that flag has been cleared. The size is set on every call.
  if (!fontKeep_) {
    guiStyle_.font = font_->GetFont();
    guiStyle_.style = font_->GetFontStyle();
    fontKeep_ = true;
  }
  // The small addition keeps a product such as 23.9995 from being cut down to 23.
  guiStyle_.size = static_cast<int32_t>(ratio * u + 0.001f);
  // Centres the glyphs when the axes are scaled differently. With u = 20, a ratio of 1 and a
  // height scale of 2, the glyphs cover 10 of the 20 units, so y moves down by 5. Equal scales
  // give 0.
  y += (u - ratio * u / (h / u)) * 0.5f;
  const auto p = GetTransPointGUI(x, y);

  // The blending below changes the shared style colour, so it must be put back for the next text.
  const EngineColor saved = guiStyle_.color;
  ScopeGuard restoreColor([&] { guiStyle_.color = saved; });
  // Adding fades the text through alpha, while replacing darkens its colour channels and leaves
  // alpha alone. A ratio of 255 changes nothing in either case.
  if (renderOperator_ == OP_ADD && renderSrcRatio_ <= 254) {
    guiStyle_.color.a *= static_cast<float>(renderSrcRatio_) / 255.0f;
  } else if (renderOperator_ == OP_REPL && renderSrcRatio_ <= 254) {
    const float f = static_cast<float>(renderSrcRatio_) / 255.0f;
    guiStyle_.color.r *= f;
    guiStyle_.color.g *= f;
    guiStyle_.color.b *= f;
  }
  // Only the string handed to drawing is converted; the anchor shifts and the observer have used
  // the text as it was before.
  const String drawn = Language::UnicodeToChanakya(text);

  if (font_->useFontTexture_) {
    // The style's alpha is carried over to the image as a pair of blend weights that add up to
    // 255: an alpha of 0.5 gives 127 and 128.
    const auto a = static_cast<int32_t>(guiStyle_.color.a * 255);
    const bool translucent = a <= 254;
    if (translucent) {
      PushRenderMode();
      SetRenderMode(OP_ADD, a, 255 - a);
    }
    ScopeGuard popMode([&] {
      if (translucent) PopRenderMode();
    });
    // Image pixels are divided by `k` to get drawing units: 200 pixels at a `scale_` of 200 are
    // drawn 100 wide.
    const float k = scale_ / 100;
    if (FontTextureBold_) {
      if (const Ptr<Image> image = GetFontTextureBold(drawn)) {
        // The outlined image starts one outline width further left and up, so that the letters
        // inside the outline keep their place.
        const float w = outlineWidth_;
        const auto iw = static_cast<float>(image->GetWidth());
        const auto ih = static_cast<float>(image->GetHeight());
        DrawScaledImage(image, x - w, y - w, iw / k, ih / k, 0, 0, iw, ih);
      }
    } else if (const Ptr<Image> image = GetFontTexture(drawn)) {
      const auto iw = static_cast<float>(image->GetWidth());
      const auto ih = static_cast<float>(image->GetHeight());
      DrawScaledImage(image, x, y, iw / k, ih / k, 0, 0, iw, ih);
    }
  } else if (glRender_) {
    // The list is a pool: entries below `glTextCount_` are queued, and those above it are reused
    // before a new one is made.
    if (static_cast<int32_t>(glTextList_.size()) < glTextCount_ + 1) {
      glTextList_.push_back(New<GLText>());
    }
    glTextList_[glTextCount_]->Init({p[0], p[1], 1, 2 * h}, drawn, guiStyle_, clipRegion_);
    ++glTextCount_;
  } else {
    UpdateGUIGroup();
    host::gui::Label({p[0], p[1], 1, 2 * h}, drawn.View(), guiStyle_);
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(u"* DrawString", 1);
  }
  if (Config::COUNT_ENABLE) ++Config::drawStringCount_;
}

// The anchor is left to the render task here, unlike in DrawStringGui, so x and y only get the
// scale correction and the density factor.
void Graphics::DrawStringTarget(const String& text, float x, float y, int32_t anchor) {
  const Ref<Font> f = GetFont();
  const auto u = static_cast<float>(f->usedSize_);
  const auto [ratio, h] = TextScale(u);
  const float density = offscreen_ ? offscreen_->useDensity : 1.0f;
  // The size must be set before `u2` is read, because the correction to y depends on the size the
  // font really uses afterwards.
  f->SetSize(static_cast<int32_t>(ratio * u), false);
  const auto u2 = static_cast<float>(f->usedSize_);
  y += (u2 - ratio * u2 / (h / u)) * 0.5f;
  render_->AddTextRenderTask(
      Image::TextRenderTask(text, density * x, density * y, anchor, color_, f));
}

void Graphics::DrawString(const String& str, float x, float y, int32_t anchor) {
  DrawString(nullptr, str, x, y, anchor);
}

void Graphics::DrawString(const String& str, float x, float y, int32_t anchor, int32_t color) {
  DrawString(nullptr, str, x, y, anchor, color);
}

void Graphics::DrawString(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t anchor,
                          int32_t color) {
  // The colour goes back through SetColor even if drawing throws.
  const int32_t saved = color_;
  SetColor(color);
  ScopeGuard restore([&] { SetColor(saved); });
  DrawString(lf, str, x, y, anchor);
}

void Graphics::DrawString(int64_t v, float x, float y, int32_t anchor) {
  DrawString(nullptr, String::FromInt(v), x, y, anchor);
}

void Graphics::DrawString(Ptr<TextFormat> lf, int64_t v, float x, float y, int32_t anchor) {
  DrawString(lf, String::FromInt(v), x, y, anchor);
}

void Graphics::DrawChars(Array<char16_t> data, float x, float y, int32_t off, int32_t len) {
  // Checked before anything is drawn. With 10 units, off = 4 and len = 6 is the longest range
  // allowed from there; len = 7 throws.
  if (off < 0 || len < 0 || off + len > data.Length()) {
    throw IndexOutOfBoundsException(u"DrawChars");
  }
  DrawString(nullptr, String::FromUtf16(data.Data() + off, len), x, y, ANCHOR_TOP_LEFT);
}

// ---- Mark-up text ---------------------------------------------------------------------------

void Graphics::DrawString2(Ptr<TextFormat> lf, const String& str, float x, float y,
                           int32_t anchor) {
  // Draws the text as given, without translating it; the format goes straight to the layout, so
  // BeginText is not used here.
  TextLayout::Draw(lf, this, str.IsNull() ? kNull : str, x, y, color_, anchor, false);
}

void Graphics::DrawString2(const String& str, float x, float y, int32_t anchor) {
  DrawString2(nullptr, str, x, y, anchor);
}

void Graphics::DrawString2(const String& str, float x, float y, int32_t anchor, int32_t color) {
  DrawString2(nullptr, str, x, y, anchor, color);
}

void Graphics::DrawString2(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t anchor,
                           int32_t color) {
  const int32_t saved = color_;
  SetColor(color);
  ScopeGuard restore([&] { SetColor(saved); });
  DrawString2(lf, str, x, y, anchor);
}

// ---- Widths ---------------------------------------------------------------------------------

int32_t Graphics::StringWidth(const String& text) { return font_->StringWidth(nullptr, text); }
int32_t Graphics::StringWidth(Ptr<TextFormat> lf, const String& text) {
  return font_->StringWidth(lf, text);
}
float Graphics::StringWidthF(const String& text) { return font_->StringWidthF(nullptr, text); }
float Graphics::StringWidthF(Ptr<TextFormat> lf, const String& text) {
  return font_->StringWidthF(lf, text);
}

// ---- Auto text layout -----------------------------------------------------------------------

void Graphics::PushAutoTextLayout(bool enable) {
  AutoTextLayoutStack& s = ThreadStack();
  // A new slot is needed only when the stack is deeper than it has ever been on this thread.
  if (static_cast<int32_t>(s.entries.size()) < s.count + 1) {
    s.entries.push_back(enable);
  } else {
    s.entries[s.count] = enable;
  }
  ++s.count;
}

bool Graphics::PopAutoTextLayout() {
  AutoTextLayoutStack& s = ThreadStack();
  // A surplus pop returns the default and leaves the depth at 0. Otherwise the result is the value
  // removed, not the one now in force.
  if (s.count <= 0) return autoTextLayout_;
  return s.entries[--s.count];
}

bool Graphics::PeekAutoTextLayout() {
  const AutoTextLayoutStack& s = ThreadStack();
  return s.count > 0 ? s.entries[s.count - 1] : autoTextLayout_;
}

// Affects the calling thread only; afterwards PeekAutoTextLayout gives the default again.
void Graphics::ClearAutoTextLayout() { ThreadStack().count = 0; }

// ---- Reduced font ---------------------------------------------------------------------------

int32_t Graphics::GetFontSize(int32_t widthMax, std::span<const String> strings) {
  // Measures with whatever font is current, so the loop below can reuse it after pushing a smaller
  // one. An empty list always fits.
  auto fits = [&] {
    for (const String& s : strings) {
      if (StringWidth(Language::LT(s, u"")) > widthMax) return false;
    }
    return true;
  };
  // -1 tells the caller that the current size will do.
  if (fits()) return -1;
  // Sizes go down one at a time, so the first that fits is the largest. From 8 the loop tries 7
  // and 6, then returns 5 without measuring it.
  for (int32_t size = font_->usedSize_ - 1;; --size) {
    if (size < kSmallestReducedSize) return size;
    PushFont(size);
    const bool ok = fits();
    PopFont();
    if (ok) return size;
  }
}

// Returns how many pixels the font lost, or 0 if nothing was pushed: going from 24 to 18 returns
// 6. The state is one flag and not a depth, so each block must be ended before the next begins.
int32_t Graphics::BeginReduceFont(int32_t widthMax, std::span<const String> strings) {
  if (Language::IsShortWords()) return 0;
  const int32_t size = GetFontSize(widthMax, strings);
  if (size == -1) return 0;
  // Must be read before PushFont, which changes the current size.
  const int32_t u = font_->usedSize_;
  PushFont(size);
  beginReduceFont_ = true;
  return u - size;
}

// May be called even if BeginReduceFont pushed nothing, since the flag decides whether there is a
// font to pop.
void Graphics::EndReduceFont() {
  if (beginReduceFont_) PopFont();
  beginReduceFont_ = false;
}

// ---- Queued labels --------------------------------------------------------------------------

void Graphics::GLText::Init(const host::gpu::Rect& pos, const String& text,
                            const host::gui::TextStyle& style, Ptr<graphics::Rectangle> clip) {
  // The style is copied field by field because the caller's style changes again before the queue
  // is drawn; DrawStringGui restores its colour right after queueing.
  Position = pos;
  Text = text;
  Font = style.font;
  Size = style.size;
  Style = style.style;
  Color = style.color;
  // Entries are reused, so `Clip` may still hold an older rectangle; `IsClip` tells whether it
  // counts.
  IsClip = static_cast<bool>(clip);
  Log = util::Log::IsLoggingDrawCall;
  if (clip) Clip->Set(clip);
}

}  // namespace selka::tessel::ui
