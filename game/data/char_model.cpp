/*
 * Reads a crew model from its table row and makes altered copies of it. The row is read by
 * position, so the reads must keep the order of its columns. A copy takes the template's values
 * first and the caller's replacements last.
 */
#include "game/data/char_model.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"

namespace marrowtide::data {

using ext::util::Lib;

namespace {
// Equipment slots that CreateChar may replace; the shield slot 1 never is.
constexpr int32_t SLOT_WEAPON = 0;
constexpr int32_t SLOT_HEAD = 2;
constexpr int32_t SLOT_BODY = 3;
constexpr int32_t SLOT_OPT = 4;
constexpr int32_t SPREAD_MIN_PERCENT = 80;
constexpr int32_t SPREAD_MAX_PERCENT = 120;
constexpr int32_t KEEP = -1;
}  // namespace

void CharModel::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  if (apdat_ == nullptr) apdat_ = GameTables::GetInstance();
  id_ = sa->GetInt();
  anotherName_ = sa->GetString();
  name_ = sa->GetString();
  gender_ = sa->GetInt();
  defReaderLv_ = sa->GetIntArray();
  jobID_ = sa->GetInt();
  equip_ = sa->GetIntArray();
  param_ = sa->GetIntArray();
  prizeMoney_ = sa->GetInt();
  jobRankGroup_ = sa->GetInt();
  jobMasterNum_ = sa->GetIntArray();
  captureRatio_ = sa->GetInt();
}

Ref<CharModel> CharModel::CreateChar(int32_t jobID, int32_t eWeapon, int32_t eHead, int32_t eBody,
                                     int32_t eOpt, int32_t gender) {
  auto model = New<CharModel>();
  model->id_ = id_;
  model->name_ = name_;
  model->jobID_ = jobID_;
  model->gender_ = gender_;
  // Just the first two entries are carried over, so a row needs at least two.
  model->defReaderLv_ = Array<int32_t>::Of({defReaderLv_[0], defReaderLv_[1]});
  // The copy gets its own array because slots are replaced below and the template must keep its
  // equipment.
  model->equip_ = equip_.Clone();
  model->param_ = Array<int32_t>(param_.Length());
  for (int32_t i = 0; i < param_.Length(); ++i) {
    // Each parameter is drawn separately: a template value of 50 lands between about 40 and 60,
    // whatever the others get.
    model->param_[i] = Lib::GetRatioValue(param_[i], SPREAD_MIN_PERCENT, SPREAD_MAX_PERCENT);
  }
  if (jobID != KEEP) model->jobID_ = jobID;
  if (eWeapon != KEEP) model->equip_[SLOT_WEAPON] = eWeapon;
  if (eHead != KEEP) model->equip_[SLOT_HEAD] = eHead;
  if (eBody != KEEP) model->equip_[SLOT_BODY] = eBody;
  if (eOpt != KEEP) model->equip_[SLOT_OPT] = eOpt;
  if (gender != KEEP) model->gender_ = gender;
  return model;
}

}  // namespace marrowtide::data
