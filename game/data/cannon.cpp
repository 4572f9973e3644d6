/*
 * Keeps a cannon's table row together with the levels the player has bought for it. Every battle
 * value goes through GetState, which adds the level for the player's side only and caps the result
 * at the row's maximum. The levels and the purchase mark are the saved part; the rest comes from
 * the table.
 */
#include "game/data/cannon.h"

#include <algorithm>

#include "game/data/fighter_facts.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::util::StreamUtil;

namespace {
// The action speed is the firing interval scaled to the battle's ticks.
constexpr int32_t ACTION_SPEED_PERCENT = 280;

// No fighter counts as not on the player's side, so the plain base value applies.
bool IsPlayerSide(Ptr<FighterFacts> fighter) {
  return fighter != nullptr && fighter->IsPlayerSide();
}
}  // namespace

const Array<String>& Cannon::STATE_LIST() {
  using selka::tessel::util::Language;
  // Built on the first call and then shared by all later ones.
  static const Array<String> list = Array<String>::Of(
      {Language::TranslateText(u"発射間隔", false), Language::TranslateText(u"威力", false),
       Language::TranslateText(u"最大装填数", false)});
  return list;
}

Cannon::Cannon() : stateLv_(STATE_TYPE_END) {}

void Cannon::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  deckLSeb_ = sa->GetInt();
  deckRSeb_ = sa->GetInt();
  battleLSeb_ = sa->GetInt();
  battleRSeb_ = sa->GetInt();
  price_ = sa->GetInt();
  effect_ = sa->GetInt();
  // One row of integers per stat, holding its base, maximum and price factor.
  state_ = sa->GetDoubleArray();
  explain_ = sa->GetString();
}

void Cannon::NewGame() {
  stateLv_ = Array<int32_t>(STATE_TYPE_END);
  new_ = 0;
  buy_ = NOT_BOUGHT;
}

void Cannon::Save(Ptr<java::io::DataOutputStream> os) {
  StreamUtil::WriteByte(os, buy_);
  StreamUtil::WriteByte(os, new_);
  Lib::WriteIntArray(os, stateLv_);
}

void Cannon::Load(Ptr<java::io::DataInputStream> is) {
  buy_ = StreamUtil::ReadByte(is);
  new_ = StreamUtil::ReadByte(is);
  stateLv_ = Lib::ReadIntArray(is);
}

int32_t Cannon::GetState(int32_t type, bool player) const {
  const Array<int32_t>& row = state_[type];
  const int32_t base = row[STATE_DEF];
  // With base 10, maximum 12 and level 4 the player gets 12, the other side 10.
  return std::min(row[STATE_MAX], player ? base + stateLv_[type] : base);
}

int32_t Cannon::GetState(int32_t type, Ptr<FighterFacts> fighter) const {
  return GetState(type, IsPlayerSide(fighter));
}

bool Cannon::IsStateMax(int32_t type) const {
  return GetState(type, true) >= state_[type][STATE_MAX];
}

int32_t Cannon::GetLvUpPrice(int32_t type) const {
  // The price grows with the level: a factor of 50 costs 50 at level 0 and 200 at level 3.
  return state_[type][STATE_MUL] * (stateLv_[type] + 1);
}

int32_t Cannon::GetActionSpeed(bool player) const {
  // Multiplying before dividing keeps small intervals from vanishing: 7 gives 1960 / 100 = 19.
  return GetState(STATE_TYPE_INTERVAL, player) * ACTION_SPEED_PERCENT / 100;
}

int32_t Cannon::GetActionSpeed(Ptr<FighterFacts> fighter) const {
  return GetActionSpeed(IsPlayerSide(fighter));
}

}  // namespace marrowtide::data
