#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

class CarriedFigure;

class Job;

// A named crew model: the template from which crew members, enemy crews and the player's leader
// are made. Its drawing assembles every human figure of the game from the layers of a body sheet.
class CharModel : public BaseData {
 public:
  static constexpr int32_t GENDER_MAN = 0;
  static constexpr int32_t GENDER_WOMAN = 1;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // A new model (not a table record) copied from this one with its parameters spread to 80 % to
  // 120 %; each argument that is not −1 replaces the job, the weapon, head, body or accessory
  // slot, or the gender.
  Ref<CharModel> CreateChar(int32_t jobID = -1, int32_t eWeapon = -1, int32_t eHead = -1,
                            int32_t eBody = -1, int32_t eOpt = -1, int32_t gender = -1);

  // Draws this model's figure: its gender, weapon and shield, its job, nothing held.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb, int32_t frame);
  static void Draw(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb, int32_t frame,
                   int32_t gender, int32_t weaponID, int32_t shieldID, Ptr<Job> job,
                   int32_t itemElementID);
  // The full figure: frame `frame` of body sheet `seb`, with the job's head, body and arms, the
  // weapon and shield at those equipment positions (−1 for none), the item element or the
  // captive carried, and meal image `meal`. A failure ends the figure without raising.
  static void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t seb, int32_t frame, int32_t gender,
                   int32_t weaponID, int32_t shieldID, Ptr<Job> job, int32_t itemElementID, float x,
                   float y, Ptr<CarriedFigure> itemCapture, int32_t meal = 0);

  String anotherName_;
  String name_;
  int32_t gender_ = GENDER_MAN;
  Array<int32_t> defReaderLv_;
  int32_t jobID_ = 0;
  Array<int32_t> equip_;
  Array<int32_t> param_;
  int32_t prizeMoney_ = 0;
  int32_t jobRankGroup_ = 0;
  Array<int32_t> jobMasterNum_;
  int32_t captureRatio_ = 0;
};

}  // namespace marrowtide::data
