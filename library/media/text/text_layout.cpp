// Setting a text and the layout pass: mark-up, line breaking, alignment, page feeds, automatic
// sizing and the Korean particles.

#include "library/media/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/scope_guard.h"
#include "library/lang/language.h"
#include "library/media/text/font.h"
#include "library/media/text/pictograph.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using java::lang::JInteger;
using util::Language;
using util::StringUtil;

namespace {

// A "<" whose ">" lies this far or further is no tag.
constexpr int32_t kMaxTagLength = 33;
constexpr int32_t kCombineThreshold = 255;
constexpr int32_t kHindiCombineThreshold = 128;
constexpr int32_t kHorizontalMask = 7;
constexpr int32_t kVerticalMask = 7;
constexpr int32_t kStyleCount = 3;
constexpr char16_t kHangulFirst = 0xAC00;
constexpr char16_t kHangulLast = 0xD7A3;
constexpr int32_t kHangulFinals = 28;
// The character before a particle tag with a one-digit argument lies 6 before its ">".
constexpr int32_t kParticleLookBack = 6;

enum Tag : int32_t {
  kColor,
  kColorEnd,
  kSize,
  kSizeEnd,
  kStyle,
  kStyleEnd,
  kBlink,
  kBlinkEnd,
  kPosition,
  kPictograph,
  kBold,
  kBoldEnd,
  kButton,
  kPageFeed,
  kParticle,
  kEmphasis,
  kEmphasisEnd,
  kRuby,
  kRubyEnd
};

std::u16string ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::u16string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
  return text.size() >= suffix.size() &&
         StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// Page feeds always stand between two line breaks.
std::u16string NormalisePageFeeds(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  if (lower.find(u"<ff>") == std::u16string::npos) return std::u16string(text);
  std::vector<std::u16string> pieces;
  size_t begin = 0;
  for (size_t i = 0; i <= text.size();) {
    const bool feed =
        i + 4 <= text.size() && (text.substr(i, 4) == u"<ff>" || text.substr(i, 4) == u"<FF>");
    if (feed || i == text.size()) {
      if (i > begin) pieces.emplace_back(text.substr(begin, i - begin));
      if (i == text.size()) break;
      i += 4;
      begin = i;
    } else {
      ++i;
    }
  }
  std::u16string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::u16string piece = pieces[i];
    if (i > 0 && !StartsWithNoCase(piece, u"<br>") && piece.front() != u'\n') {
      piece.insert(0, u"<br>");
    }
    if (i + 1 < pieces.size() && !EndsWithNoCase(piece, u"<br>") && piece.back() != u'\n') {
      piece += u"<br>";
    }
    if (i > 0) out += u"<ff>";
    out += piece;
  }
  return out;
}

// Whether the number reader is sure to refuse the text: it is empty, or holds a character that
// is no digit of the radix and, in decimal, neither a sign nor white space. Most tag arguments
// are such ("FF4040" read in decimal, a reading, a list of icon arguments), and a refusal is an
// exception, dear on every tag of every text.
bool SureRefusal(std::u16string_view text, int32_t radix) {
  if (text.empty()) return true;
  for (const char16_t c : text) {
    if (c >= u'0' && c <= u'9') continue;
    if (radix == 16) {
      if ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')) continue;
    } else if (c == u'+' || c == u'-' || c == u' ' || (c >= u'\t' && c <= u'\r')) {
      continue;
    }
    return true;
  }
  return false;
}

int32_t ParseOr0(const String& text, int32_t radix) {
  if (!text.IsNull() && SureRefusal(text.View(), radix)) return 0;
  try {
    return JInteger::ParseInt(text, radix);
  } catch (const Exception&) {
    return 0;
  }
}

std::vector<String> SplitArgs(const String& arg, const String& sep) {
  const Array<String> pieces = StringUtil::Split(arg, sep);
  std::vector<String> out;
  for (int32_t i = 0; i < pieces.Length(); ++i) out.push_back(pieces[i]);
  return out;
}

// A colour argument: six hexadecimal digits, or "r,g,b" in decimal.
int32_t ColorValue(const String& arg, int32_t hex) {
  if (hex != 0 || arg.View().find(u',') == std::u16string_view::npos) return hex;
  const std::vector<String> parts = SplitArgs(arg, u",");
  int32_t c = 0;
  if (!parts.empty()) c = (ParseOr0(parts[0], 10) & 0xFF) << 16;
  if (parts.size() > 1) c = ((ParseOr0(parts[1], 10) & 0xFFFFFF) << 8 | c) & 0xFFFFFF;
  if (parts.size() > 2) c = (c | (ParseOr0(parts[2], 10) & 0xFFFFFF)) & 0xFFFFFF;
  return c;
}

int32_t Opaque(int32_t c) {
  return Graphics::GetColorOfRGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

bool HasFinalConsonant(char16_t c) {
  if (c >= kHangulFirst && c <= kHangulLast) return (c - kHangulFirst) % kHangulFinals >= 1;
  switch (c) {
    case u'2':
    case u'4':
    case u'5':
    case u'9':
      return false;
    default:
      return true;
  }
}

std::u16string_view Particle(int32_t n, bool final) {
  static constexpr std::u16string_view kWithout[] = {u"는", u"가", u"를", u"로", u"와"};
  static constexpr std::u16string_view kWith[] = {u"은", u"이", u"을", u"으로", u"과"};
  if (n < 0 || n > 4) return u"";
  return final ? kWith[n] : kWithout[n];
}

// Whether a character counts as shown text before a word.
bool VisibleBefore(std::u16string_view text, size_t end) {
  for (size_t i = 0; i < end; ++i) {
    const char16_t c = text[i];
    if (c == u'<') {
      const size_t close = text.find(u'>', i);
      if (close == std::u16string_view::npos || close >= end) return false;
      i = close;
      continue;
    }
    if (c > u' ') return true;
  }
  return false;
}

}  // namespace

// The running state of one layout pass.
struct TextLayout::Pass {
  TextLayout& lay;
  std::u16string text;
  std::vector<Ref<TextBlock>> blocks;
  Ref<Font> font;
  int32_t color = 0, blink = 0, borderColor = -1;
  bool bold = false, emphasis = false;
  int32_t hAlign = 0, vAlign = 0;
  int32_t h = 0;
  float t = 0, w = 0;
  size_t lineFirst = 0;
  bool wordMode = false, atWordStart = true, japaneseStyle = false;
  bool needBlock = true, pageFeed = false;
  int32_t openRuby = -1;
  int32_t threshold = kCombineThreshold;
  // How the pass's font measures, and the current block's line as the host measured it.
  Font::PassMeasure measure;
  const TextBlock* lineBlock = nullptr;
  // Whether the pass stops as soon as the text is sure not to fit the box, and whether it has.
  bool stopWhenOver = false, stopped = false;

  explicit Pass(TextLayout& layout) : lay(layout) {}

  TextBlock* Current() { return blocks.empty() ? nullptr : blocks.back().Get(); }

  float Width(std::u16string_view piece) { return font->MeasureInPass(measure, piece); }

  void OpenBlock() {
    Ref<TextBlock> block = New<TextBlock>(&lay, font, color, blink);
    block->borderColor_ = borderColor;
    block->isBold_ = bold;
    block->isEmphasis_ = emphasis;
    blocks.push_back(block);
    needBlock = false;
  }

  void PlaceLine() {
    float s = 0;
    if (hAlign == Graphics::ANCHOR_RIGHT) {
      s = lay.width_ != -1 ? lay.width_ - w : -w;
    } else if (hAlign == Graphics::ANCHOR_CENTER) {
      s = lay.width_ != -1 ? lay.width_ / 2 - w / 2 : -w / 2;
    }
    for (size_t i = lineFirst; i < blocks.size(); ++i) {
      TextBlock& b = *blocks[i];
      b.x_ = s;
      b.y_ = t + static_cast<float>((h - b.font_->usedSize_) / 2);
      s += b.width_;
      // A placed block of text only moves down later, and the layout is as tall as its lowest
      // one (GetHeight).
      if (stopWhenOver && lay.multiLine_ && b.start_ != -1 &&
          static_cast<float>(static_cast<int32_t>(b.y_ + static_cast<float>(b.font_->usedSize_) +
                                                  0.9f)) > lay.height_ + 1) {
        stopped = true;
      }
    }
    lineFirst = blocks.size();
  }

  // Moves the line top so that the next line step starts a new page.
  void NextPage() {
    const int32_t step = lay.lineSpace_ + h;
    if (step <= 0 || lay.height_ == -1) return;
    const auto perPage = static_cast<int32_t>((lay.height_ + static_cast<float>(lay.lineSpace_)) /
                                              static_cast<float>(step));
    // A box that holds no whole line has no pages to move to.
    if (perPage <= 0) return;
    while (static_cast<int32_t>(t / static_cast<float>(step) + 0.1f) % perPage != 0) {
      t += static_cast<float>(step);
    }
    t -= static_cast<float>(step);
  }

  void Break() {
    PlaceLine();
    if (pageFeed && !lay.autoScale_) NextPage();
    t += static_cast<float>(lay.lineSpace_ + h);
    pageFeed = false;
    h = font->usedSize_;
    w = 0;
    needBlock = true;
  }

  bool Combines(size_t i) {
    if (i < 1 || text[i] <= threshold || text[i - 1] <= threshold) return false;
    return Width(text.substr(i - 1, 2)) == Width(text.substr(i - 1, 1));
  }

  // The width of the word that starts at `from`, for the check before a word.
  float WordWidth(size_t from, float itemWidth) {
    float ww = itemWidth;
    for (size_t i = from; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (c == u' ' || c == u'\n') break;
      if (c == u'<') {
        const size_t close = text.find(u'>', i);
        if (close != std::u16string::npos) {
          const std::u16string_view tag = std::u16string_view(text).substr(i, close - i + 1);
          static constexpr std::u16string_view kSilent[] = {
              u"<co=", u"<si=", u"<st=", u"<po=", u"<bl=", u"<bo=", u"<ff>", u"</", u"<br>"};
          bool silent = false;
          for (auto prefix : kSilent) silent = silent || tag.starts_with(prefix);
          if (!silent) {
            ww += tag.starts_with(u"<pic=") || tag.starts_with(u"<btn=") ? itemWidth : Width(u"<");
          }
          i = close;
          continue;
        }
      }
      ww += Width(text.substr(i, 1));
    }
    return ww;
  }

  // Applies a tag; true when it announces an item (pictograph or button).
  bool ApplyTag(int32_t tag, const String& arg, bool hasArg, size_t close) {
    const int32_t n = hasArg ? ParseOr0(arg, 10) : 0;
    const int32_t hex = hasArg ? ParseOr0(arg, 16) : 0;
    needBlock = true;
    const std::u16string_view a = arg.IsNull() ? std::u16string_view() : arg.View();
    switch (tag) {
      case kColor:
        color = Opaque(ColorValue(arg, hex));
        break;
      case kColorEnd:
        color = lay.color_;
        break;
      case kSize:
        // A preset index outside the table, or a negative size, counts as 0.
        font->SetSize(n < 0 ? 0 : n, true);
        h = std::max(h, font->usedSize_);
        break;
      case kSizeEnd:
        font->SetSize(lay.font_->size_, true);
        h = std::max(h, font->usedSize_);
        break;
      case kStyle:
        font->SetStyle(n >= 0 && n < kStyleCount ? n : 0);
        break;
      case kStyleEnd:
        font->SetStyle(lay.font_->style_);
        break;
      case kBlink:
        blink = n;
        break;
      case kBlinkEnd:
        blink = 0;
        break;
      case kPosition:
        if (a.find(u'r') != a.npos)
          hAlign = Graphics::ANCHOR_RIGHT;
        else if (a.find(u'c') != a.npos)
          hAlign = Graphics::ANCHOR_CENTER;
        else if (a.find(u'l') != a.npos)
          hAlign = Graphics::ANCHOR_LEFT;
        if (a.find(u'b') != a.npos)
          vAlign = Graphics::ANCHOR_BOTTOM;
        else if (a.find(u'm') != a.npos)
          vAlign = Graphics::ANCHOR_MIDDLE;
        else if (a.find(u't') != a.npos)
          vAlign = Graphics::ANCHOR_TOP;
        t = 0;
        break;
      case kPictograph:
      case kButton:
        return true;
      case kBold:
        borderColor = Opaque(ColorValue(arg, hex));
        bold = true;
        break;
      case kBoldEnd:
        bold = false;
        break;
      case kPageFeed:
        pageFeed = true;
        break;
      case kParticle: {
        const auto at = static_cast<int64_t>(close) - kParticleLookBack;
        const bool final = at < 0 || HasFinalConsonant(text[static_cast<size_t>(at)]);
        text.insert(close + 1, Particle(n, final));
        break;
      }
      case kEmphasis:
        emphasis = true;
        break;
      case kEmphasisEnd:
        emphasis = false;
        break;
      case kRuby: {
        MacroRuby ruby;
        ruby.ruby_ = arg.IsNull() ? String(u"") : arg;
        ruby.rubyAry_ = SplitArgs(ruby.ruby_, u"/");
        lay.macroRubies_.push_back(std::move(ruby));
        openRuby = static_cast<int32_t>(lay.macroRubies_.size()) - 1;
        break;
      }
      case kRubyEnd:
        openRuby = -1;
        break;
      default:
        break;
    }
    return false;
  }

  // Places one item: a character at `i`, or a pictograph or button with its arguments; true
  // when the character swallowed the one after it into its cluster.
  bool Item(size_t i, bool isPicture, bool isButton, const std::vector<String>& param,
            size_t wordFrom) {
    const char16_t c = isPicture || isButton ? u'\0' : text[i];
    const bool lineFeed = !isPicture && !isButton && c == u'\n';
    bool combines = false;
    bool swallow = false;
    float a = 0;
    if (isButton) {
      a = static_cast<float>(font->usedSize_ + 2);
    } else if (isPicture) {
      a = PictographRoom(param, font->usedSize_);
    } else if (c == u'\n' || c == u'\r') {
      a = 0;
    } else if ((combines = Combines(i))) {
      swallow = i + 1 < text.size() && text[i + 1] > threshold &&
                Width(std::u16string_view(text).substr(i - 1, 3)) ==
                    Width(std::u16string_view(text).substr(i - 1, 1));
    } else {
      a = MeasureAgainstBlock(c);
    }
    bool breaks = lineFeed;
    if (!breaks && lay.width_ != -1 && lay.multiLine_ && !combines && w > 0 && w + a > lay.width_) {
      if (lay.format_ && (c == u'、' || c == u'。')) {
        a = 0;
      } else {
        breaks = true;
      }
    }
    const bool space = c == u' ';
    if (wordMode && atWordStart && !space && !lineFeed) {
      const float ww = WordWidth(wordFrom, isPicture || isButton ? a : 0);
      if (ww > 0 && lay.width_ != -1 && w + ww > lay.width_) {
        if (wordFrom == 0 || !VisibleBefore(text, i)) {
          wordMode = false;
        } else if (w > 0) {
          breaks = true;
        }
      }
      atWordStart = false;
    }
    const bool breakingSpace = breaks && space && !japaneseStyle;
    if (breakingSpace) a = 0;
    if (breaks) Break();
    if (needBlock && (breaks || isPicture || isButton || a > 0)) OpenBlock();
    if (isPicture || isButton) {
      TextBlock& b = *Current();
      b.isPictograph_ = isPicture;
      b.isButton_ = isButton;
      b.isBold_ = b.isEmphasis_ = false;
      b.pictographParam_ = param;
      b.width_ = a;
      w += a;
      lay.textWidth_ = std::max(lay.textWidth_, w);
      OpenBlock();
    } else if (a != 0 || breaks || combines) {
      // The character that begins a new line is measured and kept like any other; only a line
      // feed and a breaking space stay out of the measured text.
      const bool keptOut = lineFeed || breakingSpace;
      if (!keptOut && breaks) a = MeasureAgainstBlock(c);
      TextBlock* b = Current();
      // A space that breaks the line is not shown at the start of the next one.
      if (b && !breakingSpace) {
        if (b->start_ == -1) b->start_ = static_cast<int32_t>(i);
        b->length_ = static_cast<int32_t>(i) - b->start_ + 1 + (swallow ? 1 : 0);
        if (!keptOut) {
          b->measured_ += c;
          if (swallow) b->measured_ += text[i + 1];
        }
        b->width_ += a;
        w += a;
        lay.textWidth_ = std::max(lay.textWidth_, w);
        if (openRuby >= 0) {
          MacroRuby& ruby = lay.macroRubies_[static_cast<size_t>(openRuby)];
          if (ruby.index_ == -1) ruby.index_ = static_cast<int32_t>(i);
          if (!keptOut) ruby.src_ += c;
          if (ruby.rubyAry_.size() >= 2 && ruby.src_.size() == ruby.rubyAry_.size()) {
            openRuby = -1;
          }
        }
      }
    }
    if (space && !japaneseStyle) atWordStart = true;
    return swallow;
  }

  float MeasureAgainstBlock(char16_t c) {
    const TextBlock* b = Current();
    if (!b || needBlock) return Width(std::u16string_view(&c, 1));
    if (b != lineBlock) {
      measure.NewLine();
      lineBlock = b;
    }
    return font->MeasureJoined(measure, b->measured_, c) - b->width_;
  }

  void Walk() {
    for (size_t i = 0; i < text.size(); ++i) {
      // A single line is as wide as its widest part so far.
      if (stopWhenOver && !lay.multiLine_ && lay.textWidth_ > lay.width_) stopped = true;
      if (stopped) return;
      if (text[i] == u'<') {
        const size_t close = text.find(u'>', i + 1);
        if (close != std::u16string::npos) {
          if (close - i >= kMaxTagLength) {
            // Too long for a tag: the "<" goes, neither shown nor counted.
            text.erase(i, 1);
            --i;
            continue;
          }
          const std::u16string_view candidate = std::u16string_view(text).substr(i, close - i + 1);
          const int32_t tag = MatchTag(candidate);
          if (tag >= 0) {
            const size_t eq = candidate.find(u'=');
            const bool hasArg = eq != std::u16string_view::npos;
            const String arg =
                hasArg ? String::FromUtf16(candidate.substr(eq + 1, candidate.size() - eq - 2))
                       : String(u"");
            if (ApplyTag(tag, arg, hasArg, close)) {
              Item(close, tag == kPictograph, tag == kButton, SplitArgs(arg, u","), close + 1);
            }
            i = close;
            continue;
          }
        }
      }
      if (Item(i, false, false, {}, i)) ++i;
    }
  }

  static int32_t MatchTag(std::u16string_view candidate) {
    const size_t eq = candidate.find(u'=');
    for (int32_t k = 0; k < TAG_COUNT; ++k) {
      const std::u16string_view entry = TAG[k];
      if (entry == candidate) return k;
      const size_t entryEq = entry.find(u'=');
      if (entryEq != entry.npos && eq != candidate.npos &&
          candidate.starts_with(entry.substr(0, entryEq + 1))) {
        return k;
      }
    }
    return -1;
  }

  void Finish() {
    PlaceLine();
    t += static_cast<float>(h);
    float d = 0;
    if (vAlign == Graphics::ANCHOR_MIDDLE) {
      d = lay.height_ != -1 ? (lay.height_ - t) / 2 : -t / 2;
    } else if (vAlign == Graphics::ANCHOR_BOTTOM) {
      d = lay.height_ != -1 ? lay.height_ - t : -t;
    }
    if (lay.height_ != -1 && d < 0) d = 0;
    for (Ref<TextBlock>& b : blocks) {
      b->y_ += d;
      if (b->start_ != -1) {
        b->text_ = String::FromUtf16(std::u16string_view(text).substr(
            static_cast<size_t>(b->start_), static_cast<size_t>(b->length_)));
      }
      b->measured_.clear();
      b->measured_.shrink_to_fit();
    }
  }
};

// ---- creation and settings ----

TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable) {
  Init();
  autoScale_ = autoScale;
  localizeFontEnable_ = localizeFontEnable;
}

void TextLayout::Init() {
  font_ = New<Font>();
  color_ = Graphics::GetColorOfRGB(0, 0, 0);
  text_ = u"";
  textHashCode_ = text_.GetHashCode();
  pos_ = 0;
  beginTime_ = 0;
  timeOffset_ = 0;
  speed_ = 1000;
  flushed_ = false;
  width_ = height_ = -1;
  anchor_ = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
  textWidth_ = 0;
  format_ = false;
  multiLine_ = true;
  lineSpace_ = Graphics::GetLineSpace();
  scaleRatio_ = DisplayScale();
}

void TextLayout::SetFont(Ptr<Font> font) {
  font_ = New<Font>(font);
  adjustFontSize_ = false;
}

void TextLayout::SetFontSize(int32_t size) {
  adjustFontSize_ = false;
  font_->SetSize(size, true);
}

String TextLayout::Replace(const String& text, const String& args) {
  String result = StringUtil::Replace(text, args);
  for (const auto& [from, to] : replaceTable_) result = StringUtil::Replace(result, from, to);
  return result;
}

void TextLayout::SetReplaceWord(const String& from, const String& to) {
  for (auto& entry : replaceTable_) {
    if (entry.first == from) {
      entry.second = to;
      return;
    }
  }
  replaceTable_.emplace_back(from, to);
}

namespace {

String RemoveMatches(const String& text, const std::wregex& pattern) {
  if (text.IsNull()) return nullptr;
  const std::u16string_view v = text.View();
  const std::wstring wide(v.begin(), v.end());
  const std::wstring out = std::regex_replace(wide, pattern, L"");
  std::u16string units(out.begin(), out.end());
  return String::FromUtf16(units);
}

}  // namespace

String TextLayout::RemoveTag(const String& text) {
  static const std::wregex pattern(LR"(</?(co|si|st|bl|po|pic|bo|br)(=[a-zA-Z0-9\-\+,]+)?>)");
  return RemoveMatches(text, pattern);
}

String TextLayout::RemovePositionTag(const String& text) {
  static const std::wregex pattern(LR"(<(po=[a-zA-Z0-9]+|/po)>)");
  return RemoveMatches(text, pattern);
}

String TextLayout::RemoveColorTag(const String& text) {
  static const std::wregex pattern(LR"(<(co=[a-zA-Z0-9,]+|/co)>)");
  return RemoveMatches(text, pattern);
}

// ---- setting a text ----

void TextLayout::SetText(const String& text) {
  const String replaced = Replace(text.IsNull() ? String(u"") : text, nullptr);
  SetText(replaced, replaced.GetHashCode());
}

void TextLayout::SetText(const String& source, int32_t hashCode) {
  String text = source.IsNull() ? String(u"") : source;
  String console;
  if (Language::TranslateConsoleText(text, console) && !console.IsNull()) text = console;
  text_ = String::FromUtf16(NormalisePageFeeds(text.View()));
  textHashCode_ = hashCode;
  pos_ = 0;
  beginTime_ = 0;
  timeOffset_ = 0;
  flushed_ = false;
  if (!adjustFontSize_ && multiLine_) {
    ApplyLanguagePackScale(font_);
    adjustFontSize_ = true;
  }
  requestFontSize_ = -1;
  MakeTextBlocks();
  const Ref<Font> kept = New<Font>(font_);
  kept->Copy(font_);
  ScopeGuard restore([&] { font_ = kept; });
  if (autoScale_) ShrinkToFit();
  length_ = 0;
  for (const Ref<TextBlock>& b : textBlocks_) {
    length_ += b->isPictograph_ || b->isButton_ ? 1 : b->text_.Length();
  }
  MakeTextRubies();
}

void TextLayout::ApplyLanguagePackScale(Ptr<Font> font) {
  const int32_t r = Font::requestFontScale_;
  if (r == 100 || r <= 0) return;
  font->SetSize(font->usedSize_ * 100 / r * 100 / r, false);
}

// The rule: the text shrinks a pixel at a time, each size at least one pixel below the one before
// whatever the font scale, until it fits its box or no smaller size is left. A smaller size never
// makes a text taller or wider, so the size that the rule stops at is found by laying out only a
// few of the sizes on the way: a first guess from how far the text overflows, then halving the
// sizes between the largest known to overflow and the smallest known to fit.
void TextLayout::ShrinkToFit() {
  if (height_ <= 0) return;
  if (!multiLine_ && width_ <= 0) return;
  const auto fits = [this] {
    return multiLine_ ? height_ + 1 >= static_cast<float>(GetHeight()) : width_ >= textWidth_;
  };
  if (fits()) {
    if (multiLine_ && height_ < static_cast<float>(GetHeight())) {
      height_ = static_cast<float>(GetHeight());
    }
    return;
  }
  // The sizes the rule steps through, as the font's requests and the pixel sizes they give; the
  // last is where no smaller size is left, and the rule stops there whether or not it fits.
  const int32_t startRequest = font_->size_;
  const bool startPreset = font_->usePreset_;
  const int32_t startSize = font_->usedSize_;
  const int32_t scale = font_->fontScale_ > 0 ? font_->fontScale_ : 100;
  std::vector<int32_t> requests, sizes;
  for (int32_t before = startSize;;) {
    int32_t request = std::max(1, (before - 1) * 100 / scale);
    font_->SetSize(request, false);
    while (font_->usedSize_ >= before && request > 1) font_->SetSize(--request, false);
    requests.push_back(request);
    sizes.push_back(font_->usedSize_);
    if (font_->usedSize_ <= 1 || font_->usedSize_ >= before) break;
    before = font_->usedSize_;
  }
  font_->SetSize(startRequest, startPreset);
  const auto last = static_cast<int32_t>(requests.size());

  // The first of the sizes at or below what the overflow of the current layout asks for: a
  // wrapped text grows in both directions with its size, a single line only in width.
  const auto guess = [&](int32_t size) {
    const float room = multiLine_ ? std::sqrt((height_ + 1) / static_cast<float>(GetHeight()))
                                  : width_ / textWidth_;
    const float wanted = room * static_cast<float>(size);
    int32_t i = 1;
    while (i < last && wanted < static_cast<float>(sizes[static_cast<size_t>(i - 1)])) ++i;
    return i;
  };
  struct Laid {
    std::vector<Ref<TextBlock>> blocks;
    float width = 0;
    std::vector<MacroRuby> rubies;
  } best;
  // Candidate 0 is the starting size, which overflows; `last + 1` stands for none known to fit.
  int32_t over = 0;
  int32_t fit = last + 1;
  int32_t next = guess(startSize);
  int32_t stride = 1;
  while (fit - over > 1) {
    const int32_t i = std::clamp(next, over + 1, std::min(fit - 1, last));
    font_->SetSize(requests[static_cast<size_t>(i - 1)], false);
    // Once a size is known to fit, the next tried only halves the sizes between, whatever a
    // size that overflows measures: such a layout stops as soon as it is sure to overflow.
    const bool whole = MakeTextBlocks(fit <= last && i != last);
    if (i == last || (whole && fits())) {
      fit = i;
      for (const Ref<TextBlock>& b : best.blocks) b->Dispose();
      best = {std::move(textBlocks_), textWidth_, std::move(macroRubies_)};
      textBlocks_.clear();
      macroRubies_.clear();
    } else {
      // Still too large: guess again from this overflow, and at least twice as far each time
      // the guess falls short.
      const int32_t step = i - over;
      over = i;
      stride = std::max(stride * 2, step);
      if (fit > last) next = std::max(guess(sizes[static_cast<size_t>(i - 1)]), over + stride);
    }
    if (fit <= last) next = (over + fit) / 2;
  }
  for (const Ref<TextBlock>& b : textBlocks_) b->Dispose();
  textBlocks_ = std::move(best.blocks);
  textWidth_ = best.width;
  macroRubies_ = std::move(best.rubies);
  font_->SetSize(requests[static_cast<size_t>(fit - 1)], false);
  if (multiLine_ && height_ < static_cast<float>(GetHeight())) {
    height_ = static_cast<float>(GetHeight());
  }
}

// ---- the pass ----

bool TextLayout::MakeTextBlocks(bool stopWhenOver) {
  ++layoutPasses_;
  overArea_ = false;
  macroRubies_.clear();
  if (text_.IsEmpty()) {
    for (const Ref<TextBlock>& b : textBlocks_) b->Dispose();
    textBlocks_.clear();
    textWidth_ = 0;
    return true;
  }
  const Font::PassScope measuring;
  Pass pass(*this);
  Graphics::PushAutoTextLayout(false);
  int32_t pushed = 0;
  const Ref<Font> layoutFont = font_;
  const bool keepChanakya = Language::UnicodeToChanakyaEnable;
  ScopeGuard cleanUp([&] {
    font_ = layoutFont;
    while (pushed-- > 0) Font::PopLocalizeSetting();
    Font::LT_DISABLE_TEXTLAYOUT = false;
    Graphics::PopAutoTextLayout();
    Language::UnicodeToChanakyaEnable = keepChanakya;
    if (width_ != -1 && !autoScale_) {
      for (const Ref<TextBlock>& b : textBlocks_) {
        // An unbounded height never overflows.
        if (b->x_ + b->width_ > width_ ||
            (height_ != -1 && b->y_ + static_cast<float>(b->font_->usedSize_) > height_)) {
          overArea_ = true;
        }
      }
    }
  });
  pass.japaneseStyle = Language::IsJapaneseStyleTextLayout();
  if (!localizeFontEnable_) {
    Font::PushLocalizeSetting(false);
    ++pushed;
  }
  if (font_->IsNeedLocalizeScale()) {
    const Ref<Font> localised = New<Font>(font_);
    localised->Copy(font_);
    localised->SetSize(font_->GetLocalizeScale(), true);
    font_ = localised;
    Font::PushLocalizeSetting(false);
    ++pushed;
  }
  if (requestFontSize_ == -1) requestFontSize_ = font_->usedSize_;
  Font::LT_DISABLE_TEXTLAYOUT = true;
  pass.font = New<Font>(font_);
  pass.font->Copy(font_);
  pass.font->AdjustFontSize(scaleRatio_);
  pass.color = color_;
  pass.hAlign = anchor_ & kHorizontalMask;
  pass.vAlign = ((anchor_ >> 4) & kVerticalMask) * 16;
  pass.h = font_->usedSize_;
  textWidth_ = 0;
  if (Language::GetLanguageCode() == u"hi") pass.threshold = kHindiCombineThreshold;

  String prepared = Language::TranslateText(text_, true);
  prepared = Language::UnicodeToChanakya(prepared);
  Language::UnicodeToChanakyaEnable = false;
  pass.text = ReplaceAll(std::u16string(prepared.View()), u"<br>", u"\n");
  // Word mode looks at the text as it is shown: a Japanese source holds no space, but its
  // translation breaks between words.
  pass.wordMode = !pass.japaneseStyle && multiLine_ && pass.text.find(u' ') != std::u16string::npos;
  pass.stopWhenOver = stopWhenOver;
  pass.Walk();
  if (!pass.stopped) pass.Finish();
  for (const Ref<TextBlock>& b : textBlocks_) b->Dispose();
  textBlocks_ = std::move(pass.blocks);
  return !pass.stopped;
}

// ---- measures of the laid-out text ----

int32_t TextLayout::GetHeight() const {
  float bottom = -1;
  for (const Ref<TextBlock>& b : textBlocks_) {
    if (b->text_.IsEmpty()) continue;
    bottom = std::max(bottom, b->y_ + static_cast<float>(b->font_->usedSize_));
  }
  return bottom < 0 ? 0 : static_cast<int32_t>(bottom + 0.9f);
}

int32_t TextLayout::GetLineHeight() {
  if (!textBlocks_.empty()) return textBlocks_.front()->font_->usedSize_;
  const Ref<Font> f = New<Font>(font_);
  f->Copy(font_);
  if (!adjustFontSize_ && multiLine_) ApplyLanguagePackScale(f);
  int32_t pushed = 0;
  ScopeGuard pop([&] {
    while (pushed-- > 0) Font::PopLocalizeSetting();
  });
  if (!localizeFontEnable_) {
    Font::PushLocalizeSetting(false);
    ++pushed;
  }
  if (f->IsNeedLocalizeScale()) {
    f->SetSize(f->GetLocalizeScale(), true);
    Font::PushLocalizeSetting(false);
    ++pushed;
  }
  f->AdjustFontSize(scaleRatio_);
  return f->usedSize_;
}

void TextLayout::AdjustSize() {
  const int32_t step = GetLineHeight() + lineSpace_;
  if (step <= 0) return;
  const auto n =
      static_cast<int32_t>((height_ + static_cast<float>(lineSpace_)) / static_cast<float>(step));
  height_ = static_cast<float>(step * n - lineSpace_);
}

int32_t TextLayout::GetRenderingFontSize() const {
  return textBlocks_.empty() ? -1 : textBlocks_.front()->font_->usedSize_;
}

int32_t TextLayout::GetRenderingRequestFontSize() const {
  return textBlocks_.empty() ? -1 : requestFontSize_;
}

}  // namespace selka::tessel::ui
