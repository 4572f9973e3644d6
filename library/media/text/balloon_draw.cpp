// A balloon's drawing, its queueing on images and the template image of common backgrounds.

#include <algorithm>
#include <array>
#include <cmath>

#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/balloon.h"
#include "library/media/text/font.h"
#include "library/media/text/text_layout.h"
#include "library/media/zudovave.h"
#include "library/platform/selka_plugin.h"
#include "library/render/geometry/matrix.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/offscreen.h"
#include "library/util/selka_math.h"

namespace selka::tessel::ui {

using util::Language;

// The box of one draw, in the balloon's local units, and its clip and mask area.
struct Balloon::Box {
  // The anchor is the origin, so a box without borders has negative L and T: it lies above the
  // anchor and is centred on it.
  float L = 0, T = 0, W = 0, H = 0;
  // Widths of the left and right border columns, heights of the top and bottom border rows.
  float CL = 0, CR = 0, CT = 0, CB = 0;
  // The drawing clip, in units of the balloon's own scale: left, top, right, bottom.
  Edges clip;
};

namespace {

// Must ascend and have an even count: MakeTemplate puts entry i and its mirror from the end on one
// row. The pairs 0 and 110, 10 and 100, up to 50 and 60 all add up to 110, so the rows share one
// image width.
constexpr std::array<int32_t, 12> kTemplateWidths = {0,  10, 20, 30, 40,  50,
                                                     60, 70, 80, 90, 100, 110};

struct Corners {
  float CL = 0, CR = 0, CT = 0, CB = 0;
};

// Widths come from frames 0 and 2, heights from frames 0 and 6. Frame 8 is not measured, so it has
// to be as wide as frame 2 and as high as frame 6 to meet its neighbours.
Corners CornersOf(Ptr<ui::Seb> seb) {
  // Zero corners let Draw still lay out and draw the text of a balloon without a sheet.
  if (!seb) return {};
  return {static_cast<float>(seb->GetBoundingRect(0)[2]),
          static_cast<float>(seb->GetBoundingRect(2)[2]),
          static_cast<float>(seb->GetBoundingRect(0)[3]),
          static_cast<float>(seb->GetBoundingRect(6)[3])};
}

void DrawPiece(Ptr<Graphics> g, Ptr<ui::Seb> seb, float x, float y, int32_t frame) {
  Ptr<ResourceManager> set = seb->GetManager();
  if (!set) return;
  seb->DrawFrame(g, x, y, set->img, frame, -1);
}

// The eight border pieces and the fill of a box at (L, T), W by H.
void DrawNine(Ptr<Graphics> g, Ptr<ui::Seb> seb, float L, float T, float W, float H) {
  const Corners c = CornersOf(seb);
  // What the corners leave is tiled: with corners of 8 and W of 60 the middle is 44 wide. At zero
  // DrawRepeat's loops do not run.
  const float innerW = W - c.CL - c.CR;
  const float innerH = H - c.CT - c.CB;
  DrawPiece(g, seb, L, T, 0);
  // -1 stands for the piece's own height, so the top edge repeats along x only. The side pieces
  // pass -1 as width for the same reason.
  Balloon::DrawRepeat(g, L + c.CL, T, innerW, -1, seb, 1);
  DrawPiece(g, seb, L + W - c.CR, T, 2);
  Balloon::DrawRepeat(g, L, T + c.CT, -1, innerH, seb, 3);
  Balloon::DrawRepeat(g, L + c.CL, T + c.CT, innerW, innerH, seb, 4);
  Balloon::DrawRepeat(g, L + W - c.CR, T + c.CT, -1, innerH, seb, 5);
  DrawPiece(g, seb, L, T + H - c.CB, 6);
  Balloon::DrawRepeat(g, L + c.CL, T + H - c.CB, innerW, -1, seb, 7);
  DrawPiece(g, seb, L + W - c.CR, T + H - c.CB, 8);
}

// The tail at (tx, T + H - 4), when it fits inside the box's rounded ends.
void DrawTail(Ptr<Graphics> g, Ptr<ui::Seb> seb, float tx, float L, float T, float W, float H) {
  const float tailWidth = static_cast<float>(seb->GetBoundingRect(9)[2]);
  // The tail overlaps the last 4 units of the box and keeps 4 units clear of both ends. With L
  // -31, W 60 and a tail 10 wide at -5, it needs -5 >= -27 and 5 <= 25, and is drawn.
  if (tx >= L + 4 && tx + tailWidth <= L + W - 4) DrawPiece(g, seb, tx, T + H - 4, 9);
}

// Takes the matrix as column-major, with the translation in elements 12 and 13. The point lies at
// z 0 and there is no perspective division.
std::array<float, 2> MapPoint(const host::gpu::Matrix4& m, float x, float y) {
  return {m.m[0] * x + m.m[4] * y + m.m[12], m.m[1] * x + m.m[5] * y + m.m[13]};
}

bool Within(float v, float a, float b) { return v >= a && v <= b; }

}  // namespace

void Balloon::Draw(Ptr<Graphics> g, float x, float y) { Draw(g, x, y, host::gpu::Matrix4()); }

void Balloon::Draw(Ptr<Graphics> g, float x, float y, const host::gpu::Matrix4& matrix) {
  const String text = Language::LT(text_, String(u""));
  // Leaves before anything is pushed on `g`; from here on, each push needs its pop at the end of
  // the method.
  if (!g->IsGUI()) {
    QueueOnImage(g, x, y);
    return;
  }
  const float s = Scale * scale2_;
  g->PushMatrix(Matrix::ScaleTemporary(s, s, 0, 0));
  g->BeginLocalCoordination(x, y);

  // The largest size up to `FontSize` at which the text fits the width limit.
  fontBuf_ = g->GetFont(fontBuf_);
  int32_t fs = FontSize;
  // A limit of 0 means none, and sizes below 6 are used as they are.
  if (WidthMax > 0 && fs >= 6) {
    // Used when no size fits: from 9 the loop tries 9, 8, 7 and 6, then 5 is taken without
    // measuring, so the text may still exceed the limit.
    int32_t fit = 5;
    for (int32_t size = fs; size >= 6; --size) {
      fontBuf_->SetSize(size, false);
      if (static_cast<float>(fontBuf_->StringWidth(nullptr, text)) <=
          static_cast<float>(WidthMax) * Scale * scale2_) {
        fit = size;
        break;
      }
    }
    fs = fit;
  }
  g->PushFont(fs);
  // The loop leaves the buffer at the last size it tried, so the font is fetched again after the
  // push and before the width that decides the box.
  fontBuf_ = g->GetFont(fontBuf_);
  const int32_t tw = fontBuf_->StringWidth(nullptr, text);

  Box box;
  const Corners c = CornersOf(Seb);
  box.CL = c.CL;
  box.CR = c.CR;
  box.CT = c.CT;
  box.CB = c.CB;
  // An even inner width, 3 or 4 less than the text: 50 gives 46 and 51 gives 48. The text
  // overhangs into the corners by half the difference. DrawTextAndSpaces repeats this formula and
  // must stay in step with it. Short texts would go negative, hence the floor of 0.
  const int32_t iw = std::max(0, ((tw - 3) / 2) * 2);
  box.W = static_cast<float>(iw) + c.CL + c.CR + static_cast<float>(leftSpace_ + rightSpace_);
  box.H = c.CT + c.CB + static_cast<float>(topSpace_ + bottomSpace_);
  // A box 62 wide starts at -32. Its bottom edge lies at -2, which leaves the tail room to reach
  // down to the anchor.
  box.L = static_cast<float>(-(static_cast<int32_t>(box.W) / 2) - 1);
  box.T = -box.H - 2;
  // Brings a border into the box's units, relative to the anchor. With both scales 1 and a matrix
  // that leaves points as they are, a left border of 0 and an anchor at x 20 give -20, so a box
  // starting at -32 moves right by 12.
  const auto border = [&](float b, bool vertical) {
    if (vertical) return MapPoint(matrix, 0, b)[1] / Scale / Scale - y / Scale / Scale / scale2_;
    return MapPoint(matrix, b, 0)[0] / Scale / Scale - x / Scale / Scale / scale2_;
  };
  const std::array<float, 4> b = Borders();
  // Left comes before right and top before bottom: when the box is larger than the space between
  // two borders, the right and the bottom one win.
  if (!std::isnan(b[0])) box.L = std::max(box.L, border(b[0], false));
  if (!std::isnan(b[1])) box.L = std::min(box.L, border(b[1], false) - box.W);
  if (!std::isnan(b[2])) box.T = std::max(box.T, border(b[2], true));
  if (!std::isnan(b[3])) box.T = std::min(box.T, border(b[3], true) - box.H);

  // A hidden balloon skips the painting but not the pops below, and its Frame still advances.
  if (ClipAndMask(box, x, y, matrix)) {
    // ClipAndMask works in units divided by Scale, so the edges are multiplied back here.
    g->ClipRect(box.clip.left * Scale, box.clip.top * Scale,
                (box.clip.right - box.clip.left) * Scale, (box.clip.bottom - box.clip.top) * Scale,
                true);
    DrawBackground(g, box);
    DrawTextAndSpaces(g, box, fs, tw, text);
    g->PopClip();
  }

  // Undoes the pushes in reverse order, after the clip has been popped inside the block.
  g->PopFont();
  g->EndLocalCoordination();
  g->PopMatrix();
  ++Frame;
}

// Cuts the clip rectangle by the balloon's own clip and its masks, and returns false when a mask
// leaves no single rectangle to draw in. `box.clip` is written on success alone, so the caller
// must not read it after false.
bool Balloon::ClipAndMask(Box& box, float x0, float y0, const host::gpu::Matrix4& matrix) {
  float left = box.L / Scale;
  float top = box.T / Scale;
  float right = (box.L + box.W) / Scale;
  // The tail reaches 2 units below the box and counts as part of the balloon when masks are
  // tested.
  float bottom = (box.T + box.H + (isTail_ ? 2.0f : 0.0f)) / Scale;
  // Starts 200 units outside the balloon on all sides, so that an owner's drawing may run past the
  // box where no clip or mask is near.
  Edges clip{left - 200, top - 200, right + 200, bottom + 200};
  // The same conversion as `border` in Draw; the two must change together, or masks and borders
  // would no longer share a coordinate system with the box.
  const auto map = [&](const Edges& e) {
    const auto a = MapPoint(matrix, e.left, e.top);
    const auto b = MapPoint(matrix, e.right, e.bottom);
    const float ox = x0 / Scale / Scale / scale2_;
    const float oy = y0 / Scale / Scale / scale2_;
    return Edges{a[0] / Scale / Scale - ox, a[1] / Scale / Scale - oy, b[0] / Scale / Scale - ox,
                 b[1] / Scale / Scale - oy};
  };
  if (isClip_) {
    const Edges m = map(clip_);
    clip = {std::max(clip.left, m.left), std::max(clip.top, m.top), std::min(clip.right, m.right),
            std::min(clip.bottom, m.bottom)};
    // The balloon's edges shrink along with the clip, so the masks below are tested against the
    // part that can still be seen.
    left = std::max(left, m.left);
    top = std::max(top, m.top);
    right = std::min(right, m.right);
    bottom = std::min(bottom, m.bottom);
  }
  for (const Edges& mask : maskList_) {
    const Edges m = map(mask);
    if (math::SelkaMath::CheckHitRect(left, top, right - left, bottom - top, m.left, m.top,
                                      m.right - m.left, m.bottom - m.top)) {
      const bool leftIn = Within(left, m.left, m.right);
      const bool rightIn = Within(right, m.left, m.right);
      const bool topIn = Within(top, m.top, m.bottom);
      const bool bottomIn = Within(bottom, m.top, m.bottom);
      // The bottom lies outside the mask, so the one cut that leaves a rectangle is a mask across
      // the whole top: what is below it stays. Any other overlap here hides the whole balloon.
      if (!bottomIn) {
        if (!(leftIn && rightIn && topIn)) return false;
        top = clip.top = m.bottom;
      } else if (leftIn && rightIn && !topIn) {
        // The mask covers the full width of the lower part. For a balloon from 0 to 60 across and
        // 0 to 16 down, a mask from -5 to 80 across and 10 to 30 down leaves the rows 0 to 10. The
        // next two cases do the same for the left and right parts.
        bottom = clip.bottom = m.top;
      } else if (leftIn && topIn && !rightIn) {
        left = clip.left = m.right;
      } else if (rightIn && topIn && !leftIn) {
        right = clip.right = m.left;
      } else {
        // Reached when the mask covers the balloon, or takes a lower corner or the middle of its
        // bottom edge.
        return false;
      }
      continue;
    }
    // A mask beside the balloon does not cut it, but limits the 200 unit margin. With the right
    // edge at 30 and a mask starting at 50, the clip ends at 50 instead of 230, so an owner's
    // drawing stays off the mask.
    const bool besideV = m.bottom >= top && m.top <= bottom;
    const bool besideH = m.right >= left && m.left <= right;
    if (besideV && m.right < left) {
      if (m.right > clip.left) clip.left = m.right;
    } else if (besideV && m.left > right) {
      if (m.left < clip.right) clip.right = m.left;
    } else if (besideH && m.bottom < top) {
      if (m.bottom > clip.top) clip.top = m.bottom;
    } else if (besideH && m.top > bottom) {
      if (m.top < clip.bottom) clip.bottom = m.top;
    }
  }
  box.clip = clip;
  return true;
}

void Balloon::DrawBackground(Ptr<Graphics> g, const Box& box) {
  if (!Seb) return;
  const std::array<float, 4> b = Borders();
  const bool bordered = std::any_of(b.begin(), b.end(), [](float v) { return !std::isnan(v); });
  // The template holds one sheet at one height with the tail in the middle. A border may have
  // moved the box away from the centre, and extra space above or below changes its height; both
  // need the pieces.
  if (HasTemplate() && !bordered && isTail_ && Seb == balloonTemplateSeb_ &&
      box.H == static_cast<float>(balloonTemplateHeight_)) {
    for (const Rect& r : balloonTemplateList_) {
      const float width = static_cast<float>(r.Width);
      // The list ascends, so the first wide enough entry is the narrowest. A box of 62 uses the 70
      // wide background, which sticks out by 4 on both sides. Up to 24 the width must match
      // exactly: 12 finds no entry and is built from pieces.
      if (width < box.W || (box.W <= 24 && width != box.W)) continue;
      g->DrawImage(balloonTemplateImage_, box.L - (width - box.W) / 2, box.T, r.X, r.Y, width,
                   static_cast<float>(r.Height));
      return;
    }
  }
  DrawNine(g, Seb, box.L, box.T, box.W, box.H);
  // The tail's place is fixed to the anchor and not to the box, so it goes on pointing there when
  // a border has shifted the box, and is left out when the box no longer spans it.
  if (isTail_) DrawTail(g, Seb, -5, box.L, box.T, box.W, box.H);
}

void Balloon::DrawTextAndSpaces(Ptr<Graphics> g, const Box& box, int32_t fs, int32_t tw,
                                const String& text) {
  const int32_t iw = std::max(0, ((tw - 3) / 2) * 2);
  // Half of what the text is wider than the inner width: for 50 against 46 it is 2, and the text
  // starts 2 units inside the left corner.
  const float h = static_cast<float>(tw - iw) / 2;
  const float yt = box.T + 4 + static_cast<float>(topSpace_);
  const float xt = box.L + box.CL + static_cast<float>(leftSpace_) - h;
  // Smaller text is lowered by half of what it lacks to size 9, so that it stays centred in the
  // line: size 7 moves down by 1.
  const float y = yt + static_cast<float>(9 - fs) * 0.5f;
  // Decided on the full text, so that the shadow, whose colour tags are removed, takes the same
  // drawing route as the text above it and lines up with it.
  const bool markup = text.View().find(u'<') != std::u16string_view::npos;
  const auto draw = [&](const String& str, float dy) {
    if (markup)
      g->DrawString2(str, xt, y + dy, Graphics::ANCHOR_TOP_LEFT);
    else
      g->DrawString(str, xt, y + dy, Graphics::ANCHOR_TOP_LEFT);
  };
  if (isShadow_) {
    // The earlier setting is kept and put back before the text itself is drawn, as the switch is
    // shared by all text layout.
    const bool pictographs = TextLayout::IsPictographVisible();
    TextLayout::SetPictographVisible(false);
    g->SetColor(shadowColor_);
    const String plain = TextLayout::RemoveColorTag(text);
    draw(plain, 0.5f);
    // A second pass closer to the text softens the shadow; weak devices are spared the extra
    // drawing.
    if (!native::SelkaPlugin::IsWeakDrawDevice()) draw(plain, 0.25f);
    TextLayout::SetPictographVisible(pictographs);
  }
  g->SetColor(TextColor);
  draw(text, 0);

  // The left space ends where the text starts and the right one begins where it ends. The shift by
  // `h` makes up for the text's overhang into the corners.
  const float leftX = box.L + box.CL - h;
  const float rightX = box.L + box.W - box.CR - static_cast<float>(rightSpace_) + h;
  const auto sideFrame = [&](Ptr<ui::Seb> seb, int32_t frame, float sx) {
    if (!seb) return;
    const Array<int16_t> r = seb->GetBoundingRect(frame);
    // The frame's own offset is taken off, so its visible part starts at `sx` and is centred on
    // the font's height.
    const float fy =
        yt - static_cast<float>(r[1]) + static_cast<float>(fontBuf_->GetHeight() - r[3]) * 0.5f;
    DrawPiece(g, seb, sx - static_cast<float>(r[0]), fy, frame);
  };
  sideFrame(leftSpaceSeb_, leftSpaceSebFrame_, leftX);
  sideFrame(rightSpaceSeb_, rightSpaceSebFrame_, rightX + 1);

  if (render2_ || render_) {
    // A default-constructed balloon has no rectangles yet. They are reused by later draws, so a
    // callback that keeps one will see it change.
    if (!leftSpaceRect_) leftSpaceRect_ = New<graphics::RectangleF>();
    if (!rightSpaceRect_) rightSpaceRect_ = New<graphics::RectangleF>();
    const float top = box.T + box.CT - 4;
    const float bottom = box.T + box.H - box.CB + 5;
    leftSpaceRect_->Set(leftX, top, leftX + static_cast<float>(leftSpace_), bottom);
    rightSpaceRect_->Set(rightX, top, rightX + static_cast<float>(rightSpace_), bottom);
    if (render2_)
      render2_(g, yt, leftSpaceRect_, rightSpaceRect_, Frame);
    else
      render_(g, yt, leftSpaceRect_, rightSpaceRect_);
  }
}

std::array<float, 4> Balloon::Borders() const {
  if (queued_) return queuedBorders_;
  return {borderLeft_, borderRight_, borderTop_, borderBottom_};
}

void Balloon::QueueOnImage(Ptr<Graphics> g, float x, float y) {
  Ptr<Image> image = g->GetRenderImage();
  // Without an image there is nothing to queue on, and Frame does not advance either.
  if (!image) return;
  if (!Draw_tmp) Draw_tmp = New<graphics::RectangleF>();
  // A 60 by 20 probe shows how far the current transform scales. The smaller ratio is taken: if it
  // comes out as 120 by 30, the balloon is scaled by 1.5 and not by 2.
  Ptr<graphics::RectangleF> r = g->GetTransRectGUI(0, 0, 60, 20, Draw_tmp);
  const float ratio = std::min(r->Width() / 60, r->Height() / 20);
  Ptr<Offscreen> offscreen = g->GetOffscreen();
  const float d = offscreen ? offscreen->useDensity : 1;
  Image::BalloonRenderTask task(this, x * d, y * d, offscreen);
  // These changes go to the task's own balloon, so the one that was asked to draw keeps its scale
  // and clip.
  task.Balloon->Scale *= ratio;
  task.Balloon->queued_ = true;
  task.Balloon->queuedBorders_ = Borders();
  // The context's clip goes before the image's clip, and either replaces a clip the balloon was
  // given itself.
  if (g->IsClipEnable()) {
    const std::array<int32_t, 4> clip = g->GetClip();
    task.Balloon->SetClip(static_cast<float>(clip[0]), static_cast<float>(clip[1]),
                          static_cast<float>(clip[2]), static_cast<float>(clip[3]));
  } else if (const std::array<float, 4>* clip = g->GetImageClip()) {
    task.Balloon->SetClip(std::trunc((*clip)[0]), std::trunc((*clip)[1]), std::trunc((*clip)[2]),
                          std::trunc((*clip)[3]));
  }
  image->AddBalloonRenderTask(task);
  ++Frame;
}

bool Balloon::HasTemplate() { return !balloonTemplateList_.empty() && balloonTemplateImage_; }

void Balloon::MakeTemplate() {
  // Emptied first, so that HasTemplate is false until a new template is complete; balloons drawn
  // meanwhile, or after a failure, are built from pieces.
  balloonTemplateList_.clear();
  if (balloonTemplateImage_) balloonTemplateImage_->Dispose();
  balloonTemplateImage_ = nullptr;
  Ptr<ui::Seb> seb = R::Library::Zudovave::Balloon();
  if (!seb) return;
  // The height of a box without top and bottom space, which is why DrawBackground compares box
  // heights with it.
  const int32_t h = seb->GetBoundingRect(0)[3] + seb->GetBoundingRect(6)[3];
  balloonTemplateSeb_ = seb;
  balloonTemplateHeight_ = h;
  const int32_t count = static_cast<int32_t>(kTemplateWidths.size());
  // Two backgrounds and a dividing column make 111 across, with one row for two widths: at h 16
  // that is 6 rows of 19, or 114 high.
  Ref<Image> image =
      Image::CreateImage(kTemplateWidths.front() + kTemplateWidths.back() + 1, (h + 3) * count / 2,
                         Image::Format::ARGB32, Image::Filter::Point);
  std::vector<Rect> list;
  bool rendered = false;
  Offscreen::Render(image, [&](Ptr<Graphics> g, Ptr<Offscreen>) {
    for (int32_t i = 0; i < count / 2; ++i) {
      // A row takes the box, 2 lines for the tail below it and 1 line as a gap. The entries are
      // therefore h + 2 high.
      const int32_t y = i * (h + 3);
      const int32_t first = kTemplateWidths[static_cast<size_t>(i)];
      const int32_t second = kTemplateWidths[static_cast<size_t>(count - 1 - i)];
      // Width 0 stands for no background; its row holds the 110 wide one alone, at x 0. In the
      // next row 10 lies at x 0 and 100 at x 11, one column apart.
      if (first != 0) {
        DrawTemplate(g, 0, static_cast<float>(y), static_cast<float>(first), static_cast<float>(h));
        list.push_back({0, y, first, h + 2, false});
      }
      const int32_t x = first == 0 ? 0 : first + 1;
      DrawTemplate(g, static_cast<float>(x), static_cast<float>(y), static_cast<float>(second),
                   static_cast<float>(h));
      list.push_back({x, y, second, h + 2, false});
    }
    // The rows produce 110, 10, 100, 20 and so on, while DrawBackground relies on ascending
    // widths.
    std::sort(list.begin(), list.end(),
              [](const Rect& a, const Rect& b) { return a.Width < b.Width; });
    rendered = true;
    return true;
  });
  // Stays false when the render callback did not run, and then the image is released instead of
  // being kept blank.
  if (!rendered) {
    image->Dispose();
    return;
  }
  image->SetName(u"Balloon");
  balloonTemplateImage_ = image;
  balloonTemplateList_ = std::move(list);
}

void Balloon::DrawTemplate(Ptr<Graphics> g, float x, float y, float width, float height) {
  Ptr<ui::Seb> seb = R::Library::Zudovave::Balloon();
  if (!seb) return;
  DrawNine(g, seb, x, y, width, height);
  // Centres the tail: at width 60 it starts 25 from the left. At width 10 it would start at the
  // edge, so DrawTail leaves it out.
  DrawTail(g, seb, x + width / 2 - 5, x, y, width, height);
}

void Balloon::DrawRepeat(Ptr<Graphics> g, float x, float y, float width, float height,
                         Ptr<ui::Seb> seb, int32_t frame) {
  const Array<int32_t> sp = seb->GetSprite(frame, 0);
  if (sp.IsNull() || sp.Length() < ui::Seb::SP_END) return;
  const float tileW = static_cast<float>(sp[ui::Seb::SP_W]);
  const float tileH = static_cast<float>(sp[ui::Seb::SP_H]);
  if (width == -1) width = tileW;
  if (height == -1) height = tileH;
  // Has to come before the loops, which advance by the tile size and would not end at zero.
  if (tileW <= 0 || tileH <= 0) return;
  Ptr<Image> image = seb->GetImage(sp[ui::Seb::SP_TEX_ID]);
  if (!image) return;
  for (float ty = 0; ty < height; ty += tileH) {
    // The last row and column are cut to what remains: a width of 44 with tiles of 16 draws 16, 16
    // and 12.
    const float th = std::min(tileH, height - ty);
    for (float tx = 0; tx < width; tx += tileW) {
      const float tw = std::min(tileW, width - tx);
      g->DrawImage(image, x + tx, y + ty, sp[ui::Seb::SP_U], sp[ui::Seb::SP_V], tw, th);
    }
  }
}

}  // namespace selka::tessel::ui
