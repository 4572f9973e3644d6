/*
 * Checks the compiled text of land, deck, port and storey maps against the content tables and
 * throws ContentError at the first broken rule; a map that passes gives no result. The four map
 * checks take their values from the compiled text and use the source only to find the line number
 * an error should name. They test the header counts first, then the size of the grid, then the
 * cells, and the flood fills at the end index the grid without testing its shape again, so the
 * order of the steps matters. The tile, object and building rules come from table columns looked
 * up by name through the TableReferences the caller passes in. CheckStoreys reads no map text: it
 * compares sizes that its caller has already gathered.
 */
#include "tools/pack/map_rules.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "tools/pack/content_error.h"
#include "tools/pack/table_refs.h"

namespace marrowtide::pack {

namespace {

// With both sides held to this limit, width * height is at most 16129 cells, which an int holds
// easily.
constexpr int MOST_CELLS_A_SIDE = 127;
constexpr int HOME_CITY = 0;
// Zero is the value that says yes in the "sea" and "port" columns, so a lookup that finds no tile
// must give something other than 0.
constexpr int SEA = 0, PORT = 0;
constexpr int ANCHOR = 0;

// The lines of the source that become the map's header lines and its grid rows, in order.
struct SourceLines {
  // Both lists hold source line numbers counted from 1. Entry i of headers belongs to compiled
  // line i, and entry r of rows to the whole grid row r, although the compiled text spends one
  // line on each cell.
  std::vector<int> headers;
  std::vector<int> rows;
};

// Lines that start with the word "line" are headers until a line holding only "grid"; after it,
// each line that is not empty is a row. Other lines before the grid are passed over but still
// counted, so the numbers match the source as its writer sees it.
SourceLines Locate(const std::string& source) {
  SourceLines at;
  std::istringstream lines(source);
  bool grid = false;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::vector<std::string> words = Words(line);
    if (grid) {
      if (!line.empty()) at.rows.push_back(number);
    } else if (!words.empty() && words[0] == "line") {
      at.headers.push_back(number);
    } else if (words.size() == 1 && words[0] == "grid") {
      grid = true;
    }
  }
  return at;
}

// Reading stops at the first word that is not a number, so "3 4 x 5" gives 3 and 4, and an empty
// line gives an empty list. Callers therefore test the size of the result before they index it.
std::vector<int> Numbers(const std::string& line) {
  std::vector<int> numbers;
  std::istringstream words(line);
  for (int n = 0; words >> n;) numbers.push_back(n);
  return numbers;
}

// One column of a table row, as numbers.
std::vector<int32_t> Column(TableReferences& refs, const TableSource& table, int place,
                            const std::string& column) {
  // The column is found by name, so the order of columns in a table is free. A cell of "-" is an
  // empty list, on which a caller's at(0) throws; a missing column is a ContentError against the
  // table rather than the map.
  for (size_t i = 0; i < table.columns.size(); ++i)
    if (table.columns[i].name == column) {
      const TableSource::Row& row = table.rows.at(static_cast<size_t>(place));
      const std::string& cell = row.cells[i];
      return cell == "-" ? std::vector<int32_t>() : refs.List(cell, table.file, row.line);
    }
  throw ContentError(table.file, 0, "no column " + column);
}

}  // namespace

// Works in three passes: headers and pirates, then the rules of single cells with the anchors and
// ports counted along the way, then a search over the sea from the home base. The last pass reads
// fields 3 and 4 of each cell without a size test because the second has proved that there are
// five.
void CheckLandMap(const std::string& source, const std::string& compiled, const std::string& file,
                  TableReferences& refs) {
  const SourceLines at = Locate(source);
  std::vector<std::string> lines;
  std::istringstream in(compiled);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Gives 0 where the source has fewer header lines than the compiled text, so that building an
  // error message cannot read past the list.
  auto header = [&](size_t i) { return i < at.headers.size() ? at.headers[i] : 0; };
  if (lines.size() < 4) throw ContentError(file, 0, "a land map has four header lines");

  const TableSource& land = refs.Table("land", file, header(0));
  const std::vector<int> country = Numbers(lines[0]);
  // The land is a row number of the land table. It must be in range before the three lists below
  // are read, since they are what the ports, areas and pirates of this map are indexes into.
  if (country.size() != 1 || country[0] < 0 || country[0] >= static_cast<int>(land.rows.size()))
    throw ContentError(file, header(0), "the first line is one land of the land table");
  const std::vector<int32_t> cities = Column(refs, land, country[0], "citys");
  const std::vector<int32_t> areas = Column(refs, land, country[0], "area");
  const std::vector<int32_t> pirates = Column(refs, land, country[0], "pirate");

  const std::vector<int> size = Numbers(lines[1]);
  if (size.size() != 2) throw ContentError(file, header(1), "the second line is width and height");
  const int width = size[0], height = size[1];
  if (width > MOST_CELLS_A_SIDE || height > MOST_CELLS_A_SIDE)
    throw ContentError(file, header(1), "more than 127 cells a side");
  auto inside = [&](int column, int row) {
    return column >= 0 && row >= 0 && column < width && row < height;
  };
  // A home base inside the map also proves that width and height are both above zero, which the
  // limit above does not test. The grid size and the search vector below rely on it.
  const std::vector<int> home = Numbers(lines[2]);
  if (home.size() != 2 || !inside(home[0], home[1]))
    throw ContentError(file, header(2), "the home base lies off the map");
  const std::vector<int> count = Numbers(lines[3]);
  // A missing count becomes -1, so the test below rejects it together with a negative one.
  const int pirateLines = count.empty() ? -1 : count[0];
  if (pirateLines < 0 || lines.size() < static_cast<size_t>(4 + pirateLines))
    throw ContentError(file, header(3), "the fourth line counts the pirate lines that follow");
  for (int p = 0; p < pirateLines; ++p) {
    const std::vector<int> pirate = Numbers(lines[static_cast<size_t>(4 + p)]);
    if (pirate.size() != 3 || !inside(pirate[0], pirate[1]) || pirate[2] < 0 ||
        pirate[2] >= static_cast<int>(pirates.size()))
      throw ContentError(file, header(static_cast<size_t>(4 + p)),
                         "a pirate is column, row and an index of the land's pirate list");
  }

  const size_t first = static_cast<size_t>(4 + pirateLines);
  if (lines.size() != first + static_cast<size_t>(width * height))
    throw ContentError(file, header(1), "width and height do not match the grid");
  const TableSource& chip = refs.Table("land_chip", file, 0);
  auto cell = [&](int column, int row) {
    return Numbers(lines[first + static_cast<size_t>(row * width + column)]);
  };
  // Reads one flag of the cell's tile. A cell whose tile number is no row of the table gives -1,
  // which equals neither SEA nor PORT.
  auto tile = [&](const std::vector<int>& fields, const std::string& flag) {
    if (fields.empty() || fields[0] < 0 || fields[0] >= static_cast<int>(chip.rows.size()))
      return -1;
    return Column(refs, chip, fields[0], flag).at(0);
  };
  std::map<int, int> anchors;
  // Keyed by the index into the land's port list, not by the city number stored there.
  std::map<int, bool> placed;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const std::vector<int> fields = cell(column, row);
      const int line =
          static_cast<size_t>(row) < at.rows.size() ? at.rows[static_cast<size_t>(row)] : 0;
      const std::string where = "column " + std::to_string(column) + ": ";
      if (fields.size() != 5) throw ContentError(file, line, where + "a cell has five fields");
      const int city = fields[2], area = fields[3];
      if (city < -1 || city >= static_cast<int>(cities.size()))
        throw ContentError(file, line,
                           where + "port " + std::to_string(city) + " is none of the land's ports");
      if (area < -1 || area >= static_cast<int>(areas.size()))
        throw ContentError(
            file, line,
            where + "survey area " + std::to_string(area) + " is none of the land's areas");
      // The old count is tested as it is raised: the first anchor of an area sees 0 and passes,
      // the second sees 1 and throws. Other cells of the area are not counted, because the anchor
      // test comes before the increment.
      if (area >= 0 && fields[4] == ANCHOR && anchors[area]++ > 0)
        throw ContentError(file, line,
                           where + "a second anchor of survey area " + std::to_string(area));
      // The index picks an entry of the land's list, and it is the entry that is compared with
      // HOME_CITY. With the list 0 7, port 0 is free of the harbour rule and port 1 must keep it.
      if (city < 0 || cities[static_cast<size_t>(city)] == HOME_CITY) continue;
      placed[city] = true;
      bool sea = false;
      // Only the four direct neighbours count, not the diagonals. A neighbour without a tile gives
      // -1 and is not water here, although the ship may sail over it further down. inside must be
      // asked first, or column -1 would read the last cell of the row before.
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        sea = sea ||
              (inside(column + dx, row + dy) && tile(cell(column + dx, row + dy), "sea") == SEA);
      if (tile(fields, "port") != PORT || !sea)
        throw ContentError(
            file, line,
            where + "port " + std::to_string(city) + " stands on a harbour tile beside open water");
    }
  // Looking up an area that was never seen adds it with a count of 0, so areas missing from the
  // whole grid are caught here. The ports below work the same way with false.
  for (int area = 0; area < static_cast<int>(areas.size()); ++area)
    if (!anchors[area])
      throw ContentError(file, 0, "survey area " + std::to_string(area) + " has no anchor cell");

  for (int city = 0; city < static_cast<int>(cities.size()); ++city)
    if (cities[static_cast<size_t>(city)] != HOME_CITY && !placed[city])
      throw ContentError(file, 0, "port " + std::to_string(city) + " of the land is on no cell");

  // The ship sails from the home base over the sea and cells without a tile; a place on land is
  // reached from a neighbouring cell.
  auto open = [&](int column, int row) {
    const int sea = tile(cell(column, row), "sea");
    return sea == -1 || sea == SEA;
  };
  std::vector<bool> sailed(static_cast<size_t>(width * height), false);
  auto index = [&](int column, int row) { return static_cast<size_t>(row * width + column); };
  // The home base is put in the queue without asking open, so the search can start from a base on
  // land.
  std::vector<std::pair<int, int>> queue = {{home[0], home[1]}};
  sailed[index(home[0], home[1])] = true;
  // The vector is both the queue and the list of cells found. It grows inside the loop, so it is
  // read by index: emplace_back may move its storage and leave iterators dangling. Cells are
  // marked before they are queued, so none enters twice and the search ends.
  for (size_t next = 0; next < queue.size(); ++next)
    for (const auto& [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
      const int column = queue[next].first + dx, row = queue[next].second + dy;
      if (!inside(column, row) || sailed[index(column, row)] || !open(column, row)) continue;
      sailed[index(column, row)] = true;
      queue.emplace_back(column, row);
    }
  // Accepts a cell that was sailed or has a sailed cell on one of its four sides. The home cell
  // counts as sailed even when it lies on land.
  auto reached = [&](int column, int row) {
    if (sailed[index(column, row)]) return true;
    for (const auto& [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}})
      if (inside(column + dx, row + dy) && sailed[index(column + dx, row + dy)]) return true;
    return false;
  };
  // The marks that the player taps: each takes the 3 x 3 square around it.
  struct Mark {
    // A name for the message, the cell, and the source line to report, or 0 if that is not known.
    std::string what;
    int column, row, line;
  };
  std::vector<Mark> marks = {{"the home base", home[0], home[1], header(2)}};
  for (int p = 0; p < pirateLines; ++p) {
    const std::vector<int> pirate = Numbers(lines[static_cast<size_t>(4 + p)]);
    marks.push_back(
        {"pirate " + std::to_string(p), pirate[0], pirate[1], header(static_cast<size_t>(4 + p))});
  }
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const std::vector<int> fields = cell(column, row);
      // The cell pass above has already allowed at most one anchor for each area, so an area adds
      // one mark.
      if (fields[3] >= 0 && fields[4] == ANCHOR)
        marks.push_back(
            {"the anchor of survey area " + std::to_string(fields[3]), column, row,
             static_cast<size_t>(row) < at.rows.size() ? at.rows[static_cast<size_t>(row)] : 0});
    }
  for (size_t a = 0; a < marks.size(); ++a) {
    if (!reached(marks[a].column, marks[a].row))
      throw ContentError(file, marks[a].line,
                         marks[a].what + " cannot be reached by sea from the home base");
    // A mark is compared only with those before it, so each pair is tested once and the later mark
    // is the one reported. Marks at 5, 3 and 6, 4 clash; 5, 3 and 7, 3 pass, although their
    // squares share column 6, because neither mark lies in the other's square.
    for (size_t b = 0; b < a; ++b)
      if (std::abs(marks[a].column - marks[b].column) <= 1 &&
          std::abs(marks[a].row - marks[b].row) <= 1)
        throw ContentError(file, marks[a].line,
                           marks[a].what + " lies in the 3 x 3 square of " + marks[b].what);
  }
}

// Headers, cells and needed objects are checked for both kinds of deck; the walk from the door to
// the corner only for the player's. That walk relies on the earlier passes: they prove six fields
// in each cell and at least one door to start from.
void CheckDeckMap(const std::string& source, const std::string& compiled, const std::string& file,
                  TableReferences& refs, bool playerDeck) {
  // Values of the "type" column of deck_obj, not rows of that table.
  constexpr int DOOR = 12, HELM = 7;
  const SourceLines at = Locate(source);
  std::vector<std::string> lines;
  std::istringstream in(compiled);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  auto header = [&](size_t i) { return i < at.headers.size() ? at.headers[i] : 0; };
  if (lines.size() < 4) throw ContentError(file, 0, "a deck map has four header lines");
  const std::vector<int> size = Numbers(lines[0]);
  if (size.size() != 2) throw ContentError(file, header(0), "the first line is width and height");
  const int width = size[0], height = size[1];
  if (lines.size() != 4 + static_cast<size_t>(width * height))
    throw ContentError(file, header(0), "width and height do not match the grid");
  auto cell = [&](int column, int row) {
    return Numbers(lines[4 + static_cast<size_t>(row * width + column)]);
  };
  // A cell is on the deck when its first field is not negative. The bounds are tested before cell
  // is called, and the empty test before its first field is read. Passing for the connect points
  // also proves that width and height are above zero.
  auto onTile = [&](int column, int row) {
    return column >= 0 && row >= 0 && column < width && row < height &&
           !cell(column, row).empty() && cell(column, row)[0] >= 0;
  };
  const std::vector<int> connect = Numbers(lines[1]);
  if (connect.size() != 4 || !onTile(connect[0], connect[1]) || !onTile(connect[2], connect[3]))
    throw ContentError(file, header(1), "the left and right connect points lie on the deck");
  const std::vector<int> boss = Numbers(lines[2]);
  if (boss.size() != 2 || !onTile(boss[0], boss[1]))
    throw ContentError(file, header(2), "the boss's cell lies on the deck");
  const std::vector<int> posts = Numbers(lines[3]);
  if (posts.empty() || posts[0] < 1)
    throw ContentError(file, header(3), "a deck has at least one enemy post");
  // The posts follow each other as a count and then that many numbers, the first two being column
  // and row. For "2 2 5 1 3 6 2 9", next is 1 and reads count 2 with cell 5, 1, then moves to 4
  // and reads count 3 with cell 6, 2, and ends at 8.
  size_t next = 1;
  for (int post = 0; post < posts[0]; ++post) {
    const int count = next < posts.size() ? posts[next] : 0;
    // A count of at least 2 that ends within the list guarantees that the column and row read on
    // the next line exist; the tests must stay in this order.
    if (count < 2 || next + static_cast<size_t>(count) >= posts.size() ||
        !onTile(posts[next + 1], posts[next + 2]))
      throw ContentError(file, header(3),
                         "enemy post " + std::to_string(post) + " is a count, its column and row");
    next += static_cast<size_t>(count) + 1;
  }
  const TableSource& objects = refs.Table("deck_obj", file, 0);
  bool free = false, door = false, helm = false;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const std::vector<int> fields = cell(column, row);
      if (fields.size() != 6) {
        const int line =
            static_cast<size_t>(row) < at.rows.size() ? at.rows[static_cast<size_t>(row)] : 0;
        throw ContentError(file, line,
                           "column " + std::to_string(column) + ": a cell has six fields");
      }
      // Bare floor is a tile with no object on it, so one such cell anywhere is enough.
      if (fields[0] >= 0 && fields[5] < 0) free = true;
      if (fields[5] >= 0 && fields[5] < static_cast<int>(objects.rows.size())) {
        const int type = Column(refs, objects, fields[5], "type").at(0);
        door = door || type == DOOR;
        helm = helm || type == HELM;
      }
    }
  if (!free) throw ContentError(file, 0, "no cell of bare floor for a crew member to stand on");
  if (playerDeck && (!door || !helm))
    throw ContentError(file, 0, "a deck of the player's ship carries a cabin door and a helm");
  if (!playerDeck) return;

  // A crew member with no room in the hold for what it carries walks from the cabin door to the
  // deck's far corner (width - 1, 0) and throws it overboard. A step enters a tile that does not
  // bar walkers, through no side that a deck object closes, and between a raised and a plain cell
  // only by a stairway.
  constexpr int TILE = 0, PLAIN = 4, OBJECT = 5, BARRED = 1;
  // The first two are side values in an object's walkMap, the last two the range of object types
  // that are stairways.
  constexpr int SIDE_CLOSED = 1, SIDE_WALLED = 3, STAIRS_FIRST = 4, STAIRS_LAST = 6;
  const TableSource& tiles = refs.Table("deck_chip", file, 0);
  // Turns an object number that is no row of deck_obj into -1, so the helpers below treat it as no
  // object.
  auto object = [&](const std::vector<int>& fields) {
    return fields[OBJECT] >= 0 && fields[OBJECT] < static_cast<int>(objects.rows.size())
               ? fields[OBJECT]
               : -1;
  };
  auto closes = [&](const std::vector<int>& fields, int side) {
    if (object(fields) < 0) return false;
    for (size_t i = 0; i < objects.columns.size(); ++i)
      if (objects.columns[i].name == "walkMap") {
        const std::string& walkMap = objects.rows[static_cast<size_t>(object(fields))].cells[i];
        // Only the part before the first ";" is used, or the whole cell if there is none. It lists
        // the sides in the order of DX and DY: "1 0 0 3" closes the sides above and to the left. A
        // side that is not listed is open.
        const std::vector<int> sides = Numbers(walkMap.substr(0, walkMap.find(';')));
        return side < static_cast<int>(sides.size()) &&
               (sides[static_cast<size_t>(side)] == SIDE_CLOSED ||
                sides[static_cast<size_t>(side)] == SIDE_WALLED);
      }
    return false;
  };
  auto stairs = [&](const std::vector<int>& fields) {
    if (object(fields) < 0) return false;
    const int type = Column(refs, objects, object(fields), "type").at(0);
    return type >= STAIRS_FIRST && type <= STAIRS_LAST;
  };
  // Directions run up, right, down, left, so (d + 2) % 4 is the opposite one. The sides in walkMap
  // follow this order, so changing it here would change which sides are closed.
  static constexpr int DX[] = {0, 1, 0, -1}, DY[] = {-1, 0, 1, 0};
  auto step = [&](int column, int row, int d) {
    const int c = column + DX[d], r = row + DY[d];
    if (c < 0 || r < 0 || c >= width || r >= height) return false;
    const std::vector<int> from = cell(column, row), to = cell(c, r);
    const bool tiled = to[TILE] >= 0 && to[TILE] < static_cast<int>(tiles.rows.size());
    // A cell with a tile is judged by the tile's "walk" value alone. A cell without one can be
    // entered only if an object stands there.
    if (tiled ? Column(refs, tiles, to[TILE], "walk").at(0) == BARRED : object(to) < 0)
      return false;
    // Both cells may close the edge between them: a step to the right tests side 1 of the cell
    // left and side 3 of the cell entered.
    if (closes(from, d) || closes(to, (d + 2) % 4)) return false;
    return from[PLAIN] == to[PLAIN] || stairs(from) || stairs(to);
  };
  std::vector<bool> walked(static_cast<size_t>(width * height), false);
  std::vector<std::pair<int, int>> queue;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const std::vector<int> fields = cell(column, row);
      // Every cabin door starts the search, so it is enough that one of them leads to the corner.
      if (object(fields) >= 0 && Column(refs, objects, object(fields), "type").at(0) == DOOR) {
        walked[static_cast<size_t>(row * width + column)] = true;
        queue.emplace_back(column, row);
      }
    }
  for (size_t head = 0; head < queue.size(); ++head)
    for (int d = 0; d < 4; ++d) {
      // The pair is copied out of the queue, so it stays valid when emplace_back below moves the
      // storage.
      const auto [column, row] = queue[head];
      const int c = column + DX[d], r = row + DY[d];
      // step must be asked first: it refuses cells off the grid, whose index into walked would be
      // wrong.
      if (!step(column, row, d) || walked[static_cast<size_t>(r * width + c)]) continue;
      walked[static_cast<size_t>(r * width + c)] = true;
      queue.emplace_back(c, r);
    }
  // The corner may itself be closed: it is reached from a neighbour that it opens towards.
  const int corner = width - 1;
  bool reached = walked[static_cast<size_t>(corner)];
  for (int d = 0; d < 4 && !reached; ++d) {
    const int c = corner + DX[d], r = DY[d];
    // The step is tried outwards, from the corner to a cell already walked. This tests the closed
    // sides and the height between the two but not the corner's own tile, which may bar walkers.
    // The corner lies in row 0, so r is simply DY[d].
    reached = step(corner, 0, d) && walked[static_cast<size_t>(r * width + c)];
  }
  if (!reached)
    throw ContentError(file, at.rows.empty() ? 0 : at.rows[0],
                       "column " + std::to_string(corner) +
                           ": the far corner cannot be walked to from the cabin door");
}

// Checks that the city's level names this map, then the anchors and hidden parts, and last walks
// the whole map from the port cell. An anchor's third number is a place in the level's list of
// plots, not a row of the plot table; it is resolved only in the final loop.
void CheckPortMap(const std::string& source, const std::string& compiled, const std::string& file,
                  TableReferences& refs, int number) {
  constexpr int LEAST_COLUMNS = 9;  // the port view scrolls over at least nine columns
  const SourceLines at = Locate(source);
  std::vector<std::string> lines;
  std::istringstream in(compiled);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  auto header = [&](size_t i) { return i < at.headers.size() ? at.headers[i] : 0; };
  if (lines.size() < 4) throw ContentError(file, 0, "a port map has four header lines");

  const TableSource& city = refs.Table("city", file, header(0));
  const std::vector<int> owner = Numbers(lines[0]);
  if (owner.size() != 2 || owner[0] < 0 || owner[0] >= static_cast<int>(city.rows.size()))
    throw ContentError(file, header(0), "the first line is a city and its level");
  // The city lists one map for each level, so the level is an index into this list and its entry
  // must be the number the caller gave.
  const std::vector<int32_t> maps = Column(refs, city, owner[0], "maps");
  if (owner[1] < 0 || owner[1] >= static_cast<int>(maps.size()) ||
      maps[static_cast<size_t>(owner[1])] != number)
    throw ContentError(file, header(0),
                       "the city's level " + std::to_string(owner[1]) + " is not this map");
  // The number of entries of the city's list `column` at this level.
  auto atLevel = [&](const std::string& column) {
    size_t entries = 0;
    const TableSource::Row& row = city.rows[static_cast<size_t>(owner[0])];
    for (size_t i = 0; i < city.columns.size(); ++i)
      if (city.columns[i].name == column) {
        std::istringstream levels(row.cells[i]);
        std::string level;
        for (int l = 0; l <= owner[1] && std::getline(levels, level, ';'); ++l)
          if (l == owner[1]) entries = Words(level).size();
      }
    return entries;
  };
  const size_t plots = atLevel("areas"), hides = atLevel("hides");

  const std::vector<int> size = Numbers(lines[1]);
  if (size.size() != 2) throw ContentError(file, header(1), "the second line is width and height");
  const int width = size[0], height = size[1];
  if (width < LEAST_COLUMNS) throw ContentError(file, header(1), "a port of 8 columns or fewer");
  // Looks at the first two numbers only, so it serves the port cell and the anchors with their
  // third number. A port cell that passes also proves that the height is above zero.
  auto inside = [&](const std::vector<int>& p) {
    return p.size() >= 2 && p[0] >= 0 && p[1] >= 0 && p[0] < width && p[1] < height;
  };
  if (!inside(Numbers(lines[2]))) throw ContentError(file, header(2), "the port lies off the map");
  const std::vector<int> count = Numbers(lines[3]);
  const int anchors = count.empty() ? -1 : count[0];
  if (anchors < 0 || lines.size() < static_cast<size_t>(4 + anchors))
    throw ContentError(file, header(3), "the fourth line counts the area anchors that follow");
  for (int a = 0; a < anchors; ++a) {
    const std::vector<int> anchor = Numbers(lines[static_cast<size_t>(4 + a)]);
    if (anchor.size() != 3 || !inside(anchor))
      throw ContentError(file, header(static_cast<size_t>(4 + a)),
                         "an area anchor is a column and row on the map, and a plot");
    // Bounded by the number of plots at this level, which is what lets the final loop look the
    // plot up without a range error.
    if (anchor[2] < 0 || static_cast<size_t>(anchor[2]) >= plots)
      throw ContentError(file, header(static_cast<size_t>(4 + a)),
                         "plot " + std::to_string(anchor[2]) + " is none of the level's " +
                             std::to_string(plots) + " plots");
  }
  if (lines.size() != static_cast<size_t>(4 + anchors + width * height))
    throw ContentError(file, header(1), "width and height do not match the grid");

  // A hidden part covers its cells until it is opened from the one cell that stands for it.
  constexpr int HIDE = 3, HIDE_PARENT = 4, PARENT = 0;
  std::map<int, int> parents;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const std::vector<int> fields =
          Numbers(lines[static_cast<size_t>(4 + anchors + row * width + column)]);
      const int line =
          static_cast<size_t>(row) < at.rows.size() ? at.rows[static_cast<size_t>(row)] : 0;
      if (fields.size() <= HIDE_PARENT || fields[HIDE] < 0) continue;
      if (static_cast<size_t>(fields[HIDE]) >= hides)
        throw ContentError(file, line,
                           "column " + std::to_string(column) + ": hidden part " +
                               std::to_string(fields[HIDE]) + " is none of the level's " +
                               std::to_string(hides) + " hidden parts");
      // Adding 0 creates the entry, so a part whose cells never include a standing one stays in
      // the map with 0 and is reported after the loop. Cells of one part with fourth fields 1, 0,
      // 1 leave it at 1; parts that no cell names are not looked for.
      parents[fields[HIDE]] += 0;
      if (fields[HIDE_PARENT] == PARENT && parents[fields[HIDE]]++ > 0)
        throw ContentError(file, line,
                           "column " + std::to_string(column) +
                               ": a second cell that stands for hidden part " +
                               std::to_string(fields[HIDE]));
    }
  for (const auto& [hide, standing] : parents)
    if (standing == 0)
      throw ContentError(file, 0,
                         "hidden part " + std::to_string(hide) + " has no cell that stands for it");

  // Walkers come ashore at the port cell and walk to the arrival cell of every building, one cell
  // from its plot's corner as the building says. A step keeps off cells that bar walkers and off
  // the plots, where the buildings stand; it climbs a stairway only along its direction and
  // otherwise at most 8 pixels. Hidden parts count as opened.
  constexpr int TILE = 0, LEVEL = 1, CLIMB = 2, PORT_STAIRWAY = 1, BARRED = 1, MOST_STEP = 8;
  // Pixel heights of levels 0 to 3. With MOST_STEP at 8, a walker steps freely between levels 0
  // and 1 but needs a stairway from 1 to 2, a rise of 28.
  constexpr int LEVEL_HEIGHTS[] = {0, 8, 36, 64};
  const TableSource& chip = refs.Table("wharf_chip", file, 0);
  const TableSource& plotTable = refs.Table("wharf_area", file, 0);
  const TableSource& block = refs.Table("wharf_block", file, 0);
  auto fieldsAt = [&](int column, int row) {
    return Numbers(lines[static_cast<size_t>(4 + anchors + row * width + column)]);
  };
  auto chipValue = [&](const std::vector<int>& fields, const std::string& column) {
    if (fields.empty() || fields[TILE] < 0 || fields[TILE] >= static_cast<int>(chip.rows.size()))
      return -1;
    return Column(refs, chip, fields[TILE], column).at(0);
  };
  auto pixels = [&](const std::vector<int>& fields) {
    const int level = fields.size() > LEVEL ? fields[LEVEL] : 0;
    return level >= 0 && level < 4 ? LEVEL_HEIGHTS[level] : 0;
  };
  // Marks the anchor cell of each plot, which no step may enter. It must be filled before the walk
  // begins.
  std::vector<bool> built(static_cast<size_t>(width * height), false);
  std::vector<std::vector<int>> anchorRows;
  for (int a = 0; a < anchors; ++a) {
    anchorRows.push_back(Numbers(lines[static_cast<size_t>(4 + a)]));
    built[static_cast<size_t>(anchorRows.back()[1] * width + anchorRows.back()[0])] = true;
  }
  auto step = [&](int column, int row, int d) {
    static constexpr int DX[] = {0, 1, 0, -1}, DY[] = {-1, 0, 1, 0};
    const int c = column + DX[d], r = row + DY[d];
    if (c < 0 || r < 0 || c >= width || r >= height) return false;
    const std::vector<int> from = fieldsAt(column, row), to = fieldsAt(c, r);
    if (built[static_cast<size_t>(r * width + c)] || chipValue(to, "walk") == BARRED) return false;
    // If the cell left is a stairway it decides alone, otherwise the cell entered does; the height
    // is then not compared. Equal parity means the same axis: a stairway with direction 1 lets
    // walkers pass right and left, directions 1 and 3, but not up or down.
    for (const std::vector<int>* stair : {&from, &to})
      if (chipValue(*stair, "type") == PORT_STAIRWAY)
        return stair->size() > CLIMB && (*stair)[CLIMB] % 2 == d % 2;
    return std::abs(pixels(from) - pixels(to)) <= MOST_STEP;
  };
  const std::vector<int> port = Numbers(lines[2]);
  std::vector<bool> walked(static_cast<size_t>(width * height), false);
  std::vector<std::pair<int, int>> queue = {{port[0], port[1]}};
  // The port cell is a starting point without being tested itself.
  walked[static_cast<size_t>(port[1] * width + port[0])] = true;
  for (size_t next = 0; next < queue.size(); ++next)
    for (int d = 0; d < 4; ++d) {
      // These arrays must list the directions in the same order as those in step, or the loop
      // would mark a different cell from the one step allowed.
      static constexpr int DX[] = {0, 1, 0, -1}, DY[] = {-1, 0, 1, 0};
      const auto [column, row] = queue[next];
      const int c = column + DX[d], r = row + DY[d];
      if (!step(column, row, d) || walked[static_cast<size_t>(r * width + c)]) continue;
      walked[static_cast<size_t>(r * width + c)] = true;
      queue.emplace_back(c, r);
    }
  // The arrival offsets of a building at each of its levels.
  auto arrivals = [&](int standing) {
    std::vector<std::pair<int, int>> cells;
    std::vector<int> xs, ys;
    for (size_t i = 0; i < block.columns.size(); ++i) {
      // Picks the list that this column fills; other columns are skipped. Values of the levels are
      // separated by "|" and are joined in order, then paired by position: arriveX "1|2" with
      // arriveY "0|1" gives 1, 0 and 2, 1. A value without a partner is dropped.
      std::vector<int>* into = block.columns[i].name == "arriveX"   ? &xs
                               : block.columns[i].name == "arriveY" ? &ys
                                                                    : nullptr;
      if (!into) continue;
      std::istringstream values(block.rows.at(static_cast<size_t>(standing)).cells[i]);
      for (std::string value; std::getline(values, value, '|');)
        for (int n : Numbers(value)) into->push_back(n);
    }
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) cells.emplace_back(xs[i], ys[i]);
    return cells;
  };
  constexpr int PLOT_FREE = 1;
  // Splits the cell in the same way as atLevel, so the list has as many words as plots counted and
  // a checked anchor always finds its word.
  const std::vector<std::string> levelPlots = [&] {
    std::vector<std::string> words;
    const TableSource::Row& row = city.rows[static_cast<size_t>(owner[0])];
    for (size_t i = 0; i < city.columns.size(); ++i)
      if (city.columns[i].name == "areas") {
        std::istringstream levels(row.cells[i]);
        std::string level;
        for (int l = 0; l <= owner[1] && std::getline(levels, level, ';'); ++l)
          if (l == owner[1]) words = Words(level);
      }
    return words;
  }();
  for (int a = 0; a < anchors; ++a) {
    const std::vector<int>& anchor = anchorRows[static_cast<size_t>(a)];
    const int plot = refs.Number(levelPlots.at(static_cast<size_t>(anchor[2])), file,
                                 header(static_cast<size_t>(4 + a)), "wharf_area");
    // A plot is tested with its default building and, if its type is free, with every building in
    // the table too, since any of them may come to stand there.
    std::vector<int> standing = {Column(refs, plotTable, plot, "defBlockIndex").at(0)};
    if (Column(refs, plotTable, plot, "type").at(0) == PLOT_FREE)
      for (int b = 0; b < static_cast<int>(block.rows.size()); ++b) standing.push_back(b);
    for (int b : standing)
      for (const auto& [dx, dy] : arrivals(b)) {
        // Offsets count from the anchor cell: an anchor at 6, 4 with offset 1, 0 needs cell 7, 4
        // to have been walked. The bounds are tested before walked is indexed.
        const int c = anchor[0] + dx, r = anchor[1] + dy;
        if (c < 0 || r < 0 || c >= width || r >= height ||
            !walked[static_cast<size_t>(r * width + c)])
          throw ContentError(file, header(static_cast<size_t>(4 + a)),
                             "the arrival cell " + std::to_string(c) + ", " + std::to_string(r) +
                                 " of " + block.rows[static_cast<size_t>(b)].key +
                                 " cannot be walked to from the port cell");
      }
  }
}

// Tests the grid size, then the four corners, then gathers each facility by a flood fill over
// touching cells of the same model and asks for one floor cell beside it.
void CheckStoreyMap(const std::string& source, const std::string& compiled, const std::string& file,
                    TableReferences& refs) {
  constexpr int FLOOR = 0, STAIRWAY = 1;
  const SourceLines at = Locate(source);
  std::vector<std::string> lines;
  std::istringstream in(compiled);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // An empty compiled text gives an empty size, which the next test rejects before its numbers are
  // used.
  const std::vector<int> size = lines.empty() ? std::vector<int>() : Numbers(lines[0]);
  if (size.size() != 2 || lines.size() != 1 + static_cast<size_t>(size[0] * size[1]))
    throw ContentError(file, at.headers.empty() ? 0 : at.headers[0],
                       "width and height do not match the grid");
  const int width = size[0], height = size[1];
  const TableSource& chip = refs.Table("ship_in_chip", file, 0);
  // The type of the facility on a cell, or -1 for a cell of no facility model.
  auto type = [&](int column, int row) {
    const std::vector<int> fields = Numbers(lines[1 + static_cast<size_t>(row * width + column)]);
    if (fields.empty() || fields[0] < 0 || fields[0] >= static_cast<int>(chip.rows.size()))
      return -1;
    return Column(refs, chip, fields[0], "type").at(0);
  };
  auto line = [&](int row) {
    return static_cast<size_t>(row) < at.rows.size() ? at.rows[static_cast<size_t>(row)] : 0;
  };
  for (const auto& [column, row] :
       {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
    if (type(column, row) != FLOOR)
      throw ContentError(
          file, line(row),
          "column " + std::to_string(column) + ": a corner is bare floor, where a stairway stands");
  // A facility is the cells of one model that touch; any of them may open onto the floor.
  auto model = [&](int column, int row) {
    const std::vector<int> fields = Numbers(lines[1 + static_cast<size_t>(row * width + column)]);
    return fields.empty() ? -1 : fields[0];
  };
  std::vector<bool> seen(static_cast<size_t>(width * height), false);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      // The -1 of an empty cell, FLOOR and STAIRWAY all lie at or below 1, so only facilities
      // start a fill. Cells gathered by an earlier fill are skipped, so each facility is judged
      // once.
      if (seen[static_cast<size_t>(row * width + column)] || type(column, row) <= STAIRWAY)
        continue;
      bool beside = false;
      std::vector<std::pair<int, int>> cells = {{column, row}};
      seen[static_cast<size_t>(row * width + column)] = true;
      for (size_t next = 0; next < cells.size(); ++next)
        for (const auto& [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
          const int c = cells[next].first + dx, r = cells[next].second + dy;
          if (c < 0 || r < 0 || c >= width || r >= height) continue;
          // This must come before the model test, which skips floor cells. One floor cell on any
          // side of any cell is enough for the whole facility.
          beside = beside || type(c, r) == FLOOR;
          if (model(c, r) != model(column, row) || seen[static_cast<size_t>(r * width + c)])
            continue;
          seen[static_cast<size_t>(r * width + c)] = true;
          cells.emplace_back(c, r);
        }
      // The scan runs row by row, so the cell named here is the facility's first in its topmost
      // row.
      if (!beside)
        throw ContentError(file, line(row),
                           "column " + std::to_string(column) +
                               ": a facility with no floor beside it for its visitors");
    }
}

// The sizes are keyed by storey number. Errors point at the row of the ship table, since that is
// where the storeys are put together.
void CheckStoreys(const std::map<int, std::pair<int, int>>& sizes, TableReferences& refs) {
  const TableSource& ship = refs.Table("ship", "", 0);
  for (size_t place = 0; place < ship.rows.size(); ++place) {
    const std::vector<int32_t> storeys = Column(refs, ship, static_cast<int>(place), "shipInMap");
    for (int32_t storey : storeys) {
      const auto size = sizes.find(storey);
      if (size == sizes.end())
        throw ContentError(ship.file, ship.rows[place].line,
                           "storey " + std::to_string(storey) + " is no map of the storeys");
      // The first storey is the measure for the others. It has been found in sizes by the time at
      // is called, because the loop starts with it. With storeys 4 and 5 at 8 x 5 and storey 6 at
      // 7 x 5, the ship fails on 6. A ship without storeys passes.
      if (size->second != sizes.at(storeys[0]))
        throw ContentError(ship.file, ship.rows[place].line,
                           "storey " + std::to_string(storey) + " is not the size of storey " +
                               std::to_string(storeys[0]) + ": the storeys lie over each other");
    }
  }
}

}  // namespace marrowtide::pack
