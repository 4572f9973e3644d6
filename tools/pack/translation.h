#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace marrowtide::pack {

// The game's translation rows, gathered from the text sources and from every text of the tables:
// the Japanese text exactly as the code or a table writes it, and its English. Written out as
// "text.txt" or "softkey.txt" of the data archive: one "Japanese TAB English" row a line, no empty
// line and no final line feed, since the reader keeps both as rows.
class Translations {
 public:
  // Texts whose English is still to be written (content/todo.txt), each with its line there: they
  // may come without it.
  void SetTodo(std::map<std::string, int> todo) { todo_ = std::move(todo); }

  // Adds a row; `file` and `line` name where it was written, in errors. An empty Japanese text
  // needs no row. Refused: a tab or line feed in either text, a colour tag of fewer than six hex
  // digits (the game's reader would lose the whole table), an English text missing (unless the
  // todo list names it), and a second row of the same Japanese with another English.
  void Add(const std::string& japanese, const std::string& english, const std::string& file,
           int line);

  // Checks what only the whole can show: an English text that equals a Japanese one would be
  // translated again, and a todo entry that has its English now is no longer to be done. Raises
  // ContentError naming the row, or `todoFile` and the line of the entry.
  void Check(const std::string& todoFile) const;

  std::string Write() const;

 private:
  struct Row {
    std::string english;
    std::string file;
    int line = 0;
  };
  std::vector<std::string> order_;
  std::map<std::string, Row> rows_;
  std::map<std::string, int> todo_;
};

// Raises ContentError naming the line when `text` is not UTF-8 or holds U+FFFD, the mark of a
// text that was damaged on its way: the game shows either as boxes.
void CheckUtf8(const std::string& text, const std::string& file, int line);

// Reads the texts of a todo list, each with its line: one Japanese text a line, "#" lines are
// comments, blank lines skipped. Lines "sheet SET N" name sheets still to be drawn, not texts, and
// are left out.
std::map<std::string, int> ParseTodo(const std::string& text);

// Reads a text source (content/text/*.tsv): a header "ja TAB en", then rows of the two texts;
// lines starting with "#" are comments. Adds every row to `translations`.
void ReadTextSource(const std::string& text, const std::string& file, Translations& translations);

}  // namespace marrowtide::pack
