// The icons of the records the lists show: skills, equipment, items, board items, medal-shop
// offers, item elements and drops.

#include "game/data/drop_item.h"
#include "game/data/equip_data.h"
#include "game/data/game_tables.h"
#include "game/data/item_data.h"
#include "game/data/item_element.h"
#include "game/data/medal_item.h"
#include "game/data/skill.h"
#include "game/data/sprite_parts.h"
#include "game/data/sugoroku_item.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::data {

using main::ResCom;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;

namespace {
// The level label of the small digit sheet.
constexpr int32_t LEVEL_LABEL_FRAME = 12;
constexpr int32_t SHARED_ELEMENT_SHEET = 0;
}  // namespace

void Skill::DrawIcon(Ptr<Graphics> g, float x, float y) {
  sprite_parts::DrawIconCell(g, apdat_->resCom_, ResCom::RESCOM_SEB_ICON_SKILL, x, y, iconU_,
                             iconV_);
}

// The star is drawn at every cost and the number joins it from 2 up: cost 1 is a lone star, cost 3
// a star with a 3.
void Skill::DrawCost(Ptr<Graphics> g, float x, float y) {
  apdat_->resWindow_->DrawSeb(g, x, y, ResWindow::RESWINDOW_SEB_RANK_STAR, 1);
  if (cost_ >= 2) apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, cost_, x + 11, y + 9);
}

void EquipData::DrawIcon(Ptr<Graphics> g, float x, float y) { DrawIcon(g, x, y, false); }

// A class outside the switch returns before both draws, so it shows no level even when showLv is
// set.
void EquipData::DrawIcon(Ptr<Graphics> g, float x, float y, bool showLv) {
  int32_t sheet;
  switch (class_) {
    case CLASS_WEAPON:
    case CLASS_SHIELD:
      sheet = ResCom::RESCOM_SEB_ICON_WEAPON;
      break;
    case CLASS_HEAD:
      sheet = ResCom::RESCOM_SEB_ICON_HEAD;
      break;
    case CLASS_BODY:
      sheet = ResCom::RESCOM_SEB_ICON_BODY;
      break;
    case CLASS_OPT:
      sheet = ResCom::RESCOM_SEB_ICON_ACCESSORIES;
      break;
    default:
      return;
  }
  sprite_parts::DrawIconCell(g, apdat_->resCom_, sheet, x, y, iconU_, iconV_);
  if (showLv) DrawLv(g, x, y);
}

void EquipData::DrawLv(Ptr<Graphics> g, float x, float y) {
  const int32_t lv = GetLv();
  // The number is anchored at its right edge and grows leftwards, so from 100 up the label rises
  // out of its way: level 99 puts it at y + 10, level 100 at y - 2.
  const float labelY = lv >= 100 ? y - 2 : y + 10;
  apdat_->resCom_->DrawSeb(g, x - 2, labelY, ResCom::RESCOM_SEB_NUM_MINI_SMALL, LEVEL_LABEL_FRAME);
  // The digits sit on whole coordinates: x = 20.7 gives 38, while the label keeps its fraction at
  // 18.7.
  apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_SMALL, lv,
                       static_cast<float>(FloatToInt(x) + 18),
                       static_cast<float>(FloatToInt(y) + 10), 0, Graphics::ANCHOR_RIGHT);
}

void ItemData::DrawIcon(Ptr<Graphics> g, float x, float y) {
  sprite_parts::DrawIconCell(g, apdat_->resCom_, ResCom::RESCOM_SEB_ICON_ITEM, x, y, iconU_,
                             iconV_);
}

void SugorokuItem::DrawIcon(Ptr<Graphics> g, float x, float y) {
  // effect_ is itself the frame number, so the effect codes must match the order of the sheet's
  // frames.
  apdat_->resWindow_->DrawSeb(g, x, y, ResWindow::RESWINDOW_SEB_DICE_ICON, effect_);
}

void MedalItem::DrawIcon(Ptr<Graphics> g, float x, float y) { DrawIcon(g, x, y, iconU_, iconV_); }

// Takes the cell from its arguments and reads no field of the offer. The tables come from
// GetInstance, so a game object must be alive.
void MedalItem::DrawIcon(Ptr<Graphics> g, float x, float y, int32_t iconU, int32_t iconV) {
  sprite_parts::DrawIconCell(g, GameTables::GetInstance()->resWindow_,
                             ResWindow::RESWINDOW_SEB_EX_SHOP_ICON, x, y, iconU, iconV);
}

void ItemElement::Draw(Ptr<Graphics> g, float x, float y, int32_t level) {
  auto set = apdat_->resItemElement_;
  // Elements differ only in their image; the offset and source rectangle come from this one shared
  // line.
  const Array<int32_t> sp = sprite_parts::Line(set, SHARED_ELEMENT_SHEET);
  sprite_parts::DrawPart(g, GetImg(), x + static_cast<float>(sp[Seb::SP_TRANS_X]),
                         y + static_cast<float>(sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V],
                         sp[Seb::SP_W], sp[Seb::SP_H]);
  // Levels count from 0 and show one higher, so 0 appears as 1; -1 draws the image alone.
  if (level == -1) return;
  apdat_->resCom_->DrawSeb(g, x - 10, y - 10, ResCom::RESCOM_SEB_NUM_MINI_SMALL, LEVEL_LABEL_FRAME);
  apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_SMALL, level + 1, x + 4, y - 10);
}

// Element 1 of the row selects the kind; element 2 is read only for an item, as its index in
// itemList_. Both line and that index must be in range. Kinds without a case draw nothing.
void DropItem::DrawCenter(Ptr<Graphics> g, int32_t line, float x, float y) {
  const Array<int32_t>& row = script_[line];
  switch (row[1]) {
    case SCR_MONEY: {
      // The frame is the sheet's current one, so money drops stay in step with each other.
      Ptr<Seb> money = apdat_->resCom_->seb[ResCom::RESCOM_SEB_ROLL_MONEY];
      apdat_->resCom_->DrawSeb(g, x - 7, y - 12, ResCom::RESCOM_SEB_ROLL_MONEY,
                               money->GetCurFrame());
      break;
    }
    case SCR_RESOURCES:
      apdat_->resCom_->DrawSeb(g, x - 8, y - 16, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 0);
      break;
    case SCR_ITEM:
      apdat_->itemList_[row[2]]->DrawIcon(g, x - 8, y - 16);
      break;
    default:
      break;
  }
}

}  // namespace marrowtide::data
