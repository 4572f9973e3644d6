// The map and scene archives of the record store, read as the game reads them: the record
// unscrambled and opened as an archive, "list.inf" naming each model's file by its non-blank lines,
// each file split into header lines and a line a cell, and the scenes' sets loaded by their lists.
// Each kind is held to what the game's screens ask of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "library/io/jar_inflater.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/tools/pack/built_assets.h"
#include "tools/pack/content_error.h"
#include "tools/pack/map_source.h"
#include "tools/pack/palette.h"
#include "tools/pack/table.h"
#include "tools/pack/table_refs.h"

namespace fs = std::filesystem;
using marrowtide::main::ResourceIds;
using pack_test::BuiltAssetsTest;

namespace {

const fs::path CONTENT = fs::path(MT_SOURCE_DIR) / "content";

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos;
       start = at + 1, at = text.find(separator, start))
    pieces.push_back(text.substr(start, at - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

// The numbers of a line, each piece trimmed and parsed whole as the map reader parses it.
std::vector<int> Numbers(const std::string& line) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(line, '\t')) {
    const std::string value = Trim(piece);
    size_t used = 0;
    numbers.push_back(std::stoi(value, &used));
    EXPECT_EQ(used, value.size()) << "\"" << line << "\"";
  }
  return numbers;
}

// A map file: its lines after the header, read in order.
class MapFile {
 public:
  explicit MapFile(const std::string& text) : lines_(Split(text, '\n')) {}
  std::vector<int> Next() {
    if (at_ >= lines_.size()) {
      ADD_FAILURE() << "the file ends early";
      return {};
    }
    return Numbers(lines_[at_++]);
  }
  bool AtEnd() const { return at_ == lines_.size(); }

 private:
  std::vector<std::string> lines_;
  size_t at_ = 0;
};

// The models of a map archive by number: list.inf's non-blank lines, each the text of its entry.
std::vector<std::string> Models(int32_t record) {
  Array<String> files(ResourceIds::RSRES_END);
  for (int32_t i = 0; i < ResourceIds::RSRES_END; ++i)
    files[i] = String::FromUtf16(ResourceIds::RSFILENAMESS_RESOURCES[i]);
  selka::tessel::io::RecordStore::SetResourceFiles(files);
  const Array<uint8_t> data =
      selka::tessel::io::RecordStore::ReadRecord(marrowtide::main::SaveIds::RS_RESOURCE, record);
  EXPECT_FALSE(data.IsNull()) << "record " << record;
  if (data.IsNull()) return {};
  auto jar = New<selka::tessel::util::JarInflater>(data);
  auto text = [&](const std::string& name) {
    const Array<uint8_t> bytes = jar->GetData(String::FromUtf8(name));
    EXPECT_FALSE(bytes.IsNull()) << name;
    return bytes.IsNull() ? std::string()
                          : std::string(bytes.Data(), bytes.Data() + bytes.Length());
  };
  std::vector<std::string> models;
  for (const std::string& piece : Split(text("list.inf"), '\n'))
    if (!Trim(piece).empty()) models.push_back(text(Trim(piece)));
  jar->Close();
  return models;
}

// A master table of the content, its cells by column name.
class Table {
 public:
  explicit Table(const std::string& name)
      : source_(marrowtide::pack::ParseTable(
            marrowtide::pack::ReadFile((CONTENT / "tables" / (name + ".tsv")).string()),
            name + ".tsv", name)) {}
  int Rows() const { return static_cast<int>(source_.rows.size()); }
  std::string Cell(int row, const std::string& column) const {
    for (size_t i = 0; i < source_.columns.size(); ++i)
      if (source_.columns[i].name == column)
        return source_.rows.at(static_cast<size_t>(row)).cells[i];
    ADD_FAILURE() << "no column " << column;
    return "";
  }
  int Number(int row, const std::string& column) const { return std::stoi(Cell(row, column)); }
  // A list cell as numbers; references are places of their own table, looked up by key.
  std::vector<int> List(int row, const std::string& column, const Table* of = nullptr) const {
    std::vector<int> values;
    std::istringstream words(Cell(row, column));
    for (std::string word; words >> word;) {
      if (word[0] == '@') {
        const std::string key = word.substr(word.find('.') + 1);
        values.push_back(of ? of->Place(key) : Place(key));
      } else {
        values.push_back(std::stoi(word));
      }
    }
    return values;
  }
  int Place(const std::string& key) const {
    const auto found = source_.keys.find(key);
    EXPECT_NE(found, source_.keys.end()) << key;
    return found == source_.keys.end() ? -1 : found->second;
  }

 private:
  marrowtide::pack::TableSource source_;
};

struct Cell {
  int model = -1, floor = 0, slope = 0, wall = 0, plain = 1, object = -1;
};

// Which sides a deck object closes, by direction (up, right, down, left): 1 and 3 close.
std::vector<int> Walls(const Table& objects, int object) {
  std::vector<int> sides = objects.List(object, "walkMap");
  for (int& side : sides) side = side == 1 || side == 3;
  return sides;
}

// The deck's cells reachable from (c, r) by the deck's own rule: into a cell with a walkable model
// or a building, through sides that neither building closes, between cells of one height.
std::set<std::pair<int, int>> Reachable(const std::vector<std::vector<Cell>>& deck,
                                        const Table& chips, const Table& objects, int c, int r) {
  const int rows = static_cast<int>(deck.size()), cols = static_cast<int>(deck[0].size());
  const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
  std::set<std::pair<int, int>> seen = {{c, r}};
  std::deque<std::pair<int, int>> queue = {{c, r}};
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    const Cell& here = deck[static_cast<size_t>(y)][static_cast<size_t>(x)];
    for (int d = 0; d < 4; ++d) {
      const int nx = x + dc[d], ny = y + dr[d];
      if (nx < 0 || ny < 0 || nx >= cols || ny >= rows || seen.count({nx, ny})) continue;
      const Cell& next = deck[static_cast<size_t>(ny)][static_cast<size_t>(nx)];
      if (next.model >= 0 && chips.Number(next.model, "walk") == 1) continue;
      if (next.model < 0 && next.object < 0) continue;
      if (here.object >= 0 && Walls(objects, here.object)[static_cast<size_t>(d)]) continue;
      if (next.object >= 0 && Walls(objects, next.object)[static_cast<size_t>((d + 2) % 4)])
        continue;
      if (here.plain != next.plain) continue;
      seen.insert({nx, ny});
      queue.push_back({nx, ny});
    }
  }
  return seen;
}

// Every deck of the player's ship: the boarding cells walkable, railed, free and joined; the
// boss and enemy posts on free walkable cells; a door, a helm and cannons on both sides; the
// far corner (width - 1, 0), where things go overboard, within reach.
TEST_F(BuiltAssetsTest, EveryDeckOfThePlayersShipCanBeBoardedAndWorked) {
  const Table ships("ship"), chips("deck_chip"), objects("deck_obj");
  const std::vector<std::string> decks = Models(ResourceIds::RSRES_DECK_MAP);
  const std::vector<int> stages = ships.List(0, "deckMapID");
  ASSERT_FALSE(stages.empty());
  for (const int model : stages) {
    SCOPED_TRACE("deck model " + std::to_string(model));
    ASSERT_LT(model, static_cast<int>(decks.size()));
    MapFile file(decks[static_cast<size_t>(model)]);
    const std::vector<int> size = file.Next();
    ASSERT_EQ(size.size(), 2u);
    const std::vector<int> connect = file.Next(), boss = file.Next(), posts = file.Next();
    ASSERT_EQ(connect.size(), 4u);
    ASSERT_EQ(boss.size(), 2u);
    std::vector<std::vector<Cell>> deck(static_cast<size_t>(size[1]),
                                        std::vector<Cell>(static_cast<size_t>(size[0])));
    std::map<int, int> types;
    for (auto& row : deck)
      for (Cell& cell : row) {
        const std::vector<int> f = file.Next();
        ASSERT_EQ(f.size(), 6u);
        cell = {f[0], f[1], f[2], f[3], f[4], f[5]};
        EXPECT_TRUE(cell.model >= -1 && cell.model < chips.Rows());
        EXPECT_TRUE(cell.object >= -1 && cell.object < objects.Rows());
        EXPECT_TRUE(cell.plain == 0 || cell.plain == 1);
        if (cell.object >= 0) ++types[objects.Number(cell.object, "type")];
      }
    EXPECT_TRUE(file.AtEnd()) << "more lines than cells";
    auto at = [&](int c, int r) -> const Cell& {
      EXPECT_TRUE(c >= 0 && r >= 0 && c < size[0] && r < size[1]) << c << "," << r;
      return deck.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
    };
    auto freeWalkable = [&](int c, int r) {
      const Cell& cell = at(c, r);
      return cell.model >= 0 && chips.Number(cell.model, "walk") != 1 && cell.object < 0;
    };
    for (int side = 0; side < 2; ++side) {
      const int c = connect[static_cast<size_t>(side * 2)],
                r = connect[static_cast<size_t>(side * 2 + 1)];
      EXPECT_TRUE(freeWalkable(c, r)) << "connect point " << side;
      EXPECT_NE(chips.Number(at(c, r).model, "slopeSeb"), -1) << "connect point " << side;
    }
    EXPECT_LT(connect[0], connect[2]);
    const auto reach = Reachable(deck, chips, objects, connect[0], connect[1]);
    EXPECT_TRUE(reach.count({connect[2], connect[3]})) << "no route between the connect points";
    EXPECT_TRUE(reach.count({size[0] - 1, 0})) << "the far corner is out of reach";
    EXPECT_TRUE(freeWalkable(boss[0], boss[1])) << "boss";
    ASSERT_FALSE(posts.empty());
    size_t p = 1;
    for (int n = 0; n < posts[0]; ++n) {
      ASSERT_LT(p, posts.size());
      const int m = posts[p];
      ASSERT_GE(m, 2);
      ASSERT_LE(p + 1 + static_cast<size_t>(m), posts.size());
      EXPECT_TRUE(freeWalkable(posts[p + 1], posts[p + 2])) << "enemy post " << n;
      EXPECT_TRUE(reach.count({posts[p + 1], posts[p + 2]})) << "enemy post " << n;
      p += 1 + static_cast<size_t>(m);
    }
    EXPECT_EQ(p, posts.size()) << "the enemy posts line has numbers left over";
    EXPECT_GE(posts[0], 1);
    EXPECT_GT(types[0], 0) << "no left cannon";
    EXPECT_GT(types[1], 0) << "no right cannon";
    EXPECT_GT(types[7], 0) << "no helm";
    EXPECT_GT(types[12], 0) << "no door";
  }
}

// Both storeys of the player's ship have one size and floor in their corners, which become the
// stairways; every facility stands on the last cell of its block, with floor on the rest, inside
// the map and beside a free cell, and no other cell names the stairway.
TEST_F(BuiltAssetsTest, TheStoreysOfThePlayersShipLeaveTheirCornersToTheStairways) {
  const Table ships("ship"), models("ship_in_chip");
  const std::vector<std::string> storeys = Models(ResourceIds::RSRES_SHIP_IN_MAP);
  const std::vector<int> used = ships.List(0, "shipInMap");
  ASSERT_EQ(used.size(), 2u);
  const int floor = models.Place("floor"), stairway = models.Place("stairway");
  std::vector<int> first;
  for (const int model : used) {
    SCOPED_TRACE("storey model " + std::to_string(model));
    ASSERT_LT(model, static_cast<int>(storeys.size()));
    MapFile file(storeys[static_cast<size_t>(model)]);
    const std::vector<int> size = file.Next();
    ASSERT_EQ(size.size(), 2u);
    if (first.empty()) first = size;
    EXPECT_EQ(size, first) << "the storeys differ in size";
    const int w = size[0], h = size[1];
    std::vector<std::vector<int>> cells(static_cast<size_t>(h),
                                        std::vector<int>(static_cast<size_t>(w)));
    for (auto& row : cells)
      for (int& cell : row) {
        const std::vector<int> f = file.Next();
        ASSERT_EQ(f.size(), 2u);
        cell = f[0];
        EXPECT_TRUE(cell >= 0 && cell < models.Rows()) << cell;
      }
    EXPECT_TRUE(file.AtEnd()) << "more lines than cells";
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        const int m = cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
        const bool corner = (c == 0 || c == w - 1) && (r == 0 || r == h - 1);
        if (corner) {
          EXPECT_EQ(m, floor) << "corner " << c << "," << r;
        }
        EXPECT_NE(m, stairway) << "a stairway that leads nowhere at " << c << "," << r;
        if (models.Number(m, "type") == 0) continue;
        const int bw = models.Number(m, "sizeW"), bh = models.Number(m, "sizeH");
        ASSERT_TRUE(c - bw + 1 >= 0 && r - bh + 1 >= 0)
            << "block outside the map at " << c << "," << r;
        bool free = false;
        for (int y = r - bh + 1; y <= r; ++y)
          for (int x = c - bw + 1; x <= c; ++x) {
            if (x != c || y != r) {
              EXPECT_EQ(cells[static_cast<size_t>(y)][static_cast<size_t>(x)], floor);
            }
            const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
            for (int d = 0; d < 4; ++d) {
              const int nx = x + dx[d], ny = y + dy[d];
              if (nx < c - bw + 1 || nx > c || ny < r - bh + 1 || ny > r)
                free =
                    free || (nx >= 0 && ny >= 0 && nx < w && ny < h &&
                             models.Number(cells[static_cast<size_t>(ny)][static_cast<size_t>(nx)],
                                           "type") == 0);
            }
          }
        EXPECT_TRUE(free) << "no free cell beside the facility at " << c << "," << r;
      }
  }
}

// Every land's map: its own number first; every port of the land but the home port on a port
// tile beside open water; each survey area with its cells and one anchor; the home base, the
// pirates and the anchors on water that the ship reaches from the home base, the home base and
// anchors three cells apart at least, as each claims the cells around it.
TEST_F(BuiltAssetsTest, EveryLandCanBeSailedToItsPortsAndSurveyAreas) {
  const Table lands("land"), tiles("land_chip"), cities("city"), areas("land_area"), ships("ship");
  const std::vector<std::string> maps = Models(ResourceIds::RSRES_LAND_MAP);
  ASSERT_GT(lands.Rows(), 0);
  for (int land = 0; land < lands.Rows(); ++land) {
    SCOPED_TRACE("land " + std::to_string(land));
    const int model = lands.Number(land, "mapIndex");
    ASSERT_LT(model, static_cast<int>(maps.size()));
    const std::vector<int> ports = lands.List(land, "citys", &cities);
    const std::vector<int> landAreas = lands.List(land, "area", &areas);
    const std::vector<int> pirates = lands.List(land, "pirate", &ships);
    MapFile file(maps[static_cast<size_t>(model)]);
    EXPECT_EQ(file.Next(), std::vector<int>{land});
    const std::vector<int> size = file.Next(), home = file.Next(), count = file.Next();
    ASSERT_EQ(size.size(), 2u);
    ASSERT_EQ(home.size(), 2u);
    ASSERT_EQ(count.size(), 1u);
    std::vector<std::vector<int>> pirateCells;
    for (int p = 0; p < count[0]; ++p) {
      pirateCells.push_back(file.Next());
      ASSERT_EQ(pirateCells.back().size(), 3u);
      EXPECT_TRUE(pirateCells.back()[2] >= 0 &&
                  pirateCells.back()[2] < static_cast<int>(pirates.size()));
    }
    const int w = size[0], h = size[1];
    std::vector<std::vector<std::vector<int>>> cells(static_cast<size_t>(h));
    for (auto& row : cells)
      for (int c = 0; c < w; ++c) {
        row.push_back(file.Next());
        const std::vector<int>& f = row.back();
        ASSERT_EQ(f.size(), 5u);
        EXPECT_TRUE(f[0] >= -1 && f[0] < tiles.Rows());
        EXPECT_TRUE(f[1] >= 0 && f[1] <= 5);
        EXPECT_TRUE(f[2] >= -1 && f[2] < static_cast<int>(ports.size()));
        EXPECT_TRUE(f[3] >= -1 && f[3] < static_cast<int>(landAreas.size()));
        EXPECT_TRUE(f[4] == 0 || f[4] == 1) << "anchor flag";
        if (f[4] == 0) {
          EXPECT_GE(f[3], 0) << "an anchor outside any area";
        }
      }
    EXPECT_TRUE(file.AtEnd()) << "more lines than cells";
    auto inside = [&](int c, int r) { return c >= 0 && r >= 0 && c < w && r < h; };
    auto cell = [&](int c, int r) -> const std::vector<int>& {
      return cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
    };
    auto water = [&](int c, int r) {
      return inside(c, r) && (cell(c, r)[0] < 0 || tiles.Number(cell(c, r)[0], "sea") != 1);
    };
    ASSERT_TRUE(water(home[0], home[1])) << "the home base is not on water";
    std::set<std::pair<int, int>> reach = {{home[0], home[1]}};
    std::deque<std::pair<int, int>> queue = {{home[0], home[1]}};
    const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
    while (!queue.empty()) {
      const auto [c, r] = queue.front();
      queue.pop_front();
      for (int d = 0; d < 4; ++d)
        if (water(c + dc[d], r + dr[d]) && reach.insert({c + dc[d], r + dr[d]}).second)
          queue.push_back({c + dc[d], r + dr[d]});
    }
    for (const auto& pirate : pirateCells)
      EXPECT_TRUE(reach.count({pirate[0], pirate[1]})) << "pirate " << pirate[2];

    std::map<int, std::vector<std::pair<int, int>>> anchors;
    std::map<int, int> areaCells;
    std::set<int> portsOnMap;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        const std::vector<int>& f = cell(c, r);
        if (f[3] >= 0) ++areaCells[f[3]];
        if (f[3] >= 0 && f[4] == 0) anchors[f[3]].push_back({c, r});
        if (f[2] >= 0 && f[0] >= 0 && tiles.Number(f[0], "port") == 0) {
          bool open = false;
          for (int d = 0; d < 4; ++d) open = open || reach.count({c + dc[d], r + dr[d]}) > 0;
          EXPECT_TRUE(open) << "port " << f[2] << " has no water that the ship reaches";
          portsOnMap.insert(f[2]);
        }
      }
    for (size_t i = 0; i < ports.size(); ++i)
      if (ports[i] != 0) {
        EXPECT_TRUE(portsOnMap.count(static_cast<int>(i))) << "no port tile for port " << i;
      }
    std::vector<std::pair<int, int>> claims = {{home[0], home[1]}};
    for (size_t a = 0; a < landAreas.size(); ++a) {
      const int area = static_cast<int>(a);
      EXPECT_GT(areaCells[area], 0) << "area " << area << " has no cells";
      ASSERT_EQ(anchors[area].size(), 1u) << "area " << area << " needs one anchor";
      const auto anchor = anchors[area][0];
      EXPECT_TRUE(reach.count(anchor)) << "the anchor of area " << area << " is out of reach";
      for (const auto& other : claims)
        EXPECT_GE(
            std::max(std::abs(other.first - anchor.first), std::abs(other.second - anchor.second)),
            3)
            << "the anchor of area " << area << " is too close";
      claims.push_back(anchor);
    }
  }
}

// Every port map of every city level: its city and level first; more than the eight columns that
// lie beyond the view; the mooring cell on the jetty in the last column, 64 px up like a deck;
// every plot of the level placed once on a cell of its own, and the cell in front of it, where the
// crew arrive, reached from the mooring without a hidden cell; one cell standing for each hidden
// part of the level; no water without a tile.
TEST_F(BuiltAssetsTest, EveryPortMapReachesItsPlotsFromTheMooring) {
  const Table cities("city"), tiles("wharf_chip");
  const std::vector<std::string> maps = Models(ResourceIds::RSRES_WHARF_MAP);
  const int heights[4] = {0, 8, 36, 64};
  for (int city = 0; city < cities.Rows(); ++city) {
    const std::vector<int> levels = cities.List(city, "maps");
    const std::vector<std::string> levelPlots = Split(cities.Cell(city, "areas"), ';');
    const std::vector<std::string> levelHides = Split(cities.Cell(city, "hides"), ';');
    for (size_t level = 0; level < levels.size(); ++level) {
      SCOPED_TRACE("city " + std::to_string(city) + " level " + std::to_string(level));
      ASSERT_LT(levels[level], static_cast<int>(maps.size()));
      std::istringstream plotWords(level < levelPlots.size() ? levelPlots[level] : "");
      size_t plotCount = 0, hideCount = 0;
      for (std::string word; plotWords >> word;) ++plotCount;
      std::istringstream hideWords(level < levelHides.size() ? levelHides[level] : "");
      for (std::string word; hideWords >> word;) ++hideCount;
      MapFile file(maps[static_cast<size_t>(levels[level])]);
      EXPECT_EQ(file.Next(), (std::vector<int>{city, static_cast<int>(level)}));
      const std::vector<int> size = file.Next(), port = file.Next(), count = file.Next();
      ASSERT_EQ(size.size(), 2u);
      ASSERT_EQ(port.size(), 2u);
      ASSERT_EQ(count.size(), 1u);
      const int w = size[0], h = size[1];
      EXPECT_GT(w, 8);
      EXPECT_GE(h, 2);
      std::vector<std::vector<int>> anchors;
      std::set<int> slots;
      for (int a = 0; a < count[0]; ++a) {
        anchors.push_back(file.Next());
        ASSERT_EQ(anchors.back().size(), 3u);
        EXPECT_TRUE(slots.insert(anchors.back()[2]).second) << "plot placed twice";
      }
      EXPECT_EQ(slots.size(), plotCount);
      if (!slots.empty()) {
        EXPECT_EQ(*slots.rbegin(), static_cast<int>(plotCount) - 1);
      }
      std::vector<std::vector<std::vector<int>>> cells(static_cast<size_t>(h));
      std::map<int, int> parents;
      for (auto& row : cells)
        for (int c = 0; c < w; ++c) {
          row.push_back(file.Next());
          const std::vector<int>& f = row.back();
          ASSERT_EQ(f.size(), 5u);
          EXPECT_TRUE(f[0] >= 0 && f[0] < tiles.Rows()) << "a cell with no tile";
          EXPECT_TRUE(f[1] >= 0 && f[1] <= 3);
          EXPECT_TRUE(f[3] >= -1 && f[3] < static_cast<int>(hideCount));
          if (f[3] >= 0 && f[4] == 0) ++parents[f[3]];
        }
      EXPECT_TRUE(file.AtEnd()) << "more lines than cells";
      for (int hide = 0; hide < static_cast<int>(hideCount); ++hide)
        EXPECT_EQ(parents[hide], 1) << "hidden part " << hide;

      auto inside = [&](int c, int r) { return c >= 0 && r >= 0 && c < w && r < h; };
      auto cell = [&](int c, int r) -> const std::vector<int>& {
        return cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      };
      std::set<std::pair<int, int>> blocked;
      for (const auto& anchor : anchors) blocked.insert({anchor[0], anchor[1]});
      auto stairway = [&](const std::vector<int>& f) { return tiles.Number(f[0], "type") == 1; };
      // The port's own step rule: stairways only along their axis, otherwise a climb of 8 px.
      auto step = [&](int c, int r, int d, int nc, int nr) {
        if (!inside(nc, nr) || blocked.count({nc, nr})) return false;
        const std::vector<int>&a = cell(c, r), &n = cell(nc, nr);
        if (n[3] >= 0 || tiles.Number(n[0], "walk") == 1) return false;
        if (stairway(a)) return d % 2 == a[2] % 2;
        if (stairway(n)) return d % 2 == n[2] % 2;
        return std::abs(heights[a[1]] - heights[n[1]]) <= 8;
      };
      ASSERT_TRUE(inside(port[0], port[1]));
      EXPECT_EQ(port[0], w - 1) << "the mooring is not in the last column";
      EXPECT_EQ(cell(port[0], port[1])[1], 3) << "the mooring is not 64 px up";
      std::set<std::pair<int, int>> reach = {{port[0], port[1]}};
      std::deque<std::pair<int, int>> queue = {{port[0], port[1]}};
      const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
      while (!queue.empty()) {
        const auto [c, r] = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d)
          if (step(c, r, d, c + dc[d], r + dr[d]) && reach.insert({c + dc[d], r + dr[d]}).second)
            queue.push_back({c + dc[d], r + dr[d]});
      }
      for (const auto& anchor : anchors) {
        ASSERT_TRUE(inside(anchor[0], anchor[1]));
        EXPECT_EQ(cell(anchor[0], anchor[1])[3], -1) << "a plot under a hidden part";
        EXPECT_TRUE(reach.count({anchor[0], anchor[1] + 1}))
            << "plot " << anchor[2] << " cannot be reached";
      }
    }
  }
}

// The king's hall's world map: at least the 35 columns and at most the 23 rows that it shows, every
// chip a frame of the world-map set's chip sheet, every land on it, the stronger lands further
// left; the set opened as the hall opens it, its sea strip as high as the map's view.
TEST_F(BuiltAssetsTest, TheWorldMapShowsEveryLandFromTheStrongestOnTheLeft) {
  using selka::tessel::ui::Seb;
  const Table lands("land");
  Models(ResourceIds::RSRES_LAND_MAP);  // binds the store's records
  const Array<uint8_t> pictures = selka::tessel::io::RecordStore::ReadRecord(
      marrowtide::main::SaveIds::RS_RESOURCE, ResourceIds::RSRES_WORLD_CHIP);
  ASSERT_FALSE(pictures.IsNull());
  auto set = New<selka::tessel::ui::ResourceManager>();
  set->SetRecordNameBits(0);
  set->Load(pictures, 3);
  ASSERT_FALSE(set->seb.IsNull());
  ASSERT_GE(set->seb.Length(), 2);
  ASSERT_NE(set->seb[0], nullptr);
  ASSERT_NE(set->seb[1], nullptr);
  const int32_t frames = set->seb[0]->GetMaxFrame();
  EXPECT_GE(set->seb[1]->GetSprite(0, 0)[Seb::SP_H], 161);
  set->Dispose();

  const Array<uint8_t> archive = selka::tessel::io::RecordStore::ReadRecord(
      marrowtide::main::SaveIds::RS_RESOURCE, ResourceIds::RSRES_WORLD_MAP);
  ASSERT_FALSE(archive.IsNull());
  auto jar = New<selka::tessel::util::JarInflater>(archive);
  const Array<uint8_t> bytes = jar->GetData(u"map.map");
  jar->Close();
  ASSERT_FALSE(bytes.IsNull());
  MapFile file(std::string(bytes.Data(), bytes.Data() + bytes.Length()));
  const std::vector<int> size = file.Next();
  ASSERT_EQ(size.size(), 2u);
  EXPECT_GE(size[0], 35);
  EXPECT_LE(size[1], 23);
  std::map<int, int> leftmost;
  for (int r = 0; r < size[1]; ++r)
    for (int c = 0; c < size[0]; ++c) {
      const std::vector<int> f = file.Next();
      ASSERT_EQ(f.size(), 3u);
      EXPECT_TRUE(f[0] == -1 || (f[1] >= 0 && f[1] < frames)) << c << "," << r;
      EXPECT_TRUE(f[2] >= -1 && f[2] < lands.Rows()) << c << "," << r;
      if (f[0] != -1 && f[2] >= 0 && (!leftmost.count(f[2]) || c < leftmost[f[2]]))
        leftmost[f[2]] = c;
    }
  EXPECT_TRUE(file.AtEnd()) << "more lines than cells";
  ASSERT_EQ(static_cast<int>(leftmost.size()), lands.Rows()) << "a land has no chip";
  for (int a = 0; a < lands.Rows(); ++a)
    for (int b = 0; b < lands.Rows(); ++b)
      if (lands.Number(a, "needPow") < lands.Number(b, "needPow")) {
        EXPECT_GT(leftmost[a], leftmost[b]) << "land " << a << " lies left of the stronger " << b;
      }
}

// Every scene of the surveys loads as a course loads it: its own image list with the shared sheet
// list, from the scenery record. Every scene's pictures have the sizes that the sheets cut, so a
// scene can stand in for any other; every course and dice stage names a scene that exists.
TEST_F(BuiltAssetsTest, EverySceneOfTheSurveysLoadsWithPicturesOfTheCutSizes) {
  Models(ResourceIds::RSRES_LAND_MAP);  // binds the store's records
  const Array<uint8_t> record = selka::tessel::io::RecordStore::ReadRecord(
      marrowtide::main::SaveIds::RS_RESOURCE, ResourceIds::RSRES_SEARCH_BACK);
  ASSERT_FALSE(record.IsNull());
  auto jar = New<selka::tessel::util::JarInflater>(record);
  // A PNG's width and height, from its header.
  auto size = [&](const std::string& name) {
    const Array<uint8_t> png = jar->GetData(String::FromUtf8(name));
    EXPECT_FALSE(png.IsNull()) << name;
    if (png.IsNull() || png.Length() < 24) return std::pair<int, int>(0, 0);
    auto word = [&](int at) {
      return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    return std::pair<int, int>(word(16), word(20));
  };
  std::vector<std::pair<int, int>> cut;
  int scenes = 0;
  for (;; ++scenes) {
    char list[16];
    std::snprintf(list, sizeof list, "img%02d.inf", scenes);
    if (jar->GetSize(String::FromUtf8(list)) < 0) break;
    const Array<uint8_t> lines = jar->GetData(String::FromUtf8(list));
    SCOPED_TRACE(list);
    std::vector<std::pair<int, int>> sizes;
    for (const std::string& line :
         Split(std::string(lines.Data(), lines.Data() + lines.Length()), '\n'))
      sizes.push_back(size(Trim(line.substr(line.find('\t') + 1))));
    if (cut.empty()) cut = sizes;
    EXPECT_EQ(sizes, cut) << "the pictures differ in size from scene 0's";

    auto set = New<selka::tessel::ui::ResourceManager>(String::FromUtf8(list), String(u"seb.inf"));
    set->Load(marrowtide::main::SaveIds::RS_RESOURCE, ResourceIds::RSRES_SEARCH_BACK, 3);
    ASSERT_FALSE(set->img.IsNull());
    ASSERT_GE(set->img.Length(), 3);
    for (int32_t i = 0; i < 3; ++i) EXPECT_NE(set->img[i], nullptr) << "image " << i;
    ASSERT_FALSE(set->seb.IsNull());
    ASSERT_GE(set->seb.Length(), 2);
    EXPECT_NE(set->seb[0], nullptr);
    EXPECT_NE(set->seb[1], nullptr);
    set->Dispose();
  }
  jar->Close();
  EXPECT_EQ(scenes, 11);
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_EQ(cut[0].second, 68) << "the backdrop is as high as a battle band";
  const Table courses("course"), stages("sugoroku");
  for (int row = 0; row < courses.Rows(); ++row)
    EXPECT_LT(courses.Number(row, "imgID"), scenes) << "course " << row;
  for (int row = 0; row < stages.Rows(); ++row)
    EXPECT_LT(stages.Number(row, "backImg"), scenes) << "dice stage " << row;
}

// Every event scene from 00 to 06 loads as an event screen loads it, by its own image and sheet
// lists, with sheet 0 showing a picture of the scene's width.
TEST_F(BuiltAssetsTest, EveryEventSceneLoadsWithItsPicture) {
  using selka::tessel::ui::Seb;
  Models(ResourceIds::RSRES_LAND_MAP);  // binds the store's records
  const Array<uint8_t> record = selka::tessel::io::RecordStore::ReadRecord(
      marrowtide::main::SaveIds::RS_RESOURCE, ResourceIds::RSRES_EVENT);
  ASSERT_FALSE(record.IsNull());
  auto jar = New<selka::tessel::util::JarInflater>(record);
  for (int scene = 0; scene <= 6; ++scene) {
    char images[32], sheets[32];
    std::snprintf(images, sizeof images, "img_plain_%02d.inf", scene);
    std::snprintf(sheets, sizeof sheets, "seb_plain_%02d.inf", scene);
    SCOPED_TRACE(images);
    auto set =
        New<selka::tessel::ui::ResourceManager>(String::FromUtf8(images), String::FromUtf8(sheets));
    set->Load(marrowtide::main::SaveIds::RS_RESOURCE, ResourceIds::RSRES_EVENT, 3);
    ASSERT_FALSE(set->img.IsNull());
    ASSERT_FALSE(set->seb.IsNull());
    ASSERT_GE(set->img.Length(), 1);
    ASSERT_GE(set->seb.Length(), 1);
    EXPECT_NE(set->img[0], nullptr);
    ASSERT_NE(set->seb[0], nullptr);
    const Array<int32_t> sprite = set->seb[0]->GetSprite(0, 0);
    ASSERT_FALSE(sprite.IsNull());
    EXPECT_EQ(sprite[Seb::SP_W], 240);
    EXPECT_EQ(sprite[Seb::SP_H], 80);
    set->Dispose();
    // The scene's own picture has the size that the shared sheet cuts.
    const Array<uint8_t> list = jar->GetData(String::FromUtf8(images));
    ASSERT_FALSE(list.IsNull());
    const std::string line = Trim(std::string(list.Data(), list.Data() + list.Length()));
    const Array<uint8_t> png = jar->GetData(String::FromUtf8(line.substr(line.find('\t') + 1)));
    ASSERT_TRUE(!png.IsNull() && png.Length() > 24) << line;
    EXPECT_EQ(png[18] << 8 | png[19], 240) << line;
    EXPECT_EQ(png[22] << 8 | png[23], 80) << line;
  }
  jar->Close();
}

// The ship duel's set, opened as the battle opens it: a sea tile with a width, the two ships'
// picture centred on its origin so that the copies at the left and right edges each show a half,
// and a splash that plays over frames.
TEST_F(BuiltAssetsTest, TheDuelHasItsSeaShipsAndSplash) {
  using selka::tessel::ui::Seb;
  Models(ResourceIds::RSRES_LAND_MAP);  // binds the store's records
  auto set = New<selka::tessel::ui::ResourceManager>();
  set->Load(marrowtide::main::SaveIds::RS_RESOURCE, ResourceIds::RSRES_NET_BATTLE, 3);
  ASSERT_FALSE(set->seb.IsNull());
  ASSERT_GE(set->seb.Length(), 3);
  for (int32_t n = 0; n < 3; ++n) ASSERT_NE(set->seb[n], nullptr) << "sheet " << n;
  EXPECT_GT(set->seb[0]->GetSprite(0, 0)[Seb::SP_W], 0);
  const Array<int32_t> ships = set->seb[1]->GetSprite(0, 0);
  EXPECT_EQ(ships[Seb::SP_TRANS_X], -ships[Seb::SP_W] / 2);
  EXPECT_GE(ships[Seb::SP_W], 240);
  EXPECT_GT(set->seb[2]->GetMaxFrame(), 1);
  set->Dispose();
}

// Every celebration scene that an event step names, and scene 00, loads as the celebration loads
// it: its image list over the shared sheet list, a ground part of image 0 that can repeat, and
// confetti pieces on frame 0 to pick from.
TEST_F(BuiltAssetsTest, EveryCelebrationSceneLoadsWithItsGroundAndConfetti) {
  using selka::tessel::ui::Seb;
  Models(ResourceIds::RSRES_LAND_MAP);  // binds the store's records
  const Table events("event");
  std::set<int> scenes = {0};
  for (int row = 0; row < events.Rows(); ++row)
    for (const std::string& step : Split(events.Cell(row, "move"), ';')) {
      std::istringstream words(step);
      int kind = -1, picture = -1;
      if (words >> kind >> picture && kind == 18) scenes.insert(picture);
    }
  for (const int scene : scenes) {
    char images[32];
    std::snprintf(images, sizeof images, "img_%02d.inf", scene);
    SCOPED_TRACE(images);
    auto set =
        New<selka::tessel::ui::ResourceManager>(String::FromUtf8(images), String(u"seb.inf"));
    set->Load(marrowtide::main::SaveIds::RS_RESOURCE, ResourceIds::RSRES_EX_EVENT, 3);
    ASSERT_FALSE(set->img.IsNull());
    ASSERT_FALSE(set->seb.IsNull());
    ASSERT_GE(set->seb.Length(), 2);
    ASSERT_NE(set->seb[0], nullptr);
    ASSERT_NE(set->seb[1], nullptr);
    bool ground = false;
    const Array<Array<int32_t>> parts = set->seb[0]->GetSprites(0);
    for (int32_t i = 0; i < parts.Length(); ++i) {
      if (parts[i].IsNull()) continue;
      const int32_t image = parts[i][Seb::SP_TEX_ID];
      if (image >= 0) {
        EXPECT_TRUE(image < set->img.Length() && set->img[image] != nullptr) << "image " << image;
      }
      if (image == 0 && parts[i][Seb::SP_W] > 0) ground = true;
    }
    EXPECT_TRUE(ground) << "no ground part of image 0 to repeat";
    EXPECT_GT(set->seb[1]->GetSprites(0).Length(), 0) << "no confetti";
    set->Dispose();
  }
}

// A grid becomes the header lines, then a cell line a character, row by row; the size words and
// references are resolved.
TEST(MapSourceTest, AGridBecomesItsHeaderAndALineACell) {
  marrowtide::pack::TableReferences refs(CONTENT);
  const std::string map = marrowtide::pack::CompileMap(
      "# two by two\nline width height\nline 1 @deck_obj.helm\ncell . 0 1\ncell x -1 2\n"
      "grid\n.x\nx.\n",
      "test.grid", refs);
  const std::string helm = std::to_string(Table("deck_obj").Place("helm"));
  EXPECT_EQ(map, "2\t2\n1\t" + helm + "\n0\t1\n-1\t2\n-1\t2\n0\t1");
}

TEST(MapSourceTest, BadGridsAreRefusedNamingTheLine) {
  const struct {
    std::string source, message;
  } cases[] = {
      {"cell . 0\ngrid\n..\n.\n", "test.grid:4: a row of 1 columns among rows of 2"},
      {"cell . 0\ngrid\n.x\n", "test.grid:3: no cell for \"x\""},
      {"cell . 0\ncell . 1\ngrid\n.\n", "test.grid:2: cell \".\" twice"},
      {"cell . 0\n", "test.grid: no grid"},
      {"cell . 0\ngrid\n", "test.grid:2: an empty grid"},
      {"line 1 @deck_obj.nothing\ncell . 0\ngrid\n.\n",
       "test.grid:1: @deck_obj.nothing: no such row"},
      {"cell . 0 1.5\ngrid\n.\n", "test.grid:1: \"1.5\" is no number"},
      {"width 3\ngrid\n", "test.grid:1: unknown word \"width\""},
  };
  for (const auto& c : cases) {
    marrowtide::pack::TableReferences refs(CONTENT);
    try {
      marrowtide::pack::CompileMap(c.source, "test.grid", refs);
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const marrowtide::pack::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << error.what() << "\nwanted: " << c.message;
    }
  }
}

}  // namespace
