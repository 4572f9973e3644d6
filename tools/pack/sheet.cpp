#include "tools/pack/sheet.h"

#include <charconv>
#include <limits>
#include <sstream>

#include "library/core/array.h"
#include "library/media/seb.h"
#include "tools/pack/content_error.h"

namespace marrowtide::pack {

namespace {

// The first byte of a version-1 sheet: minus the version.
constexpr uint8_t VERSION_1 = 0xFF;
// Frame numbers at and above this mean a mirrored frame to the loader.
constexpr int MAX_FRAMES = 10000;

constexpr int TEXID_NONE = -1;
constexpr int TEXID_FRECT = -2;
constexpr int TEXID_RECT = -3;
constexpr int TEXID_HIDERECT = -9;
constexpr int TEXID_MARK = -99;

constexpr int BLEND_OPAQUE = 0;
constexpr int BLEND_ALPHA = 1;
constexpr int BLEND_ADD = 2;
constexpr int BLEND_SUB = 3;

// The loader keeps at most this many records a sheet in its wide form (one index byte), and as
// many frames whose box does not fit signed bytes.
constexpr int MAX_EXTENDED = 256;
constexpr int MAX_WIDE_BOXES = 256;

constexpr uint8_t FLAG_REVERSE_U = 1;
constexpr uint8_t FLAG_REVERSE_V = 2;

struct Record {
  int frame = 0;
  int tex = TEXID_NONE;
  int x = 0, y = 0, u = 0, v = 0, w = 0, h = 0;
  int blend = BLEND_OPAQUE;
  uint32_t colour = 0xFFFFFFFF;  // A, R, G, B
  uint8_t flags = 0;
  // A marker whose U and V the game reads (a visit point's direction and partner).
  bool carriesUv = false;
};

// A layer that must show a marker at some frame after `after`: code that waits for the marker
// would otherwise wait for ever.
struct MarkRequirement {
  int layer = 0;
  int after = -1;
  bool beforeLast = false;
  int line = 0;
};

struct Cut {
  int tex = 0;
  int u = 0, v = 0, w = 0, h = 0;
};

class Compiler {
 public:
  Compiler(const std::string& file, const std::map<std::string, SheetPicture>& pictures,
           const Palette& palette)
      : file_(file), pictures_(pictures), palette_(palette) {}

  std::vector<uint8_t> Compile(const std::string& text);

 private:
  void Line(std::vector<std::string>& w);
  void DefineCut(const std::vector<std::string>& w);
  void Key(const std::vector<std::string>& w);
  Record Body(const std::vector<std::string>& w, size_t at);
  std::vector<std::vector<Record>> Written() const;
  int Int(const std::string& word, const char* what) const;
  uint32_t Colour(const std::string& name, int alpha) const;
  void CheckFits(int value, const char* what) const;
  void Require(const std::vector<std::string>& w);
  std::vector<uint8_t> Write() const;
  void CheckLoaded(const std::vector<uint8_t>& bytes) const;

  [[noreturn]] void Fail(const std::string& reason) const {
    throw ContentError(file_, line_, reason);
  }

  const std::string& file_;
  const std::map<std::string, SheetPicture>& pictures_;
  const Palette& palette_;
  int line_ = 0;
  int frames_ = -1;
  // Faults of the whole sheet are named at its frames line, where the sheet is declared.
  int framesLine_ = 0;
  std::map<std::string, Cut> cuts_;
  std::vector<std::vector<Record>> layers_;
  std::vector<MarkRequirement> requirements_;
};

// The words of each line of a sheet source, comments left out; lines without words are skipped.
template <typename Visit>
void ForEachLine(const std::string& text, Visit visit) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (!w.empty()) visit(w, number);
  }
}

bool Reserved(const std::string& name) {
  return name == "hide" || name == "mark" || name == "depth" || name == "code" || name == "fill" ||
         name == "box";
}

int Compiler::Int(const std::string& word, const char* what) const {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    Fail(std::string("bad ") + what + " \"" + word + "\"");
  return value;
}

// Every value of a record is stored as a signed 16-bit word.
void Compiler::CheckFits(int value, const char* what) const {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    Fail(std::string(what) + " " + std::to_string(value) + " does not fit 16 bits");
}

uint32_t Compiler::Colour(const std::string& name, int alpha) const {
  const auto index = palette_.Find(name);
  if (!index) Fail("colour " + name + " is off the palette");
  const Palette::Colour& c = palette_.Colours()[static_cast<size_t>(*index)];
  return uint32_t(alpha) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

std::vector<uint8_t> Compiler::Compile(const std::string& text) {
  ForEachLine(text, [&](std::vector<std::string>& w, int number) {
    line_ = number;
    Line(w);
  });
  // A sheet opens with its frames line, so that is where a missing one is wanted.
  line_ = 1;
  if (frames_ < 1) Fail("no frames line");
  line_ = framesLine_;
  bool picture = false;
  for (const auto& layer : layers_)
    for (const Record& record : layer)
      if (record.tex != TEXID_NONE && record.w > 0) picture = true;
  if (!picture) Fail("a sheet with no width: no key shows anything");
  std::vector<uint8_t> bytes = Write();
  CheckLoaded(bytes);
  return bytes;
}

// What can only be seen once the keys are interpolated as the game does, so it is checked on the
// sheet that the game's own loader reads back from the bytes.
void Compiler::CheckLoaded(const std::vector<uint8_t>& bytes) const {
  Array<int8_t> data(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) data[static_cast<int32_t>(i)] = int8_t(bytes[i]);
  const Ref<selka::tessel::ui::Seb> seb = New<selka::tessel::ui::Seb>(data);
  auto signedByte = [](int v) { return v >= -128 && v <= 127; };
  int wide = 0;
  for (int frame = 0; frame < frames_; ++frame) {
    const auto box = seb->GetBRect(frame);
    if (!signedByte(box.X) || box.X == -128 || !signedByte(box.Y) || !signedByte(box.Width) ||
        !signedByte(box.Height))
      ++wide;
  }
  if (wide > MAX_WIDE_BOXES)
    throw ContentError(file_, framesLine_,
                       std::to_string(wide) +
                           " frames whose box passes 127 pixels from the origin, more than 256");
  for (const MarkRequirement& need : requirements_) {
    if (need.layer >= static_cast<int>(layers_.size()))
      throw ContentError(file_, need.line, "there is no layer " + std::to_string(need.layer));
    bool found = false;
    const int end = need.beforeLast ? frames_ - 1 : frames_;
    for (int frame = need.after + 1; frame < end && !found; ++frame) {
      const Array<int32_t> record = seb->GetSprite(frame, need.layer);
      found = !record.IsNull() && record[selka::tessel::ui::Seb::SP_TEX_ID] == TEXID_MARK;
    }
    if (!found)
      throw ContentError(file_, need.line,
                         "layer " + std::to_string(need.layer) + " shows no marker" +
                             (need.after >= 0 ? " after frame " + std::to_string(need.after) : "") +
                             (need.beforeLast ? " before its last frame" : ""));
  }
}

void Compiler::Line(std::vector<std::string>& w) {
  const std::string& key = w[0];
  if (key == "frames") {
    if (frames_ >= 0) Fail("a second frames line");
    if (w.size() != 2) Fail("frames takes one count");
    frames_ = Int(w[1], "frame count");
    framesLine_ = line_;
    if (frames_ < 1 || frames_ >= MAX_FRAMES) Fail("a sheet needs 1 to 9999 frames");
  } else if (key == "cut") {
    DefineCut(w);
  } else if (key == "layer") {
    layers_.emplace_back();
  } else if (key == "require") {
    Require(w);
  } else if (key == "show") {
    ParseShow(w, file_, line_);
  } else if (!key.empty() && (std::isdigit(static_cast<unsigned char>(key[0])) != 0)) {
    Key(w);
  } else {
    Fail("unknown word \"" + key + "\"");
  }
}

// "require mark LAYER [after FRAME] [before last]": the layer, counted from 0, must show a marker
// at some frame (after FRAME, and before the last frame), checked once the sheet is whole.
void Compiler::Require(const std::vector<std::string>& w) {
  std::vector<std::string> words = w;
  const bool beforeLast =
      words.size() >= 5 && words[words.size() - 2] == "before" && words.back() == "last";
  if (beforeLast) words.resize(words.size() - 2);
  if (!(words.size() == 3 || (words.size() == 5 && words[3] == "after")) || words[1] != "mark")
    Fail("require takes mark LAYER [after FRAME] [before last]");
  MarkRequirement need{Int(words[2], "layer"), -1, beforeLast, line_};
  if (words.size() == 5) need.after = Int(words[4], "frame");
  if (need.layer < 0) Fail("bad layer \"" + w[2] + "\"");
  requirements_.push_back(need);
}

void Compiler::DefineCut(const std::vector<std::string>& w) {
  if (w.size() != 3 && w.size() != 7) Fail("cut takes a name and a picture, then u v width height");
  if (Reserved(w[1])) Fail("\"" + w[1] + "\" is a reserved word, not a cut");
  if (cuts_.count(w[1])) Fail("a second cut named " + w[1]);
  const auto picture = pictures_.find(w[2]);
  if (picture == pictures_.end()) Fail("no picture " + w[2] + " in the set");
  Cut cut{picture->second.number, 0, 0, picture->second.width, picture->second.height};
  if (w.size() == 7) {
    cut.u = Int(w[3], "u");
    cut.v = Int(w[4], "v");
    cut.w = Int(w[5], "width");
    cut.h = Int(w[6], "height");
    if (cut.w < 1 || cut.h < 1) Fail("a cut needs a width and a height");
    if (cut.u < 0 || cut.v < 0 || cut.u + cut.w > picture->second.width ||
        cut.v + cut.h > picture->second.height)
      Fail("cut " + w[1] + " lies outside " + w[2] + " (" + std::to_string(picture->second.width) +
           " x " + std::to_string(picture->second.height) + ")");
  }
  cuts_[w[1]] = cut;
}

void Compiler::Key(const std::vector<std::string>& w) {
  if (layers_.empty()) Fail("a key before the first layer line");
  if (w.size() < 2) Fail("a key needs a record");
  if (frames_ < 0) Fail("a key before the frames line");
  int first = 0, last = 0;
  const size_t dash = w[0].find('-');
  if (dash == std::string::npos) {
    first = last = Int(w[0], "frame");
  } else {
    first = Int(w[0].substr(0, dash), "frame");
    last = Int(w[0].substr(dash + 1), "frame");
    if (last <= first) Fail("a frame range must run upward");
  }
  if (last >= frames_) Fail("frame " + std::to_string(last) + " lies beyond the frame count");
  std::vector<Record>& layer = layers_.back();
  if (!layer.empty() && layer.back().frame >= first)
    Fail("keys out of order: frame " + std::to_string(first) + " after " +
         std::to_string(layer.back().frame));
  Record record = Body(w, 1);
  record.frame = first;
  layer.push_back(record);
  if (last != first) {
    record.frame = last;
    layer.push_back(record);
  }
}

// The record of a key line from word `at` on.
Record Compiler::Body(const std::vector<std::string>& w, size_t at) {
  const std::string& kind = w[at];
  const size_t n = w.size() - at - 1;
  auto arg = [&](size_t i, const char* what) { return Int(w[at + 1 + i], what); };
  Record r;
  if (kind == "hide") {
    if (n != 0) Fail("hide takes nothing");
    r.tex = TEXID_NONE;
  } else if (kind == "mark" || kind == "depth" || kind == "code") {
    size_t i = 0;
    if (kind == "code") {
      if (n < 1) Fail("code takes an id");
      r.tex = arg(i++, "id");
    } else {
      r.tex = kind == "mark" ? TEXID_MARK : TEXID_HIDERECT;
    }
    const size_t left = n - i;
    // A marker carries no source position in the file: only textures keep U and V, so a code,
    // which the game reads as a texture of a picture that it chooses, may give a cell of it, and
    // a marker's U and V reach the game through a record that carries them (see Write).
    if (kind != "depth" && left != 2 && left != 4 && left != 6)
      Fail(kind + (kind == "code" ? " takes an id, x y" : " takes x y") + " [width height [u v]]");
    if (kind != "code" && kind != "depth" && left == 6) r.carriesUv = true;
    if (kind != "code" && kind != "mark" && left != 2 && left != 4)
      Fail(kind + " takes x y [width height]");
    if (kind == "depth" && left != 4) Fail("depth takes x y width height");
    r.x = arg(i, "x");
    r.y = arg(i + 1, "y");
    if (left >= 4) {
      r.w = arg(i + 2, "width");
      r.h = arg(i + 3, "height");
    }
    if (left == 6) {
      r.u = arg(i + 4, "u");
      r.v = arg(i + 5, "v");
    }
  } else if (kind == "fill" || kind == "box") {
    if (n != 5 && !(kind == "fill" && n == 6)) Fail(kind + " takes x y width height colour");
    r.tex = kind == "fill" ? TEXID_FRECT : TEXID_RECT;
    r.x = arg(0, "x");
    r.y = arg(1, "y");
    r.w = arg(2, "width");
    r.h = arg(3, "height");
    if (r.w < 1 || r.h < 1) Fail(kind + " needs a width and a height");
    int alpha = 255;
    if (n == 6) {
      const std::string& option = w[at + 6];
      if (option.rfind("alpha=", 0) != 0) Fail("unknown option \"" + option + "\"");
      alpha = Int(option.substr(6), "alpha");
      if (alpha < 0 || alpha > 255) Fail("alpha must lie from 0 to 255");
    }
    r.colour = Colour(w[at + 5], alpha);
    // A shape's strength is its colour's alpha, which only a translucent blend applies.
    r.blend = alpha < 255 ? BLEND_ALPHA : BLEND_OPAQUE;
  } else {
    const auto cut = cuts_.find(kind);
    if (cut == cuts_.end()) Fail("no cut named " + kind);
    if (n < 2) Fail("a picture key takes x and y");
    r.tex = cut->second.tex;
    r.u = cut->second.u;
    r.v = cut->second.v;
    r.w = cut->second.w;
    r.h = cut->second.h;
    r.x = arg(0, "x");
    r.y = arg(1, "y");
    int alpha = -1;
    for (size_t i = at + 3; i < w.size(); ++i) {
      const std::string& option = w[i];
      if (option == "flip") {
        r.flags |= FLAG_REVERSE_U;
      } else if (option == "vflip") {
        r.flags |= FLAG_REVERSE_V;
      } else if (option == "blend=alpha") {
        r.blend = BLEND_ALPHA;
      } else if (option == "blend=add") {
        r.blend = BLEND_ADD;
      } else if (option == "blend=sub") {
        r.blend = BLEND_SUB;
      } else if (option.rfind("alpha=", 0) == 0) {
        alpha = Int(option.substr(6), "alpha");
        if (alpha < 0 || alpha > 255) Fail("alpha must lie from 0 to 255");
      } else {
        Fail("unknown option \"" + option + "\"");
      }
    }
    if (alpha >= 0 && r.blend == BLEND_OPAQUE) Fail("alpha= needs a blend=");
    if (r.blend != BLEND_OPAQUE) r.colour = uint32_t(alpha < 0 ? 255 : alpha) << 24 | 0xFFFFFF;
  }
  for (int value : {r.tex, r.x, r.y, r.u, r.v, r.w, r.h}) CheckFits(value, "a value");
  return r;
}

void PutShort(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// Whether the loader keeps the record in its wide form, which a sheet has only 256 of.
bool Extended(const Record& r) {
  auto signedByte = [](int v) { return v >= -128 && v <= 127; };
  auto unsignedByte = [](int v) { return v >= 0 && v <= 255; };
  const bool opaque =
      r.blend == BLEND_OPAQUE || (r.blend == BLEND_ALPHA && (r.colour >> 24) == 255);
  return !opaque || r.tex == -8 || r.tex == -4 || r.tex == TEXID_RECT || r.tex == TEXID_FRECT ||
         !signedByte(r.tex) || !signedByte(r.x) || !signedByte(r.y) || r.tex == -128 ||
         !unsignedByte(r.u) || !unsignedByte(r.v) || !unsignedByte(r.w) || !unsignedByte(r.h);
}

// The layers as written. A record that carries no U and V takes those of the record before it in
// the file, which is the last key of the layer before. So a marker that gives them must open its
// layer, and the layer before must hold only a marker or a hide at frame 0: that layer gets a key
// at frame 1, an empty texture record carrying them, which changes nothing at frame 0, where the
// game reads the markers, one a layer.
std::vector<std::vector<Record>> Compiler::Written() const {
  std::vector<std::vector<Record>> layers = layers_;
  for (size_t l = 0; l < layers_.size(); ++l) {
    for (size_t i = 0; i < layers_[l].size(); ++i) {
      const Record& mark = layers_[l][i];
      if (!mark.carriesUv) continue;
      if (i != 0 || mark.frame != 0) Fail("a marker with u v must be its layer's key at frame 0");
      if (frames_ < 2) Fail("a marker with u v needs a sheet of two frames or more");
      if (l == 0 || layers_[l - 1].size() != 1 || layers_[l - 1][0].frame != 0 ||
          (layers_[l - 1][0].tex != TEXID_MARK && layers_[l - 1][0].tex != TEXID_NONE))
        Fail("a marker with u v needs a layer before it with only a marker or a hide at frame 0");
      Record carrier;
      carrier.frame = 1;
      carrier.tex = 0;
      carrier.u = mark.u;
      carrier.v = mark.v;
      layers[l - 1].push_back(carrier);
    }
  }
  return layers;
}

std::vector<uint8_t> Compiler::Write() const {
  int extended = 0;
  std::vector<uint8_t> out;
  out.push_back(VERSION_1);
  const std::vector<std::vector<Record>> layers = Written();
  PutShort(out, static_cast<int>(layers.size()));
  PutShort(out, frames_);
  for (const auto& layer : layers) {
    PutShort(out, static_cast<int>(layer.size()));
    for (const Record& r : layer) {
      if (Extended(r)) ++extended;
      PutShort(out, r.frame);
      PutShort(out, r.tex);
      PutShort(out, r.x);
      PutShort(out, r.y);
      out.push_back(static_cast<uint8_t>(r.blend));
      if ((r.tex >= -6 && r.tex <= -2) || (r.tex >= 0 && r.blend != BLEND_OPAQUE))
        for (int shift = 24; shift >= 0; shift -= 8)
          out.push_back(static_cast<uint8_t>(r.colour >> shift));
      if (r.tex >= 0 || r.tex == -8) {
        PutShort(out, r.u);
        PutShort(out, r.v);
      }
      PutShort(out, r.w);
      PutShort(out, r.h);
      if (r.tex >= 0) out.push_back(r.flags);
    }
  }
  if (extended > MAX_EXTENDED)
    throw ContentError(file_, framesLine_,
                       std::to_string(extended) + " wide records, more than 256");
  return out;
}

}  // namespace

// "show CODE [SET] IMAGE": on the contact sheet, layer code CODE of this sheet shows image IMAGE
// of its own set, or of the set SET beside it.
SheetShow ParseShow(const std::vector<std::string>& w, const std::string& file, int line) {
  auto number = [&](const std::string& word, const char* what) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0)
      throw ContentError(file, line, std::string("bad ") + what + " \"" + word + "\"");
    return value;
  };
  if (w.size() != 3 && w.size() != 4)
    throw ContentError(file, line, "show takes a code, a set if another, and an image");
  SheetShow show;
  show.code = number(w[1], "code");
  if (w.size() == 4) show.set = w[2];
  show.image = number(w.back(), "image number");
  show.line = line;
  return show;
}

std::vector<SheetShow> SheetShows(const std::string& text, const std::string& file) {
  std::vector<SheetShow> shows;
  ForEachLine(text, [&](const std::vector<std::string>& w, int number) {
    if (w[0] == "show") shows.push_back(ParseShow(w, file, number));
  });
  return shows;
}

std::vector<uint8_t> CompileSheet(const std::string& text, const std::string& file,
                                  const std::map<std::string, SheetPicture>& pictures,
                                  const Palette& palette) {
  return Compiler(file, pictures, palette).Compile(text);
}

}  // namespace marrowtide::pack
