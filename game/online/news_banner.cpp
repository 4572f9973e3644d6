/*
 * Shows a rotating strip of news banners, built once from the lists NewsForm holds, and turns keys
 * and touches on it into scrolling or opening a link. Update drives a cycle: a banner stands, its
 * introduction panel slides in and stands, then the next banner slides in; a scroll key jumps
 * straight to the banner slide. Draw reads the index, offsets and state that Update leaves behind,
 * and while nothing slides it also lays out the touch areas. These are registered at once or, with
 * AddTouchManually set, kept until the method of that name is called after Draw. Wherever the
 * banner is not visible, Update and the drawing do nothing.
 */
#include "game/online/news_banner.h"

#include <algorithm>

#include "game/online/news_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/lang/language.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace marrowtide::news {

using marrowtide::surface::GameView;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::graph::Graph;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Log;

namespace {

constexpr int32_t W = NewsBanner::Banner::Width;
constexpr int32_t H = NewsBanner::Banner::Height;
// A squarer screen than this draws the banner smaller.
constexpr float SQUARE_RATIO = 0.75f;
// Percentage applied to the requested scale: a drawingScale_ of 100 becomes 80 on a squarer
// screen.
constexpr int32_t SQUARE_SCALE = 80;
constexpr int32_t BAND_ALPHA = 128;
constexpr int32_t ARROW = 30;
constexpr int32_t ARROW_TOP = 20;
constexpr int32_t INTRO_EDGING = 80;
constexpr int32_t SLIDE_EDGING = 50;
constexpr int32_t SLIDE_EDGING_BACK = -100;
constexpr int32_t TEXT_BLACK = main::OpaqueRgb(0x1E1E1E);
constexpr int32_t AD_COLOUR = main::OpaqueRgb(0xFFD685);
constexpr int32_t WHITE = main::OpaqueRgb(0xFFFFFF);
// Touch types for GameView::AddTouch: the whole banner uses the click type, the two arrows the
// press type.
constexpr int32_t TOUCH_KEYCLICK = 4;
constexpr int32_t TOUCH_KEYPRESS = 5;

}  // namespace

NewsBanner::NewsBanner(int32_t drawingScale)
    : NewsBanner(KeyConfig::Default(), drawingScale, OptionFlags::None) {}

NewsBanner::NewsBanner(KeyConfig keyConfig, int32_t drawingScale, int32_t flag)
    : apdat_(main::AppData::GetInstance()),
      canvas_(Canvas::GetInstance()),
      view_(GameView::GetInstance()),
      keyConfig_(keyConfig),
      drawingScale_(drawingScale),
      flag_(flag) {
  // The layout is set up once here; its text is filled in by UpdateShown just before an
  // introduction slides in.
  textlayout_ = New<TextLayout>(true, false);
  textlayout_->SetLineSpace(2);
  textlayout_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  textlayout_->SetColor(TEXT_BLACK);
  textlayout_->SetSize(168, 49);
  textlayout_->SetFontSize(selka::tessel::util::Language::Japanese() ? 9 : 10);
  Ptr<system::form::NewsForm> news = system::form::NewsForm::GetInstance();
  const Array<Ref<selka::tessel::ui::Image>> images = news->GetBnrImgList();
  const Array<String> captions = news->GetBnrIntroList();
  const Array<String> intros = news->GetIntroList();
  const Array<String> urls = news->GetUrlList();
  // Returning here leaves recommendList_ empty, a state that Update, DrawInner and
  // AddTouchManually each test before they index it.
  if (images.IsNull() || captions.IsNull() || intros.IsNull() || urls.IsNull()) return;
  if (images.Length() > 0) sozaiImg_ = images[images.Length() - 1];
  // The last entry is the picture behind the introduction panel, not a banner.
  for (int32_t i = 0; i < captions.Length() - 1; ++i) {
    // An entry without a picture is dropped, so positions in recommendList_ can differ from those
    // in the source lists. DrawBanners relies on this when it reads the current picture's size
    // without a null test.
    if (i >= images.Length() || !images[i]) continue;
    recommendList_.emplace_back(images[i], captions[i], intros[i], urls[i]);
  }
}

bool NewsBanner::Visible() const {
  Ptr<GameView> view = GameView::GetInstance();
  // Shown in portrait only; a square view counts as too wide.
  if (view->GetGameWidth() >= view->GetGameHeight()) return false;
  if (HasFlag(OptionFlags::HideIfAdOff) && !Config::ADMOB_ENABLE) return false;
  return true;
}

int32_t NewsBanner::GetScale() const {
  Ptr<GameView> view = GameView::GetInstance();
  // The cast comes before the division, as an integer quotient would be 0 in portrait. A 600 by
  // 800 view gives exactly 0.75 and already takes the smaller scale.
  const float ratio =
      static_cast<float>(view->GetGameWidth()) / static_cast<float>(view->GetGameHeight());
  return ratio >= SQUARE_RATIO ? drawingScale_ * SQUARE_SCALE / 100 : drawingScale_;
}

int32_t NewsBanner::GetHeight(bool containsBg) const {
  return GetScale() * (containsBg ? H + 2 : H) / 100;
}

int32_t NewsBanner::ScrollFrames() const {
  Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  // One second's worth of frames, which is the length of a slide. The lower bound of 1 lets a
  // slide finish after one update when there is no manager or it reports no rate.
  return manager ? std::max(1, manager->GetFps()) : 1;
}

// 90 frames at 20 frames a second: four and a half seconds.
int32_t NewsBanner::WaitFrames() const { return ScrollFrames() * 100 / 20 * 90 / 100; }

// ---- update ----

void NewsBanner::StartSlide(int32_t type) {
  // The frame counter must restart here, since the introduction slide shares it. The index
  // recommend_ stays on the outgoing banner until the slide ends.
  state_ = State::ScrollingInBanner;
  recommendType_ = type;
  recommendFrame_ = 0;
}

// The service decides the link; only web and store addresses leave the game.
bool NewsBanner::IsOpenableLink(const String& url) {
  if (url.IsNull()) return false;
  std::u16string lower(url.View());
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  for (std::u16string_view scheme : {u"http://", u"https://", u"market://"}) {
    if (lower.starts_with(scheme) && lower.size() > scheme.size()) return true;
  }
  return false;
}

void NewsBanner::OpenCurrentLink() {
  if (!system::form::NewsForm::GetInstance()->isNewsActive()) return;
  // Needs a non-empty list; Update has tested that before control gets here.
  const String url = recommendList_[recommend_].Url;
  if (IsOpenableLink(url)) {
    Canvas::OpenBrowser(url);
  } else {
    Log::Info(u"news link not opened: " + url);
  }
}

void NewsBanner::UpdateShown() {
  // Next is tested before previous, so it wins if both keys are down. Neither key resets the
  // waiting counter; UpdateBannerSlide does that when the slide ends.
  if (canvas_->CheckKeyRepeat(keyConfig_.ScrollNext.KeyCode())) {
    StartSlide(RECOMMEND_TYPE_NEXT);
    canvas_->ClearKeyBuffer();
  } else if (canvas_->CheckKeyRepeat(keyConfig_.ScrollPrev.KeyCode())) {
    StartSlide(RECOMMEND_TYPE_PREV);
    canvas_->ClearKeyBuffer();
  } else if (canvas_->CheckKeyPulse(keyConfig_.OpenBrowser.KeyCode())) {
    OpenCurrentLink();
  } else {
    // Counts just the updates without a handled key. At 20 frames a second WaitFrames gives 90, so
    // the change comes on the 91st count.
    autoBannerScroll_ += 1;
    if (autoBannerScroll_ <= WaitFrames()) return;
    if (state_ == State::ShowingBanner) {
      state_ = State::ScrollingInIntro;
      recommendType_ = RECOMMEND_TYPE_NEXT;
      // The panel starts one full banner width to the right, outside the clip, so the first frame
      // drawn in the new state does not show it in place.
      introScrollX_ = W;
      recommendFrame_ = 0;
      // The wait for the next banner starts once the introduction is in.
      autoBannerScroll_ = 0;
      textlayout_->SetText(recommendList_[recommend_].Intro);
      textlayout_->Flush();
    } else {
      StartSlide(RECOMMEND_TYPE_NEXT);
    }
  }
}

void NewsBanner::UpdateIntroSlide() {
  const int32_t f = ScrollFrames();
  recommendFrame_ += 1;
  introScrollX_ = Graph::Easing(W, 0, f, recommendFrame_, INTRO_EDGING);
  // The frame rate is read afresh on each update and may drop during a slide, so the counter can
  // already be past f; a test for equality could miss the end.
  if (recommendFrame_ >= f) {
    recommendFrame_ = 0;
    state_ = State::ShowingIntro;
  }
}

void NewsBanner::UpdateBannerSlide() {
  const int32_t f = ScrollFrames();
  recommendFrame_ += 1;
  // Next moves towards negative x and previous towards positive x; DrawBanners places the incoming
  // banner on the opposite side to match.
  const int32_t d = recommendType_ == RECOMMEND_TYPE_PREV ? W : -W;
  recommendScrollX_ = Graph::Easing(0, d, f, recommendFrame_, SLIDE_EDGING);
  recommendScrollX2_ = Graph::Easing(0, d, f, recommendFrame_, SLIDE_EDGING_BACK);
  if (recommendFrame_ < f) return;
  const int32_t n = GetBannerCount();
  // Adding n before subtracting keeps the operand from going negative: with 3 banners, previous
  // from 0 gives (0 + 3 - 1) % 3 = 2. DrawBanners picks the incoming banner by the same formula,
  // and the two must agree or the picture would jump when the slide ends.
  recommend_ =
      recommendType_ == RECOMMEND_TYPE_NEXT ? (recommend_ + 1) % n : (recommend_ + n - 1) % n;
  recommendFrame_ = 0;
  recommendScrollX_ = 0;
  recommendScrollX2_ = 0;
  autoBannerScroll_ = 0;
  state_ = State::ShowingBanner;
}

void NewsBanner::Update() {
  if (recommendList_.empty() || !Visible()) return;
  switch (state_) {
    case State::ShowingBanner:
    case State::ShowingIntro:
      UpdateShown();
      break;
    case State::ScrollingInIntro:
      UpdateIntroSlide();
      break;
    case State::ScrollingInBanner:
      UpdateBannerSlide();
      break;
  }
}

// ---- drawing ----

float NewsBanner::DrawingRatio() const {
  Ptr<GameView> view = GameView::GetInstance();
  // The view's ratio loses its fraction first and the product is cut again, so the factor is a
  // whole number: a ratio of 3.5 at scale 80 gives 3 * 80 / 100 = 2.
  const int32_t whole = static_cast<int32_t>(view->GetScaleRatio());
  return static_cast<float>(whole * GetScale() / 100);
}

void NewsBanner::Draw(Ptr<Graphics> g, int32_t x, int32_t y, int32_t anchor, bool drawBg) {
  g->PushOrigin(0, 0, false);
  // Pops the origin even when drawing throws, so a failing banner does not shift what is drawn
  // after it.
  ScopeGuard pop([&] { g->PopOrigin(); });
  try {
    DrawInner(g, x, y, anchor, drawBg);
  } catch (const Exception& e) {
    if (Config::DEBUG) Log::Error(u"news banner", &e);
  }
}

void NewsBanner::DrawInner(Ptr<Graphics> g, int32_t x, int32_t y, int32_t anchor, bool drawBg) {
  // Cleared before any early return, so areas from an earlier frame do not outlive a banner that
  // is no longer drawn, and repeated draws do not pile up duplicates.
  touchCommands_.clear();
  if (!Visible()) return;
  const int32_t s = GetScale();
  Ptr<GameView> view = GameView::GetInstance();
  // The band is drawn before the scale changes, in the caller's coordinates, and appears even when
  // there are no banners.
  if (drawBg) {
    const int32_t h = s * H / 100;
    int32_t top = y;
    if (anchor & Graphics::ANCHOR_MIDDLE) {
      top = y - s * H / 200;
    } else if (anchor & Graphics::ANCHOR_BOTTOM) {
      top = y - h;
    }
    g->SetColor(0, 0, 0, BAND_ALPHA);
    g->FillRect(0, static_cast<float>(top), static_cast<float>(view->GetGameWidth()),
                static_cast<float>(h + 2));
  }
  if (recommendList_.empty()) return;
  const float oldScale = g->GetScale();
  g->Scale(DrawingRatio());
  // Converts the caller's position to banner units, which the new scale enlarges or shrinks again:
  // x = 120 at scale 80 becomes 150. The scale must not be 0 here.
  const int32_t sx = x * 100 / s;
  const int32_t sy = y * 100 / s;
  const int32_t m = 200 / s;
  int32_t left = sx;
  if (anchor & Graphics::ANCHOR_CENTER) {
    left = sx - W / 2;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    left = sx - W;
  }
  int32_t top = sy + m;
  if (anchor & Graphics::ANCHOR_MIDDLE) {
    top = sy + m - H / 2;
  } else if (anchor & Graphics::ANCHOR_BOTTOM) {
    top = sy + m - H;
  }
  g->PushClip(static_cast<float>(left), static_cast<float>(top), W, H);
  g->PushFont(8);
  // Undoes font, clip and scale in reverse order of setting them, on the normal path and on an
  // exception alike.
  ScopeGuard restore([&] {
    g->PopFont();
    g->PopClip();
    g->Scale(oldScale);
  });
  try {
    DrawBanners(g, left, top);
    if (state_ == State::ShowingBanner || state_ == State::ShowingIntro)
      AddTouchAreas(g, left, top);
  } catch (const Exception& e) {
    Log::Error(u"news banner", &e);
  }
}

void NewsBanner::DrawBanner(Ptr<Graphics> g, const Banner& banner, int32_t left, int32_t top,
                            int32_t w, int32_t h, bool caption) {
  // The picture is squeezed to W wide and half its own height. For h = 100 it is drawn 50 high and
  // the caption is centred at top + 42, 8 above its lower edge.
  g->DrawScaledImage(banner.Image, static_cast<float>(left), static_cast<float>(top), W,
                     static_cast<float>(h / 2), 0, 0, static_cast<float>(w), static_cast<float>(h));
  if (caption) {
    g->DrawString(banner.BnrIntro, static_cast<float>(left + W / 2),
                  static_cast<float>(top + h / 2 - 8),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, WHITE);
  }
}

void NewsBanner::DrawBanners(Ptr<Graphics> g, int32_t left, int32_t top) {
  const Banner& current = recommendList_[recommend_];
  // This size also cuts the source area out of the panel picture and the neighbour, so all the
  // pictures are expected to share one size.
  const int32_t w = current.Image->GetWidth();
  const int32_t h = current.Image->GetHeight();
  const bool shown = state_ != State::ScrollingInBanner;
  DrawBanner(g, current, left - recommendScrollX2_, top, w, h, shown);
  if (state_ == State::ScrollingInIntro || state_ == State::ShowingIntro) {
    if (sozaiImg_) {
      g->DrawScaledImage(sozaiImg_, static_cast<float>(left + introScrollX_),
                         static_cast<float>(top), W, static_cast<float>(h / 2), 0, 0,
                         static_cast<float>(w), static_cast<float>(h));
    }
    textlayout_->Draw(g, static_cast<float>(left + introScrollX_ + 24),
                      static_cast<float>(top + 3));
  }
  if (state_ == State::ScrollingInBanner) {
    const int32_t n = GetBannerCount();
    const bool next = recommendType_ == RECOMMEND_TYPE_NEXT;
    const Banner& neighbour =
        recommendList_[next ? (recommend_ + 1) % n : (recommend_ + n - 1) % n];
    if (neighbour.Image) {
      // Starts one banner width to the side and approaches left as recommendScrollX_ heads for -W
      // or W. It is drawn after the outgoing banner and so covers it where they overlap. With a
      // single banner the neighbour is that banner itself.
      DrawBanner(g, neighbour, left + recommendScrollX_ + (next ? W : -W), top, w, h, true);
    }
  }
  if (shown) {
    g->FillRect(static_cast<float>(left + 2), static_cast<float>(top), 16, 8,
                static_cast<int32_t>(0xFF000000));
    g->PushFont(5);
    g->DrawString(u"Ad", static_cast<float>(left + 10), static_cast<float>(top + 4),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, AD_COLOUR);
    g->PopFont();
  }
}

void NewsBanner::AddTouchAreas(Ptr<Graphics> g, int32_t left, int32_t top) {
  // The arrows lie inside the banner's own area, so priorities matter: with no flags the banner
  // gets the minimum and the arrows the maximum. TouchTopPriority puts all three at the top and
  // outranks TouchMinPriority, which lowers the arrows to the banner's level.
  const int32_t bannerFlag = HasFlag(OptionFlags::TouchTopPriority)
                                 ? TouchOption::FLAG_TOP_PRIORITY
                                 : TouchOption::FLAG_MIN_PRIORITY;
  int32_t arrowFlag = TouchOption::FLAG_MAX_PRIORITY;
  if (HasFlag(OptionFlags::TouchTopPriority)) {
    arrowFlag = TouchOption::FLAG_TOP_PRIORITY;
  } else if (HasFlag(OptionFlags::TouchMinPriority)) {
    arrowFlag = TouchOption::FLAG_MIN_PRIORITY;
  }
  const TouchCommand commands[] = {
      {TOUCH_KEYCLICK, left, top, W, H, keyConfig_.OpenBrowser.Value,
       Ref<TouchOption>(TouchOption::Create(bannerFlag))},
      {TOUCH_KEYPRESS, left, top + ARROW_TOP, ARROW, ARROW, keyConfig_.ScrollPrev.Value,
       Ref<TouchOption>(TouchOption::Create(arrowFlag))},
      {TOUCH_KEYPRESS, left + W - ARROW, top + ARROW_TOP, ARROW, ARROW, keyConfig_.ScrollNext.Value,
       Ref<TouchOption>(TouchOption::Create(arrowFlag))},
  };
  for (const TouchCommand& c : commands) {
    if (HasFlag(OptionFlags::AddTouchManually)) {
      // Stored in banner units, so AddTouchManually has to set the same drawing scale before
      // registering them.
      touchCommands_.push_back(c);
    } else {
      GameView::AddTouch(g, c.ID, c.X, c.Y, c.W, c.H, c.Value, c.Opt);
    }
  }
}

void NewsBanner::AddTouchManually(Ptr<Graphics> g) {
  if (recommendList_.empty() || !Visible()) return;
  g->PushOrigin(0, 0, false);
  const float oldScale = g->GetScale();
  ScopeGuard restore([&] {
    g->Scale(oldScale);
    g->PopOrigin();
  });
  try {
    g->Scale(DrawingRatio());
    // Update may have started a slide since the areas were stored; they are then left
    // unregistered. The list is not emptied here, so a second call before the next Draw registers
    // the same areas again.
    if (state_ != State::ShowingBanner && state_ != State::ShowingIntro) return;
    for (const TouchCommand& c : touchCommands_) {
      GameView::AddTouch(g, c.ID, c.X, c.Y, c.W, c.H, c.Value, c.Opt);
    }
  } catch (const Exception& e) {
    Log::Error(u"news banner", &e);
  }
}

}  // namespace marrowtide::news
