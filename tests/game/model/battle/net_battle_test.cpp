// The net battle on a small field: its time runs by the clock it is given and the opponent wins
// when it runs out; a command that fails is dropped and its error passed on; and its record reads
// back to the same bytes.

#include <gtest/gtest.h>

#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/util/config.h"
#include "tests/game/model/battle/search_fighter_fixture.h"

using field_fixture::Field;
using field_fixture::PlainCrew;
using marrowtide::game::FieldBase;
using marrowtide::game::NetBattle;
using marrowtide::game::NetBattleData;
using marrowtide::game::SearchFighter;
using marrowtide::main::AppData;

namespace {

Ref<SearchFighter> Fighter(Ptr<FieldBase> field, int32_t side) {
  Ref<SearchFighter> f = New<SearchFighter>();
  f->groupType_ = side;
  f->field_ = field;
  f->crew_ = New<PlainCrew>(100);
  f->lineX_ = 0;
  return f;
}

// A net battle of one fighter a side whose clock reads `now`.
Ref<NetBattle> OneAgainstOne(const int64_t& now) {
  Ref<NetBattle> battle = New<NetBattle>(New<NetBattleData>());
  battle->clock_ = [&now] { return now; };
  battle->force_ = Array<Ref<FieldBase::FighterList>>::Of(
      {New<FieldBase::FighterList>(), New<FieldBase::FighterList>()});
  battle->force_[0]->AddElement(Fighter(battle, SearchFighter::GROUP_TYPE_PLAYER));
  battle->force_[1]->AddElement(Fighter(battle, SearchFighter::GROUP_TYPE_ENEMY));
  return battle;
}

}  // namespace

TEST(NetBattleTest, TheOpponentWinsWhenTheTimeRunsOutByTheGivenClock) {
  Field field;
  int64_t now = 1000;
  Ref<NetBattle> battle = OneAgainstOne(now);
  battle->battleTime_ = 3;
  // A clock that stands still never takes time off.
  for (int32_t step = 0; step < 100; ++step) ASSERT_TRUE(battle->_update(nullptr));
  EXPECT_EQ(battle->battleTime_, 3);
  int32_t steps = 0;
  do {
    now += 11;
    ASSERT_LT(++steps, 1000);
  } while (battle->_update(nullptr));
  EXPECT_EQ(battle->battleTime_, 0);
  EXPECT_EQ(battle->battleEndState_, FieldBase::BATTLE_END_STATE_LOSE);
  EXPECT_EQ(battle->force_[1]->Size(), 1) << "the opponent still stands";
}

// Key 1 ends a running battle as a win in a debug build, and does nothing in a release build.
TEST(NetBattleTest, ADebugBuildWinsAtAPressOfKeyOne) {
  Field field;
  Ptr<selka::tessel::ui::Canvas> canvas = selka::tessel::ui::Canvas::GetInstance();
  ScopeGuard release([] { selka::common::cfg::Config::DEBUG = false; });
  for (const bool debug : {false, true}) {
    selka::common::cfg::Config::DEBUG = debug;
    int64_t now = 1000;
    Ref<NetBattle> battle = OneAgainstOne(now);
    // The opening runs its course first.
    for (int32_t step = 0; step < 30; ++step) ASSERT_TRUE(battle->_update(nullptr));
    ASSERT_EQ(battle->state_, NetBattle::STATE_BATTLE);
    canvas->KeyClickImmediate(selka::tessel::ui::KeyBits::KEY_1);
    int32_t steps = 0;
    while (battle->_update(nullptr) && ++steps < 200) now += 1;
    canvas->ClearKeyBuffer();
    EXPECT_EQ(battle->battleEndState_,
              debug ? FieldBase::BATTLE_END_STATE_WIN : FieldBase::BATTLE_END_STATE_NONE)
        << debug;
    EXPECT_EQ(battle->force_[1]->Size(), 1) << "the opponent still stands";
  }
}

TEST(NetBattleTest, AFailingCommandIsDroppedAndItsErrorPassedOn) {
  Field field;
  // The captain's talk needs the talk screen, which nobody has handed over here.
  auto& talk = AppData::Screens().talk;
  auto saved = talk;
  talk = nullptr;
  ScopeGuard restore([&] { talk = saved; });
  field.app_->enemyGroupList_[0]->battleStartTalk_ = 3;
  Ref<NetBattle> battle = New<NetBattle>(New<marrowtide::data::ShipData>());
  battle->AddCommandStartTalk();
  battle->AddCommandChangeState(NetBattle::STATE_BATTLE);
  EXPECT_THROW(battle->Script(nullptr), MissingHookException);
  EXPECT_EQ(battle->insertScriptIndex_, -1);
  ASSERT_EQ(battle->script_->Size(), 1) << "the failing command is gone, the next one waits";
  battle->Script(nullptr);
  EXPECT_EQ(battle->state_, NetBattle::STATE_BATTLE);
}

TEST(NetBattleTest, APirateShipWhoseFreeGroupsNameNoneFightsWithItsLeadersGroup) {
  Field field;
  field.app_->player_->EventFlagOn(marrowtide::game::Player::FLAG_HARD_MODE);
  Ref<marrowtide::data::ShipData> ship = New<marrowtide::data::ShipData>();
  ship->enemyLv_ = 5;
  ship->groupLeader_ = 0;
  // Hard play asks for four groups; the pool of the free groups is empty.
  ship->groupFree_ = Array<Array<int32_t>>::Of({Array<int32_t>::Of({100, 9999})});
  Ref<NetBattle> battle = New<NetBattle>(ship);
  battle->Init();
  EXPECT_EQ(battle->force_[FieldBase::FORCE_ENEMY]->Size(), 0) << "the leader's group is empty";
  EXPECT_EQ(battle->battleTime_, NetBattle::BATTLE_TIME);
}

// The drops keep their place, kind and level; the continue flag comes after them. A drop whose
// captured crew member is of an unknown kind is a damaged record.
TEST(NetBattleTest, ItsRecordReadsBackToTheSameBytesAndRefusesAnUnknownCrewKind) {
  Field field;
  auto save = [](Ptr<NetBattle> battle) {
    Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
    battle->Save(New<java::io::DataOutputStream>(out));
    return out->ToByteArray();
  };
  auto load = [](const Array<int8_t>& bytes) {
    Ref<NetBattle> loaded = New<NetBattle>(New<NetBattleData>());
    loaded->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes)));
    return loaded;
  };
  Ref<NetBattle> battle = New<NetBattle>(New<NetBattleData>());
  battle->force_ = Array<Ref<FieldBase::FighterList>>::Of(
      {New<FieldBase::FighterList>(), New<FieldBase::FighterList>()});
  battle->deadFighter_ = New<FieldBase::FighterList>();
  for (int32_t i = 0; i < 2; ++i) {
    Ref<FieldBase::DropItem> drop = New<FieldBase::DropItem>();
    drop->info_ = Array<int32_t>::Of({1, 20 + i, 3, 40, 50 + i});
    battle->dropItem_->AddElement(drop);
  }
  battle->isContinue_ = 0;
  const Array<int8_t> saved = save(battle);
  Ref<NetBattle> loaded = load(saved);
  ASSERT_EQ(loaded->dropItem_->Size(), 2);
  EXPECT_EQ(loaded->dropItem_->ElementAt(1)->info_[1], 21);
  EXPECT_EQ(loaded->dropItem_->ElementAt(1)->crew_, nullptr);
  EXPECT_EQ(loaded->isContinue_, 0);
  const Array<int8_t> again = save(loaded);
  ASSERT_EQ(again.Length(), saved.Length());
  for (int32_t i = 0; i < saved.Length(); ++i) ASSERT_EQ(again[i], saved[i]) << "byte " << i;

  // Two empty forces, then one drop that says a crew member follows, of a kind that is neither
  // a person nor a monster.
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(out);
  os->WriteInt(0);
  os->WriteInt(0);
  os->WriteInt(1);
  marrowtide::ext::util::Lib::WriteIntArray(os, Array<int32_t>::Of({1, 20, 3, 40, 50}));
  os->WriteByte(0);
  os->WriteInt(9);
  const Array<int8_t> damaged = out->ToByteArray();
  EXPECT_THROW(load(damaged), IOException);
}
