// A pirate-ship battle's record inside the world vehicle's: both sides, the spoils, the continue
// flag and the fallen. A loaded battle plays its opening again.

#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_fighter.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using java::io::DataInputStream;
using java::io::DataOutputStream;

void NetBattle::Save(Ptr<DataOutputStream> os) {
  SaveFighters(os, force_[FORCE_PLAYER]);
  SaveFighters(os, force_[FORCE_ENEMY]);
  SaveDrops(os);
  os->WriteByte(isContinue_);
  SaveFighters(os, deadFighter_);
}

void NetBattle::Load(Ptr<DataInputStream> var_in) {
  Ref<FighterList> player = LoadFighters(var_in);
  Ref<FighterList> enemy = LoadFighters(var_in);
  force_ = Array<Ref<FighterList>>::Of({player, enemy});
  LoadDrops(var_in);
  isContinue_ = var_in->ReadByte();
  deadFighter_ = LoadFighters(var_in);
}

void NetBattle::LoadFinal() {
  for (Ptr<FighterList> force : force_) {
    for (Ptr<SearchFighter> f : *force) f->LoadFinal();
  }
  for (Ptr<SearchFighter> f : *deadFighter_) f->LoadFinal();
  SetFormation(FORCE_ENEMY, force_[FORCE_ENEMY], false);
  hpMax_ = Array<int32_t>::Of({GetTotalHP(FORCE_PLAYER), GetTotalHP(FORCE_ENEMY)});
}

}  // namespace marrowtide::game
