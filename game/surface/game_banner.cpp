/*
 * Fills a strip of the window with a house banner from banner.dat until an advert has loaded, and
 * opens a web page when the banner is clicked. Draw drives it all: it checks Visible, starts the
 * advert once its delay has passed, lets Load pick or rotate the picture, paints it and registers
 * the touch area. The picture, its index and its start time belong together; Load sets them and
 * Unload clears the first two. The index also travels with the touch area, so that OnTouchEvent
 * knows which page to open.
 */
#include "game/surface/game_banner.h"

#include "game/surface/touch_effect.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/j_random.h"
#include "library/input/canvas.h"
#include "library/io/byte_cast.h"
#include "library/io/jar_inflater.h"
#include "library/io/storage.h"
#include "library/platform/ad_mob_view.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"

namespace marrowtide::surface {

using selka::common::cfg::Config;
using selka::tessel::surface::TouchComponent;
using selka::tessel::surface::TouchEvent;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::Image;
using selka::tessel::util::JarInflater;

namespace {

// The one touch area of the banner.
constexpr int32_t AREA_BANNER = 0;
// The house banner is drawn a little dimmed unless it is being pressed.
constexpr int32_t DIM_SOURCE = 240;
constexpr int32_t DIM_DEST = 15;

int64_t Now() { return java::lang::JSystem::CurrentTimeMillis(); }

// This reference keeps the banner alive, since GetInstance hands out only a Ptr.
Ref<GameBanner> instance;

}  // namespace

// The advert's delay runs from here, so from the first GetInstance call and not from the first
// drawn frame.
GameBanner::GameBanner()
    : app_(IApplication::GetCurrentApp()),
      canvas_(Canvas::GetInstance()),
      effMan_(TouchEffectManager::GetInstance()),
      showBeginTime_(Now()),
      random_(std::make_unique<java::util::JRandom>()) {}

GameBanner::~GameBanner() = default;

Ptr<GameBanner> GameBanner::GetInstance() {
  if (instance == nullptr) instance = New<GameBanner>();
  return instance;
}

// A strip laid out below the window's bottom edge has no advert room and shows nothing.
bool GameBanner::Visible() {
  if (y_ >= IApplication::GetHeight()) return false;
  // A bezelless window that is wider than it is high shows no strip.
  if (IsBezelless() && IApplication::GetWidth() > IApplication::GetHeight()) return false;
  Ptr<selka::tessel::platform::AdMobView> advert = canvas_->GetAdMobView();
  return advert == nullptr || !advert->IsLoad();
}

void GameBanner::Unload() {
  if (image_ != nullptr) image_->Dispose();
  image_ = nullptr;
  // No file has index -1, so the next Load rules out no banner as the current one.
  current_ = -1;
}

// Any failure leaves no banner shown; the next drawn frame tries again.
void GameBanner::Load() {
  // Declared outside the try so that it can be closed after success and failure alike; it stays
  // null when the read throws.
  Ref<JarInflater> jar;
  try {
    jar = New<JarInflater>(selka::tessel::io::Storage::Read(
        selka::tessel::io::Storage::MEDIA_RESOURCE, false, u"banner.dat"));
    friendBanner_ =
        java::lang::JString::New(selka::tessel::io::ToSigned(jar->GetData(u"friend_banner.txt")));
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < static_cast<int32_t>(FILENAMES.size()); ++i) {
      // With no picture up, only the friend banner qualifies, so it comes first; the others join
      // in at the next rotation.
      if (i != FRIEND_BANNER && image_ == nullptr) continue;
      if (i == current_) continue;
      if (jar->GetSize(String::FromUtf16(FILENAMES[i])) == -1) continue;
      candidates.push_back(i);
    }
    // Must follow the loop, which still reads the old picture and index.
    Unload();
    if (!candidates.empty()) {
      const int32_t n = random_->NextInt();
      // The remainder is taken before abs: with 3 candidates it lies between -2 and 2, so -2 picks
      // entry 2, and abs never meets the smallest int, which has no positive counterpart.
      const int32_t pick = std::abs(IntRem(n, static_cast<int32_t>(candidates.size())));
      const int32_t index = candidates[static_cast<size_t>(pick)];
      image_ = Image::Load(jar->GetData(String::FromUtf16(FILENAMES[index])));
      current_ = index;
      currentBeginTime_ = Now();
    }
  } catch (const Exception&) {
    Unload();
  }
  if (jar != nullptr) jar->Close();
}

void GameBanner::Draw(Ptr<Graphics> g) {
  if (!Visible()) {
    // Frees the picture while hidden, so a strip that comes back starts with the friend banner
    // again.
    Unload();
    return;
  }
  Ptr<selka::tessel::platform::AdMobView> advert = canvas_->GetAdMobView();
  if (advert != nullptr && useAdmob_ && !advert->IsStart() &&
      Now() - showBeginTime_ > ADVERT_DELAY_MS) {
    advert->Start();
  }
  // Once the advert has started, pictures are no longer loaded or rotated; one already up stays
  // until the advert has loaded and Visible turns false.
  if (advert == nullptr || !advert->IsStart()) {
    if (image_ == nullptr || Now() - currentBeginTime_ > ROTATE_MS) Load();
  }
  const auto fx = static_cast<float>(x_);
  const auto fy = static_cast<float>(y_);
  g->FillRect(fx, fy, static_cast<float>(width_), static_cast<float>(height_),
              Graphics::GetColorOfRGB(0, 0, 0));
  if (image_ == nullptr) return;
  // The picture is scaled to the strip's height and centred; a wide one overhangs both edges.
  const float h = static_cast<float>(height_);
  const float w =
      h / static_cast<float>(image_->GetHeight()) * static_cast<float>(image_->GetWidth());
  // A 640 × 100 picture in a strip 240 wide and 50 high becomes 320 wide, so dx is -40 and 40 hang
  // over at each side.
  const float dx = (static_cast<float>(width_) - w) * 0.5F;
  const float dy = fy;
  if (CheckFirstTouch(AREA_BANNER)) {
    g->DrawScaledImage(image_, dx, dy, w, h, 0, 0, static_cast<float>(image_->GetWidth()),
                       static_cast<float>(image_->GetHeight()));
  } else {
    g->SetRenderMode(Graphics::OP_ADD, DIM_SOURCE, DIM_DEST);
    g->DrawScaledImage(image_, dx, dy, w, h, 0, 0, static_cast<float>(image_->GetWidth()),
                       static_cast<float>(image_->GetHeight()));
    // Back to the default mode, or later drawing on this Graphics would be blended too.
    g->SetRenderMode();
  }
  AddTouchComponent(AREA_BANNER, FloatToInt(dx - fx), FloatToInt(dy - fy), FloatToInt(w),
                    FloatToInt(h), current_, nullptr);
}

// The query is cut before the slash, as a slash in front of "?" is last only then: "a/b/?x=1"
// gives "a/b". A null site counts as empty.
String GameBanner::FriendInvitationUrl() {
  std::u16string_view site = Config::URL_SITE.IsNull() ? u"" : Config::URL_SITE.View();
  site = site.substr(0, site.find(u'?'));
  if (!site.empty() && site.back() == u'/') site.remove_suffix(1);
  return String::FromUtf16(site) + u"/friend/?gm=" + String::FromInt(Config::PID) + u"&dl=store";
}

// The friend banner opens the game's invitation page, every other banner the maker's site.
void GameBanner::OnTouchEvent(Ptr<TouchEvent> evt) {
  if (evt->type != TouchEvent::TYPE_CLICK || evt->component == nullptr) return;
  if (evt->component->value == FRIEND_BANNER) {
    Canvas::OpenBrowser(FriendInvitationUrl());
  } else {
    Canvas::OpenBrowser(Config::URL_SITE);
  }
}

}  // namespace marrowtide::surface
