#pragma once

// A drawing surface backed by a render texture and a camera of its own.
//
// A screen hands it a dynamic render, a static render and a layout; the offscreen sizes its
// texture from the layout times a pixel density and, each time its camera renders, composes the
// static picture and the dynamic drawing into the texture. The texture is wrapped in an `Image`
// that screens draw like any other. Painter's order survives only through the depth buffer: the
// meshes of both passes are merged by render queue and layer. Making, resizing, clearing,
// rendering and disposing are handed to the UI thread when called elsewhere (a loader), and the
// caller waits; everything else is for the UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::graphics {
class Blur;
}

namespace selka::tessel::ui {

class Graphics;
class Image;
class Material;
class MeshManager;

class Offscreen : public Object {
 public:
  using RenderMethod = std::function<bool(Ptr<Graphics>, Ptr<Offscreen>)>;
  using MultiRenderMethod = std::function<bool(Ptr<Graphics>, Ptr<Offscreen>, int32_t)>;
  // Width and height in logical pixels, an image format and an image filter (−1: default).
  using GetLayoutMethod = std::function<void(int32_t&, int32_t&, int32_t&, int32_t&)>;

  static constexpr int32_t FORMAT_ARGB32 = 5;
  static constexpr int32_t MIN_SIZE = 32;

  static Ref<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                        GetLayoutMethod layout, int32_t order, int32_t density);
  bool Resize(int32_t width, int32_t height, int32_t format, int32_t filterMode, bool force);
  static int32_t AdjustDensity(int32_t width, int32_t height, int32_t density);

  void SetStaticsTransform(int32_t x, int32_t y, int32_t depth, float scaleX, float scaleY);
  void SetStaticsTransform(const host::gpu::Matrix4& matrix);
  void SetMultiStaticsTransform(int32_t id, int32_t x, int32_t y, int32_t depth, float scaleX,
                                float scaleY);
  void SetMultiStaticsTransform(int32_t id, const host::gpu::Matrix4& matrix);
  void SetDynamicsTransform(int32_t x, int32_t y, int32_t depth, float scaleX, float scaleY);
  void SetDynamicsTransform(const host::gpu::Matrix4& matrix);

  void Clear(int32_t color);
  void Clear(int32_t r, int32_t g, int32_t b, int32_t a);
  // Draws the dynamic meshes collected so far.
  void Flush();
  // Composes once now, even if a composition already ran this frame.
  void Render();
  // Renders into an existing image through a temporary offscreen.
  static void Render(Ptr<Image> image, RenderMethod render);
  void Dispose();
  static void DisposeAll();
  // The layout refresh after each frame's updates, for every live offscreen.
  static void UpdateAll();
  void Update();
  // An offscreen's layout callback is bound to this owner.
  static bool HasLayoutOwner(Ptr<Object> owner);
  // Binds the layout callback to an owner, for `HasLayoutOwner`.
  void SetLayoutOwner(Ptr<Object> owner) { layoutOwner_ = owner; }

  void RenderStatics();
  void RenderAlterStatics(RenderMethod method);
  void RenderMultiStatics(int32_t id, MultiRenderMethod method);
  bool GetBlur() const { return blur_; }
  void SetBlur(bool blur);
  int32_t GetBlurCount() const { return blurCount_; }
  void SetBlurCount(int32_t count) { blurCount_ = count; }
  // The blur effect on the camera; none until blur was first turned on.
  Ptr<graphics::Blur> GetBlurEffect() { return blurObject_; }

  Ptr<Image> GetImage();
  std::shared_ptr<host::gpu::Camera> GetCamera();
  host::gpu::Matrix4 GetDynamicTransform();
  bool IsEmpty() const { return isEmpty_; }
  // Marks the picture as one that only the screen shows, never another picture nor a read of its
  // pixels: while the screen is not rasterised, it is not either (see host::gpu::RenderTexture).
  void SetScreenOnly(bool on);
  // Whether the picture's last drawing was left out so: a screen that keeps its picture over
  // frames draws it again first.
  bool PictureLeftOut() const { return texture_ && texture_->PictureLeftOut(); }
  bool IsDisposed() const { return dispose_; }
  int32_t GetDensity() const { return density_; }
  static bool IsRendering() { return rendering_; }
  static const std::vector<Ref<Offscreen>>& GetOffscreenList() { return offscreenList_; }

  // The density in force, as a float for the text scale.
  float useDensity = 1;

  // The depth-buffer precision of offscreens, 16 or 24, as the canvas's probe found it.
  static inline int32_t DepthBits = 24;
  static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }
  static float GetLowDepthScaling() { return lowDepthScaling_; }
  bool useLowDepthScaling_ = true;
  static inline int32_t RESOLUTION_MAX = -1;

  RenderMethod DynamicRender;
  RenderMethod StaticRedner;
  GetLayoutMethod GetLayout;

 private:
  static constexpr int32_t kPostRender = 0;
  void Compose();
  void PrepareStatics();
  void TakeNewFrame(int32_t touches);
  void KeepLastFrame(int32_t texts, int32_t balloons, int32_t touches);
  void ComposeMeshes();
  void Release();
  void SetDensityStandardSize();
  static Ref<Offscreen> MakeOffscreen(RenderMethod dynamicRender, int32_t order);
  // The largest texture side that the device both makes and renders into.
  static int32_t ProbeLargestSize();
  // Whether a `size` × `size` texture comes out of one render with its top filled.
  bool ProbeRenders(int32_t size);

  static inline float lowDepthScaling_ = 1;
  static inline std::vector<Ref<Offscreen>> offscreenList_;
  static inline bool rendering_ = false;
  static inline bool WARNING = false;

  std::shared_ptr<host::gpu::Camera> camera_;
  std::shared_ptr<host::gpu::RenderTexture> texture_;
  Ref<Image> image_;
  bool isEmpty_ = true;
  bool clear_ = true;
  bool dispose_ = false;
  bool screenOnly_ = false;
  std::vector<host::gpu::Matrix4> staticTransform_{host::gpu::Matrix4::Identity()};
  host::gpu::Matrix4 staticTransformGen_;
  host::gpu::Matrix4 dynamicTransform_;
  bool staticRenderd_ = false;
  Ref<Graphics> graDynamics_;
  Ref<Graphics> graStatics_;
  // The sources of the last composition: the next render asks them whether a piece was removed,
  // so they are held, not borrowed.
  std::vector<Ref<MeshManager>> renderMesh_;
  std::vector<host::gpu::Matrix4> renderMatrix_;
  std::vector<int32_t> renderIndex_, renderLength_;
  int32_t lastRenderMaterialCount_ = 0;
  std::vector<Ref<Material>> lastRenderMaterials_;
  int32_t density_ = 1;
  int32_t useDensity_ = 1;
  bool postRenderLocK_ = false;
  // The blur effect on the camera, attached when blur is first turned on.
  Ref<graphics::Blur> blurObject_;
  bool blur_ = false;
  int32_t blurFrame_ = 0;
  int32_t blurCount_ = 2;
  bool guiSkip_ = false;
  int32_t format_ = FORMAT_ARGB32;
  Weak<Object> layoutOwner_;
  std::vector<Ref<Object>> touchComponentBuffer_;
};

}  // namespace selka::tessel::ui
