#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

class FighterFacts;

// A cannon that can be bought and mounted on the player's ship: its sprites, price, shot effect
// and three parameters the player can upgrade in the cannon shop. Purchases and upgrades are kept
// per game and carried into the next one.
class Cannon : public BaseData {
 public:
  static constexpr int32_t EFFECT_NONE = 0;
  static constexpr int32_t EFFECT_NORMAL = 1;
  static constexpr int32_t EFFECT_STAN = 2;
  static constexpr int32_t EFFECT_THROUGH = 3;
  static constexpr int32_t EFFECT_RANDOM = 4;
  static constexpr int32_t EFFECT_S_THROUGH = 5;
  static constexpr int32_t EFFECT_S_RANDOM = 6;

  static constexpr int32_t STATE_TYPE_INTERVAL = 0;
  static constexpr int32_t STATE_TYPE_RATIO = 1;
  static constexpr int32_t STATE_TYPE_NUM = 2;
  static constexpr int32_t STATE_TYPE_END = 3;
  // Columns of a parameter row.
  static constexpr int32_t STATE_DEF = 0;
  static constexpr int32_t STATE_MAX = 1;
  static constexpr int32_t STATE_MUL = 2;

  // `buy_` until the cannon is bought, and after.
  static constexpr int8_t NOT_BOUGHT = 1;
  static constexpr int8_t BOUGHT = 0;

  // The parameter captions, in parameter order.
  static const Array<String>& STATE_LIST();

  Cannon();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // Parameter `type`: the player's cannons count the bought level-ups, enemy cannons only the base.
  int32_t GetState(int32_t type, bool player = true) const;
  int32_t GetState(int32_t type, Ptr<FighterFacts> fighter) const;
  bool IsStateMax(int32_t type) const;
  // Each further level-up costs one more price step.
  int32_t GetLvUpPrice(int32_t type) const;
  int32_t GetActionSpeed(bool player) const;
  int32_t GetActionSpeed(Ptr<FighterFacts> fighter) const;

  // Draws the cannon standing on (x, y), the point under the middle of its gun, as a battle, the
  // free line-up and the cannon's level-up show it, and its muzzle flash at `fireFrame` unless that
  // is −1. Its battle pictures stand there; the deck sheets, which the deck draws from a cell's
  // corner, would hang below and to the right of that point.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, bool right, int32_t fireFrame);

  String name_;
  int32_t deckLSeb_ = 0;
  int32_t deckRSeb_ = 0;
  int32_t battleLSeb_ = 0;
  int32_t battleRSeb_ = 0;
  int32_t price_ = 0;
  int32_t effect_ = 0;
  Array<Array<int32_t>> state_;
  String explain_;

  Array<int32_t> stateLv_;
  int8_t new_ = 0;
  int8_t buy_ = NOT_BOUGHT;
};

}  // namespace marrowtide::data
