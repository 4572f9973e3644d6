#pragma once

#include <string>
#include <vector>

namespace marrowtide::pack {

// A set's description, read from its set.txt: its name, the pictures and sheets of its lists by
// number, the plain files of archives that have no lists, and text entries. The words of a line
// that carry no
// "=" are options copied to the list line as they stand.
struct SetFile {
  // A picture of the image list, with what the packer does to it before it is stored.
  struct Image {
    int number = 0;
    std::string source;                                      // the file beside set.txt
    std::string name;                                        // the packed file is name + ".png"
    std::vector<std::string> options;                        // copied to "img.inf"
    std::vector<std::pair<std::string, std::string>> swaps;  // palette names, from > to
    std::string outline;  // a palette name, "own", or empty for none
    int scale = 1;
    int line = 0;
  };
  struct Sheet {
    int number = 0;
    std::string source;
    std::vector<std::string> options;  // u, v, cN
    int line = 0;
  };
  // An archive entry stored under a name of its own, such as a pad picture the code asks for;
  // `picture` holds the changes its line asks for (no list options: it is in no list).
  struct File {
    std::string name;
    std::string source;
    int line = 0;
    Image picture;
  };
  // A text entry stored as it stands once checked, such as a list or a map file that the code
  // reads by name.
  struct Text {
    std::string name;
    std::string source;
    int line = 0;
  };

  // What a layer code of the set's sheets stands for on the contact sheet: the code picks its
  // picture in the game (a figure's head, a merchant's shared bundle), so the set names one that
  // shows it, by its number in this set's image list or in the list of the set `set`. The packed
  // set does not hold it.
  struct Code {
    int code = 0;
    std::string set;  // empty for this set
    int image = 0;
    int line = 0;
  };

  // The free-battle opponents, packed from two tables of the set folder (see opponents.h).
  struct Opponents {
    std::string teams;
    std::string crew;
    int line = 0;
  };

  std::string name;
  std::vector<Image> images;
  std::vector<Sheet> sheets;
  std::vector<File> files;
  std::vector<Code> codes;
  std::vector<Text> texts;
  std::vector<Opponents> opponents;
  // Map files compiled from their grids (see map_source.h), stored under their names.
  std::vector<Text> maps;
};

// Parses the text of a set.txt; `file` names it in errors. An unknown word, a bad number, a number
// used twice in one list, a code given twice or a missing "set" line raise ContentError with the
// line.
SetFile ParseSetFile(const std::string& text, const std::string& file);

class ListFile;

// The image list "img.inf" and the sheet list "seb.inf" of a set: each picture as its packed
// name.png, each sheet as the stem of its source with ".seb", then the options.
ListFile ImageList(const SetFile& set);
ListFile SheetList(const SetFile& set);

// The line of "img.inf" or "seb.inf" for an entry: the packed file, then its options.
std::string ListEntry(const std::string& packed, const std::vector<std::string>& options);

}  // namespace marrowtide::pack
