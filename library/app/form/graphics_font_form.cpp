/*
 * Update paces the work on the front entry of the shared queue in GraphicsFont, and Draw paints
 * that same entry until Update erases it. Draw must run before the capture is processed, because
 * it also records captureRect_, the area in display units that Process later scales to capture
 * pixels. Process finds the drawn pixels with InkBounds, copies them with CutOut, then passes them
 * through Smooth and Convert before writing the files. The colour codes are a contract between
 * Draw and Convert: blue is background, red the body, black and white the outlines. A change to a
 * code on one side needs the same change on the other.
 */
#include "library/app/form/graphics_font_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "library/app/dialog.h"
#include "library/app/i_application.h"
#include "library/core/collections/array_util.h"
#include "library/input/touch/surface_base.h"
#include "library/lang/language.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/graph.h"
#include "library/util/log.h"
#include "library/util/tessel_util.h"

namespace selka::tessel::form {

namespace fs = std::filesystem;
using graph::Graph;
using ui::Graphics;
using ui::IApplication;
using util::GraphicsFont;

namespace {

using EngineColor = ui::EngineColor;

// Pixels that differ by less than this (of 255) in every channel are one step of a pattern; a
// repeat of the pattern may differ from the one before by the wider limit.
constexpr int32_t STEP_SIMILAR = 50;
constexpr int32_t REPEAT_SIMILAR = 100;
// Channels run from 0 to 1, so the margin is about 0.118: {1, 0.85, 0} still counts as red, {1,
// 0.9, 0} does not.
constexpr float RED_MARGIN = 30.0f / 255.0f;
constexpr int32_t SMOOTH_PASSES = 2;
// The shortest and longest stair-step pattern, in pairs of pixels.
constexpr size_t PATTERN_MIN = 2;
constexpr size_t PATTERN_MAX = 4;
// Where the text is drawn, and the capture's rectangle around it.
constexpr float TEXT_X = 20;
constexpr float TEXT_Y = 20;
// The rectangle starts 10 units before the text at 20. With the growth below it ends 11 units
// right of the last widened copy and 10 below the font's height, which leaves room for an outline
// reaching 2 units out.
constexpr int32_t CAPTURE_AT = 10;
constexpr int32_t CAPTURE_GROW_W = 21;
constexpr int32_t CAPTURE_GROW_H = 20;
// The margin kept around the text's box, in hundredths of the display scale.
constexpr int32_t MARGIN_PERCENT = 5;
// Counted in pixels of the capture, not in display units, since Convert works on the cut-out
// capture.
constexpr int32_t SHADOW_DROP = 2;
// The outline rings' distances from the text, in pixels.
constexpr std::array<float, 3> OUTER_RING = {4.0f / 3, 5.0f / 3, 2.0f};
// Together the two sets step by thirds from 1/3 to 2, so the outer ring takes up where the inner
// one ends.
constexpr std::array<float, 3> INNER_RING = {1.0f / 3, 2.0f / 3, 1.0f};
constexpr char16_t DONE_TEXT[] = u"グラフィックフォントを作成しました";

// Also stands for an outline colour the description lacks; Convert tests the alpha to see whether
// an outline exists.
constexpr EngineColor TRANSPARENT{0, 0, 0, 0};

// The weights are used as given and the alpha comes back as 0, so callers have to set the alpha
// themselves.
EngineColor Mix(const EngineColor& a, float wa, const EngineColor& b, float wb) {
  return EngineColor{a.r * wa + b.r * wb, a.g * wa + b.g * wb, a.b * wa + b.b * wb, 0};
}

// The comparison is exact: a pixel even slightly tinted by the edge of a glyph counts as drawn.
bool IsBackground(const EngineColor& p) { return p.r == 0 && p.g == 0 && p.b == 1 && p.a == 1; }

// The fill colour of a text body pixel at `row` of the text's rows from `top`, `height` rows high.
EngineColor FillAt(Ptr<GraphicsFont::Data> data, int32_t row, int32_t top, int32_t height) {
  const Array<EngineColor>& fill = data->FontColors;
  // A null and an empty colour list are treated alike and give opaque black.
  const int32_t count = fill.IsNull() ? 0 : fill.Length();
  if (count == 0) return EngineColor{0, 0, 0, 1};
  if (count == 1) return fill[0];
  const Array<int32_t>& easing = data->FontColorEasing;
  const int32_t easings = easing.IsNull() ? 0 : easing.Length();
  const float e0 = easings > 0 ? static_cast<float>(easing[0]) : 0.0f;
  // A single easing value serves both halves of a three-colour gradient.
  const float e1 = easings > 1 ? static_cast<float>(easing[1]) : e0;
  auto ease = [](const EngineColor& c0, const EngineColor& c1, int32_t length, int32_t frame,
                 float edging) {
    const float l = static_cast<float>(length), f = static_cast<float>(frame);
    return EngineColor{
        Graph::Easing(c0.r, c1.r, l, f, edging), Graph::Easing(c0.g, c1.g, l, f, edging),
        Graph::Easing(c0.b, c1.b, l, f, edging), Graph::Easing(c0.a, c1.a, l, f, edging)};
  };
  const int32_t at = row - top;
  if (count == 2) return ease(fill[0], fill[1], height, at, e0);
  // With three colours the middle one sits at half height. For 21 rows, rows 0 to 9 run from the
  // first colour to the second over a length of 10, and rows 10 to 20 from the second to the third
  // over 11. Colours after the third are not read.
  const int32_t upper = height / 2;
  if (at < upper) return ease(fill[0], fill[1], upper, at, e0);
  return ease(fill[1], fill[2], height - upper, at - upper, e1);
}

// The rectangle of what was drawn on the background inside `area` of a `width` × `height`
// picture; none when nothing was.
std::optional<type::Rect> InkBounds(const Array<EngineColor>& shot, int32_t width, int32_t height,
                                    const type::Rect& area) {
  // -1 means nothing found yet; `top` alone decides at the end whether there was ink.
  int32_t top = -1, bottom = -1, left = -1, right = -1;
  // The area is clamped to the picture, so a rectangle reaching past an edge cannot index outside
  // `shot`.
  for (int32_t y = std::max(0, area.Y); y < std::min(height, area.Y + area.Height); ++y) {
    for (int32_t x = std::max(0, area.X); x < std::min(width, area.X + area.Width); ++x) {
      if (IsBackground(shot[y * width + x])) continue;
      if (top < 0) top = y;
      bottom = y;
      left = left < 0 ? x : std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (top < 0) return std::nullopt;
  return type::Rect(left, top, right - left + 1, bottom - top + 1);
}

// The pixels of `cut` in the picture, the background where it reaches past the picture's edge.
std::vector<EngineColor> CutOut(const Array<EngineColor>& shot, int32_t width, int32_t height,
                                const type::Rect& cut) {
  // Pixels outside the picture stay pure blue, which Convert turns into alpha 0 like the rest of
  // the background.
  std::vector<EngineColor> out(static_cast<size_t>(cut.Width) * cut.Height,
                               EngineColor{0, 0, 1, 1});
  for (int32_t y = 0; y < cut.Height; ++y) {
    for (int32_t x = 0; x < cut.Width; ++x) {
      const int32_t sx = cut.X + x, sy = cut.Y + y;
      if (sx >= 0 && sy >= 0 && sx < width && sy < height) {
        out[y * cut.Width + x] = shot[sy * width + sx];
      }
    }
  }
  return out;
}

}  // namespace

bool GraphicsFontForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel(u"", u"", nullptr, nullptr);
  return true;
}

// ---- drawing the queued text in its colour codes ----

void GraphicsFontForm::Draw(Ptr<Graphics> g) {
  std::vector<Ref<GraphicsFont::Data>>& queue = GraphicsFont::taskList_;
  if (queue.empty()) return;
  Ptr<GraphicsFont::Data> data = queue.front();
  const int32_t width = view_ != nullptr ? view_->GetGameWidth() : IApplication::GetWidth();
  const int32_t height = view_ != nullptr ? view_->GetGameHeight() : IApplication::GetHeight();
  // This blue must arrive in the capture as exactly {0, 0, 1, 1}, the value IsBackground compares
  // with.
  g->SetColor(0, 0, 255);
  g->FillRect(0, 0, static_cast<float>(width), static_cast<float>(height));
  g->PushFont(data->FontSize);
  const String text = util::Language::LT(data->Text, u"");
  // The text is widened by drawing it several times, one unit apart: a WideSize of 2 gives three
  // copies at x = 20, 21 and 22.
  const int32_t n = data->WideSize + 1;
  const int32_t outlines = data->OutlineColors.IsNull() ? 0 : data->OutlineColors.Length();
  auto ring = [&](const std::array<float, 3>& distances) {
    for (int32_t i = 0; i < n; ++i) {
      const float x = TEXT_X + static_cast<float>(i);
      for (const float r : distances) {
        // Eight directions at three distances give 24 copies for each widened position. The
        // diagonal ones move by the full distance on both axes, so the ring has square corners.
        const std::array<std::array<float, 2>, 8> around = {
            {{-r, -r}, {r, -r}, {-r, r}, {r, r}, {0, -r}, {0, r}, {-r, 0}, {r, 0}}};
        for (const auto& [dx, dy] : around) g->DrawString(text, x + dx, TEXT_Y + dy);
      }
    }
  };
  // Painting goes from the outside in, outer ring, inner ring, body, because each layer covers the
  // middle of the one before.
  if (outlines >= 2) {
    g->SetColor(0, 0, 0);
    ring(OUTER_RING);
  }
  if (outlines >= 1) {
    // Black stands for OutlineColors[0] and white for OutlineColors[1]. A single outline is
    // therefore black and next to the body; with two, black moves to the outer ring and white lies
    // between it and the body.
    if (outlines == 1) {
      g->SetColor(0, 0, 0);
    } else {
      g->SetColor(255, 255, 255);
    }
    ring(INNER_RING);
  }
  g->SetColor(255, 0, 0);
  for (int32_t i = 0; i < n; ++i) g->DrawString(text, TEXT_X + static_cast<float>(i), TEXT_Y);
  // Measured before PopFont, while the text's own font is still the current one.
  captureRect_ =
      type::Rect(CAPTURE_AT, CAPTURE_AT, data->WideSize + g->StringWidth(text) + CAPTURE_GROW_W,
                 g->GetFont()->GetHeight() + CAPTURE_GROW_H);
  g->PopFont();
}

// ---- the pipeline, one text each three updates ----

bool GraphicsFontForm::Update() {
  LibraryFormBase::Update();
  std::vector<Ref<GraphicsFont::Data>>& queue = GraphicsFont::taskList_;
  if (queue.empty()) return true;
  ++frame_;
  // The capture is requested on the second update, which leaves room for a Draw of the new front
  // entry first, and it is read on the third.
  if (frame_ == 2) util::TesselUtil::CaptureScreenshot(TEMP_FILE);
  if (frame_ < 3) return true;
  Ref<GraphicsFont::Data> data = queue.front();
  Process(data);
  // The entry goes whatever Process did, so a missing capture or an empty text does not hold up
  // the rest of the queue.
  queue.erase(queue.begin());
  // The count starts over because the next text needs its own drawing and capture.
  frame_ = 0;
  if (!queue.empty()) return true;
  Ref<ui::Dialog> dialog = New<ui::Dialog>(ui::Dialog::DIALOG_INFO, u"");
  dialog->SetText(DONE_TEXT);
  dialog->SetButtons(Array<String>::Of({String(u"OK")}));
  dialog->Show([](int32_t) {});
  Pop();
  return true;
}

// Both early exits for an empty text remove the capture but write neither picture nor hash; the
// exit for a missing capture has nothing to remove.
void GraphicsFontForm::Process(Ptr<GraphicsFont::Data> data) {
  const std::string capturePath = String(TEMP_FILE).ToUtf8();
  std::ifstream in(capturePath, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  in.close();
  // An unopenable file and a file of no bytes both end up here.
  if (bytes.empty()) {
    util::Log::Info(u"[GraphicsFontForm] " + String(TEMP_FILE) + u" がありません");
    return;
  }
  Array<uint8_t> png(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), png.Data());
  Ref<ui::Image> capture = ui::Image::Load(png);
  const int32_t cw = capture->GetWidth(), ch = capture->GetHeight();
  const Array<EngineColor> shot = capture->GetPixels(0, 0, cw, ch);
  capture->Dispose();

  // The ratio is a percentage; adding 0.1 before truncating keeps a value such as 199.95 from
  // becoming 199. With e = 200, a rectangle starting at 10 units starts at pixel 20. Multiplying
  // before dividing keeps the integer arithmetic from losing the fraction early.
  const int32_t e = static_cast<int32_t>(IApplication::GetScaleRatio(false) + 0.1f);
  const type::Rect area(captureRect_.X * e / 100, captureRect_.Y * e / 100,
                        captureRect_.Width * e / 100, captureRect_.Height * e / 100);
  const std::optional<type::Rect> ink = InkBounds(shot, cw, ch, area);
  if (!ink) {
    // Nothing but the background was drawn: there is no text to keep.
    util::Log::Info(u"[GraphicsFontForm] " + data->File + u" は空です");
    fs::remove(capturePath);
    return;
  }
  const int32_t margin = e * MARGIN_PERCENT / 100;
  // At e = 200 the margin is 10 pixels a side. It can push the rectangle past the picture's edge,
  // even to negative coordinates, and CutOut handles that. The shadow, which drops below the ink,
  // also needs this room.
  const type::Rect cut(ink->X - margin, ink->Y - margin, ink->Width + 2 * margin,
                       ink->Height + 2 * margin);
  const int32_t bw = cut.Width, bh = cut.Height;
  Pixels work = CutOut(shot, cw, ch, cut);
  // Taken before Smooth changes `work`, so that averages come from the captured colours.
  const Pixels reference = work;
  Smooth(work, reference, bw, bh);

  // These go in as the size of the cut and come back as the size of the trimmed result.
  int32_t w = bw, h = bh;
  const Pixels converted = Convert(data, work, w, h);
  if (converted.empty()) {
    util::Log::Info(u"[GraphicsFontForm] " + data->File + u" は空です");
    fs::remove(capturePath);
    return;
  }
  Ref<ui::Image> image = ui::Image::CreateImage(w, h, ui::Image::Format::ARGB32);
  Array<EngineColor> out(static_cast<int32_t>(converted.size()));
  std::copy(converted.begin(), converted.end(), out.Data());
  image->SetPixels(0, 0, w, h, out);
  if (data->image_ != nullptr) data->image_->Dispose();
  data->image_ = image;

  const fs::path folder =
      fs::path(String(RESOURCE_FOLDER).ToUtf8()) / GraphicsFont::GetFolder().ToUtf8();
  // Opening an output stream does not create folders, so this has to come first.
  fs::create_directories(folder);
  const Array<uint8_t> encoded = util::TesselUtil::EncodeToPNG(image->GetTexture2D());
  // The stream is a temporary and closes at the end of the statement, so the picture's file is
  // finished before the hash is written.
  std::ofstream(folder / (data->File.ToUtf8() + ".png.bytes"), std::ios::binary)
      .write(reinterpret_cast<const char*>(encoded.Data()), encoded.Length());
  std::ofstream(folder / (data->File.ToUtf8() + "_hash.txt"))
      << String::FromInt(data->GetHashCode()).ToUtf8();
  // With the capture gone, a failed capture for the next text is reported as missing instead of
  // reading this one again.
  fs::remove(capturePath);
}

// ---- smoothing the capture's stair-steps ----

bool GraphicsFontForm::CheckPixel(const EngineColor& p1, const EngineColor& p2, int32_t max) {
  // The limit itself is excluded, and alpha is not compared.
  const float limit = static_cast<float>(max) / 255.0f;
  return std::fabs(p1.r - p2.r) < limit && std::fabs(p1.g - p2.g) < limit &&
         std::fabs(p1.b - p2.b) < limit;
}

bool GraphicsFontForm::IsRedDominant(const EngineColor& p) {
  return p.r - p.g > RED_MARGIN && p.r - p.b > RED_MARGIN;
}

// From each start pixel the pattern is the list of similar or different neighbour pairs up to and
// including the second difference. Take twelve pixels AABBAABBAABB, neither colour red: from pixel
// 0 the pattern is similar, different, similar, different, so a repeat is 4 long. Pixels 4 to 7
// repeat it and are marked. The first occurrence is not marked from its own start.
void GraphicsFontForm::AntiAliasing(const Pixels& line, std::vector<bool>& check) {
  const int32_t length = static_cast<int32_t>(line.size());
  check.assign(line.size(), false);
  for (int32_t i = 0; i < length; ++i) {
    if (IsRedDominant(line[i])) continue;
    std::vector<bool> pattern;
    int32_t breaks = 0;
    for (int32_t k = i; k + 1 < length; ++k) {
      const bool similar = CheckPixel(line[k], line[k + 1], STEP_SIMILAR);
      pattern.push_back(similar);
      if (!similar && ++breaks == 2) break;
    }
    // Flat stretches give long patterns and are left alone here; a pattern cut short by the end of
    // the line still counts if its length fits.
    if (pattern.size() < PATTERN_MIN || pattern.size() > PATTERN_MAX) continue;
    const int32_t s = static_cast<int32_t>(pattern.size());
    // The bound keeps b + s inside the line, because the last pair of a repeat also reads the
    // pixel after it.
    for (int32_t b = i + s; b < length - s; b += s) {
      if (!CheckPixel(line[b - s], line[b], REPEAT_SIMILAR)) break;
      bool repeats = true;
      for (int32_t j = 0; j < s && repeats; ++j) {
        repeats = !IsRedDominant(line[b + j]) &&
                  CheckPixel(line[b + j], line[b + j + 1], STEP_SIMILAR) == pattern[j];
      }
      if (!repeats) break;
      for (int32_t j = 0; j < s; ++j) check[b + j] = true;
    }
  }
}

void GraphicsFontForm::Smooth(Pixels& work, const Pixels& reference, int32_t width,
                              int32_t height) {
  // One line of `count` pixels from `start`, `step` apart.
  auto pass = [&](int32_t start, int32_t step, int32_t count) {
    Pixels line(static_cast<size_t>(count));
    // Marks are found in the current `work`, so a later pass sees earlier smoothing, but the
    // averages read `reference` and repeated passes do not blur further. A later mark on the same
    // pixel replaces the earlier average.
    for (int32_t k = 0; k < count; ++k) line[k] = work[start + k * step];
    std::vector<bool> check;
    AntiAliasing(line, check);
    for (int32_t k = 0; k < count; ++k) {
      if (!check[k]) continue;
      EngineColor sum{0, 0, 0, 0};
      int32_t used = 0;
      for (int32_t d = -1; d <= 1; ++d) {
        if (k + d < 0 || k + d >= count) continue;
        const EngineColor& p = reference[start + (k + d) * step];
        // Body pixels are left out so that red does not bleed into the outline: neighbours of 0, 1
        // and red average to 0.5 over two pixels.
        if (IsRedDominant(p)) continue;
        sum = EngineColor{sum.r + p.r, sum.g + p.g, sum.b + p.b, 0};
        ++used;
      }
      if (used == 0) continue;
      const float u = static_cast<float>(used);
      work[start + k * step] = EngineColor{sum.r / u, sum.g / u, sum.b / u, 1};
    }
  };
  for (int32_t iteration = 0; iteration < SMOOTH_PASSES; ++iteration) {
    // A row is walked with step 1 from its first pixel, a column with step `width` from its top.
    for (int32_t y = 0; y < height; ++y) pass(y * width, 1, width);
    for (int32_t x = 0; x < width; ++x) pass(x, width, height);
  }
}

// ---- colour codes into colours ----

GraphicsFontForm::Pixels GraphicsFontForm::Convert(Ptr<GraphicsFont::Data> data,
                                                   const Pixels& source, int32_t& width,
                                                   int32_t& height) {
  const int32_t w = width, h = height;
  Pixels p = source;
  for (EngineColor& c : p) {
    // Black mixed with the blue background becomes black with matching transparency: b = 0.25
    // gives alpha 0.75, and pure background gives 0. Solid black has no blue and stays opaque.
    if (c.r == 0 && c.g == 0 && c.b > 0 && c.a != 0) c = EngineColor{0, 0, 0, 1 - c.b};
  }
  // Rows holding a fully red pixel set the span of the fill gradient; soft edge rows do not widen
  // it.
  int32_t first = -1, last = -1;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const EngineColor& c = p[y * w + x];
      if (c.r >= 1 && c.g == 0 && c.b == 0 && c.a >= 1) {
        if (first < 0) first = y;
        last = y;
      }
    }
  }
  const int32_t bodyHeight = first < 0 ? 0 : last - first + 1;
  const int32_t outlines = data->OutlineColors.IsNull() ? 0 : data->OutlineColors.Length();
  const EngineColor o1 = outlines > 0 ? data->OutlineColors[0] : TRANSPARENT;
  const EngineColor o2 = outlines > 1 ? data->OutlineColors[1] : TRANSPARENT;
  const EngineColor shadow = data->ShadowColor;
  const bool shadowed = shadow.a > 0;
  const bool outlined = o1.a > 0 || o2.a > 0;
  Pixels out(p.size(), TRANSPARENT);
  // The shadow goes into `out` first because the main pass blends the text over what it finds
  // there. The lowest rows have no place to drop to and cast none.
  if (shadowed) {
    for (int32_t y = 0; y + SHADOW_DROP < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        const EngineColor& c = p[y * w + x];
        if (c.a <= 0) continue;
        // Without a second outline, blue in an opaque pixel is background showing through, so
        // {0.75, 0, 0.25} casts 0.75. With a white ring blue is also part of white, and the
        // pixel's own alpha is taken.
        const float alpha = c.a == 1 && o2.a == 0 ? 1 - c.b : c.a;
        out[(y + SHADOW_DROP) * w + x] = EngineColor{shadow.r, shadow.g, shadow.b, alpha};
      }
    }
  }
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const EngineColor& c = p[y * w + x];
      EngineColor& target = out[y * w + x];
      EngineColor colour;
      float alpha = 0;
      // Without outlines a red edge fades straight into blue, so {0.25, 0, 0.75} still belongs to
      // the body and gets alpha 0.25.
      if (c.r > c.g && c.a == 1 && (c.r > c.b || !outlined)) {
        const EngineColor fill = FillAt(data, y, first, bodyHeight);
        if (o2.a > 0) {
          // Next to a white ring, green measures the white share: {1, 0.25, 0.25} is three
          // quarters fill and one quarter second outline.
          colour = Mix(fill, 1 - c.g, o2, c.g);
          alpha = c.a;
        } else if (outlined) {
          // Next to black, red itself is the share of the fill.
          colour = Mix(fill, c.r, o1, 1 - c.r);
          alpha = c.a;
        } else {
          colour = fill;
          alpha = c.r;
        }
      } else if (c.r == 0 && c.g == 0 && c.b == 0) {
        // Cleared background arrives here too, with alpha 0.
        colour = o1;
        alpha = c.a;
      } else if (std::fabs(c.r - c.g) <= 0.5f && std::fabs(c.g - c.b) <= 0.5f &&
                 std::fabs(c.r - c.b) <= 0.5f) {
        // Greys are mixtures of the white and black rings, and the red channel gives the white
        // share.
        colour = o2.a == 0 ? o1 : Mix(o2, c.r, o1, 1 - c.r);
        alpha = c.a;
      } else if (c.r == c.g && c.r < c.b) {
        // What is left is white fading into blue: {0.4, 0.4, 1} becomes the second outline at
        // alpha 0.4.
        if (o2.a == 0) {
          colour = o1;
          alpha = 1 - c.b;
        } else {
          colour = o2;
          alpha = c.g;
        }
      } else {
        // A pixel that fits no code keeps what the shadow pass left there.
        continue;
      }
      // Cleared background with alpha 0 takes the shadow's colour and alpha unchanged here. An
      // edge of 0.5 over a shadow of 0.8 sums to 1.3, which is capped at 1 below.
      if (alpha < 1 && shadowed && target.a > 0) {
        const float s = target.a;
        colour = Mix(colour, alpha, target, 1 - alpha);
        alpha = alpha + s;
      }
      target = EngineColor{colour.r, colour.g, colour.b, std::min(alpha, 1.0f)};
    }
  }
  const type::Rect trim = util::ArrayUtil::GetTrimArea(
      w, h, [&out, w](int32_t x, int32_t y) { return out[y * w + x].a <= 0; });
  if (trim.Width <= 0 || trim.Height <= 0) {
    // Zero sizes go with the empty result, so callers can test either.
    width = 0;
    height = 0;
    return {};
  }
  Pixels cut(static_cast<size_t>(trim.Width) * trim.Height);
  for (int32_t y = 0; y < trim.Height; ++y) {
    for (int32_t x = 0; x < trim.Width; ++x) {
      cut[y * trim.Width + x] = out[(trim.Y + y) * w + trim.X + x];
    }
  }
  width = trim.Width;
  height = trim.Height;
  return cut;
}

// Converts an already colour-coded picture as it stands, without smoothing. An empty conversion
// sets both sizes to 0; the result is then a 1 × 1 image whose pixel is not set here.
Ref<ui::Image> GraphicsFontForm::Convert(Ptr<GraphicsFont::Data> data, Ptr<ui::Image> image) {
  int32_t w = image->GetWidth(), h = image->GetHeight();
  const Array<EngineColor> pixels = image->GetPixels(0, 0, w, h);
  const Pixels converted = Convert(data, Pixels(pixels.begin(), pixels.end()), w, h);
  Ref<ui::Image> result =
      ui::Image::CreateImage(std::max(w, 1), std::max(h, 1), ui::Image::Format::ARGB32);
  if (w > 0 && h > 0) {
    Array<EngineColor> out(static_cast<int32_t>(converted.size()));
    std::copy(converted.begin(), converted.end(), out.Data());
    result->SetPixels(0, 0, w, h, out);
  }
  return result;
}

}  // namespace selka::tessel::form
