// Outlined, shadowed and boxed texts. The outline and the shadow are copies of the text in the
// outline or shadow colour at small offsets, drawn in rings before the text itself; with font
// textures the platform renders the outline instead.

#include "library/app/i_application.h"
#include "library/core/scope_guard.h"
#include "library/lang/language.h"
#include "library/media/font.h"
#include "library/media/text_format.h"
#include "library/media/text_layout.h"
#include "library/platform/display_metrics.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::ui {

using selka::tessel::util::Language;

namespace {

// Used as a mask to find out whether an anchor says anything about the vertical position.
constexpr int32_t kVerticalAnchors =
    Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
// Screens finer than this (dots per inch per unit of scale and outline width) need one ring less.
constexpr float kFineScreen = 150;
// Box heights are not searched below this font size.
constexpr int32_t kSmallestBoxSize = 3;

const String kNull = u"null";

// The eight neighbours of a point, in units of the ring distance; the corners therefore lie
// farther out than the sides.
constexpr std::array<std::array<int32_t, 2>, 8> kOutline = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
// Right, down and both, so the shadow falls to the lower right.
constexpr std::array<std::array<int32_t, 2>, 3> kShadow = {{{1, 0}, {0, 1}, {1, 1}}};

// Calls `draw(x, y)` at every offset of every ring.
template <size_t N, typename F>
void ForEachCopy(const std::array<std::array<int32_t, 2>, N>& offsets, int32_t quality, float width,
                 float x, float y, F draw) {
  // There are `quality` + 1 rings, evenly spaced, and the last lies at the full width. Quality 1
  // and width 2 give rings at 1 and 2, which is 16 draws for an outline and 6 for a shadow.
  // Quality 0 still gives one ring.
  for (int32_t i = 1; i <= quality + 1; ++i) {
    const float d = width * static_cast<float>(i) / static_cast<float>(quality + 1);
    for (const auto& o : offsets) {
      draw(x + static_cast<float>(o[0]) * d, y + static_cast<float>(o[1]) * d);
    }
  }
}

bool HasLessThan(const String& text) { return text.View().find(u'<') != std::u16string_view::npos; }

// An anchor without a vertical part is centred in the height of its box.
int32_t LayoutAnchor(int32_t anchor) {
  return (anchor & kVerticalAnchors) == 0 ? anchor | Graphics::ANCHOR_MIDDLE : anchor;
}

}  // namespace

// Draws the outline in `color` first and the text in the current colour last, so that the text
// ends up on top. The format is used up by BeginText, hence the null format in the inner calls;
// passing it again would shift the position twice.
void Graphics::DrawStringBold(Ptr<TextFormat> lf, const String& str, float x, float y,
                              int32_t color, int32_t anchor) {
  const String text = Language::TranslateText(str.IsNull() ? kNull : str, true);
  // Leaves before BeginText, so that DrawStringBold2 is the one to apply the format.
  if (PeekAutoTextLayout() && HasLessThan(text)) {
    DrawStringBold2(lf, text, x, y, color, anchor);
    return;
  }
  const TextPrologue prologue = BeginText(lf, x, y, anchor);
  const int32_t saved = color_;
  // Restores the flag, the colour and the font together, also if a draw throws.
  ScopeGuard epilogue([&] {
    FontTextureBold_ = false;
    SetColor(saved);
    EndText(prologue);
  });
  if (font_->useFontTexture_) {
    // While this flag is set, DrawStringGui fetches the outlined texture, so one draw replaces all
    // the rings. It must be cleared before the text itself is drawn.
    FontTextureBold_ = true;
    SetColor(color);
    DrawString(nullptr, text, x, y, anchor);
    FontTextureBold_ = false;
  } else {
    SetColor(color);
    int32_t quality = outlineQuality_;
    // With an XDPI of 400, a scale ratio of 200 and an outline 1 wide this is 200, so one ring is
    // saved; an outline 2 wide gives 100 and keeps them all. The quality stops at 0, which still
    // leaves one ring.
    const float density = util::DisplayMetrics::XDPI * 100 /
                          static_cast<float>(IApplication::GetScaleRatio(false)) / outlineWidth_;
    if (density > kFineScreen) quality = std::max(0, quality - 1);
    // A text with line breaks can still reach the text layout through DrawString, so buttons are
    // hidden for the copies. The guard ends with this branch, which makes them visible again for
    // the final text.
    TextLayout::buttonVisible_ = false;
    ScopeGuard buttons([&] { TextLayout::buttonVisible_ = true; });
    ForEachCopy(kOutline, quality, outlineWidth_, x, y,
                [&](float ox, float oy) { DrawString(nullptr, text, ox, oy, anchor); });
  }
  SetColor(saved);
  DrawString(nullptr, text, x, y, anchor);
}

void Graphics::DrawStringBold(const String& str, float x, float y, int32_t color, int32_t anchor) {
  DrawStringBold(nullptr, str, x, y, color, anchor);
}

// The mark-up counterpart of DrawStringBold. It does not translate, and it draws every ring of
// `outlineQuality_` whatever the screen density.
void Graphics::DrawStringBold2(Ptr<TextFormat> lf, const String& str, float x, float y,
                               int32_t color, int32_t anchor) {
  const TextPrologue prologue = BeginText(lf, x, y, anchor);
  const int32_t saved = color_;
  ScopeGuard epilogue([&] {
    FontTextureBold_ = false;
    SetColor(saved);
    EndText(prologue);
  });
  const String text = str.IsNull() ? kNull : str;
  if (font_->useFontTexture_) {
    FontTextureBold_ = true;
    SetColor(color);
    DrawString2(nullptr, text, x, y, anchor);
    FontTextureBold_ = false;
  } else {
    SetColor(color);
    TextLayout::buttonVisible_ = false;
    ScopeGuard buttons([&] { TextLayout::buttonVisible_ = true; });
    // Colour tags would override the outline colour in the copies, so they are removed once before
    // the rings. The final draw uses the text with its tags.
    const String plain = TextLayout::RemoveColorTag(text);
    ForEachCopy(kOutline, outlineQuality_, outlineWidth_, x, y,
                [&](float ox, float oy) { DrawString2(nullptr, plain, ox, oy, anchor); });
  }
  SetColor(saved);
  DrawString2(nullptr, text, x, y, anchor);
}

void Graphics::DrawStringBold2(const String& str, float x, float y, int32_t color, int32_t anchor) {
  DrawStringBold2(nullptr, str, x, y, color, anchor);
}

// Works like DrawStringBold with the three shadow offsets, but always draws copies, also with font
// textures. Quality 0 and width 2 put copies at (2, 0), (0, 2) and (2, 2) from the text.
void Graphics::DrawStringShadow(Ptr<TextFormat> lf, const String& str, float x, float y,
                                int32_t color, int32_t anchor) {
  const String text = Language::TranslateText(str.IsNull() ? kNull : str, true);
  if (PeekAutoTextLayout() && HasLessThan(text)) {
    DrawStringShadow2(lf, text, x, y, color, anchor);
    return;
  }
  const TextPrologue prologue = BeginText(lf, x, y, anchor);
  const int32_t saved = color_;
  ScopeGuard epilogue([&] {
    SetColor(saved);
    EndText(prologue);
  });
  SetColor(color);
  ForEachCopy(kShadow, outlineQuality_, outlineWidth_, x, y,
              [&](float ox, float oy) { DrawString(nullptr, text, ox, oy, anchor); });
  // The caller's colour must be back before the last draw, which is the text itself.
  SetColor(saved);
  DrawString(nullptr, text, x, y, anchor);
}

void Graphics::DrawStringShadow(const String& str, float x, float y, int32_t color,
                                int32_t anchor) {
  DrawStringShadow(nullptr, str, x, y, color, anchor);
}

// The shadow is drawn without colour tags so that it keeps one colour throughout; the text on top
// keeps its tags.
void Graphics::DrawStringShadow2(Ptr<TextFormat> lf, const String& str, float x, float y,
                                 int32_t color, int32_t anchor) {
  const TextPrologue prologue = BeginText(lf, x, y, anchor);
  const int32_t saved = color_;
  ScopeGuard epilogue([&] {
    SetColor(saved);
    EndText(prologue);
  });
  const String text = str.IsNull() ? kNull : str;
  SetColor(color);
  const String plain = TextLayout::RemoveColorTag(text);
  ForEachCopy(kShadow, outlineQuality_, outlineWidth_, x, y,
              [&](float ox, float oy) { DrawString2(nullptr, plain, ox, oy, anchor); });
  SetColor(saved);
  DrawString2(nullptr, text, x, y, anchor);
}

void Graphics::DrawStringShadow2(const String& str, float x, float y, int32_t color,
                                 int32_t anchor) {
  DrawStringShadow2(nullptr, str, x, y, color, anchor);
}

// ---- Boxed texts ----------------------------------------------------------------------------

float Graphics::DrawText(Ptr<TextFormat> lf, const String& str, float x, float y, float width,
                         int32_t anchor) {
  // Two anchors are kept from here on: `anchor`, as the caller gave it, decides how y moves, and
  // `layoutAnchor` is what the layout receives.
  int32_t layoutAnchor = LayoutAnchor(anchor);
  // A negative width makes the box reach leftwards: x = 100 and width = -40 become x = 60 and
  // width = 40.
  if (width < 0) {
    x += width;
    width = -width;
  }
  // The localised-scale shift looks at the caller's anchor.
  int32_t callerAnchor = anchor;
  const TextPrologue prologue = BeginText(lf, x, y, callerAnchor);
  ScopeGuard epilogue([&] { EndText(prologue); });
  // BeginText puts the format's anchor into `callerAnchor`, which is not read again, so the
  // layout's anchor has to be taken from the format separately.
  if (lf && !Language::Japanese()) layoutAnchor = lf->GetAnchor(layoutAnchor);
  const String text = str.IsNull() ? kNull : str;
  int32_t h = font_->usedSize_;
  // The height is needed only to work out the top of a middle or bottom anchored box. If the text
  // is too wide, the loop looks for the largest size at which it fits, so the box is placed by the
  // reduced height.
  if ((anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) != 0 &&
      static_cast<float>(font_->StringWidth(nullptr, text)) > width) {
    // The scratch font is made once and kept for later calls; trying sizes on it leaves `font_`
    // alone.
    if (!DrawText_tmp) DrawText_tmp = New<Font>();
    DrawText_tmp->Set(font_);
    // The last size measured is 4. If that is still too wide, `h` ends at 3.
    for (h = font_->usedSize_; h > kSmallestBoxSize; --h) {
      DrawText_tmp->SetSize(h, false);
      if (static_cast<float>(DrawText_tmp->StringWidth(nullptr, text)) <= width) break;
    }
  }
  // Turns the anchor into the top edge of the box and takes its bit out, or the layout would apply
  // it a second time. With y = 100 and h = 20 the box starts at 90 for a middle anchor and at 80
  // for a bottom one.
  if (anchor & ANCHOR_MIDDLE) {
    layoutAnchor &= ~ANCHOR_MIDDLE;
    y -= static_cast<float>(h) * 0.5f;
  } else if (anchor & ANCHOR_BOTTOM) {
    layoutAnchor &= ~ANCHOR_BOTTOM;
    y -= static_cast<float>(h);
  }
  const Ref<graphics::RectangleF> drawn = TextLayout::Draw(
      this, text, x, y, width, static_cast<float>(h), color_, lineSpacing_, layoutAnchor, false);
  // The layout can return no rectangle, which counts as a width of 0.
  return drawn ? drawn->Width() : 0;
}

float Graphics::DrawText(const String& str, float x, float y, float width, int32_t anchor) {
  return DrawText(nullptr, str, x, y, width, anchor);
}

float Graphics::DrawTextBold(Ptr<TextFormat> lf, const String& str, float x, float y, float width,
                             int32_t color, int32_t anchor) {
  return DrawTextWithCopies(lf, str, x, y, width, color, anchor, false);
}

float Graphics::DrawTextBold(const String& str, float x, float y, float width, int32_t color,
                             int32_t anchor) {
  return DrawTextBold(nullptr, str, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(Ptr<TextFormat> lf, const String& str, float x, float y, float width,
                               int32_t color, int32_t anchor) {
  return DrawTextWithCopies(lf, str, x, y, width, color, anchor, true);
}

// A shadowed box given a negative width reaches leftwards from x.
float Graphics::DrawTextWithCopies(Ptr<TextFormat> lf, const String& str, float x, float y,
                                   float width, int32_t color, int32_t anchor, bool shadow) {
  // Shared by the outlined and the shadowed boxes. The copies and the text use the same box size
  // and layout anchor, so they are laid out alike and differ only in offset and colour.
  int32_t layoutAnchor = LayoutAnchor(anchor);
  if (shadow && width < 0) {
    x += width;
    width = -width;
  }
  int32_t callerAnchor = anchor;
  const TextPrologue prologue = BeginText(lf, x, y, callerAnchor);
  ScopeGuard epilogue([&] { EndText(prologue); });
  const String text = str.IsNull() ? kNull : str;
  // Read after BeginText, which may have changed the size. The box is always this high; there is
  // no search for a smaller height as in DrawText.
  const int32_t u = font_->usedSize_;
  if (anchor & ANCHOR_MIDDLE) {
    // Whole-number division: a size of 25 moves the box up by 12.
    y -= static_cast<float>(u / 2);
  } else if (anchor & ANCHOR_BOTTOM) {
    y -= static_cast<float>(u);
  }
  {
    // Pictographs are left out of the copies and appear once, with the text itself. The inner
    // block ends before that last draw, so the earlier setting is back in time.
    const bool pictographs = TextLayout::pictographVisible_;
    TextLayout::pictographVisible_ = false;
    ScopeGuard restore([&] { TextLayout::pictographVisible_ = pictographs; });
    // The copies get `color` as an argument, so `color_` stays untouched and serves the final
    // text.
    auto copy = [&](float ox, float oy) {
      TextLayout::Draw(this, text, ox, oy, width, static_cast<float>(u), color, lineSpacing_,
                       layoutAnchor, false);
    };
    if (shadow) {
      ForEachCopy(kShadow, outlineQuality_, outlineWidth_, x, y, copy);
    } else {
      ForEachCopy(kOutline, outlineQuality_, outlineWidth_, x, y, copy);
    }
  }
  const Ref<graphics::RectangleF> drawn = TextLayout::Draw(
      this, text, x, y, width, static_cast<float>(u), color_, lineSpacing_, layoutAnchor, false);
  return drawn ? drawn->Width() : 0;
}

float Graphics::DrawTextShadow(const String& str, float x, float y, float width, int32_t color,
                               int32_t anchor) {
  return DrawTextShadow(nullptr, str, x, y, width, color, anchor);
}

// Returns the natural width if it fits, otherwise the width at the first smaller size that does.
// The sign of `width` is ignored, matching boxes that reach leftwards.
float Graphics::TextWidth(Ptr<TextFormat> lf, const String& str, float width) {
  // Placeholders that BeginText needs as references; with `sizeOnly` set it leaves them alone.
  float x = 0, y = 0;
  int32_t anchor = ANCHOR_TOP_LEFT;
  const TextPrologue prologue = BeginText(lf, x, y, anchor, true);
  ScopeGuard epilogue([&] { EndText(prologue); });
  const String text = str.IsNull() ? kNull : str;
  float w = font_->StringWidthF(nullptr, text);
  if (width < 0) width = -width;
  if (width < w) {
    // Sizes are tried on a copy, so `font_` keeps its size; the guard disposes of the copy on
    // every exit.
    Ref<Font> f = New<Font>(font_);
    ScopeGuard dispose([&] { f->Dispose(); });
    // Sizes are lowered while they stay above the smallest box size.
    w = static_cast<float>(f->StringWidth(nullptr, text));
    // The smallest size tried is 4, so for a very narrow box the result can still be larger than
    // `width`.
    while (w > width && f->size_ > kSmallestBoxSize + 1) {
      f->SetSize(f->size_ - 1, false);
      w = static_cast<float>(f->StringWidth(nullptr, text));
    }
  }
  return w;
}

float Graphics::TextWidth(const String& str, float width) { return TextWidth(nullptr, str, width); }

}  // namespace selka::tessel::ui
