// Every map of the content as the game reads, searches, records and draws it: the decks of the
// player's ship at each stage and its two storeys, every port at every level, and every land. The
// game boots to its title, which loads the tables and the pictures; the maps are then built with
// the game's own readers and searched with its own route search, and a screen of this test draws
// one of each kind through the depth-sorted renderer for its screenshot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/data/city.h"
#include "game/data/land.h"
#include "game/data/ship_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/wharf_chip_model.h"
#include "game/form/form_manager.h"
#include "game/ids/sheet_ids.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/state/app_data.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/form/form_base.h"
#include "library/app/i_application.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"

using marrowtide::game::map::DeckChip;
using marrowtide::game::map::DeckMap;
using marrowtide::game::map::GridPoint;
using marrowtide::game::map::LandChip;
using marrowtide::game::map::LandMap;
using marrowtide::game::map::MapBase;
using marrowtide::game::map::ShipInChip;
using marrowtide::game::map::ShipInMap;
using marrowtide::game::map::WharfChip;
using marrowtide::game::map::WharfMap;
using marrowtide::main::AppData;
using selka::tessel::ui::Graphics;

namespace {

// Whether the game's route search leads from one cell to the other: to the cell itself, or to a
// neighbour from which the cell lets itself be reached.
bool Reaches(Ptr<MapBase> map, GridPoint from, GridPoint to) {
  Array<int32_t> goal(2);
  map->GetRouteMap(MapBase::C3TYPE_DEFAULT, from.x, from.y, to.x, to.y, -1, false, goal);
  return goal[0] != -1 && std::abs(goal[0] - to.x) + std::abs(goal[1] - to.y) <= 1;
}

template <typename Save>
std::vector<int8_t> Bytes(Save save) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(out);
  save(Ptr<java::io::DataOutputStream>(os));
  os->Flush();
  const Array<int8_t> bytes = out->ToByteArray();
  return std::vector<int8_t>(bytes.Data(), bytes.Data() + bytes.Length());
}

Ref<java::io::DataInputStream> Reader(const std::vector<int8_t>& bytes) {
  Array<int8_t> array(static_cast<int32_t>(bytes.size()));
  for (int32_t i = 0; i < array.Length(); ++i) array[i] = bytes[static_cast<size_t>(i)];
  return New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(array));
}

// Collects what fails, one line each; "ok" when nothing does.
class Problems {
 public:
  void Check(bool holds, const std::string& what) {
    if (!holds) out_ << what << "\n";
  }
  std::string Text() const { return out_.str().empty() ? "ok" : out_.str(); }

 private:
  std::ostringstream out_;
};

// The play-through the maps see while they are checked or drawn: the decks keep their lists of
// buildings while a game runs, and the world map's tiles read the player's country. The title
// runs no play-through, so it is lent for the length of one call only.
Ref<marrowtide::game::Player>& Play() {
  static Ref<marrowtide::game::Player> play;
  return play;
}

template <typename F>
auto WithPlay(F f) {
  Ptr<AppData> app = AppData::GetInstance();
  if (Play() == nullptr) {
    Play() = New<marrowtide::game::Player>();
    Play()->countryIndex_ = 0;
  }
  Ref<marrowtide::game::Player> before = app->player_;
  app->player_ = Play();
  ScopeGuard restore([&] { app->player_ = before; });
  return f();
}

// A check that raises answers with the error, so that the scenario names it.
std::string Guarded(std::string (*check)(Ptr<AppData>)) {
  try {
    return WithPlay([&] { return check(AppData::GetInstance()); });
  } catch (const Exception& e) {
    return "raised " + e.ToString().ToUtf8();
  }
}

std::string CheckDecks(Ptr<AppData> app) {
  Problems p;
  const Array<int32_t> stages = app->shipList_[0]->deckMapID_;
  for (int32_t s = 0; s < stages.Length(); ++s) {
    const std::string name = "deck " + std::to_string(stages[s]);
    Ref<DeckMap> deck = DeckMap::Create(nullptr, stages[s], 0, 0);
    const GridPoint left{deck->connectPoint_[0][0], deck->connectPoint_[0][1]};
    const GridPoint right{deck->connectPoint_[1][0], deck->connectPoint_[1][1]};
    p.Check(Reaches(deck, left, right), name + ": no boarding route between the connect points");
    p.Check(Reaches(deck, left, {deck->GetWidthNum() - 1, 0}), name + ": far corner out of reach");
    const Array<Array<int32_t>> posts = deck->GetEnemyPos();
    for (int32_t k = 0; k < posts.Length(); ++k) {
      p.Check(Reaches(deck, right, {posts[k][1], posts[k][2]}),
              name + ": enemy post " + std::to_string(k) + " out of reach");
    }
    p.Check(deck->GetCannonChip(3)->Size() > 0 && deck->GetCannonChip(1)->Size() > 0,
            name + ": cannons on both sides");
    p.Check(deck->doorChips_->Size() > 0, name + ": a door");
    // The record reads back to the same bytes, with every building on its cells again.
    const std::vector<int8_t> first = Bytes([&](auto os) { deck->Save(os); });
    Ref<DeckMap> loaded = DeckMap::Load(Reader(first));
    loaded->LoadFinal();
    p.Check(Bytes([&](auto os) { loaded->Save(os); }) == first, name + ": record differs");
    p.Check(loaded->objChips_->Size() == deck->objChips_->Size(), name + ": buildings lost");
  }
  return p.Text();
}

std::string CheckStoreys(Ptr<AppData> app) {
  Problems p;
  const Array<int32_t> storeys = app->shipList_[0]->shipInMap_;
  for (int32_t level = 0; level < storeys.Length(); ++level) {
    const std::string name = "storey " + std::to_string(level);
    Ref<ShipInMap> map = ShipInMap::Create(storeys[level], level);
    map->UpdataMapInfo();
    Ref<java::util::Vector<ShipInChip>> stairs = New<java::util::Vector<ShipInChip>>();
    for (Ptr<ShipInChip> chip : *map->stairwayUpChips_) stairs->Add(chip);
    for (Ptr<ShipInChip> chip : *map->stairwayDownChips_) {
      if (!stairs->Contains(chip)) stairs->Add(chip);
    }
    p.Check(stairs->Size() == 4, name + ": four stairways");
    for (int32_t i = 0; i < map->GetHeightNum(); ++i) {
      for (int32_t j = 0; j < map->GetWidthNum(); ++j) {
        Ptr<ShipInChip> chip = map->GetAryChip(j, i);
        if (!chip->IsBuildParentChip() || chip->GetModel()->type_ == 1) continue;
        for (Ptr<ShipInChip> stair : *stairs) {
          // A visitor walks to any of the facility's front cells.
          bool reached = false;
          for (Ptr<ShipInChip> front : *chip->GetArriveChips()) {
            reached = reached || Reaches(map, {stair->GetAX(), stair->GetAY()},
                                         {front->GetAX(), front->GetAY()});
          }
          p.Check(reached, name + ": facility at " + std::to_string(j) + "," + std::to_string(i) +
                               " out of reach of the stairway at " +
                               std::to_string(stair->GetAX()) + "," +
                               std::to_string(stair->GetAY()));
        }
      }
    }
    const std::vector<int8_t> first = Bytes([&](auto os) { map->Save(os); });
    Ref<ShipInMap> loaded = ShipInMap::Load(Reader(first));
    loaded->LoadFinal();
    p.Check(Bytes([&](auto os) { loaded->Save(os); }) == first, name + ": record differs");
  }
  return p.Text();
}

std::string CheckPorts(Ptr<AppData> app) {
  Problems p;
  int32_t maps = 0;
  std::set<int32_t> distinct;
  for (int32_t c = 0; c < app->cityList_.Length(); ++c) {
    Ptr<marrowtide::data::City> city = app->cityList_[c];
    for (int32_t lv = 0; lv < city->wharfInfo_.Length(); ++lv) {
      const std::string name = "city " + std::to_string(c) + " level " + std::to_string(lv);
      // A plot shows the block of the city's level, which the map of that level is made for.
      const int32_t saved = city->lv_;
      city->lv_ = lv;
      Ref<WharfMap> map = WharfMap::Create(city->GetWharfInfo(lv)->mapIndex_);
      ++maps;
      distinct.insert(city->GetWharfInfo(lv)->mapIndex_);
      for (Ptr<WharfChip> plot : *map->parentChips_) {
        p.Check(Reaches(map, map->portPoint_, {plot->GetAX(), plot->GetAY() + 1}),
                name + ": plot at " + std::to_string(plot->GetAX()) + "," +
                    std::to_string(plot->GetAY()) + " out of reach of the jetty");
      }
      city->lv_ = saved;
    }
  }
  // Every port and every level of the home port has a map of its own.
  p.Check(maps > 0 && static_cast<int32_t>(distinct.size()) == maps,
          std::to_string(maps) + " port maps read, " + std::to_string(distinct.size()) +
              " of them distinct");
  return p.Text();
}

std::string CheckLands(Ptr<AppData> app) {
  Problems p;
  for (int32_t land = 0; land < app->landList_.Length(); ++land) {
    const std::string name = "land " + std::to_string(land);
    Ref<LandMap> map = LandMap::Create(app->landList_[land]->mapIndex_);
    if (map == nullptr) {
      p.Check(false, name + ": unreadable");
      continue;
    }
    for (int32_t i = 0; i < map->GetHeightNum(); ++i) {
      for (int32_t j = 0; j < map->GetWidthNum(); ++j) {
        Ptr<LandChip> chip = map->GetAryChip(j, i);
        const bool anchor = chip->searchID_ >= 0 && chip->searchParent_ == 0;
        if (anchor) {
          p.Check(Reaches(map, map->basePos_, {j, i}),
                  name + ": survey anchor at " + std::to_string(j) + "," + std::to_string(i));
        }
      }
    }
    // Every port is a tile on the shore: the ship reaches the water beside it.
    for (Ptr<LandChip> port : *map->portPoint_) {
      bool reached = false;
      for (const auto& d : AppData::DIRECT1) {
        Ptr<LandChip> next = map->GetAryChip(port->GetAX() + d[0], port->GetAY() + d[1]);
        reached = reached ||
                  (next != nullptr && Reaches(map, map->basePos_, {next->GetAX(), next->GetAY()}));
      }
      p.Check(reached, name + ": port at " + std::to_string(port->GetAX()) + "," +
                           std::to_string(port->GetAY()));
    }
    // Outside the grid nothing is found and nothing is raised.
    p.Check(!Reaches(map, map->basePos_, {map->GetWidthNum() + 3, -2}), name + ": outside");
    const std::vector<int8_t> first = Bytes([&](auto os) { map->Save(os); });
    Ref<LandMap> fresh = LandMap::Create(app->landList_[land]->mapIndex_);
    fresh->Load(Reader(first));
    p.Check(Bytes([&](auto os) { fresh->Save(os); }) == first, name + ": record differs");
  }
  return p.Text();
}

// A port dropped while someone still holds one of its cells leaves nothing behind once that goes.
std::string CheckPortReplaced(Ptr<AppData> app) {
  Collect();
  const int64_t before = LiveObjects();
  {
    Ref<WharfMap> map = WharfMap::Create(app->cityList_[0]->GetWharfInfo()->mapIndex_);
    Ref<WharfChip> held = map->GetAryChip(10, 3);
    map = WharfMap::Create(app->cityList_[0]->GetWharfInfo()->mapIndex_);
    map = nullptr;
    Collect();
    if (held->GetModel() == nullptr) return "the held cell lost its model";
  }
  Collect();
  return LiveObjects() == before ? "ok" : "objects left: " + std::to_string(LiveObjects() - before);
}

// The screen of this test: one map of a kind, drawn as the field draws it, with stand-in figures
// on some free cells so that walls, figures and railings show their order.
class MapView : public selka::tessel::form::FormBase {
 public:
  MapView() : FormBase(9001) {}
  void Draw(Ptr<Graphics> g) override {
    if (draw_) WithPlay([&] { draw_(g); });
  }
  std::function<void(Ptr<Graphics>)> draw_;
};

void DrawSorted(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  app->Zsort(AppData::ZLIST_NORMAL);
  app->DrawZSortObjects(g, AppData::ZLIST_NORMAL, -1, false);
  app->ClearZSortObjects(AppData::ZLIST_NORMAL);
}

// A stand-in figure at the centre of cell (x, y), sorting by the map's depth of that point.
void Figure(Ptr<MapBase> map, int32_t ofX, int32_t ofY, int32_t x, int32_t y, int32_t lift) {
  const GridPoint c = map->GetCellCenter(x, y);
  AppData::GetInstance()->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_GAME, 0,
                                           map->GetDepth(c.x, c.y),
                                           marrowtide::main::ResGame::RESGAME_SEB_CHARACTER, 0,
                                           ofX + c.x, ofY + c.y - lift, 0, -1, 255, nullptr);
}

class ContentMapsTest : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(ContentMapsTest, EveryMapIsSearchedRecordedAndDrawnAsTheGameDoes) {
  test_support::WholeGameDriver game("maps-");
  scenario::Driver& driver = game.driver;
  const std::filesystem::path& out = game.out;
  Ref<MapView> view;
  Ref<DeckMap> deck;
  Ref<ShipInMap> storey;
  Ref<WharfMap> port;
  Ref<LandMap> land;
  driver.AddValue("decks", [] { return Guarded(CheckDecks); });
  driver.AddValue("storeys", [] { return Guarded(CheckStoreys); });
  driver.AddValue("ports", [] { return Guarded(CheckPorts); });
  driver.AddValue("lands", [] { return Guarded(CheckLands); });
  driver.AddValue("port-replaced", [] { return Guarded(CheckPortReplaced); });
  auto show = [&](std::function<void(Ptr<Graphics>)> draw) {
    if (view == nullptr) {
      view = New<MapView>();
      marrowtide::form::FormManager::GetInstance()->ChangeCurrentForm(view, false);
    }
    view->draw_ = std::move(draw);
    return std::string("shown");
  };
  driver.AddValue("show-deck", [&] {
    deck = WithPlay([] {
      return DeckMap::Create(nullptr, AppData::GetInstance()->shipList_[0]->deckMapID_[2], 0, 0);
    });
    return show([&](Ptr<Graphics> g) {
      const int32_t ofX = 120 - 30, ofY = 60;
      deck->SetDrawArea(-ofX, -ofY - 100, 240, 480, 0, 0);
      deck->DrawBody(g, ofX, ofY);
      deck->RegistZSort(ofX, ofY);
      for (Ptr<DeckChip> chip : *deck->GetEmptyChip()) {
        if ((chip->GetAX() + chip->GetAY()) % 3 == 0) {
          Figure(deck, ofX, ofY, chip->GetAX(), chip->GetAY(), chip->GetHeight());
        }
      }
      DrawSorted(g);
    });
  });
  driver.AddValue("show-storey", [&] {
    storey = ShipInMap::Create(AppData::GetInstance()->shipList_[0]->shipInMap_[0], 0);
    storey->UpdataMapInfo();
    return show([&](Ptr<Graphics> g) {
      const int32_t ofX = 120 - 30, ofY = 40;
      storey->SetDrawArea(-ofX, -ofY, 240, 280, 0, 0);
      storey->DrawOffScreen(g, 0, 0, 240, 280, ofX, ofY);
      storey->RegistZSort(ofX, ofY);
      for (int32_t y = 0; y < storey->GetHeightNum(); y += 2) Figure(storey, ofX, ofY, 2, y, 0);
      DrawSorted(g);
    });
  });
  driver.AddValue("show-port", [&] {
    port = WharfMap::Create(AppData::GetInstance()->cityList_[0]->GetWharfInfo()->mapIndex_);
    return show([&](Ptr<Graphics> g) {
      const GridPoint centre = port->GetCellPos(port->GetWidthNum() - 6, port->GetHeightNum() / 2);
      const int32_t ofX = 120 - centre.x, ofY = 160 - centre.y;
      port->SetDrawArea(-ofX, -ofY, 240, 280, 0, 0, 0, 0, true);
      port->RegistZSort(ofX, ofY, 240, 280);
      for (int32_t y = 0; y < port->GetHeightNum(); ++y) {
        Ptr<WharfChip> chip = port->GetAryChip(port->GetWidthNum() - 4, y);
        if (chip->IsNullModel() || chip->GetModel()->walk_ == 1) continue;
        Figure(port, ofX, ofY, chip->GetAX(), chip->GetAY(), chip->GetHeight());
      }
      DrawSorted(g);
    });
  });
  driver.AddValue("show-land", [&] {
    Ptr<AppData> app = AppData::GetInstance();
    WithPlay([&] {
      land = LandMap::Create(app->landList_[0]->mapIndex_);
      Play()->landMap_ = land;
    });
    return show([&](Ptr<Graphics> g) {
      const GridPoint base = land->GetCellPos(land->basePos_.x, land->basePos_.y);
      const int32_t ofX = 120 - base.x, ofY = 140 - base.y;
      land->SetDrawArea(-ofX, -ofY, 240, 280, 0, 0);
      land->DrawOffScreen(g, 0, 0, 240, 280, ofX, ofY);
      land->RegistZSort(ofX, ofY, land->GetAryChip(land->basePos_.x, land->basePos_.y));
      DrawSorted(g);
    });
  });
  const scenario::Result result = driver.Run(
      "screen TitleForm 200\nwait 3000\n"
      "expect decks ok\nexpect storeys ok\nexpect ports ok\nexpect lands ok\n"
      "expect port-replaced ok\n"
      "expect show-deck shown\nframes 3\nscreenshot deck.png\nframes 1\n"
      "expect show-storey shown\nframes 3\nscreenshot storey.png\nframes 1\n"
      "expect show-port shown\nframes 3\nscreenshot port.png\nframes 1\n"
      "expect show-land shown\nframes 3\nscreenshot land.png\nframes 1\n");
  host::assets::SetRoot({});
  Play() = nullptr;
  view = nullptr;
  deck = nullptr;
  storey = nullptr;
  port = nullptr;
  land = nullptr;
  ASSERT_TRUE(result.passed) << result.Report();
  for (const char* shot : {"deck.png", "storey.png", "port.png", "land.png"}) {
    EXPECT_TRUE(std::filesystem::exists(out / shot)) << shot;
  }
  if (const char* keep = std::getenv("MT_KEEP_SHOTS")) {
    std::filesystem::copy(out, keep,
                          std::filesystem::copy_options::overwrite_existing |
                              std::filesystem::copy_options::recursive);
  }
  std::filesystem::remove_all(out);
}

}  // namespace
