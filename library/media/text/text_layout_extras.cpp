// Readings over Japanese text and the inline icons (pictographs) of the text layout.

#include <algorithm>
#include <cctype>

#include "library/core/java/lang/j_number.h"
#include "library/core/scope_guard.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/media/text/pictograph.h"
#include "library/media/text/text_layout.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using java::lang::JInteger;
using util::Language;
using util::StringUtil;

namespace {

// Sheet coordinates count twelfths of the font size: at a used size of 24 one unit is 2 pixels.
constexpr int32_t kUnitsPerFont = 12;
// Accepted only for the frame; Override turns it into -1, which DrawPictograph reads as an endless
// animation.
constexpr char16_t kEndless[] = u"∞";

String Trim(const String& s) {
  const std::u16string_view v = s.View();
  const auto first = v.find_first_not_of(u" \t\r\n");
  if (first == std::u16string_view::npos) return u"";
  const auto last = v.find_last_not_of(u" \t\r\n");
  return String::FromUtf16(v.substr(first, last - first + 1));
}

std::vector<String> Split(const String& text, const String& sep) {
  const Array<String> pieces = StringUtil::Split(text, sep);
  std::vector<String> out;
  for (int32_t i = 0; i < pieces.Length(); ++i) out.push_back(pieces[i]);
  return out;
}

// An integer override of the tag, or the pictograph's own value when absent or no number.
int32_t Override(const std::vector<String>& param, size_t index, int32_t own, bool frame) {
  // An empty field counts as absent, so a tag can skip one value and still set a later one.
  if (index >= param.size() || param[index].IsEmpty()) return own;
  // This test has to come before the parse, for which the sign is no number and would give the
  // pictograph's own frame.
  if (frame && param[index] == kEndless) return -1;
  try {
    return JInteger::ParseInt(param[index]);
  } catch (const Exception&) {
    return own;
  }
}

// MakeTextRubies resizes the font it measures with; working on a duplicate leaves the layout's
// font_ at its own size.
Ref<Font> CopyOf(Ptr<Font> font) { return Font::Duplicate(font); }

}  // namespace

// ---- readings ----

void TextLayout::AddRuby(const String& wordText, const String& rubyText) {
  // Words are filed under their first character in the order of registration, and CheckRuby takes
  // the first that matches. A longer word must therefore be added before its own beginning: 日
  // added before 日本 hides 日本.
  const String word = Trim(wordText);
  const String reading = Trim(rubyText);
  // An empty word has no first character to file it under.
  if (word.IsEmpty()) return;
  Ruby ruby;
  ruby.word_ = word;
  ruby.charas_ = std::u16string(word.View());
  // A slash separates the readings of single characters: "に/ほん" gives 日本 one piece for each
  // character, while "にほん" stays one piece for the whole word.
  ruby.ruby_ = Split(reading, u"/");
  // A mismatch is only logged. The entry is still stored and found, but MakeTextRubies has no case
  // for it and draws no reading.
  if (ruby.ruby_.size() > 1 && ruby.ruby_.size() != ruby.charas_.size()) {
    util::Log::Info(String(u"ルビの数が不一致:") + word + u"|" + reading);
  }
  rubyTable_[ruby.charas_.front()].push_back(std::move(ruby));
}

void TextLayout::AddRuby(const String& source) {
  if (source.IsNull()) return;
  const std::u16string_view v = source.View();
  size_t begin = 0;
  // The bound includes v.size(), so a text that ends in a line break gets one more, empty round:
  // "a|b\n" has size 4, and begin goes 0, 4, 5. The blank line is then dropped without a log
  // entry.
  while (begin <= v.size()) {
    size_t end = v.find(u'\n', begin);
    if (end == std::u16string_view::npos) end = v.size();
    const String line = Trim(String::FromUtf16(v.substr(begin, end - begin)));
    if (!line.IsEmpty()) {
      const std::vector<String> pieces = Split(line, u"|");
      // Pieces after a second bar are ignored.
      if (pieces.size() < 2) {
        util::Log::Info(String(u"ルビの解析失敗:") + line);
      } else {
        AddRuby(pieces[0], pieces[1]);
      }
    }
    begin = end + 1;
  }
}

void TextLayout::ClearRuby() { rubyTable_.clear(); }

// Looks for a reading that starts at this character, first among the inline ones of the text, then
// in the table. The result points either into the table, where it lasts until the table changes,
// or to one buffer per thread that the next inline match overwrites. Callers should copy what they
// want to keep.
const TextLayout::Ruby* TextLayout::CheckRuby(int32_t textBlockIndex, int32_t charaIndex) {
  static thread_local Ruby inlineRuby;
  if (textBlockIndex < 0 || textBlockIndex >= static_cast<int32_t>(textBlocks_.size())) {
    return nullptr;
  }
  const TextBlock& block = *textBlocks_[static_cast<size_t>(textBlockIndex)];
  for (const MacroRuby& macro : macroRubies_) {
    // An inline reading is placed by its position in the whole text, hence the block's start_ is
    // added; -1 marks an entry that takes no part.
    if (macro.index_ != -1 && macro.index_ == block.start_ + charaIndex) {
      inlineRuby.word_ = String::FromUtf16(macro.src_);
      inlineRuby.charas_ = macro.src_;
      inlineRuby.ruby_ = macro.rubyAry_;
      return &inlineRuby;
    }
  }
  const std::u16string_view text = block.text_.View();
  if (charaIndex < 0 || static_cast<size_t>(charaIndex) >= text.size()) return nullptr;
  const auto found = rubyTable_.find(text[static_cast<size_t>(charaIndex)]);
  if (found == rubyTable_.end()) return nullptr;
  const TextBlock* next = textBlockIndex + 1 < static_cast<int32_t>(textBlocks_.size())
                              ? textBlocks_[static_cast<size_t>(textBlockIndex) + 1].Get()
                              : nullptr;
  for (const Ruby& ruby : found->second) {
    // The word may run on into the next block once, never into a third.
    size_t at = static_cast<size_t>(charaIndex);
    // With the blocks 今日 and 本語, the word 日本 is found from index 1 of the first: 日 matches there,
    // then the walk goes on at index 0 of the second. An empty next block ends the match and is
    // not stepped over.
    std::u16string_view in = text;
    bool intoNext = false;
    bool match = true;
    for (char16_t c : ruby.charas_) {
      if (at >= in.size()) {
        if (intoNext || !next || next->text_.IsEmpty()) {
          match = false;
          break;
        }
        in = next->text_.View();
        at = 0;
        intoNext = true;
      }
      if (in[at] != c) {
        match = false;
        break;
      }
      ++at;
    }
    if (match) return &ruby;
  }
  return nullptr;
}

// Rebuilds the readings of all blocks from scratch. Positions come from each block's x_ and y_, so
// the blocks must be placed before this runs, and it has to run again once they move.
void TextLayout::MakeTextRubies() {
  if (!Language::Japanese() || !rubyEnable_ || textBlocks_.empty()) return;
  // The guard undoes just as many settings as were pushed, whichever way the method is left.
  int32_t pushed = 0;
  ScopeGuard pop([&] {
    while (pushed-- > 0) Font::PopLocalizeSetting();
  });
  if (!localizeFontEnable_) {
    Font::PushLocalizeSetting(false);
    ++pushed;
  }
  const Ref<Font> f = CopyOf(font_);
  f->AdjustFontSize(scaleRatio_);
  // The smallest distance between two reading characters, 40 % of the unscaled font size: size 20
  // gives 8.
  const int32_t m = font_->size_ * 40 / 100;
  const auto width = [&](std::u16string_view s) { return f->StringWidth(String::FromUtf16(s)); };
  // Centres k reading characters over a base of width cw starting at b.
  const auto centre = [&](TextBlock& block, std::u16string_view reading, int32_t b, int32_t cw) {
    const auto k = static_cast<int32_t>(reading.size());
    if (k <= 0) return;
    // Two characters over a width of 40 get step 20 and stand at b + 10 and b + 30. Six over a
    // width of 20 with m = 8 would get step 3; the minimum makes it 8, and they reach from b - 10
    // to b + 30, past both ends of the word.
    const int32_t step = std::max(cw / k, m);
    for (int32_t j = 0; j < k; ++j) {
      TextBlock::TextRuby r;
      r.text_ = String::FromUtf16(reading.substr(static_cast<size_t>(j), 1));
      r.x_ = static_cast<float>(b + cw / 2 - (k - 1) * step / 2 + j * step);
      r.y_ = block.y_;
      block.textRubies_.push_back(r);
    }
  };
  // All blocks are cleared before the main loop, because a word may add readings to the block
  // after its own. Clearing each block on its turn would wipe those out.
  for (const Ref<TextBlock>& block : textBlocks_) block->textRubies_.clear();
  for (size_t bi = 0; bi < textBlocks_.size(); ++bi) {
    TextBlock& block = *textBlocks_[bi];
    const std::u16string_view text = block.text_.View();
    for (size_t c = 0; c < text.size(); ++c) {
      const Ruby* found = CheckRuby(static_cast<int32_t>(bi), static_cast<int32_t>(c));
      if (!found) continue;
      // A copy, so that the work below does not depend on CheckRuby's shared buffer.
      const Ruby r = *found;
      TextBlock* nextBlock = bi + 1 < textBlocks_.size() ? textBlocks_[bi + 1].Get() : nullptr;
      // The left edge of the word: the block's own position plus the width of the text before it.
      int32_t b = static_cast<int32_t>(block.x_) + width(text.substr(0, c));
      const size_t wordLength = r.charas_.size();
      const bool runsOver = c + wordLength > text.size();
      // One piece per character: each is centred over its own character, and b moves along by that
      // character's width.
      if (r.ruby_.size() > 1 && r.ruby_.size() == wordLength) {
        TextBlock* in = &block;
        size_t at = c;
        for (size_t i = 0; i < wordLength; ++i) {
          if (at >= in->text_.View().size()) {
            // A table match fits into two blocks, but the length of an inline word is not checked
            // against them, so the loop stops when the second is used up.
            if (!nextBlock || in == nextBlock) break;
            in = nextBlock;
            at = 0;
            b = static_cast<int32_t>(in->x_);
          }
          const int32_t cw = width(in->text_.View().substr(at, 1));
          centre(*in, r.ruby_[i].View(), b, cw);
          b += cw;
          ++at;
        }
      } else if (r.ruby_.size() == 1 && runsOver && nextBlock) {
        // One reading for a word cut by the block border is shared out by the number of characters
        // on each side. With 1 of 3 characters here, share is 33; a reading of 4 gives 4 * 33 /
        // 100 + 0.5 = 1.82, so 1 character stays here and 3 go to the next block.
        const std::u16string_view reading = r.ruby_[0].View();
        const auto k = static_cast<int32_t>(reading.size());
        const auto here = static_cast<int32_t>(text.size() - c);
        const int32_t share = here * 100 / static_cast<int32_t>(wordLength);
        // At least one character stays in this block, so a reading of a single character is not
        // carried over at all.
        const int32_t n = std::max(1, static_cast<int32_t>(k * share / 100.0f + 0.5f));
        const std::u16string_view base(r.charas_);
        centre(block, reading.substr(0, static_cast<size_t>(std::min(n, k))), b,
               width(base.substr(0, static_cast<size_t>(here))));
        // The rest is centred over the remaining part of the word, which begins at the left edge
        // of the next block.
        if (n < k) {
          centre(*nextBlock, reading.substr(static_cast<size_t>(n)),
                 static_cast<int32_t>(nextBlock->x_),
                 width(base.substr(static_cast<size_t>(here))));
        }
      } else if (r.ruby_.size() == 1 && !runsOver) {
        centre(block, r.ruby_[0].View(), b, width(r.charas_));
      }
    }
  }
}

// ---- pictographs ----

Pictograph::Pictograph(const String& key, Ptr<Seb> seb, int32_t frame, int32_t wait, int32_t x,
                       int32_t y, int32_t margin, int32_t scale, bool enableColor)
    : key_(key),
      seb_(seb),
      frame_(frame),
      wait_(wait < 1 ? 1 : wait),
      x_(x),
      y_(y),
      margin_(margin),
      transform_(New<Matrix>()),
      scale_(scale),
      enableColor_(enableColor) {}

// A known key updates the existing object in place, so pointers handed out earlier see the new
// values. Its transform is replaced by a new matrix and must be set again. The list holds the
// owning reference until the key is removed or the list is cleared.
Ptr<Pictograph> TextLayout::AddPictograph(const String& key, Ptr<Seb> seb, int32_t frame,
                                          int32_t wait, int32_t x, int32_t y, int32_t margin,
                                          int32_t scale, bool enableColor) {
  // The wait is a divisor when the frame is chosen, so zero and negative values become 1.
  if (wait < 2) wait = 1;
  auto found = pictographList_.find(key);
  if (found != pictographList_.end()) {
    Pictograph& p = *found->second;
    p.SetSeb(seb);
    p.SetFrame(frame);
    p.SetWait(wait);
    p.SetX(x);
    p.SetY(y);
    p.SetMargin(margin);
    p.SetScale(scale);
    p.SetEnableColor(enableColor);
    p.SetTransform(New<Matrix>());
    return found->second.Get();
  }
  Ref<Pictograph> p = New<Pictograph>(key, seb, frame, wait, x, y, margin, scale, enableColor);
  pictographList_.emplace(key, p);
  return p.Get();
}

void TextLayout::RemovePictograph(const String& key) { pictographList_.erase(key); }

void TextLayout::ClearPictographs() { pictographList_.clear(); }

Ptr<Pictograph> TextLayout::GetPictograph(const String& key) {
  auto found = pictographList_.find(key);
  return found == pictographList_.end() ? nullptr : found->second.Get();
}

// Gives the horizontal room in pixels that the text must leave. The tag's fields are key, frame,
// wait, x and y in this order; an unknown key or one without a sheet takes no room.
float TextLayout::PictographRoom(const std::vector<String>& param, int32_t usedSize) {
  if (param.empty()) return 0;
  const Ptr<Pictograph> p = GetPictograph(param[0]);
  if (!p || !p->GetSeb()) return 0;
  const Ptr<Seb> seb = p->GetSeb();
  const int32_t frame = Override(param, 1, p->GetFrame(), true);
  const int32_t x = Override(param, 3, p->GetX(), false);
  float right = 0;
  float bottom = 0;
  // An endless animation is measured by the sheet's rectangle that belongs to no single frame, so
  // the text does not shift while it plays.
  if (frame == -1) {
    const Array<int32_t> r = seb->GetBoundingRect();
    right = static_cast<float>(r[0] + r[2]);
    bottom = static_cast<float>(r[1] + r[3]);
  } else {
    // A frame past the end is measured as the last one.
    const Array<int16_t> r = seb->GetBoundingRect(std::min(frame, seb->GetMaxFrame() - 1));
    right = static_cast<float>(r[0] + r[2]);
    bottom = static_cast<float>(r[1] + r[3]);
  }
  // The bottom is passed along because a rotation carries part of y into x; afterwards only right
  // is used.
  p->GetTransform()->MapPoints(right, bottom);
  // Adding 0.9 before the cut rounds most fractions up: 10.2 becomes 11, while 10.05 stays 10. The
  // scale is a percentage and here covers the offset and the margin too.
  int32_t units = x + p->GetMargin() + static_cast<int32_t>(right + 0.9f);
  if (p->GetScale() != 100) units = units * p->GetScale() / 100;
  // The 0.01 keeps a product that floating point leaves just below a whole number from losing a
  // pixel in the cut.
  return static_cast<float>(static_cast<int32_t>(
      static_cast<float>(usedSize) / kUnitsPerFont * static_cast<float>(units) + 0.01f));
}

void TextLayout::TextBlock::DrawPictograph(Ptr<Graphics> g, float a, float b, float x, float y,
                                           float boxY, float boxH) {
  if (pictographParam_.empty()) return;
  const Ptr<Pictograph> p = GetPictograph(pictographParam_[0]);
  if (!p || !p->GetSeb()) return;
  const Ptr<Seb> seb = p->GetSeb();
  // The tag can bring in a wait below 1 that AddPictograph never saw; the limit guards the
  // division below.
  const int32_t wait = std::max(Override(pictographParam_, 2, p->GetWait(), false), 1);
  const int32_t dx = Override(pictographParam_, 3, p->GetX(), false);
  const int32_t dy = Override(pictographParam_, 4, p->GetY(), false);
  int32_t frame = Override(pictographParam_, 1, p->GetFrame(), true);
  const Ref<TextLayout> parent = parent_.Lock();
  // At least 1, as the remainder below would otherwise divide by zero for a sheet without frames.
  const int32_t frames = std::max(seb->GetMaxFrame(), 1);
  // Each frame lasts for `wait` counts of the layout's draw_: with draw_ 25, wait 10 and 3 frames,
  // 25 / 10 % 3 shows frame 2. Without a parent the animation stands at frame 0.
  if (frame == -1) frame = (parent ? parent->draw_ : 0) / wait % frames;
  const float l = static_cast<float>(font_->usedSize_) / kUnitsPerFont;
  const String code = Language::GetLanguageCode();
  // The answer is kept per language code, so the prefixes are compared once for each. It is true
  // for languages other than Japanese, Korean and Chinese, whose images sit one unit lower, 2
  // pixels at a used size of 24.
  auto verdict = languageCheckCache_.find(code);
  if (verdict == languageCheckCache_.end()) {
    std::string lower = code.IsNull() ? std::string() : code.ToUtf8();
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // have.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool asian =
        lower.starts_with("ja") || lower.starts_with("ko") || lower.starts_with("zh");
    verdict = languageCheckCache_.emplace(code, !asian).first;
  }
  const float k = verdict->second ? 1.0f : 0.0f;
  const float yOffset = l * (static_cast<float>(dy) + k) + y;
  const Array<int16_t> r = seb->GetBoundingRect(frame);
  // Skips an image that lies wholly above or below the box; a boxH of -1 turns the test off. The
  // test uses the block's y_, while drawing starts from b, so the two must describe the same line.
  if (boxH != -1 && (y_ + yOffset + l * static_cast<float>(r[1] + r[3]) < boxY ||
                     boxY + boxH < y_ + yOffset + l * static_cast<float>(r[1]))) {
    return;
  }
  if (!pictographVisible_) return;
  const Array<Array<int32_t>> sprites = seb->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t>& s = sprites[i];
    // A negative texture id stands for no image and must not reach GetImage.
    if (s[Seb::SP_TEX_ID] < 0) continue;
    const int32_t blend = s[Seb::SP_BLEND];
    // The mask undoes the sign extension of the shift: a top byte of 128 would otherwise come out
    // as -128.
    int32_t alpha = (s[Seb::SP_COLOR] >> 24) & 0xFF;
    // A render mode pushed below takes the place of the current one, so a fade already in force is
    // multiplied into alpha first: ratio 128 and alpha 200 give 25600 / 255 = 100.
    if (g->GetRenderModeOperator() == Graphics::OP_REPL && g->GetRenderModeSrcRatio() != 255) {
      const int32_t product = g->GetRenderModeSrcRatio() * alpha;
      alpha = product >= 65280 ? 255 : product / 255;
    }
    // These remember which stack was pushed, so that the guard below pops only that one.
    bool renderMode = false;
    bool blendMode = false;
    if (blend == 3) {
      g->PushRenderMode(Graphics::OP_SUB, alpha, 255);
      renderMode = true;
    } else if (blend == 2) {
      g->PushRenderMode(Graphics::OP_ADD, alpha, 255);
      renderMode = true;
    } else if (blend == 1) {
      g->PushRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
      renderMode = true;
    } else if (blend == 0 && p->GetEnableColor()) {
      g->PushBlendMode(Graphics::BLEND_LIGHT, g->GetColor());
      blendMode = true;
    }
    int32_t w = static_cast<int32_t>(l * static_cast<float>(s[Seb::SP_W]) + 0.01f);
    int32_t h = static_cast<int32_t>(l * static_cast<float>(s[Seb::SP_H]) + 0.01f);
    // The percentage changes the size only; the offsets passed to DrawScaledImage keep the font's
    // scale.
    if (p->GetScale() != 100) {
      w = w * p->GetScale() / 100;
      h = h * p->GetScale() / 100;
    }
    const bool transformed = !p->GetTransform()->IsIdentity();
    if (transformed) g->PushMatrix(p->GetTransform());
    // The guard belongs to the loop body, so the modes are popped after each sprite. Otherwise the
    // next one would read this sprite's render mode as the surrounding one and fade by it again.
    ScopeGuard pop([&] {
      if (transformed) g->PopMatrix();
      if (renderMode) g->PopRenderMode();
      if (blendMode) g->PopBlendMode();
    });
    g->DrawScaledImage(
        seb->GetImage(s[Seb::SP_TEX_ID]),
        a + l * static_cast<float>(dx) + x + l * static_cast<float>(s[Seb::SP_TRANS_X]),
        b + yOffset + l * static_cast<float>(s[Seb::SP_TRANS_Y]), static_cast<float>(w),
        static_cast<float>(h), s[Seb::SP_U], s[Seb::SP_V], static_cast<float>(s[Seb::SP_W]),
        static_cast<float>(s[Seb::SP_H]));
  }
}

// Returns how many characters are used up, 1 for a pictograph even when it is hidden or unknown,
// and hands back the width in sheet units, not pixels. With len 0 the width is left untouched.
int32_t TextLayout::TextBlock::PictographWidth(int32_t len, float& width) {
  if (len == 0) return 0;
  width = 0;
  const Ptr<Pictograph> p = pictographParam_.empty() ? nullptr : GetPictograph(pictographParam_[0]);
  if (!p || !p->GetSeb() || !pictographVisible_) return 1;
  const int32_t frame = Override(pictographParam_, 1, p->GetFrame(), true);
  const Array<Array<int32_t>> sprites = p->GetSeb()->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    if (sprites[i][Seb::SP_TEX_ID] >= 0) width = static_cast<float>(sprites[i][Seb::SP_W]);
  }
  return 1;
}

}  // namespace selka::tessel::ui
