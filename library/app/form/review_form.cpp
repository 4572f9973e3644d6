/*
 * Runs a window that asks the player for a review, from fade-in to closing. Update first counts
 * fadeFrame_ up and reads no keys until it becomes -1; after that the select key opens the store
 * page, and a second press closes the screen. Draw follows the same two fields: fadeFrame_ chooses
 * between the bare dimming and the full window, and result_ chooses the request or the thanks
 * texts. Draw also registers the touch area, whose value goes through the base class's touch
 * handling when its id is one that the base handles.
 */
#include "library/app/form/review_form.h"

#include "library/app/i_application.h"
#include "library/app/review_manager.h"
#include "library/input/canvas.h"
#include "library/media/seb.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/graph.h"

namespace selka::tessel::form {

using common::cfg::Config;
using R::Library::Zudovave;
using ui::Canvas;
using ui::Graphics;
using ui::ReviewManager;

namespace {

constexpr int32_t INPUT_GUARD_MS = 100;
constexpr int32_t DIM_ALPHA = 128;
// Length handed to the easing of the dimming. It is separate from FRAME_MAX, which decides when
// the fade phase ends.
constexpr int32_t FADE_LENGTH = 10;
constexpr int32_t LINE_SPACE = 6;
constexpr int32_t CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
// The library image of the window's tiles, 16 pixels square; the title bar's are 20 high.
constexpr int32_t WINDOW_IMAGE = 34;
constexpr int32_t TILE = 16;
constexpr int32_t TITLE_TILE_H = 20;
// The title bar's tiles start below the three 16-pixel rows of the window tiles, 3 x 16 = 48.
constexpr int32_t TITLE_ROW = 48;
// The window is 200 x 130; the window's touch area reaches down over the button.
constexpr int32_t WINDOW_W = 200;
constexpr int32_t WINDOW_H = 130;
// Measured from the window's top at cy - 65, the area ends at cy + 81, 16 pixels below the
// window's edge at cy + 65.
constexpr int32_t WINDOW_TOUCH_H = 146;
// Frames of the library's review sheet.
constexpr int32_t MASCOT_FRAME = 12;
constexpr int32_t BALLOON_FRAME = 14;
constexpr int32_t POINTER_FRAME = 15;
constexpr int32_t MASCOT_STEP = 10;

}  // namespace

ReviewForm::ReviewForm() : LibraryFormBase(FORMID_REVIEW) {}

ReviewForm::ReviewForm(int32_t viewW, int32_t viewH, int32_t touchDlgCmd) : ReviewForm() {
  viewW_ = viewW;
  viewH_ = viewH;
  touchDlgCmd_ = touchDlgCmd;
}

void ReviewForm::SetTitleColor(int32_t r, int32_t g, int32_t b, int32_t a) {
  titleColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}
void ReviewForm::SetFukidashiColor(int32_t r, int32_t g, int32_t b, int32_t a) {
  fukidashiColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}
void ReviewForm::SetSelectColor(int32_t r, int32_t g, int32_t b, int32_t a) {
  selectColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}
void ReviewForm::SetWriteColor(int32_t r, int32_t g, int32_t b, int32_t a) {
  writeColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}

// fadeFrame_ is not reset here, so a form whose fade has already finished shows Back at once.
bool ReviewForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  result_ = RESLUT_NONE;
  // Back is offered once the window has faded in.
  Canvas::GetInstance()->SetSoftLabel(Canvas::SOFT_KEY_2,
                                      fadeFrame_ >= 0 ? String(u"") : String(SOFT_BACK));
  return true;
}

bool ReviewForm::Update() {
  LibraryFormBase::Update();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (fadeFrame_ >= 0) {
    // The fade ends when the count reaches FRAME_MAX. -1 marks it as done, and the input guard and
    // the Back label are set in that same update; keys are first read in the next one.
    if (++fadeFrame_ > FRAME_MAX - 1) {
      fadeFrame_ = -1;
      canvas->SetInputGuard(INPUT_GUARD_MS);
      canvas->SetSoftLabel(Canvas::SOFT_KEY_2, SOFT_BACK);
    }
    return true;
  }
  // Keeps the animation count in 0 to FRAME_MAX - 1, which also bounds the mascot frame that Draw
  // derives from it.
  frame_ = (frame_ + 1) % FRAME_MAX;
  if (canvas->CheckKeyPulse(KEY_SELECT)) {
    // The first press opens the store and sets result_, so the next press lands here and closes
    // the screen with the review result kept.
    if (result_ == RESLUT_REVIEW) {
      Pop();
    } else {
      Review();
    }
  }
  if (IsPushSoftLabel(SOFT_BACK, 0)) Close(RESLUT_CANCEL);
  return true;
}

// The store opens once; the screen stays to thank the player.
void ReviewForm::Review() {
  // Setting result_ is what switches Draw to the thanks texts and the larger touch area. The
  // manager is moved to its finish state already here, not when the screen closes.
  Canvas::OpenBrowser(Config::URL_REVIEW);
  result_ = RESLUT_REVIEW;
  ReviewManager::ChangeState(ReviewManager::STATE_FINISH, 0);
}

// A cancel puts the manager into the same finish state as a review; result_ is what tells the two
// apart.
void ReviewForm::Close(int32_t result) {
  result_ = result;
  ReviewManager::ChangeState(ReviewManager::STATE_FINISH, 0);
  Pop();
}

void ReviewForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  // Positions below count from the view's corner, so the caller's origin is saved and set to zero.
  // Both ways out of this method must put it back.
  g->SetOrigin(0, 0);
  const int32_t cx = viewW_ / 2;
  const int32_t cy = viewH_ / 2;
  const float appW = static_cast<float>(ui::IApplication::GetWidth());
  const float appH = static_cast<float>(ui::IApplication::GetHeight());
  // During the fade only the dimming is drawn and no touch area is added. The alpha eases from 0
  // towards DIM_ALPHA, the value that the finished window uses.
  if (fadeFrame_ >= 0) {
    const int32_t alpha = graph::Graph::Easing(0, DIM_ALPHA, FADE_LENGTH, fadeFrame_, 0);
    g->FillRect(0, 0, appW, appH, Graphics::GetColorOfRGB(0, 0, 0, alpha));
    g->SetOrigin(originX, originY);
    return;
  }
  g->FillRect(0, 0, appW, appH, Graphics::GetColorOfRGB(0, 0, 0, DIM_ALPHA));
  DrawWindow(g, cx, cy);
  g->DrawString(titleMessage_, static_cast<float>(cx), static_cast<float>(cy - 61),
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, titleColor_);

  const bool reviewed = result_ == RESLUT_REVIEW;
  // Without the sheet the mascot, balloon, balloon text and pointer are left out, while the title
  // and button are still drawn.
  if (Ptr<ui::Seb> sheet = Zudovave::Review()) {
    // The mascot changes picture every 10 counts: 0 to 9 give frame 12, 10 to 19 give frame 13.
    sheet->Draw(g, static_cast<float>(cx - 90), static_cast<float>(cy - 43),
                MASCOT_FRAME + frame_ / MASCOT_STEP, 0);
    if (fukidashiVisible_) {
      // The offsets move the balloon and its text together; the text box starts 6 pixels right of
      // and 4 below the balloon's position.
      const int32_t bx = cx + fukidashiOffsetX_;
      const int32_t by = cy + fukidashiOffsetY_;
      sheet->Draw(g, static_cast<float>(bx - 90), static_cast<float>(by - 34), BALLOON_FRAME, 0);
      ui::TextLayout::Draw(g, reviewed ? thanksMessage_ : fukidashiMessage_,
                           static_cast<float>(bx - 84), static_cast<float>(by - 30), 168, 14,
                           fukidashiColor_, LINE_SPACE, CENTRED, false);
    }
  }
  // The button is 120 x 16 around the centre line; its label uses the same box, so the two must be
  // moved together.
  g->FillRect(static_cast<float>(cx - 60), static_cast<float>(cy + 43), 120, 16, selectColor_);
  ui::TextLayout::Draw(g, reviewed ? endMessage_ : writeMessage_, static_cast<float>(cx - 60),
                       static_cast<float>(cy + 43), 120, 16, writeColor_, LINE_SPACE, CENTRED,
                       false);
  if (Ptr<ui::Seb> sheet = Zudovave::Review()) {
    // Nudges the pointer one pixel to the right in the second half of every 10 counts: 0 for
    // counts 0 to 4, 1 for 5 to 9.
    const int32_t d = frame_ % MASCOT_STEP >= 5 ? 1 : 0;
    sheet->Draw(g, static_cast<float>(cx - 74 + d), static_cast<float>(cy + 46), POINTER_FRAME, 0);
  }
  // After the review a touch anywhere in the view counts; before it, just the window's area. This
  // AddTouch adds no origin, which fits the zero origin set above.
  if (reviewed) {
    AddTouch(touchDlgCmd_, 0, 0, viewW_, viewH_, VALUE_SELECT, nullptr);
  } else {
    AddTouch(touchDlgCmd_, cx - WINDOW_W / 2, cy - WINDOW_H / 2, WINDOW_W, WINDOW_TOUCH_H,
             VALUE_SELECT, nullptr);
  }
  g->SetOrigin(originX, originY);
}

// 16-pixel corners, stretched edges and middle, and a 20-pixel title bar over the top row.
void ReviewForm::DrawWindow(Ptr<Graphics> g, int32_t cx, int32_t cy) {
  const Array<Ref<ui::Image>> images = Zudovave::img();
  // Without the tile image the frame is skipped, and Draw goes on with the texts and the button
  // over the dimming.
  if (images.IsNull() || images.Length() <= WINDOW_IMAGE || !images[WINDOW_IMAGE]) return;
  Ptr<ui::Image> kit = images[WINDOW_IMAGE];
  const int32_t left = cx - WINDOW_W / 2;
  const int32_t top = cy - WINDOW_H / 2;
  // The stretched middle is 200 - 32 = 168 wide and 98 high. With cx = 120 the window starts at
  // 20, its right column at 204, and it ends at 220.
  const int32_t innerW = WINDOW_W - 2 * TILE;
  const int32_t innerH = WINDOW_H - 2 * TILE;
  const int32_t right = left + TILE + innerW;
  const int32_t bottom = top + TILE + innerH;
  // Arguments are the target position and size, then the source position and size. A target larger
  // than its source stretches the tile.
  const auto tile = [&](int32_t dx, int32_t dy, int32_t w, int32_t h, int32_t sx, int32_t sy,
                        int32_t sw, int32_t sh) {
    g->DrawScaledImage(kit, static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(w),
                       static_cast<float>(h), sx, sy, static_cast<float>(sw),
                       static_cast<float>(sh));
  };
  tile(left, top, TILE, TILE, 0, 0, TILE, TILE);
  tile(left + TILE, top, innerW, TILE, TILE, 0, TILE, TILE);
  tile(right, top, TILE, TILE, 2 * TILE, 0, TILE, TILE);
  tile(left, top + TILE, TILE, innerH, 0, TILE, TILE, TILE);
  tile(left + TILE, top + TILE, innerW, innerH, TILE, TILE, TILE, TILE);
  tile(right, top + TILE, TILE, innerH, 2 * TILE, TILE, TILE, TILE);
  tile(left, bottom, TILE, TILE, 0, 2 * TILE, TILE, TILE);
  tile(left + TILE, bottom, innerW, TILE, TILE, 2 * TILE, TILE, TILE);
  tile(right, bottom, TILE, TILE, 2 * TILE, 2 * TILE, TILE, TILE);
  // Drawn last, because the 20-pixel bar covers the 16-pixel top row and the first 4 pixels of the
  // middle.
  tile(left, top, TILE, TITLE_TILE_H, 0, TITLE_ROW, TILE, TITLE_TILE_H);
  tile(left + TILE, top, innerW, TITLE_TILE_H, TILE, TITLE_ROW, TILE, TITLE_TILE_H);
  tile(right, top, TILE, TITLE_TILE_H, 2 * TILE, TITLE_ROW, TILE, TITLE_TILE_H);
}

}  // namespace selka::tessel::form
