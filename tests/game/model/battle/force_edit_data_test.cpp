// The line-up record: its save form keeps both orders and the auto byte, empty data leaves the
// record as it was, fighters sort by reach, and its orders are fitted to the team and the cannon.

#include <gtest/gtest.h>

#include <string>

#include "game/data/cannon.h"
#include "game/data/enemy_model.h"
#include "game/data/job.h"
#include "game/data/ship_data.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "tests/game/model/actors/crew_tables.h"
#include "tests/game/model/battle/search_fighter_fixture.h"
#include "tests/support/fresh_game.h"

using marrowtide::game::ForceEditData;
using marrowtide::game::SearchFighter;

TEST(ForceEditDataTest, PackRoundTripsBothOrdersAndTheAutoByte) {
  test_support::FreshGame fresh;
  marrowtide::main::AppData::CreateForTools();
  Ref<ForceEditData> a = New<ForceEditData>();
  a->auto_ = 1;
  a->questForce_ = Array<int32_t>::Of({2, 0, 1});
  a->pirateForce_ =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({1, 0}), Array<int32_t>::Of({2})});

  Ref<ForceEditData> b = New<ForceEditData>();
  b->UnPack(a->Pack());
  EXPECT_EQ(b->auto_, 1);
  ASSERT_EQ(b->questForce_.Length(), 3);
  EXPECT_EQ(b->questForce_[0], 2);
  EXPECT_EQ(b->questForce_[2], 1);
  ASSERT_EQ(b->pirateForce_.Length(), 2);
  EXPECT_EQ(b->pirateForce_[0].Length(), 2);
  EXPECT_EQ(b->pirateForce_[1][0], 2);

  // Orders never built stay absent through the save.
  Ref<ForceEditData> c = New<ForceEditData>();
  c->UnPack(New<ForceEditData>()->Pack());
  EXPECT_TRUE(c->questForce_.IsNull());
  EXPECT_TRUE(c->pirateForce_.IsNull());

  for (const Array<int8_t>& none : {Array<int8_t>(), Array<int8_t>(0)}) {
    b->UnPack(none);
    EXPECT_EQ(b->questForce_.Length(), 3) << "nothing to read leaves the orders";
  }
}

// Nightmare monsters reach 5, small ones 0, large ones 3; equal ranges follow the exchange order,
// not the order they came in.
TEST(ForceEditDataTest, SortRangeOrdersByReachInItsOwnExchangeOrder) {
  test_support::FreshGame fresh;
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::CreateForTools();
  Ref<marrowtide::data::EnemyModel> small = New<marrowtide::data::EnemyModel>();
  small->size_ = marrowtide::data::EnemyModel::SIZE_S;
  Ref<marrowtide::data::EnemyModel> large = New<marrowtide::data::EnemyModel>();
  large->size_ = marrowtide::data::EnemyModel::SIZE_L;
  app->enemyModelList_ = Array<Ref<marrowtide::data::EnemyModel>>::Of({small, large});

  auto fighter = [](int32_t id, int32_t model, int8_t nightmare) {
    Ref<marrowtide::game::Monster> m = New<marrowtide::game::Monster>();
    m->modelID_ = model;
    m->nightmareFlag_ = nightmare;
    Ref<SearchFighter> f = New<SearchFighter>();
    f->crew_ = m;
    f->sortID_ = id;
    return f;
  };
  Ref<java::util::Vector<SearchFighter>> list = New<java::util::Vector<SearchFighter>>();
  list->AddElement(fighter(0, 0, 0));  // nightmare: 5
  list->AddElement(fighter(1, 0, 1));  // small: 0
  list->AddElement(fighter(2, 1, 0));  // nightmare: 5
  list->AddElement(fighter(3, 0, 1));  // small: 0
  list->AddElement(fighter(4, 1, 1));  // large: 3
  EXPECT_EQ(list->ElementAt(4)->GetSortkRange(), 3);
  EXPECT_EQ(list->ElementAt(0)->GetSortkRange(), 5);
  ForceEditData::SortRange(list);
  const int32_t expected[] = {3, 1, 4, 2, 0};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(list->ElementAt(i)->sortID_, expected[i]) << i;
}

// The line-up fitted to the team: gunners stand in the second line, three at most, while the
// ship's cannon fires; an order that still fits stays as the player left it, and one that no
// longer fits (a gunners' line naming another fighter, a team of another size) is rebuilt.
TEST(ForceEditDataTest, InitFitsTheLinesToTheTeamAndTheShipsCannon) {
  using marrowtide::data::Cannon;
  using marrowtide::game::Human;
  // The field's play-through, with the crew tables' jobs and a gunner's among them.
  field_fixture::Field field;
  Ptr<marrowtide::main::AppData> app = crew_tables::Install();
  app->jobList_[crew_tables::JOB_GUNNER]->exFlag_[marrowtide::data::Job::EX_SNIPE] = 0;
  Ref<Cannon> firing = New<Cannon>();
  firing->effect_ = Cannon::EFFECT_NORMAL;
  Ref<Cannon> silent = New<Cannon>();
  silent->effect_ = Cannon::EFFECT_NONE;
  app->cannonList_ = Array<Ref<Cannon>>::Of({firing, silent});
  app->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
  // A ship whose model takes a team of any size the test makes.
  Ref<marrowtide::data::ShipData> model = New<marrowtide::data::ShipData>();
  model->maxForceNum_ = Array<int32_t>::Of({10, 10, 10});
  app->shipList_ = Array<Ref<marrowtide::data::ShipData>>::Of({model});
  Ref<marrowtide::game::Player> player = New<marrowtide::game::Player>();
  app->player_ = player;
  ScopeGuard restore([&] { app->player_ = nullptr; });
  auto join = [&](bool gunner) {
    Ref<marrowtide::game::Character> c = crew_tables::MakePerson(5);
    if (gunner) c->jobID_ = crew_tables::JOB_GUNNER;
    Ref<Human> h = New<Human>();
    h->SetCrew(c);
    c->human_ = h;
    h->forceID_ = 0;
    player->GetForce()->ElementAt(0)->AddElement(h);
    app->humans_[0]->AddElement(h);
  };
  for (const bool gunner : {false, true, true, false, true, true}) join(gunner);
  Ref<marrowtide::game::Ship> ship =
      New<marrowtide::game::Ship>(marrowtide::game::Ship::TYPE_PLAYER);
  ship->cannonID_ = 0;
  player->currentShip_ = ship;

  auto ids = [](const Array<int32_t>& a) {
    std::string out;
    for (int32_t i = 0; !a.IsNull() && i < a.Length(); ++i) out += std::to_string(a[i]);
    return out;
  };
  auto lines = [&](Ptr<ForceEditData> e) {
    return ids(e->pirateForce_[0]) + "|" + ids(e->pirateForce_[1]);
  };
  Ref<ForceEditData> edit = New<ForceEditData>();
  edit->Init();
  EXPECT_EQ(lines(edit), "035|124") << "the fourth gunner fights in the first line";
  EXPECT_EQ(ids(edit->questForce_), "012345");

  edit->pirateForce_ =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({5, 3, 0}), Array<int32_t>::Of({4, 2, 1})});
  edit->questForce_ = Array<int32_t>::Of({5, 4, 3, 2, 1, 0});
  edit->Init();
  EXPECT_EQ(lines(edit), "530|421");
  EXPECT_EQ(ids(edit->questForce_), "543210");

  edit->pirateForce_ =
      Array<Array<int32_t>>::Of({Array<int32_t>::Of({5, 3, 1}), Array<int32_t>::Of({4, 2, 0})});
  edit->Init();
  EXPECT_EQ(lines(edit), "035|124") << "a sailor in the gunners' line";

  // A cannon that does not fire, or no ship at all, puts everybody in the first line.
  ship->cannonID_ = 1;
  edit->Init();
  EXPECT_EQ(lines(edit), "012345|");
  player->currentShip_ = nullptr;
  edit->Clear(false);
  EXPECT_EQ(lines(edit), "012345|");
  EXPECT_EQ(ids(edit->questForce_), "543210") << "the quest order fits a team of the same size";

  join(false);
  edit->Init();
  EXPECT_EQ(ids(edit->questForce_), "0123456");
  EXPECT_EQ(lines(edit), "0123456|");
}
