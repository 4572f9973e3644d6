// Drawing a laid-out text, its typewriter, the one-shot drawing through the layout cache, and
// the blocks' own drawing: text, outlines, emphasis dots, readings and button glyphs.

#include <algorithm>
#include <climits>

#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/scope_guard.h"
#include "library/lang/language.h"
#include "library/media/text/font.h"
#include "library/media/text/text_format.h"
#include "library/media/text/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/profiler.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using java::lang::JInteger;
using java::lang::JSystem;
using R::Library::Zudovave;
using util::Language;

namespace {

// One typewriter step is 50 milliseconds; speeds count thousandths of a character per step.
constexpr int64_t kStepMillis = 50;
// `pos_` uses the same unit, so a position of 2400 means two characters shown and the third 40
// percent of the way there.
constexpr int32_t kMilli = 1000;
constexpr int32_t kButtonCellPixels = 12;
constexpr float kButtonSheetScale = 0.25f;
constexpr int32_t kShownButtonWidth = 12;
constexpr float kDebugFrameMargin = 2;

// Tag parameters are free text, so a number that does not parse counts as 0 and the exception does
// not stop the drawing.
int32_t ParseOr0(const String& text) {
  try {
    return JInteger::ParseInt(text);
  } catch (const Exception&) {
    return 0;
  }
}

// Blocks and the emphasis and reading painters work on a duplicate, so resizing or disposing it
// leaves the source font as it was.
Ref<Font> CopyOf(Ptr<Font> font) { return Font::Duplicate(font); }

// A block that opens a line after a line feed begins with it; the line is already placed.
String WithoutLeadingFeeds(const String& text) {
  std::u16string_view v = text.View();
  size_t skip = 0;
  while (skip < v.size() && (v[skip] == u'\n' || v[skip] == u'\r')) ++skip;
  return skip == 0 ? text : String::FromUtf16(v.substr(skip));
}

}  // namespace

// ---- blocks ----

TextLayout::TextBlock::TextBlock(Ptr<TextLayout> parent, Ptr<Font> font, int32_t color,
                                 int32_t blink)
    : parent_(parent), font_(CopyOf(font)), color_(color), blink_(blink) {}

// The font was duplicated in the constructor and belongs to this block alone, so it can be
// disposed without touching the layout's own font.
void TextLayout::TextBlock::Dispose() {
  if (font_) font_->Dispose();
  font_ = nullptr;
  text_ = u"";
}

void TextLayout::TextBlock::DrawStringBold(Ptr<Graphics> g, Ptr<Font> font, const String& text,
                                           float x, float y, int32_t color) {
  g->PushFont(font);
  ScopeGuard pop([&] { g->PopFont(); });
  g->DrawStringBold(text, x, y, color);
}

// The return value is the block's share of the typewriter budget, and the layout subtracts it
// before drawing the next block. Blocks that are blinked off, hidden or outside the box must still
// return their share, or the text after them would appear too early.
int32_t TextLayout::TextBlock::Draw(Ptr<Graphics> g, float x, float y, float boxY, float boxH,
                                    int32_t len) {
  float a = x_;
  float b = y_;
  const bool local = g->CheckLocalMatrix();
  if (local) {
    // With a local matrix active the block's offset goes into the matrix, and `a` and `b` restart
    // at 0 so that it is not applied twice.
    g->PushMatrix(Matrix::TranslateTemporary(a, b));
    a = b = 0;
  }
  const bool translate = Language::InternalTranslateEnable;
  const bool chanakya = Language::UnicodeToChanakyaEnable;
  Language::InternalTranslateEnable = false;
  Language::UnicodeToChanakyaEnable = false;
  // Both language switches are static and so shared by all drawing. The guard restores them and
  // pops the matrix on each return path below, including the early ones.
  ScopeGuard restore([&] {
    Language::InternalTranslateEnable = translate;
    Language::UnicodeToChanakyaEnable = chanakya;
    if (local) g->PopMatrix();
  });
  if (isPictograph_) {
    if (len <= 0) return 0;
    DrawPictograph(g, a, b, x, y, boxY, boxH);
    return 1;
  }
  a += x;
  b += y;
  if (isButton_) {
    if (buttonVisible_) DrawButton(g, a, b);
    // A hidden button still counts as one character, so switching buttons off does not change the
    // pace of the text around it.
    return 1;
  }
  const int32_t k = std::min(len, text_.Length());
  const auto used = static_cast<float>(font_->usedSize_);
  // `blinkCnt_` runs from 0 to twice `blink_` minus 1. With `blink_` 3 the block shows for counts
  // 0 to 2 and is hidden for 3 to 5. A `blink_` of 0 means it does not blink.
  const bool steady = blink_ < 1 || blinkCnt_ < blink_;
  // Skips blocks scrolled wholly out of the box, and a height of -1 turns the test off. For a box
  // from 100 to 150 and a 20 pixel font, a block at 70 ends at 90 and is skipped, while one at 85
  // ends at 105 and is drawn.
  const bool inBand = boxH == -1 || (y_ + y <= boxY + boxH && y_ + y + used >= boxY);
  if (!steady || len <= 0 || !inBand) return k;
  const String shown = k == text_.Length() ? text_ : String::FromUtf16(text_.View().substr(0, k));
  // Leading feeds count towards `k` but are not drawn. For a line feed followed by "AB" and `len`
  // 2, the block takes two characters and draws only "A".
  const String drawn = WithoutLeadingFeeds(shown);
  g->SetColor(color_);
  // The outline is drawn only for a fully opaque colour. A colour whose top byte is below 0xFF, as
  // during a fade, goes through the plain path without an outline.
  if (isBold_ && ((color_ >> 24) & 0xFF) == 0xFF) {
    DrawStringBold(g, font_, drawn, a, b, borderColor_);
  } else {
    font_->Draw(g, drawn, a, b);
  }
  // In Japanese, emphasis dots take the place of readings on the same block. In other languages
  // the dots are left out and an emphasised block can still show its readings.
  if (isEmphasis_ && Language::Japanese()) {
    DrawEmphasis(g, drawn, a, b);
  } else if (!textRubies_.empty()) {
    Ref<TextLayout> parent = parent_.Lock();
    if (parent && parent->rubyEnable_) DrawRubies(g, x, y, k);
  }
  return k;
}

void TextLayout::TextBlock::DrawButton(Ptr<Graphics> g, float a, float b) {
  const auto u = static_cast<float>(font_->usedSize_);
  g->PushMatrix(Matrix::TranslateTemporary(u * 0.5f + 1, u * 0.5f));
  // The button sheet is drawn at a quarter of its size, then scaled again by font size over 12. A
  // 24 pixel font gives 0.25 * 2, half the sheet's size, and a 12 pixel font needs no third
  // matrix.
  g->PushMatrix(Matrix::ScaleTemporary(kButtonSheetScale, kButtonSheetScale, 0, 0));
  const bool scaled = font_->usedSize_ != kButtonCellPixels;
  if (scaled) {
    const float f = u / kButtonCellPixels;
    g->PushMatrix(Matrix::ScaleTemporary(f, f, 0, 0));
  }
  const bool cancel = Zudovave::AutoCancelJoystick;
  Zudovave::AutoCancelJoystick = false;
  // Pops exactly as many matrices as were pushed, two or three depending on `scaled`, and puts the
  // static joystick switch back for other callers.
  ScopeGuard restore([&] {
    Zudovave::AutoCancelJoystick = cancel;
    if (scaled) g->PopMatrix();
    g->PopMatrix();
    g->PopMatrix();
  });
  const int32_t frame = pictographParam_.empty() ? 0 : ParseOr0(pictographParam_[0]);
  const int32_t layer = pictographParam_.size() < 2 ? 0 : ParseOr0(pictographParam_[1]);
  Zudovave::DrawButtons(g, static_cast<int32_t>(a), static_cast<int32_t>(b), frame, layer, true,
                        true);
}

// Draws one dot above each character, in a copy of the font at 75 percent, so size 20 gives dots
// of size 15. `shown` arrives without its leading feeds, so feeds get no dot and do not shift the
// others.
void TextLayout::TextBlock::DrawEmphasis(Ptr<Graphics> g, const String& shown, float a, float b) {
  const Ref<Font> ef = CopyOf(font_);
  ef->SetSize(font_->size_ * GetEmphasisFontScale() / 100, true);
  const auto eu = static_cast<float>(ef->usedSize_);
  const float dw = ef->StringWidthF(u"・");
  Ref<TextLayout> parent = parent_.Lock();
  const auto ls = static_cast<float>(parent ? parent->lineSpace_ : 0);
  const std::u16string_view v = shown.View();
  for (size_t i = 0; i < v.size(); ++i) {
    const auto cw = static_cast<float>(font_->StringWidth(String::FromUtf16(v.substr(i, 1))));
    // Each dot is centred on its character and in the line gap above, then lowered by one pixel.
    // With a line space of 19 and a dot height of 15, the dot's top is at b - 15 - (2 - 1), which
    // is b - 16.
    ef->Draw(g, u"・", a + cw * 0.5f - dw * 0.5f, b - eu - ((ls - eu) * 0.5f - 1));
    a += cw;
  }
}

// Readings use a copy of the font at 40 percent, so size 20 gives size 8. They are centred in the
// gap above the line, a quarter pixel lower.
void TextLayout::TextBlock::DrawRubies(Ptr<Graphics> g, float x, float y, int32_t shownLength) {
  const Ref<Font> rf = CopyOf(font_);
  rf->SetSize(font_->size_ * GetRubyFontScale() / 100, true);
  const auto ru = static_cast<float>(rf->usedSize_);
  Ref<TextLayout> parent = parent_.Lock();
  const auto ls = static_cast<float>(parent ? parent->lineSpace_ : 0);
  const float o = (ls - ru) * 0.5f - 0.25f;
  // A value of -1 means the block is fully revealed and no reading is held back. Otherwise this is
  // the right edge of the revealed text, and a reading waits until that edge has passed the
  // reading's own left edge.
  float shownRight = -1;
  if (shownLength < text_.Length()) {
    shownRight =
        x_ + x + font_->StringWidthF(String::FromUtf16(text_.View().substr(0, shownLength)));
  }
  for (const TextRuby& r : textRubies_) {
    const auto rw = static_cast<float>(rf->StringWidth(r.text_) / 2);
    const float left = r.x_ + x - rw;
    if (shownRight >= 0 && left >= shownRight) continue;
    rf->Draw(g, r.text_, left, r.y_ + y - ru - o);
  }
}

int32_t TextLayout::TextBlock::StringWidth(int32_t len, float& width) {
  if (isPictograph_) return PictographWidth(len, width);
  if (isButton_) {
    width = kShownButtonWidth;
    return 1;
  }
  const int32_t k = std::min(len, text_.Length());
  width =
      k == 0 ? 0
             : static_cast<float>(font_->StringWidth(String::FromUtf16(text_.View().substr(0, k))));
  return k;
}

// ---- drawing a layout ----

void TextLayout::Draw(Ptr<Graphics> g, float dx, float dy, float scrollV) {
  bool squeezed = false;
  if (g->CheckLocalMatrix()) {
    // Measures how the current transform stretches one character cell. If it shrinks height more
    // than width, the text is narrowed to match: scales of 2 across and 1 down push a horizontal
    // factor of 0.5. The opposite case is left alone.
    const float cellW = font_->GetWidth();
    const auto cellH = static_cast<float>(font_->usedSize_);
    if (cellW > 0 && cellH > 0) {
      const Ref<graphics::RectangleF> cell = g->GetTransRectGUI(0, 0, cellW, cellH, nullptr);
      const float sx = cell->Width() / cellW;
      const float sy = cell->Height() / cellH;
      if (sx > 0 && sy / sx < 1) {
        g->PushMatrix(Matrix::ScaleTemporary(sy / sx, 1, 0, 0));
        squeezed = true;
      }
    }
  }
  g->BeginLocalCoordinationRef(dx, dy);
  Graphics::PushAutoTextLayout(false);
  bool localized = false;
  bool clipped = false;
  // Undoes the state on every exit, exceptions included. `localized`, `clipped` and `squeezed` are
  // set only after the matching push, so a throw during the layout pass below pops nothing that
  // was not pushed. `draw_` stops at `INT_MAX` so that it cannot overflow.
  ScopeGuard restore([&] {
    if (localized) Font::PopLocalizeSetting();
    g->EndLocalCoordination();
    if (squeezed) g->PopMatrix();
    Graphics::PopAutoTextLayout();
    if (clipped) g->PopClip();
    if (draw_ < INT_MAX) ++draw_;
  });
  // Blocks are laid out for one graphics scale, so a change of scale rebuilds them. Readings are
  // stored in the blocks and must be placed again after the blocks are made.
  if (g->GetScale() != scaleRatio_) {
    scaleRatio_ = g->GetScale();
    MakeTextBlocks();
    MakeTextRubies();
  }
  Font::PushLocalizeSetting(false);
  localized = true;
  const float margin = Language::Japanese() ? 0.0f : (height_ > 0 ? 2.0f : 0.0f);
  if (renderRectVisible_ && width_ != -1 && height_ != -1) {
    g->SetColor(0, 255, 0);
    g->DrawRect2(dx - kDebugFrameMargin, dy - kDebugFrameMargin, width_ + 4, height_ + 4);
  }
  // Marks text that was shrunk below the checked size with a double red frame. A check size of 0
  // turns this off, and -1 compares against the font's own used size.
  if (textCheckSize_ != 0 && autoScale_ && width_ != -1 && height_ != -1) {
    const int32_t check = textCheckSize_ == -1 ? font_->usedSize_ : textCheckSize_;
    const int32_t rendered = GetRenderingFontSize();
    if (rendered != -1 && rendered < check && rendered != font_->usedSize_) {
      g->SetColor(255, 0, 0);
      g->DrawRect2(dx - 2, dy - 2, width_ + 4, height_ + 4);
      g->DrawRect2(dx - 3, dy - 3, width_ + 6, height_ + 6);
    }
  }
  if (overArea_) {
    // An unbounded box height cuts nothing off below.
    const float clipH = height_ == -1 ? static_cast<float>(INT_MAX / 2) : margin + height_;
    g->ClipRect(dx, dy, width_, clipH, true);
    clipped = true;
  }
  // The budget of whole characters to reveal. With `pos_` 7500 it is 7: a five character block
  // takes 5, a pictograph 1, and the next text block shows its first character.
  int32_t n = pos_ / kMilli;
  for (const Ref<TextBlock>& block : textBlocks_) {
    if (n <= 0) break;
    // Only the text position is scrolled. The unscrolled `dy` is passed as the box top, so blocks
    // are tested against the fixed box.
    n -= block->Draw(g, dx, dy - scrollV, dy, height_, n);
  }
}

// ---- the typewriter ----

void TextLayout::Frame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // A `beginTime_` of 0 means not started. Starting one step in the past lets the first call
  // already show a character at speed 1000.
  if (beginTime_ == 0) beginTime_ = now - kStepMillis;
  const int64_t frame = IApplication::TotalFrames();
  // Calling `Frame` again within the same application frame adds 50 milliseconds to the
  // typewriter's clock, so repeated calls fast-forward the text even though real time has barely
  // moved.
  if (lastAppFrame_ == frame) timeOffset_ += kStepMillis;
  lastAppFrame_ = frame;
  if (flushed_) {
    // Shown whole until the text is set again or the typewriter reset.
    pos_ = length_ * kMilli;
  } else {
    // Speed times elapsed time is computed in 64 bits and capped at the text's length before
    // narrowing. At speed 1000, 120 milliseconds give 2400, two characters. If the clock goes
    // backwards the position stays at 0.
    int64_t p = static_cast<int64_t>(speed_) * (now + timeOffset_ - beginTime_);
    p = p < -(kStepMillis - 1) ? 0 : p / kStepMillis;
    pos_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(length_) * kMilli, p));
  }
  for (const Ref<TextBlock>& block : textBlocks_) {
    if (block->blink_ > 0) block->blinkCnt_ = (block->blinkCnt_ + 1) % (2 * block->blink_);
  }
}

void TextLayout::Flush() {
  pos_ = length_ * kMilli;
  const int64_t whole = static_cast<int64_t>(length_) * kMilli * kMilli;
  // Moves the start back by the time the whole text would have taken, since `GetNextHeight` works
  // from the start time and not from `flushed_`. Ten characters at speed 1000 give 10000000 / 1000
  // / 20, or 500 milliseconds. Speed 0 would divide by zero and is handled apart.
  beginTime_ = JSystem::CurrentTimeMillis() - (speed_ == 0 ? 0 : whole / speed_ / 20);
  flushed_ = true;
}

void TextLayout::Reset() {
  pos_ = 0;
  beginTime_ = 0;
  lastAppFrame_ = 0;
  timeOffset_ = 0;
  flushed_ = false;
}

// The stored speed is one and a half times the given one unless the language has short words: 1000
// becomes 1500. `GetSpeed` returns the stored value, so passing it back here would scale it again.
void TextLayout::SetSpeed(int32_t speed) {
  speed_ = speed;
  if (!Language::IsShortWords()) speed_ = speed_ * 3 / 2;
}

// The bottom of the lowest text block the typewriter has reached. It works from the clock and not
// from `pos_`, and before the first `Frame` it assumes one step has passed. Pictographs and
// buttons use up one character each, as they do when drawn.
int32_t TextLayout::GetNextHeight() const {
  const int64_t elapsed = beginTime_ == 0 ? kStepMillis : JSystem::CurrentTimeMillis() - beginTime_;
  int64_t product = elapsed * speed_;
  if (product < -(kStepMillis - 1)) product = 0;
  int64_t c =
      std::min<int64_t>(static_cast<int64_t>(length_) * kMilli, product / kStepMillis) / kMilli;
  int32_t bottom = 0;
  for (const Ref<TextBlock>& block : textBlocks_) {
    if (c <= 0) break;
    if (!block->text_.IsEmpty()) {
      bottom = std::max(
          bottom, static_cast<int32_t>(block->y_ + static_cast<float>(block->font_->usedSize_)));
    }
    c -= block->isPictograph_ || block->isButton_ ? 1 : block->text_.Length();
  }
  return bottom;
}

// The distance from the first block's left edge to the end of the last revealed character. On
// wrapped text this follows the line being typed and is not the widest line.
int32_t TextLayout::StringWidth() {
  int32_t n = pos_ / kMilli;
  if (n < 1 || textBlocks_.empty()) return 0;
  const float first = textBlocks_.front()->x_;
  float right = first;
  for (const Ref<TextBlock>& block : textBlocks_) {
    if (n <= 0) break;
    float width = 0;
    n -= block->StringWidth(n, width);
    right = block->x_ + width;
  }
  return static_cast<int32_t>(right - first);
}

// Outside debug configurations the size stays 0, which keeps the red frames in `Draw` off.
void TextLayout::SetTextCheckSize(int32_t size) {
  if (Config::DEBUG) textCheckSize_ = size;
}

void TextLayout::Dispose() {
  for (auto it = textBlocks_.rbegin(); it != textBlocks_.rend(); ++it) (*it)->Dispose();
  textBlocks_.clear();
  if (font_) font_->Dispose();
  font_ = nullptr;
  text_ = u"";
}

// ---- one-shot drawing and measuring ----

Ref<graphics::RectangleF> TextLayout::Draw(Ptr<Graphics> g, const String& text, float x, float y,
                                           int32_t color, int32_t anchor, bool ruby) {
  // A width and height of -1 stand for a box without bounds.
  return Draw(nullptr, g, text, x, y, -1, -1, color, Graphics::GetLineSpace(), anchor, ruby);
}

Ref<graphics::RectangleF> TextLayout::Draw(Ptr<TextFormat> lf, Ptr<Graphics> g, const String& text,
                                           float x, float y, int32_t color, int32_t anchor,
                                           bool ruby) {
  return Draw(lf, g, text, x, y, -1, -1, color, Graphics::GetLineSpace(), anchor, ruby);
}

// Draws a string in one call: settles font size, position and anchor, finds or builds a layout for
// exactly those settings, and draws it fully revealed. The returned rectangle takes left and right
// from the blocks' own offsets, so they are relative to the layout and do not include `x`.
Ref<graphics::RectangleF> TextLayout::Draw(Ptr<TextFormat> lf, Ptr<Graphics> g, const String& text,
                                           float x, float y, float w, float h, int32_t color,
                                           int32_t lineSpace, int32_t anchor, bool ruby) {
  util::Profiler::Controller sample{util::Profiler::BeginSample(u"TextLayout")};
  ScopeGuard closeSample([&] { sample.Dispose(); });
  if (!fontBuf2_) fontBuf2_ = New<Font>();
  const Ref<Font> font = g->GetFont(fontBuf2_);
  if (anchor == 0) anchor = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
  const float s = g->GetScale();
  int32_t keptSize = -1;
  bool formatSize = false;
  if (lf && !Language::Japanese()) {
    if (lf->font_ != -1 && lf->font_ != font->size_) {
      keptSize = font->size_;
      font->SetSize(lf->font_, true);
    }
    // A size given by the format wins over the localized scale below, even when it equals the
    // font's present size.
    formatSize = lf->font_ != -1;
    // Truncates to whole pixels, and the small addition keeps rounding error from losing one:
    // 11.995 becomes 12, while 12.5 also becomes 12.
    x = static_cast<float>(static_cast<int32_t>(lf->GetX(x) + 0.01f));
    y = static_cast<float>(static_cast<int32_t>(lf->GetY(y) + 0.01f));
    anchor = lf->GetAnchor(anchor);
  }
  bool locked = false;
  const bool middleOrBottom = (anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) != 0;
  if (!formatSize && font->IsNeedLocalizeScale()) {
    if (keptSize == -1) keptSize = font->size_;
    const int32_t before = font->usedSize_;
    font->SetSize(font->GetLocalizeScale(), true);
    // Text anchored at the top is moved down by half of what the font lost, to stay centred on its
    // old line. Going from 20 to 16 pixels moves it by 2.
    if (!middleOrBottom) y += static_cast<float>(before - font->usedSize_) * 0.5f;
    Font::LockLocalizeSetting();
    locked = true;
  }
  const bool offset = g->IsFontScaleOffsetEnable();
  if (middleOrBottom) g->SetFontScaleOffsetEnable(false);
  // The font outlives this call, so its first size is kept in `keptSize` and restored here, with
  // -1 meaning it was not changed.
  ScopeGuard undo([&] {
    g->SetFontScaleOffsetEnable(offset);
    if (locked) Font::UnlockLocalizeSetting();
    if (keptSize != -1) font->SetSize(keptSize, true);
  });
  const String t = Replace(text.IsNull() ? String(u"") : text, nullptr);
  // The hash and the cache key are taken from the text after `Replace`, so a different
  // substitution result finds a different layout.
  const int32_t hash = t.GetHashCode();
  Ptr<TextLayout> layout = SearchCache(t, hash, w, h, color, lineSpace, anchor, font->size_, s);
  if (!layout) {
    const Ref<TextLayout> made = New<TextLayout>(true, true);
    made->rubyEnable_ = ruby;
    made->scaleRatio_ = s;
    made->SetSize(w, h);
    made->SetColor(color);
    made->SetLineSpace(lineSpace);
    made->SetAnchor(anchor);
    made->multiLine_ = lineSpace >= 1;
    made->SetFontSize(font->size_);
    made->SetText(t, hash);
    // Must follow `SetText`, because setting the text ends the flushed state. Without it the
    // typewriter would hold the text back, as nobody calls `Frame` on a cached layout here.
    made->Flush();
    // The cache's reference keeps the layout alive once `made` goes out of scope, and `layout` is
    // used after that.
    AddCache(t, hash, w, h, color, lineSpace, anchor, font->size_, s, made);
    layout = made.Get();
  }
  if ((anchor & Graphics::ANCHOR_MIDDLE) && !layout->textBlocks_.empty()) {
    // When the first block uses another size than the font, part of the difference is made up: 20
    // against 16 pixels moves the text down by 1.
    y +=
        static_cast<float>(font->usedSize_ - layout->textBlocks_.front()->font_->usedSize_) * 0.25f;
  }
  layout->Draw(g, x, y, 0);
  float left = 0;
  float right = 0;
  for (size_t i = 0; i < layout->textBlocks_.size(); ++i) {
    const TextBlock& b = *layout->textBlocks_[i];
    left = i == 0 ? b.x_ : std::min(left, b.x_);
    right = i == 0 ? b.x_ + b.width_ : std::max(right, b.x_ + b.width_);
  }
  return New<graphics::RectangleF>(left, y, right, y + h);
}

// Measures by laying the text out on a single line in a box 1000 wide, at a fixed scale of 100, so
// the result does not depend on any graphics object. These layouts share the cache with drawn
// ones, and the font's size is restored on return.
float TextLayout::StringWidthF(Ptr<TextFormat> lf, Ptr<Font> font, const String& text) {
  int32_t keptSize = -1;
  bool formatSize = false;
  if (lf && !Language::Japanese()) {
    if (lf->font_ != -1 && lf->font_ != font->size_) {
      keptSize = font->size_;
      font->SetSize(lf->font_, true);
    }
    formatSize = lf->font_ != -1;
  }
  bool locked = false;
  if (!formatSize && font->IsNeedLocalizeScale()) {
    if (keptSize == -1) keptSize = font->size_;
    font->SetSize(font->GetLocalizeScale(), true);
    Font::LockLocalizeSetting();
    locked = true;
  }
  ScopeGuard undo([&] {
    if (locked) Font::UnlockLocalizeSetting();
    if (keptSize != -1) font->SetSize(keptSize, true);
  });
  // Read after the resizing above, because it serves as both the box height and part of the cache
  // key.
  const auto u = static_cast<float>(font->usedSize_);
  const String t = Replace(text.IsNull() ? String(u"") : text, nullptr);
  const int32_t hash = t.GetHashCode();
  const int32_t black = Graphics::GetColorOfRGB(0, 0, 0);
  constexpr float kMeasureWidth = 1000;
  constexpr int32_t kTopLeft = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
  constexpr float kMeasureScale = 100;
  Ptr<TextLayout> layout =
      SearchCache(t, hash, kMeasureWidth, u, black, 0, kTopLeft, font->size_, kMeasureScale);
  if (!layout) {
    const Ref<TextLayout> made = New<TextLayout>(true, true);
    made->scaleRatio_ = kMeasureScale;
    made->SetSize(kMeasureWidth, u);
    made->SetColor(black);
    made->SetLineSpace(0);
    made->SetAnchor(kTopLeft);
    made->multiLine_ = false;
    made->SetFontSize(font->size_);
    made->SetText(t, hash);
    made->Flush();
    AddCache(t, hash, kMeasureWidth, u, black, 0, kTopLeft, font->size_, kMeasureScale, made);
    layout = made.Get();
  }
  return layout->textWidth_;
}

int32_t TextLayout::StringWidth(Ptr<TextFormat> lf, Ptr<Font> font, const String& text) {
  return static_cast<int32_t>(StringWidthF(lf, font, text) + 0.01f);
}

// ---- the cache ----

std::vector<TextLayout::Cache>& TextLayout::Caches() {
  // Built on first use with empty entries. The vector can grow beyond this size in `AddCache`.
  static std::vector<Cache> cache(DEFAULT_CACHE_SIZE);
  return cache;
}

// Fills in the key only. `AddCache` sets the layout and the access frame afterwards.
void TextLayout::Cache::Set(const String& text, int32_t hashCode, float width, float height,
                            int32_t color, int32_t lineSpace, int32_t anchor, int32_t font,
                            float scaleRatio) {
  Text = text;
  HashCode = hashCode;
  Width = width;
  Height = height;
  Color = color;
  LineSpace = lineSpace;
  Anchor = anchor;
  Font = font;
  ScaleRatio = scaleRatio;
}

// The key fields stay behind, which is harmless because an entry without a layout counts as empty
// and is passed over by `SearchCache`.
void TextLayout::Cache::Dispose() {
  if (Layout) Layout->Dispose();
  Layout = nullptr;
}

// Compares the hash first so that most mismatches cost no string comparison. The other fields must
// match exactly, floats included. A hit renews the access frame, which protects the entry from
// replacement.
Ptr<TextLayout> TextLayout::SearchCache(const String& text, int32_t hashCode, float width,
                                        float height, int32_t color, int32_t lineSpace,
                                        int32_t anchor, int32_t font, float scaleRatio) {
  for (Cache& entry : Caches()) {
    if (!entry.Layout || entry.HashCode != hashCode) continue;
    if (entry.Text == text && entry.Width == width && entry.Height == height &&
        entry.Color == color && entry.LineSpace == lineSpace && entry.Anchor == anchor &&
        entry.Font == font && entry.ScaleRatio == scaleRatio) {
      entry.LastAccess = IApplication::TotalFrames();
      return entry.Layout.Get();
    }
  }
  return nullptr;
}

// Takes an empty entry first, then the least recently used one, and grows the cache if neither
// exists. In frame 100 with last accesses 97, 99 and 95, the entry from 95 is replaced; if all
// were from 99 or 100, a new one is added.
void TextLayout::AddCache(const String& text, int32_t hashCode, float width, float height,
                          int32_t color, int32_t lineSpace, int32_t anchor, int32_t font,
                          float scaleRatio, Ptr<TextLayout> lay) {
  std::vector<Cache>& cache = Caches();
  const int32_t f = IApplication::TotalFrames();
  Cache* chosen = nullptr;
  for (Cache& entry : cache) {
    if (entry.IsEmpty()) {
      chosen = &entry;
      break;
    }
  }
  if (!chosen) {
    for (Cache& entry : cache) {
      // An entry used in this frame or the last one stays.
      if (entry.LastAccess < f - 1 && (!chosen || entry.LastAccess < chosen->LastAccess)) {
        chosen = &entry;
      }
    }
  }
  if (!chosen) chosen = &cache.emplace_back();
  // Disposes the replaced layout before its entry is reused. Doing this after the assignment below
  // would dispose the new layout.
  chosen->Dispose();
  chosen->Set(text, hashCode, width, height, color, lineSpace, anchor, font, scaleRatio);
  chosen->Layout = lay;
  chosen->LastAccess = f;
}

// Existing layouts are disposed before the vector is replaced. A negative size counts as 0, and
// the cache then starts empty and grows on the first `AddCache`.
void TextLayout::SetCacheSize(int32_t size) {
  ClearCache();
  Caches() = std::vector<Cache>(static_cast<size_t>(std::max(size, 0)));
}

// Keeps the number of entries but disposes their layouts, so a pointer obtained earlier from
// `SearchCache` must not be used afterwards.
void TextLayout::ClearCache() {
  for (Cache& entry : Caches()) entry.Dispose();
  Language::ClearCache();
}

}  // namespace selka::tessel::ui
