// The campaign played through by touch, land by land, at the game's top speed under the virtual
// clock. Each land is a scenario of its own: the Murmur Isles play from the title of a first
// start through a new game, and each later land starts from the save that the land before it
// wrote at its end, kept in tests/fixtures/campaign/LAND (the data folder as the game left it).
// A land ends by saving on the save screen, as a player does.
//
// To remake the saves after a change to the game or to a scenario, run the lands in order with
// MARROWTIDE_REMAKE_CAMPAIGN set: `MARROWTIDE_REMAKE_CAMPAIGN=1 build/bin/test_game_campaign`.
// Each land then writes its end into the save that the next one starts from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/job.h"
#include "game/data/land_area.h"
#include "game/data/medal_item.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/treasure.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/merchant.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/online/billing/billing_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/build.h"
#include "library/core/java/util/j_random.h"
#include "library/io/property.h"
#include "tests/game/campaign/late_lands.h"
#include "tests/game/whole/whole_game.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"
#include "tests/support/in_window.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::game::Player;
using marrowtide::main::AppData;

const std::filesystem::path SAVES = std::filesystem::path(MT_FIXTURES_DIR) / "campaign";

std::string ReadScenario(const std::string& land) {
  std::ifstream in(std::filesystem::path(MT_SCENARIO_DIR) / (land + ".txt"));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The persons of the crew, those with a bed of their own, and those of them seen asleep in it
// and at work since the first reading in this process.
struct BedAndWork {
  int32_t persons = 0, housed = 0, slept = 0, worked = 0;
};

BedAndWork SeenAtBedAndWork() {
  static std::set<int32_t> asleep;
  static std::set<int32_t> busy;
  using marrowtide::game::Human;
  BedAndWork seen;
  Ptr<AppData> app = AppData::GetInstance();
  if (!app || !app->player_) return seen;
  Ptr<java::util::Vector<Human>> walkers = app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
  for (int32_t i = 0; i < walkers->Size(); ++i) {
    Ptr<Human> h = walkers->ElementAt(i);
    if (h->GetCrew() == nullptr || !Is<marrowtide::game::Character>(h->GetCrew())) continue;
    ++seen.persons;
    if (h->GetHouseChip() == nullptr) continue;
    ++seen.housed;
    if (h->GetFirstScriptID() == Human::SCR_REST_HOUSE) asleep.insert(h->id_);
    const int32_t step = h->GetFirstScriptID();
    const bool visiting = step == Human::SCR_VISIT_ACTION && h->visitModelID_ >= 0 &&
                          h->visitModelID_ < app->shipInChipModel_.Length() &&
                          app->shipInChipModel_[h->visitModelID_]->type_ !=
                              marrowtide::data::ShipInChipModel::TYPE_HOUSE;
    if (visiting || h->state_ == Human::STATE_SEARCH_WAREHOUSE ||
        h->state_ == Human::STATE_SEARCH_PRISON || h->state_ == Human::STATE_WHARF_SHOP) {
      busy.insert(h->id_);
    }
    seen.slept += asleep.count(h->id_) != 0 ? 1 : 0;
    seen.worked += busy.count(h->id_) != 0 ? 1 : 0;
  }
  return seen;
}

// The campaign's own values. Each one that sets the game's state in place of play is a test
// value, named for what it stands in for; the scenarios say why each is needed.
void AddCampaignValues(scenario::Driver& driver) {
  // The same seed plays the same battles from here on: a land plays alike on every run.
  driver.AddValue("seeded", [] {
    marrowtide::ext::util::Lib::random().SetSeed(7);
    AppData::random().SetSeed(7);
    return std::string("yes");
  });
  // The type of the sub-screen on top, or the class of the screen on top.
  driver.AddValue("on-top", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    if (top == nullptr) return std::string();
    if (Is<marrowtide::form::SubForm>(top)) {
      return std::to_string(Cast<marrowtide::form::SubForm>(top)->type_);
    }
    return top->GetTypeName().ToUtf8();
  });
  // Whether the ship lies docked at a port.
  driver.AddValue("dock", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return std::string(app && app->player_ && app->player_->wharf_ ? "docked" : "at sea");
  });
  // The fleet's stamina now, which comes back a point every two minutes.
  driver.AddValue("stamina", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->player_) return std::string();
    return std::to_string(app->player_->stamina_[Player::STAMINA_NOW]->Get());
  });
  // The experience that the fleet has gathered, which its rank follows.
  driver.AddValue("fleet-exp", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->player_) return std::string();
    return std::to_string(app->player_->stamina_[Player::STAMINA_EXP]->Get());
  });
  // The survey under way, by its progress in per cent, or "none".
  driver.AddValue("survey", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->player_ || !app->player_->surveyCourse_) return std::string("none");
    return std::to_string(app->player_->surveyCourse_->GetRatio()) + "%";
  });
}

// Calls `visit` with each member of the crew aboard, the captain first.
template <typename Visit>
void ForEachCrewMember(Visit visit) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!app || !app->player_) return;
  Ptr<java::util::Vector<marrowtide::game::Human>> walkers =
      app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
  for (int32_t i = 0; i < walkers->Size(); ++i) {
    Ptr<marrowtide::game::Human> h = walkers->ElementAt(i);
    if (h->GetCrew() != nullptr) visit(Cast<marrowtide::game::Crew>(h->GetCrew()));
  }
}

// Calls `visit` with the chip and the facility of each room, hall or fitting on `storey` (houses
// and floors aside), in the order the storey lists its facilities.
template <typename Visit>
void ForEachFitting(Ptr<marrowtide::game::map::ShipInMap> storey, Visit visit) {
  using marrowtide::data::ShipInChipModel;
  for (int32_t p = 0; storey->buildAllPos_ != nullptr && p < storey->buildAllPos_->Size(); ++p) {
    Ptr<marrowtide::game::map::ShipInChip> chip = storey->buildAllPos_->ElementAt(p);
    Ptr<marrowtide::game::map::ShipInBuild> build = chip->building_;
    if (build == nullptr) continue;
    Ptr<ShipInChipModel> model = build->GetModel();
    if (model->type_ == ShipInChipModel::TYPE_FLOOR ||
        model->type_ == ShipInChipModel::TYPE_HOUSE) {
      continue;
    }
    visit(chip, build);
  }
}

// The event that opens the bounty list of a walk's captives, with those captives.
constexpr int32_t EVENT_QUEST_CLEAR_PRISON = -1;

// The names of `crews` as the bounty list shows them, joined by ", "; "none" for no one.
std::string CrewNames(const std::vector<Ptr<marrowtide::game::Crew>>& crews) {
  std::string names;
  for (Ptr<marrowtide::game::Crew> crew : crews) {
    if (crew == nullptr) continue;
    const String name = Is<marrowtide::game::Character>(crew)
                            ? Cast<marrowtide::game::Character>(crew)->GetAnotherName()
                            : crew->GetName();
    names += (names.empty() ? "" : ", ") + marrowtide::ext::util::Lib::LT(name).ToUtf8();
  }
  return names.empty() ? std::string("none") : names;
}

// The enemies just taken on a walk, which the event stack holds for the bounty list until it
// has been shown.
std::vector<Ptr<marrowtide::game::Crew>> Captives() {
  std::vector<Ptr<marrowtide::game::Crew>> taken;
  Ptr<AppData> app = AppData::GetInstance();
  if (app == nullptr || app->player_ == nullptr) return taken;
  for (Ptr<Player::GameEvent> event : *app->player_->eventStack_) {
    if (event->info[0] != EVENT_QUEST_CLEAR_PRISON) continue;
    Ptr<java::util::Vector<marrowtide::game::Crew>> crews =
        Cast<java::util::Vector<marrowtide::game::Crew>>(event->object);
    for (int32_t i = 0; crews != nullptr && i < crews->Size(); ++i) {
      taken.push_back(crews->ElementAt(i));
    }
  }
  return taken;
}

// The name of what `c` wears of the class `type` (a weapon, an armour), "-" for none.
std::string EquipName(Ptr<marrowtide::game::Character> c, int32_t type) {
  Ptr<marrowtide::data::EquipData> piece = c->GetEquip(type);
  return piece == nullptr ? std::string("-")
                          : marrowtide::ext::util::Lib::LT(piece->name_).ToUtf8();
}

// A side of a fight: its fighters, those standing, the highest level and the hit points left.
struct Sides {
  int32_t all = 0;
  int32_t standing = 0;
  int32_t level = 0;
  int64_t hp = 0;
  void Add(Ptr<marrowtide::game::Crew> crew) {
    if (crew == nullptr) return;
    ++all;
    if (!crew->IsDead()) ++standing;
    level = std::max(level, crew->lv_);
    hp += std::max(crew->battleHP_, 0);
  }
  std::string Text() const {
    return std::to_string(standing) + "/" + std::to_string(all) + " lv " + std::to_string(level) +
           " " + std::to_string(hp) + " hp";
  }
};

// Where `chip` lies from the view of the land map: "in view", or the way the view must go to show
// it ("left", "up right", ...); how far the view reaches depends on the window's size.
std::string ChipFromTheView(Ptr<marrowtide::game::map::LandChip> chip) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app ? app->player_ : nullptr;
  if (player == nullptr || app->frmGame_ == nullptr || player->landMap_ == nullptr ||
      player->shipStorey_ != Player::STOREY_LAND_MAP) {
    return std::string("no land map");
  }
  if (chip == nullptr) return std::string("not on the map");
  const marrowtide::game::map::GridPoint at =
      player->landMap_->GetCellCenter(chip->GetAX(), chip->GetAY());
  Ptr<marrowtide::form::GameForm> field = app->frmGame_;
  const int32_t dx = at.x - field->camX_;
  const int32_t dy = at.y - field->camY_;
  std::string way;
  if (dy < 0) way = "up";
  if (dy >= field->GetGameHeight()) way = "down";
  if (dx < 0) way += way.empty() ? "left" : " left";
  if (dx >= field->GetGameWidth()) way += way.empty() ? "right" : " right";
  return way.empty() ? std::string("in view") : way;
}

// Where the icon of the survey area named `name` lies from the view of the land map
// (ChipFromTheView).
std::string AreaFromTheView(const std::string& name) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app ? app->player_ : nullptr;
  if (player == nullptr || player->landMap_ == nullptr) return std::string("no land map");
  for (int32_t i = 0; i < app->landAreaList_.Length(); ++i) {
    if (marrowtide::ext::util::Lib::LT(app->landAreaList_[i]->name_).ToUtf8() == name) {
      return ChipFromTheView(player->landMap_->GetSearchParent(app->landAreaList_[i]));
    }
  }
  return std::string("not on the map");
}

// Where the port named `name` lies from the view of the land map (ChipFromTheView).
std::string PortFromTheView(const std::string& name) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app ? app->player_ : nullptr;
  if (player == nullptr || player->landMap_ == nullptr) return std::string("no land map");
  Ptr<marrowtide::game::map::LandMap> map = player->landMap_;
  for (int32_t y = 0; y < map->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < map->GetWidthNum(); ++x) {
      Ptr<marrowtide::game::map::LandChip> chip = map->GetAryChip(x, y);
      if (chip != nullptr && chip->GetCity() != nullptr &&
          marrowtide::ext::util::Lib::LT(chip->GetCity()->name_).ToUtf8() == name) {
        return ChipFromTheView(chip);
      }
    }
  }
  return std::string("not on the map");
}

// The keys of the fixed events by their places, as the packer gives them: the rows that name
// their place in its column first, then the others into the free places in line order.
std::vector<std::string> EventKeys() {
  std::ifstream in(std::filesystem::path(MT_FIXTURES_DIR) / ".." / ".." / "content" / "tables" /
                   "event.tsv");
  std::vector<std::pair<std::string, int32_t>> rows;
  std::string line;
  bool header = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (!header) {
      header = true;
      continue;
    }
    std::istringstream cells(line);
    std::string name;
    std::string place;
    std::getline(cells, name, '\t');
    std::getline(cells, place, '\t');
    rows.emplace_back(name, place.empty() ? -1 : std::stoi(place));
  }
  std::vector<std::string> keys(rows.size());
  for (const auto& [name, place] : rows) {
    if (place >= 0 && place < static_cast<int32_t>(rows.size())) keys[place] = name;
  }
  size_t next = 0;
  for (const auto& [name, place] : rows) {
    if (place >= 0) continue;
    while (next < keys.size() && !keys[next].empty()) ++next;
    if (next < keys.size()) keys[next++] = name;
  }
  return keys;
}

// The prisoners aboard the current ship: those held in its prisons, storey by storey, and those
// lying on the deck for the crew to carry below.
struct Aboard {
  std::vector<Ptr<marrowtide::game::Crew>> held;
  std::vector<Ptr<marrowtide::game::Crew>> lying;
};

Aboard PrisonersAboard() {
  Aboard aboard;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<marrowtide::game::Ship> ship =
      app != nullptr && app->player_ != nullptr ? app->player_->currentShip_ : nullptr;
  if (ship == nullptr) return aboard;
  for (int32_t s = 0; s < ship->inMap_.Length(); ++s) {
    Ptr<marrowtide::game::map::ShipInMap> storey = ship->inMap_[s];
    for (int32_t p = 0;
         storey != nullptr && storey->prisonChips_ != nullptr && p < storey->prisonChips_->Size();
         ++p) {
      Ptr<marrowtide::game::map::ShipInBuild> build = storey->prisonChips_->ElementAt(p)->building_;
      for (int32_t i = 0; build != nullptr && i < build->captureCrew_->Size(); ++i) {
        aboard.held.push_back(build->captureCrew_->ElementAt(i));
      }
    }
  }
  for (int32_t i = 0; i < app->player_->dropItems_->Size(); ++i) {
    Ptr<marrowtide::game::DeckFighter> item = app->player_->dropItems_->ElementAt(i);
    if (item->itemType_ == marrowtide::game::DeckFighter::ITEM_TYPE_CAPTURE) {
      aboard.lying.push_back(item->itemCapture_);
    }
  }
  return aboard;
}

// The money and world power before a hand-over, and the bounty and power it should add.
struct BountyDue {
  int64_t money = 0;
  int64_t worldPower = 0;
  int64_t bounty = 0;
  int64_t power = 0;
};

BountyDue& LastBountyDue() {
  static BountyDue due;
  return due;
}

// The bounties and the power of the prisoners held in the ship's prisons now.
BountyDue HeldBounty() {
  BountyDue held;
  for (Ptr<marrowtide::game::Crew> crew : PrisonersAboard().held) {
    Ptr<marrowtide::game::Character> person = Cast<marrowtide::game::Character>(crew);
    held.bounty += person->GetPrizePrice();
    held.power += person->GoodByePow();
  }
  return held;
}

// The values of the middle lands, with those that read the walks and fights of the later ones.
void AddMiddleLandValues(scenario::Driver& driver) {
  AddCampaignValues(driver);
  campaign_test::AddLateLandValues(driver);
  // How far the list of the shop on top (the recommended shop, the medal shop) is scrolled, in
  // the game area's pixels; empty when no shop is on top.
  driver.AddValue("shop-scroll", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    if (!Is<marrowtide::system::billing::ui::BillingForm>(top)) return std::string();
    return std::to_string(Cast<marrowtide::system::billing::ui::BillingForm>(top)->scrollValue_);
  });
  // `tap-until ... on past-captives KIND VALUE|...`: taps the touch areas named as `touch` does,
  // but on the captives' list that a won walk may bring (its draws decide) sends them to the ship
  // by "To ship" and the question's "Yes", as straits_beats does by hand where they always come.
  driver.AddTarget("past-captives", [touch = driver.Target("touch"),
                                     text = driver.Target("text")](const std::string& what) {
    Ptr<marrowtide::form::FormManager> forms = marrowtide::form::FormManager::GetInstance();
    const int32_t count = forms->GetFormsNum();
    auto type = [&](int32_t index) {
      Ptr<selka::tessel::form::FormBase> form = index >= 0 ? forms->GetForm(index) : nullptr;
      return Is<marrowtide::form::SubForm>(form) ? Cast<marrowtide::form::SubForm>(form)->type_
                                                 : -1;
    };
    using marrowtide::form::SubForm;
    if (type(count - 1) == SubForm::TYPE_PRIZON_CREW_LIST) return text("To ship");
    if (type(count - 1) == SubForm::TYPE_DIALOG &&
        type(count - 2) == SubForm::TYPE_PRIZON_CREW_LIST) {
      return text("Yes");
    }
    return touch(what);
  });
  // `tap-on facility Hammock room`: the cell of the building catalogue on top that offers the
  // facility of that name, in the category on show, wherever the pieces found so far put it.
  driver.AddTarget(
      "facility",
      [touch = driver.Target("touch")](
          const std::string& name) -> std::optional<scenario::Driver::Point> {
        using marrowtide::form::SubForm;
        Ptr<selka::tessel::form::FormBase> top =
            marrowtide::form::FormManager::GetInstance()->GetTopForm();
        if (!Is<SubForm>(top) || Cast<SubForm>(top)->type_ != SubForm::TYPE_BUILD)
          return std::nullopt;
        Ptr<SubForm> form = Cast<SubForm>(top);
        for (int32_t cell = 0; cell < marrowtide::form::build::Cells(form); ++cell) {
          const Array<int32_t> entry = marrowtide::form::build::EntryAt(form, cell);
          Ptr<marrowtide::data::ShipInChipModel> model =
              entry != nullptr ? marrowtide::form::build::ModelOf(entry) : nullptr;
          if (model != nullptr && marrowtide::ext::util::Lib::LT(model->name_).ToUtf8() == name) {
            return touch("DRUG_CLICK SELECT:" + std::to_string(cell));
          }
        }
        return std::nullopt;
      });
  // Where the Pearl beds' icon lies from the view of the land map (AreaFromTheView).
  driver.AddValue("pearl-beds", [] { return AreaFromTheView("Pearl beds"); });
  // Where the Sunken belfry's icon lies from the view of the land map (AreaFromTheView).
  driver.AddValue("belfry", [] { return AreaFromTheView("Sunken belfry"); });
  // Where the Amber whirlpool's icon lies from the view of the land map (AreaFromTheView).
  driver.AddValue("whirlpool", [] { return AreaFromTheView("Amber whirlpool"); });
  // Where Ambertown lies from the view of the land map (PortFromTheView).
  driver.AddValue("ambertown", [] { return PortFromTheView("Ambertown"); });
  // The straits' story courses cleared, in the story's order ("Bell wreck"); "none" before the
  // first.
  driver.AddValue("story-courses", [] {
    std::string cleared;
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; app != nullptr && i < app->courseDataList_.Length(); ++i) {
      const std::string name =
          marrowtide::ext::util::Lib::LT(app->courseDataList_[i]->name_).ToUtf8();
      if ((name == "Bell wreck" || name == "Blacksail fort") &&
          app->courseDataList_[i]->clearNum_ > 0) {
        cleared += (cleared.empty() ? "" : ", ") + name;
      }
    }
    return cleared.empty() ? std::string("none") : cleared;
  });
  // How many times Smugglers' run, the Blacksail pirates' passage, has been walked to its end.
  driver.AddValue("smugglers-runs", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; app != nullptr && i < app->courseDataList_.Length(); ++i) {
      if (marrowtide::ext::util::Lib::LT(app->courseDataList_[i]->name_).ToUtf8() ==
          "Smugglers' run") {
        return std::to_string(app->courseDataList_[i]->clearNum_);
      }
    }
    return std::string("none");
  });
  // The enemies just taken on a walk, in the order the bounty list shows them ("Fog smuggler,
  // Barnacle Bart"), while that list waits or is open; "none" otherwise.
  driver.AddValue("captives", [] { return CrewNames(Captives()); });
  // How many times Barnacle Bart, the straits' rival, stands among those captives.
  driver.AddValue("barts-taken", [] {
    int32_t barts = 0;
    for (Ptr<marrowtide::game::Crew> crew : Captives()) {
      barts += CrewNames({crew}) == "Barnacle Bart" ? 1 : 0;
    }
    return std::to_string(barts);
  });
  // The prisoners aboard: those held in the ship's prisons, storey by storey, and those lying on
  // the deck for the crew to carry below ("held Barnacle Bart; on deck Fog smuggler").
  driver.AddValue("prisoners", [] {
    const Aboard aboard = PrisonersAboard();
    return "held " + CrewNames(aboard.held) + "; on deck " + CrewNames(aboard.lying);
  });
  // Where Barnacle Bart is aboard: "held" in a prison, "on deck", or "none".
  driver.AddValue("bart-aboard", [] {
    const Aboard aboard = PrisonersAboard();
    auto bart = [](const std::vector<Ptr<marrowtide::game::Crew>>& crews) {
      return std::any_of(crews.begin(), crews.end(), [](Ptr<marrowtide::game::Crew> crew) {
        return CrewNames({crew}) == "Barnacle Bart";
      });
    };
    return std::string(bart(aboard.held) ? "held" : bart(aboard.lying) ? "on deck" : "none");
  });
  // What handing over every prisoner held aboard brings, their bounties and the power they add
  // ("530G, power 2"), as the money and power stand now; `bounty-paid` then checks the payment.
  driver.AddValue("bounty-due", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    const BountyDue held = HeldBounty();
    LastBountyDue() = {player->GetMoney(), player->GetWorldPow(), held.bounty, held.power};
    return std::to_string(held.bounty) + "G, power " + std::to_string(held.power);
  });
  // "yes" when the money and the world power have grown, since `bounty-due` was read, by the
  // bounties and the power of the prisoners who have left the prisons since, else what they grew
  // by ("+0G, power +0").
  driver.AddValue("bounty-paid", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    const BountyDue& due = LastBountyDue();
    const BountyDue left = HeldBounty();
    const int64_t money = player->GetMoney() - due.money;
    const int64_t power = int64_t{player->GetWorldPow()} - due.worldPower;
    if (money == due.bounty - left.bounty && power == due.power - left.power) {
      return std::string("yes");
    }
    return "+" + std::to_string(money) + "G, power +" + std::to_string(power);
  });
  // The ship's prisons, storey by storey, each by its name and what it holds of its cells
  // ("Brig 2/4"), or how far its building has come ("Brig built 40%"); "none" without one.
  driver.AddValue("prisons", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::Ship> ship =
        app != nullptr && app->player_ != nullptr ? app->player_->currentShip_ : nullptr;
    std::string out;
    for (int32_t s = 0; ship != nullptr && s < ship->inMap_.Length(); ++s) {
      Ptr<marrowtide::game::map::ShipInMap> storey = ship->inMap_[s];
      for (int32_t p = 0;
           storey != nullptr && storey->buildAllPos_ != nullptr && p < storey->buildAllPos_->Size();
           ++p) {
        Ptr<marrowtide::game::map::ShipInBuild> build =
            storey->buildAllPos_->ElementAt(p)->building_;
        if (build == nullptr || !build->GetModel()->IsPrizon()) continue;
        out += (out.empty() ? "" : ", ") +
               marrowtide::ext::util::Lib::LT(build->GetModel()->name_).ToUtf8();
        if (build->IsBuild()) {
          out +=
              " built " + std::to_string(build->buildTime_ * 100 / build->GetBuildTimeMax()) + "%";
        } else {
          out += " " + std::to_string(build->captureCrew_->Size()) + "/" +
                 std::to_string(build->GetPrizonCrewMax());
        }
      }
    }
    return out.empty() ? std::string("none") : out;
  });
  // The ship's hammock rooms: how many stand finished and how many are still being built
  // ("5 built, 1 building").
  driver.AddValue("hammock-rooms", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::Ship> ship =
        app != nullptr && app->player_ != nullptr ? app->player_->currentShip_ : nullptr;
    int32_t built = 0;
    int32_t building = 0;
    for (int32_t s = 0; ship != nullptr && s < ship->inMap_.Length(); ++s) {
      Ptr<marrowtide::game::map::ShipInMap> storey = ship->inMap_[s];
      for (int32_t p = 0;
           storey != nullptr && storey->buildAllPos_ != nullptr && p < storey->buildAllPos_->Size();
           ++p) {
        Ptr<marrowtide::game::map::ShipInBuild> build =
            storey->buildAllPos_->ElementAt(p)->building_;
        if (build == nullptr ||
            marrowtide::ext::util::Lib::LT(build->GetModel()->name_).ToUtf8() != "Hammock room") {
          continue;
        }
        ++(build->IsBuild() ? building : built);
      }
    }
    return std::to_string(built) + " built, " + std::to_string(building) + " building";
  });
  // The story's beats from the isles' bottle to the duel with Bart that have run, in the story's
  // order ("bottle kingHears"); "none" before the first.
  driver.AddValue("beats", [] {
    static const std::vector<std::string> keys = EventKeys();
    Ptr<AppData> app = AppData::GetInstance();
    std::string beats;
    for (const char* key : {"bottle", "kingHears", "coin", "bartRumour", "compass", "nellWarn",
                            "spyglass", "logbook", "bartDuel"}) {
      const auto at = std::find(keys.begin(), keys.end(), key);
      if (app == nullptr || at == keys.end() ||
          !app->CheckEvent(static_cast<int32_t>(at - keys.begin()))) {
        continue;
      }
      if (!beats.empty()) beats += " ";
      beats += key;
    }
    return beats.empty() ? std::string("none") : beats;
  });
  // The home port's level, from 1, and its last ("2 of 4"): its map grows a plot or two a level.
  driver.AddValue("home-port", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (app == nullptr || app->cityList_.Length() == 0) return std::string();
    Ptr<marrowtide::data::City> home = app->cityList_[0];
    return std::to_string(home->lv_ + 1) + " of " + std::to_string(home->wharfInfo_.Length());
  });
  // The Amber Atolls' story beats that have run, in the story's order ("bartRespect
  // coralEmpty"); "none" before the first.
  driver.AddValue("atolls-beats", [] {
    static const std::vector<std::string> keys = EventKeys();
    Ptr<AppData> app = AppData::GetInstance();
    std::string beats;
    for (const char* key : {"bartRespect", "coralEmpty", "coralTear"}) {
      const auto at = std::find(keys.begin(), keys.end(), key);
      if (app == nullptr || at == keys.end() ||
          !app->CheckEvent(static_cast<int32_t>(at - keys.begin()))) {
        continue;
      }
      if (!beats.empty()) beats += " ";
      beats += key;
    }
    return beats.empty() ? std::string("none") : beats;
  });
  // The crew aboard, captain first, each by its level and the top of its job's levels
  // ("12/20 1/20").
  driver.AddValue("levels", [] {
    std::string levels;
    ForEachCrewMember([&](Ptr<marrowtide::game::Crew> crew) {
      if (!levels.empty()) levels += " ";
      levels += std::to_string(crew->lv_) + "/" + std::to_string(crew->GetLvMax());
    });
    return levels;
  });
  // The lowest level of the crew aboard: fed until it reaches the top of their tier.
  driver.AddValue("lowest-level", [] {
    int32_t lowest = -1;
    ForEachCrewMember([&](Ptr<marrowtide::game::Crew> crew) {
      if (lowest < 0 || crew->lv_ < lowest) lowest = crew->lv_;
    });
    return std::to_string(lowest);
  });
  // The crew aboard, captain first, each as its job, level, hit points, attack and defence
  // ("Deckhand 20 hp 212 atk 40 def 30"), joined by " / ": what a lost fight is told with.
  driver.AddValue("crew-stats", [] {
    std::string out;
    ForEachCrewMember([&](Ptr<marrowtide::game::Crew> crew) {
      if (!out.empty()) out += " / ";
      if (Is<marrowtide::game::Character>(crew)) {
        Ptr<marrowtide::data::Job> job = Cast<marrowtide::game::Character>(crew)->GetJob();
        if (job != nullptr) out += marrowtide::ext::util::Lib::LT(job->name_).ToUtf8() + " ";
      }
      using marrowtide::data::GameTables;
      out += std::to_string(crew->lv_) + " hp " +
             std::to_string(crew->GetParam(GameTables::PARAM_HP)) + " atk " +
             std::to_string(crew->GetParam(GameTables::PARAM_ATK)) + " def " +
             std::to_string(crew->GetParam(GameTables::PARAM_DEF));
    });
    return out;
  });
  // The levels of the ports' shops over the ports reached, by kind: the tavern, the general
  // store, the blade shop, guns and bows, staffs and fists, the armourer, the jewellery shop
  // ("tavern 1, store 0, blades 2, ...").
  driver.AddValue("shop-levels", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->player_) return std::string();
    app->player_->UpdateWharfShopLv();
    static const char* const KINDS[] = {"tavern", "store",    "blades",   "guns",
                                        "staffs", "armourer", "jewellery"};
    std::string out;
    for (int32_t kind = 0; kind < 7; ++kind) {
      if (!out.empty()) out += ", ";
      out += std::string(KINDS[kind]) + " " + std::to_string(app->player_->wharfShopLv_[kind]);
    }
    return out;
  });
  // What the crew aboard wear, captain first, each as its weapon and its armour by their names
  // ("Harpoon+Sailcloth jerkin"; "-" for none), joined by " / ".
  driver.AddValue("gear", [] {
    std::string gear;
    ForEachCrewMember([&](Ptr<marrowtide::game::Crew> crew) {
      if (!Is<marrowtide::game::Character>(crew)) return;
      Ptr<marrowtide::game::Character> c = Cast<marrowtide::game::Character>(crew);
      if (!gear.empty()) gear += " / ";
      gear += EquipName(c, marrowtide::data::EquipData::CLASS_WEAPON) + "+" +
              EquipName(c, marrowtide::data::EquipData::CLASS_BODY);
    });
    return gear;
  });
  // The armour of the crew aboard alone, captain first, joined by " / ": what a shop fitted,
  // whatever weapons the tavern's hands came with.
  driver.AddValue("armour", [] {
    std::string armour;
    ForEachCrewMember([&](Ptr<marrowtide::game::Crew> crew) {
      if (!Is<marrowtide::game::Character>(crew)) return;
      if (!armour.empty()) armour += " / ";
      armour += EquipName(Cast<marrowtide::game::Character>(crew),
                          marrowtide::data::EquipData::CLASS_BODY);
    });
    return armour;
  });
  // The two sides of the boarding fight on deck, as "ours 3/3 lv 20 619 hp, theirs 2/8 lv 42 399
  // hp": of the fighters of their groups, those standing, the highest level and the hit points
  // left.
  driver.AddValue("deck", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app ? app->player_ : nullptr;
    if (player == nullptr) return std::string();
    std::string out;
    for (const int32_t side : {0, 1}) {
      Sides count;
      Ptr<java::util::Vector<marrowtide::game::BattleGroup>> groups = player->battleGroup_[side];
      for (int32_t g = 0; groups != nullptr && g < groups->Size(); ++g) {
        for (const Ref<marrowtide::game::BattleGroup::FighterList>& line :
             groups->ElementAt(g)->line_) {
          for (int32_t i = 0; line != nullptr && i < line->Size(); ++i) {
            count.Add(line->ElementAt(i)->crew_);
          }
        }
      }
      if (!out.empty()) out += ", ";
      out += (side == 0 ? "ours " : "theirs ") + count.Text();
    }
    return out;
  });
  // The two sides of the captain's battle against a pirate ship's crew, which follows the
  // boarding fight, as "deck"; "no battle" when none is under way.
  driver.AddValue("raid", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app ? app->player_ : nullptr;
    for (int32_t v = 0; player && player->ships_ && v < player->ships_->Size(); ++v) {
      Ptr<marrowtide::game::NetBattle> battle = player->ships_->ElementAt(v)->pirateBattle_;
      if (battle == nullptr) continue;
      std::string out;
      for (const int32_t side :
           {marrowtide::game::FieldBase::FORCE_PLAYER, marrowtide::game::FieldBase::FORCE_ENEMY}) {
        Sides count;
        Ptr<marrowtide::game::FieldBase::FighterList> list = battle->force_[side];
        for (int32_t i = 0; list != nullptr && i < list->Size(); ++i) {
          count.Add(list->ElementAt(i)->crew_);
        }
        if (!out.empty()) out += ", ";
        out += (side == marrowtide::game::FieldBase::FORCE_PLAYER ? "ours " : "theirs ") +
               count.Text();
      }
      return out;
    }
    return std::string("no battle");
  });
  // "yes" while a captain's battle against a pirate ship's crew is under way, "no" otherwise.
  driver.AddValue("raid-on", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    for (int32_t v = 0; player && player->ships_ && v < player->ships_->Size(); ++v) {
      if (player->ships_->ElementAt(v)->pirateBattle_ != nullptr) return std::string("yes");
    }
    return std::string("no");
  });
  // "open" while the list of the pieces that fit a slot of the gear page is on top, "closed" once
  // a piece is chosen from it (whatever the guide then says of it).
  driver.AddValue("gear-list", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    const bool open = Is<marrowtide::form::SubForm>(top) &&
                      Cast<marrowtide::form::SubForm>(top)->type_ ==
                          marrowtide::form::SubForm::TYPE_FRIEND_PARAM_DETAIL &&
                      Cast<marrowtide::form::SubForm>(top)->processStep_ == 1;
    return std::string(open ? "open" : "closed");
  });
  // "yes" once a course's walk is over, won to its goal or lost (the lose screen on top, where the
  // team may be healed or the walk left), "no" while it goes on.
  driver.AddValue("walk-over", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app ? app->player_ : nullptr;
    Ptr<marrowtide::game::SearchCourse> walk = player ? player->searchCourse_ : nullptr;
    if (walk == nullptr || walk->active_ != 0) return std::string("yes");
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    const bool lost =
        Is<marrowtide::form::SubForm>(top) &&
        Cast<marrowtide::form::SubForm>(top)->type_ == marrowtide::form::SubForm::TYPE_LOSE;
    return std::string(lost ? "yes" : "no");
  });
  // "yes" once the screens that tell a walk's end have given way to the field or to the walk's
  // bounty list, whichever the walk's foes leave; "no" while one of them is on top.
  driver.AddValue("walk-told", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    const bool bounty =
        Is<marrowtide::form::SubForm>(top) && Cast<marrowtide::form::SubForm>(top)->type_ ==
                                                  marrowtide::form::SubForm::TYPE_PRIZON_CREW_LIST;
    return std::string(bounty || Is<marrowtide::form::GameForm>(top) ? "yes" : "no");
  });
  // How many of the crew aboard are down from a lost fight, until a rest in their beds heals them.
  driver.AddValue("down", [] {
    int32_t down = 0;
    ForEachCrewMember([&](Ptr<marrowtide::game::Crew> crew) { down += crew->IsDead() ? 1 : 0; });
    return std::to_string(down);
  });
  // The medals the fleet holds, which pay the tavern.
  driver.AddValue("medals", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->player_) return std::string();
    return std::to_string(app->player_->GetResearchPoint(Player::POINT_MEDAL));
  });
  // The experience of the crew aboard, captain first, each as its level and its experience
  // ("20 7200 / 1 18"): what a course or a feast gave a hand below the top of its job.
  driver.AddValue("crew-exp", [] {
    std::string out;
    ForEachCrewMember([&](Ptr<marrowtide::game::Crew> crew) {
      if (!out.empty()) out += " / ";
      out += std::to_string(crew->lv_) + " " + std::to_string(crew->exp_);
    });
    return out;
  });
  // "yes" once the hand last come aboard stands at the top of its job's levels, "no" before.
  driver.AddValue("newest-at-top", [] {
    Ptr<marrowtide::game::Crew> newest;
    ForEachCrewMember([&](Ptr<marrowtide::game::Crew> crew) { newest = crew; });
    if (newest == nullptr) return std::string();
    return std::string(newest->lv_ >= newest->GetLvMax() ? "yes" : "no");
  });
  // The teams that set out on a course, by their numbers from 0 in the order of the sortie's
  // places ("0 2"; "-" for a place left empty).
  driver.AddValue("sortie", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app ? app->player_ : nullptr;
    if (player == nullptr || player->searchForceIndex_ == nullptr) return std::string();
    std::string out;
    for (int32_t i = 0; i < player->searchForceIndex_->Size(); ++i) {
      if (!out.empty()) out += " ";
      const int32_t team = player->searchForceIndex_->ElementAt(i)[0];
      out += team < 0 ? std::string("-") : std::to_string(team);
    }
    return out;
  });
  // How many of the crew those teams send out on a course.
  driver.AddValue("setting-out", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app ? app->player_ : nullptr;
    if (player == nullptr || player->searchForceIndex_ == nullptr) return std::string();
    Ptr<java::util::Vector<java::util::Vector<marrowtide::game::Human>>> teams = player->GetForce();
    int32_t out = 0;
    for (int32_t i = 0; i < player->searchForceIndex_->Size(); ++i) {
      const int32_t team = player->searchForceIndex_->ElementAt(i)[0];
      if (team >= 0 && team < teams->Size()) out += teams->ElementAt(team)->Size();
    }
    return std::to_string(out);
  });
  // The persons of the crew with a bed of their own, and how many of them have been seen asleep
  // in it and at work (on a visit to a fitting, carrying finds or captives below, or gathering
  // supplies in port) since the value was first read in this run: "housed 5/5, slept 2/5,
  // worked 5/5".
  driver.AddValue("bed-and-work", [] {
    const BedAndWork seen = SeenAtBedAndWork();
    const std::string of = "/" + std::to_string(seen.persons);
    return "housed " + std::to_string(seen.housed) + of + ", slept " + std::to_string(seen.slept) +
           of + ", worked " + std::to_string(seen.worked) + of;
  });
  // Its three parts alone ("5/5"), for waiting on one of them.
  driver.AddValue("housed", [] {
    const BedAndWork seen = SeenAtBedAndWork();
    return std::to_string(seen.housed) + "/" + std::to_string(seen.persons);
  });
  driver.AddValue("slept", [] {
    const BedAndWork seen = SeenAtBedAndWork();
    return std::to_string(seen.slept) + "/" + std::to_string(seen.persons);
  });
  driver.AddValue("worked", [] {
    const BedAndWork seen = SeenAtBedAndWork();
    return std::to_string(seen.worked) + "/" + std::to_string(seen.persons);
  });
  // Where a hammock room (two cells by two) could be set down on the storey on show, by the
  // column and row of its cell as `tap-on cell` names it ("2 1 / 5 1"); "none" when nowhere.
  driver.AddValue("room-for", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app ? app->player_ : nullptr;
    Ptr<marrowtide::game::map::MapBase> shown = player ? player->GetCurrentMap() : nullptr;
    Ptr<marrowtide::game::map::ShipInMap> storey =
        shown != nullptr && Is<marrowtide::game::map::ShipInMap>(shown)
            ? Cast<marrowtide::game::map::ShipInMap>(shown)
            : nullptr;
    Ptr<marrowtide::data::ShipInChipModel> room;
    for (int32_t i = 0; i < app->shipInChipModel_.Length(); ++i) {
      if (marrowtide::ext::util::Lib::LT(app->shipInChipModel_[i]->name_).ToUtf8() ==
          "Hammock room") {
        room = app->shipInChipModel_[i];
      }
    }
    std::string out;
    for (int32_t y = 0; storey != nullptr && room != nullptr && y < storey->GetHeightNum(); ++y) {
      for (int32_t x = 0; x < storey->GetWidthNum(); ++x) {
        if (storey->CheckBuild(room, x, y)) {
          out += (out.empty() ? "" : " / ") + std::to_string(x) + " " + std::to_string(y);
        }
      }
    }
    return out.empty() ? std::string("none") : out;
  });
  // The ship's berths: the persons aboard over the ship's limit, the extensions made and those
  // waiting for a call at a port, and the Shipwright's plans that bring them ("5/5, extended 0,
  // waiting 1, plans level 0": "plans unfound" until the king awards them, "last" at the plans'
  // last level, "building" while a level-up's time runs).
  driver.AddValue("berths", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app ? app->player_ : nullptr;
    if (player == nullptr) return std::string();
    std::string out = std::to_string(player->GetCrewNum()) + "/" +
                      std::to_string(player->GetCrewMax()) + ", extended " +
                      std::to_string(player->shipExtensionNum_->Get()) + ", waiting " +
                      std::to_string(player->shipExtensionReserveNum_->Get());
    for (Ptr<marrowtide::data::Treasure> t : app->treasureList_) {
      if (t == nullptr ||
          marrowtide::ext::util::Lib::LT(t->name_).ToUtf8() != "Shipwright's plans") {
        continue;
      }
      if (t->find_ != 0) {
        out += ", plans unfound";
        continue;
      }
      out += ", plans level " + std::to_string(t->lv_);
      if (t->lvupStart_ == 0) out += " building";
      if (t->IsLvMax()) out += " last";
    }
    return out;
  });
  // The models of the catalogue's shown tab, in its order ("Chart room, Hammock room"), the tools
  // left out; empty when the catalogue is not on top.
  driver.AddValue("catalogue", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    Ptr<marrowtide::form::SubForm> form =
        Is<marrowtide::form::SubForm>(top) ? Cast<marrowtide::form::SubForm>(top) : nullptr;
    if (form == nullptr || form->type_ != marrowtide::form::SubForm::TYPE_BUILD ||
        form->buildList_.IsNull()) {
      return std::string();
    }
    Ptr<AppData> app = AppData::GetInstance();
    std::string out;
    for (const Array<int32_t>& entry : form->buildList_[form->buildCategory_]) {
      if (entry[0] < 0) continue;
      out += (out.empty() ? "" : ", ") +
             marrowtide::ext::util::Lib::LT(app->shipInChipModel_[entry[1]]->name_).ToUtf8();
    }
    return out;
  });
  // The treasure whose reward notice is on top, by its name; empty when none is.
  driver.AddValue("treasure-notice", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    Ptr<marrowtide::form::SubForm> form =
        Is<marrowtide::form::SubForm>(top) ? Cast<marrowtide::form::SubForm>(top) : nullptr;
    if (form == nullptr || form->type_ != marrowtide::form::SubForm::TYPE_TREASURE_PRIZE ||
        form->object_ == nullptr) {
      return std::string();
    }
    Ptr<marrowtide::data::Treasure> treasure = Cast<marrowtide::data::Treasure>(form->object_);
    return marrowtide::ext::util::Lib::LT(treasure->name_).ToUtf8();
  });
  // The room that the crew's newest person sleeps in now, or "awake".
  driver.AddValue("newest-asleep", [] {
    using marrowtide::game::Human;
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->player_) return std::string();
    Ptr<java::util::Vector<Human>> walkers = app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
    for (int32_t i = walkers->Size() - 1; i >= 0; --i) {
      Ptr<Human> h = walkers->ElementAt(i);
      if (h->GetCrew() == nullptr || !Is<marrowtide::game::Character>(h->GetCrew())) continue;
      Ptr<marrowtide::game::map::ShipInChip> house = h->GetHouseChip();
      if (house == nullptr || h->GetFirstScriptID() != Human::SCR_REST_HOUSE) break;
      return marrowtide::ext::util::Lib::LT(house->building_->GetModel()->name_).ToUtf8();
    }
    return std::string("awake");
  });
  // The rooms, halls and fittings on the ship's storeys (houses, floors and stairs aside), in
  // storey order, a site still being built marked so ("Cargo hold, Melee school (building)").
  driver.AddValue("fittings", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::Ship> ship =
        app != nullptr && app->player_ != nullptr ? app->player_->currentShip_ : nullptr;
    std::string out;
    for (int32_t s = 0; ship != nullptr && s < ship->inMap_.Length(); ++s) {
      Ptr<marrowtide::game::map::ShipInMap> storey = ship->inMap_[s];
      if (storey == nullptr) continue;
      ForEachFitting(storey, [&out](Ptr<marrowtide::game::map::ShipInChip>,
                                    Ptr<marrowtide::game::map::ShipInBuild> build) {
        out += (out.empty() ? "" : ", ") +
               marrowtide::ext::util::Lib::LT(build->GetModel()->name_).ToUtf8() +
               (build->IsBuild() ? " (building)" : "");
      });
    }
    return out.empty() ? std::string("none") : out;
  });
  // Each person's job and the room it sleeps in, in the crew's order, a room still being built
  // marked so ("Deckhand: Hammock room, Archer: Sailcloth hammocks (building)"); "none" for a
  // person without a bed.
  driver.AddValue("rooms", [] {
    using marrowtide::game::Human;
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->player_) return std::string();
    Ptr<java::util::Vector<Human>> walkers = app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
    std::string out;
    for (int32_t i = 0; i < walkers->Size(); ++i) {
      Ptr<Human> h = walkers->ElementAt(i);
      if (h->GetCrew() == nullptr || !Is<marrowtide::game::Character>(h->GetCrew())) continue;
      Ptr<marrowtide::game::Character> person = Cast<marrowtide::game::Character>(h->GetCrew());
      std::string room = "none";
      Ptr<marrowtide::game::map::ShipInChip> house = h->GetHouseChip();
      if (house != nullptr) {
        room = marrowtide::ext::util::Lib::LT(house->building_->GetModel()->name_).ToUtf8() +
               (house->building_->IsBuild() ? " (building)" : "");
      }
      out += (out.empty() ? "" : ", ") +
             marrowtide::ext::util::Lib::LT(person->GetJob()->name_).ToUtf8() + ": " + room;
    }
    return out;
  });
}

// The values of the last land and its finale (late_lands.h), with those of the middle lands that
// tell of the crew, its gear and the shops.
void AddLastLandValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  // The first row that the list on top shows, by its number from 0 (how far it is scrolled, in
  // rows): over the main menu, the list of the page it shows; empty when no list is on top.
  driver.AddValue("list-top", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    if (!Is<marrowtide::form::SubForm>(top)) return std::string();
    Ptr<marrowtide::form::SubForm> list = Cast<marrowtide::form::SubForm>(top);
    if (list->menuCurrent_ != nullptr) list = list->menuCurrent_;
    return std::to_string(list->scrollValue_);
  });
  // Where the Frozen maelstrom's icon lies from the view of the land map (AreaFromTheView).
  driver.AddValue("maelstrom", [] { return AreaFromTheView("Frozen maelstrom"); });
  // Where the Wreck graveyard's icon lies from the view of the land map (AreaFromTheView).
  driver.AddValue("wreck-graveyard", [] { return AreaFromTheView("Wreck graveyard"); });
}

// The lock that a running game holds on its data folder: it belongs to that run, not to the
// saves that the folder keeps.
const std::filesystem::path LOCK = std::filesystem::path("marrowtide") / ".lock";

// Copies the data folder `from` that a land left to `to`, as the save the next land starts from,
// less the running game's lock.
void KeepSave(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
    const std::filesystem::path relative = entry.path().lexically_relative(from);
    if (entry.is_directory()) {
      std::filesystem::create_directories(to / relative);
    } else if (relative != LOCK) {
      std::filesystem::copy_file(entry.path(), to / relative);
    }
  }
}

using test_support::ShotCheck;
using test_support::ShotsHold;

// Plays the land `land` from the save that `from` left (from the title of a first start when
// `from` is empty) in a process of its own; true when it passed and its screenshots show what
// `shots` asks, measured on shots of `shotWidth` x `shotHeight`. While MARROWTIDE_REMAKE_CAMPAIGN
// is set, the data folder that the land leaves becomes its save, unless `keep` is false.
bool PlayLand(const std::string& land, const std::string& from,
              void (*values)(scenario::Driver&) = AddCampaignValues, bool keep = true,
              const std::vector<ShotCheck>& shots = {}, int shotWidth = 240, int shotHeight = 280) {
  // The lands that did not pass in this process: while remaking in order, a land after one of
  // them would start from a save that the chain no longer leads to.
  static std::set<std::string> failed;
  const bool remake = std::getenv("MARROWTIDE_REMAKE_CAMPAIGN") != nullptr;
  const std::filesystem::path start = from.empty() ? std::filesystem::path() : SAVES / from;
  if (!start.empty() && !std::filesystem::exists(start)) {
    ADD_FAILURE() << "no save " << start << ": remake the campaign's saves in order";
    failed.insert(land);
    return false;
  }
  if (remake && keep && failed.count(from) != 0) {
    ADD_FAILURE() << from << " did not pass: its kept save is not what the lands before it lead to";
    failed.insert(land);
    return false;
  }
  const std::filesystem::path folder = test_support::MakeTempFolder("marrowtide-campaign-");
  const std::filesystem::path end = folder / "end";
  const int status = whole_test::InChild([&] {
    test_support::FreshGame fresh;
    // The checks read the screenshots, which a passing run keeps only while this is set.
    const bool kept = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
    if (!shots.empty() && !kept) setenv("MT_KEEP_SCREENSHOTS", "1", 1);
    scenario::Result result =
        whole_test::Play("campaign-" + land, ReadScenario(land), start, values, end);
    if (!shots.empty() && !kept) unsetenv("MT_KEEP_SCREENSHOTS");
    bool passed = result.passed;
    if (passed && !shots.empty()) {
      const std::string& line = result.failures.back();
      const std::filesystem::path taken = line.substr(line.find('/'));
      passed = ShotsHold(taken, shots, shotWidth, shotHeight);
      if (passed && !kept) {
        std::filesystem::remove_all(taken);
        result.failures.pop_back();
      }
    }
    std::cout << result.Report();
    return passed;
  });
  if (status != 0) failed.insert(land);
  if (keep && status == 0 && remake) {
    std::filesystem::remove_all(SAVES / land);
    KeepSave(end, SAVES / land);
    std::cout << "kept the end of " << land << " in " << (SAVES / land).string() << "\n";
  }
  std::filesystem::remove_all(folder);
  return status == 0;
}

// A kept save is a data folder at rest: none holds the lock of the game that wrote it.
TEST(CampaignSaves, HoldNoLock) {
  ASSERT_TRUE(std::filesystem::exists(SAVES));
  for (const auto& save : std::filesystem::directory_iterator(SAVES)) {
    if (save.is_directory()) {
      EXPECT_FALSE(std::filesystem::exists(save.path() / LOCK)) << save.path();
    }
  }
}

// Each land is minutes of the whole game's frames here, each many times slower in the sanitizer
// build: the plays of the screens on the way stand in for the lands there.
class Campaign : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole land's frames are too many for the sanitizer build";
#endif
  }
};

// From the title: a new game, the opening, the game put to its top speed, the first voyage and
// survey with its fights on deck, the home port, and a save.
TEST_F(Campaign, TheMurmurIslesFromTheTitle) { EXPECT_TRUE(PlayLand("murmur_isles", "")); }

// From the Murmur Isles' save: beds and the brig bought from the ship's catalogue, the king's
// hall's world map, the crossing, the straits' first port, Bart's brig raided at sea and beaten,
// its captives sent into the brig, a survey, and a save.
TEST_F(Campaign, TheFoghornStraitsFromTheMurmurIsles) {
  // The brig, a tall picture, stays in its own cell of the catalogue: none of its bars in the
  // cargo hold's cell above it; the raid's bounty list's column name is dark on its pale paper.
  const std::vector<ShotCheck> shots = {
      {"fittings.png", "the brig's bars in the cell above its own", 28, 100, 115, 145,
       [](int r, int, int b) { return b > r + 20 && b > 120; }, 0, 150},
      {"bounty.png", "the bounty column's name readable on the paper", 180, 69, 222, 81,
       [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; }, 20, 1000},
  };
  EXPECT_TRUE(PlayLand("foghorn_straits", "murmur_isles", AddMiddleLandValues, true, shots));
}

// From the Foghorn Straits' save: home, the crossing to the Amber Atolls, the atolls' first port,
// Bart's flagship raided at sea, and a save.
TEST_F(Campaign, TheAmberAtollsFromTheFoghornStraits) {
  EXPECT_TRUE(PlayLand("amber_atolls", "foghorn_straits", AddMiddleLandValues));
}

// From the Foghorn Straits' save: home, Captain's feasts bought at the general store for the
// gold, and fed with the chests' stews to both teams; the crew's levels that the gold buys.
TEST_F(Campaign, TheStraitsCrewFedAtHomeFromTheFoghornStraits) {
  EXPECT_TRUE(PlayLand("straits_food", "foghorn_straits", AddMiddleLandValues, false));
}

// From the Amber Atolls' first call: the land's courses, surveys and Bart's flagship, and a save.
TEST_F(Campaign, TheAmberAtollsCoursesFromTheFirstCall) {
  EXPECT_TRUE(PlayLand("amber_courses", "amber_atolls", AddMiddleLandValues));
}

// From the Amber Atolls' courses: home, the king's hall and the crossing back to the Foghorn
// Straits, Bell wreck won at Foghorn Harbour, Blacksail fort won at Blacksail Cove, the straits'
// story beats read, and a save.
TEST_F(Campaign, TheStraitsStoryFromTheAmberAtollsCourses) {
  EXPECT_TRUE(PlayLand("straits_beats", "amber_courses", AddMiddleLandValues));
}

// From the straits' story save at Blacksail Cove: Smugglers' run walked by touch to Bart at its
// goal, who is on the walk's bounty list once and leaves it for the ship's prison on "To ship".
TEST_F(Campaign, BartIsTakenOnceOnSmugglersRun) {
  EXPECT_TRUE(PlayLand("smugglers_bounty", "straits_beats", AddMiddleLandValues, false));
}

// From the straits' story save at Blacksail Cove, whose brig holds the captives of the straits'
// walks: the ship sailed home, and their bounty paid and the world power raised by the hand-over
// on arrival, but for Bart, unchecked there, whom the brig's own list then cashes in alone.
TEST_F(Campaign, AWalksCaptivesAreHandedOverFromTheBrigAtHome) {
  // The bounty list's column name is dark on its pale paper.
  const std::vector<ShotCheck> shots = {
      {"home_list.png", "the bounty column's name readable on the paper", 180, 69, 222, 81,
       [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; }, 20, 1000},
  };
  EXPECT_TRUE(PlayLand("brig_bounty", "straits_beats", AddMiddleLandValues, false, shots));
}

// From the straits' story save at Blacksail Cove: the Prisoner post built on one of the cove's
// empty lots, the brig on the upper deck, Smugglers' run's captives sent into it, one of them
// recruited by touch, and the post's list, held as at home, handing the others over for their
// bounty and power where they were taken.
TEST_F(Campaign, AWalksCaptivesAreHandedOverAtAPrisonerPostAbroad) {
  EXPECT_TRUE(PlayLand("prisoner_post", "straits_beats", AddMiddleLandValues, false));
}

// From the straits' story: the fleet back in the Murmur Isles for the isles' story courses, Shell
// beach and Old fort ruins at Turtleback Isle, the story's beats from the bottle to the duel with
// Bart read, and a save.
TEST_F(Campaign, TheIslesStoryFromTheStraitsStory) {
  EXPECT_TRUE(PlayLand("isles_story", "straits_beats", AddMiddleLandValues));
}

// From the isles' story: the king's hall and the crossing back to the Amber Atolls, a gunsmith
// built at Ambertown and its goods put on, the Amber deep walked to fleet rank 25, the courses of
// Coral Palace Isle, the rival's respect, the coral court, and a save.
TEST_F(Campaign, TheAmberAtollsEndFromTheIslesStory) {
  EXPECT_TRUE(PlayLand("amber_end", "isles_story", AddMiddleLandValues));
}

// The last land, from the Amber Atolls' end: two shops built at Coral Palace Isle for the power,
// home and the crossing north from the king's hall, Whalebone Haven's first call, three surveys up
// to the Whale graveyard's rank, Frostfang Hold's first call and its armourer's goods put on,
// back to the haven's office and the Whale graveyard's team, and a save.
TEST_F(Campaign, TheIcewhaleReachFromTheEndOfTheAmberAtolls) {
  EXPECT_TRUE(PlayLand("icewhale_reach", "amber_end", AddLastLandValues));
}

// The Reach's land map from its save, tapped by pixels on Frostfang Hold's icon, which floats
// above the hold's tile, in a tall and in a wide window: the tap opens the hold's sail window.
TEST_F(Campaign, TheIcewhaleReachsPortOpensByATapOnItsIcon) {
  for (const char* size : {"480x640", "640x360"}) {
    SCOPED_TRACE(size);
    const test_support::InWindow window(size);
    EXPECT_TRUE(PlayLand(std::string("reach_by_mouse_") + size, "icewhale_reach", AddLastLandValues,
                         false));
  }
}

// The same port by keys: the cursor moved by the arrow keys until its brackets frame the hold's
// icon, its point off the icon and off the hold's tile, and Return there opens the hold's sail
// window.
TEST_F(Campaign, TheIcewhaleReachsPortOpensByKeysOnItsIcon) {
  for (const char* size : {"240x280", "480x640"}) {
    SCOPED_TRACE(size);
    const test_support::InWindow window(size);
    EXPECT_TRUE(PlayLand("reach_by_keys", "icewhale_reach", AddLastLandValues, false));
  }
}

// The crew list of the isles' save, reached by keys alone.
TEST_F(Campaign, TheCrewListIsReadByKeysAlone) {
  EXPECT_TRUE(PlayLand("crew_by_keys", "isles_story", AddLastLandValues, false));
}

// The Murmur Isles' land map from the isles' save, tapped by pixels on the Wreck graveyard's icon
// in a tall and in a wide window: the tap opens the survey's sail window.
TEST_F(Campaign, AMurmurIslesSurveyOpensByATapOnItsIcon) {
  for (const char* size : {"480x640", "640x360"}) {
    SCOPED_TRACE(size);
    const test_support::InWindow window(size);
    EXPECT_TRUE(
        PlayLand(std::string("isles_by_mouse_") + size, "murmur_isles", AddLastLandValues, false));
  }
}

// The island information tells the isle's quests and prizes in its own window, over the weekly
// bonus box; in a window of 480 x 640 the world map's strip reaches below both, and the foot of
// its prize row showed there under the box.
TEST_F(Campaign, TheIslandInformationLeavesTheWorldMapsStripBareInATallWindow) {
  // The strip's letters and prize plates, dimmed under a window or not, against its blue.
  const auto ink = [](int r, int, int b) { return r > 60 && r >= b; };
  const std::vector<ShotCheck> shots = {
      {"land.png", "the foot of the strip's lines under the bonus box", 40, 504, 440, 534, ink, 0,
       0},
      {"home.png", "the strip's prize row under the bonus box", 40, 504, 440, 534, ink, 0, 0},
      {"world_map.png", "the strip's lines on the world map", 40, 504, 440, 534, ink, 300,
       400 * 30},
  };
  const test_support::InWindow window("480x640");
  EXPECT_TRUE(
      PlayLand("island_info_480x640", "murmur_isles", AddLastLandValues, false, shots, 480, 640));
}

// The finale's course from the Icewhale Reach's save: the haven's office, the Whale graveyard won,
// the Tide Pearl, the great ebb and its festival, the courses after it offered, and a save: the
// campaign's end.
TEST_F(Campaign, TheWhaleGraveyardAndTheFinaleFromTheIcewhaleReach) {
  EXPECT_TRUE(PlayLand("whale_graveyard", "icewhale_reach", AddLastLandValues));
}

// From the Amber Atolls' first call: home, the king's prizes with the Shipwright's plans and the
// ship enlarged to eight berths, a hand of the tavern's second tier hired and given a team of its
// own, its first walk, the feasts that bring it to the top of its job, a Fleet banner, and the
// Amber dunes walked by the captain's team and the new hand's.
TEST_F(Campaign, ASixthHandFromTheSecondTierAfterTheAtollsFirstCall) {
  // What the player sees on the way: the tavern's tiers carry their letters (E and F, inked
  // on their badges); the treasure's amount row has room for its label before the left arrow;
  // the focused member's "Heavy..." balloon stands over the cursor round its box.
  const std::vector<ShotCheck> shots = {
      {"tiers.png", "the tier badge's letter", 88, 68, 104, 88,
       [](int r, int g, int b) { return r == 42 && g == 27 && b == 61; }, 45, 1000},
      {"plans.png", "the amount's label under its left arrow", 68, 90, 76, 103,
       [](int r, int g, int) { return r < 120 && g < 120; }, 0, 2},
      {"six_heavy.png", "the cursor over the \"Heavy...\" balloon", 52, 83, 89, 95,
       [](int r, int g, int b) { return g > 200 && b < 120 && r < 240; }, 0, 0},
  };
  EXPECT_TRUE(PlayLand("growing_crew", "amber_atolls", AddLastLandValues, false, shots));
}

// From the isles' story save at the home quay, where the five are at level 20: the Quayside
// office's courses, a quest team sent out and its parade, the walk and its report.
TEST_F(Campaign, TheQuaysideOfficeSendsOutASeasonedTeamAndHearsItsReport) {
  // The survey's sail window marks a new area with the whole "NEW" badge at its picture's corner.
  // The board's banner of the day's attribute stands under the status bar, which it covered.
  // The course the keys stand on, the first, is framed in green down its text's left side; the
  // board showed no cursor at all.
  const auto banner = [](int r, int g, int b) { return r == 255 && g == 246 && b == 159; };
  const std::vector<ShotCheck> shots = {
      {"survey_start.png", "the new area's badge", 38, 74, 72, 94,
       [](int r, int g, int b) { return r > 180 && g < 100 && b < 100; }, 150, 1000},
      {"board.png", "the banner over the status bar", 0, 0, 240, 25, banner, 0, 0},
      {"board.png", "the banner under the status bar", 0, 27, 240, 41, banner, 2000, 3360},
      {"board.png", "the first course's frame", 66, 76, 76, 116,
       [](int r, int g, int b) { return r == 126 && g == 255 && b == 3; }, 100, 140},
  };
  EXPECT_TRUE(PlayLand("quayside_office", "isles_story", AddLastLandValues, false, shots));
}

// From the straits' story save at Blacksail Cove, where no one of the crew has a bed: five hammock
// rooms bought in the building catalogue and set down on the two decks, after which every person
// of the crew moves in and sleeps in a bed of its own, and with a chart room and a walk's finds
// the hands take work.
TEST_F(Campaign, TheWholeCrewSleepsInHammockRoomsBoughtInTheCatalogue) {
  EXPECT_TRUE(PlayLand("crew_beds", "straits_beats", AddMiddleLandValues, false));
}

// From the straits' story save at Blacksail Cove: the main screen's bars, counters, gauges and
// panels over the deck, a hand, the map selector, a storey, the building of a hammock room and the
// world map.
TEST_F(Campaign, TheMainScreenShowsItsBarsAndPanelsOverTheField) {
  // The pressed map-change plate lies whole in the right half of the status bar (145 to 215, from
  // 2 below its top), its blue reaching the lower right of that place.
  const std::vector<ShotCheck> shots = {
      {"pressed.png", "the pressed plate's lower right", 185, 13, 212, 21,
       [](int r, int, int b) { return b > 170 && r < 120; }, 60, 216},
      {"pressed.png", "the plate above the bar's top", 145, 0, 215, 2,
       [](int r, int, int b) { return b > 170 && r < 120; }, 0, 0},
      // The bottom bar's beam runs plain behind its texts, its seam at its foot: through the
      // middle of the bar it struck the hand's name and every prompt through.
      {"walker.png", "the beam beside the hand's name", 120, 229, 170, 234,
       [](int r, int g, int b) { return r == 156 && g == 90 && b == 46; }, 200, 250},
      {"walker.png", "a seam through the bar's texts", 120, 229, 170, 234,
       [](int r, int g, int b) { return r == 110 && g == 59 && b == 38; }, 0, 0},
      // A notice over a storey ends above the facility's bar, whose gold moulding shows whole:
      // the notice's paper ran down over it.
      {"room_bar.png", "the bar's moulding under a notice", 90, 218, 230, 224,
       [](int r, int g, int b) { return r > 200 && g > 150 && b < 90; }, 100, 840},
      {"room_bar.png", "a notice's paper over the bar", 90, 218, 230, 224,
       [](int r, int g, int b) { return r > 240 && g > 230 && b > 200; }, 0, 0},
      // A notice over a house being placed without build assist stands above the knowledge row's
      // "Easy to learn here!" balloon: its board ran down to the bar, and the balloon covered its
      // text.
      {"assist_bar.png", "a notice's paper beside the knowledge balloon", 90, 207, 135, 217,
       [](int r, int g, int b) { return r > 240 && g > 230 && b > 200; }, 0, 10},
      // The pointer over the tapped hand stands over the balloons above the hands' heads, which
      // hid it.
      {"walker.png", "the pointer's hand over the balloons", 108, 88, 132, 108,
       [](int r, int g, int b) { return r > 230 && g > 150 && g < 215 && b > 110 && b < 190; }, 40,
       480},
      // The free battle's bonus name ("Sailcloth") in pale letters ringed in ink on the sea,
      // where dark brown letters sank into the deep blue.
      {"world.png", "the bonus name's pale letters", 111, 31, 147, 43,
       [](int r, int g, int b) { return r > 180 && g > 180 && b > 180 && std::abs(r - b) < 40; },
       15, 200},
  };
  EXPECT_TRUE(PlayLand("main_screen", "straits_beats", AddMiddleLandValues, false, shots));
}

// In Japanese the plate over the building face counts the hands without a bed in blue digits
// before the counter word: drawn from the same place, the word lay over the digit.
void AddBedFreeingValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  // Frees the bed of the crew's first hand, who so has none until it finds one again.
  driver.AddValue("bed-freed", [] {
    using marrowtide::game::Human;
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<java::util::Vector<Human>> walkers = app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
    for (int32_t i = 0; i < walkers->Size(); ++i) {
      Ptr<marrowtide::game::map::ShipInChip> house = walkers->ElementAt(i)->GetHouseChip();
      if (house == nullptr) continue;
      house->building_->humanHouseID_ = -1;
      return std::string("freed");
    }
    return std::string("no bed");
  });
}

TEST_F(Campaign, TheMenusPlateCountsTheHandsWithoutABedInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const std::vector<ShotCheck> shots = {
      {"menu.png", "the count's blue digit before its counter word", 76, 212, 86, 226,
       [](int r, int, int b) { return b > 200 && r < 150; }, 10, 60},
  };
  EXPECT_TRUE(PlayLand("main_menu_no_bed", "straits_beats", AddBedFreeingValues, false, shots));
}

// In English the plate's count stood from the place where it should end, so that its digit stood
// over the plate's right edge.
TEST_F(Campaign, TheMenusPlateCountsTheHandsWithoutABedInsideItsEdge) {
  const auto blue = [](int r, int, int b) { return b > 200 && r < 150; };
  const std::vector<ShotCheck> shots = {
      {"menu.png", "the count's blue digit inside the plate", 83, 212, 91, 226, blue, 10, 60},
      {"menu.png", "a blue digit over the plate's right edge", 91, 212, 96, 226, blue, 0, 0},
  };
  EXPECT_TRUE(PlayLand("main_menu_no_bed", "straits_beats", AddBedFreeingValues, false, shots));
}

// The walker that the field has chosen, by its crew member's name, and whether the camera follows
// it: "NAME, followed" or "NAME, not followed"; "none" without one.
void AddChosenWalkerValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  driver.AddValue("chosen", [] {
    using marrowtide::form::GameForm;
    Ptr<GameForm> field = AppData::GetInstance()->frmGame_;
    Ptr<marrowtide::game::Human> chosen = field ? field->focus_.Get() : nullptr;
    if (!chosen) return std::string("none");
    const bool followed = field->cameraMode_ == GameForm::CAMERA_MODE_PURSUIT;
    return chosen->GetCrew()->GetName().ToUtf8() + (followed ? ", followed" : ", not followed");
  });
}

// A hand that the cursor came to rest on shows its bar and the details button; the button's first
// tap only set the camera following the hand, and its details took a second.
TEST_F(Campaign, TheDetailsButtonOpensARestingHandsDetailsAtTheFirstTap) {
  EXPECT_TRUE(PlayLand("details_first_tap", "straits_beats", AddChosenWalkerValues, false));
}

// The map selector's port entry previews the destinations over the whole field: its tap area
// covered the status bar too, so a tap on the plate that moves the focus on opened the
// destinations instead.
TEST_F(Campaign, TheSelectorsPlatesMoveOnFromThePortsEntry) {
  EXPECT_TRUE(PlayLand("selector_port_entry", "straits_beats", AddMiddleLandValues, false));
}

// The facilities of the storey on the field, each by its name and cell, in the storey's order
// ("Cargo hold 4,0, Galley 1,2"), floors and houses aside; "none" without one.
void AddStoreyFacilityValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  // The keys that the plates over the status bar press ("21, 21"), or "none".
  driver.AddValue("status-plates", [&driver] {
    const std::string touches = driver.Read("touches");
    const std::string mark = "EXT_BUTTON ";
    std::string plates;
    for (size_t at = touches.find(mark); at != std::string::npos; at = touches.find(mark, at)) {
      at += mark.size();
      const size_t end = touches.find(' ', at);
      plates += (plates.empty() ? "" : ", ") + touches.substr(at, end - at);
    }
    return plates.empty() ? std::string("none") : plates;
  });
  driver.AddValue("storey-facilities", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    Ptr<marrowtide::game::map::MapBase> map = player ? player->GetCurrentMap() : nullptr;
    if (!Is<marrowtide::game::map::ShipInMap>(map)) return std::string("not a storey");
    Ptr<marrowtide::game::map::ShipInMap> storey = Cast<marrowtide::game::map::ShipInMap>(map);
    std::string out;
    ForEachFitting(storey, [&out](Ptr<marrowtide::game::map::ShipInChip> chip,
                                  Ptr<marrowtide::game::map::ShipInBuild> build) {
      out += (out.empty() ? "" : ", ") +
             marrowtide::ext::util::Lib::LT(build->GetModel()->name_).ToUtf8() + " " +
             std::to_string(chip->GetAX()) + "," + std::to_string(chip->GetAY());
    });
    return out.empty() ? std::string("none") : out;
  });
}

// The building catalogue's tool that clears an area is its first list's last entry, alone in the
// last row: the list's drag stopped a row short of it. Cleared, a rectangle takes down what lies in
// it but the ship's last store.
TEST_F(Campaign, AnAreaClearedFromTheCataloguesLastRowKeepsTheShipsLastStore) {
  EXPECT_TRUE(PlayLand("area_clearing", "straits_beats", AddStoreyFacilityValues, false));
}

// A port area's group of merchants that is setting out: some of its merchants still wait for
// their turn to leave. "area A, level L: N merchants, the last waiting W ticks" for the lowest
// such area, or "none"; `group-leaving` says only "yes" or "none", for `until`.
std::string LeavingGroup() {
  using marrowtide::game::Merchant;
  Ptr<AppData> app = AppData::GetInstance();
  std::map<int32_t, std::vector<Ptr<Merchant>>> byArea;
  for (int32_t i = 0; i < app->merchants_->Size(); ++i) {
    Ptr<Merchant> m = app->merchants_->ElementAt(i);
    byArea[m->areaID_].push_back(m);
  }
  for (const auto& [id, group] : byArea) {
    const Array<int32_t>& head = group.back()->script_->ElementAt(0);
    if (head[0] != Merchant::SCR_WAIT) continue;
    Ptr<marrowtide::data::WharfArea> area;
    for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
      if (app->wharfAreaList_[i]->id_ == id) area = app->wharfAreaList_[i];
    }
    return "area " + std::to_string(id) + ", level " +
           std::to_string(area != nullptr ? area->lv_->Get() : -1) + ": " +
           std::to_string(group.size()) + " merchants, the last waiting " +
           std::to_string(head[1]) + " ticks";
  }
  return "none";
}

void AddMerchantGroupValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  driver.AddValue("leaving-group", LeavingGroup);
  driver.AddValue("group-leaving", [] { return LeavingGroup() == "none" ? "none" : "yes"; });
}

// At the home port the port's shop areas send their merchants aboard, an area a group at a time:
// once its last merchant is back, an area of level 1 sends two, the second 5 ticks after the
// first (it is seen on the tick it was sent, with 4 of its 5 ticks to wait).
TEST_F(Campaign, APortShopSendsAMerchantForEachLevelAndOneMoreFiveTicksApart) {
  EXPECT_TRUE(PlayLand("merchant_groups", "isles_story", AddMerchantGroupValues, false));
}

// From the isles' story save at the home quay: the port's signboards beside the deck, a block
// under the cursor, and the world map with the cursor at home.
TEST_F(Campaign, TheMainScreenShowsThePortsSignboardsAndTheHomePortsPanel) {
  // The home port's name plate stands centred over the base's island, whole: moved right by the
  // field's left edge measured from the wrong place, it ran past the field's right edge.
  const auto plate = [](int r, int g, int b) { return r == 247 && g == 230 && b == 181; };
  const std::vector<ShotCheck> shots = {
      {"world.png", "the plate past the field's right side", 190, 70, 240, 90, plate, 0, 0},
      {"world.png", "the plate over the base's island", 40, 70, 90, 90, plate, 200, 1000},
  };
  EXPECT_TRUE(PlayLand("main_screen_home", "isles_story", AddMiddleLandValues, false, shots));
}

// How far below the home port's top the view stands: at 110 both boards of the King's hall and
// the voyage office hang at their usual height; at 137 the hall's would leave the top of the view
// while the office's, a row lower and 60 pixels right, stays in it. The lands play in a child
// process, which takes the value set before it starts.
int32_t portViewDown = 0;

void AddPortViewValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  driver.AddValue("port-view", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::Wharf> wharf = app ? app->player_->wharf_ : nullptr;
    if (!wharf || !app->frmGame_) return std::string("no port");
    app->frmGame_->camX_ = static_cast<int32_t>(wharf->x_) + 210;
    app->frmGame_->camY_ = static_cast<int32_t>(wharf->y_) + portViewDown;
    return std::string("set");
  });
}

// The boards' ink, (74, 49, 16), as the edges of its letters blend it into the board's face
// (247, 230, 181): the face itself and the map around do not pass.
bool BoardInk(int r, int g, int b) {
  const double t = (247 - r) / 173.0;
  const double dg = g - (230 - t * 181);
  const double db = b - (181 - t * 165);
  return t > 0.35 && t < 1.05 && dg * dg < 50 && db * db < 50;
}

// The gold of the quest counts' letters and digits, which no board holds.
bool CountGold(int r, int g, int b) { return r > 230 && g > 150 && g < 225 && b < 110; }

// Wherever the view stands, the voyage office's quest count ran onto the corner of the King's
// hall's board ("QUEST" over the end of "King's hall"); it now stands between the two boards.
// Hung lower to stay in view, the hall's board landed on the office's row 60 pixels beside it, and
// the two names ran into each other ("King's ha|lVoyage office"); the office's board now hangs
// lower with it and the two keep their rows. Both in either language.
TEST_F(Campaign, TheHomePortsBoardsAndQuestCountsStandClearOfEachOther) {
  struct View {
    int32_t down;
    std::vector<ShotCheck> shots;
  };
  const std::vector<View> views = {
      {110,
       {
           {"boards.png", "the office's count on the corner of the hall's board", 144, 58, 162, 67,
            CountGold, 0, 0},
           {"boards.png", "the office's count below the hall's board", 142, 67, 172, 77, CountGold,
            10, 100},
       }},
      {137,
       {
           {"boards.png", "the hall's name on its row", 90, 48, 150, 62, BoardInk, 60, 400},
           {"boards.png", "another name on the hall's row, right of it", 156, 48, 216, 62, BoardInk,
            0, 0},
           {"boards.png", "the office's name a row lower", 156, 78, 216, 92, BoardInk, 60, 400},
       }},
  };
  for (const char* locale : {"", "ja_JP.UTF-8"}) {
    std::optional<test_support::InLocale> inLocale;
    if (locale[0] != 0) inLocale.emplace(locale);
    for (const View& view : views) {
      portViewDown = view.down;
      EXPECT_TRUE(PlayLand("port_boards", "murmur_isles", AddPortViewValues, false, view.shots))
          << "the view " << view.down << " below the port's top, locale '" << locale << "'";
    }
  }
}

// From the Amber Atolls' courses at Ambertown, where the five have mastered their first jobs and
// the king's award for it has brought the melee school: home, the brig's prisoners handed over,
// the king's hall, and the school set down from the building catalogue and built.
TEST_F(Campaign, AMeleeSchoolFromTheKingsAwardForJobsMastered) {
  EXPECT_TRUE(PlayLand("schoolroom", "amber_courses", AddMiddleLandValues, false));
}

// From the Amber Atolls' courses at Ambertown, where the five sleep in the rooms bought in the
// straits: home, a hammock room bought in the building catalogue and built, and a hand of the
// tavern's second tier hired, who comes aboard tired, goes to that room, rebuilds it into the
// sailcloth hammocks that its tier sleeps in, sleeps there and keeps it; the hands of the first
// tier keep their rooms.
TEST_F(Campaign, AHandOfTheSecondTierSleepsInTheSailclothHammocksItsTierNames) {
  // The crew of that save are housed and rested, so the only one to go to bed is the new hand:
  // its room stands built before it comes aboard, or it sleeps homeless and never tires again.
  EXPECT_TRUE(PlayLand("better_bed", "amber_courses", AddMiddleLandValues, false));
}

// From the campaign's end at Whalebone Haven: the hunting missions that the crew's hunts have
// started, their list scrolled by the keys, and the hunting status.
TEST_F(Campaign, TheHuntingMissionsOfTheCampaignsEnd) {
  // Scrolled down, both lists still fill their windows: the rows stood a scrolled row's height
  // too high for each row scrolled past, and the lists' lower rows were left empty.
  auto cellEdge = [](int r, int g, int b) { return r == 41 && g == 109 && b == 231; };
  // Each row's NEW badge stands whole in its row: centred on the row's top, it hung over the
  // foot of the row above, and the first row's was cut in half by the list's edge.
  auto red = [](int r, int g, int b) { return r > 170 && g < 90 && b < 90; };
  const std::vector<ShotCheck> shots = {
      {"missions.png", "the first row's badge", 40, 26, 90, 44, red, 180, 400},
      {"missions.png", "the second row's badge over the first row", 40, 60, 90, 72, red, 0, 0},
      {"missions_down.png", "the picture cells of the scrolled list's lower rows", 4, 140, 60, 210,
       cellEdge, 100, 400},
      {"status_down.png", "the picture cells of the scrolled status's lower rows", 4, 140, 60, 210,
       cellEdge, 100, 400},
  };
  EXPECT_TRUE(PlayLand("hunting_missions", "whale_graveyard", AddMiddleLandValues, false, shots));
}

// The middle lands' values, and whether the top screen's list has left its first row.
void AddListMovedValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  driver.AddValue("list-moved", [] {
    Ptr<marrowtide::form::SubForm> top =
        Cast<marrowtide::form::SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm());
    return std::string(top != nullptr && (top->scrollValue_ > 0 || top->camY_ > 0) ? "yes" : "no");
  });
}

// The hunting missions' list at the campaign's end is dragged by its rows: the drag shows the
// last mission, where the rows took the finger as a choice and opened the prize of the row it
// left; a tap on a row still opens its prize.
TEST_F(Campaign, TheHuntingMissionsAreDraggedByTheirRows) {
  EXPECT_TRUE(PlayLand("hunting_missions_drag", "whale_graveyard", AddListMovedValues, false));
}

// The middle lands' values, and where the walk's battle stands: "ending" once its end begins to
// darken the band, "on" before, "none" without a battle.
void AddBattleViewValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  driver.AddValue("battle-end", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    Ptr<marrowtide::game::SearchCourse> walk = player ? player->searchCourse_ : nullptr;
    if (walk == nullptr || walk->battle_ == nullptr) return std::string("none");
    Ptr<marrowtide::game::SearchBattle> battle = walk->battle_;
    if (battle->script_->Size() == 0) return std::string("on");
    const Array<int32_t> head = battle->script_->ElementAt(0);
    const bool ending = head[0] == marrowtide::game::SearchBattle::SCR_BATTLE_END && head[4] > 0;
    return std::string(ending ? "ending" : "on");
  });
  // "lifted" while a chest the walk found stands at the top of its lift, "none" otherwise.
  driver.AddValue("walk-chest", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    Ptr<marrowtide::game::SearchCourse> walk = player ? player->searchCourse_ : nullptr;
    if (walk == nullptr) return std::string("none");
    for (const Array<int32_t>& e : *walk->effect_) {
      if (e[0] == marrowtide::game::SearchCourse::EFF_TYPE_GET_CASKET && e[3] == 1) {
        return std::string("lifted");
      }
    }
    return std::string("none");
  });
}

// From the Amber Atolls' first call at Ambertown: the cheering drum bought at the recommended shop,
// and a walk of the Amber dunes whose first battle is cheered in its own view, a cheer command
// fired and the cannon shot, and then the walk's next find, a chest lifted over the walker's head;
// then a raid on Bart's flagship, whose captain's battle the drum lets the player cheer.
TEST_F(Campaign, ACourseWalksBattleIsCheeredInItsOwnView) {
  // The ship's cannon stands on the left of its button, above the soft keys' bar: drawn from its
  // deck sheet, which stands on a cell's corner, it lay under the bar.
  auto slate = [](int r, int g, int b) {
    return (r == 140 && g == 147 && b == 176) || (r == 95 && g == 98 && b == 133) ||
           (r == 63 && g == 58 && b == 92) || (r == 188 && g == 197 && b == 214);
  };
  // The chest that the walk finds is lifted alone: the sheet's other layers, a big and a small
  // heart and the other kind of chest, were drawn over it.
  auto heart = [](int r, int g, int b) {
    return (r == 184 && g == 56 && b == 120) || (r == 240 && g == 106 && b == 160);
  };
  // The enemy team's level stands under its name once the team stands: a long name's box is held
  // inside the screen then, and the level with it.
  auto levelBlue = [](int r, int g, int b) {
    return (r == 133 && g == 205 && b == 250) || (r == 90 && g == 156 && b == 240) ||
           (r == 194 && g == 234 && b == 255);
  };
  // The dunes' sun is a round cream disc with a small white glint: it was a white block that
  // read as a fault of the picture under the band's gauge.
  auto white = [](int r, int g, int b) { return r == 255 && g == 255 && b == 255; };
  auto cream = [](int r, int g, int b) { return r == 254 && g == 251 && b == 234; };
  const std::vector<ShotCheck> shots = {
      {"team_name.png", "the enemy's level under its name", 185, 56, 235, 72, levelBlue, 30, 200},
      {"walk_in.png", "white of the dunes' sun", 0, 40, 40, 80, white, 0, 16},
      {"walk_in.png", "the dunes' sun's disc", 0, 40, 40, 80, cream, 100, 400},
      {"level_in.png", "the cannon on its button", 80, 208, 112, 236, slate, 100, 400},
      {"ball.png", "the cannon on its button as it fires", 80, 208, 112, 236, slate, 100, 400},
      {"chest.png", "the found iron chest", 20, 30, 100, 70, slate, 40, 200},
      {"chest.png", "the hearts over the found chest", 20, 30, 100, 70, heart, 0, 0},
      {"captains_battle.png", "the cheer bar's points", 5, 199, 43, 227,
       [](int r, int g, int b) { return r == 52 && g == 125 && b == 255; }, 600, 1064},
  };
  EXPECT_TRUE(PlayLand("battle_views", "amber_atolls", AddBattleViewValues, false, shots));
}

void AddMenuListValues(scenario::Driver& driver) {
  AddMiddleLandValues(driver);
  driver.AddValue("auto-save", [] {
    return std::string(AppData::GetInstance()->AutoSave() ? "started" : "refused");
  });
  // The cheering drum of the medal shop, as bought: the cheer battles open.
  driver.AddValue("drum", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
      if (app->medalList_[i]->type_ == marrowtide::data::MedalItem::TYPE_CHEER_BATTLE) {
        app->medalList_[i]->buyCount_ = 1;
      }
    }
    return std::string(app->player_->CheerBattleEnable() ? "bought" : "none");
  });
  // The power-up items' weekly bonus runs every day from now on.
  driver.AddValue("power-up-week", [] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->weeklyBonusList_.Length(); ++i) {
      if (app->weeklyBonusList_[i]->type_ == 8) app->weeklyBonusList_[i]->script_ = nullptr;
    }
    app->player_->RefreshWeeklyBonus();
    return std::string(app->player_->CheckWeeklyBonus(8) ? "running" : "none");
  });
  driver.AddValue("cheer-battle", [] {
    return std::to_string(AppData::GetInstance()->save_->ints[AppData::SAVEI_CHEER_BATTLE]);
  });
  // A brig of ten cells, so that its list is longer than it shows.
  driver.AddValue("brig-rows", [] {
    AppData::GetInstance()->player_->prizonCrewMax_->Set(10);
    return std::to_string(AppData::GetInstance()->player_->prizonCrewMax_->Get());
  });
}

// The main menu's lists at the campaign's end, with a crew, captives, missions and belongings, and
// the crew orders' cheer button, lit while the cheer battles are on and grey once a tap switches
// them off. The power-up items' weekly bonus shows its gift box in the power-up row, between the
// caption and the count; placed from the row's top it stood on that top, over the crew list's
// count, under the row's badge. The bar's buttons, the lit one and their NEW badges stand below
// the lists' feet: the leader band's lower edge and the belongings' last row show whole, where
// the taller buttons covered both. Then an automatic save, which shows its mark, the logbook and
// quill, for one frame before it saves.
TEST_F(Campaign, TheMainMenusListsAtTheCampaignsEnd) {
  auto pages = [](int r, int g, int b) { return r > 230 && g > 210 && b > 170; };
  auto gold = [](int r, int g, int b) { return r > 220 && g > 170 && b < 90; };
  auto red = [](int r, int g, int b) { return r > 170 && g < 90 && b < 90; };
  auto warm = [](int r, int, int b) { return r > 170 && b < 90; };
  auto bandEdge = [](int r, int g, int b) { return r == 10 && g == 61 && b == 109; };
  auto rowEdge = [](int r, int g, int b) { return r == 56 && g == 115 && b == 227; };
  const std::vector<ShotCheck> shots = {
      {"crew_orders.png", "the leader band's lower edge", 0, 205, 240, 206, bandEdge, 220, 240},
      {"belongings.png", "the last row's lower edge", 0, 206, 240, 207, rowEdge, 140, 240},
      {"crew_orders.png", "the gift box in the power-up row", 150, 115, 172, 135, red, 30, 200},
      {"crew_orders.png", "the gift box over the crew list's count", 175, 95, 201, 107, warm, 0, 5},
      {"crew_orders.png", "the cheer button, lit", 0, 160, 36, 200, gold, 200, 800},
      {"crew_orders_cheer.png", "the cheer button, switched off", 0, 160, 36, 200, gold, 0, 10},
      {"save_0.png", "the saving mark's pages", 195, 225, 235, 250, pages, 80, 400},
      {"save_1.png", "the deck once saved", 195, 225, 235, 250, pages, 0, 10},
  };
  EXPECT_TRUE(PlayLand("main_menu_lists", "whale_graveyard", AddMenuListValues, false, shots));
}

// The main menu's bar in a window no larger than the game area, where the soft keys stand over
// its sides and the bar is drawn at the ratio of the room between them: scaled about its place,
// the bar stands at the game area's foot, and a tap where its items button shows focuses that
// button. Scaled about the game area's corner, the bar stood over the lists' middle rows, and its
// touch areas lay off its faces.
TEST_F(Campaign, TheMainMenusBarAtTheSideKeysRatio) {
  // The soft keys' columns are 18 pixels wide there: the bar takes the 204 between them, its
  // crew button at x 100 to 138 and its items button at 140 to 172.
  auto face = [](int r, int g, int b) { return r == 90 && g == 156 && b == 240; };
  auto lit = [](int r, int g, int b) { return r == 133 && g == 205 && b == 250; };
  const std::vector<ShotCheck> shots = {
      {"crew_orders.png", "the crew button, lit", 104, 222, 134, 236, lit, 60, 300},
      {"belongings.png", "the faces at the game area's foot", 0, 220, 240, 240, face, 250, 2000},
      {"belongings.png", "a face over the lists", 20, 40, 220, 215, face, 0, 0},
      {"belongings.png", "the items button, lit", 144, 222, 168, 236, lit, 40, 300},
      {"belongings.png", "the crew button, lit", 104, 222, 134, 236, lit, 0, 0},
  };
  const test_support::InWindow window("240x240");
  EXPECT_TRUE(PlayLand("menu_bar_small_window", "whale_graveyard", AddMenuListValues, false, shots,
                       240, 240));
}

// Lists at the campaign's end. In the belongings' item list, where every item is still new, each
// row's NEW badge stands whole at the row's left, over the icon: centred on the list's edge, the
// clip cut it down to its last letter. In the brig's list, a captive's name starts past his level's
// two tiny digits, which it ran under, and a captive dragged half out of the list is cut at its
// edge.
TEST_F(Campaign, TheListsRowsShowTheirMarksWholeAtTheCampaignsEnd) {
  auto red = [](int r, int g, int b) { return r > 170 && g < 90 && b < 90; };
  // The shortcuts to the shop's larger stock and, on the gear tab, to the crew's equipment stand
  // below the list's right end, beside the lower box: centred on the box's top, the upper half of
  // the first covered the last row's count.
  auto outline = [](int r, int g, int b) { return r == 42 && g == 27 && b == 61; };
  // Black text softened on the chosen row's orange.
  auto ink = [](int r, int g, int b) { return r > 90 && r < 215 && g < r && g < 170 && b < 100; };
  // Anything but the window's pale paper: the brig's list dragged half a row up cuts the first
  // captive's figure at its top, which stood over the column names in its own clip.
  auto figure = [](int r, int g, int b) { return r < 200 || g < 200 || b < 190; };
  const std::vector<ShotCheck> shots = {
      {"items.png", "the first row's badge right of the list's edge", 22, 50, 36, 65, red, 60, 220},
      {"items.png", "the shop's shortcut over the last row's count", 220, 200, 236, 211, outline, 0,
       0},
      {"gear.png", "the equipment's shortcut over the last row's count", 220, 164, 236, 177,
       outline, 0, 0},
      {"captives.png", "the name over the level's digits", 64, 91, 71, 101, ink, 0, 1},
      {"captives.png", "the captive's name", 72, 91, 110, 101, ink, 15, 200},
      {"captives_drag.png", "the raider's figure above the list", 24, 78, 48, 85, figure, 0, 0},
  };
  EXPECT_TRUE(PlayLand("list_rows", "whale_graveyard", AddMenuListValues, false, shots));
}

// The maps at the campaign's end: the deck, both storeys and the world map with the cursor moved
// over it.
TEST_F(Campaign, TheMapsAtTheCampaignsEndShowTheirChips) {
  // The guide stands at the player's helm, its green head over the wheel's rim: the helm's
  // helmsman record had no size, so the wheel turned with nobody at it.
  const auto green = [](int r, int g, int b) {
    return g > 120 && r < 120 && b < 110 && g - r > 50;
  };
  const std::vector<ShotCheck> shots = {
      {"deck.png", "the guide at the helm", 100, 130, 140, 170, green, 40, 200},
  };
  EXPECT_TRUE(PlayLand("late_maps", "whale_graveyard", AddLastLandValues, false, shots));
}

// From the end of the Amber Atolls: a free battle by touch, from the free battles' ship on the
// world map to the battle won, its bonus, a beaten hand cashed in and the voyage home.
TEST_F(Campaign, AFreeBattleFromTheEndOfTheAmberAtolls) {
  // The entrance names the rival's rank in its own panel, which ends at row 225: the world map's
  // strip below, dimmed to (30, 50, 100), showed the foot of its own "Free pirate rank" line
  // under it. Its frame's edges lie outside the box.
  const auto lit = [](int r, int, int) { return r > 48; };
  const std::vector<ShotCheck> shots = {
      {"entrance.png", "the strip's rank line under the entrance's panel", 30, 226, 210, 234, lit,
       0, 0},
  };
  EXPECT_TRUE(PlayLand("free_battle", "amber_end", AddLastLandValues, false, shots));
}

// The same free battle by keys alone: the held arrows bring the world map's cursor onto the free
// battles' ship, and Return, Down and the soft keys lead through its entrance, the battle, the
// bonus, the bounty and the voyage home, in the smallest window, a tall one and a wide one.
TEST_F(Campaign, AFreeBattleIsFoughtByKeysAlone) {
  for (const char* size : {"240x280", "480x640", "800x480"}) {
    SCOPED_TRACE(size);
    const test_support::InWindow window(size);
    EXPECT_TRUE(PlayLand("free_battle_by_keys", "amber_end", AddLastLandValues, false));
  }
}

}  // namespace

// The Whalebone office's list of four courses, dragged as far as it goes, shows the last course
// at its window's foot: the drag went a row further and left the window's lower row empty.
TEST_F(Campaign, TheListsAreDraggedNoFurtherThanTheirLastRow) {
  EXPECT_TRUE(PlayLand("list_drags", "whale_graveyard", AddLastLandValues, false));
}
