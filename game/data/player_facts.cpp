// The names of the player's two kinds of points, as the screens and the rewards show them.

#include "game/data/player_facts.h"

#include "library/lang/language.h"

namespace marrowtide::data {

namespace {

constexpr int32_t POINT_SUPPLIES = 0;
constexpr int32_t POINT_MEDALS = 1;

}  // namespace

String PlayerFacts::GetPointName(int32_t type) {
  using selka::tessel::util::Language;
  if (type == POINT_SUPPLIES) return Language::TranslateText(u"物資", false);
  if (type == POINT_MEDALS) return Language::TranslateText(u"メダル", false);
  return u"";
}

}  // namespace marrowtide::data
