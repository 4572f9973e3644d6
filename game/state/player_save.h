#pragma once

// What the game object asks of the player when it starts, saves, loads and carries over a game:
// the player's start in a new game and the names given to it, its blocks in the slot save (its
// record, the veterans offered at the bar, the equipped cheers, the monster lottery's draw) and its
// record in the carry-over, and the play modes that a new game starts in. The player ranks above
// the game object, writes and reads its own bytes and implements this; the game object makes its
// player through `GameParts::NewPlayer` and reaches it through `PlayerSave::Of(player_)`.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/java/forward.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::game {
class Player;
}

namespace marrowtide::main {

class PlayerSave {
 public:
  // The play modes that a new game starts in.
  static constexpr int32_t PLAY_MODE_NORMAL = 0;
  static constexpr int32_t PLAY_MODE_HARD = 1;
  static constexpr int32_t PLAY_MODE_NIGHTMARE = 2;

  // The name of each play mode in the service's access count, by PLAY_MODE_….
  static Array<String> SEND_PLAY_MODE();

  // The save side of `player`, which must not be null.
  static Ptr<PlayerSave> Of(const Ref<game::Player>& player);

  virtual ~PlayerSave() = default;

  // Places the play-through in country `countryIndex` and makes its leader, of job `jobID` and
  // gender `gender`, named `name`, on the home port. The master data must be loaded.
  virtual void NewGame(int32_t countryIndex, const String& name, int32_t jobID, int32_t gender) = 0;
  // The name the player gave the crew's home land, which the save summaries show, and the
  // leader's.
  virtual void SetNames(const String& saveName, const String& humanName) = 0;

  // ---- the slot save ----

  // The play-through's record. Load reads into a player just made; LoadFinal resolves its links
  // to the walkers once every block of the slot is read.
  virtual void Save(Ptr<java::io::DataOutputStream> os) = 0;
  virtual void Load(Ptr<java::io::DataInputStream> is) = 0;
  virtual void LoadFinal() = 0;
  // The veterans carried over from an earlier game.
  virtual void SaveOldCrews(Ptr<java::io::DataOutputStream> os) = 0;
  virtual void LoadOldCrews(const Array<int8_t>& bytes) = 0;
  // The equipped cheer commands.
  virtual void SaveCheerCommand(Ptr<java::io::DataOutputStream> os) = 0;
  virtual void LoadCheerCommand(const Array<int8_t>& bytes) = 0;
  // The monster lottery's draw.
  virtual void SaveLottery(Ptr<java::io::DataOutputStream> os) = 0;
  virtual void LoadLottery(const Array<int8_t>& bytes) = 0;

  // ---- the carry-over ----

  // The part of the play-through that the next game inherits.
  virtual void SaveTakeData(Ptr<java::io::DataOutputStream> os) = 0;
  virtual void LoadTakeData(Ptr<java::io::DataInputStream> is) = 0;
};

}  // namespace marrowtide::main
