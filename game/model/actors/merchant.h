#pragma once

#include <cstdint>

#include "game/data/merchant_facts.h"
#include "game/model/actors/walking_figure.h"
#include "library/core/array.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui
namespace marrowtide::data {
class MerchantData;
}  // namespace marrowtide::data
namespace marrowtide::game::map {
class ChipBase;
class MapBase;
class ShipInChip;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

// A merchant that a merchant block of the home port sends aboard while the ship lies in port. It
// walks from its block onto the ship, queues at a shop facility that has a shopkeeper, buys the
// shop's goods, pays the player in gold, gives its home-port area experience and its city prize
// experience, visits at most one more shop and rows home. It is a walking figure like the crew's
// walkers: its movement and map-change commands are theirs, by the same numbers.
class Merchant : public WalkingFigure, public data::MerchantFacts {
 public:
  static constexpr int32_t STATE_NORMAL = 0;
  // The heights in pixels of the paid price as it jumps, a tick each.
  static const Array<int32_t>& jumpTable();

  // An empty merchant, for a record to be read into.
  Merchant();
  // A merchant of home-port area `areaID`, dressed as its block's merchant.
  explicit Merchant(int32_t areaID);

  // --- The script ---

  // One tick; false when the merchant is to leave the merchant list.
  bool Update(int32_t thisIndex) override;
  // A merchant decides nothing of its own: its route is queued when it is sent.
  void Control(int32_t thisIndex) override;
  bool Script(int32_t thisIndex) override;
  void ChangeState(int32_t state) override;
  float GetMoveSpeed() override;
  // Drops the command queue and the position list.
  void Dispose();

  // The purchase at the counter; the other builders are the walking figure's.
  void AddCommandVisitAction();

  // --- Movement and queries ---

  Array<int32_t> MoveStart(int32_t x, int32_t y, int32_t rapid, int32_t offset);
  // One tick toward (x, y); true on arrival. On the deck the merchant hurries while enemies board.
  bool Move(float x, float y, float rapid);
  void AddMoveCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rapid, int32_t side);
  int32_t GetDirect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  int32_t ConvMoveType();
  bool Check(int32_t bit);
  void SetMap(Ptr<map::MapBase> map);
  void SetPosition(const Array<int32_t>& pos, int32_t dir);
  bool IsShipInMap();
  bool Visible();
  Ptr<map::ChipBase> GetUnderChip();
  // The shop being visited, or null once it is gone, rebuilt or being rebuilt.
  Ptr<map::ShipInChip> GetVisitChip();

  // --- The visit ---

  void SetVistQueue(int32_t level, int32_t ax, int32_t ay);
  // Gives up this shop: the next one, or the way home.
  void ReturnVisitQueue();
  // Queues the purchase at the counter.
  bool ArriveVisitQueue(Ptr<map::ShipInChip> chip);
  void ClearVisitQueue();
  // A shop with a shopkeeper that the merchant has not visited, or null.
  Ptr<map::ShipInChip> ChoiceShopChip();

  // --- Drawing ---

  Array<int32_t> GetDrawPos();
  Array<int32_t> GetHeight();
  Array<int32_t> GetDrawInfo();
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t px, int32_t py);
  void RegistZSort(Ptr<map::MapBase> map, int32_t index, int32_t ofX, int32_t ofY);
  void DrawOpt(Ptr<selka::tessel::ui::Graphics> g, int32_t ofX, int32_t ofY);

  // --- The record ---

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> is);
  // Finds the map the record names once every map of the loaded game exists.
  void DeserializeFinal();

  // --- Fields ---

  int32_t loopFrame_ = 0;
  // The home-port area that sent the merchant.
  int32_t areaID_ = -1;
  int32_t GetAreaID() override { return areaID_; }
  // The merchant's look: an index of the merchant models.
  int32_t modelID_ = 0;
  int32_t flag_ = 0;
  int32_t hideCount_ = 0;
  // The map the merchant stands on, which its ship or port owns.
  Weak<map::MapBase> map_;
  int32_t moveState_ = 1;
  int32_t processStep_ = 0;
  // The shop being visited: model, cell and storey, and the place in its line; -1 for none.
  int16_t visitModelID_ = -1, visitChipAx_ = -1, visitChipAy_ = -1, visitLevel_ = -1;
  int16_t visitQueueIndex_ = -1;
  int8_t visitQueueDir_ = 0;
  int16_t visitBuildIndex_ = -1;
  // The shops visited so far, {storey, cell x, cell y} each.
  Ref<java::util::Vector<Array<int32_t>>> visitLog_;
  // 1 while still visiting, 0 on the way home.
  int8_t modeReturn_ = 1;
  // The merchant's own state, saved beside the base's.
  int32_t state_ = STATE_NORMAL;
  // The map's drawing offset at the last registration.
  Array<int32_t> drawOfs_;
  int32_t depth_ = 0;
  // The map address read from a record, until DeserializeFinal resolves it.
  Array<int32_t> loadFinalMapInfo_;

 protected:
  ScriptStep RunCommand(const Array<int32_t>& command, int32_t thisIndex) override;

 private:
  // Whether `map` is a T, its kind `kind` read first: a map of another kind is told without the
  // checked cast's search through the classes.
  template <class T, class M>
  static bool OnMapOf(const Ptr<M>& map, int32_t kind) {
    return map.Get() != nullptr && map->baseType_ == kind && Is<T>(map);
  }
  // The merchant's looks, or null for a model the table lacks.
  Ptr<data::MerchantData> GetModel();
  // Enemy boarders stand on the deck.
  static bool EnemiesAboard();
  // The queue at the shop and the purchase at its counter.
  ScriptStep RunVisitQueueWait(const Array<int32_t>& command);
  ScriptStep VisitAction(const Array<int32_t>& command);
};

}  // namespace marrowtide::game
