#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace selka::tessel::ui {
class Balloon;
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

// A speech-bubble text of the bubble table, drawn over walkers and in screens, with the drawing of
// bubbles by number: a row's ready bubble, or a plain bubble sized by the caller.
class Balloon : public BaseData {
 public:
  static constexpr int32_t FUKIDASHI_SIYOUTYUU = 0;
  static constexpr int32_t FUKIDASHI_SYUPPATU = 1;
  static constexpr int32_t FUKIDASHI_IKERUYO = 2;
  static constexpr int32_t FUKIDASHI_ONAKA_SUITA = 3;
  static constexpr int32_t FUKIDASHI_HUSOKU = 4;
  static constexpr int32_t FUKIDASHI_OOKEGA = 5;
  static constexpr int32_t FUKIDASHI_SYUKOU = 6;
  static constexpr int32_t FUKIDASHI_OO = 7;
  static constexpr int32_t FUKIDASHI_KANSEI = 8;
  static constexpr int32_t FUKIDASHI_IEGANAI = 9;
  static constexpr int32_t FUKIDASHI_MADA_MADA = 10;
  static constexpr int32_t FUKIDASHI_MOU_IKKAI = 11;
  static constexpr int32_t FUKIDASHI_HUMU_HUMU = 12;
  static constexpr int32_t FUKIDASHI_MUMUMU = 13;
  static constexpr int32_t FUKIDASHI_TORYA = 14;
  static constexpr int32_t FUKIDASHI_DEKITA = 15;
  static constexpr int32_t FUKIDASHI_YARARETA = 16;
  static constexpr int32_t FUKIDASHI_DOWN = 17;
  static constexpr int32_t FUKIDASHI_E_TTO = 18;
  static constexpr int32_t FUKIDASHI_HOUBI_JA = 19;
  static constexpr int32_t FUKIDASHI_YOKUKITA = 20;
  static constexpr int32_t FUKIDASHI_MAITTA = 21;
  static constexpr int32_t FUKIDASHI_YOROSHIKUNE = 22;
  static constexpr int32_t FUKIDASHI_ITETE = 23;
  static constexpr int32_t FUKIDASHI_SOUKO_GA_TARINAI = 24;
  static constexpr int32_t FUKIDASHI_TOUTYAKU = 25;
  static constexpr int32_t FUKIDASHI_STAMINA_KAIHUKU = 26;
  static constexpr int32_t FUKIDASHI_KENME = 27;
  static constexpr int32_t FUKIDASHI_OKANEGA_TARINAI = 28;
  static constexpr int32_t FUKIDASHI_ZAIKOHUSOKU = 29;
  static constexpr int32_t FUKIDASHI_IRASSYAI = 30;
  static constexpr int32_t FUKIDASHI_NINME = 31;
  static constexpr int32_t FUKIDASHI_OMOI = 32;
  static constexpr int32_t FUKIDASHI_YOKUYATTA = 33;
  static constexpr int32_t FUKIDASHI_ARIGATO_ = 34;
  static constexpr int32_t FUKIDASHI_YATTANE = 35;
  static constexpr int32_t FUKIDASHI_YOUKOSO = 36;
  static constexpr int32_t FUKIDASHI_MAIDO_ = 37;
  static constexpr int32_t FUKIDASHI_OKANEGANAI = 38;
  static constexpr int32_t FUKIDASHI_BUSSHIGANAI = 39;
  static constexpr int32_t FUKIDASHI_ROUYA_HUSOKU = 40;
  static constexpr int32_t FUKIDASHI_TEKIGA_KITA = 41;
  static constexpr int32_t FUKIDASHI_IKUZO = 42;
  static constexpr int32_t FUKIDASHI_BUSSHI_HOKYU = 43;
  static constexpr int32_t FUKIDASHI_FUU = 44;
  static constexpr int32_t FUKIDASHI_GANNBATTA = 45;
  static constexpr int32_t FUKIDASHI_HUNE_KAKUDAI = 46;
  static constexpr int32_t FUKIDASHI_SIMA_KAKUDAI = 47;
  static constexpr int32_t FUKIDASHI_KAKUTOKU_SHIYASUI = 48;
  static constexpr int32_t FUKIDASHI_SOUBI_OMOI = 49;
  static constexpr int32_t FUKIDASHI_BUKI_OMOI = 50;
  static constexpr int32_t FUKIDASHI_BOUGU_OMOI = 51;
  static constexpr int32_t FUKIDASHI_IDOU_SHIMASYOU = 52;
  static constexpr int32_t FUKIDASHI_MITIGANAI = 53;
  static constexpr int32_t FUKIDASHI_MANIN = 54;
  static constexpr int32_t FUKIDASHI_MONSTER_DA = 55;
  static constexpr int32_t FUKIDASHI_KOWAI = 56;
  static constexpr int32_t FUKIDASHI_KAEROU = 57;
  static constexpr int32_t FUKIDASHI_OMEGA_TAKAI = 87;

  // Where DrawFukidashiValue puts the number beside the text.
  static constexpr int32_t VALUE_SIDE_LEFT = 0;
  static constexpr int32_t VALUE_SIDE_RIGHT = 1;
  static constexpr int32_t VALUE_SIDE_CENTER = 2;

  // The text colours of `color_` 0 and of every other value.
  static constexpr int32_t TEXT_BLUE = static_cast<int32_t>(0xFF005EE2);
  static constexpr int32_t TEXT_RED = static_cast<int32_t>(0xFFFF0000);
  // The text colour of a bubble with a number.
  static constexpr int32_t VALUE_TEXT_COLOR = static_cast<int32_t>(0xFF0C45FB);

  // Reads the row and makes its ready bubble on the common set's balloon sheet.
  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // Draws bubble `type` of the table at (x, y); a negative `type` or one that names no row draws
  // a plain bubble whose inside is −type (for a negative type) + leftAdd + rightAdd pixels wide,
  // centred on x.
  static void DrawFukidashi(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x, int32_t y,
                            int32_t leftAdd = 0, int32_t rightAdd = 0);
  // Draws bubble `type` of the table at (x, y) with its box kept right of `left`, its tail still
  // on x: a bubble over a mark near the screen's left edge, whose text may be wider in English.
  static void DrawFukidashiRightOf(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x,
                                   int32_t y, int32_t left);
  // Draws bubble `type` of the table at (x, y) with its box kept between `left` and `right`, its
  // tail still on x: a speaker's bubble that must stay whole on the field at both its edges.
  static void DrawFukidashiWithin(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x,
                                  int32_t y, int32_t left, int32_t right);
  // Draws bubble `type` with `value` in digits of sheet `sebID` of the common set on `side`;
  // nothing for a type that names no row.
  static void DrawFukidashiValue(Ptr<selka::tessel::ui::Graphics> g, int32_t type, int32_t x,
                                 int32_t y, int32_t value, int32_t sebID, int32_t side);

  // Switches all bubble drawing on or off for the process.
  static inline bool show_ = true;

  String text_;
  int8_t checkImg_ = 0;
  int32_t color_ = 0;
  Ref<selka::tessel::ui::Balloon> bal_;
};

}  // namespace marrowtide::data
