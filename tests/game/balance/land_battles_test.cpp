// Each land's battles fought with the game's own battle engine, from fixed seeds, by the crew that
// playing the lands up to it by touch makes: hands hired at the tiers that the home tavern offers
// by then, at the levels that the lands' quests and food bring them to, in battle teams no larger
// than their leaders lead, and fitted with the best that the ports' shops sell by then (the fleets
// of the balance sheet). That crew wins its land's hardest courses, their fixed battles, the
// bosses of its surveys and the raid on its pirate ship, deck and captain's battle, and is tested
// by them, its land's top course being no walkover; the crew of the land before it cannot take
// that course, so that every land asks for what the one before it gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/char_model.h"
#include "game/data/course_data.h"
#include "game/data/enemy_group.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/job_rank.h"
#include "game/data/land_area.h"
#include "game/data/search_event.h"
#include "game/data/ship_data.h"
#include "game/ext/lib.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/kept_play.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/balance_fleets.h"

namespace {

using marrowtide::data::CourseData;
using marrowtide::data::EquipData;
using marrowtide::data::JobRank;
using marrowtide::ext::util::Lib;
using marrowtide::game::BattleGroup;
using marrowtide::game::Character;
using marrowtide::game::FieldBase;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::game::SearchBattle;
using marrowtide::game::Ship;
using marrowtide::game::WorldVehicle;
using marrowtide::main::AppData;
using HumanList = java::util::Vector<Human>;

constexpr int32_t SEEDS = 6;
constexpr int32_t FIELD_STEPS_MAX = 40000;
constexpr int32_t DECK_TICKS_MAX = 40000;
// A fight that the crew of its land wins in at least this many of the seeds is won; the course at
// a land's top, won every time with more than this share of the crew's hit points left, is a
// walkover.
constexpr int32_t WINS_NEEDED = 4;
constexpr int32_t WALKOVER_HP_PERCENT = 80;
// The crew of the land before wins the course at a land's top at most this often, and its first
// course at least this often.
constexpr int32_t WINS_OF_THE_LAND_BEFORE_MAX = 2;
constexpr int32_t WINS_OF_THE_LAND_BEFORE_AT_THE_FIRST_MIN = 2;
// The script command of a course event that fights a group of its own.
constexpr int32_t SCRIPT_GROUP_BATTLE = 4;

// The place of the row `key` in the content's table `table`, as the packer numbers its rows.
int32_t Row(const std::string& table, const std::string& key) {
  std::ifstream in(std::filesystem::path(MT_SOURCE_DIR) / "content" / "tables" / (table + ".tsv"));
  std::string line;
  bool header = false;
  int32_t place = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (!header) {
      header = true;
      continue;
    }
    if (line.substr(0, line.find('\t')) == key) return place;
    ++place;
  }
  ADD_FAILURE() << "no row " << key << " in " << table;
  return 0;
}

using Hand = marrowtide::pack::FleetHand;
using Fleet = marrowtide::pack::MeasuredFleet;

// A fight of a land: a course's battle (its own list at the course's level, or the group of one
// of its fixed events), the boss battle that ends a survey, or the raid on a pirate ship.
struct Fight {
  enum Kind { COURSE, BOSS, SURVEY, PIRATE } kind;
  const char* what;  // the course, the survey area or the ship, by key
};

// The fights of each measured fleet's land, in the order of the fleets.
const std::vector<std::vector<Fight>>& FightsOfTheLands() {
  static const std::vector<std::vector<Fight>> fights = {
      {{Fight::COURSE, "beacon"},
       {Fight::BOSS, "beacon"},
       {Fight::SURVEY, "stormeye"},
       {Fight::PIRATE, "bartsloop"}},
      {{Fight::COURSE, "sirencove"},
       {Fight::COURSE, "blackfort"},
       {Fight::BOSS, "blackfort"},
       {Fight::SURVEY, "fogbank"},
       {Fight::SURVEY, "wreckshoal"},
       {Fight::PIRATE, "bartbrig"}},
      {{Fight::COURSE, "dunes"},
       {Fight::COURSE, "kelpcellars"},
       {Fight::COURSE, "coralthrone"},
       {Fight::BOSS, "coralthrone"},
       {Fight::SURVEY, "whirlpool"},
       {Fight::PIRATE, "bartflagship"}},
      {{Fight::COURSE, "narwhalsound"},
       {Fight::COURSE, "whalegrave"},
       {Fight::BOSS, "whalegrave"},
       {Fight::COURSE, "frostcrown"},
       {Fight::BOSS, "frostcrown"},
       {Fight::SURVEY, "whaleroad"},
       {Fight::PIRATE, "icefang"}},
      {{Fight::COURSE, "thundercrag"},
       {Fight::BOSS, "thundercrag"},
       {Fight::COURSE, "drownedabbey"},
       {Fight::BOSS, "drownedabbey"},
       {Fight::COURSE, "goldenmaw"},
       {Fight::BOSS, "goldenmaw"},
       {Fight::COURSE, "whitewastes"},
       {Fight::BOSS, "whitewastes"}},
      {{Fight::COURSE, "volcanoheart"},
       {Fight::BOSS, "volcanoheart"},
       {Fight::COURSE, "abyssgate"},
       {Fight::BOSS, "abyssgate"},
       {Fight::COURSE, "amberheart"},
       {Fight::BOSS, "amberheart"},
       {Fight::COURSE, "lastfloe"},
       {Fight::BOSS, "lastfloe"}},
  };
  return fights;
}

// A hand of tier `tier` in job `job`, as the tavern makes one, at its level, leading as many as
// the middle of its leader levels gives.
Ref<Character> Hire(const Hand& hand) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t job = Row("job", hand.job);
  Ref<Character> c;
  Array<int32_t> leads;
  if (hand.tier < 0) {
    Ptr<marrowtide::data::CharModel> captain = app->charList_[Row("char", "captain")];
    c = New<Character>(captain, 1);
    leads = captain->defReaderLv_;
  } else {
    for (const Ref<JobRank>& row : app->jobRankList_) {
      if (row->rank_ != hand.tier) continue;
      if (std::find(row->job_.begin(), row->job_.end(), job) == row->job_.end()) continue;
      c = New<Character>(row->Create(), 1);
      Character::ExJobMaster(c, row->jobRankGroup_, row->jobMasterNum_);
      leads = row->reader_;
      break;
    }
    if (c == nullptr) {
      ADD_FAILURE() << "no tavern of tier " << hand.tier << " hires a " << hand.job;
      return New<Character>(app->charList_[0], 1);
    }
  }
  const int32_t group = app->jobList_[job]->rankGroup_;
  if (hand.mastered > 0) {
    Character::ExJobMaster(c, std::max(group - 1, 0),
                           Array<int32_t>::Of({hand.mastered, hand.mastered}));
  }
  c->jobID_ = job;
  c->lv_ = std::min(hand.lv, c->GetLvMax());
  c->exp_ = c->GetLvExp(c->lv_);
  c->racialLv_ = (leads[0] + leads[leads.Length() - 1]) / 2;
  c->CreateName();
  return c;
}

// A fresh play-through on the fleet's own ship whose battle teams are those of `fleet`, each put
// together as the crew screen does, which refuses a hand beyond its leader's lead; its quest
// teams are named for the courses. The hands are fitted from the fleet's shops.
Ref<Player> PlayWith(const Fleet& fleet) {
  Ptr<AppData> app = AppData::GetInstance();
  app->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                  AppData::defSaveL_(), AppData::defSaveS_(),
                                                  AppData::defSaveB_());
  Ref<Player> player = New<Player>();
  app->player_ = player;
  app->humans_ = Array<Ref<HumanList>>::Of({New<HumanList>(), New<HumanList>(), New<HumanList>()});
  player->countryIndex_ = 0;
  Ref<Ship> ship = Ship::Create(Ship::TYPE_PLAYER, 0, 0, 0);
  player->currentShip_ = ship;
  player->ships_->AddElement(New<WorldVehicle>(ship));
  int32_t size = 0;
  for (const std::vector<Hand>& team : fleet.teams) size += static_cast<int32_t>(team.size());
  for (const Ref<EquipData>& e : app->equipList_) {
    e->Add(-e->GetNum());
    e->SetLv(1);
    if (e->shopLv_ < 0 || e->shopType_ < 0 || e->shopLv_ > fleet.shopLv) continue;
    e->find_ = 0;
    e->Add(size);
    e->SetLv(std::min(fleet.forged, e->GetSmithLvMax()));
  }
  EXPECT_LE(fleet.teams.size(), static_cast<size_t>(player->GetForce()->Size()))
      << fleet.name << ": more teams than the ship holds";
  for (size_t t = 0; t < fleet.teams.size(); ++t) {
    for (const Hand& hand : fleet.teams[t]) {
      Ref<Character> c = Hire(hand);
      for (int32_t type = 0; type < EquipData::CLASS_END; ++type) c->ChoiceGoodEquip(type);
      Ref<Human> h = New<Human>();
      h->SetCrew(c);
      c->human_ = h;
      c->battleHP_ = c->GetParam(AppData::PARAM_HP);
      c->battleSP_ = c->GetParam(AppData::PARAM_SP);
      app->humans_[0]->AddElement(h);
      EXPECT_EQ(player->AddForce(static_cast<int32_t>(t), h), 0)
          << fleet.name << ": team " << t + 1 << " does not take a " << hand.job;
    }
  }
  player->searchForceIndex_->RemoveAllElements();
  for (int32_t t = 0; t < std::max(fleet.questTeams, 1); ++t) {
    player->searchForceIndex_->AddElement(Array<int32_t>::Of({t}));
  }
  return player;
}

// What the first `teams` teams of the fleet have left: their share of hit points, in percent.
int32_t HpLeft(Ptr<Player> player, int32_t teams) {
  int64_t left = 0, full = 0;
  for (int32_t t = 0; t < std::min(teams, player->GetForce()->Size()); ++t) {
    for (Ptr<Human> h : *player->GetForce()->ElementAt(t)) {
      left += std::max(h->GetCrew()->battleHP_, 0);
      full += h->GetCrew()->GetHPMax();
    }
  }
  return full == 0 ? 0 : static_cast<int32_t>(left * 100 / full);
}

// The group of the first fixed event of `course` that fights one, or -1.
int32_t BossGroup(Ptr<CourseData> course) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; !course->fixEvent_.IsNull() && i < course->fixEvent_.Length(); ++i) {
    Ptr<marrowtide::data::SearchEvent> event = app->searchEventList_[course->fixEvent_[i][1]];
    for (int32_t s = 0; !event->script_.IsNull() && s < event->script_.Length(); ++s) {
      if (event->script_[s][0] == SCRIPT_GROUP_BATTLE) return event->script_[s][1];
    }
  }
  return -1;
}

struct Outcome {
  bool won = false;
  std::string sides;
  int32_t hpLeft = 0;
  std::string note;  // what stopped a fight that did not end
};

// The fighters of one side as "3: 1476 hp, attack 60-90, defence 20-35".
std::string Side(Ptr<FieldBase::FighterList> list) {
  int64_t hp = 0;
  int32_t atkLo = 1 << 30, atkHi = 0, defLo = 1 << 30, defHi = 0, spdLo = 1 << 30, spdHi = 0;
  for (Ptr<marrowtide::game::SearchFighter> f : *list) {
    hp += f->crew_->GetHPMax();
    const int32_t atk = f->crew_->GetParam(AppData::PARAM_ATK);
    const int32_t def = f->crew_->GetParam(AppData::PARAM_DEF);
    atkLo = std::min(atkLo, atk);
    atkHi = std::max(atkHi, atk);
    defLo = std::min(defLo, def);
    defHi = std::max(defHi, def);
    const int32_t spd = f->crew_->GetParam(AppData::PARAM_SPD);
    spdLo = std::min(spdLo, spd);
    spdHi = std::max(spdHi, spd);
  }
  return std::to_string(list->Size()) + ": " + std::to_string(hp) + " hp, attack " +
         std::to_string(atkLo) + "-" + std::to_string(atkHi) + ", defence " +
         std::to_string(defLo) + "-" + std::to_string(defHi) + ", speed " + std::to_string(spdLo) +
         "-" + std::to_string(spdHi);
}

// Fights a field battle to its end, or to the bound of its steps, and tells `out` its sides, its
// end and the hit points the first `teams` teams of `player` have left; the battle is disposed
// of.
template <typename Battle>
void FightToTheEnd(Ref<Battle> battle, Ptr<Player> player, int32_t teams, Outcome& out) {
  out.sides = "ours " + Side(battle->force_[FieldBase::FORCE_PLAYER]) + "; theirs " +
              Side(battle->force_[FieldBase::FORCE_ENEMY]);
  int32_t step = 0;
  while (step < FIELD_STEPS_MAX && battle->Update(nullptr)) ++step;
  out.won = battle->battleEndState_ == FieldBase::BATTLE_END_STATE_WIN;
  if (battle->battleEndState_ == FieldBase::BATTLE_END_STATE_NONE) out.note = "no end";
  out.hpLeft = out.won ? HpLeft(player, teams) : 0;
  battle->Dispose();
}

// Both of the game's generators from `seed`, before the fight's crew is hired: the hands' names
// and anything else the hires draw come from it too, so a fight plays alike whichever fights came
// before it.
void Seed(int64_t seed) {
  Lib::random().SetSeed(seed);
  AppData::random().SetSeed(seed);
}

Outcome FieldFight(const Fleet& fleet, Ptr<CourseData> course, bool boss, int64_t seed) {
  Seed(seed);
  Ref<Player> player = PlayWith(fleet);
  Ref<marrowtide::game::SearchCourse> walk = New<marrowtide::game::SearchCourse>();
  walk->course_ = course;
  player->searchCourse_ = walk;
  int32_t group = boss ? BossGroup(course) : -1;
  if (!boss) {
    Ref<java::util::Vector<marrowtide::data::EnemyGroup>> pool =
        player->GetEnemyGroup(course->battleGroupID_);
    group = pool->ElementAt(Lib::Random(pool->Size()))->id_;
  }
  Outcome out;
  if (group < 0) {
    out.note = "no group";
    return out;
  }
  FightToTheEnd(New<SearchBattle>(nullptr, group, course->lv_, boss), player,
                std::max(fleet.questTeams, 1), out);
  player->searchCourse_ = nullptr;
  return out;
}

// The boss battle at the end of a survey of area `area`, its extra groups drawn from the area's
// own list.
Outcome SurveyFight(const Fleet& fleet, int32_t area, int64_t seed) {
  Ptr<AppData> app = AppData::GetInstance();
  Seed(seed);
  Ref<Player> player = PlayWith(fleet);
  Ref<marrowtide::game::SurveyCourse> survey = New<marrowtide::game::SurveyCourse>(area);
  player->surveyCourse_ = survey;
  Ptr<marrowtide::data::LandArea> where = app->landAreaList_[area];
  Outcome out;
  FightToTheEnd(New<SearchBattle>(nullptr, where->bossGroup_, where->enemyLv_, int8_t{0}), player,
                static_cast<int32_t>(fleet.teams.size()), out);
  player->surveyCourse_ = nullptr;
  return out;
}

// A raid: the ship's boarding groups come over the rail at the posts of the player's deck, and
// then its captain's own group; every team of the crew fights them on its deck without a rest
// between, and those left standing then fight the captain's battle against his crew.
Outcome DeckFight(const Fleet& fleet, Ptr<marrowtide::data::ShipData> pirate, int64_t seed) {
  Seed(seed);
  Ref<Player> player = PlayWith(fleet);
  Ptr<Ship> ship = player->currentShip_;
  Ptr<marrowtide::game::map::DeckMap> deck = ship->deck_;
  const auto left = deck->GetCellCenter(deck->connectPoint_[0][0], deck->connectPoint_[0][1]);
  for (int32_t t = 0; t < static_cast<int32_t>(fleet.teams.size()); ++t) {
    Ref<BattleGroup> team =
        BattleGroup::CreatePlayerGroup(player->GetForce()->ElementAt(t), t, left.x, left.y);
    team->AddCommandSetDir(1);
    player->AddBattleForce(0, team);
  }
  const Array<Array<int32_t>> posts = deck->GetEnemyPos();
  std::vector<int32_t> waves;
  const int32_t boarders = Lib::GetRand(pirate->freeNum_[0], pirate->freeNum_[1]);
  int32_t weights = 0;
  for (const Array<int32_t>& row : pirate->groupFree_) weights += row[0];
  for (int32_t i = 0; i < boarders; ++i) {
    int32_t pick = Lib::Random(std::max(weights, 1));
    for (const Array<int32_t>& row : pirate->groupFree_) {
      if ((pick -= row[0]) < 0) {
        waves.push_back(row[1]);
        break;
      }
    }
  }
  waves.push_back(pirate->groupLeader_);
  Outcome out;
  int32_t ticks = 0;
  for (size_t w = 0; w < waves.size(); ++w) {
    const Array<int32_t> post = posts[static_cast<int32_t>(w) % posts.Length()];
    const auto there = deck->GetCellCenter(post[1], post[2]);
    player->AddBattleForce(
        1, BattleGroup::CreateEnemyGroup(deck, 1, waves[w], there.x, there.y, pirate->enemyLv_, 3));
    while (ticks < DECK_TICKS_MAX && player->battleGroup_[0]->Size() > 0 &&
           player->battleGroup_[1]->Size() > 0) {
      deck->Frame();
      player->Updata(nullptr, true);
      ++ticks;
    }
    if (player->battleGroup_[0]->Size() == 0) return out;
  }
  if (player->battleGroup_[1]->Size() > 0) {
    out.note = "no end";
    return out;
  }
  Ref<marrowtide::game::NetBattle> captain = New<marrowtide::game::NetBattle>(pirate);
  captain->Init();
  FightToTheEnd(captain, player, static_cast<int32_t>(fleet.teams.size()), out);
  if (!out.won) out.note += " lost the captain's battle";
  return out;
}

struct Tally {
  std::string name;
  int32_t wins = 0;
  int32_t hpLeft = 0;  // the least left over the wins
  std::string notes;
};

Outcome FightOnce(const Fleet& fleet, const Fight& fight, int64_t seed, std::string& name) {
  Ptr<AppData> app = AppData::GetInstance();
  if (fight.kind == Fight::PIRATE) {
    Ptr<marrowtide::data::ShipData> pirate = app->shipList_[Row("ship", fight.what)];
    name = std::string("raid on ") + fight.what;
    return DeckFight(fleet, pirate, seed);
  }
  if (fight.kind == Fight::SURVEY) {
    const int32_t area = Row("land_area", fight.what);
    name = std::string("survey boss of ") + fight.what + " (lv " +
           std::to_string(app->landAreaList_[area]->enemyLv_) + ")";
    return SurveyFight(fleet, area, seed);
  }
  Ptr<CourseData> course = app->courseDataList_[Row("course", fight.what)];
  const bool boss = fight.kind == Fight::BOSS;
  name = std::string(boss ? "fixed battle of " : "") + fight.what + " (lv " +
         std::to_string(course->lv_) + ")";
  return FieldFight(fleet, course, boss, seed);
}

Tally Fought(const Fleet& fleet, const Fight& fight) {
  Tally tally;
  tally.hpLeft = 100;
  for (int32_t seed = 1; seed <= SEEDS; ++seed) {
    Outcome o;
    try {
      o = FightOnce(fleet, fight, seed, tally.name);
    } catch (const Exception& e) {
      o.note = "raised " + e.ToString().ToUtf8();
    }
    if (o.won) {
      ++tally.wins;
      tally.hpLeft = std::min(tally.hpLeft, o.hpLeft);
    }
    if (!o.note.empty()) tally.notes += " " + o.note;
    if (seed == 1 && !o.sides.empty()) tally.notes += "\n      " + o.sides;
  }
  if (tally.wins == 0) tally.hpLeft = 0;
  return tally;
}

std::string Line(const Tally& t) {
  return t.name + ": won " + std::to_string(t.wins) + "/" + std::to_string(SEEDS) + ", at least " +
         std::to_string(t.hpLeft) + "% hp left" + t.notes;
}

class LandBattlesTest : public ::testing::Test {
 protected:
  // Boots the game to its title, which loads the tables and the pictures, and runs `check` there.
  void AtTheTitle(std::function<void()> check) {
    test_support::WholeGameDriver game("land-battles-");
    scenario::Driver& driver = game.driver;
    const std::filesystem::path& out = game.out;
    driver.AddValue("fought", [&] {
      test_support::KeptPlay kept;
      check();
      return std::string("yes");
    });
    const scenario::Result result = driver.Run("screen TitleForm 400\nexpect fought yes\n");
    host::assets::SetRoot({});
    EXPECT_TRUE(result.passed) << result.Report();
    std::filesystem::remove_all(out);
  }
  test_support::FreshGame fresh_;
};

TEST_F(LandBattlesTest, EachLandsCrewWinsItsLandsBattlesWithoutAWalkover) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the lands' hundreds of battles are too many for the sanitizer build";
#endif
  AtTheTitle([] {
    const std::vector<Fleet>& fleets = marrowtide::pack::MeasuredFleets();
    ASSERT_EQ(fleets.size(), FightsOfTheLands().size());
    std::ostringstream report;
    for (size_t l = 0; l < fleets.size(); ++l) {
      const Fleet& fleet = fleets[l];
      report << fleet.name << ":\n";
      for (const Fight& fight : FightsOfTheLands()[l]) {
        const Tally t = Fought(fleet, fight);
        report << "  " << Line(t) << "\n";
        EXPECT_GE(t.wins, WINS_NEEDED) << fleet.name << ": " << Line(t);
        const bool top = fight.kind == Fight::COURSE && std::string(fight.what) == fleet.top;
        EXPECT_FALSE(top && t.wins == SEEDS && t.hpLeft > WALKOVER_HP_PERCENT)
            << fleet.name << ", a walkover: " << Line(t);
      }
    }
    std::cout << report.str();
  });
}

TEST_F(LandBattlesTest, TheCrewOfTheLandBeforeCannotTakeALandsTop) {
  AtTheTitle([] {
    const std::vector<Fleet>& fleets = marrowtide::pack::MeasuredFleets();
    for (size_t l = 1; l < fleets.size(); ++l) {
      const Tally t = Fought(fleets[l - 1], Fight{Fight::COURSE, fleets[l].top});
      std::cout << fleets[l - 1].name << " at " << Line(t) << "\n";
      EXPECT_LE(t.wins, WINS_OF_THE_LAND_BEFORE_MAX) << fleets[l - 1].name << " takes " << Line(t);
    }
  });
}

// The first course of each land, the first that the great ebb bares and the first that the late
// crew is measured on, is within reach of the crew before it: the step to new seas, and from one
// crew after the ebb to the next, is a climb, not a wall.
TEST_F(LandBattlesTest, TheCrewOfTheLandBeforeCanTakeALandsFirstCourse) {
  AtTheTitle([] {
    const std::vector<Fleet>& fleets = marrowtide::pack::MeasuredFleets();
    for (size_t l = 1; l < fleets.size(); ++l) {
      const Tally t = Fought(fleets[l - 1], Fight{Fight::COURSE, fleets[l].first});
      std::cout << fleets[l - 1].name << " at " << Line(t) << "\n";
      EXPECT_GE(t.wins, WINS_OF_THE_LAND_BEFORE_AT_THE_FIRST_MIN)
          << fleets[l - 1].name << " cannot take " << Line(t);
    }
  });
}

// The Icewhale Reach's way to its finale is set for the crew that the Amber Atolls bring by touch,
// the captain and four hands of tier F at the top of their levels, whichever jobs the tavern drew:
// the surveys that lift the fleet to the Whale graveyard's rank and the Reach's first course in the
// goods of the atolls' shops, and the graveyard in those of Frostfang Hold, whose armourer and
// staff shop add a level; the graveyard still tests it.
TEST_F(LandBattlesTest, TheCrewFromTheAtollsTakesTheReachsWayToItsFinale) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the battles are too many for the sanitizer build";
#endif
  constexpr int32_t ATOLLS_SHOP_LV = 2;
  constexpr int32_t FROSTFANG_SHOP_LV = 3;
  const std::vector<std::vector<std::vector<Hand>>> crews = {
      {{{"deckhand", -1, 20, 0}, {"deckhand", 0, 20, 0}, {"fisher", 0, 20, 0}},
       {{"lookout", 0, 20, 0}, {"lookout", 0, 20, 0}}},
      {{{"deckhand", -1, 20, 0}, {"cook", 0, 20, 0}, {"fisher", 0, 20, 0}},
       {{"carpenter", 0, 20, 0}, {"deckhand", 0, 20, 0}}},
  };
  const std::vector<Fight> before = {{Fight::SURVEY, "floes"},
                                     {Fight::SURVEY, "icebergs"},
                                     {Fight::SURVEY, "frostmaw"},
                                     {Fight::COURSE, "icefield"},
                                     {Fight::BOSS, "icefield"}};
  const std::vector<Fight> finale = {{Fight::COURSE, "whalegrave"}, {Fight::BOSS, "whalegrave"}};
  AtTheTitle([&] {
    for (const std::vector<std::vector<Hand>>& teams : crews) {
      const std::string jobs = std::string(teams[0][1].job) + ", " + teams[1][0].job;
      for (const int32_t shopLv : {ATOLLS_SHOP_LV, FROSTFANG_SHOP_LV}) {
        const Fleet fleet{"The atolls' five", "icewhale", teams, 2, shopLv, 1,
                          "whalegrave",       "icefield"};
        for (const Fight& fight : shopLv == ATOLLS_SHOP_LV ? before : finale) {
          const Tally t = Fought(fleet, fight);
          std::cout << jobs << ", shop level " << shopLv << ": " << Line(t) << "\n";
          EXPECT_GE(t.wins, WINS_NEEDED) << jobs << ", shop level " << shopLv << ": " << Line(t);
          EXPECT_FALSE(fight.kind == Fight::COURSE && t.wins == SEEDS &&
                       t.hpLeft > WALKOVER_HP_PERCENT)
              << jobs << ", a walkover: " << Line(t);
        }
      }
    }
  });
}

}  // namespace
