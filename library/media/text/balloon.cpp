// A balloon's settings and copies. Its drawing and the template image are in the pending layer.

#include "library/media/text/balloon.h"

#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/zudovave.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

using util::Language;

namespace {

// Room a side frame takes: its width and one pixel.
int32_t SideSpace(Ptr<ui::Seb> seb, int32_t frame) {
  // A side without a sheet takes no room. A frame 12 wide gives 13, and the odd pixel on the right
  // is the one DrawTextAndSpaces skips when it draws the right frame at `rightX + 1`.
  if (!seb) return 0;
  return seb->GetBoundingRect(frame)[2] + 1;
}

}  // namespace

// The text is set in the body and not in the initialiser list, so that it goes through
// Language::LT as any later SetText does.
Balloon::Balloon(const String& text, int32_t color)
    : TextColor(color),
      Seb(R::Library::Zudovave::Balloon()),
      leftSpaceRect_(New<graphics::RectangleF>()),
      rightSpaceRect_(New<graphics::RectangleF>()) {
  SetText(text);
}

// The space rectangles are new because a draw writes into them, and sharing them would let two
// balloons overwrite each other's areas. The font buffer, `queued_` and `queuedBorders_` are left
// at their defaults; QueueOnImage fills in the last two.
Balloon::Balloon(Ptr<Balloon> balloon)
    : TextColor(balloon->TextColor),
      Scale(balloon->Scale),
      Seb(balloon->Seb),
      FontSize(balloon->FontSize),
      WidthMax(balloon->WidthMax),
      Frame(balloon->Frame),
      scale2_(balloon->scale2_),
      isTail_(balloon->isTail_),
      leftSpace_(balloon->leftSpace_),
      rightSpace_(balloon->rightSpace_),
      topSpace_(balloon->topSpace_),
      bottomSpace_(balloon->bottomSpace_),
      isClip_(balloon->isClip_),
      shadowColor_(balloon->shadowColor_),
      isShadow_(balloon->isShadow_),
      leftSpaceSeb_(balloon->leftSpaceSeb_),
      leftSpaceSebFrame_(balloon->leftSpaceSebFrame_),
      rightSpaceSeb_(balloon->rightSpaceSeb_),
      rightSpaceSebFrame_(balloon->rightSpaceSebFrame_),
      render_(balloon->render_),
      render2_(balloon->render2_),
      maskList_(balloon->maskList_),
      clip_(balloon->clip_),
      leftSpaceRect_(New<graphics::RectangleF>()),
      rightSpaceRect_(New<graphics::RectangleF>()) {
  SetText(balloon->text_);
}

void Balloon::SetText(const String& text) { text_ = Language::LT(text, String(u"")); }

void Balloon::SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom,
                       BalloonRender render) {
  leftSpace_ = left;
  rightSpace_ = right;
  topSpace_ = top;
  bottomSpace_ = bottom;
  render_ = std::move(render);
  // DrawTextAndSpaces prefers `render2_` when both are set, so an earlier one left here would win
  // over the new `render_`.
  render2_ = nullptr;
  // Plain widths come without side frames. The frame numbers may stay, as they are not read while
  // the sheets are null.
  leftSpaceSeb_ = rightSpaceSeb_ = nullptr;
}

void Balloon::SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom,
                       BalloonRender2 render2) {
  // The typed empty BalloonRender selects the overload above, which clears both callbacks and the
  // sheets. `render2_` must therefore be stored after the call.
  SetSpace(left, right, top, bottom, BalloonRender());
  render2_ = std::move(render2);
}

void Balloon::SetSpace(Ptr<ui::Seb> leftSeb, int32_t leftFrame, Ptr<ui::Seb> rightSeb,
                       int32_t rightFrame, int32_t top, int32_t bottom, BalloonRender render) {
  SetSpace(SideSpace(leftSeb, leftFrame), SideSpace(rightSeb, rightFrame), top, bottom,
           std::move(render));
  // The sheets are stored after the widths are set, since that call resets them to null.
  leftSpaceSeb_ = leftSeb;
  leftSpaceSebFrame_ = leftFrame;
  rightSpaceSeb_ = rightSeb;
  rightSpaceSebFrame_ = rightFrame;
}

void Balloon::SetSpace(Ptr<ui::Seb> leftSeb, int32_t leftFrame, Ptr<ui::Seb> rightSeb,
                       int32_t rightFrame, int32_t top, int32_t bottom, BalloonRender2 render2) {
  SetSpace(leftSeb, leftFrame, rightSeb, rightFrame, top, bottom, BalloonRender());
  render2_ = std::move(render2);
}

void Balloon::SetClip(float x, float y, float width, float height) {
  // Kept as edges: x 10, y 5, width 100, height 20 becomes {10, 5, 110, 25}. A second call
  // replaces the clip, whereas AddMask adds to a list.
  clip_ = {x, y, x + width, y + height};
  isClip_ = true;
}

void Balloon::AddMask(float x, float y, float width, float height) {
  maskList_.push_back({x, y, x + width, y + height});
}

// The borders are static, so they hold for all balloons drawn or queued afterwards. NaN leaves an
// edge free; a single set border also turns off the template background in DrawBackground.
void Balloon::SetBorder(float left, float right, float top, float bottom) {
  borderLeft_ = left;
  borderRight_ = right;
  borderTop_ = top;
  borderBottom_ = bottom;
}

}  // namespace selka::tessel::ui
