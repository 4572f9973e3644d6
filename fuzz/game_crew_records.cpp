// The crew members of another player's upload record, as the net-battle reader hands them to the
// person's and the monster's pack readers. Anyone can build such a record, so every input must
// read or raise the reader's error: never a crash, a hang or an allocation beyond what the bytes
// can hold; and a member that reads must answer what the battle and the prison screens ask of it.

#include <cstddef>
#include <cstdint>

#include "game/main/entry.h"
#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "library/core/core.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/util/config.h"
#include "tests/game/model/actors/crew_tables.h"

namespace {

using marrowtide::game::Character;
using marrowtide::game::Crew;
using marrowtide::game::Monster;
using marrowtide::main::AppData;

// What the battles and the screens read of a received member.
void Ask(Ptr<Crew> crew) {
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) crew->GetParam(i);
  crew->GetActionSpeed();
  crew->GetNextExp();
  crew->GetNextExpRatio();
  crew->GetBattleSkill(false);
  crew->GoodByePow();
  crew->GetName();
  crew->GetJobName();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::DEBUG = false;
  selka::common::cfg::Config::PRINT = false;
  // The game object makes its lists and players through the makers that the start-up hands
  // over.
  marrowtide::main::RegisterGameObjectScreens();
  crew_tables::Install();
  return 0;
}

// The first byte picks the kind; the rest is the pack.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  Array<int8_t> data(static_cast<int32_t>(size - 1));
  for (size_t i = 1; i < size; ++i)
    data[static_cast<int32_t>(i - 1)] = static_cast<int8_t>(bytes[i]);
  auto in = New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(data));
  try {
    if ((bytes[0] & 1) == 0) {
      auto person = New<Character>();
      person->UnPackReceiveData(in);
      person->isNetBattler_ = 0;
      Ask(person);
      person->GetPrizeMoney();
      person->GetFriendMedalCost();
      person->GetMotionSebHead(true, true);
    } else {
      auto monster = New<Monster>();
      monster->UnPackReceiveData(in);
      Ask(monster);
      monster->GetSalePrice();
      monster->GetSortieCost();
    }
  } catch (const Exception&) {
  }
  Collect();
  return 0;
}
