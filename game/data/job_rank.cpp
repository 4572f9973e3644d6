/*
 * Loads the draw lists of a crew rank and makes random crew models from them. Create copies the
 * reader levels and equipment as they stand, while gender, name, job and parameters are drawn anew
 * on each call. The loaded lists are only read, so any number of models can come from one record.
 */
#include "game/data/job_rank.h"

#include "game/data/char_model.h"
#include "game/data/game_tables.h"
#include "game/data/name_data.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using ext::util::Lib;

namespace {
constexpr int32_t EQUIP_SLOTS = 5;
constexpr int32_t GENDERS = 2;
}  // namespace

void JobRank::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  if (apdat_ == nullptr) apdat_ = GameTables::GetInstance();
  id_ = sa->GetInt();
  rank_ = sa->GetInt();
  reader_ = sa->GetIntArray();
  job_ = sa->GetIntArray();
  equip_ = sa->GetIntArray();
  param_ = sa->GetDoubleArray();
  jobRankGroup_ = sa->GetInt();
  jobMasterNum_ = sa->GetIntArray();
}

// Japanese names put the family name first and run the two together.
Ref<CharModel> JobRank::Create() {
  auto model = New<CharModel>();
  // Drawn before the names, since both name parts are made for this gender.
  model->gender_ = Lib::Random(GENDERS);
  const String last = NameData::CreateName(model->gender_, false);
  const String first = NameData::CreateName(model->gender_, true);
  model->name_ = selka::tessel::util::Language::Japanese() ? last + first : first + u" " + last;
  // A job listed more than once fills more slots: {3, 3, 5} gives job 3 two of three.
  model->jobID_ = job_[Lib::Random(job_.Length())];
  model->defReaderLv_ = Array<int32_t>::Of({reader_[0], reader_[1]});
  model->equip_ = Array<int32_t>(EQUIP_SLOTS);
  // Copies a fixed number of slots, so the row must list at least five equipment entries.
  for (int32_t i = 0; i < EQUIP_SLOTS; ++i) model->equip_[i] = equip_[i];
  model->param_ = Array<int32_t>(param_.Length());
  for (int32_t i = 0; i < param_.Length(); ++i) {
    model->param_[i] = Lib::GetRand(param_[i][0], param_[i][1]);
  }
  return model;
}

}  // namespace marrowtide::data
