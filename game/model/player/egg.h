#pragma once

#include <cstdint>

#include "game/data/egg_figure.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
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
class BaseData;
class EnemyModel;
}  // namespace marrowtide::data

namespace marrowtide::game {

class Monster;

// A monster egg: found on quests, won in net battles and on the dice board, kept in warehouses,
// caskets and on the farm. Grow items change its six colours, its rank and its hatching time;
// after a wait in real time it hatches into one of the monsters whose colour ranges all hold its
// colours.
class Egg : public Object, public data::EggFigure {
 public:
  static constexpr int32_t IMG_GREEN = 0;
  static constexpr int32_t IMG_RED = 1;
  static constexpr int32_t IMG_BLUE = 2;
  static constexpr int32_t IMG_PURPLE = 3;
  static constexpr int32_t IMG_YELLOW = 4;
  static constexpr int32_t IMG_BLACK = 5;
  static constexpr int32_t IMG_WHITE = 6;
  static constexpr int32_t IMG_RAINBOW = 7;

  static constexpr int32_t COLOR_GREEN = 0;
  static constexpr int32_t COLOR_RED = 1;
  static constexpr int32_t COLOR_BLUE = 2;
  static constexpr int32_t COLOR_PURPLE = 3;
  static constexpr int32_t COLOR_YELLOW = 4;
  static constexpr int32_t COLOR_BLACK = 5;
  static constexpr int32_t COLOR_NUM = 6;
  static constexpr int32_t RANK_MAX = 4;

  // A colour's label and its colour, as the colour bars show them.
  struct ColorLabel {
    String name;
    int32_t color;
  };
  static Array<int32_t> COLOR_LIST();
  // The names in the language in use.
  static const Array<ColorLabel>& COLOR_STR();
  // The colour points a new egg of each rank is made of.
  static Array<int32_t> EGG_START_POW();

  // A new egg of `rank` with colours drawn at random.
  static Ref<Egg> CreateEgg(int32_t rank);
  // An empty egg, to be read by Load.
  Egg() = default;

  // Adds `add` to colour `color`, kept within 0 and the rank's cap.
  void AddParam(int32_t color, int32_t add);
  // The rank as shown, 1 to 5.
  int32_t GetRank();
  void AddRank();
  // Raises the rank by `num` when `dat` is a star-up item.
  void AddRank(Ptr<data::BaseData> dat, int32_t num);
  int32_t GetGrowItemMaxCount();
  int32_t GetGrowItemMaxCount(Ptr<data::BaseData> dat, int32_t num);
  // With the planned grow items `v` (null allowed) counted in.
  int32_t GetGrowItemMaxCount(Ptr<java::util::Vector<data::BaseData>> v);
  int32_t GetHatchingNeedNum();
  int32_t GetHatchingNeedNum(Ptr<java::util::Vector<data::BaseData>> v);
  int32_t GetMaxColor(Ptr<java::util::Vector<data::BaseData>> v);
  int32_t GetPrice();
  int32_t GetHatchingTime();
  void AddHatchingTime(int32_t time);
  void ProgressTime(int32_t sec);
  // The monster models this egg can hatch into with the grow items `addList` (null allowed);
  // never empty.
  Ref<java::util::Vector<data::EnemyModel>> GetBornMonster(
      Ptr<java::util::Vector<data::BaseData>> addList);
  // Fixes the monster that will hatch, preferring one not yet in the monster book.
  void DecideMonster();
  Ref<Monster> CreateMonster();
  // The picture of the egg (IMG_…) from its colours.
  int32_t GetImgIndex();

  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t seb,
            int32_t frame) override;
  static void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t imgID,
                   int32_t seb, int32_t frame);
  // Draws frame `frame` of egg sheet `seb` in the colours of egg picture `imgID`; the egg's own
  // parts stand `lift` pixels higher than the parts that every egg shares (its nest).
  static void DrawEgg(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t imgID,
                      int32_t seb, int32_t frame, int32_t lift = 0);
  // Five rank stars; `addNum` previews ranks still to be gained.
  void DrawRankStar(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t addNum = 0);

  void Save(Ptr<java::io::DataOutputStream> os);
  // Reads the egg's record into an egg just made.
  void Load(Ptr<java::io::DataInputStream> var_is);

  // By COLOR_…, each within 0 and `rank_` × 100 + 100.
  Array<int32_t> color_;
  // 0 to 4.
  int32_t rank_ = 0;
  // Seconds still to wait.
  int32_t hatchingTime_ = 0;
  // 0 while the hatching runs.
  int8_t hatchingStart_ = 1;
  // The monster model that will hatch, −1 until it is decided.
  int32_t decideMonsterIndex_ = -1;
  int32_t growItemCount_ = 0;
};

}  // namespace marrowtide::game
