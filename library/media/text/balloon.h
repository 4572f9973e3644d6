#pragma once

// Speech balloons: one line of text in a box built from the pieces of the library's balloon
// sheet, with a tail that points at the anchor, a soft shadow under the text, optional spaces
// beside the text for icons or an owner's drawing, a clip rectangle and mask rectangles.
//
// Drawn on screen a balloon paints at once. Drawn while a context renders into an image, it
// queues a copy of itself on that image, which paints it when the image is drawn. A template
// image holds pre-drawn backgrounds of standard widths, so that a common balloon is one image
// copy instead of nine tiled pieces.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/render/geometry/rectangle.h"

namespace selka::tessel::ui {

class Font;
class Graphics;
class Image;
class Seb;

class Balloon : public Object {
 public:
  static constexpr int32_t COLOR_BLUE = static_cast<int32_t>(0xFF0C45FB);
  static constexpr int32_t COLOR_RED = static_cast<int32_t>(0xFFFF3838);
  static constexpr int32_t COLOR_BLACK = static_cast<int32_t>(0xFF1E1E1E);
  static constexpr int32_t COLOR_SHADOW = static_cast<int32_t>(0xFFACACAC);
  enum class Colors : int32_t {
    Blue = COLOR_BLUE,
    Red = COLOR_RED,
    Black = COLOR_BLACK,
    Shadow = COLOR_SHADOW
  };
  // Draws into the spaces beside the text: (g, text line y, left space, right space).
  using BalloonRender = std::function<void(Ptr<Graphics>, float, Ptr<graphics::RectangleF>,
                                           Ptr<graphics::RectangleF>)>;
  using BalloonRender2 = std::function<void(Ptr<Graphics>, float, Ptr<graphics::RectangleF>,
                                            Ptr<graphics::RectangleF>, int32_t)>;
  // Edges of a mask or clip rectangle: left, top, right, bottom.
  struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  // A template background in the template image.
  struct Rect {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
    bool Empty = true;
  };

  // An empty balloon without a sheet.
  Balloon() = default;
  Balloon(const String& text, int32_t color);
  // A copy, as an image keeps one for each balloon drawn over it.
  explicit Balloon(Ptr<Balloon> balloon);

  const String& GetText() const { return text_; }
  void SetText(const String& text);
  int32_t TextColor = 0;
  float Scale = 1;
  Ref<ui::Seb> Seb;
  int32_t FontSize = 9;
  int32_t WidthMax = 0;
  int32_t Frame = 0;
  float scale2_ = 1;

  void SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, BalloonRender render);
  void SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, BalloonRender2 render2);
  void SetSpace(Ptr<ui::Seb> leftSeb, int32_t leftFrame, Ptr<ui::Seb> rightSeb, int32_t rightFrame,
                int32_t top, int32_t bottom, BalloonRender render);
  void SetSpace(Ptr<ui::Seb> leftSeb, int32_t leftFrame, Ptr<ui::Seb> rightSeb, int32_t rightFrame,
                int32_t top, int32_t bottom, BalloonRender2 render2);
  void SetTail(bool show) { isTail_ = show; }
  void SetShadow(bool show, int32_t color) {
    isShadow_ = show;
    shadowColor_ = color;
  }
  void SetClip(float x, float y, float width, float height);
  // A rectangle the balloon is not drawn over.
  void AddMask(float x, float y, float width, float height);

  void Draw(Ptr<Graphics> g, float x, float y);
  // Draws with the anchor at (x, y); `matrix` maps the border, clip and mask coordinates.
  void Draw(Ptr<Graphics> g, float x, float y, const host::gpu::Matrix4& matrix);

  static void SetBorder(float left, float right, float top, float bottom);
  static bool HasTemplate();
  // Makes the template that balloons are drawn from.
  static void MakeTemplate();
  static void DrawTemplate(Ptr<Graphics> g, float x, float y, float width, float height);
  static void DrawRepeat(Ptr<Graphics> g, float x, float y, float width, float height,
                         Ptr<ui::Seb> seb, int32_t frame);
  static float ClampMin(float val, float min) { return val < min ? min : val; }
  static float ClampMax(float val, float max) { return val > max ? max : val; }
  static float Clamp(float val, float min, float max) { return ClampMin(ClampMax(val, max), min); }

  // The template's backgrounds, by ascending width.
  static const std::vector<Rect>& GetTemplateList() { return balloonTemplateList_; }

 private:
  struct Box;
  // The borders this draw keeps to, left, right, top and bottom: those set now, or for a copy
  // queued on an image, those set when it was queued.
  std::array<float, 4> Borders() const;
  bool ClipAndMask(Box& box, float x0, float y0, const host::gpu::Matrix4& matrix);
  void QueueOnImage(Ptr<Graphics> g, float x, float y);
  void DrawBackground(Ptr<Graphics> g, const Box& box);
  void DrawTextAndSpaces(Ptr<Graphics> g, const Box& box, int32_t fs, int32_t tw,
                         const String& text);

  String text_ = u"";
  bool isTail_ = true;
  int32_t leftSpace_ = 0;
  int32_t rightSpace_ = 0;
  int32_t topSpace_ = 0;
  int32_t bottomSpace_ = 0;
  bool isClip_ = false;
  int32_t shadowColor_ = COLOR_SHADOW;
  bool isShadow_ = true;
  Ref<ui::Seb> leftSpaceSeb_;
  int32_t leftSpaceSebFrame_ = 0;
  Ref<ui::Seb> rightSpaceSeb_;
  int32_t rightSpaceSebFrame_ = 0;
  BalloonRender render_;
  BalloonRender2 render2_;
  // Masks keep whole pixels, as they are given.
  std::vector<Edges> maskList_;
  Edges clip_;
  Ref<graphics::RectangleF> leftSpaceRect_;
  Ref<graphics::RectangleF> rightSpaceRect_;
  Ref<Font> fontBuf_;
  // A copy queued on an image draws after the borders of its caller are gone, so it holds them.
  bool queued_ = false;
  std::array<float, 4> queuedBorders_{};

  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
  static inline float borderLeft_ = kUnset;
  static inline float borderRight_ = kUnset;
  static inline float borderTop_ = kUnset;
  static inline float borderBottom_ = kUnset;
  // The transformed measuring rectangle of a queued draw, reused.
  static inline Ref<graphics::RectangleF> Draw_tmp;
  static inline std::vector<Rect> balloonTemplateList_;
  static inline Ref<Image> balloonTemplateImage_;
  static inline int32_t balloonTemplateHeight_ = 0;
  static inline Ref<ui::Seb> balloonTemplateSeb_;
};

}  // namespace selka::tessel::ui

namespace selka::tessel::media {
using ui::Balloon;
}  // namespace selka::tessel::media
