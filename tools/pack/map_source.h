#pragma once

#include <string>

namespace marrowtide::pack {

class TableReferences;

// A map file of the game (a deck, a storey of the ship, a home port, a land of the world map),
// compiled from a source that shows the map as a grid of characters:
//
//   # a comment
//   line 0 2 11 2          a header line: its numbers joined by tabs; "width" and "height" stand
//                          for the grid's size, "@table.key" for a row's place
//   cell = @deck_chip.planks 0 -1 -1 1 -1
//                          what a character of the grid stands for: the fields of its cell line
//   grid                   then the grid, a row a line (row 0 first), a character a column
//
// The map file is the header lines, then a line a cell, row by row and column by column, without
// a final line feed. Rows of different lengths, a character with no cell, a cell given twice, no
// grid and a bad number raise ContentError naming the file and line.
std::string CompileMap(const std::string& text, const std::string& file, TableReferences& refs);

}  // namespace marrowtide::pack
