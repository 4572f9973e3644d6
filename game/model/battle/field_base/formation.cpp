// The formation: each side's fighters in lines of a few, the nearest strikers in front, the
// gunners of a net battle by their cannons, each placed at once or walking to its place.

#include <vector>

#include "game/data/enemy_model.h"
#include "game/data/skill.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

namespace {

constexpr int32_t NET_LINE_WIDTH = 4;
constexpr int32_t PLAIN_LINE_WIDTH = 2;
// Walking into formation, in tenths of the normal speed; the gunners walk slower.
constexpr int32_t FORMATION_MOVE_MUL = 30;
constexpr int32_t CANNON_MOVE_MUL = 15;
// Row height and base height of the plain, the triple and the wide layout.
constexpr int32_t TRIPLE_ROW = 17, TRIPLE_BASE = 67;
constexpr int32_t WIDE_ROW = 18, WIDE_BASE = 83;
constexpr int32_t PLAIN_BASE = 61;
constexpr int32_t WIDE_LINE_NUM = 3;
constexpr int32_t PLAYER_STAND_POS = 80;
constexpr int32_t NET_PLAYER_SHIFT = -13;
constexpr int32_t NET_ENEMY_SHIFT = 22;
constexpr int32_t NET_HEIGHT_SHIFT = 38;
// The nightmare order cycles through four kinds of pick, a line at a time.
constexpr int32_t PICK_KINDS = 4;
constexpr int32_t PICK_STRONGEST = 0;
constexpr int32_t PICK_NEAR_PLAIN = 1;
constexpr int32_t PICK_NEAR_SUPPORT = 2;
constexpr int32_t FAR_RANGE = 3;
// The gunners' posts by the cannon, from the field's centre line.
constexpr int32_t CANNON_CENTER = 120;
constexpr int32_t CANNON_POSTS = 3;
constexpr int32_t CANNON_POST_DX[CANNON_POSTS] = {34, 40, 76};
constexpr int32_t CANNON_POST_Y[CANNON_POSTS] = {57, 40, 48};

int32_t FacingOf(int32_t type) {
  return type == FieldBase::FORCE_ENEMY ? ScriptObjectBase::DIR_DOWN : ScriptObjectBase::DIR_RIGHT;
}

void PlaceOrMove(Ptr<SearchFighter> f, int32_t x, int32_t y, int32_t type, bool move, int32_t mul) {
  if (move) {
    f->InsertCommandMove(x, y, mul);
  } else {
    f->SetPosition(static_cast<float>(x), static_cast<float>(y), FacingOf(type));
  }
}

bool IsNightmareMonster(Ptr<SearchFighter> f) {
  return Is<Monster>(f->crew_) && Cast<Monster>(f->crew_)->nightmareFlag_ == 0;
}

bool HasSupportSkills(Ptr<SearchFighter> f) {
  const BattleSkills skills =
      f->crew_->GetBattleSkill(f->groupType_ == FighterBase::GROUP_TYPE_PLAYER);
  return skills.magic != nullptr && skills.magic->Size() > 0;
}

bool Fits(Ptr<SearchFighter> f, int32_t kind) {
  const int32_t range = f->GetSortkRange();
  switch (kind) {
    case PICK_NEAR_PLAIN:
      return (range == 1 || range == 2) && !HasSupportSkills(f);
    case PICK_NEAR_SUPPORT:
      return (range == 1 || range == 2) && HasSupportSkills(f);
    default:
      return range > FAR_RANGE;
  }
}

// The index of the next pick of `kind` among the remaining fighters; the first when none fits.
size_t Pick(const std::vector<Ref<SearchFighter>>& left, int32_t kind) {
  if (kind == PICK_STRONGEST) {
    size_t best = 0;
    for (size_t i = 1; i < left.size(); ++i) {
      if (left[i]->GetParam(main::AppData::PARAM_HP) >
          left[best]->GetParam(main::AppData::PARAM_HP))
        best = i;
    }
    return best;
  }
  for (size_t i = 0; i < left.size(); ++i) {
    if (Fits(left[i], kind)) return i;
  }
  return 0;
}

// The enemy's nightmare order: in every line the strongest, then the near strikers without and
// with support, then the far ones; the nightmare monsters come last.
void NightmareOrder(Ptr<FieldBase::FighterList> vec, int32_t lineWidth) {
  std::vector<Ref<SearchFighter>> left, aside, order;
  for (Ptr<SearchFighter> f : *vec) (IsNightmareMonster(f) ? aside : left).push_back(f);
  for (int32_t k = 0; !left.empty(); ++k) {
    const size_t at = Pick(left, (k / lineWidth) % PICK_KINDS);
    order.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  order.insert(order.end(), aside.begin(), aside.end());
  vec->RemoveAllElements();
  for (size_t i = 0; i < order.size(); ++i) {
    order[i]->sortID_ = static_cast<int32_t>(i);
    vec->AddElement(order[i]);
  }
}

// A list with a positive sort id keeps its order: the line-up the player fixed.
bool HasGivenOrder(Ptr<FieldBase::FighterList> vec) {
  int32_t sum = 0;
  for (Ptr<SearchFighter> f : *vec) {
    sum += f->sortID_;
    if (sum >= 1) return true;
  }
  return false;
}

}  // namespace

void FieldBase::SetFormation(int32_t type, Ptr<FighterList> vec, bool first) {
  if (!Is<NetBattle>(Ptr<FieldBase>(this))) {
    SetForcePosition(type, vec, first, false);
    return;
  }
  Ref<FighterList> fighters = New<FighterList>();
  Ref<FighterList> gunners = New<FighterList>();
  for (Ptr<SearchFighter> f : *vec) (f->IsCannon() ? gunners : fighters)->AddElement(f);
  SetForcePosition(type, fighters, first, false);
  SetCannonFormation(gunners, type, false);
}

void FieldBase::SetForcePosition(int32_t type, Ptr<FighterList> vec, bool first, bool move) {
  const Ptr<FieldBase> self(this);
  const bool net = Is<NetBattle>(self);
  Ptr<Player> player = main::AppData::GetInstance()->player_;
  const bool sorted = !HasGivenOrder(vec);
  if (sorted) ForceEditData::SortRange(vec);
  for (Ptr<SearchFighter> f : *vec) {
    f->lineX_ = -1;
    f->lineY_ = -1;
  }
  const bool triple = !net && IsTripleLine();
  const int32_t lineWidth = net      ? NET_LINE_WIDTH
                            : triple ? player->GetBattleForceLineNum()
                                     : PLAIN_LINE_WIDTH;
  if (Is<SearchBattle>(self) && type == FORCE_ENEMY && sorted && player->IsNightmareMode()) {
    NightmareOrder(vec, lineWidth);
  }
  for (int32_t i = 0; i < vec->Size(); ++i) {
    Ptr<SearchFighter> f = vec->ElementAt(i);
    f->lineX_ = i / lineWidth;
    f->lineY_ = _getForceLineNum(vec, f->lineX_, false) - 1;
  }

  const int32_t space = GetLineSpace(vec->Size());
  int32_t row = LINE_HEIGHT, base = PLAIN_BASE;
  if (net || (triple && player->GetBattleForceLineNum() > WIDE_LINE_NUM)) {
    row = WIDE_ROW;
    base = WIDE_BASE;
  } else if (triple) {
    row = TRIPLE_ROW;
    base = TRIPLE_BASE;
  }
  for (Ptr<SearchFighter> f : *vec) {
    const int32_t n = _getForceLineNum(vec, f->lineX_, false);
    const int32_t d = n == 1 ? space / 3 : f->lineY_ * space / lineWidth;
    int32_t x;
    if (type == FORCE_PLAYER) {
      x = -(f->lineX_ * space) + d + (first ? PLAYER_START_POS : PLAYER_STAND_POS) +
          (net ? NET_PLAYER_SHIFT : 0);
    } else {
      x = f->lineX_ * space - d + ENEMY_START_POS + (net ? NET_ENEMY_SHIFT : 0);
    }
    int32_t y = n == 1 ? base - row / 2 : base - row * f->lineY_;
    if (net) y += NET_HEIGHT_SHIFT;
    PlaceOrMove(f, x, y, type, move, FORMATION_MOVE_MUL);
  }
}

void FieldBase::SetCannonFormation(Ptr<FighterList> vec, int32_t type, bool move) {
  const int32_t s = type == FORCE_ENEMY ? 1 : -1;
  for (int32_t i = 0; i < vec->Size(); ++i) {
    Ptr<SearchFighter> f = vec->ElementAt(i);
    f->lineX_ = i;
    f->lineY_ = 0;
    int32_t x = 0, y = 0;
    if (i < CANNON_POSTS) {
      x = CANNON_CENTER + CANNON_POST_DX[i] * s;
      y = CANNON_POST_Y[i];
    }
    PlaceOrMove(f, x, y, type, move, CANNON_MOVE_MUL);
  }
}

}  // namespace marrowtide::game
