// What the game surface draws with the areas that screens register: its own textures (arrows,
// plus and minus buttons, the slider knob, the marker frame), the slider and scroll-bar tracks,
// the blinking and pulsing highlights of selectable areas and the light of a pressed one, and the
// animated frame around the marked area, drawn at the end of the frame over everything else.

#include <algorithm>
#include <cmath>

#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/state/field_screen.h"
#include "game/state/sub_screen.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "library/app/dialog.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/input/touch/motion_event.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::surface {

using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::Seb;

namespace {

// Textures are laid out for pictures three quarters the size they are drawn at.
constexpr float TEXTURE_SCALE = 0.75F;
// The pad's soft-key row in pad units.
constexpr int32_t SOFT_H = 46;
// The highlight colour of selectable areas; a full blink takes 45 frames of 4 degrees.
constexpr int32_t BLINK_FRAMES = 45;
constexpr float BLINK_DEGREES = 4.0F;
constexpr float PI = 3.14159265358979F;
// A pulsing outline steps in and out every 12 frames.
constexpr int32_t PULSE_FRAMES = 12;
// The marker frame's fading steps, and the size from which it is pulled in and slowed.
constexpr int32_t MARKER_FADE[6] = {255, 224, 192, 160, 128, 96};
constexpr int32_t MARKER_LARGE = 31;
constexpr int32_t MARKER_KIND_FRAME = 0;
constexpr int32_t kWrap = 2147483647;
// Arrows reach this much beyond their picture.
constexpr int32_t ARROW_OUTWARD = 30;
constexpr int32_t ARROW_INWARD = 10;
constexpr int32_t ARROW_EXTRA_H = 20;
// A held scroll bar keeps the finger anywhere in this band around it.
constexpr int32_t BAND_LEFT = 30;
constexpr int32_t BAND_WIDTH = 125;
constexpr int32_t BAND_TOP = 1000;
constexpr int32_t BAND_HEIGHT = 2000;
constexpr int32_t THUMB_AREA_WIDTH = 5;

int32_t Low16(int32_t v) { return static_cast<int16_t>(v & 0xFFFF); }
int32_t ArgOf(Ptr<TouchOption> opt, int32_t index, int32_t missing) {
  if (opt == nullptr || opt->args.IsNull() || opt->args.Length() <= index) return missing;
  return opt->args[index];
}
bool IsLeftFrame(int32_t frame) { return frame == 0 || frame == 3; }

}  // namespace

// ---- sizes ----

int32_t GameView::GetSideSoftHeight(bool force) {
  Ptr<GamePad> pad = SurfaceManager::gpad_;
  if (pad == nullptr || (!force && pad->mode_ != GamePad::MODE_OVERLAP)) return 0;
  return static_cast<int32_t>(pad->GetScaleRatio() * SOFT_H / scaleRatio_);
}

// ---- textures ----

Array<float> GameView::GetImageRect(int32_t imgId) {
  const int32_t* t = TEXTURES[imgId];
  GetImageRect_result[0] = static_cast<float>(t[T_X]) * TEXTURE_SCALE;
  GetImageRect_result[1] = static_cast<float>(t[T_Y]) * TEXTURE_SCALE;
  GetImageRect_result[2] = static_cast<float>(t[T_W]) * TEXTURE_SCALE;
  GetImageRect_result[3] = static_cast<float>(t[T_H]) * TEXTURE_SCALE;
  return GetImageRect_result;
}

void GameView::DrawImage(Ptr<Graphics> g, float x, float y, int32_t imgId) {
  const int32_t* t = TEXTURES[imgId];
  DrawScaledImage(g, x, y, static_cast<float>(t[T_W]) * TEXTURE_SCALE,
                  static_cast<float>(t[T_H]) * TEXTURE_SCALE, imgId);
}

// Pictures packed at another resolution than their nominal one scale their source rectangles;
// a picture missing from the archive draws nothing.
void GameView::DrawScaledImage(Ptr<Graphics> g, float x, float y, float w, float h, int32_t imgId) {
  const int32_t* t = TEXTURES[imgId];
  Ptr<Image> image = images_[t[T_IMG]];
  if (image == nullptr) return;
  const float r = static_cast<float>(image->GetWidth()) / static_cast<float>(IMAGE_WIDTH[t[T_IMG]]);
  auto src = [r](int32_t v) { return FloatToInt(r * static_cast<float>(v) + 0.5F); };
  g->DrawScaledImage(image, x + static_cast<float>(t[T_X]) * TEXTURE_SCALE,
                     y + static_cast<float>(t[T_Y]) * TEXTURE_SCALE, w, h, src(t[T_U]), src(t[T_V]),
                     static_cast<float>(src(t[T_W])), static_cast<float>(src(t[T_H])));
}

// ---- decorations of one area ----

// A negative value is a mistake of the screen that registered it; while logging, it stops the
// game with a message so that it is found.
bool GameView::RejectValue(int32_t value) {
  if (value >= 0 || !Config::PRINT) return false;
  const String text =
      selka::tessel::util::Language::TranslateText(u"valueの値が不正です(value=", true) +
      String::FromInt(value) + u")";
  selka::tessel::util::Log::Info(text);
  Ref<selka::tessel::ui::Dialog> dialog = New<selka::tessel::ui::Dialog>(
      selka::tessel::ui::Dialog::DIALOG_INFO, u"GameTouch._addTouch");
  dialog->SetText(text);
  dialog->Show();
  if (Ptr<selka::tessel::ui::IApplication> app = selka::tessel::ui::IApplication::GetCurrentApp()) {
    app->Terminate();
  }
  return true;
}

// Sliders, plus and minus buttons and scroll bars draw themselves and reshape their areas.
void GameView::DrawAreaKind(Ptr<Graphics> g, int32_t id, int32_t& x, int32_t& y, int32_t& w,
                            int32_t& h, int32_t value, Ptr<TouchOption>& opt) {
  switch (id) {
    case ID_TRACKBAR: {
      const int32_t c = y + (h - 4) / 2;
      g->FillRect(static_cast<float>(x + 1), static_cast<float>(c), static_cast<float>(w - 2), 4,
                  Rgb(30, 30, 30));
      g->FillRect(static_cast<float>(x), static_cast<float>(c + 1), static_cast<float>(w), 2,
                  Rgb(30, 30, 30));
      const int32_t steps = opt != nullptr && !opt->dragCell.IsNull() && opt->dragCell.Length() > 4
                                ? opt->dragCell[4]
                                : 1;
      const int32_t step = steps <= 1 ? 0 : IntDiv(w - 2, steps - 1);
      const int32_t current = Get(value);
      DrawImage(g, static_cast<float>(x + step * current), static_cast<float>(c + 2),
                TEX_TRACK_BAR);
      x = x + step * current - 15;
      w = 32;
      break;
    }
    case ID_PLUS:
      DrawImage(g, static_cast<float>(x + 15), static_cast<float>(y + h / 2),
                CheckTouch(id, value) ? TEX_PLUS_L : TEX_PLUS);
      break;
    case ID_MINUS:
      DrawImage(g, static_cast<float>(x + w - 15), static_cast<float>(y + h / 2),
                CheckTouch(id, value) ? TEX_MINUS_L : TEX_MINUS);
      break;
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
      DrawScrollBarArea(g, id, x, y, w, h, value, opt);
      break;
    default:
      break;
  }
}

// A held bar takes the finger anywhere along a wide band; a free one is touched on its thumb.
void GameView::DrawScrollBarArea(Ptr<Graphics> g, int32_t id, int32_t& x, int32_t& y, int32_t& w,
                                 int32_t& h, int32_t value, Ptr<TouchOption>& opt) {
  const int32_t count = ArgOf(opt, 0, 0);
  const int32_t visible = ArgOf(opt, 1, 0);
  const bool held = count > visible && CheckFirstTouch(id, value);
  if (held) ClearMarker();
  const Array<int32_t> thumb = DrawVerticalScroll(g, x, y, w, h, Get(value), count - 1, visible,
                                                  held, id == ID_VSCROLLBAR ? 0 : 1);
  if (thumb.IsNull()) return;
  if (!held) {
    y = thumb[0];
    w = THUMB_AREA_WIDTH;
    h = thumb[1];
    return;
  }
  if (count - visible <= 0) return;
  if (opt == nullptr) opt = TouchOption::Create();
  opt->Flag(TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
  if (visible == 1) {
    opt->dragCell = Array<int32_t>::Of({x + g->GetOriginX(), y + g->GetOriginY(), w, h, 0, count});
  } else {
    const float grid = static_cast<float>(h - thumb[1]) / static_cast<float>(count - visible);
    opt->dragGridH = grid > 0 ? grid : 1;
  }
  x -= BAND_LEFT;
  y -= BAND_TOP;
  w = BAND_WIDTH;
  h = BAND_HEIGHT;
}

// The highlights, over the area or over the rectangle that its option names, which is relative
// to the drawing origin (ox, oy).
void GameView::DrawHighlights(Ptr<Graphics> g, int32_t id, int32_t x, int32_t y, int32_t w,
                              int32_t h, int32_t value, Ptr<TouchOption> opt, int32_t ox,
                              int32_t oy) {
  if (id == ID_DRUG_SEL2 || opt == nullptr) return;
  if (!opt->args.IsNull() && opt->args.Length() >= 4) {
    x = opt->args[0] + ox;
    y = opt->args[1] + oy;
    w = opt->args[2];
    h = opt->args[3];
  }
  const int32_t saved = g->GetColor();
  const int32_t highlight = Rgb(0, 149, 241);
  if (opt->Check(TouchOption::FLAG_MARKER) && CheckMarker(id, value) && !touch_) {
    AddDelayPaintBuffer(g, Array<int32_t>::Of({MARKER_KIND_FRAME, x, y, w, h}));
  }
  // A value of 0 names no kind, which the screen is not asked for.
  if (opt->Check(TouchOption::FLAG_TOUCH_F_RECT) &&
      (value == 0 || Low16(value) != Low16(Get(value)))) {
    const float theta = static_cast<float>(IntRem(loopFrame_, BLINK_FRAMES)) * BLINK_DEGREES;
    const int32_t a = FloatToInt(std::sin(theta * PI / 180.0F) * 255.0F);
    g->PushRenderMode(Graphics::OP_ADD, a, 255 - a);
    g->SetColor(highlight);
    g->DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w - 1),
                static_cast<float>(h - 1));
    g->PopRenderMode();
  }
  if (opt->Check(TouchOption::FLAG_TOUCH_RECT)) {
    const int32_t k = IntRem(IntDiv(loopFrame_, PULSE_FRAMES), 2);
    g->SetColor(highlight);
    g->DrawRect(static_cast<float>(x + k), static_cast<float>(y + k), static_cast<float>(w - 2 * k),
                static_cast<float>(h - 2 * k));
  }
  if (opt->Check(TouchOption::FLAG_TOUCH_LIGHT) && CheckTouch(id, value)) {
    g->PushRenderMode(Graphics::OP_ADD, 64, 255);
    g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                static_cast<float>(h), Rgb(255, 255, 255));
    g->PopRenderMode();
  }
  g->SetColor(saved);
}

void GameView::AddDelayPaintBuffer(Ptr<Graphics> g, const Array<int32_t>& paint) {
  Array<int32_t> entry(paint.Length() + 1);
  for (int32_t i = 0; i < paint.Length(); ++i) entry[i] = paint[i];
  entry[paint.Length()] = FloatToInt(g->GetScale() * 100);
  delayPaintBuffer_->AddElement(entry);
}

// ---- scroll bars ----

// The plain style is a thin line with caps; the framed style adds a frame and a lighter thumb.
Array<int32_t> GameView::DrawVerticalScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w,
                                            int32_t h, int32_t value, int32_t maximum,
                                            int32_t largeChange, bool touch, int32_t type) {
  const bool framed = type == 1;
  const int32_t b = framed ? x : x - 1;
  const int32_t a = framed ? w : w + 2;
  auto fill = [&](int32_t fx, int32_t fy, int32_t fw, int32_t fh, int32_t color) {
    g->FillRect(static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(fw),
                static_cast<float>(fh), color);
  };
  const int32_t track = framed ? Rgb(202, 150, 66) : Rgb(72, 33, 35);
  if (framed) {
    g->SetColor(Rgb(168, 95, 80));
    g->DrawRect(static_cast<float>(b), static_cast<float>(y - 1), static_cast<float>(a + 2),
                static_cast<float>(h + 2));
  }
  fill(b + a / 2, y, 1, h - 2, track);
  fill(b, y, a, 1, track);
  fill(b, y + h - 3, a, 1, track);
  const int32_t m = std::max(std::max(maximum, largeChange - 1), 0);
  const int32_t total = m + 1;
  const int32_t top = y + IntDiv(value * h, total);
  int32_t height = IntDiv(largeChange * h, total);
  if (top + height > y + h) height = y + h - top;
  if (height < 1) return nullptr;
  const int32_t heldColor = Rgb(240, 130, 0);
  int32_t body = heldColor;
  int32_t corner = heldColor;
  if (!touch) {
    body = framed ? Rgb(243, 210, 114) : Rgb(72, 33, 35);
    corner = framed ? Rgb(202, 150, 66) : Rgb(72, 33, 35);
  }
  fill(b, top, a, height, body);
  for (int32_t cx : {b, b + a - 1}) {
    for (int32_t cy : {top, top + height - 1}) fill(cx, cy, 1, 1, corner);
  }
  drawVerticalScroll_tmp[0] = top;
  drawVerticalScroll_tmp[1] = height;
  return drawVerticalScroll_tmp;
}

// ---- arrows of sprite-frame areas ----

// Page and step arrows are drawn centred on the frame's box and reach beyond their picture, so
// that a thumb finds them; up and down arrows grow towards where they point.
void GameView::DrawArrowArea(Ptr<Graphics> g, int32_t id, int32_t frame, int32_t value, int32_t& x,
                             int32_t& y, int32_t& ax, int32_t& ay, int32_t& aw, int32_t& ah) {
  const int32_t bx = ax - x;
  const int32_t by = ay - y;
  const int32_t bw = aw;
  const int32_t bh = ah;
  switch (id) {
    case ID_DLGPAGE:
    case ID_ARROW:
    case ID_ARROWPRESS:
    case ID_ARROWPRESS_L:
    case ID_ARROWPRESS_R: {
      const bool left = IsLeftFrame(frame);
      const bool pressed = CheckTouch(id, value);
      const int32_t tex = left ? (pressed ? TEX_LEFT_ARW_L : TEX_LEFT_ARW)
                               : (pressed ? TEX_RIGHT_ARW_L : TEX_RIGHT_ARW);
      const Array<float> r = GetImageRect(tex);
      x += FloatToInt(static_cast<float>(bx + bw / 2) - (r[0] + r[2] * 0.5F));
      y += FloatToInt(static_cast<float>(by + bh / 2) - (r[1] + r[3] * 0.5F));
      ax = FloatToInt(r[0] + static_cast<float>(x));
      ay = FloatToInt(r[1] + static_cast<float>(y));
      aw = FloatToInt(r[2]);
      ah = FloatToInt(r[3]);
      if (id != ID_DLGPAGE) {
        const bool leftward = id == ID_ARROWPRESS_L || (id != ID_ARROWPRESS_R && left);
        ax -= leftward ? ARROW_OUTWARD : ARROW_INWARD;
        ay -= ARROW_INWARD;
        aw += ARROW_OUTWARD + ARROW_INWARD;
        ah += ARROW_EXTRA_H;
      }
      DrawImage(g, static_cast<float>(x), static_cast<float>(y), tex);
      break;
    }
    case ID_ARROW_UD:
    case ID_ARROW_UD_PRESS: {
      const bool up = frame == 2;
      const bool pressed = CheckTouch(id, value);
      const int32_t tex =
          up ? (pressed ? TEX_UP_ARW_L : TEX_UP_ARW) : (pressed ? TEX_DOWN_ARW_L : TEX_DOWN_ARW);
      DrawImage(g, static_cast<float>(x), static_cast<float>(y), tex);
      ax -= 8;
      aw += 20;
      ah += 30;
      if (up) ay -= 30;
      break;
    }
    default:
      break;
  }
}

// ---- the marker frame ----

// Three stretched pieces around the marked area, fading in steps; larger areas are framed a
// little inside and pulse more slowly.
void GameView::DrawMarkerFrame(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  int32_t m = 2;
  if (w >= MARKER_LARGE && h >= MARKER_LARGE) {
    x += 4;
    y += 3;
    w -= 8;
    h -= 6;
    m = 3;
  }
  const int32_t f = IntRem(IntDiv(markComponentFrame_, m), 6);
  g->SetRenderMode(Graphics::OP_ADD, MARKER_FADE[f], 255 - MARKER_FADE[f]);
  auto pieces = [&](int32_t grow) {
    const auto top = static_cast<float>(y - 3 - grow);
    const auto height = static_cast<float>(h + 6 + 2 * grow);
    DrawScaledImage(g, static_cast<float>(x - 3 - grow), top, 5, height, TEX_MARKER_LEFT);
    DrawScaledImage(g, static_cast<float>(x + 2), top, static_cast<float>(w - 4 + 2 * grow), height,
                    TEX_MARKER_CENTER);
    DrawScaledImage(g, static_cast<float>(x + w - 2 + grow), top, 5, height, TEX_MARKER_RIGHT);
  };
  pieces(0);
  if (f > 0) pieces(f);
  g->SetRenderMode(Graphics::OP_REPL, 255, 0);
}

void GameView::DrawDelayPaint(Ptr<Graphics> g) {
  const float scale = selka::tessel::ui::IApplication::GetScaleRatio(false);
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  const float oldScale = g->GetScale();
  g->SetOrigin(
      static_cast<float>(static_cast<int32_t>(static_cast<float>(x_) * 100 / scale + 0.01F)),
      static_cast<float>(static_cast<int32_t>(static_cast<float>(y_) * 100 / scale + 0.01F)));
  for (int32_t i = 0; i < delayPaintBuffer_->Size(); ++i) {
    const Array<int32_t> e = delayPaintBuffer_->ElementAt(i);
    g->Scale(static_cast<float>(e[5]) / 100);
    if (e[0] == MARKER_KIND_FRAME) DrawMarkerFrame(g, e[1], e[2], e[3], e[4]);
  }
  markComponentFrame_ = markComponentFrame_ == kWrap ? 0 : markComponentFrame_ + 1;
  delayPaintBuffer_->RemoveAllElements();
  g->Scale(oldScale);
  g->SetOrigin(ox, oy);
}

// ---- the draw pass's overlays and the side-layout queries ----

void GameView::DrawDebugOverlays(Ptr<Graphics> g) {
  Ptr<GamePad> pad = SurfaceManager::gpad_;
  if (pad != nullptr && pad->visibleTouchRange_ && last_ != nullptr) {
    const float k = scaleRatio_ / 100;
    const int32_t red = Rgb(255, 0, 0);
    g->FillRect(static_cast<float>(x_), static_cast<float>(y_) + k * last_->GetY(),
                static_cast<float>(width_), 1, red);
    g->FillRect(static_cast<float>(x_) + k * last_->GetX(), static_cast<float>(y_), 1,
                static_cast<float>(height_), red);
  }
  if (!Config::SHOW_FPS) return;
  auto man = selka::tessel::form::FormManagerBase::GetInstance();
  const String fps = String::FromInt(man != nullptr ? man->GetFps() : 0);
  const String memory = String::FromInt(java::lang::JRuntime::GetRuntime()->FreeMemory());
  const auto fx = static_cast<float>(x_);
  const auto fy = static_cast<float>(y_);
  g->PushRenderMode(Graphics::OP_ADD, 128, 128);
  g->FillRect(fx, fy, 14, 14, Rgb(0, 0, 0));
  const float memoryWidth = g->StringWidthF(memory);
  g->FillRect(fx + 15, fy, memoryWidth + 2, 14, Rgb(0, 0, 0));
  g->PopRenderMode();
  g->SetColor(Rgb(255, 255, 255));
  g->DrawString(fps, fx + 1, fy + 1);
  g->DrawString(memory, fx + 16, fy + 1);
}

int32_t GameView::GetMouseWheelMode() {
  auto man = selka::tessel::form::FormManagerBase::GetInstance();
  Ptr<selka::tessel::form::FormBase> top = man != nullptr ? man->GetTopForm() : nullptr;
  if (top == nullptr) return 0;
  if (top->GetId() == main::AppData::FORMID_TITLE) return 1;
  const Ptr<main::FieldScreen> field = main::FieldScreen::Of(top);
  if (top->GetId() == main::AppData::FORMID_GAME && field != nullptr &&
      field->IsCameraNoneState()) {
    return 1;
  }
  return 0;
}

int32_t GameView::GetMouseWheelOrientation() {
  auto man = selka::tessel::form::FormManagerBase::GetInstance();
  Ptr<selka::tessel::form::FormBase> top = man != nullptr ? man->GetTopForm() : nullptr;
  const Ptr<main::SubScreen> sub = main::SubScreen::Of(top);
  if (sub != nullptr && sub->IsBattleView()) return 2;
  return SurfaceBase::GetMouseWheelOrientation();
}

// In the overlap layout the box follows the common set's side pieces, scaled to the surface.
Array<int32_t> GameView::GetSidePadOpenButtonBBox() {
  Array<int32_t>& box = sidePadOpenButtonBBox_;
  box[0] = width_;
  box[1] = FloatToInt(scaleRatio_ * static_cast<float>(main::FieldScreen::VIEW_Y + 15) / 100);
  box[2] = 0;
  box[3] = 0;
  Ptr<GamePad> pad = SurfaceManager::gpad_;
  Ptr<selka::tessel::ui::ResourceManager> com = main::AppData::GetInstance()->resCom_;
  if (pad == nullptr || pad->mode_ != GamePad::MODE_OVERLAP || com == nullptr) return box;
  const Array<int32_t> frame = com->seb[main::ResCom::RESCOM_SEB_SIDE_PAD]->GetSprite(0, 0);
  const Array<int32_t> button = com->seb[main::ResCom::RESCOM_SEB_SIDE_TAB]->GetSprite(0, 0);
  if (frame.IsNull() || button.IsNull() || frame[Seb::SP_TEX_ID] < 0) return box;
  const float h80 = static_cast<float>(frame[Seb::SP_H]);
  const float e = static_cast<float>(com->img[frame[Seb::SP_TEX_ID]]->GetHeight()) / h80;
  const float f = static_cast<float>(height_) / (e * h80);
  const int32_t l = FloatToInt(e * 10);
  auto scaled = [&](int32_t v) {
    return IntDiv(FloatToInt(f * e * static_cast<float>(v)) * l, 10);
  };
  box[0] += scaled(button[Seb::SP_TRANS_X]);
  box[1] += scaled(button[Seb::SP_TRANS_Y]);
  box[2] = scaled(button[Seb::SP_W]);
  box[3] = scaled(button[Seb::SP_H]);
  return box;
}

}  // namespace marrowtide::surface
