// The harbour scene behind the title: its set-up, its movement each update and its painting into
// the offscreen, and the logo and the white veil over it.

#include <algorithm>

#include "game/boot/title_form.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/offscreen.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using main::AppData;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::Offscreen;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using surface::GameView;

namespace {

constexpr int32_t SP_IMAGE = Seb::SP_TEX_ID;
constexpr int32_t SP_U = Seb::SP_U;
constexpr int32_t SP_V = Seb::SP_V;
constexpr int32_t SP_W = Seb::SP_W;
constexpr int32_t SP_H = Seb::SP_H;
constexpr int32_t SP_X = Seb::SP_TRANS_X;
constexpr int32_t SP_Y = Seb::SP_TRANS_Y;
// Positions of clouds are kept in thousandths of a pixel.
constexpr int32_t MILLI = 1000;
// Sprite clouds drift by this many thousandths times their place from the back; extra clouds by
// this times one to five.
constexpr int32_t CLOUD_DRIFT = 25;
// An extra cloud is dropped once it is this far past the left edge.
constexpr int32_t CLOUD_GONE_X = -80000;
constexpr int32_t CLOUD_MIN_Y = 25;
constexpr int32_t CLOUD_MAX_Y = 100;
constexpr int32_t CLOUD_FIRST_IMAGE = 13;
constexpr int32_t CLOUD_LAST_IMAGE = 16;
// The wave band moves a quarter pixel an update (in hundredths).
constexpr int32_t WAVE_STEP = 25;
constexpr int32_t WAVE_UNIT = 100;
// The intro: ship and wharf glide in over 70 updates, the rest over 35; the logo fades in over
// the last 10 updates of the intro; the veil clears over the first 20.
constexpr int32_t SLOW_EASE = 70;
constexpr int32_t QUICK_EASE = 35;
constexpr int32_t EASE_EDGING = 70;
constexpr int32_t LOGO_FADE = 10;
constexpr int32_t VEIL_FADE = 20;
constexpr int32_t OPAQUE = 255;
// A crew candidate needs this many others to make a crew of three.
constexpr int32_t CREW_SIZE = 3;
// The sample figures of the crew: on deck and on the wharf.
constexpr int32_t SHIP_FIGURE = 6;
constexpr int32_t WHARF_FIGURE = 4;
// The ship sits this much lower than the bottom edge of its sprite offsets.
constexpr int32_t SHIP_DROP = 19;

Ptr<ResourceManager> Set() { return AppData::GetInstance()->resTitle_; }

Ptr<Seb> Sheet(int32_t sheet) {
  Ptr<ResourceManager> set = Set();
  if (!set || set->seb.IsNull() || sheet >= set->seb.Length()) return nullptr;
  return set->seb[sheet];
}

// The first sprite of a sheet gives the size of its part; none for a sheet without sprites.
Array<int32_t> FirstSprite(int32_t sheet) {
  Ptr<Seb> seb = Sheet(sheet);
  if (!seb || seb->GetMaxFrame() < 1) return nullptr;
  Array<Array<int32_t>> sprites = seb->GetSprites(0);
  if (sprites.IsNull() || sprites.Length() == 0) return nullptr;
  return sprites[0];
}

int32_t FirstWidth(int32_t sheet) {
  Array<int32_t> s = FirstSprite(sheet);
  return s.IsNull() ? 0 : s[SP_W];
}

int32_t FirstHeight(int32_t sheet) {
  Array<int32_t> s = FirstSprite(sheet);
  return s.IsNull() ? 0 : s[SP_H];
}

Ptr<Image> SetImage(int32_t id) {
  Ptr<ResourceManager> set = Set();
  return set ? set->GetImage(id) : nullptr;
}

// A sprite's region of its image at (x, y); a sprite that names no image draws nothing.
void DrawRegion(Ptr<Graphics> g, const Array<int32_t>& s, int32_t x, int32_t y) {
  if (s[SP_IMAGE] < 0) return;
  Ptr<Image> image = SetImage(s[SP_IMAGE]);
  if (!image) return;
  g->DrawImage(image, static_cast<float>(x), static_cast<float>(y), s[SP_U], s[SP_V],
               static_cast<float>(s[SP_W]), static_cast<float>(s[SP_H]));
}

// How often a picture of this width must repeat to fill the view.
int32_t Repeats(int32_t viewWidth, int32_t width) {
  return width < 1 ? 1 : std::max(1, viewWidth / width);
}

int32_t GameWidth() { return GameView::GetInstance()->GetGameWidth(); }
int32_t GameHeight() { return GameView::GetInstance()->GetGameHeight(); }
// The surface's width before scaling, never narrower than the game: the repeated strips must
// reach the right edge.
int32_t ViewWidth() { return std::max(GameView::GetInstance()->GetWidth(), GameWidth()); }

void DrawSheet(Ptr<Graphics> g, int32_t sheet, int32_t x, int32_t y) {
  if (!Sheet(sheet)) return;
  Set()->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), sheet);
}

// The backdrop at the layout's place, or the tint over the whole view, stretched to the game's
// size.
void DrawBackdrop(Ptr<Graphics> g, int32_t sheet, int32_t lx, int32_t ly, int32_t w, int32_t h) {
  Array<int32_t> s = FirstSprite(sheet);
  if (s.IsNull() || s[SP_IMAGE] < 0 || !SetImage(s[SP_IMAGE])) return;
  const bool overlay = sheet == TitleForm::RESTITLE_ALPHA;
  g->DrawScaledImage(SetImage(s[SP_IMAGE]), overlay ? 0.0f : static_cast<float>(lx),
                     overlay ? 0.0f : static_cast<float>(ly),
                     static_cast<float>(overlay ? w + 1 : w), static_cast<float>(h + 1), s[SP_U],
                     s[SP_V], static_cast<float>(s[SP_W]), static_cast<float>(s[SP_H]));
}

// The waves across the whole view, rising and falling by `wave`.
void DrawWaves(Ptr<Graphics> g, int32_t lx, int32_t ly, int32_t h, int32_t vw, int32_t wave) {
  const int32_t sw = FirstWidth(TitleForm::RESTITLE_WAVE);
  if (sw < 1) return;
  const int32_t m = std::max(1, vw / sw);
  for (int32_t j = -1; j <= m - 1; ++j) {
    DrawSheet(g, TitleForm::RESTITLE_WAVE, lx / WAVE_UNIT + j * sw, h + ly - wave + 2);
  }
}

// A side of the wooden frame, at the left or the right edge, centred between the curtain and
// the foot.
void DrawWood(Ptr<Graphics> g, int32_t sheet, int32_t lx, int32_t ly, int32_t w, int32_t h) {
  const int32_t ch = FirstHeight(TitleForm::RESTITLE_CURTAIN);
  const int32_t sh = FirstHeight(sheet);
  const int32_t y = ly + ch + (h + 1 - ch - sh) / 2;
  DrawSheet(g, sheet, sheet == TitleForm::RESTITLE_WOOD_LEFT ? lx : lx + w + 1, y);
}

// The curtain across the top: its back strip, its two ends and its front strip.
void DrawCurtain(Ptr<Graphics> g, int32_t lx, int32_t ly, int32_t w, int32_t vw) {
  auto strip = [&](int32_t id) {
    Ptr<Image> image = SetImage(id);
    if (!image) return;
    const int32_t iw = image->GetWidth();
    for (int32_t k = 0; k < Repeats(vw, iw); ++k) {
      g->DrawImage(image, static_cast<float>(lx + k * iw), static_cast<float>(ly));
    }
  };
  strip(TitleForm::RESTITLE_IMG_CURTAIN_BACK);
  if (Ptr<Image> left = SetImage(TitleForm::RESTITLE_IMG_CURTAIN_LEFT)) {
    g->DrawImage(left, static_cast<float>(lx), static_cast<float>(ly));
  }
  if (Ptr<Image> right = SetImage(TitleForm::RESTITLE_IMG_CURTAIN_RIGHT)) {
    g->DrawImage(right, static_cast<float>(lx + w - right->GetWidth() + 1), static_cast<float>(ly));
  }
  strip(TitleForm::RESTITLE_IMG_CURTAIN_FRONT);
}

// The map at the foot: its tiles across the view between its two ends.
void DrawMapFoot(Ptr<Graphics> g, int32_t lx, int32_t ly, int32_t w, int32_t h, int32_t vw) {
  Ptr<Image> tile = SetImage(TitleForm::RESTITLE_IMG_MAP_BACK);
  Ptr<Image> left = SetImage(TitleForm::RESTITLE_IMG_MAP_LEFT);
  Ptr<Image> right = SetImage(TitleForm::RESTITLE_IMG_MAP_RIGHT);
  if (!tile) return;
  const int32_t y = ly + h - tile->GetHeight() + 1;
  const int32_t start = lx + (left ? left->GetWidth() : 0);
  const int32_t tw = tile->GetWidth();
  for (int32_t k = 0; k < Repeats(vw, tw); ++k) {
    g->DrawImage(tile, static_cast<float>(start + k * tw), static_cast<float>(y));
  }
  if (left) g->DrawImage(left, static_cast<float>(lx), static_cast<float>(y));
  if (right) {
    g->DrawImage(right, static_cast<float>(lx + w - right->GetWidth() + 1), static_cast<float>(y));
  }
}

}  // namespace

int32_t TitleForm::WaveOffset() const {
  using game::map::DeckMap;
  return DeckMap::waveHeight[(seaFrame_ / 8) % DeckMap::WAVE_STEPS];
}

// ---- set-up ----

void TitleForm::InitLayout() {
  fadeFrame_ = 0;
  fadeType_ = FADE_IN;
  alphaOff_ = !Graphics::CheckAlphaRectEnable();
  ChooseCrews();

  for (std::array<int32_t, 6>& row : layout) {
    std::fill(row.begin() + LAY_X, row.end(), 0);
    switch (row[LAY_SEB]) {
      case RESTITLE_CURTAIN:
        row[LAY_Y] = row[LAY_BASE_Y] = -FirstHeight(RESTITLE_CURTAIN);
        break;
      case RESTITLE_MAP:
        row[LAY_Y] = row[LAY_BASE_Y] = FirstHeight(RESTITLE_MAP);
        break;
      case RESTITLE_SHIP:
        row[LAY_X] = row[LAY_BASE_X] = 30;
        break;
      case RESTITLE_WHARF:
        row[LAY_X] = row[LAY_BASE_X] = -60;
        break;
      case RESTITLE_WOOD_LEFT:
        row[LAY_X] = row[LAY_BASE_X] = -FirstWidth(RESTITLE_WOOD_LEFT);
        break;
      case RESTITLE_WOOD_RIGHT:
        row[LAY_X] = row[LAY_BASE_X] = FirstWidth(RESTITLE_WOOD_RIGHT);
        break;
      case RESTITLE_LOGO:
        row[LAY_ALPHA] = OPAQUE;
        break;
      default:
        break;
    }
  }

  clouds_ = Array<Array<int32_t>>(0);
  if (Ptr<Seb> cloud = Sheet(RESTITLE_CLOUD); cloud && cloud->GetMaxFrame() > 0) {
    Array<Array<int32_t>> sprites = cloud->GetSprites(0);
    clouds_ = Array<Array<int32_t>>(sprites.Length());
    for (int32_t i = 0; i < sprites.Length(); ++i) {
      clouds_[i] = sprites[i].Clone();
      clouds_[i][SP_X] *= MILLI;
      clouds_[i][SP_Y] *= MILLI;
    }
  }

  addClouds_.clear();
  const int32_t extra = GameWidth() - DEFAULT_WIDTH;
  if (extra >= ADD_CLOUD_SPACE) {
    const int32_t n = extra / ADD_CLOUD_SPACE;
    const int32_t rows = static_cast<int32_t>(std::size(addCloudLayout));
    const int32_t round = addCloudLayout[rows - 1][0];
    for (int32_t j = 0; j < n; ++j) {
      const int32_t* r = addCloudLayout[j % rows];
      addClouds_.push_back(
          {(r[0] + (j / rows) * round) * MILLI + DEFAULT_WIDTH * MILLI, r[1], r[2]});
    }
  }
}

// Three crew members of the jobs the player has found stand on the ship and the wharf; a player
// who has found too few shows none.
void TitleForm::ChooseCrews() {
  crews_.clear();
  Ptr<AppData> app = AppData::GetInstance();
  const Array<Ref<data::Job>>& jobs = app->jobList_;
  auto listed = [&](int32_t i) { return !jobs.IsNull() && i < jobs.Length() && jobs[i]; };
  std::vector<int32_t> candidates;
  Array<int8_t> found = app->sysSave_->bins.IsNull()
                            ? Array<int8_t>()
                            : app->sysSave_->bins[AppData::SYSSAVEB_FIND_JOB];
  if (!found.IsNull() && found.Length() >= 4) {
    int32_t count = 0;
    for (int32_t i = 0; i < 4; ++i) count = (count << 8) | (found[i] & 0xFF);
    // A record that claims more than it holds is read as far as it goes.
    count = std::clamp(count, 0, found.Length() - 4);
    for (int32_t i = 0; i < count; ++i) {
      if (found[4 + i] == 0 && listed(i)) candidates.push_back(i);
    }
  } else if (!jobs.IsNull()) {
    for (int32_t i = 0; i < jobs.Length(); ++i) {
      if (jobs[i] && jobs[i]->firstFind_ == 0) candidates.push_back(i);
    }
  }
  if (static_cast<int32_t>(candidates.size()) < CREW_SIZE) return;
  for (int32_t k = 0; k < CREW_SIZE; ++k) {
    const int32_t pick = Lib::Random(static_cast<int32_t>(candidates.size()));
    const int32_t job = candidates[static_cast<size_t>(pick)];
    candidates.erase(candidates.begin() + pick);
    const int32_t gender = Lib::Random(100) > 50 ? 1 : 0;
    crews_.push_back({job, gender});
  }
}

// ---- movement ----

void TitleForm::UpdateLayout() {
  const int32_t w = GameWidth();
  const int32_t n = clouds_.IsNull() ? 0 : clouds_.Length();
  for (int32_t i = 0; i < n; ++i) {
    Array<int32_t> cloud = clouds_[i];
    cloud[SP_X] -= CLOUD_DRIFT * (n - i);
    if (cloud[SP_W] + cloud[SP_X] / MILLI <= 0) cloud[SP_X] = w * MILLI;
  }

  const int32_t extra = w - DEFAULT_WIDTH;
  if (extra >= ADD_CLOUD_SPACE) {
    const int32_t wanted = extra / ADD_CLOUD_SPACE;
    for (int32_t k = 0; k < wanted && k < static_cast<int32_t>(addClouds_.size()); ++k) {
      addClouds_[static_cast<size_t>(k)][0] -= CLOUD_DRIFT * (k % 5 + 1);
    }
    // The cloud that slides into a removed one's place waits for the next update.
    for (int32_t k = 0; k < wanted && k < static_cast<int32_t>(addClouds_.size()); ++k) {
      if (addClouds_[static_cast<size_t>(k)][0] <= CLOUD_GONE_X) {
        addClouds_.erase(addClouds_.begin() + k);
      }
    }
    if (static_cast<int32_t>(addClouds_.size()) < wanted) {
      const int32_t y = Lib::GetRand(CLOUD_MIN_Y, CLOUD_MAX_Y);
      const int32_t image = Lib::GetRand(CLOUD_FIRST_IMAGE, CLOUD_LAST_IMAGE);
      addClouds_.push_back({w * MILLI, y, image});
    }
  }

  for (std::array<int32_t, 6>& row : layout) {
    const int32_t sheet = row[LAY_SEB];
    if (sheet == RESTITLE_WAVE) {
      const int32_t period = WAVE_UNIT * FirstWidth(RESTITLE_WAVE);
      row[LAY_X] = period > 0 ? (row[LAY_X] + WAVE_STEP) % period : 0;
      continue;
    }
    if (processStep_ == 1) {
      row[LAY_X] = 0;
      row[LAY_Y] = 0;
      if (sheet == RESTITLE_LOGO) row[LAY_ALPHA] = 0;
      continue;
    }
    const int32_t length =
        sheet == RESTITLE_SHIP || sheet == RESTITLE_WHARF ? SLOW_EASE : QUICK_EASE;
    row[LAY_X] = Graph::Easing(row[LAY_BASE_X], 0, length, fadeFrame_, EASE_EDGING);
    row[LAY_Y] = Graph::Easing(row[LAY_BASE_Y], 0, length, fadeFrame_, EASE_EDGING);
    if (sheet == RESTITLE_LOGO && FADE_MAX_FRAME - fadeFrame_ > 0) {
      row[LAY_ALPHA] = Graph::Easing(OPAQUE, 0, LOGO_FADE, FADE_MAX_FRAME - fadeFrame_, 0);
    }
  }
}

// ---- painting ----

// The ship and the wharf: their sprites, and sample figures of the crew where the sheet marks a
// place for one. Without crew the places stay empty.
void TitleForm::DrawFrameSprites(Ptr<Graphics> g, int32_t sheet, int32_t x, int32_t y, int32_t wave,
                                 int32_t figureSheet, bool wharf) {
  Ptr<Seb> seb = Sheet(sheet);
  if (!seb || seb->GetMaxFrame() < 1) return;
  Array<Array<int32_t>> sprites = seb->GetSprites(0);
  const Array<Ref<data::Job>>& jobs = AppData::GetInstance()->jobList_;
  auto figure = [&](size_t entry, int32_t fx, int32_t fy) {
    if (crews_.empty()) return;
    const CrewEntry& crew = crews_[entry % crews_.size()];
    if (jobs.IsNull() || crew.job >= jobs.Length() || !jobs[crew.job]) return;
    jobs[crew.job]->DrawSample(g, crew.gender, static_cast<float>(fx), static_cast<float>(fy),
                               figureSheet, 0);
  };
  size_t next = 1;
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    Array<int32_t> s = sprites[i];
    const int32_t sx = x + s[SP_X];
    const int32_t sy = y + s[SP_Y] + wave;
    if (wharf) {
      if (s[SP_IMAGE] < 0) {
        figure(next++, sx, sy);
      } else {
        DrawRegion(g, s, sx, sy);
      }
      continue;
    }
    if (i == 1) {
      figure(0, sx, sy);
    } else if (i == 0 || i == 2) {
      DrawRegion(g, s, sx, sy);
    }
  }
}

void TitleForm::DrawClouds(Ptr<Graphics> g, int32_t h) {
  for (const std::array<int32_t, 3>& cloud : addClouds_) {
    if (Ptr<Image> image = SetImage(cloud[2])) {
      g->DrawImage(image, static_cast<float>(cloud[0] / MILLI),
                   static_cast<float>(cloud[1] + h - DEFAULT_WIDTH));
    }
  }
  for (int32_t i = 0; !clouds_.IsNull() && i < clouds_.Length(); ++i) {
    Array<int32_t> c = clouds_[i];
    DrawRegion(g, c, c[SP_X] / MILLI, c[SP_Y] / MILLI + h - DEFAULT_WIDTH);
  }
}

bool TitleForm::DynamicRender(Ptr<Graphics> g, Ptr<Offscreen>) {
  if (!Set()) return true;
  const int32_t w = GameWidth();
  const int32_t h = GameHeight();
  const int32_t vw = ViewWidth();
  const int32_t wave = WaveOffset();
  for (const std::array<int32_t, 6>& row : layout) {
    const int32_t sheet = row[LAY_SEB];
    const int32_t lx = row[LAY_X];
    const int32_t ly = row[LAY_Y];
    switch (sheet) {
      case RESTITLE_ALPHA:
      case RESTITLE_BACK:
        DrawBackdrop(g, sheet, lx, ly, w, h);
        break;
      case RESTITLE_CLOUD:
        DrawClouds(g, h);
        break;
      case RESTITLE_SHIP:
        DrawFrameSprites(g, RESTITLE_SHIP, lx + w, h + ly - SHIP_DROP, wave, SHIP_FIGURE, false);
        break;
      case RESTITLE_WAVE:
        DrawWaves(g, lx, ly, h, vw, wave);
        break;
      case RESTITLE_WHARF:
        DrawFrameSprites(g, RESTITLE_WHARF, lx, ly + h + 1, 0, WHARF_FIGURE, true);
        break;
      case RESTITLE_WOOD_LEFT:
      case RESTITLE_WOOD_RIGHT:
        DrawWood(g, sheet, lx, ly, w, h);
        break;
      case RESTITLE_CURTAIN:
        DrawCurtain(g, lx, ly, w, vw);
        break;
      case RESTITLE_MAP:
        DrawMapFoot(g, lx, ly, w, h, vw);
        break;
      default:
        break;
    }
  }
  return true;
}

void TitleForm::DrawLayout(Ptr<Graphics> g) {
  if (offscreen_ && offscreen_->GetImage()) g->DrawImage(offscreen_->GetImage(), 0, 0);
  const std::array<int32_t, 6>* logo = nullptr;
  for (const std::array<int32_t, 6>& row : layout) {
    if (row[LAY_SEB] == RESTITLE_LOGO) logo = &row;
  }
  if (!logo || !Sheet(RESTITLE_LOGO)) return;
  const int32_t alpha = (*logo)[LAY_ALPHA];
  if (processStep_ == 0 && alpha <= 0) return;
  const bool blended = alpha != 0;
  if (blended) g->SetRenderMode(Graphics::OP_ADD, alpha, OPAQUE - alpha);
  Lib::DrawScaleSeb(g, Set(), GameWidth() / 2 - 4, (*logo)[LAY_Y] - WaveOffset() - 6, RESTITLE_LOGO,
                    0, 0.5f);
  if (blended) g->SetRenderMode();
}

// The white veil of the intro, clearing over its first updates.
void TitleForm::DrawFade(Ptr<Graphics> g) {
  if (alphaOff_ || fadeType_ == FADE_NONE) return;
  const int32_t a = fadeType_ == FADE_OUT ? Graph::Easing(0, OPAQUE, VEIL_FADE, fadeFrame_, 0)
                                          : Graph::Easing(OPAQUE, 0, VEIL_FADE, fadeFrame_, 0);
  if (a == 0) return;
  g->SetRenderMode(Graphics::OP_ADD, a, OPAQUE - a);
  g->FillRect(0, 0, static_cast<float>(GameWidth()), static_cast<float>(GameHeight() + 1),
              static_cast<int32_t>(0xFFFFFFFFu));
  g->SetRenderMode();
}

}  // namespace marrowtide::form
