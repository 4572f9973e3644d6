#include "host/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BITMAP_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>

namespace host::text {

namespace {

// The faces tried first for the game's texts: both hold the half-width kana that they use.
constexpr const char* kPreferredFamilies[] = {"VL PGothic", "Noto Sans CJK JP"};
constexpr size_t kMaxFallbacks = 12;
constexpr int kMaxPixelSize = 512;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw FontError("FreeType cannot start");
    return lib;
  }();
  return library;
}

std::mutex& FontLock() {
  static auto* lock = new std::mutex();
  return *lock;
}

void ToCodePoints(std::u16string_view text, std::u32string& out) {
  out.clear();
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(c);
  }
}

std::u32string ToCodePoints(std::u16string_view text) {
  std::u32string out;
  ToCodePoints(text, out);
  return out;
}

struct Face {
  std::string file;
  int index = 0;
  FT_Face face = nullptr;
  int sizeSet = 0;
  std::map<int, hb_font_t*> hbFonts;  // by pixel size
};

struct Bitmap {
  std::vector<uint8_t> coverage;
  int width = 0, height = 0, left = 0, top = 0;
};

std::atomic<int64_t> rasterised{0};

}  // namespace

int64_t RasterisedGlyphCount() { return rasterised.load(std::memory_order_relaxed); }

struct Font::Impl {
  std::vector<std::unique_ptr<Face>> faces;
  std::unordered_map<uint64_t, Bitmap> glyphs;

  void SetSize(Face& f, int size) {
    if (f.sizeSet == size) return;
    FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(size));
    f.sizeSet = size;
  }

  // Each size has its own HarfBuzz font, made while the face is at that size, and it keeps the
  // glyph advances it has read: setting the face back to the size is all it needs to be used
  // again. (Telling it that the face changed would throw those advances away.)
  hb_font_t* HbFont(Face& f, int size) {
    SetSize(f, size);
    auto it = f.hbFonts.find(size);
    if (it != f.hbFonts.end()) return it->second;
    hb_font_t* font = hb_ft_font_create_referenced(f.face);
    f.hbFonts[size] = font;
    return font;
  }

  // The first face that has the character; the primary face (showing its missing glyph) if none.
  // The faces never change, so the answer for a character is kept in a small table, each slot
  // holding the last character that fell to it.
  size_t FaceFor(char32_t c) const {
    FaceOf& kept = faceOf[c % kFaceOfSlots];
    if (kept.known && kept.c == c) return kept.face;
    size_t found = 0;
    for (size_t i = 0; i < faces.size(); ++i) {
      if (FT_Get_Char_Index(faces[i]->face, c) != 0) {
        found = i;
        break;
      }
    }
    kept = {c, static_cast<uint8_t>(found), true};
    return found;
  }

  static constexpr size_t kFaceOfSlots = 1024;
  struct FaceOf {
    char32_t c = 0;
    uint8_t face = 0;  // fewer than kMaxFallbacks faces
    bool known = false;
  };
  mutable std::array<FaceOf, kFaceOfSlots> faceOf{};

  // A glyph's bitmap is rasterised at one of these offsets within a pixel, so that glyphs can
  // stand where their advances put them rather than on whole pixels.
  static constexpr int kSubpixelSteps = 4;

  static uint64_t Key(size_t face, uint32_t glyph, int size, FontStyle style, int subpixel) {
    return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(style) << 52) |
           (static_cast<uint64_t>(subpixel) << 44) | (static_cast<uint64_t>(size) << 32) | glyph;
  }

  // Synthetic bold widens each glyph by this much, in pixels; measuring adds it to the advance.
  static int BoldExtra(int size, FontStyle style) {
    const bool bold = style == FontStyle::kBold || style == FontStyle::kBoldItalic;
    return bold ? std::max(1, size / 24) : 0;
  }

  const Bitmap& Rasterise(size_t faceIndex, uint32_t glyph, int size, FontStyle style,
                          int subpixel) {
    const uint64_t key = Key(faceIndex, glyph, size, style, subpixel);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    Face& f = *faces[faceIndex];
    SetSize(f, size);
    rasterised.fetch_add(1, std::memory_order_relaxed);
    Bitmap out;
    if (FT_Load_Glyph(f.face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) {
      FT_GlyphSlot slot = f.face->glyph;
      if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (style == FontStyle::kItalic || style == FontStyle::kBoldItalic) {
          FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
          FT_Outline_Transform(&slot->outline, &shear);
        }
        if (const int extra = BoldExtra(size, style)) {
          FT_Outline_Embolden(&slot->outline, extra * 64);
        }
        if (subpixel != 0) FT_Outline_Translate(&slot->outline, subpixel * 64 / kSubpixelSteps, 0);
      }
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& b = slot->bitmap;
        out.width = static_cast<int>(b.width);
        out.height = static_cast<int>(b.rows);
        out.left = slot->bitmap_left;
        out.top = slot->bitmap_top;
        out.coverage.resize(static_cast<size_t>(out.width) * out.height);
        for (int row = 0; row < out.height; ++row) {
          const uint8_t* src = b.buffer + static_cast<ptrdiff_t>(row) * b.pitch;
          std::copy(src, src + out.width, &out.coverage[static_cast<size_t>(row) * out.width]);
        }
      }
    }
    return glyphs.emplace(key, std::move(out)).first->second;
  }

  int Ascent(int size) {
    Face& f = *faces[0];
    SetSize(f, size);
    return static_cast<int>((f.face->size->metrics.ascender + 63) >> 6);
  }

  int LineHeight(int size) {
    Face& f = *faces[0];
    SetSize(f, size);
    const FT_Size_Metrics& m = f.face->size->metrics;
    return static_cast<int>((m.ascender - m.descender + 63) >> 6);
  }

  // Lays a line out as measuring does: each glyph advances the line by its advance rounded to
  // whole pixels, so the line's width is what is measured. Glyphs are not drawn on those rounded
  // pens, though: at small sizes the rounding of each advance is a large part of a letter, and
  // words would show gaps and crowding ("gaunt lets"). Each glyph stands where its unrounded
  // advances put it, scaled so that the line still ends at its measured width, and is
  // rasterised at the nearest quarter pixel there.
  LineLayout Layout(std::u16string_view text, int size, FontStyle style) {
    LineLayout layout;
    size = std::clamp(size, 1, kMaxPixelSize);
    layout.lineHeight = LineHeight(size);
    layout.ascent = Ascent(size);
    const std::u32string chars = ToCodePoints(text);
    const int boldExtra = BoldExtra(size, style);
    struct Shaped {
      size_t face;
      uint32_t glyph;
      float pen;  // the unrounded pen before the glyph
      float xOffset, yOffset;
    };
    std::vector<Shaped> shaped;
    shaped.reserve(chars.size());
    float penX = 0;   // whole pixels per glyph: the measured width
    float exact = 0;  // the advances as shaped
    size_t start = 0;
    while (start < chars.size()) {
      // One run of characters that one face draws.
      const size_t faceIndex = FaceFor(chars[start]);
      size_t end = start + 1;
      while (end < chars.size() && FaceFor(chars[end]) == faceIndex) ++end;
      hb_font_t* font = HbFont(*faces[faceIndex], size);
      hb_buffer_t* buffer = hb_buffer_create();
      hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(chars.data()),
                          static_cast<int>(chars.size()), static_cast<unsigned>(start),
                          static_cast<int>(end - start));
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(font, buffer, nullptr, 0);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({faceIndex, info[i].codepoint, exact, pos[i].x_offset / 64.0f,
                          pos[i].y_offset / 64.0f});
        penX += std::round(pos[i].x_advance / 64.0f) + boldExtra;
        exact += pos[i].x_advance / 64.0f + boldExtra;
      }
      hb_buffer_destroy(buffer);
      start = end;
    }
    const float scale = exact > 0 && penX > 0 ? penX / exact : 1.0f;
    layout.glyphs.reserve(shaped.size());
    for (const Shaped& s : shaped) {
      const long steps = std::lround((s.pen * scale + s.xOffset) * kSubpixelSteps);
      const long whole =
          steps >= 0 ? steps / kSubpixelSteps : -((-steps + kSubpixelSteps - 1) / kSubpixelSteps);
      const int subpixel = static_cast<int>(steps - whole * kSubpixelSteps);
      const Bitmap& bitmap = Rasterise(s.face, s.glyph, size, style, subpixel);
      PlacedGlyph g;
      g.coverage = bitmap.coverage.empty() ? nullptr : bitmap.coverage.data();
      g.width = bitmap.width;
      g.height = bitmap.height;
      g.x = static_cast<int>(whole) + bitmap.left;
      g.y = layout.ascent - bitmap.top - static_cast<int>(std::lround(s.yOffset));
      g.key = Key(s.face, s.glyph, size, style, subpixel);
      layout.glyphs.push_back(g);
    }
    layout.advance = penX;
    return layout;
  }

  // ---- measuring ----
  // Measuring shapes as Layout does and sums the same whole-pixel advances, without placing or
  // rasterising glyphs. The text layout measures a line again each time a character joins it, so
  // the last few texts measured are kept, and a text that begins with one of them takes over
  // what it can: the runs before its last run as they were, and the last run's glyphs up to the
  // last point where HarfBuzz says appending text cannot change what stands before it. Only the
  // rest is shaped again, so a line costs a few glyphs a character rather than the whole line.

  // HarfBuzz lets the shaping of a run look at this many characters on either side of it.
  static constexpr size_t kContext = 5;
  static constexpr size_t kMeasuredKept = 8;

  struct MeasuredGlyph {
    uint32_t cluster = 0;         // index of the glyph's first character
    bool unsafeToConcat = false;  // a change after its cluster may reshape what is before
    float before = 0;             // the run's width before this glyph
  };

  struct Measured {
    std::u32string chars;
    int size = 0;
    FontStyle style = FontStyle::kNormal;
    float width = 0;
    size_t lastStart = 0;  // where the last run begins
    size_t lastFace = 0;
    float widthBefore = 0;  // of the runs before the last
    hb_segment_properties_t props = HB_SEGMENT_PROPERTIES_DEFAULT;
    std::vector<MeasuredGlyph> glyphs;  // of the last run
    uint64_t used = 0;

    // Swaps the buffers rather than moving them through a third entry.
    void SwapWith(Measured& other) {
      chars.swap(other.chars);
      glyphs.swap(other.glyphs);
      std::swap(size, other.size);
      std::swap(style, other.style);
      std::swap(width, other.width);
      std::swap(lastStart, other.lastStart);
      std::swap(lastFace, other.lastFace);
      std::swap(widthBefore, other.widthBefore);
      std::swap(props, other.props);
      std::swap(used, other.used);
    }
  };

  std::vector<Measured> measured;
  Measured spare;
  uint64_t measureClock = 0;
  hb_buffer_t* measureBuffer = nullptr;

  hb_buffer_t* MeasureBuffer(const std::u32string& chars, size_t from, size_t to) {
    if (measureBuffer == nullptr) measureBuffer = hb_buffer_create();
    hb_buffer_clear_contents(measureBuffer);
    hb_buffer_set_flags(measureBuffer, HB_BUFFER_FLAG_PRODUCE_UNSAFE_TO_CONCAT);
    hb_buffer_add_utf32(measureBuffer, reinterpret_cast<const uint32_t*>(chars.data()),
                        static_cast<int>(chars.size()), static_cast<unsigned>(from),
                        static_cast<int>(to - from));
    return measureBuffer;
  }

  static bool KnownScript(hb_script_t script) {
    return script != HB_SCRIPT_INVALID && script != HB_SCRIPT_COMMON &&
           script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
  }

  // The direction, script and language that Layout's shaping guesses for a run.
  hb_segment_properties_t RunProperties(const std::u32string& chars, size_t from, size_t to) {
    hb_buffer_t* buffer = MeasureBuffer(chars, from, to);
    hb_buffer_guess_segment_properties(buffer);
    hb_segment_properties_t props;
    hb_buffer_get_segment_properties(buffer, &props);
    return props;
  }

  // What HarfBuzz gives for a piece depends only on the face and size it is shaped in, the
  // segment's properties and the characters it sees: the piece and up to kContext characters on
  // either side. A character joining a line has the last few characters of the line shaped again,
  // and the same short pieces come back again and again, so their glyphs are kept in a table of
  // fixed size made once, each slot holding the last piece that fell to it: measuring a piece
  // again costs a look-up, and the table never grows.
  static constexpr size_t kPieceMax = 12;
  static constexpr size_t kPieceGlyphsMax = 16;
  static constexpr size_t kPieceSlots = 16384;

  struct PieceGlyph {
    uint8_t offset = 0;  // of the glyph's cluster from the piece's first character
    bool unsafeToConcat = false;
    int16_t advance = 0;  // in whole pixels, without synthetic bold
  };

  struct ShapedPiece {
    bool known = false;
    uint32_t face = 0;
    int size = 0;
    hb_segment_properties_t props = HB_SEGMENT_PROPERTIES_DEFAULT;
    uint8_t before = 0, length = 0, after = 0;  // context, piece, context
    std::array<char32_t, kContext + kPieceMax + kContext> chars{};
    uint8_t glyphCount = 0;
    std::array<PieceGlyph, kPieceGlyphsMax> glyphs{};
  };

  std::vector<ShapedPiece> pieces;

  // The slot of chars[from, to) shaped in that face and size, which takes the piece's key when it
  // held another; whether it holds that piece's glyphs already.
  bool PieceSlot(const std::u32string& chars, size_t from, size_t to, size_t faceIndex, int size,
                 const hb_segment_properties_t& props, ShapedPiece*& slot) {
    if (pieces.empty()) pieces.resize(kPieceSlots);
    const size_t before = std::min(from, kContext);
    const size_t after = std::min(chars.size() - to, kContext);
    const size_t first = from - before;
    const size_t count = before + (to - from) + after;
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    mix(faceIndex);
    mix(static_cast<uint32_t>(size));
    mix(static_cast<uint64_t>(props.direction));
    mix(static_cast<uint64_t>(props.script));
    mix(reinterpret_cast<uintptr_t>(props.language));
    mix(before);
    mix(after);
    for (size_t i = first; i < first + count; ++i) mix(chars[i]);
    slot = &pieces[hash % kPieceSlots];
    const auto piece = chars.begin() + static_cast<ptrdiff_t>(first);
    if (slot->known && slot->face == faceIndex && slot->size == size &&
        hb_segment_properties_equal(&slot->props, &props) && slot->before == before &&
        slot->length == to - from && slot->after == after &&
        std::equal(piece, piece + static_cast<ptrdiff_t>(count), slot->chars.begin())) {
      return true;
    }
    slot->known = false;
    slot->face = static_cast<uint32_t>(faceIndex);
    slot->size = size;
    slot->props = props;
    slot->before = static_cast<uint8_t>(before);
    slot->length = static_cast<uint8_t>(to - from);
    slot->after = static_cast<uint8_t>(after);
    std::copy(piece, piece + static_cast<ptrdiff_t>(count), slot->chars.begin());
    return false;
  }

  // Shapes chars[from, to) of one run in its face with the run's properties and appends its
  // glyphs, the first standing at `pen`; returns the pen after the last.
  float ShapeMeasured(const std::u32string& chars, size_t from, size_t to, size_t faceIndex,
                      int size, FontStyle style, const hb_segment_properties_t& props,
                      std::vector<MeasuredGlyph>& out, float pen) {
    const int boldExtra = BoldExtra(size, style);
    ShapedPiece* slot = nullptr;
    if (to - from <= kPieceMax && PieceSlot(chars, from, to, faceIndex, size, props, slot)) {
      for (uint8_t i = 0; i < slot->glyphCount; ++i) {
        const PieceGlyph& g = slot->glyphs[i];
        out.push_back({static_cast<uint32_t>(from) + g.offset, g.unsafeToConcat, pen});
        pen += static_cast<float>(g.advance) + boldExtra;
      }
      return pen;
    }
    hb_font_t* font = HbFont(*faces[faceIndex], size);
    hb_buffer_t* buffer = MeasureBuffer(chars, from, to);
    hb_buffer_set_segment_properties(buffer, &props);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    bool keep = slot != nullptr && count <= kPieceGlyphsMax;
    for (unsigned i = 0; i < count; ++i) {
      const bool unsafe =
          (hb_glyph_info_get_glyph_flags(&info[i]) & HB_GLYPH_FLAG_UNSAFE_TO_CONCAT) != 0;
      out.push_back({info[i].cluster, unsafe, pen});
      const float advance = std::round(pos[i].x_advance / 64.0f);
      // A slot holds whole-pixel advances in 16 bits, which any size up to kMaxPixelSize fits.
      keep = keep && std::abs(advance) <= INT16_MAX;
      if (keep) {
        slot->glyphs[i] = {static_cast<uint8_t>(info[i].cluster - from), unsafe,
                           static_cast<int16_t>(advance)};
      }
      pen += advance + boldExtra;
    }
    if (keep) {
      slot->glyphCount = static_cast<uint8_t>(count);
      slot->known = true;
    }
    return pen;
  }

  // Shapes the run chars[start, end) again from the last safe point of `base`'s last run, which
  // it extends; false when there is none or the new piece cannot be joined there.
  bool ExtendRun(const Measured& base, const std::u32string& chars, size_t end, size_t faceIndex,
                 int size, FontStyle style, const hb_segment_properties_t& props, Measured& next,
                 float& runWidth) {
    if (base.glyphs.empty() || faceIndex != base.lastFace || props.direction != HB_DIRECTION_LTR ||
        !hb_segment_properties_equal(&props, &base.props)) {
      return false;
    }
    size_t k = base.glyphs.size();
    while (k > 0) {
      --k;
      const MeasuredGlyph& g = base.glyphs[k];
      const bool clusterStart = k == 0 || base.glyphs[k - 1].cluster != g.cluster;
      if (clusterStart && !g.unsafeToConcat) break;
      if (k == 0) return false;
    }
    const MeasuredGlyph& join = base.glyphs[k];
    next.glyphs.assign(base.glyphs.begin(), base.glyphs.begin() + static_cast<ptrdiff_t>(k));
    runWidth = ShapeMeasured(chars, join.cluster, end, faceIndex, size, style, props, next.glyphs,
                             join.before);
    return next.glyphs.size() > k && !next.glyphs[k].unsafeToConcat;
  }

  // Whole texts measured lately, each with its width: a text is often measured again as it
  // stands (a line measured by the layout and then by its owner, a label every frame). A table
  // of fixed size made once, each slot holding the last text that fell to it.
  static constexpr size_t kWidthTextMax = 40;
  static constexpr size_t kWidthSlots = 1024;

  struct KnownWidth {
    bool known = false;
    int16_t size = 0;
    FontStyle style = FontStyle::kNormal;
    uint8_t length = 0;
    float width = 0;
    std::array<char16_t, kWidthTextMax> text{};
  };

  std::vector<KnownWidth> widths;

  // The slot of that text, size and style, or none for a text too long to be kept.
  KnownWidth* WidthSlot(std::u16string_view text, int size, FontStyle style) {
    if (text.size() > kWidthTextMax) return nullptr;
    if (widths.empty()) widths.resize(kWidthSlots);
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    mix(static_cast<uint64_t>(size));
    mix(static_cast<uint64_t>(style));
    for (const char16_t c : text) mix(c);
    return &widths[hash % kWidthSlots];
  }

  float Measure(std::u16string_view text, int size, FontStyle style) {
    size = std::clamp(size, 1, kMaxPixelSize);
    KnownWidth* known = nullptr;
    float width = 0;
    if (KnownWidthOf(text, size, style, known, width)) return width;
    width = MeasureAnew(text, size, style);
    KeepWidth(known, text, size, style, width);
    return width;
  }

  // Keeps a text measured elsewhere, as measuring it here would have kept it: its width, and a
  // copy of its entry in place of the oldest kept one. The copy goes into that one's buffers,
  // so that what the font holds stays what it allocated itself.
  void Keep(std::u16string_view text, const Measured& m) {
    if (m.chars.empty()) return;
    KeepWidth(WidthSlot(text, m.size, m.style), text, m.size, m.style, m.width);
    Measured* kept = nullptr;
    if (measured.size() < kMeasuredKept) {
      kept = &measured.emplace_back();
    } else {
      kept =
          &*std::min_element(measured.begin(), measured.end(),
                             [](const Measured& a, const Measured& b) { return a.used < b.used; });
    }
    kept->chars.assign(m.chars);
    kept->glyphs.assign(m.glyphs.begin(), m.glyphs.end());
    kept->size = m.size;
    kept->style = m.style;
    kept->width = m.width;
    kept->lastStart = m.lastStart;
    kept->lastFace = m.lastFace;
    kept->widthBefore = m.widthBefore;
    kept->props = m.props;
    kept->used = ++measureClock;
  }

  // The longest kept text of that size and style that `chars` begin with, or none.
  Measured* LongestKeptPrefix(const std::u32string& chars, int size, FontStyle style) {
    Measured* base = nullptr;
    for (Measured& m : measured) {
      if (m.size != size || m.style != style || m.chars.size() > chars.size()) continue;
      if (base != nullptr && m.chars.size() <= base->chars.size()) continue;
      if (std::equal(m.chars.begin(), m.chars.end(), chars.begin())) base = &m;
    }
    return base;
  }

  // The width kept for that text, size and style, if it is kept.
  bool KnownWidthOf(std::u16string_view text, int size, FontStyle style, KnownWidth*& slot,
                    float& width) {
    slot = WidthSlot(text, size, style);
    if (slot != nullptr && slot->known && slot->size == size && slot->style == style &&
        slot->length == text.size() && std::equal(text.begin(), text.end(), slot->text.begin())) {
      width = slot->width;
      return true;
    }
    return false;
  }

  static void KeepWidth(KnownWidth* slot, std::u16string_view text, int size, FontStyle style,
                        float width) {
    if (slot == nullptr) return;
    slot->known = true;
    slot->size = static_cast<int16_t>(size);
    slot->style = style;
    slot->length = static_cast<uint8_t>(text.size());
    slot->width = width;
    std::copy(text.begin(), text.end(), slot->text.begin());
  }

  // Empties an entry for a text of that size and style; its characters are the caller's.
  static void Clear(Measured& m, int size, FontStyle style) {
    m.size = size;
    m.style = style;
    m.width = 0;
    m.lastStart = 0;
    m.lastFace = 0;
    m.widthBefore = 0;
    m.props = HB_SEGMENT_PROPERTIES_DEFAULT;
    m.glyphs.clear();
    m.used = 0;
  }

  float MeasureAnew(std::u16string_view text, int size, FontStyle style) {
    // The text is measured into the spare entry, which then takes the place of the entry that
    // goes, and that one becomes the spare: measuring again and again reuses their buffers.
    Measured& next = spare;
    ToCodePoints(text, next.chars);
    Clear(next, size, style);
    const std::u32string& chars = next.chars;
    Measured* base = LongestKeptPrefix(chars, size, style);
    if (base != nullptr && base->chars.size() == chars.size()) {
      base->used = ++measureClock;
      return base->width;
    }
    const float width = ShapeAfter(base, next);
    next.used = ++measureClock;
    if (!chars.empty()) {
      if (measured.size() < kMeasuredKept) {
        measured.push_back(std::move(next));
        next = Measured();
      } else {
        auto oldest =
            std::min_element(measured.begin(), measured.end(),
                             [](const Measured& a, const Measured& b) { return a.used < b.used; });
        oldest->SwapWith(next);
      }
    }
    return width;
  }

  // Shapes the characters of `next`, an emptied entry, taking over what was shaped of `base`, a
  // shorter text of the same size and style that they begin with, if there is one; the entry
  // gets its runs and its width, which is returned.
  float ShapeAfter(const Measured* base, Measured& next) {
    const std::u32string& chars = next.chars;
    const int size = next.size;
    const FontStyle style = next.style;
    next.glyphs.reserve(chars.size());
    float width = 0;
    size_t start = 0;
    // The runs before the base's last run saw none of the new text, not even as context.
    if (base != nullptr && base->chars.size() - base->lastStart >= kContext) {
      start = base->lastStart;
      width = base->widthBefore;
    }
    while (start < chars.size()) {
      // The base's last run is known to be in one face; only what follows it is looked up.
      const bool extending = base != nullptr && start == base->lastStart;
      const size_t faceIndex = extending ? base->lastFace : FaceFor(chars[start]);
      size_t end = extending ? base->chars.size() : start + 1;
      while (end < chars.size() && FaceFor(chars[end]) == faceIndex) ++end;
      // A run takes the script of its first character that has one of its own, so a run that
      // extends one that had such a character keeps its properties.
      const bool scripted = extending && KnownScript(base->props.script);
      const hb_segment_properties_t props =
          scripted ? base->props : RunProperties(chars, start, end);
      next.lastStart = start;
      next.lastFace = faceIndex;
      next.widthBefore = width;
      next.props = props;
      float runWidth = 0;
      if (base == nullptr || start != base->lastStart || end <= base->chars.size() ||
          !ExtendRun(*base, chars, end, faceIndex, size, style, props, next, runWidth)) {
        next.glyphs.clear();
        runWidth = ShapeMeasured(chars, start, end, faceIndex, size, style, props, next.glyphs, 0);
      }
      width += runWidth;
      start = end;
    }
    next.width = width;
    return width;
  }
};

namespace {

// The faces of a fontconfig pattern, best first, each kept once.
std::vector<std::unique_ptr<Face>> FindFaces(const std::string& name) {
  if (!FcInit()) throw FontError("fontconfig cannot start");
  const bool isDefault = name.rfind("Fonts/default", 0) == 0 || name.empty();
  FcPattern* pattern = nullptr;
  if (isDefault) {
    pattern = FcPatternCreate();
    for (const char* family : kPreferredFamilies) {
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  } else {
    pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  }
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
  FcPatternDestroy(pattern);
  std::vector<std::unique_ptr<Face>> faces;
  if (set == nullptr) return faces;
  for (int i = 0; i < set->nfont && faces.size() < kMaxFallbacks; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
    const std::string path(reinterpret_cast<const char*>(file));
    bool seen = false;
    for (const auto& f : faces) seen = seen || (f->file == path && f->index == index);
    if (seen) continue;
    auto face = std::make_unique<Face>();
    face->file = path;
    face->index = index;
    if (FT_New_Face(Library(), path.c_str(), index, &face->face) != 0) continue;
    if (!FT_IS_SCALABLE(face->face)) {
      FT_Done_Face(face->face);
      continue;
    }
    faces.push_back(std::move(face));
  }
  FcFontSetDestroy(set);
  return faces;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& name) {
  std::lock_guard lock(FontLock());
  static std::map<std::string, std::weak_ptr<Font>> cache;
  if (auto existing = cache[name].lock()) return existing;
  std::shared_ptr<Font> font(new Font());
  font->name_ = name;
  font->impl_ = std::make_unique<Impl>();
  font->impl_->faces = FindFaces(name);
  if (font->impl_->faces.empty()) throw FontError("no font found for '" + name + "'");
  cache[name] = font;
  return font;
}

std::shared_ptr<Font> Font::Builtin() {
  static std::shared_ptr<Font> builtin = Load("Fonts/default");
  return builtin;
}

Font::~Font() {
  if (!impl_) return;
  for (auto& face : impl_->faces) {
    for (auto& [size, hb] : face->hbFonts) hb_font_destroy(hb);
    FT_Done_Face(face->face);
  }
  if (impl_->measureBuffer != nullptr) hb_buffer_destroy(impl_->measureBuffer);
}

const std::string& Font::PrimaryFile() const { return impl_->faces[0]->file; }

LineLayout Font::Layout(std::u16string_view text, int pixelSize, FontStyle style) const {
  std::lock_guard lock(FontLock());
  return impl_->Layout(text, pixelSize, style);
}

float Font::MeasureWidth(std::u16string_view text, int pixelSize, FontStyle style) const {
  std::lock_guard lock(FontLock());
  return impl_->Measure(text, pixelSize, style);
}

int Font::LineHeight(int pixelSize) const {
  std::lock_guard lock(FontLock());
  return impl_->LineHeight(std::clamp(pixelSize, 1, kMaxPixelSize));
}

std::vector<uint8_t> Font::RenderLine(std::u16string_view text, int pixelSize, FontStyle style,
                                      int& width, int& height) const {
  const LineLayout layout = Layout(text, pixelSize, style);
  width = std::max(1, static_cast<int>(std::ceil(layout.advance)));
  height = std::max(1, layout.lineHeight);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
  std::lock_guard lock(FontLock());
  for (const PlacedGlyph& g : layout.glyphs) {
    for (int row = 0; row < g.height; ++row) {
      const int y = g.y + row;
      if (y < 0 || y >= height) continue;
      for (int col = 0; col < g.width; ++col) {
        const int x = g.x + col;
        if (x < 0 || x >= width) continue;
        uint8_t& a = rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
        a = std::max(a, g.coverage[static_cast<size_t>(row) * g.width + col]);
      }
    }
  }
  return rgba;
}

struct LineMeasure::State {
  std::shared_ptr<const Font> font;
  int askedSize = 0;
  int size = 0;  // as measuring clamps it
  FontStyle style = FontStyle::kNormal;
  std::u16string units;
  // The line as it stands, shaped while `shaped` says so (a width that the font kept leaves it
  // unshaped), and the line with `pendingUnit` added, measured by WidthWith.
  Font::Impl::Measured line, pending;
  bool shaped = false;
  bool pendingKnown = false, pendingShaped = false;
  char16_t pendingUnit = 0;

  // The font keeps the line that ends as measuring it whole would have kept it.
  void Close() {
    if (font == nullptr || units.empty() || !shaped) return;
    std::lock_guard lock(FontLock());
    font->impl_->Keep(units, line);
  }
};

namespace {

// The states of lines that ended, with their buffers, for the next lines of the thread: a layout
// measures a few lines at a time, and their buffers are made once rather than for each line.
std::vector<std::unique_ptr<LineMeasure::State>>& SpareLines() {
  thread_local std::vector<std::unique_ptr<LineMeasure::State>> spare;
  return spare;
}

}  // namespace

LineMeasure::LineMeasure() {
  auto& spare = SpareLines();
  if (spare.empty()) {
    state_ = std::make_unique<State>();
  } else {
    state_ = std::move(spare.back());
    spare.pop_back();
  }
}

LineMeasure::~LineMeasure() {
  state_->Close();
  state_->font = nullptr;
  state_->units.clear();
  SpareLines().push_back(std::move(state_));
}

void LineMeasure::Start(std::shared_ptr<const Font> font, int pixelSize, FontStyle style) {
  State& s = *state_;
  s.Close();
  s.font = std::move(font);
  s.askedSize = pixelSize;
  s.size = std::clamp(pixelSize, 1, kMaxPixelSize);
  s.style = style;
  s.units.clear();
  s.line.chars.clear();
  Font::Impl::Clear(s.line, s.size, style);
  s.shaped = true;
  s.pendingKnown = false;
}

bool LineMeasure::Holds(const Font* font, int pixelSize, FontStyle style) const {
  const State& s = *state_;
  return s.font.get() == font && font != nullptr && s.askedSize == pixelSize && s.style == style;
}

size_t LineMeasure::Length() const { return state_->units.size(); }

void LineMeasure::Append(std::u16string_view units) {
  State& s = *state_;
  for (const char16_t unit : units) {
    WidthWith(unit);
    if (s.pendingShaped) s.line.SwapWith(s.pending);
    s.shaped = s.pendingShaped;
    s.units.push_back(unit);
    s.pendingKnown = false;
  }
}

float LineMeasure::WidthWith(char16_t unit) {
  State& s = *state_;
  if (s.pendingKnown && s.pendingUnit == unit) return s.pending.width;
  std::lock_guard lock(FontLock());
  Font::Impl& impl = *s.font->impl_;
  s.units.push_back(unit);
  const std::u16string_view text = s.units;
  s.pendingKnown = true;
  s.pendingUnit = unit;
  // A width that the font keeps for the whole text is what measuring it gives.
  Font::Impl::KnownWidth* slot = nullptr;
  float width = 0;
  if (impl.KnownWidthOf(text, s.size, s.style, slot, width)) {
    s.units.pop_back();
    s.pending.width = width;
    s.pendingShaped = false;
    return width;
  }
  Font::Impl::Measured& next = s.pending;
  Font::Impl::Clear(next, s.size, s.style);
  // The characters are the line's code points as measuring reads them: a low surrogate after a
  // high one joins it into one character, which the line did not end with.
  const size_t had = text.size() - 1;
  const bool joinsPair = had > 0 && text[had - 1] >= 0xD800 && text[had - 1] <= 0xDBFF &&
                         unit >= 0xDC00 && unit <= 0xDFFF;
  const Font::Impl::Measured* base = nullptr;
  if (s.shaped && !joinsPair) {
    next.chars = s.line.chars;
    next.chars.push_back(unit);
    if (had > 0) base = &s.line;
  } else {
    ToCodePoints(text, next.chars);
    base = impl.LongestKeptPrefix(next.chars, s.size, s.style);
  }
  width = impl.ShapeAfter(base, next);
  Font::Impl::KeepWidth(slot, text, s.size, s.style, width);
  s.units.pop_back();
  s.pendingShaped = true;
  return width;
}

void CheckFontsAvailable() {
  std::shared_ptr<Font> font;
  try {
    font = Font::Builtin();
  } catch (const FontError&) {
    throw FontError(
        "no font found: the game needs a Japanese gothic font (VL PGothic or Noto Sans "
        "CJK)");
  }
  std::lock_guard lock(FontLock());
  for (char32_t c : {U'あ', U'ｱ', U'漢'}) {
    if (FT_Get_Char_Index(font->impl_->faces[font->impl_->FaceFor(c)]->face, c) == 0) {
      throw FontError("no font found with Japanese text: install VL PGothic or Noto Sans CJK");
    }
  }
}

}  // namespace host::text
