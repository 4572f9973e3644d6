/*
 * Gathers pairs of Japanese and English text, refuses those that the reader could not use, and
 * writes the rest as tab-separated rows. ParseTodo gives the list for SetTodo, which has to be in
 * place before ReadTextSource or another caller hands rows to Add. Add judges a row by itself and
 * against earlier rows with the same Japanese, while Check compares across all rows and so belongs
 * after the last Add. Write then follows the order in which the texts first came.
 */
#include "tools/pack/translation.h"

#include <sstream>

#include "tools/pack/content_error.h"

namespace marrowtide::pack {

namespace {

// The game's reader builds a second key of every colour tag from its first six hex digits.
constexpr size_t COLOUR_DIGITS = 6;

void CheckColourTags(const std::string& text, const std::string& file, int line) {
  // The search resumes one character on, so a tag that opens inside another, unfinished one is
  // still examined.
  for (size_t at = text.find("<co="); at != std::string::npos; at = text.find("<co=", at + 1)) {
    size_t digits = 0;
    while (at + 4 + digits < text.size() &&
           std::isxdigit(static_cast<unsigned char>(text[at + 4 + digits])))
      ++digits;
    const char after = at + 4 + digits < text.size() ? text[at + 4 + digits] : '\0';
    // Decimal tags, "<co=r,g,b>", are another form.
    if (after == ',') continue;
    // More than six digits pass: "<co=ff00>" counts 4 and is refused, "<co=ff0000ff>" counts 8 and
    // is accepted.
    if (digits < COLOUR_DIGITS)
      throw ContentError(file, line, "a colour tag needs six hex digits: " + text);
  }
}

// Keeps empty fields, so "text" and a trailing tab give two fields, the second empty. That is how
// a row without English reaches Add.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
    fields.push_back(line.substr(from, tab - from));
    from = tab + 1;
  }
  fields.push_back(line.substr(from));
  return fields;
}

}  // namespace

void CheckUtf8(const std::string& text, const std::string& file, int line) {
  constexpr uint32_t REPLACEMENT = 0xFFFD;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length of the sequence; 0 marks a byte that cannot
    // begin one, such as a stray continuation byte.
    const int length = byte < 0x80         ? 1
                       : (byte >> 5) == 6  ? 2
                       : (byte >> 4) == 14 ? 3
                       : (byte >> 3) == 30 ? 4
                                           : 0;
    bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
    // The mask strips the length bits: 0xC3 0xA9 has length 2, leaves 0x03, then becomes 0x03 << 6
    // | 0x29 = 0xE9.
    uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
    // The test of valid comes first, so a sequence cut off by the end of the text is never read
    // past it.
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = (next >> 6) == 2;
      code = code << 6 | (next & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8 either.
    static constexpr uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    valid =
        valid && code >= SMALLEST[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) throw ContentError(file, line, "not UTF-8");
    if (code == REPLACEMENT) throw ContentError(file, line, "a U+FFFD, the mark of a damaged text");
    i += static_cast<size_t>(length);
  }
}

void Translations::Add(const std::string& japanese, const std::string& english,
                       const std::string& file, int line) {
  // Returns before any check, so the English beside an empty Japanese text is ignored. It also
  // keeps the empty string out of the keys of rows_, which Check relies on.
  if (japanese.empty()) return;
  for (const std::string* text : {&japanese, &english})
    if (text->find_first_of("\t\r\n") != std::string::npos)
      throw ContentError(file, line, "a tab or line break inside a text: write <br>");
  CheckColourTags(japanese, file, line);
  CheckColourTags(english, file, line);
  if (english.empty() && !todo_.count(japanese))
    throw ContentError(file, line, "no English for \"" + japanese + "\"");
  // A repeat with the same English is dropped: the first file and line stay, and order_ names each
  // text once.
  const auto found = rows_.find(japanese);
  if (found != rows_.end()) {
    if (found->second.english != english)
      throw ContentError(file, line,
                         "\"" + japanese + "\" has other English at " + found->second.file + ":" +
                             std::to_string(found->second.line));
    return;
  }
  rows_[japanese] = {english, file, line};
  order_.push_back(japanese);
}

void Translations::Check(const std::string& todoFile) const {
  for (const auto& [japanese, row] : rows_) {
    // A text that is the same in both languages may stand, since translating it again changes
    // nothing. Empty English matches no key.
    if (row.english != japanese && rows_.count(row.english))
      throw ContentError(row.file, row.line,
                         "the English \"" + row.english + "\" is a Japanese text too");
  }
  for (const auto& [japanese, line] : todo_) {
    const auto found = rows_.find(japanese);
    if (found != rows_.end() && !found->second.english.empty())
      throw ContentError(todoFile, line,
                         "\"" + japanese + "\" has its English now at " + found->second.file + ":" +
                             std::to_string(found->second.line) + ": take it off");
  }
}

std::string Translations::Write() const {
  std::string out;
  for (const std::string& japanese : order_) {
    const Row& row = rows_.at(japanese);
    if (row.english.empty()) continue;
    // The separator goes before a row, and depends on what is written rather than on the index,
    // because rows without English may be skipped at the start.
    if (!out.empty()) out += '\n';
    out += japanese + '\t' + row.english;
  }
  return out;
}

// A todo text is Japanese, so none begins with this mark.
constexpr const char* TODO_SHEET = "sheet ";

// Every line is counted, skipped ones too, so the numbers match the file. Of two equal entries the
// first keeps its line.
std::map<std::string, int> ParseTodo(const std::string& text) {
  std::map<std::string, int> todo;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (!line.empty() && line[0] != '#' && line.rfind(TODO_SHEET, 0) != 0)
      todo.emplace(line, number);
  }
  return todo;
}

void ReadTextSource(const std::string& text, const std::string& file, Translations& translations) {
  std::istringstream lines(text);
  int number = 0;
  bool header = false;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Runs before the comment test, so damaged text in a "#" line is refused as well.
    CheckUtf8(line, file, number);
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = SplitTabs(line);
    if (!header) {
      // The exact match also refuses a byte-order mark before "ja" or a carriage return after
      // "en", both of which are valid UTF-8.
      if (fields != std::vector<std::string>{"ja", "en"})
        throw ContentError(file, number, "the header is \"ja TAB en\"");
      header = true;
      continue;
    }
    if (fields.size() != 2)
      throw ContentError(file, number,
                         "a row has " + std::to_string(fields.size()) + " fields, not ja and en");
    translations.Add(fields[0], fields[1], file, number);
  }
  if (!header) throw ContentError(file, 0, "no header");
}

}  // namespace marrowtide::pack
