// The largest deck battle of the content, played by the play-through's logic tick: four teams of
// six tamed monsters against six enemy groups on the deck of the last stage of the first ship,
// from the same seed each time, until one side is gone. The game boots to its title on the
// headless host, which loads the tables and the pictures; the battle then runs inside one frame.
//
// Counters: "ticks_per_s" is the logic ticks of the battle a second of this machine; "ticks" the
// length of the battle; "fighters" how many stood on the deck at its start.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/support/play_through.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"

namespace {

using bench_game::Nanos;
using marrowtide::ext::util::Lib;
using marrowtide::game::BattleGroup;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::Ship;
using marrowtide::game::WorldVehicle;
using marrowtide::game::map::DeckMap;
using marrowtide::game::map::GridPoint;
using marrowtide::main::AppData;

constexpr int32_t TEAMS = 4;
constexpr int32_t TEAM_SIZE = 6;
constexpr int32_t ENEMY_GROUPS = 6;
constexpr int32_t TICK_LIMIT = 20000;

// The enemy record of the most monsters (persons made from a model wait for the main screen),
// and the monster models the records field.
int32_t LargestMonsterGroup(Ptr<AppData> app, std::vector<int32_t>& models) {
  int32_t best = -1;
  int32_t most = -1;
  for (int32_t id = 0; id < app->enemyGroupList_.Length(); id++) {
    const Array<Array<Array<int32_t>>>& rows = app->enemyGroupList_[id]->data_;
    if (rows.IsNull() || rows.Length() < 2) continue;
    int32_t count = 0;
    bool monsters = true;
    for (int32_t r = 0; r < rows.Length(); r++) {
      for (int32_t e = 0; !rows[r].IsNull() && e < rows[r].Length(); e++) {
        const Array<int32_t>& entry = rows[r][e];
        if (entry[0] == marrowtide::data::EnemyGroup::SCR_CHAR) {
          monsters = false;
        } else {
          models.push_back(entry[1]);
        }
        count += entry.Length() == 2 ? 1 : std::max(entry[2], entry[3]);
      }
    }
    if (monsters && count > most) {
      most = count;
      best = id;
    }
  }
  return best;
}

// The battle, ready to tick; the number of fighters on the deck.
int32_t SetUpBattle(Ptr<AppData> app, int64_t seed) {
  // The monster code reads a limit beside each parameter of a model, which the content's rows do
  // not give yet.
  for (int32_t m = 0; m < app->enemyModelList_.Length(); m++) {
    Array<Array<int32_t>>& rows = app->enemyModelList_[m]->param_;
    for (int32_t i = 0; !rows.IsNull() && i < rows.Length(); i++) {
      if (rows[i].Length() < 2) rows[i] = Array<int32_t>::Of({rows[i][0], rows[i][0] * 10});
    }
  }
  Lib::random().SetSeed(seed);
  AppData::random().SetSeed(seed);
  Ref<Player> play = New<Player>();
  play->countryIndex_ = 0;
  app->player_ = play;
  const Array<int32_t> stages = app->shipList_[0]->deckMapID_;
  Ref<Ship> ship = Ship::Create(Ship::TYPE_PLAYER, 0, 0, 0);
  ship->deck_ = DeckMap::Create(ship, stages[stages.Length() - 1], 0, 0);
  play->currentShip_ = ship;
  play->ships_->AddElement(New<WorldVehicle>(ship));
  Ptr<DeckMap> deck = ship->deck_;

  std::vector<int32_t> models;
  const int32_t record = LargestMonsterGroup(app, models);
  Ref<java::util::Vector<Human>> everybody = New<java::util::Vector<Human>>();
  int32_t fighters = 0;
  const GridPoint gate{deck->connectPoint_[0][0], deck->connectPoint_[0][1]};
  for (int32_t t = 0; t < TEAMS; t++) {
    Ref<java::util::Vector<Human>> team = New<java::util::Vector<Human>>();
    for (int32_t k = 0; k < TEAM_SIZE; k++) {
      const int32_t model = models[static_cast<size_t>(t * TEAM_SIZE + k) % models.size()];
      Ref<Monster> monster = New<Monster>(app->enemyModelList_[model], 14 + t + k);
      monster->battleHP_ = monster->GetParam(AppData::PARAM_HP);
      Ref<Human> h = New<Human>();
      h->SetCrew(monster);
      monster->human_ = h;
      h->forceID_ = t;
      team->AddElement(h);
      everybody->AddElement(h);
    }
    const GridPoint at = deck->GetCellCenter(gate.x, gate.y + t);
    Ref<BattleGroup> group = BattleGroup::CreatePlayerGroup(team, t, at.x, at.y);
    group->AddCommandSetDir(1);
    play->AddBattleForce(0, group);
    fighters += TEAM_SIZE;
  }
  app->humans_ = Array<Ref<java::util::Vector<Human>>>::Of(
      {everybody, New<java::util::Vector<Human>>(), New<java::util::Vector<Human>>()});
  const Array<Array<int32_t>> posts = deck->GetEnemyPos();
  for (int32_t e = 0; e < ENEMY_GROUPS; e++) {
    const Array<int32_t> post = posts[e % posts.Length()];
    const GridPoint at = deck->GetCellCenter(post[1], post[2] + e / posts.Length());
    Ref<BattleGroup> group = BattleGroup::CreateEnemyGroup(deck, 1, record, at.x, at.y, 10);
    for (int32_t line = 0; line < group->line_.Length(); line++) {
      fighters += group->line_[line]->Size();
    }
    play->AddBattleForce(1, group);
  }
  return fighters;
}

// The game, with the battle played on the first frame that shows the title.
class BattleRun : public bench_game::TitleFrameRun {
 public:
  using TitleFrameRun::TitleFrameRun;

  int32_t ticks_ = 0;
  int32_t fighters_ = 0;
  double seconds_ = 0;

 protected:
  void Play(Ptr<AppData> app) override {
    fighters_ = SetUpBattle(app, 4242);
    Ptr<Player> play = app->player_;
    const int64_t start = Nanos();
    for (ticks_ = 0; ticks_ < TICK_LIMIT; ticks_++) {
      if (play->battleGroup_[0]->Size() == 0 || play->battleGroup_[1]->Size() == 0) break;
      play->currentShip_->deck_->Frame();
      play->Updata(nullptr, true);
    }
    seconds_ = static_cast<double>(Nanos() - start) / 1e9;
  }
};

void BM_LargestDeckBattle(benchmark::State& state) {
  if (!bench_game::UseAssets(state)) return;
  for (auto _ : state) {
    Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
    BattleRun run(selka::tessel::ui::IApplication::MakeEngineCallbacks(game));
    host::Run(run, bench_game::WindowConfig());
    if (!run.problem_.empty()) {
      state.SkipWithError(run.problem_.c_str());
    } else if (run.ticks_ == 0) {
      state.SkipWithError("the battle did not run");
    }
    state.counters["ticks_per_s"] = run.seconds_ > 0 ? run.ticks_ / run.seconds_ : 0;
    state.counters["ticks"] = run.ticks_;
    state.counters["fighters"] = run.fighters_;
  }
  host::assets::SetRoot({});
  Collect();
}
BENCHMARK(BM_LargestDeckBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
