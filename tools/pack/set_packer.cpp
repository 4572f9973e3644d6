/*
 * Turns one set folder into the bytes of its archive, or into its plain pictures alone. Both ways
 * load the palette, parse set.txt and send each picture through PreparePicture, so a picture gets
 * the same changes on either way. PackSet works in a fixed order: rules, lists, pictures, sheets,
 * plain files, texts, maps, opponents. The sheets need the sizes gathered while the pictures were
 * packed, and several map checks need a map's place in the set's own "list.inf". Bad content
 * leaves by an exception, so no half-filled archive is returned.
 */
#include "tools/pack/set_packer.h"

#include <map>
#include <set>
#include <sstream>

#include "host/gpu/gpu.h"
#include "library/core/settings.h"
#include "tools/pack/archive_writer.h"
#include "tools/pack/content_error.h"
#include "tools/pack/image.h"
#include "tools/pack/image_ops.h"
#include "tools/pack/list_file.h"
#include "tools/pack/map_rules.h"
#include "tools/pack/map_source.h"
#include "tools/pack/opponents.h"
#include "tools/pack/set_file.h"
#include "tools/pack/set_rules.h"
#include "tools/pack/sheet.h"
#include "tools/pack/table_refs.h"
#include "tools/pack/text_entry.h"

namespace fs = std::filesystem;

namespace marrowtide::pack {

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

PackedPicture PackPicture(const fs::path& folder, const std::string& source,
                          const SetFile::Image* options, const std::string& setFile, int line,
                          const Palette& palette) {
  // The size is taken after the changes: a 16 x 16 picture with scale 2 and no outline is recorded
  // as 32 x 32, and sheets must cut it by that size.
  const Image image = PreparePicture(folder, source, options, setFile, line, palette);
  return {image.width, image.height,
          host::gpu::EncodePng(ToRgba(image, palette), image.width, image.height)};
}

std::string Stem(const std::string& source) { return fs::path(source).stem().string(); }

// The library opens its own set by this name, with no extension, so it is stored plain.
constexpr const char* LIBRARY_SET = "zudovave";
// The lands of the world map, whose maps the world map reads by the land table's lists.
constexpr const char* LAND_MAP_SET = "land_map";
// The ships' decks, numbered by the lines of the set's "list.inf".
constexpr const char* DECK_MAP_SET = "deck_map";

// The storeys inside the ships, numbered like the decks.
constexpr const char* STOREY_MAP_SET = "ship_in_map";
// The home port and the harbours of the cities, numbered like the decks.
constexpr const char* PORT_MAP_SET = "wharf_map";

// The map names of the set's "list.inf", in order: line n names the file of model n.
std::vector<std::string> MapOrder(const fs::path& folder, const SetFile& set) {
  // The first word of a line is the map's name. Blank lines are skipped and take no number, so
  // "a", an empty line and "b" give a = 0 and b = 1. A set without a "list.inf" gives an empty
  // order.
  std::vector<std::string> order;
  for (const SetFile::Text& text : set.texts)
    if (text.name == "list.inf") {
      std::istringstream lines(ReadFile((folder / text.source).string()));
      for (std::string line; std::getline(lines, line);)
        if (!Words(line).empty()) order.push_back(Words(line)[0]);
    }
  return order;
}

// Searches the order for the name and gives its place, counted from 0, or -1 when the list does
// not hold it. The list is read anew on each call.
int MapNumber(const fs::path& folder, const SetFile& set, const std::string& name) {
  const std::vector<std::string> order = MapOrder(folder, set);
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == name) return static_cast<int>(i);
  return -1;
}

// The deck maps of the player's own ship (row 0 of the ship table), by name.
std::set<std::string> PlayerDecks(const fs::path& folder, const SetFile& set,
                                  TableReferences& refs) {
  const std::vector<std::string> order = MapOrder(folder, set);
  const TableSource& ship = refs.Table("ship", (folder / "set.txt").string(), 0);
  std::set<std::string> decks;
  // Without this return, rows[0] below would read past the end of an empty table.
  if (ship.rows.empty()) return decks;
  // The cell in row 0 holds a list of model numbers, which become map names by their place in the
  // order. Numbers outside the order are passed over here, so they add no name.
  for (size_t i = 0; i < ship.columns.size(); ++i)
    if (ship.columns[i].name == "deckMapID")
      for (int32_t deck : refs.List(ship.rows[0].cells[i], ship.file, ship.rows[0].line))
        if (deck >= 0 && static_cast<size_t>(deck) < order.size())
          decks.insert(order[static_cast<size_t>(deck)]);
  return decks;
}

}  // namespace

Image PreparePicture(const fs::path& folder, const std::string& source,
                     const SetFile::Image* options, const std::string& setFile, int line,
                     const Palette& palette) {
  const fs::path path = folder / source;
  if (!IsPicture(source))
    throw ContentError(setFile, line, "a picture is an XPM or an SVG file, not " + source);
  Image image = LoadPicture(path.string(), palette);
  // The order of the changes shows in the result. Swaps come first, so they do not recolour the
  // outline added after them; scaling comes last, so the outline grows together with the picture.
  // A null `options` leaves the picture as loaded.
  if (options) {
    if (!options->swaps.empty()) SwapColours(image, options->swaps, palette, setFile, line);
    if (!options->outline.empty()) AddOutline(image, options->outline, palette, setFile, line);
    if (options->scale > 1) image = Scale(image, options->scale);
  }
  return image;
}

// For example, "body" gives "body.dat", while the library's set keeps its bare name.
std::string PackagedName(const std::string& set) { return set == LIBRARY_SET ? set : set + ".dat"; }

std::vector<std::pair<std::string, std::vector<uint8_t>>> PackFiles(const fs::path& content,
                                                                    const std::string& name) {
  const Palette palette = Palette::Load((content / "palette.gpl").string());
  const fs::path folder = content / "sets" / name;
  const std::string setFile = (folder / "set.txt").string();
  const SetFile set = ParseSetFile(ReadFile(setFile), setFile);
  // A set without "file" lines gives an empty list. The set rules are not run on this way; PackSet
  // runs them.
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (const SetFile::File& file : set.files)
    files.emplace_back(
        file.name,
        PackPicture(folder, file.source, &file.picture, setFile, file.line, palette).png);
  return files;
}

std::vector<uint8_t> PackSet(const fs::path& content, const std::string& name) {
  const Palette palette = Palette::Load((content / "palette.gpl").string());
  const fs::path folder = content / "sets" / name;
  const std::string setFile = (folder / "set.txt").string();
  const SetFile set = ParseSetFile(ReadFile(setFile), setFile);
  // The rules read the sources, not the packed bytes, so a set that breaks one fails before its
  // pictures are encoded.
  CheckSetRules(set, folder);
  // The figures of residents and kings are picked by table cells but drawn from this set's
  // pictures, so the tables are held against the pictures when "game" is packed.
  if (name == "game") CheckFigureStrips(content, FigureTables(content));

  ArchiveWriter archive;
  if (!set.images.empty()) archive.Add("img.inf", Bytes(ImageList(set).Write()));
  if (!set.sheets.empty()) archive.Add("seb.inf", Bytes(SheetList(set).Write()));

  // Filled by the picture loop and read by CompileSheet, keyed by the picture's name without
  // ".png". The picture loop must therefore stay ahead of the sheet loop, or a sheet would find no
  // picture to cut.
  std::map<std::string, SheetPicture> pictures;
  for (const SetFile::Image& image : set.images) {
    PackedPicture packed = PackPicture(folder, image.source, &image, setFile, image.line, palette);
    pictures[image.name] = {image.number, packed.width, packed.height};
    archive.Add(image.name + ".png", std::move(packed.png));
  }
  // A sheet listed twice (once mirrored) is one file.
  for (const SetFile::Sheet& sheet : set.sheets) {
    const std::string packed = Stem(sheet.source) + ".seb";
    if (archive.Has(packed)) continue;
    const fs::path path = folder / sheet.source;
    archive.Add(packed, CompileSheet(ReadFile(path.string()), path.string(), pictures, palette));
  }
  for (const SetFile::File& file : set.files)
    archive.Add(file.name,
                PackPicture(folder, file.source, &file.picture, setFile, file.line, palette).png);
  for (const SetFile::Text& text : set.texts)
    archive.Add(text.name, PackText((folder / text.source).string()));
  if (!set.maps.empty()) {
    TableReferences refs(content);
    // Width and height of each storey map by its model number, gathered for the check after the
    // loop.
    std::map<int, std::pair<int, int>> storeys;
    for (const SetFile::Text& map : set.maps) {
      const fs::path source = folder / map.source;
      const std::string text = ReadFile(source.string());
      const std::string compiled = CompileMap(text, source.string(), refs);
      if (name == LAND_MAP_SET) CheckLandMap(text, compiled, source.string(), refs);
      if (name == PORT_MAP_SET)
        CheckPortMap(text, compiled, source.string(), refs, MapNumber(folder, set, map.name));
      if (name == STOREY_MAP_SET) {
        CheckStoreyMap(text, compiled, source.string(), refs);
        // The compiled text opens with the map's width and height, so "12 9 ..." is kept as {12,
        // 9}.
        std::istringstream size(compiled);
        int width = 0, height = 0;
        size >> width >> height;
        storeys[MapNumber(folder, set, map.name)] = {width, height};
      }
      // The last argument tells the check whether the map is a deck of the player's own ship.
      if (name == DECK_MAP_SET)
        CheckDeckMap(text, compiled, source.string(), refs,
                     PlayerDecks(folder, set, refs).count(map.name) > 0);
      archive.Add(map.name, Bytes(compiled));
    }
    // This check takes the sizes of the whole set together, so it has to wait until the loop has
    // compiled the last map.
    if (name == STOREY_MAP_SET) CheckStoreys(storeys, refs);
  }
  for (const SetFile::Opponents& opponents : set.opponents)
    for (auto& [entry, bytes] : PackOpponents(content, folder / opponents.teams,
                                              folder / opponents.crew, Settings::Global()))
      archive.Add(entry, std::move(bytes));
  return archive.Write();
}

}  // namespace marrowtide::pack
