// A field fighter in the depth-sorted drawing: its entry with the offsets of a lunge or of a
// fall, the body sheet its state shows, and its painting: the body or the cannon and its gunner,
// the charge and aura gauges, the skill marks, the pose of a cheer command and the death burst.

#include <algorithm>

#include "game/data/cannon.h"
#include "game/data/skill.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/fighter_base/effect_records.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/battle/search_fighter/dead_record.h"
#include "game/model/battle/search_fighter/sheets.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/platform/selka_plugin.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEffect;
using main::ResEnemy;
using main::ResGame;
using main::ZSortIds;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;

namespace {

using Dead = search_fighter::DeadRecord;

constexpr int32_t ZLIST = 0;
// Body sheets of a person standing and moving, and the enemy sheet of a monster, by direction.
constexpr int32_t BODY_WAIT_UP = 60;
constexpr int32_t BODY_DASH_UP = 22;
constexpr int32_t ENEMY_WALK_UP = 1;
// Where an attack record's drawing offset lies: a lunge and hop.
constexpr int32_t ATTACK_OFS_X = 4, ATTACK_OFS_Y = 6;
// The elements of the records the painting reads.
constexpr int32_t EFFECT_NO_JOY = 1, EFFECT_FRAME = 3, EFFECT_ICON = 4;
constexpr int32_t FIRE_STEP = 1, FIRE_FRAME = 2, FIRE_SHAKE = 4;
// The cheer balloon rises or sinks over its first frames.
constexpr int32_t BALLOON_FRAMES = 20;
constexpr int32_t BALLOON_LAST_FRAME = 19;
constexpr int32_t BALLOON_RISE = -10;
constexpr int32_t FULL_WAIT = 5000;
constexpr int32_t AURA_FULL = 100;
constexpr int32_t SPEED_UP_TYPE = 4;

// The application whose renderer draws the fighters' entries.
Weak<AppData>& DrawerSetFor() {
  static Weak<AppData> app;
  return app;
}

void SetUpDrawer(Ptr<AppData> app) {
  if (DrawerSetFor().Get() == app) return;
  DrawerSetFor() = app;
  app->SetZSortDrawer(
      ZSortIds::GOBJTYPE_SEARCH_FIGHTER,
      [](Ptr<selka::tessel::ui::Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
        Cast<SearchFighter>(obj)->Draw(g, entry[ZSortIds::GOBJP_X], entry[ZSortIds::GOBJP_Y]);
      });
}

bool IsValidSkill(int32_t id) {
  const Array<Ref<data::Skill>>& skills = AppData::GetInstance()->skillList_;
  return !skills.IsNull() && id >= 0 && id < skills.Length();
}

// The pose of a cheer command `head`: the fighter cheers, or droops where the command works
// against its side, and the balloon with the arrow rises or sinks over its head.
void DrawCheerPose(Ptr<SearchFighter> f, Ptr<Graphics> g, const Array<int32_t>& head, int32_t x,
                   int32_t y) {
  const bool noJoy = head[EFFECT_NO_JOY] == 1;
  const bool right = f->dir_ == SearchFighter::DIR_RIGHT;
  Ptr<selka::tessel::ui::Seb> sheet;
  int32_t seb = -1;
  if (Is<Character>(f->crew_)) {
    seb = noJoy ? (right ? ResBody::RESBODY_SEB_PARAM_DOWN_RIGHT
                         : ResBody::RESBODY_SEB_PARAM_DOWN_LEFT)
                : ResBody::RESBODY_SEB_BANZAI_UP + f->dir_;
    sheet = search_fighter::BodySheet(seb);
  } else if (Is<Monster>(f->crew_)) {
    seb = noJoy ? ResEnemy::RESENEMY_SEB_WALK_UP + f->dir_
                : (right ? ResEnemy::RESENEMY_SEB_JOY_JUMP_RIGHT
                         : ResEnemy::RESENEMY_SEB_JOY_JUMP_LEFT);
    sheet = search_fighter::EnemySheet(seb);
  }
  if (seb == -1) return;
  const int32_t frame =
      std::max(0, std::min(head[EFFECT_FRAME], search_fighter::FrameCount(sheet) - 1));
  f->DrawChar(g, x, y, f->drawH_, seb, frame);
  if (head[EFFECT_FRAME] > BALLOON_LAST_FRAME || head[EFFECT_ICON] != 0) return;
  const int32_t o = noJoy ? Graph::Easing(BALLOON_RISE, 0, BALLOON_FRAMES, head[EFFECT_FRAME], 0)
                          : Graph::Easing(0, BALLOON_RISE, BALLOON_FRAMES, head[EFFECT_FRAME], 0);
  AppData::GetInstance()->resCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y + o - 33),
                                           ResCom::RESCOM_SEB_UP_DOWN, noJoy ? 1 : 0);
}

// The jump of joy `head`; false for a monster facing away, which has no such jump and stands
// as usual.
bool DrawJoy(Ptr<SearchFighter> f, Ptr<Graphics> g, const Array<int32_t>& head, int32_t x,
             int32_t y) {
  if (Is<Character>(f->crew_)) {
    f->DrawChar(g, x, y, f->drawH_, ResBody::RESBODY_SEB_BANZAI_UP + f->dir_, head[1]);
    return true;
  }
  const bool right = f->dir_ == SearchFighter::DIR_RIGHT;
  if (!Is<Monster>(f->crew_) || (!right && f->dir_ != SearchFighter::DIR_DOWN)) return false;
  f->DrawChar(g, x, y, f->drawH_,
              right ? ResEnemy::RESENEMY_SEB_JOY_JUMP_RIGHT : ResEnemy::RESENEMY_SEB_JOY_JUMP_LEFT,
              head[1]);
  return true;
}

// The cannon the fighter mans, with its loading gauge while it waits and its recoil as it fires.
void DrawCannonAndGunner(Ptr<SearchFighter> f, Ptr<Graphics> g, Ptr<data::Cannon> cannon,
                         const Array<int32_t>& head, int32_t id, int32_t x, int32_t y, bool weak) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool player = f->groupType_ == SearchFighter::GROUP_TYPE_PLAYER;
  if (id == SearchFighter::SCR_CANNON_WAIT && !weak) {
    Lib::DrawMaterV(g, app->resGame_, ResGame::RESGAME_SEB_ACTIVE_GAUGE, player ? x - 36 : x + 24,
                    y - 21, Lib::GetRatio(FULL_WAIT - head[1], FULL_WAIT));
  }
  int32_t shake = 0, fireFrame = -1;
  if (id == SearchFighter::SCR_CANNON_FIRE) {
    shake = player ? -head[FIRE_SHAKE] : head[FIRE_SHAKE];
    fireFrame = head[FIRE_STEP] == 0 ? head[FIRE_FRAME] : -1;
  }
  const bool right = f->dir_ == SearchFighter::DIR_RIGHT;
  cannon->Draw(g, static_cast<float>(x + shake), static_cast<float>(y), right, fireFrame);
  // The gunner is the fighter's own hand, standing at the breech: the body sheets place a
  // figure's parts by the codes its job fills in, so only a crew member draws them whole.
  if (Is<Character>(f->crew_)) {
    f->crew_->Draw(g, static_cast<float>(player ? x - 19 : x + 19), static_cast<float>(y), 0,
                   right ? ResBody::RESBODY_SEB_WAIT_RIGHT : ResBody::RESBODY_SEB_WAIT_DOWN, 0);
  }
}

// The body, shaken back by a hit, with the aura gauge under it and the action gauge while it
// readies a blow.
void DrawBodyAndGauges(Ptr<SearchFighter> f, Ptr<Graphics> g, const Array<int32_t>& head,
                       int32_t id, int32_t x, int32_t y, bool weak) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool player = f->groupType_ == SearchFighter::GROUP_TYPE_PLAYER;
  const Array<int32_t> info = f->GetDrawInfo();
  Ptr<selka::tessel::ui::Seb> sheet = Is<Character>(f->crew_) ? search_fighter::BodySheet(info[0])
                                      : Is<Monster>(f->crew_) ? search_fighter::EnemySheet(info[0])
                                                              : nullptr;
  const int32_t frame = search_fighter::Wrap(info[1], search_fighter::FrameCount(sheet));
  f->DrawChar(g, player ? x - f->damageShock_ : x + f->damageShock_, y, f->drawH_, info[0], frame);
  if (weak) return;
  if (f->IsAuraTime()) {
    Lib::DrawMater(g, app->resGame_, ResGame::RESGAME_SEB_AURA_ACTIVE_GAUGE, x - 6, y - 1,
                   Lib::GetRatio(f->auraTime_, SearchFighter::AURA_TIME));
  } else {
    Lib::DrawMater(g, app->resGame_, ResGame::RESGAME_SEB_AURA_GAUGE, x - 6, y - 1,
                   Lib::GetRatio(f->crew_->battleAura_, AURA_FULL));
  }
  if (id == SearchFighter::SCR_ACTION) {
    Lib::DrawMaterV(g, app->resGame_, ResGame::RESGAME_SEB_ACTIVE_GAUGE, player ? x - 12 : x + 6,
                    y - 21, Lib::GetRatio(FULL_WAIT - head[1], FULL_WAIT));
  }
}

// The skill's icon and name plate over a fighter striking with it, and the mark of a spell.
void DrawSkillMarks(Ptr<Graphics> g, const Array<int32_t>& head, int32_t id, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  if (id == SearchFighter::SCR_ATTACK && head[1] == 1 && IsValidSkill(head[7])) {
    app->skillList_[head[7]]->DrawIcon(g, static_cast<float>(x - 22), static_cast<float>(y - 33));
    app->resGame_->DrawSeb(g, static_cast<float>(x + 4), static_cast<float>(y - 19),
                           ResGame::RESGAME_SEB_SKILL_FONT, 0);
  }
  if (id == SearchFighter::SCR_MAGIC && IsValidSkill(head[1])) {
    const int32_t mark = app->skillList_[head[1]]->type_ == SPEED_UP_TYPE ? 1 : 2;
    app->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y - 19),
                           ResGame::RESGAME_SEB_SKILL_FONT, mark);
  }
}

}  // namespace

void SearchFighter::RegistZSort(int32_t ofsX, int32_t ofsY) {
  if (hide_ == 0) return;
  RecordPosition();
  int32_t ox = 0, oy = 0;
  if (script_->Size() > 0) {
    const Array<int32_t> head = script_->ElementAt(0);
    if (head[0] == SCR_ATTACK) {
      ox = head[ATTACK_OFS_X];
      oy = head[ATTACK_OFS_Y];
    } else if (head[0] == SCR_DEAD_EFFECT) {
      ox = head[Dead::OFS_X];
      oy = head[Dead::OFS_Y];
    }
  }
  Ptr<AppData> app = AppData::GetInstance();
  SetUpDrawer(app);
  app->InsertGameObject(ZLIST, ZSortIds::GOBJTYPE_SEARCH_FIGHTER, drawY_, ofsX + ox + drawX_,
                        ofsY + oy + drawY_, Ptr<SearchFighter>(this));
}

// A crew member of neither kind keeps sheet 0.
Array<int32_t> SearchFighter::GetDrawInfo() {
  int32_t seb = 0;
  int32_t frame = frame_;
  const bool person = Is<Character>(crew_);
  const bool monster = Is<Monster>(crew_);
  if (overwriteSeb_ != -1) {
    seb = overwriteSeb_;
  } else if (isStop_) {
    if (person) seb = dir_ + BODY_WAIT_UP;
    if (monster) seb = dir_ + ENEMY_WALK_UP;
    frame = stopFrame_;
  } else {
    if (person) seb = dir_ + BODY_DASH_UP;
    if (monster) seb = dir_ + ENEMY_WALK_UP;
  }
  return Array<int32_t>::Of({seb, frame});
}

void SearchFighter::Draw(Ptr<Graphics> g, int32_t x, int32_t y) {
  if (crew_ == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t> head = GetFirstScript();
  const int32_t id = head.IsNull() ? -1 : head[0];
  bool visible = IsFlashDraw();
  if (id == SCR_DEAD_EFFECT) visible = head[Dead::BODY] == 1;

  for (const Array<int32_t>& e : *effect_) {
    if (e[0] != EFFECT_GUN_SMOKE) continue;
    const int32_t dir = e[fighter_effect::smoke::DIR];
    if (dir == DIR_UP || dir == DIR_LEFT) {
      app->DrawEffect(g, static_cast<float>(x + e[fighter_effect::smoke::X]),
                      static_cast<float>(y + e[fighter_effect::smoke::Y]),
                      ResEffect::RESEFFECT_SEB_GUN_SMOKE, e[fighter_effect::smoke::FRAME], true,
                      true);
    }
  }

  if (visible) {
    if (id == SCR_COMMAND_EFFECT) {
      DrawCheerPose(this, g, head, x, y);
      return;
    }
    if (id == SCR_JOY && DrawJoy(this, g, head, x, y)) return;
    const bool weak = selka::tessel::native::SelkaPlugin::IsWeakDrawDevice();
    if (Ptr<data::Cannon> cannon = GetCannon(); cannon != nullptr) {
      DrawCannonAndGunner(this, g, cannon, head, id, x, y, weak);
    } else {
      DrawBodyAndGauges(this, g, head, id, x, y, weak);
    }
    DrawSkillMarks(g, head, id, x, y);
  }
  if (id == SCR_DEAD_EFFECT && head[Dead::PHASE] == 1) {
    app->DrawEffect(g, static_cast<float>(x), static_cast<float>(y),
                    ResEffect::RESEFFECT_SEB_DOWN_SMOKE, head[Dead::COUNT]);
  }
  DrawEffect(g, x, y);
}

}  // namespace marrowtide::game
