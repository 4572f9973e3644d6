// The GUI pass: groups that clip and move the origin, textures and text labels.
//
// Glyphs of labels live in one coverage atlas, packed in shelves; when it is full it is emptied
// and refilled by the glyphs drawn next, which costs a few uploads and nothing else.

#include "host/gpu/gui.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "host/gpu/context.h"

namespace host::gui {

namespace {

// Turns group, texture and label calls into screen-space quads and hands them to DrawGuiQuads with
// the current group's clip. One GuiState holds both the group stack and the glyph atlas. Label
// lays out a line, asks Place for a slot per glyph and submits the line as one batch unless the
// atlas fills midway. BeginGroup and EndGroup must pair up, because the top of the stack sets
// origin and clip for whatever is drawn next.
constexpr int kAtlasSize = 1024;

// Both parts are already resolved against the enclosing groups, so drawing reads the top entry
// alone and does not walk the stack.
struct Group {
  gpu::Rect clip;  // screen pixels
  float originX, originY;
};

struct AtlasSlot {
  int x, y, width, height;
};

struct GuiState {
  std::vector<Group> groups;
  GLuint atlas = 0;
  std::unordered_map<uint64_t, AtlasSlot> slots;
  // The next free texel on the open shelf, and the tallest glyph on it with its gap; the next
  // shelf starts at shelfY + shelfHeight.
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

GuiState& State() {
  static auto* state = new GuiState();
  return *state;
}

gpu::Rect ScreenRect() {
  return {0, 0, static_cast<float>(gpu::detail::ScreenFramebufferWidth()),
          static_cast<float>(gpu::detail::ScreenFramebufferHeight())};
}

Group Current() {
  const GuiState& s = State();
  if (s.groups.empty()) return {ScreenRect(), 0, 0};
  return s.groups.back();
}

// Disjoint rectangles give a zero size instead of a negative one: spans 0..10 and 20..30 give x0 =
// 20, x1 = 10 and width 0.
gpu::Rect Intersect(const gpu::Rect& a, const gpu::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The texture is created once; later calls only forget the slots, and new glyphs overwrite the old
// texels.
void ResetAtlas(GuiState& s) {
  if (s.atlas == 0) {
    glGenTextures(1, &s.atlas);
    glBindTexture(GL_TEXTURE_2D, s.atlas);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  s.slots.clear();
  s.shelfX = s.shelfY = s.shelfHeight = 0;
}

// The glyph's place in the atlas, uploading it on first use; none when the atlas is full.
const AtlasSlot* Place(GuiState& s, const text::PlacedGlyph& g) {
  if (auto it = s.slots.find(g.key); it != s.slots.end()) return &it->second;
  // With the one-texel gap the largest side that fits is 1023; a bigger glyph would not fit an
  // empty atlas either.
  if (g.width + 1 > kAtlasSize || g.height + 1 > kAtlasSize) return nullptr;
  // At shelfX 1000 a glyph 30 wide would need 1031 texels, so it starts a new shelf below the
  // tallest glyph of this one.
  if (s.shelfX + g.width + 1 > kAtlasSize) {
    s.shelfX = 0;
    s.shelfY += s.shelfHeight;
    s.shelfHeight = 0;
  }
  if (s.shelfY + g.height + 1 > kAtlasSize) return nullptr;
  AtlasSlot slot{s.shelfX, s.shelfY, g.width, g.height};
  glBindTexture(GL_TEXTURE_2D, s.atlas);
  // Coverage is one byte per texel, so the default four-byte row alignment would misread widths
  // that are not multiples of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE,
                  g.coverage);
  s.shelfX += g.width + 1;
  s.shelfHeight = std::max(s.shelfHeight, g.height + 1);
  // unordered_map keeps its elements in place when it grows, so the pointer holds until ResetAtlas
  // clears the map.
  return &s.slots.emplace(g.key, slot).first->second;
}

std::shared_ptr<text::Font> FontOf(const TextStyle& style) {
  return style.font ? style.font : text::Font::Builtin();
}

}  // namespace

void BeginGroup(const gpu::Rect& rect) {
  const Group parent = Current();
  const gpu::Rect absolute{parent.originX + rect.x, parent.originY + rect.y, rect.width,
                           rect.height};
  // The origin comes from the unclipped rectangle, so content slides under the parent's edge: with
  // the parent's origin and clip at 100, rect.x = -20 gives origin 80 and a clip from 100.
  State().groups.push_back({Intersect(parent.clip, absolute), absolute.x, absolute.y});
}

void EndGroup() {
  if (State().groups.empty()) throw std::logic_error("EndGroup without a group");
  State().groups.pop_back();
}

int GroupDepth() { return static_cast<int>(State().groups.size()); }

void DrawTexture(const gpu::Rect& rect, const gpu::TextureBase& texture, const gpu::Rect& texCoords,
                 gpu::Color tint) {
  const Group g = Current();
  const uint32_t id = const_cast<gpu::TextureBase&>(texture).PrepareForDrawing();
  const gpu::detail::GuiQuad quad{g.originX + rect.x,
                                  g.originY + rect.y,
                                  g.originX + rect.x + rect.width,
                                  g.originY + rect.y + rect.height,
                                  texCoords.x,
                                  texCoords.y,
                                  texCoords.x + texCoords.width,
                                  texCoords.y + texCoords.height};
  gpu::detail::DrawGuiQuads(id, false, tint, &quad, 1, g.clip);
}

void Label(const gpu::Rect& rect, std::u16string_view text, const TextStyle& style) {
  if (text.empty() || style.size <= 0) return;
  GuiState& s = State();
  if (s.atlas == 0) ResetAtlas(s);
  const text::LineLayout layout = FontOf(style)->Layout(text, style.size, style.style);
  const Group g = Current();
  std::vector<gpu::detail::GuiQuad> quads;
  quads.reserve(layout.glyphs.size());
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    const text::PlacedGlyph& glyph = layout.glyphs[i];
    if (glyph.width == 0 || glyph.height == 0) continue;
    const AtlasSlot* slot = Place(s, glyph);
    if (slot == nullptr) {
      // The atlas is full: draw what is placed, then start it afresh for the rest.
      gpu::detail::DrawGuiQuads(s.atlas, true, style.color, quads.data(),
                                static_cast<int>(quads.size()), g.clip);
      // These quads point into the old slots, so they are submitted before ResetAtlas gives those
      // slots away.
      quads.clear();
      ResetAtlas(s);
      // On an empty atlas this fails only for a glyph too large by itself, which is left out while
      // the line goes on.
      slot = Place(s, glyph);
      if (slot == nullptr) continue;
    }
    // Glyphs sit on whole pixels, where their coverage was rasterised.
    const float x = std::round(g.originX + rect.x) + static_cast<float>(glyph.x);
    // Origin and rectangle are rounded as one sum: 10.4 + 3.4 = 13.8 gives 14, where rounding each
    // would give 13.
    const float y = std::round(g.originY + rect.y) + static_cast<float>(glyph.y);
    constexpr float kTexel = 1.0f / kAtlasSize;
    // The larger v comes first, the reverse of DrawTexture, because the atlas holds a glyph's top
    // row first while texture rows start at the bottom.
    quads.push_back({x, y, x + static_cast<float>(glyph.width),
                     y + static_cast<float>(glyph.height), slot->x * kTexel,
                     (slot->y + slot->height) * kTexel, (slot->x + slot->width) * kTexel,
                     slot->y * kTexel});
  }
  gpu::detail::DrawGuiQuads(s.atlas, true, style.color, quads.data(),
                            static_cast<int>(quads.size()), g.clip);
}

gpu::Vec2 CalcSize(std::u16string_view text, const TextStyle& style) {
  if (style.size <= 0) return {};
  auto font = FontOf(style);
  return {font->MeasureWidth(text, style.size, style.style),
          static_cast<float>(font->LineHeight(style.size))};
}

float CalcWidth(std::u16string_view text, const TextStyle& style) {
  if (style.size <= 0) return 0;
  const text::Font& font = style.font ? *style.font : *text::Font::Builtin();
  return font.MeasureWidth(text, style.size, style.style);
}

}  // namespace host::gui

namespace host::gpu::detail {

// Forgets the atlas name without deleting it, which suits a GL context that is gone; the next
// Label makes a new atlas.
void ResetGui() {
  auto& s = gui::State();
  s.atlas = 0;
  s.slots.clear();
  s.groups.clear();
  s.shelfX = s.shelfY = s.shelfHeight = 0;
}

}  // namespace host::gpu::detail
