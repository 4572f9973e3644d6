// A person's jobs: the current one and the one it was born with, what a change of job asks, the
// ex-skills it keeps for life, the facilities that suit it, and the jobs it has mastered.

#include "game/data/char_model.h"
#include "game/data/job.h"
#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using data::Job;
using data::ShipInChipModel;
using ext::util::Lib;
using main::AppData;

namespace {

// The medals of Player's research points.
constexpr int32_t MEDAL_POINT = 1;

Ptr<AppData> App() { return AppData::GetInstance(); }

bool Mastered(Ptr<java::util::Vector<int32_t>> jobs, int32_t id) { return jobs->Contains(id); }

// Once for each mastered job j: j's master level, times its mastery count plus one when that
// counts, times `rate`.
float MasterTerm(Ptr<Job> job, bool enableMasterNum) {
  // With masterLv_ 30 and masterNum_ 2 this gives 30 * (2 + 1) = 90, or 30 when the count is left
  // out.
  return static_cast<float>(job->masterLv_ * ((enableMasterNum ? job->masterNum_ : 0) + 1));
}

}  // namespace

// --- Jobs ---

Ptr<Job> Character::GetJob() { return App()->jobList_[jobID_]; }
Ptr<Job> Character::GetBirthJob() { return App()->jobList_[birthJobID_]; }
String Character::GetJobName() { return GetJob()->name_; }
String Character::GetJobExplain() { return GetBirthJob()->GetExplain(); }

// The first unmet need decides the answer. An unmet knowledge need is answered with the knowledge
// type itself, so a caller has to tell that value from the JOB_CHANGE codes. Nothing is spent or
// changed here.
int32_t Character::CheckJobChange(Ptr<Job> job) {
  if (masterJob_->Size() < job->masterNum_) return JOB_CHANGE_FEW_MASTERED;
  // A job that asks no medals never reaches the player.
  if (job->medalNum_ > 0 && App()->player_->GetResearchPoint(MEDAL_POINT) < job->medalNum_) {
    return JOB_CHANGE_FEW_MEDALS;
  }
  if (job->jobChange_.IsNull()) return JOB_CHANGE_OK;
  for (const Array<int32_t>& need : job->jobChange_) {
    // A need is a pair of knowledge type and least level: {2, 5} with knowLv_[2] at 4 returns 2.
    if (knowLv_[need[0]] < need[1]) return need[0];
  }
  return JOB_CHANGE_OK;
}

bool Character::CheckExSkill(int32_t type) { return GetBirthJob()->CheckExSkill(type); }
bool Character::HaveExSkill() { return GetBirthJob()->HaveExSkill(); }
bool Character::CheckMoveExSkill(Ptr<data::EquipData> e) {
  return GetBirthJob()->CheckMoveExSkill(e);
}
bool Character::CheckMoveExSkill(int32_t type, Ptr<data::EquipData> e) {
  return GetBirthJob()->CheckMoveExSkill(type, e);
}

// Either job is enough, so a person keeps what its birth job can do after it changes to another.
bool Character::IsMonsterMaster() {
  return GetBirthJob()->IsMonsterMaster() || GetJob()->IsMonsterMaster();
}
bool Character::IsCarpenter() { return GetBirthJob()->IsCarpenter() || GetJob()->IsCarpenter(); }
bool Character::IsCannon() { return GetBirthJob()->IsCannon() || GetJob()->IsCannon(); }

bool Character::CheckGoodChip(Ptr<map::ShipInChip> chip) {
  Ptr<ShipInChipModel> model = chip == nullptr ? nullptr : chip->GetModel();
  if (model == nullptr) return false;
  return GetBirthJob()->CheckGoodChip(model) || GetJob()->CheckGoodChip(model);
}

// Builds a new list at each call, the birth job's facilities first. Birth ids {3, 5} and current
// ids {5, 8} give the models 3, 5, 8.
Ref<java::util::Vector<ShipInChipModel>> Character::GetGoodChips() {
  auto chips = New<java::util::Vector<ShipInChipModel>>();
  const auto& models = App()->shipInChipModel_;
  for (Ptr<Job> job : {GetBirthJob(), GetJob()}) {
    if (job->goodChips_.IsNull()) continue;
    for (const int32_t id : job->goodChips_) {
      // An id outside the table is passed over, so a job may name a facility that has no model.
      if (id < 0 || id >= models.Length()) continue;
      Ptr<ShipInChipModel> model = models[id];
      // When both jobs are the same, the second pass finds its models already listed and adds
      // nothing.
      if (!chips->Contains(model)) chips->AddElement(model);
    }
  }
  return chips;
}

Ptr<ShipInChipModel> Character::GetBedRoomModel() {
  Ptr<ShipInChipModel> birth = GetBirthJob()->GetBedRoomModel();
  // The birth job's room wins if it is a shop; otherwise the current job decides.
  if (birth != nullptr && birth->IsShop()) return birth;
  return GetJob()->GetBedRoomModel();
}

// --- Mastery ---

bool Character::CheckJobMaster(Ptr<Job> job) { return Mastered(masterJob_, job->id_); }
bool Character::IsMastedJob() { return CheckJobMaster(GetJob()); }
// Comparing sizes is enough because AddJobMasterBonus enters a job once.
bool Character::IsAllMasterJob() { return masterJob_->Size() >= App()->jobList_.Length(); }
bool Character::IsJobLvMax() { return lv_ >= GetJob()->masterLv_; }

void Character::AddJobMasterBonus(Ptr<Job> job) {
  // This test keeps the count, the parameter bonus and the skill from being given twice for one
  // job, so it must come before the id is added.
  if (CheckJobMaster(job)) return;
  jobMasterAllCount_ += 1;
  masterJob_->AddElement(job->id_);
  if (!job->masterBonus_.IsNull()) {
    // The bonus is laid out like addParam_, entry for entry, and must not be longer than it.
    for (int32_t i = 0; i < job->masterBonus_.Length(); ++i) addParam_[i] += job->masterBonus_[i];
  }
  // A skill of -1 means the job teaches none. Leaving here also keeps the list's order, as nothing
  // was added.
  if (job->skill_ == -1 || learnSkill_->Contains(job->skill_)) return;
  learnSkill_->AddElement(job->skill_);
  // Ascending by id; each position takes the smallest of those after it.
  const int32_t n = learnSkill_->Size();
  // Adding 4 to {2, 5, 9} gives {2, 5, 9, 4}; the pass for position 1 makes it {2, 4, 9, 5} and
  // the next one {2, 4, 5, 9}.
  for (int32_t p = 0; p < n - 1; ++p) {
    for (int32_t q = n - 1; q > p; --q) {
      const int32_t atP = learnSkill_->ElementAt(p);
      const int32_t atQ = learnSkill_->ElementAt(q);
      if (atQ < atP) {
        learnSkill_->SetElementAt(atQ, p);
        learnSkill_->SetElementAt(atP, q);
      }
    }
  }
}

void Character::AddJobMasterBonus() { AddJobMasterBonus(GetJob()); }

void Character::ExJobMaster() {
  Ptr<data::CharModel> model = GetModel();
  if (model == nullptr) return;
  ExJobMaster(Ptr<Character>(this), model->jobRankGroup_, model->jobMasterNum_);
}

void Character::ExJobMaster(Ptr<Character> c, int32_t groupID, const Array<int32_t>& nums) {
  // A group of -1 gives no masteries, and nums is not read then.
  if (groupID == -1) return;
  const int32_t n = Lib::GetRand(nums[0], nums[1]);
  java::util::Vector<Job> candidates;
  for (Ptr<Job> job : App()->jobList_) {
    // Lower groups count too: a groupID of 2 also takes the jobs of groups 0 and 1.
    if (job->rankGroup_ <= groupID) candidates.AddElement(job);
  }
  // A picked job leaves the candidates, so it cannot be drawn twice, and the loop ends early when
  // they run out. A job that c has already mastered still uses up a draw, so fewer than n may be
  // added.
  for (int32_t i = 0; i < n && !candidates.IsEmpty(); ++i) {
    const int32_t pick = Lib::Random(candidates.Size());
    c->AddJobMasterBonus(candidates.ElementAt(pick));
    candidates.RemoveElementAt(pick);
  }
}

int32_t Character::GetMasterJobPoint(float rate, bool enableMasterNum) {
  int32_t sum = 0;
  const auto& jobs = App()->jobList_;
  for (const int32_t id : *masterJob_) {
    // Each job's share becomes an int before it is added, so the sum can differ from rating the
    // total once. The ids index the job table directly and must lie within it.
    sum += FloatToInt(MasterTerm(jobs[id], enableMasterNum) * rate);
  }
  return sum;
}

// Counts the whole job table once per round, whatever this person has mastered. For one job worth
// 50, three rounds at rates 1.0 and 0.2 give 50 + 10 + 10 = 70.
int32_t Character::GetAllMasterJobPoint(int32_t roundNum, float firstRate, float roundRate,
                                        bool enableMasterNum) {
  if (roundNum < 1) return 0;
  int32_t sum = 0;
  for (int32_t r = 0; r < roundNum; ++r) {
    const float rate = r == 0 ? firstRate : roundRate;
    for (Ptr<Job> job : App()->jobList_) sum += FloatToInt(rate * MasterTerm(job, enableMasterNum));
  }
  return sum;
}

}  // namespace marrowtide::game
