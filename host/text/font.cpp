#include "host/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BITMAP_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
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

std::u32string ToCodePoints(std::u16string_view text) {
  std::u32string out;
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

  hb_font_t* HbFont(Face& f, int size) {
    SetSize(f, size);
    auto it = f.hbFonts.find(size);
    if (it != f.hbFonts.end()) {
      hb_ft_font_changed(it->second);
      return it->second;
    }
    hb_font_t* font = hb_ft_font_create_referenced(f.face);
    f.hbFonts[size] = font;
    return font;
  }

  // The first face that has the character; the primary face (showing its missing glyph) if none.
  size_t FaceFor(char32_t c) const {
    for (size_t i = 0; i < faces.size(); ++i) {
      if (FT_Get_Char_Index(faces[i]->face, c) != 0) return i;
    }
    return 0;
  }

  static uint64_t Key(size_t face, uint32_t glyph, int size, FontStyle style) {
    return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(style) << 52) |
           (static_cast<uint64_t>(size) << 32) | glyph;
  }

  // Synthetic bold widens each glyph by this much, in pixels; measuring adds it to the advance.
  static int BoldExtra(int size, FontStyle style) {
    const bool bold = style == FontStyle::kBold || style == FontStyle::kBoldItalic;
    return bold ? std::max(1, size / 24) : 0;
  }

  const Bitmap& Rasterise(size_t faceIndex, uint32_t glyph, int size, FontStyle style) {
    const uint64_t key = Key(faceIndex, glyph, size, style);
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

  LineLayout Layout(std::u16string_view text, int size, FontStyle style) {
    LineLayout layout;
    size = std::clamp(size, 1, kMaxPixelSize);
    layout.lineHeight = LineHeight(size);
    layout.ascent = Ascent(size);
    const std::u32string chars = ToCodePoints(text);
    const int boldExtra = BoldExtra(size, style);
    float penX = 0;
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
        const Bitmap& bitmap = Rasterise(faceIndex, info[i].codepoint, size, style);
        PlacedGlyph g;
        g.coverage = bitmap.coverage.empty() ? nullptr : bitmap.coverage.data();
        g.width = bitmap.width;
        g.height = bitmap.height;
        g.x = static_cast<int>(std::lround(penX + pos[i].x_offset / 64.0f)) + bitmap.left;
        g.y = layout.ascent - bitmap.top - static_cast<int>(std::lround(pos[i].y_offset / 64.0f));
        g.key = Key(faceIndex, info[i].codepoint, size, style);
        layout.glyphs.push_back(g);
        // Whole pixels per glyph: what is measured is what the drawn glyphs cover.
        penX += std::round(pos[i].x_advance / 64.0f) + boldExtra;
      }
      hb_buffer_destroy(buffer);
      start = end;
    }
    layout.advance = penX;
    return layout;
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
}

const std::string& Font::PrimaryFile() const { return impl_->faces[0]->file; }

LineLayout Font::Layout(std::u16string_view text, int pixelSize, FontStyle style) const {
  std::lock_guard lock(FontLock());
  return impl_->Layout(text, pixelSize, style);
}

float Font::MeasureWidth(std::u16string_view text, int pixelSize, FontStyle style) const {
  return Layout(text, pixelSize, style).advance;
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
