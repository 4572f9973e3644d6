#pragma once

// The immediate GUI pass: groups, textures and labels, drawn over the frame in `OnGui`'s repaint.
//
// Positions are game-area pixels from the top-left, relative to the innermost group. A group's
// rectangle clips GUI textures and labels (not immediate geometry) and moves their origin.

#include <cstdint>
#include <memory>
#include <string_view>

#include "host/gpu/gpu.h"
#include "host/text/font.h"

namespace host::gui {

struct TextStyle {
  std::shared_ptr<text::Font> font;  // none: the built-in font
  int size = 16;                     // pixels
  text::FontStyle style = text::FontStyle::kNormal;
  gpu::Color color{1, 1, 1, 1};
};

void BeginGroup(const gpu::Rect& rect);
// Throws std::logic_error when no group is open.
void EndGroup();
int GroupDepth();

// Draws `texCoords` (0..1, v up) of the texture stretched onto `rect`, alpha blended.
void DrawTexture(const gpu::Rect& rect, const gpu::TextureBase& texture, const gpu::Rect& texCoords,
                 gpu::Color tint = {1, 1, 1, 1});
// One line of text with its top-left at the rectangle's; the rectangle does not wrap or clip.
void Label(const gpu::Rect& rect, std::u16string_view text, const TextStyle& style);
// The size that `Label` covers: width of the advance, height of the line.
gpu::Vec2 CalcSize(std::u16string_view text, const TextStyle& style);
// The width alone of that size, for measuring that needs no line height.
float CalcWidth(std::u16string_view text, const TextStyle& style);

}  // namespace host::gui
