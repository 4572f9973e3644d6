/*
 * Paints the map entries that a depth-sorted list hands over, one function for each kind of entry.
 * RegisterMapDrawers ties each function to its kind in AppData. A drawer gets the entry, an
 * integer array read through the GOBJP_ indices, and the object belonging to it, which it casts to
 * the type its kind implies, so an entry must carry an object that fits its kind. The sheet and
 * frame fields change their meaning with the kind: the sheet field is a snow switch for shops but
 * a set of mark bits for world-map tiles.
 */
#include "game/model/world/map/map_drawers.h"

#include "game/data/city.h"
#include "game/data/land_chip_model.h"
#include "game/data/net_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game::map {

using main::ZSortIds;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

namespace {

// The shop buildings of the home port, whose second sprite is the shop's signboard.
bool IsShopSheet(int32_t seb) { return (seb >= 15 && seb <= 19) || (seb >= 77 && seb <= 82); }
constexpr int32_t SIGNBOARD_SPRITE = 1;

// Most buildings go out in a single DrawSeb call. A shop is taken apart sprite by sprite instead,
// so that one sprite can be swapped for the signboard of its block's shop type.
void DrawWharfBuild(Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Ptr<WharfChip> chip = Cast<WharfChip>(obj);
  Ptr<data::WharfChipModel> model = chip->GetModel();
  if (model == nullptr) return;
  const auto& res = app->resWharfChip_;
  const int32_t x = entry[ZSortIds::GOBJP_X];
  const int32_t y = entry[ZSortIds::GOBJP_Y];
  const int32_t frame = chip->GetFrame();
  int32_t seb = model->seb_;
  if (!IsShopSheet(seb)) {
    res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
    return;
  }
  // A snowy island's shops wear their snow sheet.
  if (entry[ZSortIds::GOBJP_SEB] == 0 && ext::util::Lib::CheckLength(res->seb, model->snowSeb_)) {
    // The swap comes after the IsShopSheet test, so a snow sheet's number need not lie in the shop
    // ranges. If the number fails the check against the sheet table, the ordinary sheet stays.
    seb = model->snowSeb_;
  }
  // Area and block may both be missing; the signboard then falls back to frame 0.
  Ptr<data::WharfArea> area = chip->GetArea();
  Ptr<data::WharfBlock> block = area == nullptr ? nullptr : area->GetBlock();
  const Array<Array<int32_t>> sprites = res->seb[seb]->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t> sp = sprites[i];
    // Skipped slots still count in i, so the signboard stays bound to its position in the frame,
    // not to the second sprite that is really drawn.
    if (sp.IsNull() || sp[Seb::SP_TEX_ID] < 0) continue;
    const auto sx = static_cast<float>(x + sp[Seb::SP_TRANS_X]);
    const auto sy = static_cast<float>(y + sp[Seb::SP_TRANS_Y]);
    if (i == SIGNBOARD_SPRITE) {
      // Only the position of the replaced sprite is used; the shop type serves as the frame of the
      // signboard sheet.
      res->DrawSeb(g, sx, sy, main::ResWharf::RESWHARF_SEB_SIGNBORD,
                   block == nullptr ? 0 : block->shopType_);
      continue;
    }
    g->DrawImage(res->GetImage(sp[Seb::SP_TEX_ID]), sx, sy, sp[Seb::SP_U], sp[Seb::SP_V],
                 static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
  }
}

// The marks a world-map tile carries in its entry's sheet field.
constexpr int32_t MARK_BASE = 1;
// The marks are separate bits because a tile may carry several: a field of 5 is MARK_BASE and
// MARK_PORT together.
constexpr int32_t MARK_CITY = 2;
constexpr int32_t MARK_PORT = 4;
constexpr int32_t ICON_LIFT = 8;

// The order of the calls is the order of the layers: the tile first, then city icons, then marks
// on top.
void DrawLandChip(Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (player == nullptr || player->landMap_ == nullptr) return;
  Ptr<LandChip> chip = Cast<LandChip>(obj);
  const int32_t x = entry[ZSortIds::GOBJP_X];
  const int32_t y = entry[ZSortIds::GOBJP_Y];
  chip->Draw(g, x, y, entry[ZSortIds::GOBJP_FRAME]);
  const int32_t loop = MapBase::GetLoopCounter();
  const GridPoint base = player->landMap_->basePos_;
  // The tile at the player's base position shows the icon of the first city in the list, without
  // asking the chip for its own city.
  if (chip->GetAX() == base.x && chip->GetAY() == base.y &&
      ext::util::Lib::CheckLength(app->cityList_, 0)) {
    app->cityList_[0]->DrawIcon(g, x, y - ICON_LIFT, loop);
  }
  Ptr<data::LandChipModel> model = chip->GetModel();
  Ptr<data::City> city = chip->GetCity();
  if (model != nullptr && model->port_ == 0 && city != nullptr) {
    city->DrawIcon(g, x, y - ICON_LIFT, loop);
  }
  const int32_t marks = entry[ZSortIds::GOBJP_SEB];
  const auto fx = static_cast<float>(x);
  // Marks rise by the chip's own height, icons by the fixed ICON_LIFT. With y 100 and height 12, a
  // mark is drawn at 88 and an icon at 92.
  const auto fy = static_cast<float>(y - chip->GetHeight());
  if ((marks & MARK_CITY) != 0)
    app->resGame_->DrawSeb(g, fx, fy, main::ResGame::RESGAME_SEB_LAND_CURSOR);
  if ((marks & MARK_PORT) != 0) {
    app->resGame_->DrawSeb(g, fx, fy, main::ResGame::RESGAME_SEB_LAND_PARENT_CURSOR);
  }
  if ((marks & MARK_BASE) != 0)
    app->resLandMap_->DrawSeb(g, fx, fy, main::ResLandMap::RESLANDMAP_SEB_BASE_CHIP);
}

void DrawDeckBuild(Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
  Cast<DeckBuild>(obj)->Draw(g, entry[ZSortIds::GOBJP_X], entry[ZSortIds::GOBJP_Y],
                             entry[ZSortIds::GOBJP_SEB]);
}

// An egg kept in a cargo hold, standing on the hold's shelf.
void DrawStoredEgg(Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
  Cast<Egg>(obj)->Draw(g, entry[ZSortIds::GOBJP_X], entry[ZSortIds::GOBJP_Y], 0, 0);
}

// The sign of the net battle's bonus: the bobbing medal, and the bonus's name centred on the mark
// that line 1 of the entry's frame carries. Without a bonus, or with one the table does not know,
// nothing is drawn.
void DrawNetBonusSign(Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object>) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (player == nullptr || player->netManager_ == nullptr) return;
  Ptr<data::NetBonus::Bonus> bonus = player->netManager_->netBattleBonus_;
  // The bonus's number is the first element of its id array, so a null or empty array has to be
  // ruled out before it is read.
  if (bonus == nullptr || bonus->id_.IsNull() || bonus->id_.Length() < 1) return;
  const int32_t id = bonus->id_[0];
  if (!ext::util::Lib::CheckLength(app->netBonusList_, id)) return;
  const auto x = static_cast<float>(entry[ZSortIds::GOBJP_X]);
  const auto y = static_cast<float>(entry[ZSortIds::GOBJP_Y]);
  // The medal is drawn before the sign's layers are examined, so the returns below leave out only
  // the name.
  app->resGame_->DrawSeb(g, x, y, main::ResGame::RESGAME_SEB_NETBATTLE_BONUS);
  Ptr<Seb> sign = app->resGame_->seb[main::ResGame::RESGAME_SEB_NETBATTLE_BONUS];
  if (sign->GetLayersNum() < 2) return;
  // The frame field picks the sprite in layer 1, whose offset moves the name along with the
  // animation.
  const Array<int32_t> mark = sign->GetSprite(entry[ZSortIds::GOBJP_FRAME], 1);
  if (mark.IsNull()) return;
  g->SetColor(Graphics::GetColorOfRGB(52, 23, 23));
  g->DrawString(app->netBonusList_[id]->name_, x + static_cast<float>(mark[Seb::SP_TRANS_X]),
                y + static_cast<float>(mark[Seb::SP_TRANS_Y]), Graphics::ANCHOR_CENTER);
}

}  // namespace

void RegisterMapDrawers(Ptr<main::AppData> app) {
  app->SetZSortDrawer(ZSortIds::GOBJTYPE_WHARF_BUILD, DrawWharfBuild);
  app->SetZSortDrawer(ZSortIds::GOBJTYPE_LAND_CHIP, DrawLandChip);
  app->SetZSortDrawer(ZSortIds::GOBJTYPE_DECK_BUILD, DrawDeckBuild);
  app->SetZSortDrawer(ZSortIds::GOBJTYPE_EGG, DrawStoredEgg);
  app->SetZSortDrawer(ZSortIds::GOBJTYPE_NET_BONUS, DrawNetBonusSign);
}

}  // namespace marrowtide::game::map
