#include <limits>
#include <map>
#include <regex>
#include <set>

#include "host/svg/svg.h"
#include "tools/pack/content_error.h"
#include "tools/pack/image.h"

namespace marrowtide::pack {

namespace {

// A pixel at least this opaque after drawing is kept, anything less is clear: every pixel of a
// sprite is fully opaque or fully clear.
constexpr int OPAQUE_FROM = 128;

// What a picture may not hold, since the game's sprites are flat palette colours with hard edges:
// gradients, patterns and filters give colours off the palette, text and embedded pictures depend
// on what the machine has, and opacity gives partly clear pixels.
const std::set<std::string>& RefusedElements() {
  static const std::set<std::string> names = {"linearGradient", "radialGradient", "pattern",
                                              "filter",         "mask",           "text",
                                              "image",          "foreignObject",  "style"};
  return names;
}
const std::set<std::string>& RefusedProperties() {
  static const std::set<std::string> names = {"opacity",      "fill-opacity", "stroke-opacity",
                                              "stop-opacity", "filter",       "mask"};
  return names;
}
const std::set<std::string>& ColourProperties() {
  static const std::set<std::string> names = {"fill",  "stroke",      "stop-color",
                                              "color", "flood-color", "lighting-color"};
  return names;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Checks the elements and attributes of the picture's source, so that a fault is named by its line
// rather than found as a stray pixel after drawing.
class SourceCheck {
 public:
  SourceCheck(const std::string& file, const Palette& palette) : file_(file), palette_(palette) {}

  void Run(const std::string& text) {
    int line = 1;
    bool root = true;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        continue;
      }
      if (text[i] != '<') continue;
      if (text.compare(i, 4, "<!--") == 0) {
        i = Skip(text, i, "-->", line);
        continue;
      }
      if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0 ||
          text.compare(i, 2, "</") == 0) {
        i = Skip(text, i, ">", line);
        continue;
      }
      const int start = line;
      const size_t end = Skip(text, i, ">", line);
      Element(text.substr(i + 1, end - i - 1), start, root);
      root = false;
      i = end;
    }
    if (root) throw ContentError(file_, 0, "no <svg> element");
  }

 private:
  // The position of the last character of `close` from `from` on, counting the lines passed.
  size_t Skip(const std::string& text, size_t from, const char* close, int& line) const {
    const size_t end = text.find(close, from);
    if (end == std::string::npos) throw ContentError(file_, line, "a tag never ends");
    for (size_t j = from; j < end; ++j)
      if (text[j] == '\n') ++line;
    return end + std::char_traits<char>::length(close) - 1;
  }

  void Element(const std::string& tag, int line, bool root) {
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && !std::isspace(static_cast<unsigned char>(tag[nameEnd])) &&
           tag[nameEnd] != '/')
      ++nameEnd;
    const std::string name = tag.substr(0, nameEnd);
    if (root && name != "svg") throw ContentError(file_, line, "the root element is not <svg>");
    if (RefusedElements().count(name))
      throw ContentError(file_, line, "no <" + name + "> in a picture: flat palette colours only");

    static const std::regex ATTRIBUTE(
        R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("([^"]*)"|'([^']*)'))re");
    std::map<std::string, std::string> attributes;
    const std::string rest = tag.substr(nameEnd);
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), ATTRIBUTE);
         it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      const int at =
          line + static_cast<int>(std::count(rest.begin(), rest.begin() + m.position(0), '\n'));
      const std::string value = m[3].matched ? m[3].str() : m[4].str();
      attributes[m[1].str()] = value;
      Property(m[1].str(), value, at);
      if (m[1].str() == "style") Style(value, at);
    }
    if (root && attributes["shape-rendering"] != "crispEdges")
      throw ContentError(file_, line,
                         "the root element needs shape-rendering=\"crispEdges\", or edges blur");
  }

  void Style(const std::string& style, int line) {
    size_t from = 0;
    while (from < style.size()) {
      size_t end = style.find(';', from);
      if (end == std::string::npos) end = style.size();
      const std::string declaration = style.substr(from, end - from);
      const size_t colon = declaration.find(':');
      if (colon != std::string::npos)
        Property(Trim(declaration.substr(0, colon)), Trim(declaration.substr(colon + 1)), line);
      from = end + 1;
    }
  }

  void Property(const std::string& name, const std::string& value, int line) {
    if (RefusedProperties().count(name))
      throw ContentError(file_, line,
                         "no " + name + " in a picture: every pixel is opaque or clear");
    if ((name == "href" || name == "xlink:href") && (value.empty() || value[0] != '#'))
      throw ContentError(file_, line, "a picture names nothing outside itself (" + value + ")");
    if (ColourProperties().count(name)) Colour(value, line);
  }

  void Colour(const std::string& value, int line) {
    if (value == "none") return;
    bool hex = value.size() == 7 && value[0] == '#';
    for (size_t k = 1; hex && k < 7; ++k) hex = Hex(value[k]) >= 0;
    if (!hex) throw ContentError(file_, line, "colour " + value + " is not #rrggbb or none");
    auto channel = [&](size_t k) { return uint8_t(Hex(value[k]) * 16 + Hex(value[k + 1])); };
    if (!palette_.Find(channel(1), channel(3), channel(5)))
      throw ContentError(file_, line, "colour " + value + " is off the palette");
  }

  const std::string& file_;
  const Palette& palette_;
};

// The palette colour nearest to a drawn pixel. Flat fills of palette colours come out exact; only
// the few pixels that the renderer blends at a shared edge need the nearest one.
int Nearest(const uint8_t* rgb, const Palette& palette) {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  const auto& colours = palette.Colours();
  for (size_t i = 0; i < colours.size(); ++i) {
    const int dr = rgb[0] - colours[i].r, dg = rgb[1] - colours[i].g, db = rgb[2] - colours[i].b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

Image ParseSvg(const std::string& text, const std::string& file, const Palette& palette) {
  SourceCheck(file, palette).Run(text);
  host::svg::Raster raster;
  try {
    raster = host::svg::Rasterise(text);
  } catch (const host::svg::SvgError& error) {
    throw ContentError(file, 0, error.what());
  }
  Image image;
  image.width = raster.width;
  image.height = raster.height;
  image.pixels.reserve(raster.rgba.size() / 4);
  for (size_t i = 0; i < raster.rgba.size(); i += 4) {
    const uint8_t* pixel = raster.rgba.data() + i;
    image.pixels.push_back(pixel[3] < OPAQUE_FROM ? Image::CLEAR : Nearest(pixel, palette));
  }
  return image;
}

}  // namespace marrowtide::pack
