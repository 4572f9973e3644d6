// Bitmap drawing: the one place where a source rectangle of an image becomes a textured quad,
// through the engine's GUI texture drawing, immediate geometry or the mesh builders, and the
// one-entry cache that lets a run of draws from one texture add quads without recomputing passes,
// materials or builders.

#include <cmath>

#include "host/gpu/gui.h"
#include "library/core/scope_guard.h"
#include "library/input/surface_manager_base.h"
#include "library/media/balloon.h"
#include "library/media/font.h"
#include "library/render/atlas/image_atlas.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/material.h"
#include "library/render/mesh_builder.h"
#include "library/render/mesh_manager.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using selka::common::cfg::Config;
using selka::tessel::util::Log;
namespace im = host::gpu::immediate;

namespace {

// Texel edges are pulled in by these amounts so that neighbouring texels do not bleed in.
constexpr float kTexelInsetStart = 0.005f;
// This is twice the start inset, so both ends lose 0.005 of a texel: a source from 0 to 16 samples
// from 0.005 to 15.995.
constexpr float kTexelInsetSize = 0.01f;
// Key parts of a grey copy are rounded from this far below a whole pixel.
constexpr float kGreyKeySnap = 0.1f;
// Grey copies expire after this many draw passes without use.
constexpr int32_t kGreyExpiryFrames = 20;

// A null pointer fails the cast as well, so an image with no texture skips the grey copy and
// reaches the image_ test that follows it.
bool IsPlainTexture(const std::shared_ptr<host::gpu::TextureBase>& texture) {
  return std::dynamic_pointer_cast<host::gpu::Texture>(texture) != nullptr;
}

// A dot counts as an extension mark when it comes after the last slash: "dir/icon.png" gives
// "dir/icon", while "a.b/icon" comes back whole. A null name gives an empty string.
String WithoutExtension(const String& file) {
  if (file.IsNull()) return u"";
  const std::u16string_view view = file.View();
  const size_t slash = view.find_last_of(u"/\\");
  const size_t dot = view.find_last_of(u'.');
  if (dot == std::u16string_view::npos || (slash != std::u16string_view::npos && dot < slash)) {
    return file;
  }
  return String::FromUtf16(view.substr(0, dot));
}

}  // namespace

// Looks up or builds a grey copy of one source rectangle. The key is the drawn image plus the
// rectangle in whole pixels of textureImage, which may be an atlas holding many images. The copy
// contains just that rectangle, so sx and sy are set to 0 for the caller, whose source width and
// height stay as they were.
Ptr<Image> Graphics::GrayscaleCopy(Ptr<Image> image, Ptr<Image> textureImage, float& sx, float& sy,
                                   float swidth, float sheight) {
  // Adding 0.1 before truncating lifts values just under a whole pixel: 11.95 becomes 12, while
  // 11.85 becomes 11. Without it, rounding noise from the scaling could yield two keys for the
  // same rectangle.
  const auto kx = static_cast<int32_t>(sx + kGreyKeySnap);
  const auto ky = static_cast<int32_t>(sy + kGreyKeySnap);
  const auto kw = static_cast<int32_t>(swidth + kGreyKeySnap);
  const auto kh = static_cast<int32_t>(sheight + kGreyKeySnap);
  Ptr<Image> copy;
  for (size_t i = 0; i < grayscaleImages_.size(); ++i) {
    const Ref<GrayscaleImage>& entry = grayscaleImages_[i];
    if (entry->Source != image || entry->X != kx || entry->Y != ky || entry->Width != kw ||
        entry->Height != kh) {
      continue;
    }
    // A disposed copy cannot be drawn, so its entry is dropped and a new one is built below under
    // the same key. The erase invalidates entry, so the loop must end here without reading it
    // again.
    if (entry->Image->IsDisposed()) {
      grayscaleImages_.erase(grayscaleImages_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      copy = entry->Image;
    }
    break;
  }
  if (!copy) {
    Array<EngineColor> pixels = textureImage->GetPixels(kx, ky, kw, kh);
    for (EngineColor& c : pixels) {
      // Plain average of the three channels with alpha kept: (0.9, 0.3, 0) becomes 0.4 in each.
      const float grey = (c.r + c.g + c.b) / 3;
      c = {grey, grey, grey, c.a};
    }
    Ref<Image> made = Image::CreateImage(kw, kh, Image::Format::ARGB32, Image::Filter::Default);
    made->SetPixels(0, 0, kw, kh, pixels);
    // The copy may expire while its entry is still in grayscaleImages_, which is why the lookup
    // above tests for a disposed image.
    made->SetExpiration(true, kGreyExpiryFrames);
    made->name_ = WithoutExtension(image->file_) + u"_grayscale";
    Ref<GrayscaleImage> entry = New<GrayscaleImage>();
    entry->Source = image;
    entry->Image = made;
    entry->X = kx;
    entry->Y = ky;
    entry->Width = kw;
    entry->Height = kh;
    grayscaleImages_.push_back(entry);
    copy = made;
  }
  sx = 0;
  sy = 0;
  return copy;
}

// Puts copies of the image's touch components on the current surface, placed where the image is
// being drawn. With no current surface nothing is registered.
void Graphics::RegisterTouchTasks(Ptr<Image> image, float dx, float dy, float sx, float sy) {
  const Ptr<surface::SurfaceBase> current = surface::SurfaceManagerBase::currentSurface_.Get();
  if (!current) return;
  for (int32_t i = 0; i < image->touchTasksNum_; ++i) {
    const Ptr<surface::TouchComponent> component = image->touchTasks_[i].Component;
    // An image can be drawn again and again on one surface, so a component it already has is not
    // added twice.
    if (current->ExistTouchComponent(component)) continue;
    Ref<surface::TouchComponent> copy = New<surface::TouchComponent>(component);
    // The position is moved but not scaled: component x 30 with sx 10 and dx 100 lands at 120, and
    // the fraction is cut off.
    copy->x = static_cast<int32_t>(dx + static_cast<float>(component->x) - sx);
    copy->y = static_cast<int32_t>(dy + static_cast<float>(component->y) - sy);
    copy->hasCount = 0;
    if (copy->option) copy->option->hasCount = 0;
    current->AddTouchComponent(copy);
  }
}

// Draws the texts and balloons recorded on an image again over its destination. Both arrays hold
// left, top, right and bottom. _drawBitmap comes here after its test for an empty source, so the
// source sizes used as divisors are positive.
void Graphics::ReplayRenderTasks(Ptr<Image> image, const std::array<float, 4>& dest,
                                 const std::array<float, 4>& source) {
  const float destWidth = dest[2] - dest[0], destHeight = dest[3] - dest[1];
  // The smaller ratio is taken for both axes so that text keeps its proportions: a 100 by 50
  // source in a 200 by 50 destination gives min(2, 1) = 1.
  const float m =
      std::min(destWidth / (source[2] - source[0]), destHeight / (source[3] - source[1]));
  auto place = [&](float x, float y) {
    return std::array<float, 2>{dest[0] + m * (x - source[0]), dest[1] + m * (y - source[1])};
  };
  if (image->textRenderTasksNum_ > 0) {
    ClipRect(dest[0], dest[1], destWidth, destHeight, true);
    const int32_t savedColor = color_;
    PushFont();
    Font::PushLocalizeSetting(false);
    // Undoes the pushes in reverse, and also runs if a DrawString throws. ClipRect above was told
    // to push, hence the PopClip.
    ScopeGuard restore([&] {
      Font::PopLocalizeSetting();
      PopFont();
      SetColor(savedColor);
      PopClip();
    });
    Ref<Font> font = New<Font>();
    for (int32_t i = 0; i < image->textRenderTasksNum_; ++i) {
      const Image::TextRenderTask& task = image->textRenderTasks_[i];
      font->Set(task.Font);
      // The 0.01 keeps a product just under a whole size from losing a unit: 23.995 gives 24
      // instead of 23.
      font->SetSize(static_cast<int32_t>(m * static_cast<float>(task.Font->usedSize_) + 0.01f),
                    false);
      SetFont(font);
      SetColor(task.Color);
      const auto p = place(task.X, task.Y);
      DrawString(task.Text, p[0], p[1], task.Anchor);
    }
  }
  if (image->balloonRenderTasksNum_ > 0 && image->IsRenderBalloon) {
    ClipRect(dest[0], dest[1], destWidth, destHeight, true);
    Font::PushLocalizeSetting(false);
    ScopeGuard restore([&] {
      Font::PopLocalizeSetting();
      PopClip();
    });
    for (int32_t i = 0; i < image->balloonRenderTasksNum_; ++i) {
      const Image::BalloonRenderTask& task = image->balloonRenderTasks_[i];
      // The scale is changed on the balloon object itself, so it has to be put back after each
      // draw. Otherwise the factor m would pile up from one replay to the next.
      const float savedScale = task.Balloon->scale2_;
      task.Balloon->scale2_ *= m;
      ScopeGuard scale([&] { task.Balloon->scale2_ = savedScale; });
      host::gpu::Matrix4 matrix;
      if (task.Offscreen) {
        matrix = task.Offscreen->GetDynamicTransform();
        matrix.m[13] = -matrix.m[13];
      }
      const auto p = place(task.X, task.Y);
      task.Balloon->Draw(this, p[0], p[1], matrix);
    }
  }
}

// Draws a source rectangle of an image into a destination rectangle. The source goes through fixed
// stages: logical units to texture pixels, then the atlas offset, then the grey copy. After that
// the position is folded into the matrix, and the quad goes to the GUI call, to immediate geometry
// or to mesh builders, depending on mode and state.
void Graphics::_drawBitmap(Ptr<Image> image, float dx, float dy, float width, float height,
                           float sx, float sy, float swidth, float sheight) {
  image->CheckUse();
  Ptr<graphics::RectangleF> gravity;
  // The fill keys are taken here because BeginRenderMatrix may set dx and dy to 0 further down.
  // For 50-wide tiles at x 0 and x 50, the shared corner has key 50 in both; after the folding,
  // the second tile would report it as 0.
  if (beginFill_) {
    gravity = drawImageRect_;
    gravity->Set(dx, dy, dx + width, dy + height);
  }

  // Logical units to texture pixels, unless the pieces of a grid table are already in pixels.
  const bool perCell = image->HasOptimize() && image->optimizeSeb_.IsNull();
  if (!perCell && image->standardWidth_ >= 1) {
    // With a standard width of 100 and a real width of 200 the factor is 2, so a source x of 10
    // becomes 20.
    const float f =
        static_cast<float>(image->GetWidth()) / static_cast<float>(image->standardWidth_);
    swidth *= f;
    sx *= f;
  }
  if (!perCell && image->standardHeight_ >= 1) {
    const float f =
        static_cast<float>(image->GetHeight()) / static_cast<float>(image->standardHeight_);
    sheight *= f;
    sy *= f;
  }

  Ptr<Image> texImage = image;
  if (image->atlasRegion_ && image->atlasRegion_->Valid && image->atlasRegion_->Atlas.Get()) {
    texImage = image->atlasRegion_->Atlas.Get()->GetImage();
    // The atlas image is shared by its regions, so its alpha type is set again for each draw. The
    // cache compares the alpha type too, because two regions of one atlas can differ in it.
    texImage->alphaType_ = image->GetAlphaType();
    // The region offset is in atlas pixels, so it must be added after the scaling above.
    sx += static_cast<float>(image->atlasRegion_->X);
    sy += static_cast<float>(image->atlasRegion_->Y);
  }
  if (blendMode_ == BLEND_GRAYSCALE && IsPlainTexture(texImage->image_)) {
    texImage = GrayscaleCopy(image, texImage, sx, sy, swidth, sheight);
    texImage->CheckUse();
  }
  if (!texImage->image_) return;

  const bool queue = image->renderQueue_ != 0;
  if (queue) PushRenderQueue(renderQueue_ + image->renderQueue_);
  ScopeGuard popQueue([&] {
    if (queue) PopRenderQueue();
  });
  // When a block is opened, dx and dy come back as 0 and the matrix carries the position.
  // Everything below, including dest, is therefore relative to the block and must be drawn before
  // the guard closes it.
  const bool block = BeginRenderMatrix(dx, dy);
  ScopeGuard close([&] {
    if (block) EndRenderMatrix();
  });
  const bool guiMode = IsRenderGUIMode();

  const bool replay =
      isGUI_ && (image->textRenderTasksNum_ > 0 || image->balloonRenderTasksNum_ > 0);
  const std::array<float, 4> dest = {dx, dy, dx + width, dy + height};
  const std::array<float, 4> source = {sx, sy, sx + swidth, sy + sheight};
  if (isGUI_ && image->touchTasksNum_ > 0) RegisterTouchTasks(image, dx, dy, sx, sy);

  RenderCache& cache = *renderCache_;
  const int32_t alphaType = texImage->GetAlphaType();
  const Ptr<MeshManager> manager = GetMeshManager();
  // The cached passes, colours and builders hold just for these keys. Other state that affects
  // them has to drop the cache where it changes, as ApplyClip and the figure clip methods do with
  // ResetRenderCache.
  const bool usable = !cache.Empty && cache.Image == texImage && cache.AlphaType == alphaType &&
                      cache.RenderQueue == renderQueue_ && cache.ClipEnable == clipEnable_ &&
                      cache.Manager == manager;
  cache.Image = texImage;
  cache.AlphaType = alphaType;
  cache.RenderQueue = renderQueue_;
  cache.ClipEnable = clipEnable_;
  cache.Manager = manager;
  // Marked empty before any work, so a return or an exception further down cannot leave the new
  // keys paired with old builders.
  if (!usable) cache.Empty = true;

  graphics::RectangleF& uv = *cache.SourceRect;
  const std::array<float, 4> wanted = {sx, sy, swidth, sheight};
  if (!usable || cache.Source != wanted) {
    cache.Source = wanted;
    float x = sx, y = sy, w = swidth, h = sheight;
    const auto iw = static_cast<float>(texImage->GetWidth());
    const auto ih = static_cast<float>(texImage->GetHeight());
    // The part of the source left of the image is trimmed: x -4 with w 20 becomes x 0 with w 16.
    // The destination keeps its size, so what remains is stretched over it.
    if (x < 0) {
      w += x;
      x = 0;
    }
    if (y < 0) {
      h += y;
      y = 0;
    }
    if (x + w > iw) w = iw - x;
    if (y + h > ih) h = ih - y;
    // A source wholly outside the image ends with a width or height of zero or less. The result is
    // kept with the rectangle and tested below.
    cache.Valid = w > 0 && h > 0;
    cache.LimitedArea = w * h;
    if (cache.Valid) {
      const auto tw = static_cast<float>(texImage->image_->Width());
      const auto th = static_cast<float>(texImage->image_->Height());
      const float tx = x + kTexelInsetStart, ty = y + kTexelInsetStart;
      const float tww = w - kTexelInsetSize, thh = h - kTexelInsetSize;
      const float left = tx / tw;
      // Texture v runs upwards while source y runs downwards. With th 64, y 0 and h 16, top is
      // 48.005 / 64 and bottom is 63.995 / 64, so uv.bottom is the upper edge of the picture.
      const float top = (th - thh - ty) / th;
      uv.Set(left, top, left + tww / tw, top + thh / th);
    }
  }
  if (!cache.Valid) {
    cache.Empty = true;
    return;
  }

  // The quad grows evenly on all sides with the same texture area: an expansion of 1 turns x 5,
  // width 10 into x 4.5, width 11.
  const float e = imageExpand_;
  const float qx = dx - e / 2, qy = dy - e / 2, qw = width + e, qh = height + e;
  const bool noLocalMatrix = localMatrixIndex_ < 0 && localCoordinateCount_ == 0;
  // The direct GUI call takes an upright rectangle and no material of ours. Local matrices, other
  // blend modes, forced materials and figure clips therefore need the other path.
  if (guiMode && renderIsReplace_ && (blendMode_ == BLEND_NONE || blendMode_ == BLEND_GRAYSCALE) &&
      !renderForceMaterial_ && noLocalMatrix && !setFigureClip_ && !useFigureClip_) {
    UpdateGUIGroup();
    const Ref<graphics::RectangleF> r = GetTransRectGUI(qx, qy, qw, qh, transRectTmp_);
    host::gui::DrawTexture(r->ToRect(), *texImage->image_,
                           {uv.left, uv.top, uv.Width(), uv.Height()});
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(Log::ImageEntryName(texImage->name_), 1);
  } else {
    Quad corners;
    // While this flag is set during a fill, GetTransRectGL reads and records gravity points. The
    // guard clears it so that other callers of GetTransRectGL leave them alone.
    callDrawBitmap_ = true;
    {
      ScopeGuard flag([&] { callDrawBitmap_ = false; });
      GetTransRectGL(qx, qy, qw, qh, corners, true, gravity);
    }
    // In GUI mode the quad is issued at once through a material pass, so cached mesh builders
    // cannot serve it and the passes are walked each time.
    if (!usable || guiMode) {
      // The stencil must be brought in line before new quads are added, because this call may
      // flush the geometry collected under the old clip.
      UpdateGLClip();
      const auto passes = GetRenderPass(texImage);
      cache.Count = static_cast<int32_t>(passes.size());
      const Ptr<MaterialManager> materials = MaterialManager::GetInstance();
      for (size_t i = 0; i < passes.size(); ++i) {
        const Ptr<RenderPass> pass = passes[i];
        const std::span<const EngineColor> colors = pass->Begin();
        ScopeGuard end([&] { pass->End(); });
        const EngineColor c = colors[0];
        cache.Colors[i] = c;
        const Ptr<Material> material =
            pass->Material ? materials->GetMaterial(pass->Material, texImage)
                           : materials->GetMaterial(this, texImage, c.a, false,
                                                    pass->opaqueTransOrder_, false, false, false);
        if (guiMode) {
          material->SetPass(0);
          im::Begin(im::Mode::kQuads);
          im::Color(c);
          // The corners run top left, top right, bottom right, bottom left. The first two take
          // uv.bottom, which is the picture's upper edge.
          const std::array<std::array<float, 2>, 4> tex = {
              {{uv.left, uv.bottom}, {uv.right, uv.bottom}, {uv.right, uv.top}, {uv.left, uv.top}}};
          for (int32_t k = 0; k < 4; ++k) {
            im::TexCoord(tex[k][0], tex[k][1]);
            im::Vertex(corners[k].x, corners[k].y, corners[k].z);
          }
          im::End();
          if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(Log::ImageEntryName(texImage->name_), 1);
        } else {
          const Ptr<MeshBuilder> builder = manager->GetMeshBuilder(material);
          cache.Meshes[i] = builder;
          builder->AddQuad(corners, uv.left, uv.top, uv.Width(), uv.Height(), c);
        }
      }
      cache.Image = texImage;
      // Cleared after the last pass, so an exception part way through leaves the cache unused.
      cache.Empty = false;
    } else {
      // The short path: texture, materials and builders are those of the previous draw, so one
      // quad per pass is appended with its stored colour.
      for (int32_t i = 0; i < cache.Count; ++i) {
        cache.Meshes[i]->AddQuad(corners, uv.left, uv.top, uv.Width(), uv.Height(),
                                 cache.Colors[i]);
      }
    }
  }

  // Comes after the quad so that texts and balloons lie over the picture, and before the guards
  // close the matrix block that dest is relative to.
  if (replay) ReplayRenderTasks(image, dest, source);
  if (Config::COUNT_ENABLE) {
    ++Config::drawImageCount_;
    Config::drawImageArea_ += static_cast<int32_t>(cache.LimitedArea);
    // The full image area is added once per checkCount_ value however often the image is drawn,
    // while the drawn area above is added for each draw.
    if (image->checkCount_ != Config::checkCount_) {
      Config::drawSourceImageArea_ += image->GetWidth() * image->GetHeight();
    }
  }
  image->checkCount_ = Config::checkCount_;
}

}  // namespace selka::tessel::ui
