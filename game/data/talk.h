#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A conversation of the talk screen: who speaks and the pages they say. The talk screen names and
// draws the speaker by the talker kind.
class Talk : public BaseData {
 public:
  static constexpr int32_t TALK_DEFAULT = -99;
  static constexpr int32_t TYPE_SHOP_TRADER = -98;
  static constexpr int32_t TYPE_MONSTER = -97;
  static constexpr int32_t TYPE_ENEMY_CHAR = -96;
  static constexpr int32_t TYPE_OPERATOR = 0;
  static constexpr int32_t TYPE_KING = 1;
  static constexpr int32_t TYPE_CHAR = 2;
  static constexpr int32_t TYPE_RESIDENT = 3;
  static constexpr int32_t TYPE_BAZAAR = 4;

  Talk();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // The talker kind of the conversation; TALK_DEFAULT when it names none.
  int32_t GetTalkType() const;

  // The operator's and the apprentice's names in the current language.
  static const String& operatorName();
  static const String& apprenticeName();

  // Element 0 the talker kind, element 1 (when present) the character index within that kind.
  Array<int32_t> charIndex_;
  // The pages, joined with a tab between pages.
  String txt_;
};

}  // namespace marrowtide::data
