#pragma once

#include <map>
#include <string>
#include <utility>

namespace marrowtide::pack {

class TableReferences;

// What the world map takes on trust from a land map: its country is a row of the land table, it
// is at most 127 cells a side, the home base and every pirate position lie on the map, every port
// and survey area index is one of the country's lists, each survey area has exactly one anchor,
// and each port but the home port stands on a harbour tile beside open water. `source` is the
// grid source (for its lines), `compiled` the map file made from it. Raises ContentError naming
// `file`, the line of the breach and the reason.
void CheckLandMap(const std::string& source, const std::string& compiled, const std::string& file,
                  TableReferences& refs);

// What a deck battle takes on trust from a deck map: both connect points and the boss cell lie on
// a tile of the map, at least one enemy post is given and each lies on the map, some cell is
// floor with nothing on it, and a deck of the player's own ship (`playerDeck`) carries a cabin
// door and a helm. Raises ContentError naming `file`, the line and the reason.
void CheckDeckMap(const std::string& source, const std::string& compiled, const std::string& file,
                  TableReferences& refs, bool playerDeck);

// What the home port takes on trust from a port map, the model `number` of the port maps: its
// first line names a city and a level whose map it is, it is more than 8 columns wide, the port
// cell and every area anchor lie on the map, and each anchor's slot is one of that level's plots.
// Raises ContentError naming `file`, the line and the reason.
void CheckPortMap(const std::string& source, const std::string& compiled, const std::string& file,
                  TableReferences& refs, int number);

// What the ship's inside takes on trust from a storey map: its four corner cells are bare floor,
// where the stairways stand, and every facility has a floor cell beside it for its visitors to
// reach it by. Raises ContentError naming `file`, the line and the reason.
void CheckStoreyMap(const std::string& source, const std::string& compiled, const std::string& file,
                    TableReferences& refs);

// The storeys of one ship are laid over each other, so every ship's storeys (the ship table's
// shipInMap) share one size. `sizes` holds each storey model's width and height by its number.
// Raises ContentError naming the ship's row and the reason.
void CheckStoreys(const std::map<int, std::pair<int, int>>& sizes, TableReferences& refs);

}  // namespace marrowtide::pack
