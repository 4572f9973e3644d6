#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A name or a fragment of one, from which the bar makes the names of new crew. Outside English,
// names are joined from a front part and a back part that fit the length of a name.
class NameData : public BaseData {
 public:
  static constexpr int32_t GENDER_MAN = 0;
  static constexpr int32_t GENDER_WOMAN = 1;
  static constexpr int32_t GENDER_FULL = 2;

  static constexpr int32_t TYPE_LAST_FULL = 0;
  static constexpr int32_t TYPE_LAST_FRONT = 1;
  static constexpr int32_t TYPE_LAST_BACK = 2;
  static constexpr int32_t TYPE_FIRST_FULL = 3;
  static constexpr int32_t TYPE_FIRST_FRONT = 4;
  static constexpr int32_t TYPE_FIRST_BACK = 5;

  // The longest joined last and first names, in characters.
  static constexpr int32_t LAST_NAME_MAX = 3;
  static constexpr int32_t FIRST_NAME_MAX = 4;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // A random first or last name for `gender`; advances the slot save's name counter. The table
  // must hold a whole name or a front part for that gender and kind.
  static String CreateName(int32_t gender, bool first);
  static String CreateLastName(int32_t gender) { return CreateName(gender, false); }
  static String CreateFirstName(int32_t gender) { return CreateName(gender, true); }

  String name_;
  int32_t gender_ = 0;
  int32_t type_ = 0;
};

}  // namespace marrowtide::data
