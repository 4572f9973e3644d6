// Deck battles of the game's own content, played by the play-through's tick: two full crews on
// the first ship's deck, boarders climbing up from the sea into formation, and a cannon duel with
// an enemy ship alongside. The game boots to its title, which loads the tables and the pictures;
// each battle then runs to its end, the same seed giving the same battle tick for tick, and a
// screen of this test draws one mid-fight through the depth-sorted renderer for its screenshot.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/boot/title_form.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/data/fix_event.h"
#include "game/data/land.h"
#include "game/data/ship_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/bullet.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/form/form_base.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/render/graphics/graphics.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/kept_play.h"
#include "tests/support/scenario.h"

namespace {

using marrowtide::ext::util::Lib;
using marrowtide::game::BattleGroup;
using marrowtide::game::DeckFighter;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::game::Player;
using marrowtide::game::Ship;
using marrowtide::game::WorldVehicle;
using marrowtide::game::map::DeckMap;
using marrowtide::game::map::GridPoint;
using marrowtide::main::AppData;
using selka::tessel::ui::Graphics;

// A deck battle of the content, and the play-through that holds it.
struct DeckBattle {
  Ref<Player> play;
  Ref<Ship> ship;
  Ref<Ship> enemyShip;
  Ref<java::util::Vector<Human>> crew;
  // Fire orders still to come: the cannon duel's groups.
  Ref<BattleGroup> gunners;
  Ref<BattleGroup> enemyGunners;
};

enum class Kind { CREWS, BOARDING, CANNONS };

// The enemy group of the most fighters, all monsters, whose record has the two lines a deck battle
// needs. (Persons made from a crew model wait for the main screen.)
int32_t LargestEnemyGroup(Ptr<AppData> app) {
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
        monsters = monsters && entry[0] != marrowtide::data::EnemyGroup::SCR_CHAR;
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

// Six tamed monsters of the models that enemy groups field, each with its walker on the ship.
Ref<java::util::Vector<Human>> MakeCrew(Ptr<AppData> app) {
  std::vector<int32_t> models;
  for (int32_t id = 0; id < app->enemyGroupList_.Length(); id++) {
    const Array<Array<Array<int32_t>>>& rows = app->enemyGroupList_[id]->data_;
    for (int32_t r = 0; !rows.IsNull() && r < rows.Length(); r++) {
      for (int32_t e = 0; !rows[r].IsNull() && e < rows[r].Length(); e++) {
        if (rows[r][e][0] != marrowtide::data::EnemyGroup::SCR_CHAR)
          models.push_back(rows[r][e][1]);
      }
    }
  }
  Ref<java::util::Vector<Human>> crew = New<java::util::Vector<Human>>();
  for (int32_t k = 0; k < 6; k++) {
    const int32_t model = models[(static_cast<size_t>(k) * 5) % models.size()];
    Ref<Monster> monster = New<Monster>(app->enemyModelList_[model], 14 + 2 * k);
    monster->battleHP_ = monster->GetParam(AppData::PARAM_HP);
    monster->battleSP_ = monster->GetParam(AppData::PARAM_SP);
    Ref<Human> h = New<Human>();
    h->SetCrew(monster);
    monster->human_ = h;
    h->forceID_ = 0;
    crew->AddElement(h);
  }
  return crew;
}

// The monster code reads a limit beside each parameter of a model, which the content's rows do not
// give yet: until they do, a model's limit is ten times its value.
void GiveMonsterModelsLimits(Ptr<AppData> app) {
  for (int32_t m = 0; m < app->enemyModelList_.Length(); m++) {
    Array<Array<int32_t>>& rows = app->enemyModelList_[m]->param_;
    for (int32_t i = 0; !rows.IsNull() && i < rows.Length(); i++) {
      if (rows[i].Length() >= 2) continue;
      rows[i] = Array<int32_t>::Of({rows[i][0], rows[i][0] * 10});
    }
  }
}

DeckBattle MakeBattle(Kind kind, int64_t seed) {
  Ptr<AppData> app = AppData::GetInstance();
  GiveMonsterModelsLimits(app);
  Lib::random().SetSeed(seed);
  AppData::random().SetSeed(seed);
  DeckBattle b;
  b.play = New<Player>();
  b.play->countryIndex_ = 0;
  app->player_ = b.play;
  b.ship = Ship::Create(Ship::TYPE_PLAYER, 0, 0, 0);
  b.play->currentShip_ = b.ship;
  b.play->ships_->AddElement(New<WorldVehicle>(b.ship));
  b.crew = MakeCrew(app);
  app->humans_ = Array<Ref<java::util::Vector<Human>>>::Of(
      {b.crew, New<java::util::Vector<Human>>(), New<java::util::Vector<Human>>()});

  Ptr<DeckMap> deck = b.ship->deck_;
  const GridPoint left = deck->GetCellCenter(deck->connectPoint_[0][0], deck->connectPoint_[0][1]);
  Ref<BattleGroup> team = BattleGroup::CreatePlayerGroup(b.crew, 0, left.x, left.y);
  b.play->AddBattleForce(0, team);
  team->AddCommandSetDir(1);
  const Array<Array<int32_t>> posts = deck->GetEnemyPos();
  const Array<int32_t> post = posts[posts.Length() - 1];
  const GridPoint there = deck->GetCellCenter(post[1], post[2]);
  switch (kind) {
    case Kind::CREWS:
      b.play->AddBattleForce(
          1, BattleGroup::CreateEnemyGroup(deck, 1, LargestEnemyGroup(app), there.x, there.y, 10));
      break;
    case Kind::BOARDING:
      // Up from the sea on the right: they walk into formation facing left.
      b.play->AddBattleForce(1, BattleGroup::CreateEnemyGroup(deck, 1, LargestEnemyGroup(app),
                                                              there.x, there.y, 8, 3));
      break;
    case Kind::CANNONS: {
      // An enemy ship alongside on the right with a crew of monsters aboard; one gun crew on
      // each side.
      b.enemyShip = New<Ship>(Ship::TYPE_ENEMY);
      b.enemyShip->SetPosition(300, 150, Ship::DIR_UP);
      b.enemyShip->modelID_ = 1;
      b.enemyShip->deck_ = DeckMap::Create(b.enemyShip, app->shipList_[1]->deckMapID_[0], 300, 150);
      b.enemyShip->inMap_ = Array<Ref<marrowtide::game::map::ShipInMap>>(0);
      b.play->ships_->AddElement(New<WorldVehicle>(b.enemyShip));
      Ptr<marrowtide::game::map::DeckChip> gun = deck->GetCannonChip(1)->ElementAt(0);
      team->SetWorkInfo(1, gun->GetAX(), gun->GetAY());
      team->AddCommandFireCannon();
      b.gunners = team;
      Ptr<DeckMap> theirs = b.enemyShip->deck_;
      Ptr<marrowtide::game::map::DeckChip> theirGun = theirs->GetCannonChip(3)->ElementAt(0);
      const GridPoint aboard = theirs->GetCellCenter(theirGun->GetAX(), theirGun->GetAY());
      b.enemyGunners =
          BattleGroup::CreateEnemyGroup(theirs, 1, LargestEnemyGroup(app), aboard.x, aboard.y, 10);
      b.play->AddBattleForce(1, b.enemyGunners);
      b.enemyGunners->SetWorkInfo(3, theirGun->GetAX(), theirGun->GetAY());
      b.enemyGunners->AddCommandFireCannon();
      break;
    }
  }
  return b;
}

void Mix(uint64_t& h, int64_t v) {
  h ^= static_cast<uint64_t>(v);
  h *= 1099511628211ull;
}
void Mix(uint64_t& h, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  Mix(h, static_cast<int64_t>(bits));
}

// Everything of every fighter and group that the battle changes.
uint64_t StateHash(Ptr<Player> play) {
  uint64_t h = 1469598103934665603ull;
  auto fighter = [&](Ptr<DeckFighter> f) {
    Mix(h, f->x_);
    Mix(h, f->y_);
    Mix(h, int64_t{f->dir_});
    Mix(h, int64_t{f->frame_});
    Mix(h, int64_t{f->overwriteSeb_});
    Mix(h, int64_t{f->stumble_});
    Mix(h, int64_t{f->auraTime_});
    Mix(h, int64_t{f->speedUpTime_});
    Mix(h, int64_t{f->effect_->Size()});
    if (f->crew_ != nullptr) {
      Mix(h, int64_t{f->crew_->battleHP_});
      Mix(h, int64_t{f->crew_->battleSP_});
      Mix(h, int64_t{f->crew_->battleAura_});
    }
    for (int32_t i = 0; i < f->script_->Size(); i++) {
      const Array<int32_t> c = f->script_->ElementAt(i);
      for (int32_t k = 0; k < c.Length(); k++) Mix(h, int64_t{c[k]});
    }
  };
  for (int32_t list = 0; list < 2; list++) {
    Ptr<java::util::Vector<BattleGroup>> groups = play->battleGroup_[list];
    Mix(h, int64_t{groups->Size()});
    for (int32_t i = 0; i < groups->Size(); i++) {
      Ptr<BattleGroup> g = groups->ElementAt(i);
      Mix(h, g->x_);
      Mix(h, g->y_);
      Mix(h, int64_t{g->ax_ * 1000 + g->ay_});
      Mix(h, int64_t{g->state_});
      for (int32_t line = 0; line < g->line_.Length(); line++) {
        Mix(h, int64_t{g->line_[line]->Size()});
        for (int32_t k = 0; k < g->line_[line]->Size(); k++) fighter(g->line_[line]->ElementAt(k));
      }
      for (int32_t k = 0; k < g->deadFighter_->Size(); k++) fighter(g->deadFighter_->ElementAt(k));
    }
  }
  Mix(h, int64_t{play->bullet_->Size()});
  Mix(h, int64_t{play->dropItems_->Size()});
  return h;
}

// One logic tick of the play-through, with the decks' swell and buildings.
void Tick(DeckBattle& b) {
  b.ship->deck_->Frame();
  if (b.enemyShip != nullptr) b.enemyShip->deck_->Frame();
  b.play->Updata(nullptr, true);
}

bool Over(const DeckBattle& b, Kind kind) {
  if (kind == Kind::CANNONS) {
    return b.gunners->script_->Size() == 0 && b.enemyGunners->script_->Size() == 0 &&
           b.play->bullet_->Size() == 0;
  }
  return b.play->battleGroup_[0]->Size() == 0 || b.play->battleGroup_[1]->Size() == 0;
}

// Runs a battle to its end; the hash of each tick, or a text of what went wrong.
std::string Play(Kind kind, int64_t seed, std::vector<uint64_t>& hashes, int32_t& ticks) {
  try {
    DeckBattle b = MakeBattle(kind, seed);
    int32_t flying = 0, hits = 0;
    for (ticks = 0; ticks < 20000 && !Over(b, kind); ticks++) {
      Tick(b);
      // A ball in flight, and the enemy's ship shaken by one that struck its deck.
      if (b.play->bullet_->Size() > 0) flying++;
      if (b.enemyShip != nullptr && b.enemyShip->shakePowX_ != 0) hits++;
      hashes.push_back(StateHash(b.play));
    }
    if (!Over(b, kind)) return "no end in " + std::to_string(ticks) + " ticks";
    if (kind == Kind::CANNONS && flying == 0) return "no ball crossed the water";
    if (kind == Kind::CANNONS && hits == 0) return "no ball struck the enemy's deck";
    return "ok";
  } catch (const Exception& e) {
    return "raised " + e.ToString().ToUtf8() + " at tick " + std::to_string(ticks);
  }
}

std::string SameTwice(Kind kind) {
  std::vector<uint64_t> first, second, other;
  int32_t ticks = 0, ticksAgain = 0, ticksOther = 0;
  const std::string a = Play(kind, 4242, first, ticks);
  if (a != "ok") return a;
  const std::string b = Play(kind, 4242, second, ticksAgain);
  if (b != "ok") return b;
  if (first != second) {
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) at++;
    return "the battles part at tick " + std::to_string(at);
  }
  // Another seed plays another battle.
  const std::string c = Play(kind, 77, other, ticksOther);
  if (c != "ok") return c;
  if (other == first) return "another seed played the same battle";
  return "ok";
}

// The screen of this test: the player's deck with its battle, drawn as the field draws it, and in
// a cannon duel the enemy's deck alongside, the view on the water between them.
class DeckView : public selka::tessel::form::FormBase {
 public:
  DeckView() : FormBase(9002) {}
  void Draw(Ptr<Graphics> g) override {
    if (battle_ == nullptr) return;
    Ptr<AppData> app = AppData::GetInstance();
    const bool duel = battle_->enemyShip != nullptr;
    const int32_t ofX = duel ? DUEL_OFFSET_X : 120 - 30, ofY = duel ? DUEL_OFFSET_Y : 70;
    g->SetColor(40, 110, 170);
    g->FillRect(0, 0, 240, 280);
    for (Ptr<DeckMap> deck : {Ptr<DeckMap>(battle_->ship->deck_),
                              duel ? Ptr<DeckMap>(battle_->enemyShip->deck_) : nullptr}) {
      if (deck == nullptr) continue;
      deck->SetDrawArea(-ofX, -ofY - 100, 240, 480, 0, 0);
      deck->DrawBody(g, ofX, ofY);
      deck->RegistZSort(ofX, ofY);
    }
    battle_->play->RegistBattleGroupZSort(-ofX, -ofY);
    app->Zsort(AppData::ZLIST_NORMAL);
    app->DrawZSortObjects(g, AppData::ZLIST_NORMAL, -1, false);
    app->ClearZSortObjects(AppData::ZLIST_NORMAL);
  }
  DeckBattle* battle_ = nullptr;

 private:
  static constexpr int32_t DUEL_OFFSET_X = -90;
  static constexpr int32_t DUEL_OFFSET_Y = 0;
};

// Starts the game on the deck of the player's ship in the middle of a deck battle, on the first
// frame that shows the title: the play-through of a new game with its home port, its first ship
// and a team of six monsters that the largest monster group has boarded.
void StartOnDeck() {
  Ptr<AppData> app = AppData::GetInstance();
  app->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                  AppData::defSaveL_(), AppData::defSaveS_(),
                                                  AppData::defSaveB_());
  app->InitGameData();
  // No story: the screen shows the battle alone.
  app->eventList_ = Array<Ref<marrowtide::data::FixEvent>>(0);
  GiveMonsterModelsLimits(app);
  Ref<Player> play = New<Player>();
  play->countryIndex_ = 0;
  app->player_ = play;
  play->landMap_ = marrowtide::game::map::LandMap::Create(app->landList_[0]->mapIndex_);
  play->wharf_ = marrowtide::game::Wharf::Create(0);
  Ref<WorldVehicle> vehicle = WorldVehicle::CreatePlayerShip(0);
  play->ships_->AddElement(vehicle);
  play->currentShip_ = vehicle->GetShip();
  play->EventFlagOn(Player::FLAG_GET_SHIP);
  play->shipStorey_ = Player::STOREY_DECK_MAP;
  Ref<java::util::Vector<Human>> crew = MakeCrew(app);
  for (int32_t i = 0; i < crew->Size(); i++) {
    // In a battle the walker stands aside, and its fighter is drawn.
    crew->ElementAt(i)->hide_ = 0;
    app->humans_[0]->AddElement(crew->ElementAt(i));
  }
  Ptr<DeckMap> deck = play->currentShip_->deck_;
  const GridPoint left = deck->GetCellCenter(deck->connectPoint_[0][0], deck->connectPoint_[0][1]);
  Ref<BattleGroup> team = BattleGroup::CreatePlayerGroup(crew, 0, left.x, left.y);
  team->AddCommandSetDir(1);
  play->AddBattleForce(0, team);
  const Array<Array<int32_t>> posts = deck->GetEnemyPos();
  const Array<int32_t> post = posts[posts.Length() - 1];
  const GridPoint there = deck->GetCellCenter(post[1], post[2]);
  play->AddBattleForce(
      1, BattleGroup::CreateEnemyGroup(deck, 1, LargestEnemyGroup(app), there.x, there.y, 10, 3));
}

class DeckBattleContentTest : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(DeckBattleContentTest, BattlesOfTheContentEndAndTheSameSeedPlaysThemTickForTick) {
  test_support::WholeGameDriver game("deck-battle-");
  scenario::Driver& driver = game.driver;
  const std::filesystem::path& out = game.out;
  driver.AddValue("crews", [] {
    test_support::KeptPlay kept;
    return SameTwice(Kind::CREWS);
  });
  driver.AddValue("boarding", [] {
    test_support::KeptPlay kept;
    return SameTwice(Kind::BOARDING);
  });
  driver.AddValue("cannons", [] {
    test_support::KeptPlay kept;
    return SameTwice(Kind::CANNONS);
  });
  // The battles shown are drawn on later frames: the play-through goes back once the run is over.
  std::optional<test_support::KeptPlay> shownPlay;
  DeckBattle shown;
  Ref<DeckView> view;
  driver.AddValue("show-fight", [&] {
    shownPlay.emplace();
    try {
      shown = MakeBattle(Kind::CREWS, 4242);
      // Until the two groups have met and struck a while.
      for (int32_t tick = 0; tick < 3000; tick++) {
        Tick(shown);
        Ptr<java::util::Vector<BattleGroup>> own = shown.play->battleGroup_[0];
        if (own->Size() > 0 && own->ElementAt(0)->state_ == BattleGroup::STATE_BATTLE &&
            tick % 40 == 0 && own->ElementAt(0)->line_[0]->Size() > 0) {
          Ptr<DeckFighter> f = own->ElementAt(0)->line_[0]->ElementAt(0);
          if (f->effect_->Size() > 0) break;
        }
      }
    } catch (const Exception& e) {
      return "raised " + e.ToString().ToUtf8();
    }
    view = New<DeckView>();
    view->battle_ = &shown;
    marrowtide::form::FormManager::GetInstance()->ChangeCurrentForm(view, false);
    return std::string("shown");
  });
  // The cannon duel, until a ball has flown a while.
  constexpr int32_t BALL_TICKS = 4;
  driver.AddValue("show-duel", [&] {
    if (view != nullptr) view->battle_ = nullptr;
    try {
      shown = MakeBattle(Kind::CANNONS, 4242);
      int32_t flying = 0;
      for (int32_t tick = 0; tick < 3000 && flying < BALL_TICKS; tick++) {
        Tick(shown);
        flying = shown.play->bullet_->Size() > 0 ? flying + 1 : 0;
      }
      if (flying < BALL_TICKS) return std::string("no ball in flight");
    } catch (const Exception& e) {
      return "raised " + e.ToString().ToUtf8();
    }
    view->battle_ = &shown;
    return std::string("shown");
  });
  const scenario::Result result = driver.Run(
      "screen TitleForm 200\nwait 3000\n"
      "expect crews ok\nexpect boarding ok\nexpect cannons ok\n"
      "expect show-fight shown\nframes 3\nscreenshot fight.png\nframes 1\n"
      "expect show-duel shown\nframes 3\nscreenshot cannon_duel.png\nframes 1\n");
  if (view != nullptr) view->battle_ = nullptr;
  shownPlay.reset();
  shown = DeckBattle{};
  view = nullptr;
  host::assets::SetRoot({});
  ASSERT_TRUE(result.passed) << result.Report();
  EXPECT_TRUE(std::filesystem::exists(out / "fight.png"));
  EXPECT_TRUE(std::filesystem::exists(out / "cannon_duel.png"));
}

TEST_F(DeckBattleContentTest, ADeckBattleFillsTheMainScreen) {
  host::assets::SetRoot(MT_ASSETS_DIR);
  const std::filesystem::path out =
      std::filesystem::path(::testing::TempDir()) / ("deck-field-" + std::to_string(getpid()));
  std::filesystem::create_directories(out);
  scenario::Driver driver(
      []() -> std::unique_ptr<host::AppCallbacks> {
        Ref<selka::tessel::ui::IApplication> game(marrowtide::main::MakeGame());
        return std::make_unique<test_support::StartOnTitle>(
            selka::tessel::ui::IApplication::MakeEngineCallbacks(game), StartOnDeck);
      },
      out);
  scenario::AddGameValues(driver);
  // How many groups of each side stand on the deck.
  driver.AddValue("sides", [] {
    Ptr<Player> play = AppData::GetInstance()->player_;
    return std::to_string(play->battleGroup_[0]->Size()) + " " +
           std::to_string(play->battleGroup_[1]->Size());
  });
  const scenario::Result result = driver.Run(
      // The day's notices open first: their banner is opened and their paper closed.
      "screen GameForm 3000\nwait 1500\ntap-on touch SOFT2\nwait 800\ntap-on touch SOFT2\n"
      "wait 800\ntap-on touch SOFT2\nwait 1500\n"
      "screenshot boarding.png\nexpect sides 1 1\nwait 4000\nscreenshot fight.png\n");
  host::assets::SetRoot({});
  ASSERT_TRUE(result.passed) << result.Report() << "screenshots in " << out.string();
}

}  // namespace
