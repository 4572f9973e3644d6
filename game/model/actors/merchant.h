#pragma once

#include <cstdint>

#include "game/data/merchant_facts.h"
#include "game/model/actors/human.h"
#include "game/model/world/script_object_base.h"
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
// experience, visits at most one more shop and rows home. It is a scripted figure like the crew's
// walkers: its movement and map-change commands are theirs, by the same numbers.
class Merchant : public ScriptObjectBase, public data::MerchantFacts {
 public:
  static constexpr int32_t STATE_NORMAL = 0;
  // The commands it shares with the walkers, by the walkers' numbers.
  static constexpr int32_t SCR_MOVE = Human::SCR_MOVE;
  static constexpr int32_t SCR_MOVE_STEP = Human::SCR_MOVE_STEP;
  static constexpr int32_t SCR_MOVE_ROUTE = Human::SCR_MOVE_ROUTE;
  static constexpr int32_t SCR_MOVE_ACL = Human::SCR_MOVE_ACL;
  static constexpr int32_t SCR_ROTATE = Human::SCR_ROTATE;
  static constexpr int32_t SCR_STATE = Human::SCR_STATE;
  static constexpr int32_t SCR_REMOVE = Human::SCR_REMOVE;
  static constexpr int32_t SCR_WAIT = Human::SCR_WAIT;
  static constexpr int32_t SCR_ANIMATION = Human::SCR_ANIMATION;
  static constexpr int32_t SCR_FUKIDASHI = Human::SCR_FUKIDASHI;
  static constexpr int32_t SCR_HIDE = Human::SCR_HIDE;
  static constexpr int32_t SCR_MOVE_MARGIN = Human::SCR_MOVE_MARGIN;
  static constexpr int32_t SCR_CHANGE_MAP_DECK_TO_WHARF = Human::SCR_CHANGE_MAP_DECK_TO_WHARF;
  static constexpr int32_t SCR_CHANGE_MAP_ROUTE = Human::SCR_CHANGE_MAP_ROUTE;
  static constexpr int32_t SCR_CHANGE_MAP_UPPER_ROOM = Human::SCR_CHANGE_MAP_UPPER_ROOM;
  static constexpr int32_t SCR_CHANGE_MAP_DOWN_ROOM = Human::SCR_CHANGE_MAP_DOWN_ROOM;
  static constexpr int32_t SCR_CHANGE_MAP_DECK_TO_ROOM = Human::SCR_CHANGE_MAP_DECK_TO_ROOM;
  static constexpr int32_t SCR_CHANGE_MAP_WHARF_TO_DECK = Human::SCR_CHANGE_MAP_WHARF_TO_DECK;
  static constexpr int32_t SCR_VISIT_QUEUE = Human::SCR_VISIT_QUEUE;
  static constexpr int32_t SCR_VISIT_QUEUE_WAIT = Human::SCR_VISIT_QUEUE_WAIT;
  static constexpr int32_t SCR_VISIT_ACTION = Human::SCR_VISIT_ACTION;
  static constexpr int32_t SCR_GO_VISIT_POS = Human::SCR_GO_VISIT_POS;
  static constexpr int32_t SCR_STAIRWAY_FRONT_DOWN = Human::SCR_STAIRWAY_FRONT_DOWN;

  static constexpr float BASE_SPEED = Human::BASE_SPEED;
  static constexpr float DEFAULT_SPEED = Human::DEFAULT_SPEED;
  // A figure stands this many pixels below the centre of its cell.
  static constexpr int32_t humanMoveOffset_ = Human::humanMoveOffset_;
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

  // --- Builders ---

  void AddCommandMove(int32_t x, int32_t y, int32_t rapid = 0);
  void AddCommandMove(const Array<int32_t>& pos, int32_t rapid = 0);
  void InsertCommandMove(int32_t x, int32_t y);
  void AddCommandMoveStep(int32_t x, int32_t y, int32_t rapid = 0, int32_t side = -1);
  void AddCommandMoveStep(const Array<int32_t>& pos, int32_t side = -1);
  void AddCommandMoveRoute(int32_t x, int32_t y, int32_t rapid = 0, int32_t offset = 0);
  void AddCommandMoveRoute(const Array<int32_t>& pos, int32_t rapid = 0, int32_t offset = 0);
  void InsertCommandMoveRoute(int32_t x, int32_t y);
  void AddCommandState(int32_t state, int32_t init = 1);
  void AddCommandRemove();
  void AddCommandWait(int32_t wait, int32_t stopAnimation = 1);
  void InsertCommandwait(int32_t wait);
  void AddCommandRotate(int32_t dir);
  void AddCommandAnimation(int32_t seb, int32_t frame, int32_t count);
  void AddCommandFukidashi(int32_t fukidashiNo, int32_t time);
  void AddCommandHide(int32_t flag);
  void AddCommandChangeMapDeckToWharf();
  void InsertChangeMapDeckToWharf();
  void AddCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay,
                                int32_t openDoor = 1);
  void InsertCommandChangeMapRoute(Ptr<map::MapBase> map, int32_t ax, int32_t ay, int32_t openDoor);
  void InsertCommandChangeMapUpperRoom(int32_t openDoor);
  void AddCommandChangeMapDownRoom();
  void InsertCommandChangeMapDownRoom();
  void AddCommandChangeMapDeckToRoom();
  void InsertCommandChangeMapDeckToRoom();
  void InsertCommandChangeMapWharfToDeck();
  void AddCommandVisitQueue(int32_t level, int32_t ax, int32_t ay);
  void AddCommandVisitQueueWait();
  void InsertCommandMoveMargin(int32_t x, int32_t y, int32_t margin);
  void AddCommandGoVisitPos();
  void AddCommandStairwayFrontDown(int32_t ax, int32_t ay);
  void InsertCommandStairwayFrontDown(int32_t ax, int32_t ay);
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

  // The planned move points, kept only in debug builds that make the list.
  Ref<java::util::Vector<Array<int32_t>>> moveLineCheck_;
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
  // The merchant's looks, or null for a model the table lacks.
  Ptr<data::MerchantData> GetModel();
  // Enemy boarders stand on the deck.
  static bool EnemiesAboard();
  // The queue at the shop and the purchase at its counter.
  ScriptStep RunVisitQueueWait(const Array<int32_t>& command);
  ScriptStep RunVisitAction(const Array<int32_t>& command);
};

}  // namespace marrowtide::game
