
#include <string>

#include "game/data/game_tables.h"
#include "library/lang/language.h"

namespace marrowtide::data {

namespace {

// Digits between two commas of a large number.
constexpr int32_t DIGITS_PER_GROUP = 3;

}  // namespace

GameTables::~GameTables() = default;

// The player derives from PlayerFacts; the cast goes through the object, so this rank needs no
// more of the player than its name.
Ptr<PlayerFacts> GameTables::GetPlayer() const {
  return Cast<PlayerFacts>(Ptr<Object>(player_.GetObject()));
}

const Array<String>& GameTables::PARAM_LIST() {
  static const Array<String> list = [] {
    const char16_t* const names[] = {u"HP", u"SP", u"攻撃", u"守り", u"早さ", u"賢さ"};
    Array<String> translated(PARAM_END);
    for (int32_t i = 0; i < PARAM_END; ++i)
      translated[i] =
          selka::tessel::util::Language::TranslateText(String::FromUtf16(names[i]), false);
    return translated;
  }();
  return list;
}

String GameTables::CommaSeparate(int64_t value) {
  // The magnitude as unsigned, so that the lowest value has one too.
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::u16string text;
  if (value < 0) text += u'-';
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % DIGITS_PER_GROUP == 0) text += u',';
    text += digits[i];
  }
  return String::FromUtf16(text);
}

}  // namespace marrowtide::data
