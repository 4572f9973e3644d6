// The field of the main screen. Each frame it is rendered into an offscreen at one pixel per map
// unit, large enough for the smallest zoom, and the overlay then scales the visible part onto the
// screen, so zooming costs no drawing. Under a screen that dims the field the first picture is
// kept. This file draws the sea behind the deck and the home port and the world map's layer with
// its cursor and balloons; the deck, the port and the storeys are interior.cpp.

#include <algorithm>
#include <cstdlib>

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/land_area.h"
#include "game/data/net_bonus.h"
#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/balloon.h"
#include "library/media/text/text_layout.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/offscreen.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Player;
using game::map::ChipBase;
using game::map::LandChip;
using game::map::LandMap;
using game::map::MapBase;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::tessel::graphics::RectangleF;
using selka::tessel::ui::Balloon;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;
using surface::GameView;

namespace {

// The smallest zoom, which the offscreen must cover.
constexpr int32_t SMALLEST_ZOOM = 60;
// The field's ground colour where nothing is drawn: opaque, so that no earlier frame shows
// through the field's picture where the map leaves it bare.
constexpr int32_t FIELD_GROUND = static_cast<int32_t>(0xFF1E1E1E);
// The sea's diamond tiles and their animation.
constexpr int32_t SEA_TILE_W = 60;
constexpr int32_t SEA_TILE_H = 29;
constexpr int32_t SEA_ROW_STEP = 15;
constexpr int32_t SEA_FRAME_TICKS = 20;
// The shared balloon draws no box, only the texts of its callback. "FREE" and the free battle's
// bonus name hang as high above the spot as over a one-line box of the library's balloon
// (17 high), clear of the spot's banner and the bonus's medal, which are drawn for that height.
constexpr int32_t FREE_TEXT_LIFT = 17;
// The name plate under the cursor is the name's width and this much more.
constexpr int32_t NAME_PLATE_PADDING = 40;
// The free battle's bonus name stands on the open sea without a plate: white letters ringed in
// ink read on every water, where the plate's dark brown sank into the deep blue.
constexpr int32_t BONUS_NAME_COLOUR = Rgb(255, 255, 255);
constexpr int32_t BONUS_NAME_RING = Rgb(42, 27, 61);
// The room the name is set in outside Japanese, beside the medal.
constexpr int32_t BONUS_NAME_W = 58;

bool Near(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  return std::abs(ax - bx) <= 1 && std::abs(ay - by) <= 1;
}

// The thin ring that the words hung over a spot of the sea ("FREE", the bonus's name) are drawn
// in, for as long as it is held; the ring set before comes back after.
class SpotWordsRing {
 public:
  SpotWordsRing() : quality_(Graphics::GetOutlineQuality()), width_(Graphics::GetOutlineWidth()) {
    Graphics::SetOutlineQuality(2);
    Graphics::SetOutlineWidth(0.8f);
  }
  ~SpotWordsRing() {
    Graphics::SetOutlineQuality(quality_);
    Graphics::SetOutlineWidth(width_);
  }
  SpotWordsRing(const SpotWordsRing&) = delete;
  SpotWordsRing& operator=(const SpotWordsRing&) = delete;

 private:
  int32_t quality_;
  float width_;
};

}  // namespace

// ---- the offscreen ----

void GameForm::GameScreenLayout(int32_t& width, int32_t& height, int32_t& format,
                                int32_t& filterMode) {
  Ptr<GameView> view = GameView::GetInstance();
  width = view->GetGameWidth() * 100 / SMALLEST_ZOOM + 1;
  height = view->GetGameHeight() * 100 / SMALLEST_ZOOM + 1;
  format = Offscreen::FORMAT_ARGB32;
  filterMode = 0;
}

bool GameForm::StaticRender(Ptr<Graphics>, Ptr<Offscreen>) { return true; }

bool GameForm::RenderGameScreen(Ptr<Graphics> g, Ptr<Offscreen> offscreen) {
  Ptr<selka::tessel::form::FormBase> top =
      selka::tessel::form::FormManagerBase::GetInstance()->GetTopForm();
  bool frozen = false;
  if (Is<SubForm>(top)) {
    Ptr<SubForm> sub = Cast<SubForm>(top);
    frozen = sub->backAlpha_ && !sub->resetOffscreenMapChange_;
  } else if (Is<MyFormBase>(top) && top != Ptr<selka::tessel::form::FormBase>(this)) {
    frozen = Cast<MyFormBase>(top)->DimsField();
  }
  if (frozen) {
    data::Balloon::show_ = false;
    // The field is kept as last drawn, unless that drawing was left out of the picture.
    if (++oneDraw_ > 1 && !offscreen->PictureLeftOut()) {
      data::Balloon::show_ = true;
      return false;
    }
  } else {
    oneDraw_ = 0;
  }
  ScopeGuard balloons([] { data::Balloon::show_ = true; });
  _RenderGameScreen(g, offscreen);
  return true;
}

bool GameForm::_RenderGameScreen(Ptr<Graphics> g, Ptr<Offscreen>) {
  if (IsWeakDevice()) return true;
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<MapBase> map = player->GetCurrentMap();
  Ptr<ChipBase> curChip = GetCursorChip();
  const bool quality = ap->CheckQuality();

  const int32_t keepW = VIEW_W;
  const int32_t keepH = VIEW_H;
  ScopeGuard restore([&] {
    VIEW_W = keepW;
    VIEW_H = keepH;
  });
  VIEW_W = GetGameWidth();
  VIEW_H = GetGameHeight();
  // The maps keep their camera range to the field as it is drawn.
  MapBase::SetGameViewSize([w = VIEW_W, h = VIEW_H] { return game::map::GridPoint{w, h}; });
  // ... and animate their sand, ships and marks by the screen's frame counter.
  MapBase::SetLoopCounter([loop = loopCounter_] { return loop; });

  g->SetClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  ap->ClearZSortObjects();
  focusPointer_.reset();
  UpdateOffscreen();
  g->SetColor(FIELD_GROUND);
  g->FillRect(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  if (map == nullptr) return true;

  const int32_t ofsX = VIEW_X - camX_;
  const int32_t ofsY = VIEW_Y - camY_;
  switch (map->baseType_) {
    case MapBase::TYPE_DECK:
    case MapBase::TYPE_WHARF:
      DrawSea(g, VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
      if (player->wharf_) {
        player->wharf_->wharfMap_->DrawOffScreen(g, VIEW_X, VIEW_Y, VIEW_W, VIEW_H, ofsX, ofsY);
      }
      SetHumanViewArea(ofsX, ofsY);
      DrawDeck(g, quality, curChip, ofsX, ofsY);
      break;
    case MapBase::TYPE_IN_SHIP: {
      map->DrawOffScreen(g, VIEW_X, VIEW_Y, VIEW_W, VIEW_H, ofsX, ofsY);
      SetHumanViewArea(ofsX, ofsY);
      Ptr<game::map::ShipInMap> storey = Cast<game::map::ShipInMap>(map);
      DrawInShip(g, quality, fadeType_ == FADE_NONE && !sceneMode_, storey, curChip, ofsX, ofsY);
      g->SetClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
      player->DrawParamUpEffect(g, storey, ofsX, ofsY);
      g->ClearClip();
      break;
    }
    case MapBase::TYPE_LAND:
      map->DrawOffScreen(g, VIEW_X, VIEW_Y, VIEW_W, VIEW_H, ofsX, ofsY);
      DrawLandMap(g, false, Cast<LandMap>(map), curChip, ofsX, ofsY);
      break;
    default:
      break;
  }
  return true;
}

// ---- the sea ----

// With a home port the sea lies still around it; without one it follows the view and drifts with
// the ship's roll.
void GameForm::DrawSea(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  int32_t drift = player->CheckEventFlag(Player::FLAG_GET_SHIP) && player->currentShip_
                      ? player->currentShip_->GetSurfaceFrame()
                      : 0;
  int32_t ofsX = VIEW_X - camX_;
  int32_t ofsY = VIEW_Y - camY_;
  if (player->wharf_) {
    ofsX = static_cast<int32_t>(player->wharf_->x_) - camX_;
    ofsY = static_cast<int32_t>(player->wharf_->y_) - camY_;
    drift = 0;
  }
  DrawSea(g, x, y, w, h, ofsX, ofsY, drift, loopCounter_);
}

void GameForm::DrawSea(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ofsX,
                       int32_t ofsY, int32_t frame, int32_t seaFrame) {
  Ptr<selka::tessel::ui::ResourceManager> res = AppData::GetInstance()->resGame_;
  const int32_t s = std::max(GetScale(), 100);
  const int32_t p = 3 * s / 100;
  const int32_t rows = (h > w ? 8 : 4) + h / (SEA_ROW_STEP * s / 100) + p;
  const int32_t columns = w / (SEA_TILE_W * s / 100) + 2 * p;
  const int32_t y0 = ofsY % SEA_TILE_H - (frame / 2) % SEA_TILE_H / 2;
  const int32_t x0 = (frame / 2) % SEA_TILE_W + ofsX % SEA_TILE_W - SEA_TILE_W * p;
  const int32_t tile = seaFrame / SEA_FRAME_TICKS % 2;
  for (int32_t i = -p; i < rows; i++) {
    const int32_t yi = y0 + SEA_ROW_STEP * i;
    if (yi + SEA_TILE_H < y || yi > y + h) continue;
    int32_t xj = i % 2 == 0 ? x0 + SEA_TILE_W / 2 : x0;
    for (int32_t j = 0; j < columns; j++, xj += SEA_TILE_W) {
      if (xj <= x + w && xj + SEA_TILE_W >= x)
        res->DrawSeb(g, xj, yi, ResGame::RESGAME_SEB_SEA, tile);
    }
  }
}

// ---- the world map ----

// Both flags are 0 for yes: an area names its port or its pirates once it is cleared and shown.
bool GameForm::LandAreaNamed(Ptr<data::LandArea> area) {
  return area == nullptr || (area->clear_ == 0 && area->show_ == 0);
}

bool GameForm::IsFormOpenLand() {
  Ptr<selka::tessel::form::FormBase> top =
      selka::tessel::form::FormManagerBase::GetInstance()->GetTopForm();
  return Is<SubForm>(top) && Cast<SubForm>(top)->type_ == SubForm::TYPE_OPEN_LAND_AREA;
}

void GameForm::DrawLandMap(Ptr<Graphics> g, bool /*quality*/, Ptr<LandMap> map,
                           Ptr<ChipBase> curChip, int32_t ofsX, int32_t ofsY) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  const int32_t gw = GameView::GetInstance()->GetGameWidth();
  const bool opening = IsFormOpenLand();
  Ptr<LandChip> cursor = Is<LandChip>(curChip) ? Cast<LandChip>(curChip) : nullptr;

  map->SetDrawArea(VIEW_X, VIEW_Y, VIEW_W, VIEW_H, -ofsX, -ofsY);
  map->RegistZSort(ofsX, ofsY, cursor);
  if (player->currentShip_) {
    if (Ptr<game::WorldVehicle> ship = player->currentShip_->parent_.Lock(); ship != nullptr) {
      ship->RegistZSort(ofsX, ofsY);
    }
  }
  ap->Zsort(AppData::ZLIST_NORMAL);
  ap->DrawZSortObjects(g, AppData::ZLIST_NORMAL, AppData::GOBJTYPEBITS_ALL, false);

  if (state_ != STATE_MAIN || (cursorHideWait_ > 0 && !opening)) {
    ap->resCom_->DrawSeb(g, map->curX_ + ofsX, map->curY_ + ofsY, ResCom::RESCOM_SEB_CURSOR, 0);
  }
  Lib::DrawWide(g, ap->resGame_, ResGame::RESGAME_SEB_INFO_FRAME, VIEW_X, VIEW_Y + VIEW_H, gw);

  // The free-battle island wears a "FREE" balloon and, with a bonus on offer, its name.
  Array<int32_t> spot = player->netManager_ ? player->netManager_->GetNetBattlePos() : nullptr;
  Ptr<ChipBase> spotChip = nullptr;
  if (!spot.IsNull() && spot.Length() >= 2 && map->CheckRange(spot[0], spot[1])) {
    spotChip = map->GetAryBaseChip(spot[0], spot[1]);
  }
  Ptr<Seb> bonusSheet = ap->resGame_->seb[ResGame::RESGAME_SEB_NETBATTLE_BONUS];
  const int32_t bonusFrame = bonusSheet->GetCurFrame();
  const Array<int32_t> bonusSprite = bonusSheet->GetSprite(bonusFrame, 0);
  if (spotChip != nullptr) DrawFreeBalloon(g, spotChip, ofsX, ofsY, bonusSheet);

  if (cursor != nullptr) {
    LandTarget target = FindLandTarget(map, cursor);
    if (spotChip != nullptr) DrawNetBonus(g, spotChip, ofsX, ofsY, bonusSprite);
    if (target.chip != nullptr && !opening) {
      // Dark, as the bonus balloon's name: the name plate is pale.
      g->SetColor(Rgb(52, 23, 23));
      DrawNameBalloon(g, target.name, ofsX + target.chip->GetDrawX() + 10,
                      ofsY + target.chip->GetDrawY() - target.chip->GetHeight() - 54);
    }
  }
}

// What the world map names under the cursor: the home port next to the base, a port, or a pirate
// next to the cursor; only where the area, if any, is cleared and shown.
GameForm::LandTarget GameForm::FindLandTarget(Ptr<LandMap> map, Ptr<LandChip> cursor) {
  Ptr<AppData> ap = AppData::GetInstance();
  const int32_t ax = cursor->GetAX();
  const int32_t ay = cursor->GetAY();
  const int32_t bx = map->basePos_.x;
  const int32_t by = map->basePos_.y;
  LandTarget target;
  Ptr<data::City> city = nullptr;
  if (Near(ax, ay, bx, by)) {
    if (Lib::CheckLength(ap->cityList_, 0)) city = ap->cityList_[0];
  } else if (!LandAreaNamed(cursor->GetArea())) {
    return target;
  } else {
    city = cursor->GetCity();
  }

  if (city != nullptr) {
    target.name = city->GetName();
    target.chip = map->GetPortChip(city->id_);
    if (target.chip == nullptr && city->id_ == 0) target.chip = map->GetAryBaseChip(bx, by);
    return target;
  }

  if (map->piratePos_.IsNull()) return target;
  for (int32_t i = 0; i < map->piratePos_.Length(); i++) {
    const Array<int32_t>& pos = map->piratePos_[i];
    if (pos.IsNull() || pos.Length() < 2 || !Near(pos[0], pos[1], ax, ay)) continue;
    Ptr<LandChip> chip = map->GetAryChip(pos[0], pos[1]);
    if (chip == nullptr) continue;
    Ptr<data::ShipData> pirate = chip->GetEnemyPirate();
    if (pirate == nullptr || !LandAreaNamed(chip->GetArea())) continue;
    target.chip = chip;
    target.name = LT(u"Lv") + (Jp() ? String(u"") : String(u" ")) +
                  String::FromInt(pirate->enemyLv_) + u" " + LT(pirate->name_);
    return target;
  }
  return target;
}

void GameForm::DrawFreeBalloon(Ptr<Graphics> g, Ptr<ChipBase> chip, int32_t ofsX, int32_t ofsY,
                               Ptr<Seb> sheet) {
  const int32_t frame = sheet->GetCurFrame();
  const Array<int32_t> sp = sheet->GetSprite(frame, 0);
  const bool firstHalf = frame < sheet->GetMaxFrame() / 2;
  const int32_t gold = firstHalf ? Rgb(236, 218, 56) : Rgb(214, 190, 46);
  const int32_t outline = firstHalf ? Rgb(92, 85, 12) : Rgb(76, 69, 15);
  Ptr<Balloon> b = balloon();
  b->SetSpace(
      0, 0, 0, 0,
      [gold, outline](Ptr<Graphics> bg, float by, Ptr<RectangleF> left, Ptr<RectangleF> right) {
        const SpotWordsRing ring;
        bg->SetColor(gold);
        bg->DrawStringBold(u"FREE", (left->left + right->right) / 2 + 2, by - 2, outline,
                           Graphics::ANCHOR_CENTER);
      });
  const int32_t ty = sp.IsNull() ? 0 : sp[Seb::SP_TRANS_Y];
  b->Draw(g, static_cast<float>(ofsX + chip->GetDrawX() + 9),
          static_cast<float>(ofsY + chip->GetDrawY() + ty - 4 - FREE_TEXT_LIFT));
}

void GameForm::DrawNetBonus(Ptr<Graphics> g, Ptr<ChipBase> chip, int32_t ofsX, int32_t ofsY,
                            const Array<int32_t>& sprite) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<game::NetBattleManager> manager = ap->player_->netManager_;
  if (!manager || !manager->netBattleBonus_ || manager->netBattleBonus_->id_.IsNull() ||
      manager->netBattleBonus_->id_.Length() < 1) {
    return;
  }
  const int32_t id = manager->netBattleBonus_->id_[0];
  if (!Lib::CheckLength(ap->netBonusList_, id)) return;
  const String name = ap->netBonusList_[id]->name_;
  const int32_t dx = ofsX + chip->GetDrawX();
  const int32_t dy = ofsY + chip->GetDrawY() - 21;
  ap->resGame_->DrawSeb(g, dx - 18, dy, ResGame::RESGAME_SEB_NETBATTLE_BONUS);
  const int32_t tx = sprite.IsNull() ? 0 : sprite[Seb::SP_TRANS_X];
  const int32_t ty = sprite.IsNull() ? 0 : sprite[Seb::SP_TRANS_Y];
  const bool jp = Jp();
  Ptr<Balloon> b = balloon();
  Ref<selka::tessel::ui::TextFormat> fit = jp ? nullptr : LF(nullptr, g, name, BONUS_NAME_W);
  b->SetSpace(
      0, 0, 0, 0,
      [name, jp, fit](Ptr<Graphics> bg, float by, Ptr<RectangleF> left, Ptr<RectangleF> right) {
        const float cx = (left->left + right->right) / 2 + 2;
        // Ringed as the "FREE" beside it is.
        const SpotWordsRing ring;
        bg->SetColor(BONUS_NAME_COLOUR);
        if (jp) {
          bg->DrawStringBold(name, cx, by - 2, BONUS_NAME_RING, Graphics::ANCHOR_CENTER);
        } else {
          bg->DrawStringBold(fit, name, cx, by - 4, BONUS_NAME_RING,
                             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
        }
      });
  b->Draw(g, static_cast<float>(jp ? dx - 18 + tx : dx - 17),
          static_cast<float>(dy + ty - FREE_TEXT_LIFT));
}

void GameForm::DrawNameBalloon(Ptr<Graphics> g, const String& name, int32_t x, int32_t y) {
  const int32_t colour = g->GetColor();
  const int32_t width = g->StringWidth(name);
  // A port near the field's side keeps its plate whole inside the field, the plate moved in
  // toward the middle: centred on the port it would lose the first or last letters of the name
  // past the edge. The balloon hands its callback places measured from its anchor, (x, y), so
  // the field's edges are measured from there too.
  const int32_t half = (width + NAME_PLATE_PADDING) / 2;
  const int32_t leftmost = VIEW_X + half - x;
  const int32_t rightmost = VIEW_X + VIEW_W - half - x;
  // The shared balloon keeps its callback until the next one: it holds no object of the game.
  Ptr<Balloon> b = balloon();
  b->SetSpace(0, 0, 0, 0,
              [name, colour, width, leftmost, rightmost](
                  Ptr<Graphics> bg, float by, Ptr<RectangleF> left, Ptr<RectangleF> right) {
                int32_t cx = static_cast<int32_t>((left->left + right->right) / 2 + 1);
                if (leftmost <= rightmost) cx = std::clamp(cx, leftmost, rightmost);
                const int32_t baseline = static_cast<int32_t>(by);
                Lib::DrawWide(bg, AppData::GetInstance()->resGame_,
                              ResGame::RESGAME_SEB_DIV_INFORBAR, cx, baseline - 5,
                              width + NAME_PLATE_PADDING, Graphics::ANCHOR_CENTER);
                bg->SetColor(colour);
                bg->DrawString(name, cx, baseline + 1, Graphics::ANCHOR_CENTER);
              });
  b->Draw(g, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace marrowtide::form
