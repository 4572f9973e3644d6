#pragma once

// The drawing context through which every screen, surface, component and offscreen paints.
//
// A call reads the context's state (colour, font, origin, clip, matrices, render and blend mode,
// depth, render queue, image clip, culling, image expand), turns its coordinates into target
// pixels and hands the result to one of three back-ends: immediate GUI mode (drawn at once in the
// engine's GUI pass), a batched block (collected in mesh managers and drawn at a flush) or mesh
// mode (everything a target context draws). The screen context is the one made without a target;
// every other context draws into an image with a camera or into an offscreen.
//
// State lives in stacks of reusable entries: a push writes the current value into the next entry,
// a pop restores it and does nothing on an empty stack, and nothing is allocated once the stacks
// have grown to their working depth. Everything here runs on the UI thread.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "host/gpu/gpu.h"
#include "host/gpu/gui.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/core/types/point.h"
#include "library/core/types/rect.h"

namespace selka::tessel::graphics {
class Rectangle;
class RectangleF;
}  // namespace selka::tessel::graphics

namespace selka::tessel::ui {

class Balloon;
class Canvas;
class Font;
class Image;
class Material;
class MaterialManager;
class Matrix;
class MeshBuilder;
class MeshManager;
class MeshRecord;
class Offscreen;
class TextFormat;

using EngineColor = host::gpu::Color;
// Four corners of a quad in target pixels: x, y and depth.
using Quad = std::array<host::gpu::Vec3, 4>;

class Graphics : public Object {
 public:
  // Colours, packed ARGB.
  static constexpr int32_t AQUA = static_cast<int32_t>(0xFF00FFFF);
  static constexpr int32_t BLACK = static_cast<int32_t>(0xFF000000);
  static constexpr int32_t BLUE = static_cast<int32_t>(0xFF0000FF);
  static constexpr int32_t FUCHSIA = static_cast<int32_t>(0xFFFF00FF);
  static constexpr int32_t GRAY = static_cast<int32_t>(0xFF808080);
  static constexpr int32_t GREEN = static_cast<int32_t>(0xFF008000);
  static constexpr int32_t LIME = static_cast<int32_t>(0xFF00FF00);
  static constexpr int32_t MAROON = static_cast<int32_t>(0xFF800000);
  static constexpr int32_t NAVY = static_cast<int32_t>(0xFF000080);
  static constexpr int32_t OLIVE = static_cast<int32_t>(0xFF808000);
  static constexpr int32_t PURPLE = static_cast<int32_t>(0xFF800080);
  static constexpr int32_t RED = static_cast<int32_t>(0xFFFF0000);
  static constexpr int32_t SILVER = static_cast<int32_t>(0xFFC0C0C0);
  static constexpr int32_t TEAL = static_cast<int32_t>(0xFF008080);
  static constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFF);
  static constexpr int32_t YELLOW = static_cast<int32_t>(0xFFFFFF00);

  static constexpr int32_t FLIP_NONE = 0;
  static constexpr int32_t FLIP_HORIZONTAL = 1;
  static constexpr int32_t FLIP_VERTICAL = 2;
  static constexpr int32_t FLIP_ROTATE = 3;  // both mirrors
  static constexpr int32_t FLIP_ROTATE_LEFT = 4;
  static constexpr int32_t FLIP_ROTATE_RIGHT = 5;

  static constexpr int32_t ANCHOR_LEFT = 1;
  static constexpr int32_t ANCHOR_CENTER = 2;
  static constexpr int32_t ANCHOR_RIGHT = 4;
  static constexpr int32_t ANCHOR_TOP = 16;
  static constexpr int32_t ANCHOR_MIDDLE = 32;
  static constexpr int32_t ANCHOR_BOTTOM = 64;
  static constexpr int32_t ANCHOR_TOP_LEFT = ANCHOR_TOP | ANCHOR_LEFT;

  static constexpr int32_t OP_REPL = 0;
  static constexpr int32_t OP_ADD = 1;
  static constexpr int32_t OP_SUB = 2;

  static constexpr int32_t BLEND_NONE = 0;
  static constexpr int32_t BLEND_COLOR = 1;
  static constexpr int32_t BLEND_LIGHT = 2;
  static constexpr int32_t BLEND_GRAYSCALE = 3;

  enum class Depth : int32_t { Front = 0, Back = 1 };

  // The colour parts of a packed colour; the alpha byte is unsigned.
  struct ARGB {
    int32_t A = 0, R = 0, G = 0, B = 0;
  };

  // The depths of the stacks that `BeginState` records and `EndState` pops back to.
  struct StackState {
    int32_t Clip = 0, Font = 0, RenderMode = 0, Matrix = 0, BlendMode = 0, ClipEnable = 0,
            Origin = 0, RenderQueue = 0, ImageClip = 0, Culling = 0;
    float ImageExpand = 0;
  };

  // An open local coordination block: the first matrix level pushed inside it, and the level at
  // which it inserted its translation.
  struct LocalCoordinate {
    int32_t begin_ = -1;
    int32_t index_ = -1;
  };

  // A corner of an image tile inside a fill block and where it was mapped, so that tiles which
  // share a corner share one vertex.
  struct GravityPoint {
    type::PointF Point;
    type::PointF To;
  };

  // A layout laid out `widthMax` wide and shown `width` wide from `x`.
  class StretchArea : public Object {
   public:
    StretchArea(int32_t areaX, int32_t areaWidth, int32_t areaWidthMax)
        : x(areaX),
          width(areaWidth),
          widthMax(areaWidthMax),
          scale(static_cast<float>(areaWidth) / areaWidthMax) {}
    int32_t x;
    int32_t width;
    int32_t widthMax;
    float scale;
  };

  // A text queued in a batched block, drawn as a GUI label after the meshes at the flush.
  class GLText : public Object {
   public:
    GLText();
    void Init(const host::gpu::Rect& pos, const String& text, const host::gui::TextStyle& style,
              Ptr<graphics::Rectangle> clip);
    host::gpu::Rect Position;
    String Text;
    std::shared_ptr<host::text::Font> Font;
    int32_t Size = 0;
    host::text::FontStyle Style = host::text::FontStyle::kNormal;
    EngineColor Color;
    Ref<graphics::Rectangle> Clip;
    bool IsClip = false;
    bool Log = false;
  };

  // A text rendered once by the platform into an image, kept by text, size, colour and style.
  class FontTexture : public Object {
   public:
    FontTexture(const String& text, Ptr<ui::Image> image, EngineColor color, int32_t size);
    void Dispose();
    String Text;
    Ref<ui::Image> Image;
    EngineColor Color;
    int32_t Size = 0;
    int32_t LastFrame = 0;
    bool Bold = false;
  };

  // One step of a draw: its render mode and the factors applied to the drawn colours. A draw
  // asks the context for its passes and draws its geometry once per pass between `Begin` (or
  // `BeginShape`) and `End`.
  class RenderPass : public Object {
   public:
    RenderPass() = default;
    void Init(Ptr<Graphics> g, Ptr<ui::Material> material, std::span<const EngineColor> colors);
    void Init(Ptr<Graphics> g, int32_t renderOperator, int32_t renderSrcRatio,
              int32_t renderDstRatio, int32_t colorRatio, int32_t alphaRatio,
              std::span<const EngineColor> colors);
    void Copy(Ptr<RenderPass> from);
    // Starts the pass for an image draw; the colours after the pass's factors.
    std::span<const EngineColor> Begin();
    // Starts the pass for a shape draw, where the blend colour tints the colours themselves.
    std::span<const EngineColor> BeginShape();
    void End();

    int32_t RenderOperator = 0;
    int32_t RenderSrcRatio = 255;
    int32_t RenderDstRatio = 0;
    std::span<const EngineColor> Colors;
    Ref<ui::Material> Material;
    int32_t opaqueTransOrder_ = -1;
    bool pushBlendColor_ = false;
    int32_t colorRatio_ = 255;
    int32_t alphaRatio_ = 255;

   private:
    void Start();
    void SetColors(std::span<const EngineColor> colors);
    Graphics* g_ = nullptr;
    bool guiMode_ = false;
    bool pushedRenderMode_ = false;
    std::vector<EngineColor> resultColors_;
  };

  // The passes, materials and mesh builders of the last image drawn, so that a run of draws from
  // one texture adds quads without recomputing them.
  class RenderCache : public Object {
   public:
    static constexpr int32_t MAX_PASSES = 5;
    RenderCache();
    void Reset() { Empty = true; }
    Ref<ui::Image> Image;
    int32_t AlphaType = -1;
    std::array<float, 4> Source{};
    Ref<graphics::RectangleF> SourceRect;
    bool Valid = false;
    std::array<Ref<MeshBuilder>, MAX_PASSES> Meshes{};
    std::array<EngineColor, MAX_PASSES> Colors{};
    int32_t Count = 0;
    bool Empty = true;
    // What else decides where the cached quads go: a change of any of them empties the cache.
    int32_t RenderQueue = 0;
    bool ClipEnable = false;
    Ref<MeshManager> Manager;
    float LimitedArea = 0;
  };

  // A grey copy of a part of an image, made for `BLEND_GRAYSCALE`.
  class GrayscaleImage : public Object {
   public:
    Ref<ui::Image> Source;
    Ref<ui::Image> Image;
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
  };

  // ---- Construction and binding -------------------------------------------------------------

  // The screen context: GUI switch on, drawing during the engine's GUI pass.
  Graphics();
  // A context drawing into an image through a camera; everything goes into its mesh managers.
  Graphics(Ptr<Image> img, std::shared_ptr<host::gpu::Camera> camera);
  // A context drawing into an offscreen: its dynamic pass, or its static pass.
  Graphics(Ptr<Offscreen> offscreen, bool dynamic);
  ~Graphics() override;

  // Binds the context to its target; `g` is not used.
  void Init(Ptr<Graphics> g, Ptr<Image> img, std::shared_ptr<host::gpu::Camera> camera);
  // The per-paint reset.
  void Init() { ResetRender(); }
  void ResetRender();
  // With `keep` nothing happens; otherwise every mesh manager is cleared and dropped.
  void Dispose(bool keep);
  // The context of the paint in progress; the canvas sets it.
  static Ptr<Graphics> GetCurrent();
  static void SetCurrent(Ptr<Graphics> g);

  void BeginState();
  void EndState();

  // ---- Colours ------------------------------------------------------------------------------

  void SetColor(int32_t color);
  void SetColor(int32_t r, int32_t g, int32_t b, int32_t a = 255);
  int32_t GetColor() const { return color_; }
  static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b, int32_t a = 255);
  static int32_t GetColorOfName(int32_t name) { return name; }
  static ARGB GetColorElements(int32_t color);
  static EngineColor ArgbToColor(int32_t argb);
  static EngineColor RgbToColor(int32_t rgb);
  static int32_t ColorToArgb(EngineColor color);
  static int32_t ColorToRgb(EngineColor color);

  // ---- Anchors ------------------------------------------------------------------------------

  static std::array<int32_t, 2> GetAnchorPosition(int32_t x, int32_t y, int32_t width,
                                                  int32_t height, int32_t anchor);
  // As above, with the half sizes truncated to whole numbers before they are subtracted.
  static std::array<float, 2> GetAnchorPositionF(float x, float y, float width, float height,
                                                 int32_t anchor);

  // ---- Fonts --------------------------------------------------------------------------------

  // Copies `f` into the context's own font, keeping that font's font-texture switch.
  void SetFont(Ptr<Font> f);
  // A copy of the current font, into `copy` when given.
  Ref<Font> GetFont(Ptr<Font> copy = nullptr);
  void PushFont();
  void PushFont(Ptr<Font> f);
  void PushFont(int32_t fontSize);
  void PopFont();

  // ---- Small settings -----------------------------------------------------------------------

  void SetFlipMode(int32_t flipmode) { flipmode_ = flipmode; }
  void LinearFilter(bool enable) { linearFilter_ = enable; }
  bool IsLinearFilter() const { return linearFilter_; }
  static void SetLineSpace(int32_t lineSpace) { lineSpacing_ = lineSpace; }
  static int32_t GetLineSpace() { return lineSpacing_; }
  static void SetOutlineWidth(float width) { outlineWidth_ = width; }
  static float GetOutlineWidth() { return outlineWidth_; }
  static void SetOutlineQuality(int32_t quality) { outlineQuality_ = quality; }
  static int32_t GetOutlineQuality() { return outlineQuality_; }
  static void SetImageExpand(float expand);
  static float GetImageExpand() { return imageExpand_; }
  void PushImageExpand();
  void PushImageExpand(float expand);
  void PopImageExpand();
  static bool GetDefaultUseFontTexture() { return DefaultUseFontTexture; }
  static void SetDefaultUseFontTexture(bool use) { DefaultUseFontTexture = use; }
  // Fills the rectangle in the canvas's background colour.
  virtual void ClearRect(float x, float y, float width, float height);
  // A half-dark veil over the target, then a w × h render rectangle centred in it.
  void Screen(int32_t w, int32_t h);

  // Kept for callers; they have no effect or a constant answer.
  void Lock() {}
  void Unlock(bool forced) { (void)forced; }
  void CopyArea(int32_t x, int32_t y, int32_t width, int32_t height, int32_t dx, int32_t dy);
  void SetPictoColorEnabled(bool b) { (void)b; }
  void SetSharpnessEnable(bool enable) { (void)enable; }
  void SetSharpnessEnable(bool enable, int32_t quality, int32_t limitedWidth,
                          int32_t limitedHeight);
  static void disposeSharpnessBuffer() {}
  Ptr<Graphics> GetGraphics() { return nullptr; }
  bool IsRenderModeEnable() const { return true; }
  static bool CheckAlphaRectEnable() { return true; }
  static bool CheckTransparentImageEnable() { return true; }
  std::array<int32_t, 4> GetSharpnessInfo() const { return {0, 0, 0, 0}; }

  // ---- Clipping -----------------------------------------------------------------------------

  void SetClip(float x, float y, float w, float h);
  void PushClip();
  void PushClip(float x, float y, float w, float h);
  void PopClip();
  // Narrows the clip to its intersection with the rectangle, after a push when `push`.
  void ClipRect(float x, float y, float width, float height, bool push = false);
  void ClearClip();
  std::array<int32_t, 4> GetClip() const;
  std::array<float, 4> GetRenderRect() const;
  bool CheckClip();

  bool IsStencil() const;
  bool SetClipEnable(bool enable);
  void PushClipEnable();
  void PushClipEnable(bool enable);
  void PopClipEnable();
  bool IsClipEnable() const { return clipEnable_; }

  void SetRenderRect(int32_t x, int32_t y, int32_t w, int32_t h);
  void ClearRenderRect();

  void SetFigureClipBegin(bool clear);
  void SetFigureClipEnd();
  void SetFigureClipMode(bool clip) { isFigureClipMask_ = !clip; }
  void ClearFigureClip();

  void UpdateGLClip();
  void UpdateGUIGroup();
  static void InitGUIGroup();
  static void EndGUIGroup();

  void SetImageClip(float x, float y, float width, float height);
  void PushImageClip();
  void PushImageClip(float x, float y, float width, float height);
  void PopImageClip();
  // The image clip, or none while its x is unset.
  const std::array<float, 4>* GetImageClip() const;
  void ClearImageClip();

  void SetCulling(float x, float y, float width, float height);
  void PushCulling();
  void PushCulling(float x, float y, float width, float height);
  void PopCulling();
  type::RectF GetCulling() const { return culling_; }
  void ClearCulling();

  // ---- Coordinates and transforms -----------------------------------------------------------

  void SetOrigin(float x, float y);
  int32_t GetOriginX() const { return static_cast<int32_t>(originX_); }
  int32_t GetOriginY() const { return static_cast<int32_t>(originY_); }
  float GetOriginFX() const { return originX_; }
  float GetOriginFY() const { return originY_; }
  void PushOrigin();
  void PushOrigin(float x, float y, bool concat);
  void PopOrigin();
  void Scale(float scaleRatio);
  float GetScale() const { return scale_; }

  void UpdateWorldMatrix();
  void UpdateScreenMatrix();
  void PushMatrix(Ptr<Matrix> matrix);
  void SetMatrix(Ptr<Matrix> m);
  Ref<Matrix> GetMatrix(Ptr<Matrix> dst = nullptr) const;
  void PopMatrix();
  void InsertMatrix(int32_t index, Ptr<Matrix> matrix);
  void RemoveMatrix(int32_t index);
  void ClearLocalMatrix();
  Ref<Matrix> GetLocalMatrix(Ptr<Matrix> dst = nullptr) const;
  Ref<Matrix> GetScreenMatrix(Ptr<Matrix> dst = nullptr) const;
  bool CheckLocalMatrix() const { return localMatrixIndex_ >= 0 || localCoordinateCount_ > 0; }
  bool CheckLocalCoordinate() const { return localCoordinateCount_ > 0; }

  // Folds a drawing call's own position into the matrices when a local matrix is in force, so
  // that the matrices act around the drawn object; x and y become 0 then. True when a block was
  // opened (the caller then calls `EndRenderMatrix`).
  bool BeginRenderMatrix(float& x, float& y);
  void EndRenderMatrix();

  void BeginLocalCoordination(float x, float y);
  void BeginLocalCoordination() { BeginLocalCoordination(0.0f, 0.0f); }
  // The in-out forms open a block only while a local matrix or block is active.
  void BeginLocalCoordinationRef(float& x, float& y);
  void BeginLocalCoordinationRef(float& x);
  void BeginLocalCoordinationRef(int32_t& x, int32_t& y);
  void BeginLocalCoordinationRef(int32_t& x);
  void EndLocalCoordination();

  void BeginStretchArea(int32_t& x, int32_t& width, int32_t widthMin);
  void EndStretchArea();
  bool IsStretchArea() const { return stretchArea_ != nullptr; }
  static Ptr<StretchArea> GetStretchArea();

  std::array<float, 2> GetTransPoint(float x, float y) const;
  Ref<graphics::RectangleF> GetTransRect(Ptr<graphics::RectangleF> rect,
                                         Ptr<graphics::RectangleF> output = nullptr) const;
  Ref<graphics::RectangleF> GetTransRect(float x, float y, float width, float height,
                                         Ptr<graphics::RectangleF> dst = nullptr) const;
  Ref<graphics::RectangleF> GetTransRectGUI(Ptr<graphics::RectangleF> rect,
                                            Ptr<graphics::RectangleF> output = nullptr) const;
  Ref<graphics::RectangleF> GetTransRectGUI(float x, float y, float width, float height,
                                            Ptr<graphics::RectangleF> dst = nullptr) const;
  std::array<float, 2> GetTransPointGUI(float x, float y) const;
  // Four corners for geometry: mapped by the screen matrix when `transform`, y flipped for
  // dynamic meshes. In a fill block, image corners snap to the gravity points keyed by the
  // matching corners of `gravityPoints`.
  void GetTransRectGL(float x, float y, float width, float height, Quad& output, bool transform,
                      Ptr<graphics::RectangleF> gravityPoints = nullptr);
  void GetTransRectGL(Ptr<graphics::RectangleF> rect, Quad& output,
                      Ptr<graphics::RectangleF> gravityPoints = nullptr);
  std::array<float, 2> GetTransPointGL(float x, float y) const;
  void GetTransPointGL(std::span<host::gpu::Vec3> vertices) const;
  // The height that geometry y is flipped against: 0 unless the mesh manager is dynamic.
  float GetFlipHeight() const;

  void ClearGravityPoints() { gravityPoints_.clear(); }
  void AddGravityPoint(float x, float y, float toX, float toY);
  const GravityPoint* GetGravityPoint(float x, float y) const;
  void BeginFill();
  void EndFill();

  // ---- Render modes, blend modes and passes -------------------------------------------------

  void SetRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio);
  void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
  void SetRenderMode(int32_t op, int32_t srcRatio);
  int32_t GetRenderModeOperator() const { return renderOperator_; }
  int32_t GetRenderModeSrcRatio() const { return renderSrcRatio_; }
  int32_t GetRenderModeDstRatio() const { return renderDstRatio_; }
  bool IsRenderReplace() const { return renderIsReplace_; }
  void PushRenderMode();
  void PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio);
  void PopRenderMode();

  // Raises IllegalArgumentException for a mode outside 0 to 3.
  void SetBlendMode(int32_t mode, int32_t color);
  void SetBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a);
  int32_t GetBlendMode() const { return blendMode_; }
  int32_t GetBlendColor() const { return blendRgba_; }
  EngineColor GetBlendColorF() const { return blendColor_; }
  void PushBlendMode();
  void PushBlendMode(int32_t mode, int32_t color);
  void PushBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a);
  void PopBlendMode();

  // A material that replaces the computed one for every draw; none switches it off.
  void SetMaterial(Ptr<Material> material);
  Ptr<Material> GetForceMaterial() const { return renderForceMaterial_; }

  // The passes of a draw, in a list shared by all contexts: valid until the next call.
  std::span<const Ref<RenderPass>> GetRenderPass(Ptr<Image> image,
                                                 std::span<const EngineColor> colors);
  std::span<const Ref<RenderPass>> GetRenderPass();
  std::span<const Ref<RenderPass>> GetRenderPass(Ptr<Image> image);
  std::span<const Ref<RenderPass>> GetRenderPass(EngineColor color);
  std::span<const Ref<RenderPass>> GetRenderPass(Ptr<Image> image, EngineColor color);

  // ---- Back-ends, batched blocks, mesh managers and depth -----------------------------------

  bool IsGUI() const { return isGUI_; }
  bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
  bool IsGLRender() const { return glRender_; }
  void BeginGLRender(bool clipEnable);
  void EndGLRender(bool force);
  void FlushGLRender(bool meshOnly);
  void SetGLMatrix(const host::gpu::Matrix4& matrix) { glMatrix_ = matrix; }
  void SetCameraDepth(int32_t depth) { cameraDepth_ = depth; }
  int32_t GetCameraDepth() const { return cameraDepth_; }
  void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int32_t color);

  Ptr<MeshManager> GetMeshManager() const;
  Ptr<MeshManager> GetMeshManager(int32_t id) const;
  void SetCurrentMeshManager(int32_t id);
  int32_t GetMeshId() const { return meshId_; }
  int32_t GetMeshManagerCount() const { return static_cast<int32_t>(meshManList_.size()); }
  void BeginMeshRecord();
  Ref<MeshRecord> EndMeshRecord();

  void SetDepth(float depth);
  float GetDepth() const { return setDepthValue_; }
  void SetDepthOffset(float offset);
  float GetDepthOffset() const { return depthOffset_; }
  void PushDepthOffset();
  void PushDepthOffset(float offset);
  void PopDepthOffset();
  void SetDepthScale(float scale) { depthScale_ = scale; }
  float GetDepthScale() const { return depthScale_; }
  int32_t GetDepthBits() const;
  // The depth precision of screen drawing, set once by the canvas's probe.
  static void SetDepthBits(int32_t bits) { DepthBits = bits; }

  void SetRenderQueue(int32_t queue) { renderQueue_ = queue; }
  int32_t GetRenderQueue() const { return renderQueue_; }
  void PushRenderQueue();
  void PushRenderQueue(int32_t queue);
  void PopRenderQueue();

  static void SetRenderCache(bool enable) { renderCacheEnable_ = enable; }
  static bool IsRenderCache() { return renderCacheEnable_; }
  void BeginLineGraph();
  void EndLineGraph();
  void MaskBalloon(float x, float y, float width, float height);

  // ---- Images -------------------------------------------------------------------------------

  void DrawImage(Ptr<Image> image, float x, float y);
  void DrawImage(Ptr<Image> image, float dx, float dy, int32_t sx, int32_t sy, float width,
                 float height);
  void DrawScaledImage(Ptr<Image> image, float dx, float dy, float width, float height, int32_t sx,
                       int32_t sy, float swidth, float sheight);
  void _drawImage(Ptr<Image> image, float dx, float dy, float width, float height, int32_t sx,
                  int32_t sy, float swidth, float sheight);
  void DrawImageRepeat(Ptr<Image> image, float x, float y, float sx, float sy, float width,
                       float height);
  void DrawImageArc(Ptr<Image> image, float x, float y, float startAngle, float arcAngle);
  void DrawImageArc(Ptr<Image> image, float x, float y, float sx, float sy, float width,
                    float height, float startAngle, float arcAngle);
  void ImageCheckUse(Ptr<Image> image);
  // The one place where a source rectangle of an image becomes a textured quad.
  void _drawBitmap(Ptr<Image> image, float dx, float dy, float width, float height, float sx,
                   float sy, float swidth, float sheight);
  Ptr<RenderCache> GetRenderCache() const { return renderCache_; }

  // ---- Shapes -------------------------------------------------------------------------------

  void FillRect(float x, float y, float width, float height);
  void FillRect(float x, float y, float width, float height, int32_t color);
  void FillRectPoint(float left, float top, float right, float bottom);
  void FillRectPoint(float left, float top, float right, float bottom, int32_t color);
  // A white rectangle in target pixels, for the stencil of a figure clip.
  void FillClipRect(float x, float y, float width, float height);
  void DrawRect(float x, float y, float width, float height);
  void DrawRect(float x, float y, float width, float height, int32_t color);
  void DrawRect2(float x, float y, float width, float height);
  void DrawRect2(float x, float y, float width, float height, int32_t color);
  void DrawRectPoint(float left, float top, float right, float bottom);
  void DrawRectPoint(float left, float top, float right, float bottom, int32_t color);
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth);
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int32_t color);
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int32_t color);
  const std::array<float, 12>* GetLastLinePoints() const {
    return hasLastLine_ ? &lastLinePoints_ : nullptr;
  }

  void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle,
               float lineWidth);
  void DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle,
               int32_t color);
  void FillRoundRect(float x, float y, float width, float height, float r);
  void FillRoundRect(float x, float y, float width, float height, float r, int32_t color);
  // Triangles of `indicies` over `verticies` (x, y, z each), textured when both an image and
  // texture coordinates (pixels of the image) are given, coloured per vertex when `colors` is.
  void DrawPolygons(Ptr<Image> image, Array<float> verticies, Array<float> texCoords,
                    Array<int32_t> colors, Array<int32_t> indicies, const float* pivot = nullptr);

  // The angles at which an arc's segments end, from its start; for drawing and for tests.
  struct ArcSpan {
    float start = 0;
    float end = 0;
  };
  static ArcSpan NormalizeArc(float startAngle, float arcAngle);
  static int32_t ArcSegmentCount(float width, float height);

  // ---- Text ---------------------------------------------------------------------------------

  void DrawString(Ptr<TextFormat> lf, const String& str, float x, float y,
                  int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawString(const String& str, float x, float y, int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawString(const String& str, float x, float y, int32_t anchor, int32_t color);
  void DrawString(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t anchor,
                  int32_t color);
  void DrawString(int64_t v, float x, float y, int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawString(Ptr<TextFormat> lf, int64_t v, float x, float y,
                  int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawChars(Array<char16_t> data, float x, float y, int32_t off, int32_t len);

  void DrawString2(Ptr<TextFormat> lf, const String& str, float x, float y,
                   int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawString2(const String& str, float x, float y, int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawString2(const String& str, float x, float y, int32_t anchor, int32_t color);
  void DrawString2(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t anchor,
                   int32_t color);

  int32_t StringWidth(const String& text);
  int32_t StringWidth(Ptr<TextFormat> lf, const String& text);
  float StringWidthF(const String& text);
  float StringWidthF(Ptr<TextFormat> lf, const String& text);

  static void SetAutoTextLayout(bool enable) { autoTextLayout_ = enable; }
  static bool IsAutoTextLayout() { return autoTextLayout_; }
  static void PushAutoTextLayout(bool enable);
  static bool PopAutoTextLayout();
  static bool PeekAutoTextLayout();
  // Empties the calling thread's stack.
  static void ClearAutoTextLayout();

  int32_t GetFontSize(int32_t widthMax, std::span<const String> strings);
  int32_t BeginReduceFont(int32_t widthMax, std::span<const String> strings);
  void EndReduceFont();

  void SetFontScaleOffsetEnable(bool enable) { fontScaleOffsetEnable_ = enable; }
  bool IsFontScaleOffsetEnable() const { return fontScaleOffsetEnable_; }
  const host::gui::TextStyle& GetGuiStyle() const { return guiStyle_; }

  // ---- Font textures ------------------------------------------------------------------------

  Ptr<Image> GetFontTexture(const String& text);
  Ptr<Image> GetFontTextureBold(const String& text);
  void PushFontTexture(bool use);
  void PopFontTexture();
  static void RemoveExpiredFontTextures();
  static int32_t FontTextureCount();

  // ---- Outlined, shadowed and boxed text ----------------------------------------------------

  void DrawStringBold(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t color,
                      int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawStringBold(const String& str, float x, float y, int32_t color,
                      int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawStringBold2(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t color,
                       int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawStringBold2(const String& str, float x, float y, int32_t color,
                       int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawStringShadow(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t color,
                        int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawStringShadow(const String& str, float x, float y, int32_t color,
                        int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawStringShadow2(Ptr<TextFormat> lf, const String& str, float x, float y, int32_t color,
                         int32_t anchor = ANCHOR_TOP_LEFT);
  void DrawStringShadow2(const String& str, float x, float y, int32_t color,
                         int32_t anchor = ANCHOR_TOP_LEFT);
  float DrawText(Ptr<TextFormat> lf, const String& str, float x, float y, float width,
                 int32_t anchor);
  float DrawText(const String& str, float x, float y, float width, int32_t anchor);
  float DrawTextBold(Ptr<TextFormat> lf, const String& str, float x, float y, float width,
                     int32_t color, int32_t anchor);
  float DrawTextBold(const String& str, float x, float y, float width, int32_t color,
                     int32_t anchor);
  float DrawTextShadow(Ptr<TextFormat> lf, const String& str, float x, float y, float width,
                       int32_t color, int32_t anchor);
  float DrawTextShadow(const String& str, float x, float y, float width, int32_t color,
                       int32_t anchor);
  float TextWidth(Ptr<TextFormat> lf, const String& str, float width);
  float TextWidth(const String& str, float width);

  // ---- Target ---------------------------------------------------------------------------------

  Ptr<Image> GetRenderImage() const { return render_; }
  Ptr<Offscreen> GetOffscreen() const { return offscreen_; }
  const std::shared_ptr<host::gpu::Camera>& GetCamera() const { return camera_; }
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  const std::array<int32_t, 4>& GetRenderRectOrigin() const { return renderRectOrigin_; }
  Ptr<graphics::Rectangle> GetClipRegion() const { return clipRegion_; }
  bool IsFigureClip() const { return setFigureClip_ || useFigureClip_; }
  bool IsFigureClipWriting() const { return setFigureClip_; }
  bool IsFigureClipMask() const { return isFigureClipMask_; }
  int32_t flipmode_ = FLIP_NONE;
  bool FontTextureBold_ = false;

 private:
  // A stack of reusable entries: entries are never removed, so a warm stack allocates nothing.
  template <typename T>
  struct Stack {
    std::vector<T> entries;
    int32_t count = 0;
    void Push(const T& value) {
      if (static_cast<int32_t>(entries.size()) < count + 1)
        entries.push_back(value);
      else
        entries[count] = value;
      ++count;
    }
    // False on an empty stack.
    bool Pop(T& value) {
      if (count <= 0) return false;
      value = entries[--count];
      return true;
    }
    void Clear() { count = 0; }
  };
  // A matrix as nine floats, row by row, points as row vectors: the context's own arithmetic.
  struct Affine {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
    static Affine Product(const Affine& a, const Affine& b);
    void Map(float& x, float& y) const;
  };
  struct MatrixLevel {
    Affine own;
    Affine below;
  };

  void Construct(bool gui);
  void ApplyClip(float x, float y, float w, float h);
  void RebuildClipRegion();
  void DrawStencilRegion(const char* logName);
  void FlushPendingGeometry();
  Affine LocalMatrix() const;
  static void LoadMatrix(Ptr<Matrix> from, Affine& to);
  static Ref<Matrix> StoreMatrix(const Affine& from, Ptr<Matrix> dst);
  void AddMatrixLevel();
  void RecomputeBelow(int32_t from);
  void PushMatrixValues(const Affine& m);
  void BeginLocalCoordinationGL();
  void ApplyBlendMode(int32_t mode, int32_t color);
  void ResetRenderCache();
  // Draws the texts queued in the open block as GUI labels and empties the queue.
  void DrawQueuedTexts();

  // Shapes: the pipeline of one draw of corners in target pixels.
  enum class Primitive { kQuads, kTriangles, kLines };
  void EmitShape(std::span<const host::gpu::Vec3> corners, std::span<const int32_t> indices,
                 Primitive mode, std::span<const int32_t> immediateOrder, const char* logName,
                 EngineColor color);
  void CountShape();
  void DrawLineJoint(std::span<const EngineColor> colors, float sx, float sy, float sx2, float sy2,
                     const std::array<float, 12>& line);

  // Images.
  void DrawPieces(Ptr<Image> image, float dx, float dy, float width, float height, int32_t sx,
                  int32_t sy, float swidth, float sheight, bool sprite);
  void DrawPiece(Ptr<Image> image, const std::array<int32_t, 7>& record, float rx, float ry,
                 float dx, float dy, float width, float height, float swidth, float sheight,
                 float fx, float fy);
  Ptr<Image> GrayscaleCopy(Ptr<Image> image, Ptr<Image> textureImage, float& sx, float& sy,
                           float swidth, float sheight);
  void ReplayRenderTasks(Ptr<Image> image, const std::array<float, 4>& dest,
                         const std::array<float, 4>& source);
  void RegisterTouchTasks(Ptr<Image> image, float dx, float dy, float sx, float sy);

  // Text.
  struct TextPrologue {
    int32_t oldSize = -1;
    bool locked = false;
  };
  TextPrologue BeginText(Ptr<TextFormat> lf, float& x, float& y, int32_t& anchor,
                         bool sizeOnly = false);
  void EndText(const TextPrologue& p);
  // The text box of DrawTextBold (an outline round it) and DrawTextShadow (a shadow below and to
  // the right), which differ only in where the copies of the text go.
  float DrawTextWithCopies(Ptr<TextFormat> lf, const String& str, float x, float y, float width,
                           int32_t color, int32_t anchor, bool shadow);
  void DrawStringGui(const String& text, float x, float y, int32_t anchor);
  void DrawStringTarget(const String& text, float x, float y, int32_t anchor);
  std::array<float, 2> TextScale(float u) const;
  Ptr<Image> FindFontTexture(const String& text, bool bold);

  Ref<Canvas> canvas_;
  Ref<Image> render_;
  std::shared_ptr<host::gpu::Camera> camera_;
  std::array<int32_t, 4> renderRect_{};
  std::array<int32_t, 4> renderRectOrigin_{};
  int32_t width_ = 0, height_ = 0;
  bool linearFilter_ = true;
  host::gui::TextStyle guiStyle_;
  bool hasGuiStyle_ = false;
  int32_t color_ = BLACK;
  float scale_ = 100;
  Affine backupMatrix_;
  bool isGUI_ = false;
  int32_t meshId_ = 0;
  std::vector<Ref<MeshManager>> meshManList_;
  Ref<Offscreen> offscreen_;
  bool glRender_ = false;
  int32_t glRenderCount_ = 0;
  host::gpu::Matrix4 glMatrix_;
  std::shared_ptr<host::gpu::Mesh> clearMesh_;
  EngineColor clearMeshColor_{};
  bool clearMeshColored_ = false;
  int32_t cameraDepth_ = 0;
  std::array<float, 4> imageClip_{};
  Stack<std::array<float, 4>> imageClipStack_;
  bool beginLineGraph_ = false;
  bool beginFill_ = false;
  int32_t beginFillCount_ = 0;
  bool callDrawBitmap_ = false;
  type::RectF culling_ = type::RectF::Null;
  Stack<type::RectF> cullingStack_;
  int32_t glTextCount_ = 0;
  std::vector<Ref<GLText>> glTextList_;
  Stack<std::array<int32_t, 3>> renderModeStack_;
  int32_t renderOperator_ = OP_REPL, renderSrcRatio_ = 255, renderDstRatio_ = 0;
  bool renderIsReplace_ = true;
  Stack<std::array<int32_t, 2>> blendModeStack_;
  int32_t blendMode_ = BLEND_NONE, blendRgba_ = 0;
  EngineColor blendColor_{};
  Stack<std::array<float, 4>> clipStack_;
  std::array<float, 4> clipRect_{};
  Ref<graphics::Rectangle> clipRegion_;
  Ref<graphics::Rectangle> clipRegionGL_;
  bool isClipRegionGL = false;
  Stack<bool> clipEnableStack_;
  bool clipEnable_ = false;
  bool setFigureClip_ = false, useFigureClip_ = false, isFigureClipMask_ = false;
  Ref<Font> font_;
  std::vector<Ref<Font>> fontStack_;
  int32_t fontCount_ = 0;
  bool fontKeep_ = false;
  Affine worldMatrix_;
  std::vector<MatrixLevel> localMatrixStack_;
  int32_t localMatrixIndex_ = -1;
  Affine screenMatrix_;
  Stack<Affine> backupWorldMatrix_;
  Stack<bool> renderMatrixEnable_;
  std::vector<LocalCoordinate> localCoordinates_;
  int32_t localCoordinateCount_ = 0;
  Ref<Material> renderForceMaterial_;
  float originX_ = 0, originY_ = 0;
  Stack<std::array<float, 2>> originStack_;
  float depthOffset_ = 0;
  Stack<float> depthOffsetStack_;
  float depthScale_ = 100;
  int32_t renderQueue_ = 0;
  Stack<int32_t> renderQueueStack_;
  Stack<float> imageExpandStack_;
  std::vector<GravityPoint> gravityPoints_;
  std::array<float, 12> lastLinePoints_{};
  bool hasLastLine_ = false;
  bool fontScaleOffsetEnable_ = true;
  Stack<bool> useFontTextureStack_;
  Stack<StackState> stackState_;
  Ref<RenderCache> renderCache_;
  std::vector<Ref<GrayscaleImage>> grayscaleImages_;
  // Scratch rectangles of the operations that transform one, so that drawing allocates nothing.
  Ref<graphics::RectangleF> drawImageRect_;
  Ref<graphics::RectangleF> transRectTmp_;
  Ref<Font> DrawText_tmp;
  Ref<Font> fontBuf_;
  float setDepthValue_ = 0;
  bool beginReduceFont_ = false;

  static inline Ref<StretchArea> stretchArea_;
  static inline bool imageClipWarning_ = false;
  static inline int32_t clipWarning_ = 0;
  static inline bool isGuiGroupRect_ = false;
  static inline bool guiBeginGroup_ = false;
  static inline bool autoTextLayout_ = false;
  static inline int32_t DepthBits = 0;
  static inline float outlineWidth_ = 1;
  static inline int32_t outlineQuality_ = 0;
  static inline int32_t lineSpacing_ = 0;
  static inline float imageExpand_ = 0.24f;
  static inline bool DefaultUseFontTexture = false;
  static inline bool renderCacheEnable_ = true;
};

}  // namespace selka::tessel::ui
