// The field battle on screen: the band that slides open over the lower part of the screen, with
// its background strips and hit-point gauges kept in an offscreen image, the fighters, the enemy
// team's level and name during the walk-in, the boss and rare marks and the win or lose banner;
// and the larger view of the quest-battle screen with the flight of the ship's cannon ball.

#include <algorithm>

#include "game/data/char_model.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_battle/hooks.h"
#include "game/model/battle/search_fighter.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/render/offscreen.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Offscreen;
using selka::tessel::util::Language;

namespace {

// The layout is centred on a column of this width.
constexpr int32_t COLUMN_WIDTH = 240;
// The band stands on the bottom of a 240-pixel-high lower screen.
constexpr int32_t LOWER_SCREEN = 240;
// Indexes into resBg_: RenderScreen puts strip 0 under the fighters, and Draw lays strip 1 over
// them.
constexpr int32_t STRIP_BEHIND = 0;
constexpr int32_t STRIP_FRONT = 1;
constexpr int32_t EASING_EDGE = 80;
// Length of the gauge fill in ShownHP, matched against the frame counter in head[2].
constexpr int32_t ENTRY_FRAMES = 20;
constexpr int32_t FADE_MAX = 10;
constexpr int32_t VEIL_ALPHA = 128;
// The level and name of the enemy team leave once the walk-in's last step passes this frame.
constexpr int32_t INFO_LAST_FRAME = 8;
// The ship's cannon ball of the bullets' set, and its flight: 512 of 4096 a frame.
constexpr int32_t CANNON_BALL = 0;
// 4096 / 512 makes the flight 8 frames long; DrawCheerBattle holds the ball at the end of the
// curve after that.
constexpr int32_t CANNON_FLIGHT_T = 512;
constexpr int32_t CURVE_ONE = 4096;
constexpr int32_t LEADER_KIND_MONSTER = 0;
constexpr int32_t LEADER_KIND_PERSON = 1;
// These flags mean yes at 0: _init stores 0 in isBossBattle_ for a boss, and AddNightmare sets
// nightmareFlag_ to 0.
constexpr int8_t RARE = 0;
constexpr int8_t BOSS = 0;
constexpr int8_t NIGHTMARE = 0;

// The hook is tested before the call, so a hook not handed over is reported by its name. The size
// is asked for on each call and not kept here.
int32_t GameWidth() {
  const auto& width = BattleHooks::Get().gameWidth;
  if (!width) MissingHook("BattleHooks::gameWidth");
  return width();
}

int32_t GameHeight() {
  const auto& height = BattleHooks::Get().gameHeight;
  if (!height) MissingHook("BattleHooks::gameHeight");
  return height();
}

// Left edge of the centred column: a view 320 wide gives 40, one 240 wide gives 0. Fixed offsets
// such as c + 120, the middle, count from here.
int32_t Column() { return (GameWidth() - COLUMN_WIDTH) / 2; }

// The strip's three top lines, dark to light.
void TopLines(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width) {
  static constexpr int32_t kLines[3][3] = {{95, 76, 20}, {193, 137, 0}, {229, 177, 59}};
  for (int32_t i = 0; i < 3; ++i) {
    g->SetColor(kLines[i][0], kLines[i][1], kLines[i][2]);
    g->FillRect(static_cast<float>(x), static_cast<float>(y + i), static_cast<float>(width), 1);
  }
}

// What the gauges show: nothing before the walk-in's last step, which fills them in, and the
// player's side filling again while the next team comes in.
int32_t ShownHP(Ptr<SearchBattle> battle, int32_t side) {
  // This is the true value. The cases below change what the gauge shows and leave the fighters'
  // hit points alone.
  const int32_t hp = battle->GetForceHP(side);
  if (battle->script_->Size() == 0) return hp;
  const Array<int32_t> head = battle->script_->ElementAt(0);
  if (head[0] == SearchBattle::SCR_NEXT_START) {
    return side == FieldBase::FORCE_PLAYER
               ? Graph::Easing(0, hp, ENTRY_FRAMES, head[2], EASING_EDGE)
               : hp;
  }
  // head[1] is the step of the walk-in and head[2] the frame within it. Steps before 2 give 0,
  // then step 2 eases from 0 up to hp.
  if (head[0] == SearchBattle::SCR_BATTLE_START) {
    return head[1] == 2 ? Graph::Easing(0, hp, ENTRY_FRAMES, head[2], EASING_EDGE) : 0;
  }
  return hp;
}

// Both views share this. The shown points are set against hpMax_, which _init sums for both sides;
// ContinueInit renews just the player's entry, so after a defeat the enemy gauge is still measured
// against its first total.
void DrawGauges(Ptr<SearchBattle> battle, Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t player = Lib::GetRatio(ShownHP(battle, FieldBase::FORCE_PLAYER),
                                       battle->hpMax_[FieldBase::FORCE_PLAYER]);
  const int32_t enemy = Lib::GetRatio(ShownHP(battle, FieldBase::FORCE_ENEMY),
                                      battle->hpMax_[FieldBase::FORCE_ENEMY]);
  Lib::DrawMater(g, app->resGame_, ResGame::RESGAME_SEB_SEARCH_BATTLE_GAUGE_PLAYER, x + 11, y + 4,
                 player);
  Lib::DrawMaterReverse(g, app->resGame_, ResGame::RESGAME_SEB_SEARCH_BATTLE_GAUGE_ENEMY, x + 145,
                        y + 4, enemy);
}

// The veil and the banner over the end: the banner drops in as the veil darkens.
void DrawEnd(Ptr<SearchBattle> battle, Ptr<Graphics> g, int32_t c, int32_t top, int32_t width,
             int32_t clipH, int32_t veilH) {
  if (battle->script_->Size() == 0) return;
  const Array<int32_t> head = battle->script_->ElementAt(0);
  // head[4] counts the frames of the ending, so nothing is drawn until it passes 0; head[2] holds
  // the winning side.
  if (head[0] != SearchBattle::SCR_BATTLE_END || head[4] <= 0) return;
  const int32_t f = head[4];
  // In Draw the clip is as high as the open part of the band while the veil has full height, so a
  // half-open band cuts veil and banner alike.
  g->SetClip(0, static_cast<float>(top), static_cast<float>(width), static_cast<float>(clipH));
  // The ratio is taken as a percentage: at frame 5 of 10 it is 50, and 50 * 128 / 100 gives alpha
  // 64. The full veil stays half transparent.
  g->SetColor(0, 0, 0, Lib::GetRatio(f, FADE_MAX) * VEIL_ALPHA / 100);
  g->FillRect(0, static_cast<float>(top), static_cast<float>(width), static_cast<float>(veilH));
  AppData::GetInstance()->resGame_->DrawSeb(
      g, static_cast<float>(c + 120),
      static_cast<float>(top + Graph::Easing(0, 30, FADE_MAX, f, EASING_EDGE)),
      ResGame::RESGAME_SEB_BATTLE_RESULT, head[2] == FieldBase::FORCE_PLAYER ? 0 : 1);
  // Without this, whatever is drawn next on g would still be cut to the band.
  g->ClearClip();
}

}  // namespace

// The size arguments are unused, because the image takes its size from ScreenLayout. Draw calls
// this each frame; after Dispose has cleared offScreen_, the next call makes a new image.
void SearchBattle::CreateOffScreen(int32_t /*w*/, int32_t /*h*/) {
  if (offScreen_ != nullptr) return;
  // The battle owns the offscreen and the offscreen keeps these callbacks, so a strong reference
  // here would form a cycle and neither would be freed. Once the battle is gone the render
  // callbacks return false.
  Weak<SearchBattle> self = Ptr<SearchBattle>(this);
  offScreen_ = Offscreen::CreateOffscreen(
      [self](Ptr<Graphics> g, Ptr<Offscreen> o) {
        Ptr<SearchBattle> battle = self.Get();
        return battle != nullptr && battle->RenderScreen(g, o);
      },
      [self](Ptr<Graphics> g, Ptr<Offscreen> o) {
        Ptr<SearchBattle> battle = self.Get();
        return battle != nullptr && battle->StaticRender(g, o);
      },
      [self](int32_t& width, int32_t& height, int32_t& format, int32_t& filter) {
        if (Ptr<SearchBattle> battle = self.Get())
          battle->ScreenLayout(width, height, format, filter);
      },
      0, 1);
  offScreen_->SetLayoutOwner(this);
}

void SearchBattle::ScreenLayout(int32_t& width, int32_t& height, int32_t& format,
                                int32_t& filterMode) {
  width = GameWidth();
  // The image has the band's full height even while the band is partly open; Draw moves it instead
  // of resizing it.
  height = WINDOW_HEIGHT;
  format = Offscreen::FORMAT_ARGB32;
  filterMode = 0;
}

// Draws nothing, because RenderScreen paints the whole image: the strip behind follows the camera
// and the gauges follow the fight.
bool SearchBattle::StaticRender(Ptr<Graphics> /*g*/, Ptr<Offscreen> /*offscreen*/) { return true; }

// Coordinates here are those of the image, starting at 0, 0; Draw adds the place on the screen.
bool SearchBattle::RenderScreen(Ptr<Graphics> g, Ptr<Offscreen> /*offscreen*/) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t width = GameWidth();
  const int32_t c = Column();
  if (resBg_ != nullptr)
    app->DrawRepeat(g, resBg_, STRIP_BEHIND, 0, 0, 1, -1, width + 1, -cameraX_);
  TopLines(g, 0, 0, width + 1);
  app->resGame_->DrawSeb(g, static_cast<float>(c + 108), 2, ResGame::RESGAME_SEB_VS);
  DrawGauges(Ptr<SearchBattle>(this), g, c, 0);
  return true;
}

void SearchBattle::Draw(Ptr<Graphics> g, int32_t ofx, int32_t ofy) {
  // The ending is drawn while its command heads the script, so state_ must not become
  // STATE_BATTLE_END before the banner has been shown.
  if (state_ == STATE_BATTLE_END) return;
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t width = GameWidth();
  const int32_t c = Column();
  // The band rises as it opens: with a view 480 high and ofy 0, top is 240 at openHeight_ 0, 206
  // at 34 and 172 at 68.
  const int32_t top = ofy + GameHeight() - openHeight_ - LOWER_SCREEN;
  CreateOffScreen(width, WINDOW_HEIGHT);
  g->DrawImage(offScreen_->GetImage(), static_cast<float>(ofx), static_cast<float>(top));
  // The list belongs to AppData and is shared, so it is emptied before the fighters are
  // registered, then sorted, then drawn.
  app->ClearZSortObjects(AppData::ZLIST_NORMAL);
  RegistZSort(c - cameraX_, top, 0, width + 1, true);
  app->Zsort(AppData::ZLIST_NORMAL);
  app->DrawZSortObjects(g, AppData::ZLIST_NORMAL);
  if (resBg_ != nullptr) {
    // The front strip scrolls 1.5 times as far as the one behind, for depth: cameraX_ -180 gives
    // 270 against 180. Multiplying first matters, since -15 / 10 alone would be cut to -1.
    app->DrawRepeat(g, resBg_, STRIP_FRONT, 0, 0, top + 1, -1, width + 1, cameraX_ * -15 / 10);
  }
  DrawFrontInfo(g, 0, top);
  DrawEnd(Ptr<SearchBattle>(this), g, c, top, width + 1, openHeight_ + 1, WINDOW_HEIGHT + 1);
}

void SearchBattle::DrawFrontInfo(Ptr<Graphics> g, int32_t boxX, int32_t boxY) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t width = GameWidth();
  const int32_t c = Column();
  // Emptied again so that this pass draws just the nightmare monsters, now over the front strip.
  app->ClearZSortObjects(AppData::ZLIST_NORMAL);
  for (Ptr<FighterList> force : force_) {
    for (Ptr<SearchFighter> f : *force) {
      if (!Is<Monster>(f->crew_) || Cast<Monster>(f->crew_)->nightmareFlag_ != NIGHTMARE) continue;
      const int32_t x = boxX + c + static_cast<int32_t>(f->x_) - cameraX_;
      // The test looks at the monster's x point alone, not at the width of its picture.
      if (x < 0 || x > width) continue;
      // RegistZSort gets the field's origin and not the x worked out above, which serves the test
      // alone.
      f->RegistZSort(boxX + c - cameraX_, boxY + 36);
    }
  }
  app->Zsort(AppData::ZLIST_NORMAL);
  app->DrawZSortObjects(g, AppData::ZLIST_NORMAL);

  if (script_->Size() == 0) return;
  const Array<int32_t> head = script_->ElementAt(0);
  if (head[0] != SCR_BATTLE_START) return;
  // The group the battle was made with names the team, even when extra groups have joined the
  // force.
  Ptr<data::EnemyGroup> group = app->enemyGroupList_[enemyGroupID_];
  // Steps before 2 show the box throughout; step 2 shows it up to and including frame 8.
  if (!(head[1] == 2 && head[2] > INFO_LAST_FRAME)) {
    const int32_t at = boxX + c - cameraX_;
    // leader[0] picks the table and leader[1] is the index in it. Another kind leaves the name
    // empty, and the box then holds just the team word.
    const Array<int32_t> leader = group->GetGroupLeader();
    String name = u"";
    if (leader[0] == LEADER_KIND_MONSTER) {
      name = app->enemyModelList_[leader[1]]->name_;
    } else if (leader[0] == LEADER_KIND_PERSON) {
      name = app->charList_[leader[1]]->anotherName_;
    }
    // The tables hold the leader's name as written in Japanese, like every drawn text.
    name = Lib::LT(name);
    const String team = Language::TranslateText(u"ﾁｰﾑ", false);
    name = app->isTH() ? team + name : name + team;
    // The box and the level scroll in with the enemies. Once they stand, in the walk-in's last
    // step, a long name ("Snapper crab Team" in the 240-pixel window) stands whole at the screen's
    // right edge, and the level with it.
    int32_t shift = 0;
    if (head[1] == 2) {
      const int32_t w = g->StringWidth(name);
      const int32_t x = at + 187;
      // With width 240, x 187 and w 120 the right limit is 240 - 127 + 64 = 177, so shift is -10
      // and the box ends at 240. The outer max wins for a name too wide for the screen, so that
      // its start stays visible at 0.
      shift = std::max(std::min(x, width - (w + 7) + (w + 8) / 2), (w + 8) / 2) - x;
    }
    const int32_t lv = at + shift;
    const int32_t centre = DrawNameBox(g, name, at + 187 + shift, boxY);
    // The label moves 8 pixels left for each unit of GetNumWidth, leaving room for a longer
    // number: a width of 3 puts it at lv + 191.
    app->resWindow_->DrawSeb(g, static_cast<float>(lv - Lib::GetNumWidth(enemyLv_) * 8 + 215),
                             static_cast<float>(boxY + 22), ResWindow::RESWINDOW_SEB_LV);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, enemyLv_, static_cast<float>(lv + 229),
                      static_cast<float>(boxY + 20), 0, 4);
    if (group->rare_ == RARE) {
      app->resGame_->DrawSeb(g, static_cast<float>(centre), static_cast<float>(boxY),
                             ResGame::RESGAME_SEB_SUGOROKU_LAST_LIST);
    }
  }
  // Outside the test above, so the boss mark stays for the whole walk-in, after level and name
  // have gone.
  if (isBossBattle_ == BOSS) {
    app->resGame_->DrawSeb(g, static_cast<float>(c + 120), static_cast<float>(boxY + 30),
                           ResGame::RESGAME_SEB_BOSS_BATTLE);
  }
}

// Draws at the x it is given and returns it unchanged; DrawFrontInfo has already worked in the
// shift that keeps the box on the screen. The rare mark uses the returned centre.
int32_t SearchBattle::DrawNameBox(Ptr<Graphics> g, const String& name, int32_t x, int32_t y) {
  const int32_t w = g->StringWidth(name);
  const int32_t left = x - (w + 8) / 2;
  g->SetColor(161, 167, 105);
  g->FillRect(static_cast<float>(left), static_cast<float>(y), static_cast<float>(w + 7), 18);
  g->SetColor(234, 230, 30);
  g->FillRect(static_cast<float>(left + 1), static_cast<float>(y + 1), static_cast<float>(w + 5),
              16);
  g->SetColor(254, 255, 214);
  // This fill ends at the same right and bottom edges as the one before, so the second colour
  // remains as a line along the top and left.
  g->FillRect(static_cast<float>(left + 2), static_cast<float>(y + 2), static_cast<float>(w + 4),
              15);
  g->SetColor(AppData::COLOR_FONT_BLACK);
  g->DrawString(name, static_cast<float>(x), static_cast<float>(y + 4), Graphics::ANCHOR_CENTER);
  return x;
}

// Paints straight onto g with the strips at double scale, without the offscreen, and does not look
// at state_.
void SearchBattle::DrawCheerBattle(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t width = GameWidth() + 1;
  const int32_t c = Column();
  if (resBg_ != nullptr) {
    app->DrawScaleRepeat(g, resBg_, STRIP_BEHIND, 0, -1, x, y, width, -cameraX_, 2, 2);
  }
  TopLines(g, x, y, width);
  app->resGame_->DrawSeb(g, static_cast<float>(x + c + 108), static_cast<float>(y + 2),
                         ResGame::RESGAME_SEB_VS);
  DrawGauges(Ptr<SearchBattle>(this), g, x + c, y);

  app->ClearZSortObjects(AppData::ZLIST_NORMAL);
  RegistZSort(x + c - cameraX_, y + 36, 0, width, false);
  app->Zsort(AppData::ZLIST_NORMAL);
  app->DrawZSortObjects(g, AppData::ZLIST_NORMAL);

  if (script_->Size() > 0) {
    const Array<int32_t> head = script_->ElementAt(0);
    Ptr<FighterList> enemy = force_[FORCE_ENEMY];
    // head[3] is an index into the enemy list, which gets shorter as the fallen are taken out, so
    // it is checked before use.
    if (head[0] == SCR_CANNON_DAMAGE && head[1] == 1 && head[3] >= 0 && head[3] < enemy->Size()) {
      Ptr<SearchFighter> target = enemy->ElementAt(head[3]);
      const int32_t tx = x + c + static_cast<int32_t>(target->x_) - cameraX_;
      const int32_t ty = static_cast<int32_t>(target->y_) + y + 36;
      // The ball starts at the left edge and ends 10 above the target's point. With x and y 0, tx
      // 200 and ty 80, the middle point is (80, -15), which bends the path upwards.
      const Array<int32_t> p =
          Graph::Bezier(x, y + 50, x + (tx - x) / 2 - 20, y + (ty - y - 50) / 2 - 30, tx, ty - 10,
                        std::min(head[2] * CANNON_FLIGHT_T, CURVE_ONE));
      Lib::DrawScaleSeb(g, app->resBullet_, p[0], p[1], CANNON_BALL, 0, 2.0f);
    }
  }
  if (resBg_ != nullptr) {
    app->DrawScaleRepeat(g, resBg_, STRIP_FRONT, 0, -1, x + c, y, width, cameraX_ * -30 / 10, 2, 2);
  }
  // 136 is twice WINDOW_HEIGHT. This view does not slide open, so clip and veil are equally high.
  DrawEnd(Ptr<SearchBattle>(this), g, c, y, width, 136, 136);
}

}  // namespace marrowtide::game
