#pragma once

// A building on a ship's deck: a cannon, a door, a stairway, the steering gear or any other deck
// object. Its model gives its type, sheet, size in cells and a walk table per covered cell and
// side, which the deck's route costs read. The building keeps its animation: the cannon's shot,
// the door's open time, and the steering gear's frame with the balloon that invites the player to
// set sail.

#include <cstdint>

#include "game/state/app_data_link.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::main {
class AppData;
}  // namespace marrowtide::main

namespace marrowtide::data {
class DeckObjModel;
}  // namespace marrowtide::data

namespace marrowtide::game::map {

class DeckMap;
class DeckChip;

class DeckBuild : public Object {
 public:
  // Ticks that the steering gear's sail-call balloon lasts, and that a door stays open.
  static constexpr int32_t SAIL_CALL_TIME = 20;
  static constexpr int32_t DOOR_OPEN_TIME = 30;
  // The texture id that marks the steering gear's balloon anchor.
  static constexpr int32_t TEXID_BALLOON_ANCHOR = 300;
  // The texture id of a hidden marker rectangle: the cannon's muzzle.
  static constexpr int32_t TEXID_HIDERECT = -9;

  // A building of model `modelID` anchored on `chip`: idle, frame 0, with its area linked.
  DeckBuild(Ptr<DeckMap> map, Ptr<DeckChip> chip, int32_t modelID);
  // An empty, idle building, for Load.
  DeckBuild();

  // Links the covered cells, h rows of w ending at the anchor, and makes each point to this.
  void SetAreaChips(Ptr<DeckMap> map, int32_t w, int32_t h);
  // The same with the model's size.
  void SetAreaChips(Ptr<DeckMap> map);
  Ptr<data::DeckObjModel> GetModel();
  // One tick: a firing cannon plays its shot; an open door counts down.
  void Updata();
  // Walkers call it when they pass a door.
  void OpenDoor();
  // The sailing screen calls it for the steering gear when the ship sets out.
  void SailCall();
  // Draws the building at (x, y); `playerShip` is the hide-marker flag, 1 for a ship that is not
  // the player's.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t playerShip);
  // A cannon's muzzle offset from its anchor's draw position, or null when the building is no
  // cannon or the frame has no muzzle marker.
  Array<int32_t> GetCannonFirePos();
  // Removes the building from its cells: the covered cells and the anchor forget it.
  void Dispose();

  void Save(Ptr<java::io::DataOutputStream> os);
  static Ref<DeckBuild> Load(Ptr<java::io::DataInputStream> is);

  // The anchor: the last cell of the last row of the covered area.
  Weak<DeckChip> parentChip_;
  // The covered cells, row by row; [i][j] is (anchor column + j - sizeW + 1, anchor row + i -
  // sizeH + 1).
  Array<Array<Weak<DeckChip>>> areaChips_;
  // Index into the deck-object models; -1 once disposed.
  int32_t modelID_ = -1;
  int32_t frame_ = 0;
  // Cannons: 1 idle, 0 while the shot plays.
  int8_t isFire_ = 1;
  // Countdown in ticks: a door stays open, the steering gear shows its sail call, while above 0.
  int32_t workFrame_ = 0;

  static inline main::AppDataLink apdat_;
};

}  // namespace marrowtide::game::map
