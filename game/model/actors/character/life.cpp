// A person's making and names: the empty person the record readers fill, the person made from a
// character model, its generated name and the name shown beside it.

#include <algorithm>

#include "game/data/char_model.h"
#include "game/data/job.h"
#include "game/data/name_data.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using selka::tessel::util::Language;

namespace {

// In Japanese the family name comes first and the two are written together.
String GenerateName(int32_t gender) {
  if (Language::Japanese()) {
    return data::NameData::CreateLastName(gender) + data::NameData::CreateFirstName(gender);
  }
  return data::NameData::CreateFirstName(gender) + String(u" ") +
         data::NameData::CreateLastName(gender);
}

bool IsBlank(const String& s) {
  if (s.IsNull()) return true;
  const std::u16string_view units = s.View();
  return std::all_of(units.begin(), units.end(), [](char16_t c) { return c <= u' '; });
}

}  // namespace

const Array<int32_t>& Character::friendMedalCost() {
  static const Array<int32_t> costs = Array<int32_t>::Of({0, 1, 3, 10, 25});
  return costs;
}

Character::Character()
    : Crew(TYPE_HUMAN),
      skill_(New<java::util::Vector<int32_t>>()),
      learnSkill_(New<java::util::Vector<int32_t>>()),
      masterJob_(New<java::util::Vector<int32_t>>()),
      netBattleTeamName_(u"") {}

Character::Character(Ptr<data::CharModel> model, int32_t lv, bool enemy) : Character() {
  modelID_ = model->id_;
  gender_ = model->gender_;
  name_ = GenerateName(gender_);
  jobID_ = model->jobID_;
  birthJobID_ = model->jobID_;
  param_ = model->param_.Clone();
  equip_ = model->equip_.Clone();
  int32_t level = std::max(1, lv);
  if (!enemy) level = std::min(level, GetLvMax());
  lv_ = level;
  exp_ = GetLvExp(level);
  racialLv_ = Lib::GetRand(model->defReaderLv_[0], model->defReaderLv_[1]);
  battleHP_ = GetParam(AppData::PARAM_HP);
  battleSP_ = GetParam(AppData::PARAM_SP);
  battleAura_ = 0;
}

void Character::CreateName() {
  if (IsBlank(GetName())) name_ = GenerateName(gender_);
}

Ptr<data::CharModel> Character::GetModel() {
  const auto& models = AppData::GetInstance()->charList_;
  if (models.IsNull() || modelID_ < 0 || modelID_ >= models.Length()) return nullptr;
  return models[modelID_];
}

// A person without a figure is shown by its model's other name, or by the name of the player who
// sent it.
// A member on board and a veteran waiting at the bar are people of the ship's own, known by their
// names; a figure met elsewhere (an enemy, a candidate at the bar) by what its model is.
String Character::GetName() {
  if (human_.Get() != nullptr || IsVeteran()) return name_;
  return GetAnotherName();
}

bool Character::IsVeteran() {
  Ptr<AppData> app = AppData::GetInstance();
  if (app == nullptr || app->player_ == nullptr) return false;
  Ptr<java::util::Vector<Character>> veterans = app->player_->takeCrews_;
  return veterans != nullptr && veterans->Contains(this);
}

String Character::GetAnotherName() {
  if (isNetBattler_ == 0) return netBattleTeamName_;
  Ptr<data::CharModel> model = GetModel();
  return model == nullptr ? name_ : model->anotherName_;
}

}  // namespace marrowtide::game
