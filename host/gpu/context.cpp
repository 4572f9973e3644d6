// The OpenGL programs and the state behind every GPU object.
//
// Every pass state parsed from shader text is served by one GLSL source, built into a program for
// each kind of pass that a frame draws: the combiners, the alpha test and the use of vertex colour
// are fixed in each program, so that a software rasteriser runs only the pass's own steps for each
// pixel and tests the depth before it shades a pass without an alpha test; the combiners'
// constants, the alpha reference and the tint are uniforms; depth, blending, colour mask and
// stencil are GL state set when a batch is drawn. Immediate geometry collects into a batch that is
// drawn when the state, the matrix or the target changes, so a run of quads of one material is one
// draw call.

#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "host/gpu/context.h"
#include "host/gpu/gpu.h"

namespace host::gpu {

namespace {

constexpr const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// The fragment program, after a head that fixes what each pass draws: SPECIAL 0 the pass's
// combiners, 1 glyph coverage in red times the tint, 2 four-tap average, 3 texture times the tint
// (GUI textures); BIND_COLOR whether the vertex colour is the primary colour; STAGE_COUNT and
// MODE_0 to MODE_3 the combiners; ALPHA_FUNC the alpha test's comparison, 7 for none.
constexpr const char* kFragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform vec4 uStageConstant[4];
uniform float uAlphaRef;
uniform vec4 uTint;
uniform vec2 uTaps[4];
vec4 Stage(int mode, vec4 k, vec4 c, vec4 tex, vec4 primary) {
  if (mode == 0) return tex;
  if (mode == 1) return tex * primary;
  if (mode == 2) return k * tex.a;
  if (mode == 3) return mix(tex, c, k.a);
  if (mode == 4) return c * primary;
  if (mode == 5) return c * tex;
  return primary;
}
bool Compare(int func, float a, float ref) {
  if (func == 0) return false;
  if (func == 1) return a < ref;
  if (func == 2) return a == ref;
  if (func == 3) return a <= ref;
  if (func == 4) return a > ref;
  if (func == 5) return a != ref;
  if (func == 6) return a >= ref;
  return true;
}
void main() {
#if SPECIAL == 1
  fragColor = vec4(uTint.rgb, uTint.a * texture(uTexture, vUv).r);
#elif SPECIAL == 2
  fragColor = (texture(uTexture, vUv + uTaps[0]) + texture(uTexture, vUv + uTaps[1]) +
               texture(uTexture, vUv + uTaps[2]) + texture(uTexture, vUv + uTaps[3])) * 0.25;
#elif SPECIAL == 3
  fragColor = texture(uTexture, vUv) * uTint;
#else
#if BIND_COLOR
  vec4 primary = vColor;
#else
  vec4 primary = vec4(1.0);
#endif
  vec4 tex = texture(uTexture, vUv);
  vec4 c = primary;
#if STAGE_COUNT > 0
  c = Stage(MODE_0, uStageConstant[0], c, tex, primary);
#endif
#if STAGE_COUNT > 1
  c = Stage(MODE_1, uStageConstant[1], c, tex, primary);
#endif
#if STAGE_COUNT > 2
  c = Stage(MODE_2, uStageConstant[2], c, tex, primary);
#endif
#if STAGE_COUNT > 3
  c = Stage(MODE_3, uStageConstant[3], c, tex, primary);
#endif
#if ALPHA_FUNC != 7
  if (!Compare(ALPHA_FUNC, c.a, uAlphaRef)) discard;
#endif
  fragColor = c;
#endif
}
)";

// What a program fixes of a pass; the passes that agree on it share the program.
struct ProgramKey {
  int special = 0;
  int bindColor = 1;
  int stageCount = 0;
  std::array<int, 4> stageModes{};
  int alphaFunc = 7;
  friend bool operator==(const ProgramKey&, const ProgramKey&) = default;
};

struct Program {
  ProgramKey key;
  GLuint name = 0;
  GLint uMatrix, uTexture, uStageConstant, uAlphaRef, uTint, uTaps;
};

using Vertex = MeshVertex;

// Everything that decides how a batch is drawn; equal keys may share a draw call.
struct PassKey {
  RenderState state;
  uint32_t texture = 0;
  int stageCount = 0;
  std::array<int, 4> stageModes{};
  std::array<std::array<float, 4>, 4> constants{};
  int special = 0;
  Color tint{1, 1, 1, 1};
  std::array<float, 8> taps{};
  friend bool operator==(const PassKey&, const PassKey&) = default;
};

struct Context {
  bool ready = false;
  std::thread::id glThread;  // the thread that holds the context: the UI thread
  GLuint vertexShader = 0;
  // The programs built so far in this context, a handful in a game.
  std::vector<Program> programs;
  GLuint streamVao = 0, streamBuffer = 0;
  // Quads streamed as four vertices each, drawn through a shared list of their two triangles.
  GLuint quadVao = 0, quadIndexBuffer = 0;
  size_t quadIndexCapacity = 0;  // quads
  GLuint whiteTexture = 0;

  PassKey pass;
  bool passSet = false;
  uint64_t passSerial = 0;  // changes whenever the pass's key does

  // Immediate geometry.
  std::vector<Vertex> batch;
  GLenum batchPrimitive = GL_TRIANGLES;
  PassKey batchPass;
  uint64_t batchSerial = 0;
  Matrix4 batchMatrix;
  immediate::Mode mode = immediate::Mode::kTriangles;
  bool inPrimitive = false;
  std::vector<Vertex> pending;  // the vertices of the primitive being built
  Color color{1, 1, 1, 1};
  float u = 0, v = 0;
  Matrix4 matrix;
  std::vector<Matrix4> matrices;
  Rect viewport;
  GLint maxViewport[2] = {0, 0};  // the largest viewport that the driver takes

  std::shared_ptr<RenderTexture> target;
  GLuint screenFramebuffer = 0, screenTexture = 0, screenDepth = 0;
  int screenWidth = 0, screenHeight = 0;

  std::mutex releaseLock;
  uint32_t generation = 0;  // see `ContextGeneration`; guarded by `releaseLock`
  std::vector<GLuint> releasedTextures, releasedFramebuffers, releasedRenderbuffers,
      releasedBuffers, releasedVaos;

  // Every screenshot asked for since the last frame was shown; each gets that frame.
  std::vector<std::string> screenshotPaths;
};

// Whether the screen's frames are rasterised; kept apart from the context, which each window's
// end resets.
std::atomic<bool> gScreenRasterised{true};

Context& Ctx() {
  static Context* context = new Context();
  return *context;
}

GLuint CompileStage(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw GpuError(std::string("the host's GLSL program does not compile: ") + log);
  }
  return shader;
}

GLenum GlCompare(CompareFunc func) {
  switch (func) {
    case CompareFunc::kNever:
      return GL_NEVER;
    case CompareFunc::kLess:
      return GL_LESS;
    case CompareFunc::kEqual:
      return GL_EQUAL;
    case CompareFunc::kLEqual:
      return GL_LEQUAL;
    case CompareFunc::kGreater:
      return GL_GREATER;
    case CompareFunc::kNotEqual:
      return GL_NOTEQUAL;
    case CompareFunc::kGEqual:
      return GL_GEQUAL;
    case CompareFunc::kAlways:
      break;
  }
  return GL_ALWAYS;
}

GLenum GlFactor(BlendFactor f) {
  switch (f) {
    case BlendFactor::kZero:
      return GL_ZERO;
    case BlendFactor::kOne:
      return GL_ONE;
    case BlendFactor::kSrcAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::kOneMinusSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::kDstAlpha:
      return GL_DST_ALPHA;
    case BlendFactor::kOneMinusDstAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::kSrcColor:
      return GL_SRC_COLOR;
    case BlendFactor::kOneMinusSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::kDstColor:
      return GL_DST_COLOR;
    case BlendFactor::kOneMinusDstColor:
      return GL_ONE_MINUS_DST_COLOR;
  }
  return GL_ONE;
}

GLenum GlBlendOp(BlendOp op) {
  switch (op) {
    case BlendOp::kAdd:
      return GL_FUNC_ADD;
    case BlendOp::kSubtract:
      return GL_FUNC_SUBTRACT;
    case BlendOp::kReverseSubtract:
      return GL_FUNC_REVERSE_SUBTRACT;
    case BlendOp::kMin:
      return GL_MIN;
    case BlendOp::kMax:
      return GL_MAX;
  }
  return GL_FUNC_ADD;
}

GLenum GlStencilOp(StencilOp op) {
  switch (op) {
    case StencilOp::kKeep:
      return GL_KEEP;
    case StencilOp::kZero:
      return GL_ZERO;
    case StencilOp::kReplace:
      return GL_REPLACE;
    case StencilOp::kIncrement:
      return GL_INCR;
    case StencilOp::kDecrement:
      return GL_DECR;
    case StencilOp::kInvert:
      return GL_INVERT;
  }
  return GL_KEEP;
}

GLuint TargetFramebuffer(const Context& c) {
  return c.target ? c.target->Framebuffer() : c.screenFramebuffer;
}

// Whether a draw or clear aimed at the current target is left out: one aimed at the screen, or at
// a render texture that only the screen shows, while the screen's frames are not rasterised,
// unless a screenshot waits for the frame. A render texture notes whether it was, and whether the
// draw or clear `paints` its colours.
bool LeftOut(const Context& c, bool paints = true) {
  const bool out = (!c.target || c.target->ScreenOnly()) &&
                   !gScreenRasterised.load(std::memory_order_relaxed) && c.screenshotPaths.empty();
  if (c.target) c.target->NoteDrawn(out, paints);
  return out;
}

// The program of a pass, built the first time a pass of its kind is drawn.
const Program& ProgramFor(Context& c, const PassKey& pass) {
  ProgramKey key;
  key.special = pass.special;
  if (key.special == 0) {
    const RenderState& s = pass.state;
    key.bindColor = s.bound ? (s.bindsColor ? 1 : 0) : 1;
    key.stageCount = std::clamp(pass.stageCount, 0, 4);
    for (int i = 0; i < key.stageCount; ++i) key.stageModes[i] = pass.stageModes[i];
    key.alphaFunc = s.alphaTest ? static_cast<int>(s.alphaTest->first) : 7;
  }
  for (const Program& program : c.programs) {
    if (program.key == key) return program;
  }
  char head[256];
  std::snprintf(head, sizeof head,
                "#version 330 core\n#define SPECIAL %d\n#define BIND_COLOR %d\n"
                "#define STAGE_COUNT %d\n#define MODE_0 %d\n#define MODE_1 %d\n"
                "#define MODE_2 %d\n#define MODE_3 %d\n#define ALPHA_FUNC %d\n",
                key.special, key.bindColor, key.stageCount, key.stageModes[0], key.stageModes[1],
                key.stageModes[2], key.stageModes[3], key.alphaFunc);
  const std::string source = std::string(head) + kFragmentSource;
  const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, source.c_str());
  Program program;
  program.key = key;
  program.name = glCreateProgram();
  glAttachShader(program.name, c.vertexShader);
  glAttachShader(program.name, fragment);
  glLinkProgram(program.name);
  glDetachShader(program.name, c.vertexShader);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program.name, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program.name);
    throw GpuError("the host's GLSL program does not link");
  }
  program.uMatrix = glGetUniformLocation(program.name, "uMatrix");
  program.uTexture = glGetUniformLocation(program.name, "uTexture");
  program.uStageConstant = glGetUniformLocation(program.name, "uStageConstant");
  program.uAlphaRef = glGetUniformLocation(program.name, "uAlphaRef");
  program.uTint = glGetUniformLocation(program.name, "uTint");
  program.uTaps = glGetUniformLocation(program.name, "uTaps");
  c.programs.push_back(program);
  return c.programs.back();
}

void ApplyPass(Context& c, const PassKey& key, const Matrix4& matrix) {
  const RenderState& s = key.state;
  const Program& program = ProgramFor(c, key);
  glUseProgram(program.name);
  glUniformMatrix4fv(program.uMatrix, 1, GL_FALSE, matrix.m.data());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, key.texture != 0 ? key.texture : c.whiteTexture);
  glUniform1i(program.uTexture, 0);
  glUniform4fv(program.uStageConstant, 4, &key.constants[0][0]);
  glUniform1f(program.uAlphaRef, s.alphaTest ? s.alphaTest->second : 0.0f);
  glUniform4f(program.uTint, key.tint.r, key.tint.g, key.tint.b, key.tint.a);
  glUniform2fv(program.uTaps, 4, key.taps.data());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GlCompare(s.zTest));
  glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
  const GLboolean mask = s.colorMask ? GL_TRUE : GL_FALSE;
  glColorMask(mask, mask, mask, mask);
  if (s.blend) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GlFactor(s.srcColor), GlFactor(s.dstColor), GlFactor(s.srcAlpha),
                        GlFactor(s.dstAlpha));
    glBlendEquation(GlBlendOp(s.blendOp));
  } else {
    glDisable(GL_BLEND);
  }
  if (s.stencil) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GlCompare(s.stencilComp), s.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GlStencilOp(s.stencilPass));
    glStencilMask(s.stencilPass == StencilOp::kKeep ? 0x00 : 0xFF);
  } else {
    glDisable(GL_STENCIL_TEST);
  }
}

int64_t gDrawCalls = 0;

void DrawVertices(Context& c, const Vertex* vertices, size_t count, GLenum primitive) {
  ++gDrawCalls;
  glBindVertexArray(c.streamVao);
  glBindBuffer(GL_ARRAY_BUFFER, c.streamBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vertex)), vertices,
               GL_STREAM_DRAW);
  if (!LeftOut(c)) glDrawArrays(primitive, 0, static_cast<GLsizei>(count));
}

// Draws `quads` quads of four vertices each (top-left, top-right, bottom-right, bottom-left).
void DrawQuadVertices(Context& c, const Vertex* vertices, size_t quads) {
  ++gDrawCalls;
  glBindVertexArray(c.quadVao);
  if (quads > c.quadIndexCapacity) {
    size_t capacity = std::max<size_t>(c.quadIndexCapacity, 256);
    while (capacity < quads) capacity *= 2;
    std::vector<GLuint> indices(capacity * 6);
    for (size_t q = 0; q < capacity; ++q) {
      const auto base = static_cast<GLuint>(q * 4);
      const GLuint quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
      std::copy(std::begin(quad), std::end(quad), indices.begin() + static_cast<ptrdiff_t>(q * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.quadIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    c.quadIndexCapacity = capacity;
  }
  glBindBuffer(GL_ARRAY_BUFFER, c.streamBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(Vertex)), vertices,
               GL_STREAM_DRAW);
  if (!LeftOut(c)) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  }
}

void SetupVertexLayout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(5 * sizeof(float)));
}

void BindTarget(Context& c) {
  glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(c));
  glViewport(static_cast<GLint>(c.viewport.x), static_cast<GLint>(c.viewport.y),
             static_cast<GLsizei>(c.viewport.width), static_cast<GLsizei>(c.viewport.height));
}

// A vertex that lies a hair outside the target (a sprite at its edge, widened by the drawing
// engine's expansion) makes the driver clip every triangle of that draw on its slow path. While the
// viewport is the whole target, a mesh is drawn through a viewport twice the target's size with the
// same centre and its geometry halved to match: halving is exact, so every vertex lands on the
// same window position as before, the target's own edges still bound what is written, and only a
// triangle that reaches half the target's size beyond its edge is clipped. Even sizes only, so
// that the larger viewport's corner is a whole pixel. False when the viewport is a part of the
// target, which must clip, or when twice the size exceeds what the driver takes.
bool ApplyGuardBand(const Context& c, Matrix4& matrix) {
  const int w = c.target ? c.target->Width() : c.screenWidth;
  const int h = c.target ? c.target->Height() : c.screenHeight;
  if (c.viewport.x != 0 || c.viewport.y != 0 || c.viewport.width != static_cast<float>(w) ||
      c.viewport.height != static_cast<float>(h)) {
    return false;
  }
  if (w % 2 != 0 || h % 2 != 0 || 2 * w > c.maxViewport[0] || 2 * h > c.maxViewport[1]) {
    return false;
  }
  glViewport(-w / 2, -h / 2, 2 * w, 2 * h);
  for (int column = 0; column < 4; ++column) {
    matrix.m[static_cast<size_t>(column * 4)] *= 0.5f;
    matrix.m[static_cast<size_t>(column * 4 + 1)] *= 0.5f;
  }
  return true;
}

void FullViewport(Context& c) {
  const int w = c.target ? c.target->Width() : c.screenWidth;
  const int h = c.target ? c.target->Height() : c.screenHeight;
  c.viewport = {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

void RequireContext() {
  if (!detail::HasContext()) throw GpuError("no GPU context on this thread");
}

// The vertices of a mesh given as separate streams; a vertex past the end of the uv or colour
// stream takes (0, 0) or white.
void Interleave(std::span<const Vec3> positions, std::span<const Vec2> uv,
                std::span<const Color> colors, std::vector<Vertex>& out) {
  out.resize(positions.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const Vec3& p = positions[i];
    const Vec2 t = i < uv.size() ? uv[i] : Vec2{};
    const Color k = i < colors.size() ? colors[i] : Color{1, 1, 1, 1};
    out[i] = {p.x, p.y, p.z, t.x, t.y, k.r, k.g, k.b, k.a};
  }
}

// Fills the buffer bound to `target` with `items`. A mesh refilled every frame keeps its buffers
// while the geometry fits them: `capacity` is the buffer's size in bytes.
template <class T>
void FillBoundBuffer(GLenum target, const std::vector<T>& items, size_t& capacity) {
  const size_t bytes = items.size() * sizeof(T);
  if (bytes > capacity) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), items.data(), GL_DYNAMIC_DRAW);
    capacity = bytes;
  } else {
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), items.data());
  }
}

}  // namespace

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float nearZ, float farZ) {
  Matrix4 r;
  r.m = {2 / (right - left),
         0,
         0,
         0,
         0,
         2 / (top - bottom),
         0,
         0,
         0,
         0,
         -2 / (farZ - nearZ),
         0,
         -(right + left) / (right - left),
         -(top + bottom) / (top - bottom),
         -(farZ + nearZ) / (farZ - nearZ),
         1};
  return r;
}

Matrix4 Matrix4::Translate(float x, float y, float z) {
  Matrix4 r;
  r.m[12] = x;
  r.m[13] = y;
  r.m[14] = z;
  return r;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
      r.m[col * 4 + row] = sum;
    }
  }
  return r;
}

namespace detail {

void InitContext() {
  Context& c = Ctx();
  if (epoxy_gl_version() < 33) throw GpuError("OpenGL 3.3 is needed");
  // The programs of the last context went with it.
  c.programs.clear();
  c.vertexShader = CompileStage(GL_VERTEX_SHADER, kVertexSource);
  // The program of plain drawing is built now, so that a driver that cannot build the source
  // fails the start rather than the first frame.
  ProgramFor(c, PassKey{});
  glGenVertexArrays(1, &c.streamVao);
  glGenBuffers(1, &c.streamBuffer);
  glBindVertexArray(c.streamVao);
  glBindBuffer(GL_ARRAY_BUFFER, c.streamBuffer);
  SetupVertexLayout();
  glGenVertexArrays(1, &c.quadVao);
  glGenBuffers(1, &c.quadIndexBuffer);
  glBindVertexArray(c.quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, c.streamBuffer);
  SetupVertexLayout();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.quadIndexBuffer);
  c.quadIndexCapacity = 0;
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &c.whiteTexture);
  glBindTexture(GL_TEXTURE_2D, c.whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_DEPTH_CLAMP);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, c.maxViewport);
  {
    std::lock_guard lock(c.releaseLock);
    ++c.generation;
  }
  c.glThread = std::this_thread::get_id();
  c.ready = true;
}

namespace {
// The GUI quads held back for drawing, which a lost context can no longer draw.
void DropHeldGuiQuads();
}  // namespace

void ShutdownContext() {
  Context& c = Ctx();
  c.ready = false;
  c.programs.clear();
  c.vertexShader = 0;
  c.passSet = false;
  c.batch.clear();
  c.target = nullptr;
  c.screenFramebuffer = c.screenTexture = c.screenDepth = 0;
  c.screenWidth = c.screenHeight = 0;
  std::lock_guard lock(c.releaseLock);
  ++c.generation;
  c.releasedTextures.clear();
  c.releasedFramebuffers.clear();
  c.releasedRenderbuffers.clear();
  c.releasedBuffers.clear();
  c.releasedVaos.clear();
  c.quadVao = c.quadIndexBuffer = 0;
  c.quadIndexCapacity = 0;
  DropHeldGuiQuads();
  ResetGui();
}

bool HasContext() { return Ctx().ready && std::this_thread::get_id() == Ctx().glThread; }

void SetScreenSize(int width, int height) {
  Context& c = Ctx();
  RequireContext();
  if (width == c.screenWidth && height == c.screenHeight && c.screenFramebuffer != 0) return;
  immediate::Flush();
  if (c.screenFramebuffer != 0) {
    glDeleteFramebuffers(1, &c.screenFramebuffer);
    glDeleteTextures(1, &c.screenTexture);
    glDeleteRenderbuffers(1, &c.screenDepth);
  }
  c.screenWidth = width;
  c.screenHeight = height;
  glGenTextures(1, &c.screenTexture);
  glBindTexture(GL_TEXTURE_2D, c.screenTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenRenderbuffers(1, &c.screenDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, c.screenDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH32F_STENCIL8, width, height);
  glGenFramebuffers(1, &c.screenFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, c.screenFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.screenTexture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            c.screenDepth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GpuError("the screen framebuffer is not complete");
  }
  if (!c.target) FullViewport(c);
}

int ScreenFramebufferWidth() { return Ctx().screenWidth; }
int ScreenFramebufferHeight() { return Ctx().screenHeight; }

void BeginFrame() {
  Context& c = Ctx();
  {
    std::lock_guard lock(c.releaseLock);
    if (!c.releasedTextures.empty()) {
      glDeleteTextures(static_cast<GLsizei>(c.releasedTextures.size()), c.releasedTextures.data());
    }
    if (!c.releasedFramebuffers.empty()) {
      glDeleteFramebuffers(static_cast<GLsizei>(c.releasedFramebuffers.size()),
                           c.releasedFramebuffers.data());
      glDeleteRenderbuffers(static_cast<GLsizei>(c.releasedRenderbuffers.size()),
                            c.releasedRenderbuffers.data());
    }
    if (!c.releasedBuffers.empty()) {
      glDeleteBuffers(static_cast<GLsizei>(c.releasedBuffers.size()), c.releasedBuffers.data());
      glDeleteVertexArrays(static_cast<GLsizei>(c.releasedVaos.size()), c.releasedVaos.data());
    }
    c.releasedTextures.clear();
    c.releasedFramebuffers.clear();
    c.releasedRenderbuffers.clear();
    c.releasedBuffers.clear();
    c.releasedVaos.clear();
  }
  c.target = nullptr;
  c.matrices.clear();
  c.matrix = Matrix4();
  FullViewport(c);
  BindTarget(c);
}

void WaitForDrawing(int64_t pollNanos, const std::function<void()>& meanwhile) {
  immediate::Flush();
  GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (drawn == nullptr) return;
  glFlush();
  // The driver wakes the wait as soon as the pixels are done.
  const auto poll = static_cast<GLuint64>(std::max<int64_t>(pollNanos, 0));
  while (glClientWaitSync(drawn, 0, poll) == GL_TIMEOUT_EXPIRED) meanwhile();
  glDeleteSync(drawn);
}

void Present(int windowWidth, int windowHeight, const Rect& area) {
  Context& c = Ctx();
  immediate::Flush();
  if (!gScreenRasterised.load(std::memory_order_relaxed) && c.screenshotPaths.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, c.screenFramebuffer);
    // What the frame drew into render textures waits in the driver until a picture is shown;
    // with none shown it would pile up, so the frame's work ends here.
    glFinish();
    return;
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, c.screenFramebuffer);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, windowWidth, windowHeight);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const bool exact = static_cast<int>(area.width) % c.screenWidth == 0 &&
                     static_cast<int>(area.height) % c.screenHeight == 0;
  glBlitFramebuffer(0, 0, c.screenWidth, c.screenHeight, static_cast<GLint>(area.x),
                    static_cast<GLint>(area.y), static_cast<GLint>(area.x + area.width),
                    static_cast<GLint>(area.y + area.height), GL_COLOR_BUFFER_BIT,
                    exact ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, c.screenFramebuffer);
}

namespace {

// Consecutive textured quads of one texture, tint, clip and target, drawn at once when anything
// else is about to reach the GPU. Screens draw their sprites one quad at a time, mostly from one
// sheet, so this turns a frame of sprites into a few draws.
struct GuiBatch {
  uint32_t texture = 0;
  Color tint;
  Rect scissor;
  const RenderTexture* target = nullptr;
  std::vector<GuiQuad> quads, drawing;
};

GuiBatch& PendingGui() {
  static auto* batch = new GuiBatch();
  return *batch;
}

void DropHeldGuiQuads() { PendingGui().quads.clear(); }

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void DrawGuiQuadsNow(uint32_t texture, bool coverage, Color tint, const GuiQuad* quads, int count,
                     const Rect& scissor) {
  Context& c = Ctx();
  if (count <= 0) return;
  immediate::Flush();
  glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(c));
  const int w = c.target ? c.target->Width() : c.screenWidth;
  const int h = c.target ? c.target->Height() : c.screenHeight;
  glViewport(0, 0, w, h);
  PassKey key;
  key.state.zWrite = false;
  key.state.zTest = CompareFunc::kAlways;
  key.state.blend = true;
  key.state.srcColor = BlendFactor::kSrcAlpha;
  key.state.dstColor = BlendFactor::kOneMinusSrcAlpha;
  key.state.srcAlpha = BlendFactor::kOne;
  key.state.dstAlpha = BlendFactor::kOneMinusSrcAlpha;
  key.texture = texture;
  key.special = coverage ? 1 : 3;
  key.tint = tint;
  ApplyPass(c, key, Matrix4::Ortho(0, static_cast<float>(w), static_cast<float>(h), 0, -1, 1));
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(scissor.x), static_cast<GLint>(h - scissor.y - scissor.height),
            static_cast<GLsizei>(std::max(0.0f, scissor.width)),
            static_cast<GLsizei>(std::max(0.0f, scissor.height)));
  // Kept between calls, so that drawing allocates nothing once warm.
  static std::vector<Vertex> vertices;
  vertices.clear();
  vertices.reserve(static_cast<size_t>(count) * 4);
  for (int i = 0; i < count; ++i) {
    const GuiQuad& q = quads[i];
    const Vertex tl{q.x0, q.y0, 0, q.u0, q.v1, 1, 1, 1, 1};
    const Vertex tr{q.x1, q.y0, 0, q.u1, q.v1, 1, 1, 1, 1};
    const Vertex br{q.x1, q.y1, 0, q.u1, q.v0, 1, 1, 1, 1};
    const Vertex bl{q.x0, q.y1, 0, q.u0, q.v0, 1, 1, 1, 1};
    vertices.insert(vertices.end(), {tl, tr, br, bl});
  }
  DrawQuadVertices(c, vertices.data(), static_cast<size_t>(count));
  glDisable(GL_SCISSOR_TEST);
  BindTarget(c);
  c.passSet = false;  // the GUI state replaced the pass's
}

}  // namespace

void FlushGui() {
  GuiBatch& b = PendingGui();
  if (b.quads.empty()) return;
  // Taken out first: the draw flushes the immediate geometry, which flushes this again.
  b.drawing.swap(b.quads);
  b.quads.clear();
  DrawGuiQuadsNow(b.texture, false, b.tint, b.drawing.data(), static_cast<int>(b.drawing.size()),
                  b.scissor);
  b.drawing.clear();
}

void DrawGuiQuads(uint32_t texture, bool coverage, Color tint, const GuiQuad* quads, int count,
                  const Rect& scissor) {
  if (count <= 0) return;
  if (coverage) {
    // Glyph coverage comes from an atlas that is refilled as text is drawn: never held back.
    FlushGui();
    DrawGuiQuadsNow(texture, coverage, tint, quads, count, scissor);
    return;
  }
  Context& c = Ctx();
  GuiBatch& b = PendingGui();
  const bool joins = !b.quads.empty() && b.texture == texture && b.tint == tint &&
                     SameRect(b.scissor, scissor) && b.target == c.target.get();
  // Geometry queued since the batch began goes first, and so does a batch it cannot join.
  if (!joins || !c.batch.empty()) immediate::Flush();
  if (b.quads.empty()) {
    b.texture = texture;
    b.tint = tint;
    b.scissor = scissor;
    b.target = c.target.get();
  }
  b.quads.insert(b.quads.end(), quads, quads + count);
}

uint32_t ContextGeneration() {
  Context& c = Ctx();
  std::lock_guard lock(c.releaseLock);
  return c.generation;
}

void ReleaseTexture(uint32_t id, uint32_t generation) {
  Context& c = Ctx();
  std::lock_guard lock(c.releaseLock);
  if (generation != c.generation) return;
  c.releasedTextures.push_back(id);
}

void ReleaseFramebuffer(uint32_t framebuffer, uint32_t renderbuffer, uint32_t generation) {
  Context& c = Ctx();
  std::lock_guard lock(c.releaseLock);
  if (generation != c.generation) return;
  c.releasedFramebuffers.push_back(framebuffer);
  c.releasedRenderbuffers.push_back(renderbuffer);
}

void ReleaseBuffers(uint32_t vao, uint32_t buffer, uint32_t indexBuffer, uint32_t generation) {
  Context& c = Ctx();
  std::lock_guard lock(c.releaseLock);
  if (generation != c.generation) return;
  c.releasedVaos.push_back(vao);
  c.releasedBuffers.push_back(buffer);
  c.releasedBuffers.push_back(indexBuffer);
}

int64_t DrawCalls() { return gDrawCalls; }

void TakePendingScreenshot() {
  Context& c = Ctx();
  if (c.screenshotPaths.empty()) return;
  const std::vector<std::string> paths = std::move(c.screenshotPaths);
  c.screenshotPaths.clear();
  int w = 0, h = 0;
  const std::vector<uint8_t> rgba = ReadScreen(w, h);
  const std::vector<uint8_t> png = EncodePng(rgba, w, h);
  for (const std::string& path : paths) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fwrite(png.data(), 1, png.size(), f);
      std::fclose(f);
    } else {
      std::fprintf(stderr, "host: cannot write the screenshot %s\n", path.c_str());
    }
  }
}

}  // namespace detail

void SetRenderTarget(std::shared_ptr<RenderTexture> target) {
  Context& c = Ctx();
  RequireContext();
  immediate::Flush();
  c.target = std::move(target);
  FullViewport(c);
  BindTarget(c);
}

std::shared_ptr<RenderTexture> RenderTarget() { return Ctx().target; }

void Clear(bool depth, bool color, Color colorValue, bool stencil) {
  Context& c = Ctx();
  RequireContext();
  immediate::Flush();
  BindTarget(c);
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(c.viewport.x), static_cast<GLint>(c.viewport.y),
            static_cast<GLsizei>(c.viewport.width), static_cast<GLsizei>(c.viewport.height));
  GLbitfield bits = 0;
  if (color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(colorValue.r, colorValue.g, colorValue.b, colorValue.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glDepthMask(GL_TRUE);
    glClearDepth(1);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (stencil) {
    glStencilMask(0xFF);
    glClearStencil(0);
    bits |= GL_STENCIL_BUFFER_BIT;
  }
  if (bits != 0 && !LeftOut(c, color)) glClear(bits);
  glDisable(GL_SCISSOR_TEST);
}

void SetScreenRasterised(bool on) { gScreenRasterised.store(on, std::memory_order_relaxed); }
bool ScreenRasterised() { return gScreenRasterised.load(std::memory_order_relaxed); }

bool Material::SetPass(int /*pass*/) {
  Context& c = Ctx();
  RequireContext();
  // Reused, so that its state's stages keep their storage: setting a pass allocates nothing once
  // warm.
  static PassKey key;
  key.texture = 0;
  key.stageCount = 0;
  key.stageModes = {};
  key.constants = {};
  key.special = 0;
  key.tint = {1, 1, 1, 1};
  key.taps = {};
  key.state = shader_->State();
  if (shader_->blurTaps_) key.special = 2;
  const TextureStage* first = key.state.stages.empty() ? nullptr : &key.state.stages[0];
  const std::string textureName = first ? first->texture : "_MainTex";
  if (auto texture = GetTexture(textureName)) key.texture = texture->PrepareForDrawing();
  key.stageCount = static_cast<int>(std::min<size_t>(4, key.state.stages.size()));
  for (int i = 0; i < key.stageCount; ++i) {
    const TextureStage& stage = key.state.stages[i];
    key.stageModes[i] = static_cast<int>(stage.combine);
    std::array<float, 4> k{1, 1, 1, 1};
    const std::string& text = stage.constant;
    if (text.size() > 2 && text.front() == '[') {
      const Color col = GetColor(text.substr(1, text.size() - 2));
      k = {col.r, col.g, col.b, col.a};
    } else if (text.size() > 2 && text.front() == '(') {
      // "(1,1,1,[_BlendAlpha])": each part a number or a property.
      size_t start = 1;
      for (int part = 0; part < 4; ++part) {
        size_t end = text.find_first_of(",)", start);
        std::string item = text.substr(start, end - start);
        k[part] = item.front() == '[' ? GetFloat(item.substr(1, item.size() - 2))
                                      : std::strtof(item.c_str(), nullptr);
        start = end + 1;
      }
    }
    key.constants[i] = k;
  }
  if (key.special == 2) {
    const auto it = vectors_.find("_BlurOffsets");
    const float ox = it == vectors_.end() ? 0 : it->second[0];
    const float oy = it == vectors_.end() ? 0 : it->second[1];
    key.taps = {-ox, -oy, -ox, oy, ox, oy, ox, -oy};
  }
  if (c.passSet && c.pass == key) return true;
  c.pass = key;
  c.passSet = true;
  ++c.passSerial;
  return true;
}

namespace {
std::vector<std::weak_ptr<Camera>>& AllCameras() {
  static auto* cameras = new std::vector<std::weak_ptr<Camera>>();
  return *cameras;
}
}  // namespace

std::shared_ptr<Camera> Camera::Create() {
  std::shared_ptr<Camera> camera(new Camera());
  AllCameras().push_back(camera);
  return camera;
}

std::shared_ptr<Camera> Camera::Main() {
  static std::shared_ptr<Camera> main = [] {
    std::shared_ptr<Camera> camera(new Camera());
    camera->depth = -1;
    camera->clearFlags = ClearFlags::kSolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    return camera;
  }();
  return main;
}

Matrix4 Camera::ViewProjection() const {
  const Context& c = Ctx();
  const float w = static_cast<float>(target ? target->Width() : c.screenWidth);
  const float h = static_cast<float>(target ? target->Height() : c.screenHeight);
  const float halfWidth = orthographicHalfHeight * (h > 0 ? w / h : 1);
  // The camera looks along +z: farther things have larger z, and depth grows with it.
  const float kNear = nearClipPlane, kFar = farClipPlane;
  Matrix4 r;
  r.m = {1 / halfWidth,
         0,
         0,
         0,
         0,
         1 / orthographicHalfHeight,
         0,
         0,
         0,
         0,
         2 / (kFar - kNear),
         0,
         -position.x / halfWidth,
         -position.y / orthographicHalfHeight,
         -(2 * (position.z + kNear)) / (kFar - kNear) - 1,
         1};
  return r;
}

void Camera::Render() {
  Context& c = Ctx();
  RequireContext();
  const auto previousTarget = c.target;
  const auto previousMatrices = c.matrices;
  const Matrix4 previousMatrix = c.matrix;
  SetRenderTarget(target);
  if (clearFlags == ClearFlags::kSolidColor) {
    gpu::Clear(true, true, backgroundColor, true);
  } else if (clearFlags == ClearFlags::kDepth) {
    gpu::Clear(true, false, {}, true);
  }
  c.matrix = ViewProjection();
  c.matrices.clear();
  if (onPostRender) onPostRender();
  immediate::Flush();
  c.matrices = previousMatrices;
  c.matrix = previousMatrix;
  SetRenderTarget(previousTarget);
}

std::vector<std::shared_ptr<Camera>> Camera::OffscreenCameras() {
  std::vector<std::shared_ptr<Camera>> out;
  auto& all = AllCameras();
  std::erase_if(all, [](const std::weak_ptr<Camera>& w) { return w.expired(); });
  for (const auto& weak : all) {
    if (auto camera = weak.lock(); camera && camera->enabled && camera->target) {
      out.push_back(camera);
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a->depth < b->depth; });
  return out;
}

std::shared_ptr<Mesh> Mesh::Create() { return std::shared_ptr<Mesh>(new Mesh()); }

Mesh::~Mesh() {
  if (vao_ != 0) detail::ReleaseBuffers(vao_, buffer_, indexBuffer_, generation_);
}

void Mesh::Clear() {
  positions_.clear();
  uv_.clear();
  colors_.clear();
  indices_.clear();
  vertices_.clear();
  filled_ = false;
  dirty_ = true;
}

void Mesh::Unpack() {
  if (!filled_) return;
  const size_t n = vertices_.size();
  positions_.resize(n);
  uv_.resize(n);
  colors_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Vertex& v = vertices_[i];
    positions_[i] = {v.x, v.y, v.z};
    uv_[i] = {v.u, v.v};
    colors_[i] = {v.r, v.g, v.b, v.a};
  }
  vertices_.clear();
  filled_ = false;
}

void Mesh::SetVertices(std::span<const Vec3> positions) {
  Unpack();
  positions_.assign(positions.begin(), positions.end());
  dirty_ = true;
}

void Mesh::SetUv(std::span<const Vec2> uv) {
  Unpack();
  uv_.assign(uv.begin(), uv.end());
  dirty_ = true;
}

void Mesh::SetColors(std::span<const Color> colors) {
  Unpack();
  colors_.assign(colors.begin(), colors.end());
  dirty_ = true;
}

void Mesh::SetTriangles(std::span<const int> indices) {
  Unpack();
  for (int index : indices) {
    if (index < 0 || static_cast<size_t>(index) >= positions_.size()) {
      throw GpuError("mesh triangle index out of range");
    }
  }
  indices_.assign(indices.begin(), indices.end());
  dirty_ = true;
}

void Mesh::Fill(std::span<const Vec3> positions, std::span<const Vec2> uv,
                std::span<const Color> colors, std::span<const int> indices) {
  positions_.clear();
  uv_.clear();
  colors_.clear();
  filled_ = true;
  dirty_ = true;
  const size_t n = positions.size();
  // Checked as they are copied: one pass over the indices.
  indices_.resize(indices.size());
  int* copy = indices_.data();
  unsigned largest = 0;
  for (size_t i = 0; i < indices.size(); ++i) {
    const int index = indices[i];
    largest = std::max(largest, static_cast<unsigned>(index));
    copy[i] = index;
  }
  if (!indices.empty() && static_cast<size_t>(largest) >= n) {
    Clear();
    throw GpuError("mesh triangle index out of range");
  }
  vertices_.resize(n);
  Vertex* out = vertices_.data();
  const auto write = [&](auto uvAt, auto colorAt) {
    for (size_t i = 0; i < n; ++i) {
      const Vec3& p = positions[i];
      const Vec2 t = uvAt(i);
      const Color k = colorAt(i);
      out[i] = {p.x, p.y, p.z, t.x, t.y, k.r, k.g, k.b, k.a};
    }
  };
  const auto givenUv = [&](size_t i) { return uv[i]; };
  const auto givenColor = [&](size_t i) { return colors[i]; };
  const auto white = [](size_t) { return Color{1, 1, 1, 1}; };
  // The drawing engine gives every vertex its texture coordinates, and a colour to all or none.
  if (uv.size() >= n && colors.size() >= n) {
    write(givenUv, givenColor);
  } else if (uv.size() >= n && colors.empty()) {
    write(givenUv, white);
  } else {
    Interleave(positions, uv, colors, vertices_);
  }
}

void DrawMeshNow(const Mesh& constMesh, const Matrix4& matrix) {
  Context& c = Ctx();
  RequireContext();
  if (!c.passSet) throw GpuError("DrawMeshNow without a pass");
  immediate::Flush();
  Mesh& mesh = const_cast<Mesh&>(constMesh);
  if (mesh.indices_.empty()) return;
  // Buffers made in an earlier context are gone with it, and their names may since have been
  // given to another mesh: the mesh's own geometry is uploaded again into buffers of its own.
  if (mesh.vao_ != 0 && mesh.generation_ != detail::ContextGeneration()) {
    mesh.vao_ = mesh.buffer_ = mesh.indexBuffer_ = 0;
    mesh.bufferBytes_ = mesh.indexBytes_ = 0;
    mesh.dirty_ = true;
  }
  if (mesh.vao_ == 0) {
    glGenVertexArrays(1, &mesh.vao_);
    mesh.generation_ = detail::ContextGeneration();
    glGenBuffers(1, &mesh.buffer_);
    glGenBuffers(1, &mesh.indexBuffer_);
    glBindVertexArray(mesh.vao_);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer_);
    SetupVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer_);
  }
  glBindVertexArray(mesh.vao_);
  if (mesh.dirty_) {
    // Kept between uploads, so that refilling a mesh every frame allocates nothing once warm.
    static std::vector<Vertex> interleaved;
    const std::vector<Vertex>* source = &mesh.vertices_;
    if (!mesh.filled_) {
      Interleave(mesh.positions_, mesh.uv_, mesh.colors_, interleaved);
      source = &interleaved;
    }
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer_);
    FillBoundBuffer(GL_ARRAY_BUFFER, *source, mesh.bufferBytes_);
    FillBoundBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices_, mesh.indexBytes_);
    mesh.dirty_ = false;
  }
  BindTarget(c);
  Matrix4 full = c.matrix * matrix;
  const bool guarded = ApplyGuardBand(c, full);
  ApplyPass(c, c.pass, full);
  ++gDrawCalls;
  if (LeftOut(c)) return;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices_.size()), GL_UNSIGNED_INT,
                 nullptr);
  if (guarded) BindTarget(c);
}

void BlitFourTap(const TextureBase& source, RenderTexture& destination, Material& material,
                 float offset) {
  material.SetTexture("_MainTex", std::shared_ptr<TextureBase>(const_cast<TextureBase*>(&source),
                                                               [](TextureBase*) {}));
  material.SetVector("_BlurOffsets", {offset / std::max(1, source.Width()),
                                      offset / std::max(1, source.Height()), 0, 0});
  Context& c = Ctx();
  const auto previous = c.target;
  SetRenderTarget(std::shared_ptr<RenderTexture>(&destination, [](RenderTexture*) {}));
  immediate::PushMatrix();
  immediate::LoadMatrix(Matrix4::Ortho(0, 1, 0, 1, -1, 1));
  material.SetPass(0);
  immediate::Begin(immediate::Mode::kQuads);
  immediate::TexCoord(0, 0);
  immediate::Vertex(0, 0, 0);
  immediate::TexCoord(1, 0);
  immediate::Vertex(1, 0, 0);
  immediate::TexCoord(1, 1);
  immediate::Vertex(1, 1, 0);
  immediate::TexCoord(0, 1);
  immediate::Vertex(0, 1, 0);
  immediate::End();
  immediate::PopMatrix();
  immediate::Flush();
  c.passSet = false;
  // The material must not keep a texture that its owner may free.
  material.SetTexture("_MainTex", nullptr);
  SetRenderTarget(previous);
}

void BlurFourTap(const TextureBase& source, RenderTexture& destination, float offset) {
  auto material = Material::Create(Shader::Find("Hidden/BlurEffectConeTap"));
  BlitFourTap(source, destination, *material, offset);
}

std::vector<uint8_t> ReadScreen(int& width, int& height) {
  Context& c = Ctx();
  RequireContext();
  immediate::Flush();
  width = c.screenWidth;
  height = c.screenHeight;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, c.screenFramebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> top(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    std::memcpy(&top[static_cast<size_t>(row) * width * 4],
                &bottomUp[static_cast<size_t>(height - 1 - row) * width * 4],
                static_cast<size_t>(width) * 4);
  }
  BindTarget(c);
  return top;
}

bool CaptureScreenshot(const std::string& path) {
  if (FILE* f = std::fopen(path.c_str(), "ab")) {
    std::fclose(f);
  } else {
    return false;
  }
  Ctx().screenshotPaths.push_back(path);
  return true;
}

namespace immediate {

void PushMatrix() { Ctx().matrices.push_back(Ctx().matrix); }

void PopMatrix() {
  Context& c = Ctx();
  if (c.matrices.empty()) return;
  Flush();
  c.matrix = c.matrices.back();
  c.matrices.pop_back();
}

void LoadPixelMatrix() {
  Context& c = Ctx();
  const float w = static_cast<float>(c.target ? c.target->Width() : c.screenWidth);
  const float h = static_cast<float>(c.target ? c.target->Height() : c.screenHeight);
  LoadMatrix(Matrix4::Ortho(0, w, 0, h, -100, 100));
}

void LoadMatrix(const Matrix4& matrix) {
  Context& c = Ctx();
  if (c.matrix.m != matrix.m) Flush();
  c.matrix = matrix;
}

Matrix4 CurrentMatrix() { return Ctx().matrix; }

void Viewport(const Rect& rect) {
  Context& c = Ctx();
  Flush();
  c.viewport = rect;
  BindTarget(c);
}

void Begin(Mode mode) {
  Context& c = Ctx();
  c.mode = mode;
  c.inPrimitive = true;
  c.pending.clear();
}

void Color(const gpu::Color& color) { Ctx().color = color; }

void TexCoord(float u, float v) {
  Ctx().u = u;
  Ctx().v = v;
}

void Vertex(float x, float y, float z) {
  Context& c = Ctx();
  c.pending.push_back({x, y, z, c.u, c.v, c.color.r, c.color.g, c.color.b, c.color.a});
}

void End() {
  Context& c = Ctx();
  if (!c.inPrimitive) return;
  c.inPrimitive = false;
  if (!c.passSet) throw GpuError("immediate geometry without a pass");
  const GLenum primitive = c.mode == Mode::kLines ? GL_LINES : GL_TRIANGLES;
  if (!c.batch.empty() && (primitive != c.batchPrimitive || !(c.batchPass == c.pass) ||
                           c.batchMatrix.m != c.matrix.m)) {
    Flush();
  }
  if (c.batch.empty()) {
    c.batchPass = c.pass;
    c.batchSerial = c.passSerial;
    c.batchMatrix = c.matrix;
  }
  c.batchPrimitive = primitive;
  if (c.mode == Mode::kQuads) {
    for (size_t i = 0; i + 3 < c.pending.size(); i += 4) {
      const auto* q = &c.pending[i];
      c.batch.insert(c.batch.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
  } else if (c.mode == Mode::kTriangles) {
    const size_t whole = c.pending.size() / 3 * 3;
    c.batch.insert(c.batch.end(), c.pending.begin(), c.pending.begin() + whole);
  } else {
    const size_t whole = c.pending.size() / 2 * 2;
    c.batch.insert(c.batch.end(), c.pending.begin(), c.pending.begin() + whole);
  }
  c.pending.clear();
}

void Flush() {
  detail::FlushGui();
  Context& c = Ctx();
  if (c.batch.empty() || !c.ready) {
    c.batch.clear();
    return;
  }
  BindTarget(c);
  ApplyPass(c, c.batchPass, c.batchMatrix);
  DrawVertices(c, c.batch.data(), c.batch.size(), c.batchPrimitive);
  c.batch.clear();
}

}  // namespace immediate

}  // namespace host::gpu
