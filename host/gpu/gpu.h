#pragma once

// GPU objects of the engine: textures, render textures, cameras, meshes, immediate geometry,
// shaders and materials.
//
// Everything here is used on the UI thread, which holds the OpenGL context. Texture rows count
// from the bottom, as the engine's do; the drawing engine converts. Positions given to immediate
// geometry and meshes are in the coordinates of the current matrix (pixels after
// `LoadPixelMatrix`, y up from the bottom of the target).
//
// Shaders are the engine's fixed-function shader text: its passes' state (depth, blend, alpha
// test, stencil, colour mask, texture combiners) is parsed into a `RenderState`, and one GLSL
// program serves every state. Depth tests less-or-equal with clamping; a 24-bit depth buffer is
// reported missing, which keeps the drawing engine's depth steps apart in floats.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace host::gpu {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

struct Vec2 {
  float x = 0, y = 0;
};
struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// Column-major 4 × 4 matrix, as OpenGL takes it: m[column * 4 + row].
struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Matrix4 Identity() { return {}; }
  static Matrix4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
  static Matrix4 Translate(float x, float y, float z);
  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Raised when a GPU operation cannot be done (no context, a size out of range, bad image data).
class GpuError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TextureFormat { kArgb32, kArgb4444, kRgb24, kRgb565 };
enum class FilterMode { kPoint, kBilinear, kTrilinear };
enum class WrapMode { kClamp, kRepeat };

// Anything that a material can sample.
class TextureBase {
 public:
  virtual ~TextureBase();
  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  FilterMode Filter() const { return filter_; }
  WrapMode Wrap() const { return wrap_; }
  void SetFilter(FilterMode filter);
  void SetWrap(WrapMode wrap);
  // The GL name, made or refreshed first; for the host's own drawing.
  virtual uint32_t PrepareForDrawing() { return id_; }
  // How many textures and render textures exist now; a test that repeats a screen compares it.
  static int64_t LiveCount();

 protected:
  TextureBase();
  void ApplySampling();
  int width_ = 0, height_ = 0;
  TextureFormat format_ = TextureFormat::kArgb32;
  FilterMode filter_ = FilterMode::kBilinear;
  WrapMode wrap_ = WrapMode::kClamp;
  uint32_t id_ = 0;
  uint32_t generation_ = 0;  // the context that made `id_`
};

// A texture with a copy of its pixels in memory: pixel writes take effect on the GPU at `Apply`.
class Texture : public TextureBase {
 public:
  // A transparent black texture. Throws GpuError for a size below 1 or above `MaxTextureSize`.
  static std::shared_ptr<Texture> Create(int width, int height,
                                         TextureFormat format = TextureFormat::kArgb32,
                                         FilterMode filter = FilterMode::kBilinear);
  ~Texture() override;

  // Rows from the bottom; the rectangle must lie inside the texture (else GpuError).
  std::vector<Color> GetPixels(int x, int y, int width, int height) const;
  void SetPixels(int x, int y, int width, int height, std::span<const Color> pixels);
  // The same as SetPixels with every pixel `color`.
  void Fill(int x, int y, int width, int height, Color color);
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // The same as bytes R, G, B, A per pixel.
  std::vector<uint8_t> GetRgba(int x, int y, int width, int height) const;
  void SetRgba(int x, int y, int width, int height, std::span<const uint8_t> rgba);
  // Bilinear sample at texture coordinates (0, 0) bottom-left to (1, 1) top-right, clamped.
  Color GetPixelBilinear(float u, float v) const;
  // Uploads the pixels changed since the last upload.
  void Apply();
  // New size, contents lost (transparent black). False when the size is not possible.
  bool Resize(int width, int height);
  // Decodes PNG or JPEG bytes into the texture, taking the picture's size. False for bad data.
  bool LoadImage(std::span<const uint8_t> encoded);
  std::vector<uint8_t> EncodeToPng() const;
  // Copies a block of the active render target (x, y from its bottom-left) into the texture at
  // (destX, destY); call `Apply` to upload.
  void ReadPixels(int x, int y, int width, int height, int destX, int destY);

  uint32_t PrepareForDrawing() override;

 private:
  Texture() = default;
  void Quantize(int x, int y, int width, int height);
  std::vector<uint8_t> pixels_;  // RGBA, rows from the bottom
  bool dirty_ = true;
};

// A texture that cameras and immediate drawing render into, with a depth and stencil buffer.
class RenderTexture : public TextureBase {
 public:
  static std::shared_ptr<RenderTexture> Create(int width, int height,
                                               TextureFormat format = TextureFormat::kArgb32);
  ~RenderTexture() override;
  // The framebuffer to draw into, made or refreshed first (as `PrepareForDrawing`).
  uint32_t Framebuffer();
  uint32_t PrepareForDrawing() override;

  // Whether the texture's pixels reach nothing but the screen (a screen's picture that only the
  // screen draws): while the screen's frames are not rasterised, the draws and clears aimed at it
  // are left out with the screen's own. Off unless set.
  void SetScreenOnly(bool on) { screenOnly_ = on; }
  bool ScreenOnly() const { return screenOnly_; }
  // Whether its pixels lack a draw or clear that was left out: from such a draw or clear until a
  // draw or a colour clear is rasterised into it. A picture kept from such a frame is to be drawn
  // again before it is shown.
  bool PictureLeftOut() const { return pictureLeftOut_; }
  // For the host's own drawing: notes a draw or clear aimed at the texture, and whether it paints
  // the colours (a depth or stencil clear does not).
  void NoteDrawn(bool leftOut, bool paints) {
    if (leftOut || paints) pictureLeftOut_ = leftOut;
  }

 private:
  RenderTexture() = default;
  // Makes the texture, its depth and stencil buffer and its framebuffer in the current context,
  // transparent black with depth far and stencil 0.
  void MakeBuffers();
  uint32_t framebuffer_ = 0;
  uint32_t depthStencil_ = 0;
  bool screenOnly_ = false;
  bool pictureLeftOut_ = false;
};

// The largest width or height that a texture may have.
int MaxTextureSize();
// Always false: the drawing engine then keeps its depth steps apart (see above).
bool SupportsDepth24();

// Where drawing goes: a render texture, or the screen when none.
void SetRenderTarget(std::shared_ptr<RenderTexture> target);
std::shared_ptr<RenderTexture> RenderTarget();
// Clears the active target (the viewport's part of it).
void Clear(bool depth, bool color, Color colorValue, bool stencil = true);

// Whether the frames drawn to the screen are rasterised: on unless turned off. Off, the draws and
// clears aimed at the screen are left out, and so is showing it in the window, for a run whose
// frames nobody looks at. Everything else goes on as ever: what is drawn into render textures
// (but those set screen-only), and all that the screens do while they draw, their touch areas
// among it. A frame whose screenshot is asked before it draws is drawn whole all the same.
void SetScreenRasterised(bool on);
bool ScreenRasterised();

// An orthographic camera. `Render` draws with its matrices into its target: it clears as asked
// and then calls `onPostRender`, in which the drawing engine draws its meshes.
class Camera {
 public:
  enum class ClearFlags { kNothing, kDepth, kSolidColor };

  static std::shared_ptr<Camera> Create();
  // The camera of the screen, which the GUI pass draws over.
  static std::shared_ptr<Camera> Main();

  float depth = 0;  // render order: lower first
  float orthographicHalfHeight = 1;
  // The depth range seen, along +z from the camera's position.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Vec3 position{};
  std::shared_ptr<RenderTexture> target;  // none: the screen
  ClearFlags clearFlags = ClearFlags::kDepth;
  Color backgroundColor{0, 0, 0, 0};
  bool enabled = true;
  std::function<void()> onPostRender;

  // Projection × view for the target's aspect.
  Matrix4 ViewProjection() const;
  void Render();

  // Every enabled camera with a render texture, in ascending depth.
  static std::vector<std::shared_ptr<Camera>> OffscreenCameras();

 private:
  Camera() = default;
};

// A retained triangle mesh.
// One vertex as a mesh's GPU buffer holds it.
struct MeshVertex {
  float x, y, z, u, v, r, g, b, a;
};

// A vertex without texture coordinates has (0, 0); one without a colour is white.
class Mesh {
 public:
  static std::shared_ptr<Mesh> Create();
  ~Mesh();
  void Clear();
  void SetVertices(std::span<const Vec3> positions);
  void SetUv(std::span<const Vec2> uv);
  void SetColors(std::span<const Color> colors);
  // Raises GpuError for an index outside the vertices set so far.
  void SetTriangles(std::span<const int> indices);
  // Sets all four at once, for a mesh refilled every frame: the vertices are written straight
  // into the array that the next draw uploads. `uv` and `colors` may be shorter than `positions`
  // (empty for none). An index outside `positions` raises GpuError and leaves the mesh empty.
  void Fill(std::span<const Vec3> positions, std::span<const Vec2> uv,
            std::span<const Color> colors, std::span<const int> indices);
  size_t VertexCount() const { return filled_ ? vertices_.size() : positions_.size(); }
  size_t IndexCount() const { return indices_.size(); }
  // Marks the mesh as refilled often (a hint; kept for the drawing engine's calls).
  void MarkDynamic() {}

 private:
  friend void DrawMeshNow(const Mesh& mesh, const Matrix4& matrix);
  Mesh() = default;
  // Turns what `Fill` wrote back into the separate arrays, for a setter that changes one.
  void Unpack();
  std::vector<Vec3> positions_;
  std::vector<Vec2> uv_;
  std::vector<Color> colors_;
  std::vector<int> indices_;
  // What `Fill` wrote, uploaded as it stands; while `filled_`, the separate arrays are empty.
  std::vector<MeshVertex> vertices_;
  bool filled_ = false;
  uint32_t vao_ = 0, buffer_ = 0, indexBuffer_ = 0;
  uint32_t generation_ = 0;  // the context that made the buffers
  // What the GPU buffers can hold without being made again, in bytes.
  size_t bufferBytes_ = 0, indexBytes_ = 0;
  bool dirty_ = true;
};

// Draws the mesh now with the pass set by `Material::SetPass`, under the current immediate matrix
// (the camera's view and projection inside its render) times `matrix`.
void DrawMeshNow(const Mesh& mesh, const Matrix4& matrix);

// Immediate geometry, drawn with the pass last set by `Material::SetPass`. Consecutive primitives
// of one state are sent to the GPU together.
namespace immediate {
enum class Mode { kTriangles, kQuads, kLines };
void PushMatrix();
void PopMatrix();
// Pixels of the active target, (0, 0) bottom-left; z from −100 (farthest) to 100 (nearest).
void LoadPixelMatrix();
void LoadMatrix(const Matrix4& matrix);
Matrix4 CurrentMatrix();
// The part of the target drawn to, in target pixels from the bottom-left.
void Viewport(const Rect& rect);
void Begin(Mode mode);
void Color(const gpu::Color& color);
void TexCoord(float u, float v);
void Vertex(float x, float y, float z);
void End();
// Sends what is pending to the GPU.
void Flush();
}  // namespace immediate

enum class BlendFactor {
  kZero,
  kOne,
  kSrcAlpha,
  kOneMinusSrcAlpha,
  kDstAlpha,
  kOneMinusDstAlpha,
  kSrcColor,
  kOneMinusSrcColor,
  kDstColor,
  kOneMinusDstColor
};
enum class BlendOp { kAdd, kSubtract, kReverseSubtract, kMin, kMax };
enum class CompareFunc { kNever, kLess, kEqual, kLEqual, kGreater, kNotEqual, kGEqual, kAlways };
enum class StencilOp { kKeep, kZero, kReplace, kIncrement, kDecrement, kInvert };

// How a texture stage combines.
enum class CombineMode {
  kTexture,                    // texture
  kTextureTimesPrimary,        // texture * primary
  kConstantTimesTextureAlpha,  // constant * texture alpha
  kPreviousLerpTexture,        // previous lerp(constant) texture
  kPreviousTimesPrimary,       // previous * primary
  kPreviousTimesTexture,       // previous * texture
  kPrimary,                    // primary
};

struct TextureStage {
  std::string texture;   // property name, "_MainTex"
  std::string constant;  // "[_BlendColor]", "(1,1,1,[_BlendAlpha])" or empty
  CombineMode combine = CombineMode::kTexture;
  friend bool operator==(const TextureStage&, const TextureStage&) = default;
};

// The fixed-function state of one pass.
struct RenderState {
  bool zWrite = true;
  CompareFunc zTest = CompareFunc::kLEqual;
  bool colorMask = true;  // false: "ColorMask 0"
  std::optional<std::pair<CompareFunc, float>> alphaTest;
  bool blend = false;
  BlendFactor srcColor = BlendFactor::kOne, dstColor = BlendFactor::kZero;
  BlendFactor srcAlpha = BlendFactor::kOne, dstAlpha = BlendFactor::kZero;
  BlendOp blendOp = BlendOp::kAdd;
  bool stencil = false;
  int stencilRef = 0;
  CompareFunc stencilComp = CompareFunc::kAlways;
  StencilOp stencilPass = StencilOp::kKeep;
  bool bindsColor = true;  // vertex colour reaches the combiners
  bool bound = false;      // a BindChannels block was present
  std::vector<TextureStage> stages;
  friend bool operator==(const RenderState&, const RenderState&) = default;
};

// Property defaults from a shader's Properties block.
struct ShaderProperty {
  enum class Kind { kTexture, kColor, kFloat } kind = Kind::kFloat;
  Color color{1, 1, 1, 1};
  float value = 0;
};

// A compiled shader: its name, render queue and pass state.
class Shader {
 public:
  // Parses shader text. Throws GpuError naming the line of a construct it cannot read.
  static std::shared_ptr<Shader> Compile(const std::string& text);
  // A shader shipped with the host by name; none for any other name. The host ships
  // "Hidden/BlurEffectConeTap", which averages four taps of `_MainTex` at `_BlurOffsets`.
  static std::shared_ptr<Shader> Find(const std::string& name);

  const std::string& Name() const { return name_; }
  int RenderQueue() const {
    return renderQueue_;
  }  // Geometry 2000, AlphaTest 2450, Transparent 3000
  const std::map<std::string, std::string>& Tags() const { return tags_; }
  const RenderState& State() const { return state_; }
  const std::map<std::string, ShaderProperty>& Properties() const { return properties_; }

 private:
  friend class Material;
  Shader() = default;
  std::string name_;
  int renderQueue_ = 2000;
  std::map<std::string, std::string> tags_;
  RenderState state_;
  std::map<std::string, ShaderProperty> properties_;
  bool blurTaps_ = false;
};

// A shader with property values.
class Material {
 public:
  static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
  // A copy with the same shader and values.
  static std::shared_ptr<Material> Copy(const Material& other);

  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  void SetTexture(const std::string& name, std::shared_ptr<TextureBase> texture);
  std::shared_ptr<TextureBase> GetTexture(const std::string& name) const;
  void SetColor(const std::string& name, Color color);
  void SetFloat(const std::string& name, float value);
  void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetVector(const std::string& name, std::array<float, 4> value);
  void SetMatrix(const std::string& name, const Matrix4& value);
  Color GetColor(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool HasProperty(const std::string& name) const;

  // Makes pass `pass` (only 0 exists) current for immediate geometry and `DrawMeshNow`.
  bool SetPass(int pass);

 private:
  Material() = default;
  std::shared_ptr<Shader> shader_;
  int renderQueue_ = 2000;
  std::map<std::string, std::shared_ptr<TextureBase>> textures_;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, std::array<float, 4>> vectors_;
  std::map<std::string, Matrix4> matrices_;
};

// Draws `source` over the whole of `destination` through `material`, whose shader is the blur
// effect's: it averages four taps of the source, `offset` source pixels away along both diagonals.
// An offset of 0 is a plain (bilinear) copy. `destination` must not be `source`.
void BlitFourTap(const TextureBase& source, RenderTexture& destination, Material& material,
                 float offset);
// The same through a material of its own, made for the call.
void BlurFourTap(const TextureBase& source, RenderTexture& destination, float offset);

// Encodes RGBA rows (from the top) as PNG; decodes PNG or JPEG into RGBA rows from the top.
std::vector<uint8_t> EncodePng(std::span<const uint8_t> rgba, int width, int height);
bool DecodeImage(std::span<const uint8_t> encoded, std::vector<uint8_t>& rgba, int& width,
                 int& height);

// The last frame shown, as RGBA rows from the top, and as a PNG file. `CaptureScreenshot` writes
// after the current frame has been drawn; false when the file cannot be written.
std::vector<uint8_t> ReadScreen(int& width, int& height);
bool CaptureScreenshot(const std::string& path);

}  // namespace host::gpu
