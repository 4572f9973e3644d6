/*
 * Keeps textures in step between main memory and GL. A Texture holds its pixels as RGBA bytes,
 * bottom row first; writers change the bytes, run Quantize and set dirty_, and PrepareForDrawing
 * later creates the GL name if needed and uploads. A RenderTexture has its picture in GL alone.
 * Each GL name is stored with the generation of the context that gave it, so an object can be used
 * again after the context is replaced. The PNG and decoding helpers work on rows from the top, and
 * Texture turns them over on the way in and out.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "host/gpu/context.h"
#include "host/gpu/gpu.h"

namespace host::gpu {

namespace {

// Textures larger than this are refused: the drawing engine probes for the largest size that
// works, and a software rasteriser would otherwise take whatever it is offered.
constexpr int kMaxTextureSize = 4096;

// Rounds to the nearest step and clamps: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and is
// held at 255.
uint8_t ToByte(float f) {
  return static_cast<uint8_t>(std::clamp(std::lround(f * 255.0f), 0L, 255L));
}

GLint GlFilter(FilterMode filter) { return filter == FilterMode::kPoint ? GL_NEAREST : GL_LINEAR; }

// Called before any pixel is touched, so a refused write leaves the texture unchanged. In a
// texture 64 wide, x = 60 with width 4 passes and width 5 throws.
void CheckRect(int texWidth, int texHeight, int x, int y, int width, int height) {
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > texWidth || y + height > texHeight) {
    throw GpuError("pixel rectangle outside the texture");
  }
}

}  // namespace

namespace {
// Counted by the base class, so plain textures and render textures both enter. Relaxed ordering is
// enough because the number guards no other data.
std::atomic<int64_t> gLiveTextures{0};
}  // namespace

TextureBase::TextureBase() { gLiveTextures.fetch_add(1, std::memory_order_relaxed); }

TextureBase::~TextureBase() { gLiveTextures.fetch_sub(1, std::memory_order_relaxed); }

int64_t TextureBase::LiveCount() { return gLiveTextures.load(std::memory_order_relaxed); }

void TextureBase::SetFilter(FilterMode filter) {
  filter_ = filter;
  ApplySampling();
}

void TextureBase::SetWrap(WrapMode wrap) {
  wrap_ = wrap;
  ApplySampling();
}

void TextureBase::ApplySampling() {
  // Quads still waiting were queued under the old sampling, so they are drawn before it changes.
  if (id_ != 0 && detail::HasContext()) detail::FlushGui();
  // Without a GL name the settings just stay in the members; PrepareForDrawing and MakeBuffers
  // call this again once they have made one.
  if (id_ == 0 || !detail::HasContext()) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GlFilter(filter_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GlFilter(filter_));
  const GLint wrap = wrap_ == WrapMode::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

int MaxTextureSize() { return kMaxTextureSize; }

bool SupportsDepth24() { return false; }

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format,
                                         FilterMode filter) {
  if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
    throw GpuError("texture size out of range: " + std::to_string(width) + " x " +
                   std::to_string(height));
  }
  std::shared_ptr<Texture> texture(new Texture());
  texture->width_ = width;
  texture->height_ = height;
  texture->format_ = format;
  texture->filter_ = filter;
  texture->pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
  // The zeroed pixels mean transparent black, which this turns into opaque black for the formats
  // without alpha.
  texture->Quantize(0, 0, width, height);
  return texture;
}

Texture::~Texture() {
  // The generation goes with the name because the same number may belong to another texture in a
  // newer context.
  if (id_ != 0) detail::ReleaseTexture(id_, generation_);
}

// The formats with fewer bits keep only what they can hold, so a read-back shows what the GPU
// would show.
void Texture::Quantize(int x, int y, int width, int height) {
  if (format_ == TextureFormat::kArgb32) return;
  for (int row = y; row < y + height; ++row) {
    uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + x) * 4];
    for (int i = 0; i < width; ++i, p += 4) {
      switch (format_) {
        case TextureFormat::kArgb4444:
          // Keeps the top four bits and spreads them over the full range: 156 >> 4 is 9 and 9 * 17
          // is 153, while 15 * 17 reaches exactly 255.
          for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>((p[c] >> 4) * 17);
          break;
        case TextureFormat::kRgb24:
          p[3] = 255;
          break;
        case TextureFormat::kRgb565:
          // Five bits are widened again with rounding: 200 >> 3 is 25, and (25 * 255 + 15) / 31 is
          // 206. Since 206 >> 3 is 25 again, quantizing a second time changes nothing and repeated
          // writes do not drift.
          p[0] = static_cast<uint8_t>(((p[0] >> 3) * 255 + 15) / 31);
          p[1] = static_cast<uint8_t>(((p[1] >> 2) * 255 + 31) / 63);
          p[2] = static_cast<uint8_t>(((p[2] >> 3) * 255 + 15) / 31);
          p[3] = 255;
          break;
        case TextureFormat::kArgb32:
          break;
      }
    }
  }
}

// Reads the copy in main memory, so it needs no context. Pixels come row by row from y upwards,
// the layout that SetPixels takes.
std::vector<Color> Texture::GetPixels(int x, int y, int width, int height) const {
  CheckRect(width_, height_, x, y, width, height);
  std::vector<Color> out;
  out.reserve(static_cast<size_t>(width) * height);
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col) {
      const uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + col) * 4];
      out.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
    }
  }
  return out;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Color> pixels) {
  CheckRect(width_, height_, x, y, width, height);
  if (pixels.size() < static_cast<size_t>(width) * height) throw GpuError("too few pixels");
  size_t i = 0;
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col, ++i) {
      uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + col) * 4];
      p[0] = ToByte(pixels[i].r);
      p[1] = ToByte(pixels[i].g);
      p[2] = ToByte(pixels[i].b);
      p[3] = ToByte(pixels[i].a);
    }
  }
  Quantize(x, y, width, height);
  // Only marks the change; the GL copy follows at the next PrepareForDrawing, so many writes can
  // share one upload.
  dirty_ = true;
}

void Texture::Fill(int x, int y, int width, int height, Color color) {
  CheckRect(width_, height_, x, y, width, height);
  const uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (int row = y; row < y + height; ++row) {
    uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + x) * 4];
    for (int col = 0; col < width; ++col, p += 4) std::memcpy(p, bytes, 4);
  }
  Quantize(x, y, width, height);
  dirty_ = true;
}

Color Texture::GetPixel(int x, int y) const { return GetPixels(x, y, 1, 1)[0]; }

void Texture::SetPixel(int x, int y, Color color) { SetPixels(x, y, 1, 1, {&color, 1}); }

std::vector<uint8_t> Texture::GetRgba(int x, int y, int width, int height) const {
  CheckRect(width_, height_, x, y, width, height);
  std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
  for (int row = 0; row < height; ++row) {
    std::memcpy(&out[static_cast<size_t>(row) * width * 4],
                &pixels_[(static_cast<size_t>(row + y) * width_ + x) * 4],
                static_cast<size_t>(width) * 4);
  }
  return out;
}

void Texture::SetRgba(int x, int y, int width, int height, std::span<const uint8_t> rgba) {
  CheckRect(width_, height_, x, y, width, height);
  if (rgba.size() < static_cast<size_t>(width) * height * 4) throw GpuError("too few pixels");
  for (int row = 0; row < height; ++row) {
    std::memcpy(&pixels_[(static_cast<size_t>(row + y) * width_ + x) * 4],
                &rgba[static_cast<size_t>(row) * width * 4], static_cast<size_t>(width) * 4);
  }
  // Raw bytes are reduced to the format as well, so GetRgba may return other values than were
  // given here.
  Quantize(x, y, width, height);
  dirty_ = true;
}

// Samples the copy in main memory, blending the four nearest texels. Their centres lie at half
// steps, hence the 0.5: with width 4, u = 0.5 gives fx = 1.5, an even mix of columns 1 and 2. The
// clamp repeats the edge texel outside 0..1, whatever the wrap mode.
Color Texture::GetPixelBilinear(float u, float v) const {
  const float fx = std::clamp(u * width_ - 0.5f, 0.0f, static_cast<float>(width_ - 1));
  const float fy = std::clamp(v * height_ - 0.5f, 0.0f, static_cast<float>(height_ - 1));
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
  const float tx = fx - x0, ty = fy - y0;
  auto at = [this](int x, int y, int c) {
    return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + c] / 255.0f;
  };
  float out[4];
  for (int c = 0; c < 4; ++c) {
    // Row y1 is the upper one because rows count from the bottom.
    const float top = at(x0, y1, c) * (1 - tx) + at(x1, y1, c) * tx;
    const float bottom = at(x0, y0, c) * (1 - tx) + at(x1, y0, c) * tx;
    out[c] = bottom * (1 - ty) + top * ty;
  }
  return {out[0], out[1], out[2], out[3]};
}

// Uploads at once when there is a context; without one the mark stays until the texture is first
// prepared for drawing.
void Texture::Apply() {
  dirty_ = true;
  if (detail::HasContext()) PrepareForDrawing();
}

uint32_t Texture::PrepareForDrawing() {
  if (!detail::HasContext()) return 0;
  // A name given by a context that has since gone means nothing to this one, or names another
  // texture of it: the pixels kept here are uploaded again under a name of this context.
  if (id_ != 0 && generation_ != detail::ContextGeneration()) id_ = 0;
  if (id_ == 0) {
    glGenTextures(1, &id_);
    generation_ = detail::ContextGeneration();
    dirty_ = true;
    glBindTexture(GL_TEXTURE_2D, id_);
    // Reserves storage without data; dirty_ was set just above, so the branch below fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    ApplySampling();
  }
  if (dirty_) {
    // Quads held back for drawing may show the old pixels.
    detail::FlushGui();
    // Bound again because flushing the queued quads may have left another texture bound.
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels_.data());
    dirty_ = false;
  }
  return id_;
}

// On success the old picture is dropped, not scaled, and the pixels start from zero. A refused
// size returns false and leaves the texture as it was.
bool Texture::Resize(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
  Quantize(0, 0, width, height);
  if (id_ != 0) {
    // The GL storage has the old size and glTexSubImage2D cannot enlarge it, so the name is given
    // up and the next PrepareForDrawing allocates anew.
    detail::ReleaseTexture(id_, generation_);
    id_ = 0;
  }
  dirty_ = true;
  return true;
}

bool Texture::LoadImage(std::span<const uint8_t> encoded) {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  // Decoding goes into a local buffer, so unreadable input, like a size that Resize refuses,
  // leaves the current picture in place.
  if (!DecodeImage(encoded, rgba, width, height)) return false;
  if (!Resize(width, height)) return false;
  // Picture rows run from the top, texture rows from the bottom.
  for (int row = 0; row < height; ++row) {
    std::memcpy(&pixels_[static_cast<size_t>(height - 1 - row) * width * 4],
                &rgba[static_cast<size_t>(row) * width * 4], static_cast<size_t>(width) * 4);
  }
  // Needed again because Resize quantized only its zeros; dirty_ is already set by that call.
  Quantize(0, 0, width, height);
  return true;
}

std::vector<uint8_t> Texture::EncodeToPng() const {
  std::vector<uint8_t> top(pixels_.size());
  for (int row = 0; row < height_; ++row) {
    std::memcpy(&top[static_cast<size_t>(row) * width_ * 4],
                &pixels_[static_cast<size_t>(height_ - 1 - row) * width_ * 4],
                static_cast<size_t>(width_) * 4);
  }
  return EncodePng(top, width_, height_);
}

// x and y address the framebuffer bound for reading, destX and destY this texture. Only the
// destination rectangle is checked here.
void Texture::ReadPixels(int x, int y, int width, int height, int destX, int destY) {
  CheckRect(width_, height_, destX, destY, width, height);
  if (!detail::HasContext()) throw GpuError("no GPU context");
  // Geometry still held back has to reach the framebuffer first, or the read-back would miss it.
  immediate::Flush();
  std::vector<uint8_t> block(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
  // GL returns rows from the bottom, as they are kept here, so nothing is turned over. SetRgba
  // also quantizes and marks the upload.
  SetRgba(destX, destY, width, height, block);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, TextureFormat format) {
  if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
    throw GpuError("render texture size out of range: " + std::to_string(width) + " x " +
                   std::to_string(height));
  }
  // Unlike Texture::Create, this cannot wait for a context, because the buffers are made straight
  // away.
  if (!detail::HasContext()) throw GpuError("no GPU context");
  std::shared_ptr<RenderTexture> target(new RenderTexture());
  target->width_ = width;
  target->height_ = height;
  target->format_ = format;
  target->MakeBuffers();
  return target;
}

void RenderTexture::MakeBuffers() {
  glGenTextures(1, &id_);
  generation_ = detail::ContextGeneration();
  glBindTexture(GL_TEXTURE_2D, id_);
  // Storage is RGBA8 for each format; format_ does not affect it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  ApplySampling();
  glGenRenderbuffers(1, &depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH32F_STENCIL8, width_, height_);
  GLint previous = 0;
  // The caller's framebuffer is remembered and bound again below, so making a target in the middle
  // of a frame does not redirect the drawing that follows.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            depthStencil_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // A new target starts transparent black, with depth far and stencil 0.
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the scissor test and the write masks, so they are opened first; settings left
  // from earlier drawing could keep parts uncleared.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 0);
  glClearDepth(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // Thrown only after the old framebuffer is bound again, so a failure does not leave drawing
  // aimed at the incomplete target.
  if (status != GL_FRAMEBUFFER_COMPLETE) throw GpuError("render texture not complete");
}

// Names given by a context that has since gone mean nothing to this one, or name another
// texture's buffers of it: the target is made again under names of this context. What it held is
// lost with the old context, so its picture counts as left out until it is drawn again.
uint32_t RenderTexture::PrepareForDrawing() {
  if (!detail::HasContext()) return 0;
  if (generation_ != detail::ContextGeneration()) {
    MakeBuffers();
    pictureLeftOut_ = true;
  }
  return id_;
}

uint32_t RenderTexture::Framebuffer() {
  // Called for its effect: after a change of context it remakes the buffers, and framebuffer_ is
  // then the new name.
  PrepareForDrawing();
  return framebuffer_;
}

RenderTexture::~RenderTexture() {
  if (id_ != 0) detail::ReleaseTexture(id_, generation_);
  // MakeBuffers creates the framebuffer and the depth buffer together, so one test covers both.
  if (framebuffer_ != 0) detail::ReleaseFramebuffer(framebuffer_, depthStencil_, generation_);
}

std::vector<uint8_t> EncodePng(std::span<const uint8_t> rgba, int width, int height) {
  // The surface borrows the caller's bytes and does not copy them, so they must stay alive until
  // it is freed. Rows are expected from the top, tightly packed at width * 4 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) throw GpuError(std::string("cannot encode PNG: ") + SDL_GetError());
  std::vector<uint8_t> out;
  // SDL writes PNG only to a file-like stream; this one grows a byte vector.
  struct Sink {
    std::vector<uint8_t>* out;
    Sint64 pos = 0;
    static Sink& Of(SDL_RWops* ctx) { return *static_cast<Sink*>(ctx->hidden.unknown.data1); }
    // SDL's answer for a size that is not known.
    static Sint64 Size(SDL_RWops*) { return -1; }
    static Sint64 Seek(SDL_RWops* ctx, Sint64 offset, int whence) {
      Sink& s = Of(ctx);
      if (whence == RW_SEEK_SET) s.pos = offset;
      if (whence == RW_SEEK_CUR) s.pos += offset;
      if (whence == RW_SEEK_END) s.pos = static_cast<Sint64>(s.out->size()) + offset;
      return s.pos;
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* ctx, const void* data, size_t size, size_t count) {
      Sink& s = Of(ctx);
      const size_t bytes = size * count;
      // Grows only when the write ends past the current end, so a write after seeking back
      // overwrites: 8 bytes at position 4 of a 10-byte vector make it 12 long.
      if (s.out->size() < static_cast<size_t>(s.pos) + bytes) s.out->resize(s.pos + bytes);
      std::memcpy(s.out->data() + s.pos, data, bytes);
      s.pos += static_cast<Sint64>(bytes);
      return count;
    }
    static int CloseRw(SDL_RWops* ctx) {
      SDL_FreeRW(ctx);
      return 0;
    }
  };
  Sink state{&out};
  SDL_RWops* sink = SDL_AllocRW();
  sink->size = Sink::Size;
  sink->seek = Sink::Seek;
  sink->read = Sink::Read;
  sink->write = Sink::Write;
  sink->close = Sink::CloseRw;
  sink->type = SDL_RWOPS_UNKNOWN;
  sink->hidden.unknown.data1 = &state;
  // The final 1 has the stream closed by this call, which runs CloseRw and frees it, so `sink`
  // must not be used afterwards. `state` lives on the stack and outlasts that.
  const int result = IMG_SavePNG_RW(surface, sink, 1);
  // Freed before the result is tested, so the throw below does not leak the surface.
  SDL_FreeSurface(surface);
  if (result != 0) throw GpuError(std::string("cannot encode PNG: ") + IMG_GetError());
  return out;
}

// The three outputs are written only once decoding and conversion have succeeded; on false they
// are untouched. Rows come out from the top.
bool DecodeImage(std::span<const uint8_t> encoded, std::vector<uint8_t>& rgba, int& width,
                 int& height) {
  if (encoded.empty()) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  // The 1 hands over the stream, which is closed whether or not loading succeeds.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (loaded == nullptr) return false;
  // Brings whatever pixel layout the picture had to four bytes in RGBA order, so one copy loop
  // serves all.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) return false;
  width = converted->w;
  height = converted->h;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  SDL_LockSurface(converted);
  for (int row = 0; row < height; ++row) {
    // Copied row by row because a surface's pitch may be larger than width * 4.
    std::memcpy(&rgba[static_cast<size_t>(row) * width * 4],
                static_cast<const uint8_t*>(converted->pixels) + row * converted->pitch,
                static_cast<size_t>(width) * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

}  // namespace host::gpu
