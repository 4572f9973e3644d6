#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

class CarriedFigure;

// A monster model: attribute, size, parameters, eggs, evolutions and final evolutions, and the
// layered drawing of every monster. Per game it keeps the monster book (found, defeats) and the
// final evolutions drawn for it.
class EnemyModel : public BaseData {
 public:
  static constexpr int32_t SIZE_S = 0;
  static constexpr int32_t SIZE_M = 1;
  static constexpr int32_t SIZE_L = 2;

  static constexpr int32_t ATTRIBUTE_FLAME = 0;
  static constexpr int32_t ATTRIBUTE_WATER = 1;
  static constexpr int32_t ATTRIBUTE_GREEN = 2;
  static constexpr int32_t ATTRIBUTE_THUNDER = 3;
  static constexpr int32_t ATTRIBUTE_DARK = 4;
  static constexpr int32_t ATTRIBUTE_NONE = 5;

  static constexpr int32_t EVO_RANK_NORMAL = 0;
  static constexpr int32_t EVO_RANK_HARD = 1;
  static constexpr int32_t EVO_RANK_LIMIT = 2;

  static constexpr int32_t DRAW_W = 80;
  static constexpr int32_t DRAW_H = 60;

  static const Array<int32_t>& ATTRIBUTE_LIST();
  static const Array<String>& ATTRIBUTE_STR_LIST();
  static const Array<Array<int32_t>>& ATTRIBUTE_STR_COLOR_LIST();
  // Height offsets by size: SIZE_OFF for walkers and fighters, SIZE_OFF_HEIGHT for the marks
  // the monster drawing lifts.
  static const Array<int32_t>& SIZE_OFF();
  static const Array<int32_t>& SIZE_OFF_HEIGHT();
  static const Array<String>& SIZE_STR();
  static constexpr int32_t PARAM_RANK[6][6] = {
      {40, 65, 105, 175, 320, 615}, {5, 10, 15, 20, 25, 35},   {10, 15, 25, 45, 90, 185},
      {15, 20, 30, 50, 95, 185},    {5, 15, 30, 55, 110, 220}, {2, 6, 14, 28, 56, 114}};

  // The first line of each frame of the shadow sheet, copied at the first drawing.
  static inline Array<Array<int32_t>> shadowSp_;

  // While true, the next monster drawing draws 1.5 times larger under a dimming render mode; that
  // drawing clears it.
  static inline bool SCALE_DRAW = false;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  // Reads the final evolutions only from saves that carry them; otherwise they are drawn anew
  // when first asked for.
  void Load(Ptr<java::io::DataInputStream> is) override;

  int32_t GetDownNum() const { return downNum_; }
  void AddDownNum(int32_t num);
  bool IsFind() const { return newFind_ == 1; }
  // The attribute of today, by the play-through's day of the year.
  static int32_t GetActiveAttribute();
  // Whether attribute `type` is weak against this monster's attribute.
  bool IsWeek(int32_t type) const;
  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y);
  static void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t attribute);
  bool IsBirth() const;
  int32_t GetParamRank(int32_t type) const;
  int32_t GetFinalEvoLv() const;
  int32_t GetFinalEvoUseStaminaRank() const;
  int32_t GetWeight() const;
  String GetShowSkillName() const;
  int32_t GetBookOpenCost() const;
  Array<Ref<EnemyModel>> GetEvolutionList();
  Array<Ref<EnemyModel>> GetGenealogy();
  static Array<Ref<EnemyModel>> GetFinalEvos();
  // The book numbers of this monster's final evolutions, drawn once and kept in the save; null
  // for a monster of another evolution rank than EVO_RANK_HARD.
  Array<int32_t> GetFinalEvoMonsters();
  void RefleshFinalEvoMonsters();
  Array<Ref<EnemyModel>> GetFinalEvoMonsterModels();
  // Replaces the final evolutions, dropping the models cached for the old ones.
  void SetFinalEvoMonsters(const Array<int32_t>& list);

  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t height, int32_t seb,
            int32_t frame, int32_t shdowOff = 0, int32_t itemElementID = -1,
            Ptr<CarriedFigure> itemCapture = nullptr);

  String name_;
  int32_t sortID_ = 0;
  int32_t imgID_ = 0;
  int32_t size_ = 0;
  int32_t attribute_ = 0;
  int32_t getExp_ = 0;
  Array<Array<int32_t>> param_;
  Array<Array<int32_t>> dropItem_;
  String explain_;
  int32_t skill_ = 0;
  int32_t extSkill_ = 0;
  Array<Array<int32_t>> egg_;
  int32_t evolution_ = -1;
  int32_t evoRank_ = 0;
  Array<int32_t> finalEvoParam_;

  int32_t downNum_ = 0;
  int8_t newFind_ = 0;
  int8_t new_ = 0;
  Array<int32_t> finalEvoMonsters_;
  // Not saved.
  int8_t newDelete_ = 1;
  Array<Ref<EnemyModel>> finalEvoMonsters_tmp;
  bool campaignFlag_ = false;

 private:
  Array<int32_t> DrawFinalEvoMonsters();
};

}  // namespace marrowtide::data
