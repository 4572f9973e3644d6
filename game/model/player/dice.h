#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
class ResourceManager;
}  // namespace selka::tessel::ui
namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace marrowtide::data {
class SugorokuData;
}  // namespace marrowtide::data

namespace marrowtide::game {

class Egg;

// The dice board, a board game inside the play-through: a row of squares made for the current
// stage from the board's master table, a piece that three dice move along it, prizes lying on
// the squares, caskets that hide them, squares that give or take points, one casket that moves
// the piece on, and a prize at the goal. The play-through keeps one board for good and saves it;
// the board screen throws the dice and hands out the prizes.
class Dice : public Object {
 public:
  // Indexes of a square's state. Several read inverted: 1 is no.
  static constexpr int32_t STATE_GET = 0;
  static constexpr int32_t STATE_CASKET = 1;
  static constexpr int32_t STATE_CASKET_OPEN = 2;
  static constexpr int32_t STATE_SHOW_FULL = 3;
  static constexpr int32_t STATE_SELKA_POINT = 4;
  static constexpr int32_t STATE_SELKA_POINT_FRAME = 5;
  static constexpr int32_t STATE_BACK_MOVE = 6;
  static constexpr int32_t STATE_NUM = 7;
  static constexpr int32_t DICE_NUM = 3;

  // A new square's state, and what a shorter stored state is completed with.
  static Array<int32_t> STATE_DEFAULT();

  // A prize: its square data {list mark, kind, value, count} as the stage's lists give it, and
  // the egg that is the prize of an egg square, or none.
  struct Prize : Object {
    Array<int32_t> data;
    Ref<Egg> egg;
  };
  // A square of the sheet: its prize and its state (STATE_NUM ints).
  struct Square final : Prize {
    Array<int32_t> state;
  };

  // Three dice and the first stage's sheet. The master data must be loaded.
  Dice();

  // A new sheet and goal for stage `level`; `init` first puts the board back to its start.
  void CreateSheet(bool init, int32_t level);
  // The stage record of the current level.
  Ptr<data::SugorokuData> GetData();
  Ptr<java::util::Vector<Square>> GetSheet();
  Ptr<Square> GetPosInfo();
  Array<int32_t> GetPosState();
  // The goal's prize, or none.
  Ptr<Prize> GetGoalPrize();
  bool IsGoal();
  // A new sheet of the same stage, the piece back at the start.
  void ChangeMap();
  // Loads the stage's pictures; the caller owns the set and disposes it.
  Ref<selka::tessel::ui::ResourceManager> LoadResource();
  // Draws the prize of square `obj`; `front` picks the pass over the square bases.
  void DrawObject(Ptr<selka::tessel::ui::Graphics> g, Ptr<Square> obj, int32_t x, int32_t y,
                  int32_t itemOffY, int32_t getFrame, bool front);
  void DrawSelkaPoint(Ptr<selka::tessel::ui::Graphics> g, Ptr<Square> obj, int32_t x, int32_t y);

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_is);

  // The three dice, 1 to 6.
  Array<int32_t> dicePow_;
  Ref<java::util::Vector<Square>> sheet_;
  Ref<Prize> goal_;
  // The stage: an index into AppData's `sugorokuList_`.
  int32_t level_ = 0;
  // The square the piece stands on.
  int32_t pos_ = 0;
};

}  // namespace marrowtide::game
