// Granting and showing the bonus a net battle brings: an egg goes to the warehouse, every other
// kind adds its reward to the stock, the purse, the medals or the points.

#include "game/data/base_data.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/net_bonus.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using data::NetBonus;
using ext::util::Lib;
using main::AppData;
using main::ResWindow;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::util::Language;

namespace {

// The purse's source for money a net battle brings, and the medal kind of research points.
constexpr int32_t MONEY_FROM_NET_BATTLE = 2;
constexpr int32_t RESEARCH_ADD = 0;
constexpr int32_t RESEARCH_MEDAL = 1;
// A bonus box widens to its full width over its first frames.
constexpr int32_t BOX_WIDTH = 116;
constexpr int32_t BOX_FRAMES = 10;
constexpr int32_t BOX_ANCHOR = 2;
// The kinds of the casket box that shows a reward.
constexpr int32_t BOX_POINTS = 0, BOX_EQUIP = 1, BOX_ITEM = 2, BOX_MONEY = 3, BOX_SELKA = 5;

}  // namespace

void NetBattleManager::AddBonus(Ptr<NetBonus::Bonus> obj) {
  if (obj == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (obj->egg_ != nullptr) {
    player->AddWarehouseEgg(obj->egg_);
    return;
  }
  const Array<int32_t>& r = obj->reward_;
  switch (app->netBonusList_[obj->id_[0]]->type_) {
    case NetBonus::TYPE_ITEM:
      app->itemList_[r[0]]->Add(r[1]);
      break;
    case NetBonus::TYPE_EQUIP:
      app->equipList_[r[0]]->Add(r[1]);
      break;
    case NetBonus::TYPE_MONEY:
      player->AddMoney(MONEY_FROM_NET_BATTLE, r[0]);
      break;
    case NetBonus::TYPE_MEDAL:
      player->AddResearchPoint(RESEARCH_ADD, RESEARCH_MEDAL, r[0]);
      break;
    case NetBonus::TYPE_POINT:
      player->AddSelkaPoint(r[0]);
      break;
    default:
      break;
  }
}

void NetBattleManager::DrawBonus(Ptr<Graphics> g, Ptr<NetBonus::Bonus> obj, int32_t x, int32_t y,
                                 int32_t frame) {
  if (obj == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  if (obj->egg_ != nullptr) {
    const int32_t width = Graph::Easing(0, BOX_WIDTH, BOX_FRAMES, frame, 0);
    Lib::DrawWide(g, app->resWindow_, ResWindow::RESWINDOW_SEB_MINI_BOX, x, y, width, BOX_ANCHOR);
    // The label stands in the middle of the box, which is centred on x.
    if (frame >= BOX_FRAMES) {
      g->DrawString(Language::TranslateText(u"たまご", false), x, y + 4,
                    Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, Graphics::BLACK);
    }
    return;
  }
  const Array<int32_t>& r = obj->reward_;
  int32_t kind = BOX_POINTS, index = 0, value = 0;
  switch (app->netBonusList_[obj->id_[0]]->type_) {
    case NetBonus::TYPE_ITEM:
      kind = BOX_ITEM, index = r[0], value = r[1];
      break;
    case NetBonus::TYPE_EQUIP:
      kind = BOX_EQUIP, index = r[0], value = r[1];
      break;
    case NetBonus::TYPE_MONEY:
      kind = BOX_MONEY, value = r[0];
      break;
    case NetBonus::TYPE_MEDAL:
      kind = BOX_POINTS, index = 1, value = r[0];
      break;
    case NetBonus::TYPE_POINT:
      kind = BOX_SELKA, value = r[0];
      break;
    default:
      break;
  }
  app->player_->DrawGetCasketBox(g, kind, index, value, x, y, BOX_FRAMES, frame, BOX_ANCHOR, true);
}

}  // namespace marrowtide::game
