// Drawing the course walk: its window sliding in at the left of the main screen, the strip with
// the events ahead and the walker, the effects over them, and the band of a battle that runs.

#include <algorithm>
#include <cstdlib>

#include "game/data/char_model.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/item_element.h"
#include "game/data/search_event.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_course/effect_slots.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/numbers.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using data::SearchEvent;
using ext::util::Lib;
using main::ResCom;
using main::ResEffect;
using main::ResGame;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;

namespace {

// The window's easing, and how near its end it snaps there.
constexpr int32_t WINDOW_EDGING = 80;
constexpr int32_t WINDOW_SNAP = 3;
// The strip inside the window: the lane's origin, and the clip of the lane and of the effects.
constexpr int32_t LANE_X = 32;
constexpr int32_t LANE_Y = 48;
constexpr int32_t CLIP_Y = 18;
constexpr int32_t CLIP_H = 32;
constexpr int32_t EFFECT_CLIP_Y = -62;
constexpr int32_t EFFECT_CLIP_H = 112;
// The strip scrolls once the walker is this far in, and stops this far before the course's end.
constexpr int32_t SCROLL_FROM = 4;
constexpr int32_t SCROLL_END = 34;
// The band of a field battle lies at the bottom of the view.
constexpr int32_t BATTLE_Y = 240;
// The approaching enemy's sheets, and its arc in 4096ths per approach tick.
constexpr int32_t ENEMY_APPROACH_SEB = 3;
constexpr int32_t BODY_APPROACH_SEB = 6;
constexpr int32_t APPROACH_STEP = 163;
constexpr int32_t ARC_END = 4096;
// The sparkle of a gain and its label.
constexpr int32_t SPARKLE_RISE = 17;
constexpr int32_t GET_LABEL_FROM = 6;
constexpr int32_t GET_LABEL_X = -15;
constexpr int32_t GET_LABEL_Y = -21;
// The egg set's sheet of an egg in its place.
constexpr int32_t EGG_PLACE_SHEET = 1;

int32_t SparkleFrames() {
  Ptr<selka::tessel::ui::ResourceManager> effects = SearchCourse::apdat_->resEffect_;
  if (effects == nullptr || effects->seb.IsNull() ||
      ResEffect::RESEFFECT_SEB_GET_EFFECT >= effects->seb.Length() ||
      effects->seb[ResEffect::RESEFFECT_SEB_GET_EFFECT] == nullptr) {
    return 0;
  }
  return effects->seb[ResEffect::RESEFFECT_SEB_GET_EFFECT]->GetMaxFrame();
}

// The sparkle over a gain at (x, y) and, from its sixth tick, the GET label beside it.
void DrawSparkle(Ptr<Graphics> g, int32_t x, int32_t y, int32_t labelX, int32_t labelY,
                 int32_t counter) {
  Ptr<main::AppData> app = SearchCourse::apdat_;
  if (counter < 2 * SparkleFrames()) {
    app->DrawEffect(g, static_cast<float>(x), static_cast<float>(y),
                    ResEffect::RESEFFECT_SEB_GET_EFFECT, counter / 2, false);
  }
  if (counter >= GET_LABEL_FROM) {
    // The GET label is the mark that the ticker blinks.
    app->resCom_->DrawSeb(g, static_cast<float>(labelX), static_cast<float>(labelY),
                          ResCom::RESCOM_SEB_GET);
  }
}

}  // namespace

bool SearchCourse::DrawSearch(Ptr<Graphics> g, int32_t ofx, int32_t ofy) {
  if (active_ == 1 || activeLength_ == 0) return false;
  const int32_t w = WINDOW_WIDTH();
  const bool opening = openState_ == OPEN_STATE_OPEN;
  const int32_t from = opening ? 0 : w;
  const int32_t to = opening ? w : 0;
  openWidth_ = Graph::Easing(from, to, activeLength_, openFrame_, WINDOW_EDGING);
  if (std::abs(openWidth_ - w) < WINDOW_SNAP) openWidth_ = to;
  if (res_ == nullptr) res_ = course_->LoadResource();

  const int32_t length = std::max(course_->GetLength(), 1);
  const int32_t now = FloatToInt(playerPosX_);
  const int32_t ratio = clearFlag_ == 0 || event_->Size() == 0 ? 100 : Lib::GetRatio(now, length);
  ofx += openWidth_ - w;
  int32_t c = 0;
  if (now > ofx + SCROLL_FROM) {
    c = -std::clamp(now - ofx - SCROLL_FROM, 0, std::max(length - ofx - SCROLL_END, 0));
  }
  Ptr<Player> player = apdat_->player_;
  Player::DrawSearchBack(g, res_, ofx, ofy, ratio, c * 10 / 15,
                         player->reserveCasket_ == nullptr ? 0 : player->reserveCasket_->Size());

  const bool atEdge = ofx == PlayerHooks::SafeLeft();
  const int32_t clipX = atEdge ? ofx + 2 : ofx;
  const int32_t clipW = atEdge ? 101 : 103;
  const int32_t laneX = ofx + c + LANE_X;
  const int32_t laneY = ofy + LANE_Y;
  g->SetClip(clipX, ofy + CLIP_Y, clipW, CLIP_H);
  DrawEventObj(g, laneX, laneY);
  Ptr<Crew> walker = GetForceFirst();
  if (walker != nullptr) {
    walker->DrawSearch(g, static_cast<float>(laneX + now),
                       static_cast<float>(laneY + FloatToInt(playerPosY_)), GetPlayerMotion(),
                       playerFrame_);
  }
  g->SetClip(clipX, ofy + EFFECT_CLIP_Y, clipW, EFFECT_CLIP_H);
  DrawEffect(g, laneX, laneY);
  g->SetClip(clipX, ofy + CLIP_Y, clipW, CLIP_H);
  apdat_->DrawRepeat(g, res_, 0, 0, ofx + 2, ofy - 18, 1, 102, c);
  g->ClearClip();
  if (battle_ != nullptr) battle_->Draw(g, 0, BATTLE_Y);
  return openWidth_ > 0;
}

void SearchCourse::DrawEventObj(Ptr<Graphics> g, int32_t ofx, int32_t ofy) {
  for (int32_t i = 0; i < event_->Size(); ++i) {
    const Array<Array<int32_t>>& objects = event_->ElementAt(i)->obj_;
    for (int32_t j = 0; j < objects.Length(); ++j) {
      if (objects[j][SearchEvent::OBJ_SHOW] != 1) SearchEvent::Draw(g, objects[j], ofx, ofy, eggs_);
    }
  }
}

void SearchCourse::DrawEffect(Ptr<Graphics> g, int32_t ofx, int32_t ofy) {
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    DrawEffectRecord(g, effect_->ElementAt(i), ofx, ofy);
  }
}

namespace {

using course_effect::PHASE_RISEN;
using course_effect::PHASE_RISING;

// How high an opened chest's item and a found egg rise out of their place, and the control point
// of the curve they rise along.
constexpr int32_t GAIN_RISE = 15;
constexpr int32_t ITEM_RISE_CONTROL = 30;
constexpr int32_t EGG_RISE_CONTROL = 20;

// How far a gain in `phase` has risen, `timer` 4096ths along its curve while it rises.
int32_t GainRise(int32_t phase, int32_t timer, int32_t control) {
  if (phase == PHASE_RISING) return Lib::Bezier(0, control, GAIN_RISE, timer);
  return phase >= PHASE_RISEN ? GAIN_RISE : 0;
}

void DrawFoundChest(Ptr<Graphics> g, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  using Slot = course_effect::FoundChest;
  const int32_t x = ofx + e[Slot::X];
  const int32_t y = ofy + e[Slot::LIFT];
  // The sheet holds each kind of chest on a layer of its own: the found one is lifted alone.
  SearchCourse::apdat_->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                                          ResGame::RESGAME_SEB_CASKET_LEFT, 0,
                                          std::max(SearchEvent::GetCasketType(e[Slot::CHEST]), 0));
  if (e[Slot::PHASE] == Slot::PHASE_SPARKLING) {
    DrawSparkle(g, x, y - SPARKLE_RISE, x + GET_LABEL_X, y + GET_LABEL_Y, e[Slot::COUNTER]);
  }
}

void DrawApproachingEnemy(Ptr<Graphics> g, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  using Slot = course_effect::ApproachingEnemy;
  Ptr<main::AppData> app = SearchCourse::apdat_;
  const int32_t x = ofx + e[Slot::X];
  const int32_t rise =
      Graph::Bezier(0, 0, 0, -160, 0, -80, std::min(APPROACH_STEP * e[Slot::STEPS], ARC_END))[1];
  const int32_t y = ofy + e[Slot::Y] + rise;
  const int32_t model = e[Slot::MODEL];
  if (e[Slot::MODEL_KIND] == Slot::MONSTER_MODEL) {
    app->enemyModelList_[model]->Draw(g, x, y, 0, ENEMY_APPROACH_SEB, 0);
  } else {
    app->charList_[model]->Draw(g, static_cast<float>(x), static_cast<float>(y), BODY_APPROACH_SEB,
                                0);
  }
  // The mark of its strike, once it has struck.
  const int32_t mark = e[Slot::HIT_FRAME];
  if (e[Slot::APPROACHING] == 0 && mark != 0) {
    app->DrawEffect(g, static_cast<float>(x - 10), static_cast<float>(y + 10),
                    ResEffect::RESEFFECT_SEB_HIT, mark, false);
  }
}

void DrawOpenedChest(Ptr<Graphics> g, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  using Slot = course_effect::OpenedChest;
  Ptr<main::AppData> app = SearchCourse::apdat_;
  const int32_t x = ofx + e[Slot::X];
  const int32_t y = ofy + e[Slot::Y];
  const int32_t frame = e[Slot::FRAME];
  // The item rises out of the chest once its lid is open.
  if (frame != 0) {
    const int32_t phase = e[Slot::PHASE];
    const int32_t lift = GainRise(phase, e[Slot::TIMER], ITEM_RISE_CONTROL);
    const int32_t item = e[Slot::ITEM];
    if (item >= 0 && item < app->itemElementList_.Length()) {
      app->itemElementList_[item]->Draw(g, static_cast<float>(x), static_cast<float>(y - lift));
    }
    if (phase >= PHASE_RISEN) {
      DrawSparkle(g, x, y - lift - SPARKLE_RISE, x + GET_LABEL_X, y + GET_LABEL_Y,
                  e[Slot::COUNTER]);
    }
  }
  app->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                         ResGame::RESGAME_SEB_CASKET_LEFT, frame,
                         SearchEvent::GetCasketType(e[Slot::CHEST]));
}

void DrawFoundEgg(Ptr<Graphics> g, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  using Slot = course_effect::FoundEgg;
  const int32_t x = ofx + e[Slot::X];
  const int32_t y = ofy + e[Slot::Y];
  const int32_t phase = e[Slot::PHASE];
  const int32_t lift = GainRise(phase, e[Slot::TIMER], EGG_RISE_CONTROL);
  // The egg rises out of its nest, which stays on the ground.
  Egg::DrawEgg(g, x, y, e[Slot::COLOUR], EGG_PLACE_SHEET, 0, lift);
  if (phase >= PHASE_RISEN) DrawSparkle(g, x, y - 32, x + GET_LABEL_X, y - 36, e[Slot::COUNTER]);
}

void DrawHeal(Ptr<Graphics> g, const Array<int32_t>& e, int32_t ofx, int32_t ofy) {
  using Slot = course_effect::Heal;
  Ptr<main::AppData> app = SearchCourse::apdat_;
  const int32_t x = ofx + e[Slot::X];
  const int32_t y = ofy + e[Slot::Y];
  app->DrawEffect(g, static_cast<float>(x), static_cast<float>(y), ResEffect::RESEFFECT_SEB_HEAL,
                  e[Slot::FRAME], false);
  app->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y - 30),
                         ResGame::RESGAME_SEB_SKILL_FONT, 2);
}

}  // namespace

void SearchCourse::DrawEffectRecord(Ptr<Graphics> g, const Array<int32_t>& e, int32_t ofx,
                                    int32_t ofy) {
  switch (e[course_effect::KIND]) {
    case EFF_TYPE_GET_CASKET:
      DrawFoundChest(g, e, ofx, ofy);
      break;
    case EFF_TYPE_APPER_ENEMY:
      DrawApproachingEnemy(g, e, ofx, ofy);
      break;
    case EFF_TYPE_OPEN_CASKET:
      DrawOpenedChest(g, e, ofx, ofy);
      break;
    case EFF_TYPE_FLAG:
      apdat_->resGame_->DrawSeb(g, static_cast<float>(ofx + e[course_effect::Flag::X]),
                                static_cast<float>(ofy + e[course_effect::Flag::Y]),
                                ResGame::RESGAME_SEB_GOAL_FLAG);
      break;
    case EFF_TYPE_NORMAL:
      apdat_->DrawEffect(g, static_cast<float>(ofx + e[course_effect::PlainEffect::X]),
                         static_cast<float>(ofy + e[course_effect::PlainEffect::Y]),
                         e[course_effect::PlainEffect::SHEET],
                         e[course_effect::PlainEffect::FRAME]);
      break;
    case EFF_TYPE_GET_EGG:
      DrawFoundEgg(g, e, ofx, ofy);
      break;
    case EFF_TYPE_HEAL:
      DrawHeal(g, e, ofx, ofy);
      break;
    default:
      // The planted flag shows in the walker's motion.
      break;
  }
}

}  // namespace marrowtide::game
