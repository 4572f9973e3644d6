// Net battles of the content, stepped as the net-battle screen steps them: the crew of each
// free-battle opponent against the next one's, every opponent of the archive once, from the same
// seeds each time, each until a side wins. The game boots to its title on the headless host,
// which loads the tables and the pictures; the battles then run inside one frame.
//
// Counters: "ticks_per_s" is the logic steps of the battles a second of this machine; "ticks" the
// steps of all battles together; "battles" how many were fought.

#include <benchmark/benchmark.h>

#include "bench/game/support/play_through.h"
#include "game/ext/lib.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/battle/net_battle.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "tests/game/model/battle/search_fighter_content.h"

namespace {

using bench_game::Nanos;
using marrowtide::ext::util::Lib;
using marrowtide::game::NetBattle;
using marrowtide::main::AppData;

constexpr int32_t STEP_LIMIT = 20000;

// The game, with the battles fought on the first frame that shows the title.
class BattleRun : public bench_game::TitleFrameRun {
 public:
  using TitleFrameRun::TitleFrameRun;

  int64_t ticks_ = 0;
  int32_t battles_ = 0;
  double seconds_ = 0;

 protected:
  void Play(Ptr<AppData> app) override {
    const int32_t n = app->freeBattleDataFileName_.Length();
    for (int32_t i = 0; i < n; ++i) {
      Lib::random().SetSeed(100 + i);
      AppData::random().SetSeed(100 + i);
      field_content::PlayWith(field_content::Opponent((i + 1) % n));
      Ref<NetBattle> battle = New<NetBattle>(field_content::Opponent(i));
      int64_t now = 1;
      battle->clock_ = [&now] { return now; };
      battle->Init();
      const int64_t start = Nanos();
      for (int32_t step = 0; step < STEP_LIMIT; ++step) {
        now += 11;
        ++ticks_;
        if (!battle->_update(nullptr)) break;
      }
      seconds_ += static_cast<double>(Nanos() - start) / 1e9;
      battle->Dispose();
      ++battles_;
    }
  }
};

void BM_FreeNetBattles(benchmark::State& state) {
  if (!bench_game::UseAssets(state)) return;
  for (auto _ : state) {
    Ref<marrowtide::main::Main> game = marrowtide::main::MakeGame();
    BattleRun run(selka::tessel::ui::IApplication::MakeEngineCallbacks(game));
    host::Run(run, bench_game::WindowConfig());
    if (!run.problem_.empty()) {
      state.SkipWithError(run.problem_.c_str());
    } else if (run.battles_ == 0) {
      state.SkipWithError("no battle was fought");
    }
    state.counters["ticks_per_s"] =
        run.seconds_ > 0 ? static_cast<double>(run.ticks_) / run.seconds_ : 0;
    state.counters["ticks"] = static_cast<double>(run.ticks_);
    state.counters["battles"] = run.battles_;
  }
  host::assets::SetRoot({});
  Collect();
}
BENCHMARK(BM_FreeNetBattles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
