#pragma once

// A small deck battle without the game's content: a plain deck on the player's ship, persons
// with or without a weapon from a two-piece armoury, and walkers for them.

#include <gtest/gtest.h>

#include <string>

#include "game/data/deck_chip_model.h"
#include "game/data/drop_item.h"
#include "game/data/enemy_group.h"
#include "game/data/equip_data.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/game/model/battle/fixed_crew.h"
#include "tests/support/plain_deck.h"
#include "tests/support/plain_sheet.h"

namespace deck_battle_test {

using marrowtide::data::EquipData;
using marrowtide::game::BattleGroup;
using marrowtide::game::Character;
using marrowtide::game::DeckFighter;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::game::Ship;
using marrowtide::game::map::DeckMap;
using marrowtide::main::AppData;

// A crew member of fixed parameters, neither a person nor a monster, without skills: `hp`, 50 of
// every other parameter, and an action speed.
class TestCrew : public battle_test::FixedCrew {
 public:
  explicit TestCrew(int32_t hp, int32_t speed = 100) : FixedCrew({hp, 50, 50, 50, 50, 50}) {
    actionSpeed_ = speed;
    name_ = u"test";
  }
};

// The armoury's pieces by id.
enum Weapon : int32_t { NONE = -1, SWORD = 0, SPEAR = 1, WAND = 2 };

class DeckBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedPlayer_ = app_->player_;
    savedChips_ = app_->deckChipModel_;
    savedEquip_ = app_->equipList_;
    app_->InitSystemSaveData();
    app_->deckChipModel_ =
        Array<Ref<marrowtide::data::DeckChipModel>>::Of({New<marrowtide::data::DeckChipModel>()});
    app_->equipList_ = Array<Ref<EquipData>>::Of({MakeWeapon(SWORD, EquipData::TYPE_SWORD),
                                                  MakeWeapon(SPEAR, EquipData::TYPE_SPEAR),
                                                  MakeWeapon(WAND, EquipData::TYPE_WAND)});
    savedEffect_ = app_->resEffect_;
    savedDrops_ = app_->dropItemList_;
    savedSkills_ = app_->skillList_;
    // Every effect sheet plays four frames.
    app_->resEffect_ = New<selka::tessel::ui::ResourceManager>();
    app_->resEffect_->seb = Array<Ref<selka::tessel::ui::Seb>>(50);
    for (int32_t i = 0; i < 50; i++) app_->resEffect_->seb[i] = Sheet(app_->resEffect_, 4);
    // The game set's sheets, the verdict words among them, have eight frames.
    savedGame_ = app_->resGame_;
    app_->resGame_ = New<selka::tessel::ui::ResourceManager>();
    app_->resGame_->seb = Array<Ref<selka::tessel::ui::Seb>>(100);
    for (int32_t i = 0; i < 100; i++) app_->resGame_->seb[i] = Sheet(app_->resGame_, 8);
    app_->player_ = New<Player>();
    app_->player_->currentShip_ = MakeShip(8, 8);
  }
  void TearDown() override {
    app_->player_ = savedPlayer_;
    app_->sysSave_ = savedSys_;
    app_->deckChipModel_ = savedChips_;
    app_->equipList_ = savedEquip_;
    app_->resEffect_ = savedEffect_;
    app_->resGame_ = savedGame_;
    app_->dropItemList_ = savedDrops_;
    app_->skillList_ = savedSkills_;
    Collect();
  }

  static Ref<selka::tessel::ui::Seb> Sheet(Ptr<selka::tessel::ui::ResourceManager> res,
                                           int32_t frames) {
    return test_support::PlainSheet(res, frames, 8, 8);
  }
  // A group of `side` on the player's deck at cell (ax, ay), holding `front` in its front line.
  Ref<BattleGroup> MakeGroup(int32_t side, int32_t ax, int32_t ay,
                             std::initializer_list<Ref<marrowtide::game::Crew>> front = {}) {
    Ref<BattleGroup> g = New<BattleGroup>();
    g->type_ = side;
    g->map_ = app_->player_->currentShip_->deck_;
    g->motherShip_ = app_->player_->currentShip_;
    g->line_ = Array<Ref<BattleGroup::FighterList>>::Of(
        {New<BattleGroup::FighterList>(), New<BattleGroup::FighterList>()});
    g->ax_ = ax;
    g->ay_ = ay;
    const marrowtide::game::map::GridPoint centre = g->map_->GetCellCenter(ax, ay);
    g->SetPosition(static_cast<float>(centre.x), static_cast<float>(centre.y), 2);
    for (const Ref<marrowtide::game::Crew>& crew : front) {
      Ref<DeckFighter> f = New<DeckFighter>(side);
      f->crew_ = crew;
      f->group_ = g;
      f->SetPosition(static_cast<float>(centre.x), static_cast<float>(centre.y), 2);
      g->line_[0]->AddElement(f);
    }
    app_->player_->battleGroup_[side]->AddElement(g);
    return g;
  }
  static Ref<EquipData> MakeWeapon(int32_t id, int32_t type) {
    Ref<EquipData> e = New<EquipData>();
    e->id_ = id;
    e->class_ = EquipData::CLASS_WEAPON;
    e->type_ = type;
    return e;
  }
  // The player's ship with a plain deck of w by h cells, boarded at (0, 0) from the left and at
  // (1, 0) from the right.
  static Ref<Ship> MakeShip(int32_t w, int32_t h) {
    return test_support::PlainDeckShip(Ship::TYPE_PLAYER, w, h);
  }
  static Ref<Character> MakePerson(int32_t weapon, int32_t hp = 100) {
    Ref<Character> c = New<Character>();
    c->equip_ = Array<int32_t>::Of({weapon, -1, -1, -1, -1});
    c->battleHP_ = hp;
    return c;
  }
  static Ref<Human> Walker(Ptr<marrowtide::game::Crew> crew, int32_t forceID = 0) {
    Ref<Human> h = New<Human>();
    h->SetCrew(crew);
    crew->human_ = h;
    h->forceID_ = forceID;
    return h;
  }
  // A team of walkers for persons armed as `weapons` lists.
  static Ref<java::util::Vector<Human>> Team(std::initializer_list<int32_t> weapons) {
    Ref<java::util::Vector<Human>> team = New<java::util::Vector<Human>>();
    for (int32_t w : weapons) team->AddElement(Walker(MakePerson(w)));
    return team;
  }
  // The position of each fighter's walker in `team`, line by line; -1 for a fighter of another.
  static std::string Lines(Ptr<BattleGroup> g, Ptr<java::util::Vector<Human>> team) {
    std::string out;
    for (int32_t line = 0; line < g->line_.Length(); line++) {
      if (line > 0) out += " | ";
      for (int32_t i = 0; i < g->line_[line]->Size(); i++) {
        Ptr<DeckFighter> f = g->line_[line]->ElementAt(i);
        int32_t index = -1;
        for (int32_t k = 0; k < team->Size(); k++) {
          if (team->ElementAt(k)->GetCrew() == f->crew_) index = k;
        }
        out += (i > 0 ? " " : "") + std::to_string(index);
      }
    }
    return out;
  }

  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_;
  Ref<Player> savedPlayer_;
  Array<Ref<marrowtide::data::DeckChipModel>> savedChips_;
  Array<Ref<EquipData>> savedEquip_;
  Ref<selka::tessel::ui::ResourceManager> savedEffect_;
  Ref<selka::tessel::ui::ResourceManager> savedGame_;
  Array<Ref<marrowtide::data::DropItem>> savedDrops_;
  Array<Ref<marrowtide::data::Skill>> savedSkills_;
};

}  // namespace deck_battle_test
