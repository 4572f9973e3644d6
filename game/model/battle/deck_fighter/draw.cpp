// How a deck fighter and an item on the deck appear: the place and height it is drawn at, its
// entries in the depth-sorted renderer, and its body with the circle, gauges, announced skill,
// effects and balloon.

#include "game/data/balloon.h"
#include "game/data/deck_obj_model.h"
#include "game/data/enemy_model.h"
#include "game/data/item_element.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/deck_fighter/dead_effect.h"
#include "game/model/battle/fighter_base/effect_records.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game {

using data::DeckObjModel;
using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEffect;
using main::ResEnemy;
using main::ResGame;
using main::ZSortIds;
using selka::tessel::ui::Graphics;

namespace {

using Dead = deck_fighter_detail::DeadEffect;

// A fighter standing on no chip is drawn this far up.
constexpr int32_t NO_CHIP_HEIGHT = 64;
// A stairway lifts its walker by this much over its length; its depth gains a little.
constexpr int32_t STAIR_RISE = 29;
constexpr int32_t STAIR_DEPTH_BIAS = 2;
// A large monster is drawn as six parts, the upper row this much deeper.
constexpr int32_t DIV_ROW_DEPTH = 70;
// An item shows steadily for this share of its time, then blinks.
constexpr int32_t ITEM_STEADY_PERCENT = 91;
// The top of the hit-point gauge (14 x 5) above a fighter's feet: clear of the crown of a figure
// 30 pixels tall, whose hat the gauge lay across at 30.
constexpr int32_t GAUGE_RISE = 36;

// Which of the game's objects have had their drawers set.
Weak<AppData>& DrawersSetFor() {
  // The link is weak, so this static never keeps an AppData alive. It records the object rather
  // than a plain flag, so a newly made AppData gets its drawers set again.
  static Weak<AppData> app;
  return app;
}

// Sets the drawers once for each AppData. A null app, or one that already has them, returns at
// once, which is why the fighter constructor can call this every time.
void SetUpFighterDrawers(Ptr<AppData> app) {
  if (app == nullptr || DrawersSetFor().Get() == app) return;
  DrawersSetFor() = app;
  app->SetZSortDrawer(ZSortIds::GOBJTYPE_DECK_FIGHTER,
                      [](Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
                        // The x and y in the entry already hold the view offset and the height,
                        // put there by RegistZSort, so Draw must not apply them again.
                        Cast<DeckFighter>(obj)->Draw(g, entry[ZSortIds::GOBJP_X],
                                                     entry[ZSortIds::GOBJP_Y]);
                      });
  // A bouncing number: the text of the entry's sheet field.
  app->SetZSortDrawer(ZSortIds::GOBJTYPE_ANIME_NUM, [](Ptr<Graphics> g, const Array<int32_t>& entry,
                                                       Ptr<Object>) {
    AppData::DrawNumAnime(
        g, String::FromInt(entry[ZSortIds::GOBJP_SEB]), ResCom::RESCOM_SEB_NUM_YELLOW_2,
        static_cast<float>(entry[ZSortIds::GOBJP_X]), static_cast<float>(entry[ZSortIds::GOBJP_Y]),
        0, 2, Player::damageTable(), entry[ZSortIds::GOBJP_FRAME], true, 2);
  });
}

// The count is never below 1 because DrawItem divides by it with %, and a sheet without frames
// would otherwise mean division by zero.
int32_t FrameCount(Ptr<selka::tessel::ui::ResourceManager> res, int32_t sheet) {
  const int32_t frames = res->seb[sheet]->GetMaxFrame();
  return frames < 1 ? 1 : frames;
}

}  // namespace

void DeckFighter::SetUpDrawers() { SetUpFighterDrawers(AppData::GetInstance()); }

// ---- where it stands ----

Ptr<map::DeckMap> DeckFighter::GetDeck() {
  // The flag reads backwards: 0 marks an item, anything else a fighter. _createItem gives an item
  // no group, so its deck comes from the player's current ship, while a fighter asks its group.
  if (isItemObj_ == 0) {
    Ptr<Ship> ship = AppData::GetInstance()->player_->currentShip_;
    return ship == nullptr ? nullptr : Ptr<map::DeckMap>(ship->deck_);
  }
  Ref<BattleGroup> group = group_.Lock();
  return group == nullptr ? nullptr : Ptr<map::DeckMap>(group->map_);
}

// On a ship's deck drawX_ and drawY_ count from the ship, so the ship's position is added: drawX_
// 120 on a ship at x 300 gives 420. On any other map, or with no map or parent ship, they are
// returned as they stand.
DeckFighter::DrawPos DeckFighter::GetDrawPos() {
  DrawPos pos{drawX_, drawY_};
  Ptr<map::DeckMap> deck = GetDeck();
  if (deck == nullptr || deck->baseType_ != map::MapBase::TYPE_DECK) return pos;
  Ptr<Ship> ship = deck->GetParentShip();
  if (ship == nullptr) return pos;
  pos.x_ += FloatToInt(ship->GetX());
  pos.y_ += FloatToInt(ship->GetY());
  return pos;
}

// The walking sheets are found by adding dir_ to the "up" sheet, so the sheet ids must stay
// consecutive and in the order of the directions. An overwriteSeb_ other than -1 replaces the
// sheet but keeps the running frame_.
DeckFighter::DrawInfo DeckFighter::GetDrawInfo() {
  DrawInfo info;
  if (crew_ == nullptr) return info;
  if (crew_->Type() == Crew::TYPE_HUMAN) {
    info.seb_ = ResBody::RESBODY_SEB_EQUIP_WALK_UP + dir_;
  } else if (crew_->Type() == Crew::TYPE_MONSTER) {
    info.seb_ = ResEnemy::RESENEMY_SEB_WALK_UP + dir_;
  }
  if (overwriteSeb_ != -1) info.seb_ = overwriteSeb_;
  info.frame_ = frame_;
  return info;
}

Ptr<map::DeckChip> DeckFighter::GetUnderChip(int32_t, int32_t) {
  Ptr<map::DeckMap> deck = GetDeck();
  if (deck == nullptr) return nullptr;
  Ptr<Ship> ship = deck->GetParentShip();
  const float sx = ship == nullptr ? 0.0f : ship->GetX();
  const float sy = ship == nullptr ? 0.0f : ship->GetY();
  // The fighter's and the ship's positions are added as floats before conversion, so their
  // fractions count together: 10.6 and 5.6 make 16.2, not 10 and 5. A deck without a parent ship
  // adds nothing.
  return deck->GetChip(FloatToInt(x_ + sx), FloatToInt(y_ + sy));
}

DeckFighter::Height DeckFighter::GetHeight() {
  Ptr<map::DeckMap> deck = GetDeck();
  // drawH_ counts in 4096ths of a pixel, so 8192 lifts the figure by 2. The wave height is taken
  // off, so with a wave of 3 the base becomes -1 and the figure sinks by a pixel.
  const int32_t base = drawH_ / 4096 - (deck == nullptr ? 0 : deck->waveHeight_);
  Ptr<map::DeckChip> chip = GetUnderChip();
  if (chip == nullptr) return Height{base + NO_CHIP_HEIGHT, 0};
  Height h{base + chip->GetHeight(), 0};
  Ptr<DeckObjModel> stair = chip->GetObjModel();
  if (stair == nullptr || !stair->IsStairway()) return h;
  h.depth_ = STAIR_DEPTH_BIAS;
  switch (stair->type_) {
    case DeckObjModel::TYPE_STAIRWAY_LEFT:
      // The left stairway falls as x grows, hence the 100 minus the ratio. Ten pixels past the
      // start at 20 is a ratio of 40, which lifts by 60 * 29 / 100 = 17; the right stairway gives
      // 40 * 29 / 100 = 11 at the same spot.
      h.height_ += (100 - Lib::GetRatio(drawX_ - chip->GetDrawX() - 20, 25)) * STAIR_RISE / 100;
      break;
    case DeckObjModel::TYPE_STAIRWAY_RIGHT:
      h.height_ += Lib::GetRatio(drawX_ - chip->GetDrawX() - 20, 25) * STAIR_RISE / 100;
      break;
    default: {
      // Other stairways rise over 50 pixels instead of 25 and are measured from the building's
      // parent chip when there is one. Measuring from the chip underfoot would start the rise
      // afresh on each chip of the same building.
      Ptr<map::DeckChip> parent =
          chip->building_ == nullptr ? nullptr : chip->building_->parentChip_.Get();
      const int32_t from = parent == nullptr ? chip->GetDrawX() : parent->GetDrawX();
      h.height_ += Lib::GetRatio(drawX_ - from - 20, 50) * STAIR_RISE / 100;
      break;
    }
  }
  return h;
}

// ---- depth-sorted drawing ----

void DeckFighter::RegistZSort(int32_t ofsX, int32_t ofsY) {
  // Here too 0 is the telling value: it means hidden. Leaving this early also skips
  // RecordPosition, so no position is recorded for a hidden fighter.
  if (hide_ == 0) return;
  RecordPosition();
  Ptr<map::DeckMap> deck = GetDeck();
  if (deck == nullptr) return;
  DrawPos p = GetDrawPos();
  const Array<int32_t> head = GetFirstScript();
  // While the death script is at the front, its current offset moves the body. It is added before
  // the depth is worked out, so the body sorts by where it is seen, not by where it fell.
  if (!head.IsNull() && head[0] == SCR_DEAD_EFFECT) {
    p.x_ += head[Dead::CUR_X];
    p.y_ += head[Dead::CUR_Y];
  }
  const Height h = GetHeight();
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t x = ofsX + p.x_;
  // Height is taken off the screen y but added to the depth below. With p.y_ 200, ofsY 0 and a
  // height of 16 the figure is drawn at 184, and its depth gains the same 16.
  const int32_t y = ofsY + p.y_ - h.height_;
  const bool large =
      Is<Monster>(crew_) && Cast<Monster>(crew_)->GetModel()->size_ == data::EnemyModel::SIZE_L;
  if (large) {
    for (int32_t i = 0; i < 2; i++) {
      for (int32_t j = 0; j < 3; j++) {
        // The three columns take their depth at x -10, 0 and +10, the outer two from a point 10
        // further down than the middle one. Row 0 gains 70 and row 1 nothing.
        const int32_t depth = deck->GetDepth(p.x_ - 10 + 10 * j, j % 2 == 0 ? p.y_ + 10 : p.y_) +
                              h.height_ + h.depth_ + DIV_ROW_DEPTH - DIV_ROW_DEPTH * i;
        // All six parts share one x and y; the part number 100 * i + j (0, 1, 2, 100, 101, 102)
        // and the depth tell them apart.
        app->InsertGameObject(ZSortIds::ZLIST_NORMAL, ZSortIds::GOBJTYPE_DECK_FIGHTER_DIV, depth,
                              100 * i + j, 0, x, y, Ptr<Object>(this));
      }
    }
    // Without this return the whole figure would be queued once more on top of its six parts.
    return;
  }
  const int32_t depth = deck->GetDepth(p.x_, p.y_) + h.height_ + h.depth_;
  app->InsertGameObject(ZSortIds::ZLIST_NORMAL, ZSortIds::GOBJTYPE_DECK_FIGHTER, depth, x, y,
                        Ptr<Object>(this));
}

// The order of calls is the order of layers: rear smoke, circle, body, down smoke, gauge, skill
// mark, effects, balloon. Items leave before the crew_ test, since their captive is kept in
// itemCapture_ instead.
void DeckFighter::Draw(Ptr<Graphics> g, int32_t px, int32_t py) {
  if (isItemObj_ == 0) {
    DrawItem(g, px, py);
    return;
  }
  if (crew_ == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  bool visible = IsFlashDraw();
  DrawRearSmoke(g, px, py);
  const Array<int32_t> head = GetFirstScript();
  const int32_t headID = head.IsNull() ? -1 : head[0];
  // The death script decides by its own SHOWN slot and overrides the flash. Either way only the
  // body is hidden; the circle, gauge and effects do not depend on visible.
  if (headID == SCR_DEAD_EFFECT) visible = head[Dead::SHOWN] == 1;
  const auto fx = static_cast<float>(px);
  const auto fy = static_cast<float>(py);
  if (showSignalTime_ > 0 || curShowInfo_) {
    Ref<BattleGroup> group = group_.Lock();
    // The circle's frame is the group's type, with 0 standing in once the group is gone.
    app->resGame_->DrawSeb(g, fx, fy, ResGame::RESGAME_SEB_CHAR_CIRCLE,
                           group == nullptr ? 0 : group->type_);
  }
  if (visible) {
    const DrawInfo info = GetDrawInfo();
    DrawChar(g, px, py, 0, info.seb_, info.frame_);
  }
  // COUNTER is a slot of the death script, so this relies on ShowsDownSmoke holding only while
  // that script is at the front.
  if (ShowsDownSmoke())
    app->DrawEffect(g, fx, fy, ResEffect::RESEFFECT_SEB_DOWN_SMOKE, head[Dead::COUNTER]);
  DrawBattleGauge(g, px, py, head);
  DrawSkillMark(g, px, py, head);
  DrawEffect(g, px, py);
  if (fukidashiNo_ != -1) {
    // The balloon bobs through four heights, from 18 to 15 pixels above py, moving every 4 ticks.
    // At fukidashiTime_ 10 the step is 2, which puts it at py - 16.
    data::Balloon::DrawFukidashi(g, fukidashiNo_, px, py + (fukidashiTime_ / 4) % 4 - 18);
  }
}

// Smoke blown up or to the left lies behind the body.
void DeckFighter::DrawRearSmoke(Ptr<Graphics> g, int32_t px, int32_t py) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < effect_->Size(); i++) {
    const Array<int32_t> e = effect_->ElementAt(i);
    if (e[0] != EFFECT_GUN_SMOKE) continue;
    const int32_t dir = e[fighter_effect::smoke::DIR];
    if (dir != DIR_UP && dir != DIR_LEFT) continue;
    app->DrawEffect(g, static_cast<float>(px + e[fighter_effect::smoke::X]),
                    static_cast<float>(py + e[fighter_effect::smoke::Y]),
                    ResEffect::RESEFFECT_SEB_GUN_SMOKE, e[fighter_effect::smoke::FRAME], true,
                    true);
  }
}

// The life gauge over the fighter, shown for the player's side and for an enemy under the
// cursor, with the line of the time to its next act below it.
void DeckFighter::DrawBattleGauge(Ptr<Graphics> g, int32_t px, int32_t py,
                                  const Array<int32_t>& head) {
  int32_t gauge = -1;
  // An enemy needs both the cursor and hit points left to get a gauge. A fighter of another side
  // gets one in either branch, so its gauge stays even at zero hit points.
  if (curShowInfo_ && crew_->battleHP_ > 0) {
    gauge = groupType_ == GROUP_TYPE_ENEMY ? ResCom::RESCOM_SEB_BATTLE_GAUGE_ENEMY
                                           : ResCom::RESCOM_SEB_BATTLE_GAUGE_PLAYER;
  } else if (groupType_ != GROUP_TYPE_ENEMY) {
    gauge = ResCom::RESCOM_SEB_BATTLE_GAUGE_PLAYER;
  }
  if (gauge == -1) return;
  Lib::DrawMater(g, AppData::GetInstance()->resCom_, gauge, px - 7, py - GAUGE_RISE,
                 crew_->GetHPRatio());
  const int32_t headID = head.IsNull() ? -1 : head[0];
  int32_t percent = -1;
  if (headID == SCR_ATTACK) percent = 100;
  // Slot 1 of the action script is the wait that AddCommandAction put there. With a quarter of
  // NEXT_ACT_FRAME left, percent is 75 and the line is 75 * 11 / 100 = 8 pixels long; an attack in
  // progress shows the full 11.
  if (headID == SCR_ACTION) percent = 100 - Lib::GetRatio(head[1], NEXT_ACT_FRAME);
  // Scripts other than attack and action leave percent at -1 and get no line.
  if (percent < 0) return;
  g->SetColor(255, 255, 28);
  g->FillRect(static_cast<float>(px - 6), static_cast<float>(py - GAUGE_RISE + 2),
              static_cast<float>(percent * 11 / 100), 1);
}

// The icon and the word of the skill the fighter is using.
void DeckFighter::DrawSkillMark(Ptr<Graphics> g, int32_t px, int32_t py,
                                const Array<int32_t>& head) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<Ref<data::Skill>>& skills = app->skillList_;
  // An id outside the list, or a list not yet there, gives null, and the callers then draw no
  // mark.
  auto skillAt = [&](int32_t id) -> Ptr<data::Skill> {
    if (skills.IsNull() || id < 0 || id >= skills.Length()) return nullptr;
    return skills[id];
  };
  const int32_t headID = head.IsNull() ? -1 : head[0];
  // AddCommandAttack queues slot 1 as 0 and the skill id in slot 4, so a freshly queued attack
  // shows no mark until slot 1 turns to 1. The magic script keeps its skill id in slot 1 instead.
  if (headID == SCR_ATTACK && head[1] == 1) {
    Ptr<data::Skill> skill = skillAt(head[4]);
    if (skill != nullptr) {
      skill->DrawIcon(g, static_cast<float>(px - 22), static_cast<float>(py - 33));
      app->resGame_->DrawSeb(g, static_cast<float>(px + 4), static_cast<float>(py - 19),
                             ResGame::RESGAME_SEB_SKILL_FONT, 0);
    }
  } else if (headID == SCR_MAGIC) {
    Ptr<data::Skill> skill = skillAt(head[1]);
    if (skill != nullptr) {
      app->resGame_->DrawSeb(g, static_cast<float>(px), static_cast<float>(py - 19),
                             ResGame::RESGAME_SEB_SKILL_FONT,
                             skill->type_ == data::Skill::TYPE_SPEED_UP ? 1 : 2);
    }
  }
}

void DeckFighter::DrawItem(Ptr<Graphics> g, int32_t px, int32_t py) {
  const bool steady = Lib::GetRatio(itemBreakTime_, ITEM_BREAK_TIME) < ITEM_STEADY_PERCENT;
  // Past the steady share the item is hidden and shown for 4 ticks in turn: times 96 to 99 give
  // 24, which is even and hidden, and 100 to 103 give 25 and show it.
  if (!steady && (itemBreakTime_ / 4) % 2 == 0) return;
  Ptr<AppData> app = AppData::GetInstance();
  const auto fx = static_cast<float>(px);
  const auto fy = static_cast<float>(py);
  switch (itemType_) {
    case ITEM_TYPE_ANALYZE:
      app->itemElementList_[itemID_]->Draw(g, fx, fy, itemLv_);
      return;
    case ITEM_TYPE_DROP:
      app->resGame_->DrawSeb(g, fx, fy, ResGame::RESGAME_SEB_CASKET_BAG, 0);
      return;
    case ITEM_TYPE_CAPTURE:
      // Only a Character has a capture picture here; any other captive is passed over before the
      // Draw call.
      if (!Is<Character>(itemCapture_)) return;
      // The age of the item doubles as its animation clock, wrapped to the sheet's frame count.
      itemCapture_->Draw(g, fx, fy, 0, ResBody::RESBODY_SEB_CAPTURE,
                         itemBreakTime_ % FrameCount(app->resBody_, ResBody::RESBODY_SEB_CAPTURE));
      return;
    default:
      return;
  }
}

}  // namespace marrowtide::game
