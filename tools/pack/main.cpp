// pack: turns content/ into the files that the game loads, and checks it on the way.
//
//   pack check CONTENT             checks all of the content: the palette, every picture, set,
//                                  sheet, table and text, and the sound list
//   pack set CONTENT NAME OUT      writes the archive of the set content/sets/NAME
//   pack data CONTENT DATA SET...  packs each set into the data folder DATA (the packaged files'
//                                  "Data/") under the name the game opens it by
//   pack files CONTENT NAME OUT    writes the plain files of the set NAME into the folder OUT
//   pack xls CONTENT DATA          writes the data archive "xls.dat" of the tables, and its
//                                  English form with the translations, into the data folder DATA
//   pack language CONTENT DATA     writes "language.dat" and "language_pack_format.txt", which
//                                  offer the player Japanese and English
//   pack archive OUT NAME=FILE...  writes an archive of the files under the names given
//   pack sounds CONTENT OUT        renders the clips and "snd.txt" into OUT (Data/sound)
//   pack sound-list CONTENT OUT    writes the sound list "snd.txt" alone to the file OUT
//   pack balance CONTENT OUT.md    writes the balance sheet of the tables (docs/balance.md)
//   pack --contact SET OUT.png     draws the contact sheet of the set folder SET
//                                  (content/sets/NAME): its pictures and its sheets frame by frame
//
// Exits 0 on success, 1 with "FILE:LINE: reason" on bad content, 2 on a wrong command line.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "library/core/settings.h"
#include "library/util/config.h"
#include "tools/pack/archive_writer.h"
#include "tools/pack/balance_sheet.h"
#include "tools/pack/contact.h"
#include "tools/pack/content_error.h"
#include "tools/pack/data_archive.h"
#include "tools/pack/fleet_pace.h"
#include "tools/pack/image.h"
#include "tools/pack/palette.h"
#include "tools/pack/scramble.h"
#include "tools/pack/set_packer.h"
#include "tools/pack/sounds.h"

namespace fs = std::filesystem;
using namespace marrowtide::pack;

namespace {

constexpr int EXIT_BAD_CONTENT = 1;
constexpr int EXIT_USAGE = 2;

int Usage() {
  std::cerr << "usage: pack check CONTENT\n"
               "       pack set CONTENT NAME OUT\n"
               "       pack data CONTENT DATA SET...\n"
               "       pack files CONTENT NAME OUT\n"
               "       pack xls CONTENT DATA\n"
               "       pack language CONTENT DATA\n"
               "       pack archive OUT NAME=FILE...\n"
               "       pack sounds CONTENT OUT\n"
               "       pack sound-list CONTENT OUT\n"
               "       pack balance CONTENT OUT.md\n"
               "       pack --contact SET OUT.png\n";
  return EXIT_USAGE;
}

// Writes through a neighbouring file and renames it, so that a failed run never leaves half an
// archive where the game or the build would take it for a whole one.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const fs::path partial = path.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw ContentError(path.string(), 0, "cannot be written");
  }
  fs::rename(partial, path);
}

// Packs everything in memory and keeps nothing, so that a fault is found without a build.
int Check(const fs::path& content) {
  const Palette palette = Palette::Load((content / "palette.gpl").string());
  std::vector<fs::path> pictures, sets;
  for (const auto& entry : fs::recursive_directory_iterator(content / "sets")) {
    if (entry.is_regular_file() && IsPicture(entry.path().string()))
      pictures.push_back(entry.path());
    if (entry.is_regular_file() && entry.path().filename() == "set.txt")
      sets.push_back(entry.path().parent_path());
  }
  // A fixed order, so that the first fault reported is the same on every machine.
  std::sort(pictures.begin(), pictures.end());
  std::sort(sets.begin(), sets.end());
  for (const fs::path& picture : pictures) LoadPicture(picture.string(), palette);
  for (const fs::path& set : sets) PackSet(content, set.filename().string());
  SoundList(content);
  PackDataArchives(content);
  if (fs::exists(content / "text" / "language.inf")) {
    PackLanguageArchive(content);
    LanguagePackFormat(content);
  }
  return 0;
}

// The names below "Data/" of the data archive (record 0 of the resource store), the folder of its
// English form, the language archive and the list of pack formats.
constexpr const char* DATA_ARCHIVE = "xls.dat";
constexpr const char* ENGLISH_FOLDER = "English.lproj";
constexpr const char* LANGUAGE_ARCHIVE = "language.dat";
constexpr const char* LANGUAGE_PACK_FORMAT = "language_pack_format.txt";

// Writes a packaged file `name` into the data folder, scrambled where the game descrambles it,
// with the key of this user's settings, which the game on this machine reads too.
void WritePackaged(const fs::path& data, const std::string& name, std::vector<uint8_t> bytes) {
  WriteFile(data / name, AsPackaged(name, std::move(bytes), Settings::Global()));
}

int Data(const fs::path& content, const fs::path& data, const std::vector<std::string>& sets) {
  fs::create_directories(data);
  for (const std::string& set : sets) WritePackaged(data, PackagedName(set), PackSet(content, set));
  return 0;
}

int Files(const fs::path& content, const std::string& set, const fs::path& out) {
  fs::create_directories(out);
  for (auto& [name, bytes] : PackFiles(content, set)) {
    fs::create_directories((out / name).parent_path());
    WriteFile(out / name, bytes);
  }
  return 0;
}

int Archive(const std::string& out, const std::vector<std::string>& entries) {
  ArchiveWriter writer;
  for (const std::string& entry : entries) {
    const size_t equals = entry.find('=');
    if (equals == std::string::npos || equals == 0) return Usage();
    const std::string text = ReadFile(entry.substr(equals + 1));
    writer.Add(entry.substr(0, equals), std::vector<uint8_t>(text.begin(), text.end()));
  }
  WriteFile(out, writer.Write());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The library's defaults are a developer's, with its console log on: its phase timings would
  // print a line for every set packed. The packer says only what is wrong, as the game's own
  // configuration has it.
  selka::common::cfg::Config::PRINT = false;
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    if (args.size() == 4 && args[0] == "set") {
      WriteFile(args[3], PackSet(args[1], args[2]));
      return 0;
    }
    if (args.size() >= 4 && args[0] == "data")
      return Data(args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
    if (args.size() == 4 && args[0] == "files") return Files(args[1], args[2], args[3]);
    if (args.size() == 3 && args[0] == "xls") {
      const DataArchives archives = PackDataArchives(args[1]);
      fs::create_directories(fs::path(args[2]) / ENGLISH_FOLDER);
      WritePackaged(args[2], DATA_ARCHIVE, archives.plain);
      WritePackaged(args[2], std::string(ENGLISH_FOLDER) + "/" + DATA_ARCHIVE, archives.english);
      return 0;
    }
    if (args.size() == 3 && args[0] == "language") {
      fs::create_directories(args[2]);
      WritePackaged(args[2], LANGUAGE_ARCHIVE, PackLanguageArchive(args[1]));
      const std::string format = LanguagePackFormat(args[1]);
      WritePackaged(args[2], LANGUAGE_PACK_FORMAT, {format.begin(), format.end()});
      return 0;
    }
    if (args.size() == 3 && args[0] == "balance") {
      const auto tables = ReadTables(args[1]);
      const std::string sheet = BalanceSheet(tables);
      WriteFile(args[2], std::vector<uint8_t>(sheet.begin(), sheet.end()));
      // The sheet is written either way, so that a breach can be read in it.
      for (const std::string& breach : BalanceBreaches(tables))
        std::cerr << "balance: " << breach << "\n";
      for (const std::string& breach : StrengthBreaches(tables))
        std::cerr << "balance: " << breach << "\n";
      return 0;
    }
    if (args.size() == 3 && args[0] == "--contact") {
      WriteFile(args[2], DrawContactSheet(args[1]));
      return 0;
    }
    if (args.size() == 3 && args[0] == "sound-list") {
      const std::string list = SoundList(args[1]);
      WriteFile(args[2], std::vector<uint8_t>(list.begin(), list.end()));
      return 0;
    }
    if (args.size() == 3 && args[0] == "sounds") {
      RenderSounds(args[1], args[2]);
      return 0;
    }
    if (args.size() >= 2 && args[0] == "archive")
      return Archive(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    return Usage();
  } catch (const ContentError& error) {
    std::cerr << error.what() << '\n';
    return EXIT_BAD_CONTENT;
  } catch (const std::exception& error) {
    std::cerr << "pack: " << error.what() << '\n';
    return EXIT_BAD_CONTENT;
  }
}
