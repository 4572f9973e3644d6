/*
 * Draws one picture set as a single PNG on which its pictures, its plain files and the frames of
 * its sheets stand in labelled cells. Loading comes first and fills the maps of pictures, codes
 * and names, with one section for the pictures, one for the files and one for each sheet. Layout
 * then gives the cells their places and the canvas its size, and drawing reads those places
 * without changing them. The order matters, since sheets are compiled against the picture names
 * and codes may point at pictures already loaded. Pixels go through the canvas, which clips and
 * blends them, and enlargement happens only as the PNG is written.
 */
#include "tools/pack/contact.h"

#include <algorithm>
#include <map>
#include <string>

#include "host/gpu/gpu.h"
#include "library/core/array.h"
#include "library/media/seb.h"
#include "tools/pack/content_error.h"
#include "tools/pack/image.h"
#include "tools/pack/image_ops.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_file.h"
#include "tools/pack/set_packer.h"
#include "tools/pack/sheet.h"

namespace fs = std::filesystem;
using selka::tessel::ui::Seb;

namespace marrowtide::pack {

namespace {

// Layout in picture pixels, before the enlargement.
constexpr int PAD = 3;           // clear space round a frame inside its cell
constexpr int GAP = 2;           // between cells
constexpr int LABEL_HEIGHT = 7;  // a line of the small font with its space
// A cell that alone is wider than this still gets placed, on a row of its own.
constexpr int ROW_WIDTH = 960;   // cells wrap onto a new row past this width
// Limits the enlargement only: a sheet whose longer side is 3000 pixels is doubled, since 8192 /
// 3000 is 2, and one beyond 8192 is written at its own size.
constexpr int MAX_SIDE = 8192;   // the enlarged sheet stays a picture that viewers open
constexpr int ENLARGEMENT = 3;

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};
constexpr Rgba BACKGROUND{70, 72, 80};
constexpr Rgba CHECK_LIGHT{214, 214, 220};
constexpr Rgba CHECK_DARK{190, 190, 198};
constexpr Rgba LABEL{250, 250, 250};
constexpr Rgba MARKER{255, 0, 255};
constexpr Rgba DEPTH{0, 230, 255};
constexpr Rgba MISSING{255, 40, 40};
constexpr Rgba ORIGIN{120, 120, 130};

// A 3 x 5 font for the labels: digits and the few letters that name what a row shows.
const std::map<char, const char*>& Font() {
  // Each glyph is five rows of three pixels read left to right, top to bottom, so '7' is 111, 001,
  // 010, 010, 010. A heading that uses a new letter needs its glyph here, or a blank appears in
  // its place.
  static const std::map<char, const char*> glyphs = {
      {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"},
      {'3', "111001111001111"}, {'4', "101101111001001"}, {'5', "111100111001111"},
      {'6', "111100111101111"}, {'7', "111001010010010"}, {'8', "111101111101111"},
      {'9', "111101111001111"}, {'S', "011100010001110"}, {'I', "111010010010111"},
      {'F', "111100110100100"}, {'U', "101101101101111"}, {'V', "101101101101010"},
      {'-', "000000111000000"}, {' ', "000000000000000"}};
  return glyphs;
}

// A row-major picture whose pixels stay opaque: it starts as background, and Put writes alpha 255
// whatever the alpha of the colour laid on.
class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, BACKGROUND) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Draws `colour` over the pixel: opaque, translucent by its alpha, added or subtracted.
  void Put(int x, int y, Rgba colour, int blend = 0) {
    // Clipping here lets the other drawing methods run past the edges, and a colour of alpha 0
    // changes nothing in any blend.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || colour.a == 0) return;
    Rgba& p = pixels_[static_cast<size_t>(y) * width_ + x];
    auto mix = [&](uint8_t dst, uint8_t src) {
      const int a = colour.a;
      // With 200 on the canvas and 100 drawn at alpha 128, blend 2 adds 50 and gives 250, blend 3
      // takes 50 away and gives 150, and the rest mix to 149. The sums are made in int and
      // clamped, so that adding and subtracting stop at 255 and 0 instead of wrapping.
      switch (blend) {
        case 2:
          return static_cast<uint8_t>(std::min(255, dst + src * a / 255));
        case 3:
          return static_cast<uint8_t>(std::max(0, dst - src * a / 255));
        default:
          return static_cast<uint8_t>((src * a + dst * (255 - a)) / 255);
      }
    };
    p = {mix(p.r, colour.r), mix(p.g, colour.g), mix(p.b, colour.b), 255};
  }

  void Fill(int x, int y, int w, int h, Rgba colour, int blend = 0) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) Put(x + i, y + j, colour, blend);
  }

  void Frame(int x, int y, int w, int h, Rgba colour) {
    for (int i = 0; i < w; ++i) {
      Put(x + i, y, colour);
      Put(x + i, y + h - 1, colour);
    }
    for (int j = 0; j < h; ++j) {
      Put(x, y + j, colour);
      Put(x + w - 1, y + j, colour);
    }
  }

  // Bresenham's line, both ends included, in any direction; equal ends give one pixel. From (0, 0)
  // to (3, 1) it draws (0, 0), (1, 0), (2, 1) and (3, 1).
  void Line(int x0, int y0, int x1, int y1, Rgba colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int error = dx + dy;;) {
      Put(x0, y0, colour);
      if (x0 == x1 && y0 == y1) break;
      // Both tests below must see the error as it was before either step, so it is doubled once
      // here; when both pass, the line moves diagonally.
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x0 += sx;
      }
      if (twice <= dx) {
        error += dx;
        y0 += sy;
      }
    }
  }

  // The squares are four pixels wide and counted from the corner given, so each cell's pattern
  // starts with a light square wherever the cell stands.
  void Checker(int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        Put(x + i, y + j, ((i / 4 + j / 4) % 2) ? CHECK_DARK : CHECK_LIGHT);
  }

  void Text(int x, int y, const std::string& text) {
    for (char c : text) {
      const auto glyph = Font().find(c);
      if (glyph != Font().end())
        for (int k = 0; k < 15; ++k)
          if (glyph->second[k] == '1') Put(x + k % 3, y + k / 3, LABEL);
      // Three pixels of glyph and one of space; a character without a glyph moves on as well,
      // leaving a gap.
      x += 4;
    }
  }

  std::vector<uint8_t> Png(int factor) const {
    std::vector<uint8_t> rgba;
    rgba.reserve(pixels_.size() * 4 * factor * factor);
    for (int y = 0; y < height_ * factor; ++y)
      for (int x = 0; x < width_ * factor; ++x) {
        // Integer division repeats each canvas pixel in a block of factor by factor, which keeps
        // edges sharp with no smoothing.
        const Rgba& p = pixels_[static_cast<size_t>(y / factor) * width_ + x / factor];
        rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
      }
    return host::gpu::EncodePng(rgba, width_ * factor, height_ * factor);
  }

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

struct Picture {
  int number = 0;
  Image image;
};

// One cell of the contact sheet: a picture or a frame of a sheet, with its label.
struct Cell {
  std::string label;
  // Looks the picture up in the pictures map, where plain files have keys of their own; in a
  // sheet's section it is the frame passed to GetSprite.
  int key = 0;                // the picture's number or the frame
  int width = 0, height = 0;  // of the drawing, without padding and label
  int x = 0, y = 0;           // placed
};

// One row group: its heading and its cells, which wrap.
struct Section {
  std::string heading;
  std::vector<Cell> cells;
  Ref<Seb> seb;                   // null for the pictures
  selka::tessel::type::Rect box;  // the sheet's box: where its origin lies in each cell
  int top = 0;                    // of the heading, placed
  std::map<int, Image> codes;     // the sheet's own "show" lines, by layer code
};

// Splits a layer's packed colour, alpha in the top byte: 0x80FF4000 becomes red 255, green 64,
// blue 0, alpha 128.
Rgba Colour(uint32_t argb) {
  return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
}

// Holds what one drawing needs. The loaders append to the sections in the order in which they
// appear on the sheet: pictures, files, then sheets.
class ContactSheet {
 public:
  explicit ContactSheet(const fs::path& folder)
      : folder_(folder), palette_(Palette::Load((folder / ".." / ".." / "palette.gpl").string())) {}

  std::vector<uint8_t> Draw() {
    const std::string setFile = (folder_ / "set.txt").string();
    const SetFile set = ParseSetFile(ReadFile(setFile), setFile);
    // Pictures must come first: codes without a set name are looked up among them, and the sheets
    // are compiled with the names and sizes recorded here.
    LoadPictures(set, setFile);
    LoadCodes(set, setFile);
    LoadSheets(set);
    const auto [width, height] = Layout();
    Canvas canvas(width, height);
    for (const Section& section : sections_) DrawSection(canvas, section);
    // The division can give 0 for a very large sheet, hence the lower bound of 1. Layout never
    // returns a zero size, so the divisor is safe from zero.
    const int factor = std::max(1, std::min(ENLARGEMENT, MAX_SIDE / std::max(width, height)));
    return canvas.Png(factor);
  }

 private:
  void LoadPictures(const SetFile& set, const std::string& setFile) {
    Section pictures;
    pictures.heading = "I";
    for (const SetFile::Image& entry : set.images) {
      Image image = PreparePicture(folder_, entry.source, &entry, setFile, entry.line, palette_);
      // The size is taken before the image is moved into the map below, as is the cell's.
      names_[entry.name] = {entry.number, image.width, image.height};
      pictures.cells.push_back(
          {std::to_string(entry.number), entry.number, image.width, image.height});
      pictures_[entry.number] = std::move(image);
    }
    if (!pictures.cells.empty()) sections_.push_back(std::move(pictures));
    // The plain files, such as the pad's pictures and the icon, numbered in set.txt's order.
    Section files;
    files.heading = "F";
    for (const SetFile::File& entry : set.files) {
      Image image =
          PreparePicture(folder_, entry.source, &entry.picture, setFile, entry.line, palette_);
      // The label counts the files from 0, while the key is that count plus FILE_KEYS, so file 0
      // and picture 0 can both be kept in one map.
      const int key = FILE_KEYS + static_cast<int>(files.cells.size());
      files.cells.push_back({std::to_string(files.cells.size()), key, image.width, image.height});
      pictures_[key] = std::move(image);
    }
    if (!files.cells.empty()) sections_.push_back(std::move(files));
  }

  // The picture that each layer code stands for, from this set or another beside it.
  void LoadCodes(const SetFile& set, const std::string& setFile) {
    for (const SetFile::Code& code : set.codes)
      codes_[code.code] = CodePicture(code.set, code.image, setFile, code.line);
  }

  // Image `number` of this set (`setName` empty) or of the set of that name beside it; `file` and
  // `line` name the line that asks for it.
  Image CodePicture(const std::string& setName, int number, const std::string& file, int line) {
    // The set's own pictures are already prepared, so a copy is returned; one from another set is
    // read and prepared anew at each call, with this sheet's palette.
    if (setName.empty()) {
      const auto own = pictures_.find(number);
      if (own == pictures_.end())
        throw ContentError(file, line, "no image " + std::to_string(number));
      return own->second;
    }
    const fs::path other = folder_ / ".." / setName;
    const std::string otherFile = (other / "set.txt").string();
    if (!fs::exists(otherFile)) throw ContentError(file, line, "no set " + setName);
    const SetFile list = ParseSetFile(ReadFile(otherFile), otherFile);
    const auto entry = std::find_if(list.images.begin(), list.images.end(),
                                    [&](const SetFile::Image& i) { return i.number == number; });
    // A missing set or image is reported at the line that asked for it, but the picture itself is
    // prepared under the other set's file and line.
    if (entry == list.images.end())
      throw ContentError(file, line,
                         "no image " + std::to_string(number) + " in the set " + setName);
    return PreparePicture(other, entry->source, &*entry, otherFile, entry->line, palette_);
  }

  void LoadSheets(const SetFile& set) {
    for (const SetFile::Sheet& entry : set.sheets) {
      const fs::path path = folder_ / entry.source;
      const std::string text = ReadFile(path.string());
      const std::vector<uint8_t> bytes = CompileSheet(text, path.string(), names_, palette_);
      Array<int8_t> data(static_cast<int32_t>(bytes.size()));
      // Seb is built from an array of signed bytes, so each compiled byte is cast, 200 becoming
      // -56 with the same bits.
      for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = int8_t(bytes[i]);
      Section section;
      for (const SheetShow& show : SheetShows(text, path.string()))
        section.codes[show.code] = CodePicture(show.set, show.image, path.string(), show.line);
      section.seb = New<Seb>(data);
      const bool u = std::count(entry.options.begin(), entry.options.end(), "u") > 0;
      const bool v = std::count(entry.options.begin(), entry.options.end(), "v") > 0;
      // Reversal comes before the box and the frames are read, so the cells are measured on the
      // sheet as it will be drawn.
      section.seb->Reverse(u, v);
      section.heading = "S" + std::to_string(entry.number) + (u ? " U" : "") + (v ? " V" : "");
      section.box = section.seb->GetBRect();
      // An empty box still gives each frame a cell of at least one pixel plus padding. All frames
      // share the sheet's box, which keeps their origins at the same place in each cell.
      section.box.Width = std::max(section.box.Width, 1);
      section.box.Height = std::max(section.box.Height, 1);
      for (int frame = 0; frame < section.seb->GetMaxFrame(); ++frame)
        section.cells.push_back(
            {std::to_string(frame), frame, section.box.Width, section.box.Height});
      sections_.push_back(std::move(section));
    }
  }

  // Places every cell and gives the size of the whole sheet.
  std::pair<int, int> Layout() {
    int width = 0, y = GAP;
    for (Section& section : sections_) {
      section.top = y;
      y += LABEL_HEIGHT;
      int x = GAP, rowHeight = 0;
      for (Cell& cell : section.cells) {
        const int w = cell.width + 2 * PAD, h = cell.height + 2 * PAD + LABEL_HEIGHT;
        // The first cell of a row never wraps, or a very wide one would leave an empty row. Cells
        // 300 wide take 306 with padding and start at 2, 310 and 618; a fourth at 926 would end at
        // 1232, so it begins a new row.
        if (x > GAP && x + w > ROW_WIDTH) {
          x = GAP;
          y += rowHeight + GAP;
          rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += w + GAP;
        rowHeight = std::max(rowHeight, h);
        width = std::max(width, x);
      }
      y += rowHeight + 2 * GAP;
    }
    // The least size keeps a set with no cells at all a valid picture.
    return {std::max(width, 64), std::max(y, 16)};
  }

  void DrawSection(Canvas& canvas, const Section& section) {
    canvas.Text(GAP, section.top, section.heading);
    for (const Cell& cell : section.cells) {
      canvas.Text(cell.x, cell.y, cell.label);
      const int left = cell.x, top = cell.y + LABEL_HEIGHT;
      canvas.Checker(left, top, cell.width + 2 * PAD, cell.height + 2 * PAD);
      if (section.seb == nullptr) {
        DrawPicture(canvas, pictures_.at(cell.key), left + PAD, top + PAD);
      } else {
        // Shifts the origin so that the box's top left corner falls just inside the padding: with
        // box.X at -8 the origin lies 11 pixels from the cell's left edge, and a layer at -8
        // starts at 3.
        const int ox = left + PAD - section.box.X, oy = top + PAD - section.box.Y;
        // The origin, marked on the cell's edges so that it hides nothing of the frame.
        canvas.Put(ox, top, ORIGIN);
        canvas.Put(left, oy, ORIGIN);
        DrawFrame(canvas, section, cell.key, ox, oy);
      }
    }
  }

  void DrawPicture(Canvas& canvas, const Image& image, int x, int y) {
    for (int j = 0; j < image.height; ++j)
      for (int i = 0; i < image.width; ++i) PutPixel(canvas, image, i, j, x + i, y + j, 255, 0);
  }

  void PutPixel(Canvas& canvas, const Image& image, int u, int v, int x, int y, int alpha,
                int blend) {
    const int index = image.At(u, v);
    // Clear pixels are left out, so the checker or the layers below show through.
    if (index == Image::CLEAR) return;
    const Palette::Colour& c = palette_.Colours()[static_cast<size_t>(index)];
    canvas.Put(x, y, {c.r, c.g, c.b, uint8_t(alpha)}, blend);
  }

  // Draws the layers in rising order, later ones over earlier ones. Texture ids from 0 up name
  // pictures, the negative ones handled here name shapes, and any other negative id draws nothing.
  void DrawFrame(Canvas& canvas, const Section& section, int frame, int ox, int oy) {
    const Ptr<Seb> seb = section.seb;
    for (int layer = 0; layer < seb->GetLayersNum(); ++layer) {
      const Array<int32_t> r = seb->GetSprite(frame, layer);
      if (r.IsNull()) continue;
      const int tex = r[Seb::SP_TEX_ID], x = ox + r[Seb::SP_TRANS_X], y = oy + r[Seb::SP_TRANS_Y];
      const int w = r[Seb::SP_W], h = r[Seb::SP_H], blend = r[Seb::SP_BLEND];
      const Rgba colour = Colour(static_cast<uint32_t>(r[Seb::SP_COLOR]));
      if (tex >= 0) {
        DrawRegion(canvas, section, r, x, y);
      } else if (tex == Seb::TEXID_FRECT) {
        // With blend 0 the colour's alpha is ignored and the fill is opaque; other blends keep it.
        canvas.Fill(x, y, w, h, blend == 0 ? Rgba{colour.r, colour.g, colour.b, 255} : colour,
                    blend);
      } else if (tex == Seb::TEXID_RECT) {
        canvas.Frame(x, y, w, h, {colour.r, colour.g, colour.b, 255});
      } else if (tex == Seb::TEXID_LINE) {
        // Width and height are the offset to the far end, so the line reaches x + w and y + h.
        canvas.Line(x, y, x + w, y + h, {colour.r, colour.g, colour.b, 255});
      } else if (tex == Seb::TEXID_HIDERECT) {
        // At least one pixel each way, so that a rectangle of no size still shows.
        canvas.Frame(x, y, std::max(w, 1), std::max(h, 1), DEPTH);
      } else if (tex == MARKER_ID) {
        canvas.Line(x - 2, y, x + 2, y, MARKER);
        canvas.Line(x, y - 2, x, y + 2, MARKER);
      }
    }
  }

  // A texture id that the sheet or the set names as a code draws the code's picture, the sheet's
  // own "show" first; any other, the picture of that number.
  void DrawRegion(Canvas& canvas, const Section& section, const Array<int32_t>& r, int x, int y) {
    const int tex = r[Seb::SP_TEX_ID];
    const Image* picture = Find(section.codes, tex);
    if (picture == nullptr) picture = Find(codes_, tex);
    if (picture == nullptr) picture = Find(pictures_, tex);
    const int w = r[Seb::SP_W], h = r[Seb::SP_H];
    if (picture == nullptr) {
      // An id that no map knows is outlined at the layer's size instead of stopping the drawing.
      canvas.Frame(x, y, w, h, MISSING);
      return;
    }
    const Image& image = *picture;
    const int blend = r[Seb::SP_BLEND];
    const int alpha =
        blend == 0 ? 255 : static_cast<int>(static_cast<uint32_t>(r[Seb::SP_COLOR]) >> 24);
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        // Reversal mirrors within the region, not the whole picture: with SP_U 16 and width 8, the
        // first column drawn reads 23 and the last 16.
        const int u = r[Seb::SP_U] + (r[Seb::SP_REVERS_U] ? w - 1 - i : i);
        const int v = r[Seb::SP_V] + (r[Seb::SP_REVERS_V] ? h - 1 - j : j);
        // Parts of a region beyond the picture's edges are skipped, which leaves those pixels as
        // they were.
        if (u < 0 || v < 0 || u >= image.width || v >= image.height) continue;
        PutPixel(canvas, image, u, v, x + i, y + j, alpha, blend);
      }
    }
  }

  // The pointer refers to the map's own image, so it holds only while that entry stays in the map;
  // null means no such key.
  static const Image* Find(const std::map<int, Image>& pictures, int key) {
    const auto found = pictures.find(key);
    return found == pictures.end() ? nullptr : &found->second;
  }

  static constexpr int MARKER_ID = -99;
  // Plain files are kept beside the pictures under keys that no image number reaches.
  static constexpr int FILE_KEYS = 1 << 20;

  fs::path folder_;
  Palette palette_;
  std::map<int, Image> pictures_;
  std::map<int, Image> codes_;  // by layer code
  std::map<std::string, SheetPicture> names_;
  std::vector<Section> sections_;
};

}  // namespace

// Returns the PNG's bytes and writes no file; a ContentError raised while loading passes to the
// caller.
std::vector<uint8_t> DrawContactSheet(const fs::path& folder) {
  return ContactSheet(folder).Draw();
}

}  // namespace marrowtide::pack
