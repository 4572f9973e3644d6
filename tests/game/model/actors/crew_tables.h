#pragma once

// Small master tables for the crew members' tests: two jobs, a handful of skills, a helmet, a
// person's model and a monster's model, set into the game object as the boot would.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/data/char_model.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/name_data.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/j_random.h"
#include "library/io/property.h"

namespace crew_tables {

using marrowtide::data::CharModel;
using marrowtide::data::EnemyModel;
using marrowtide::data::EquipData;
using marrowtide::data::Job;
using marrowtide::data::Skill;
using marrowtide::main::AppData;

// Skill ids of the table.
constexpr int32_t SKILL_SWING = 0;     // the sailor's own: a front attack of 10 SP
constexpr int32_t SKILL_HP_BOOST = 1;  // +50 % HP, cost 1
constexpr int32_t SKILL_HEAL = 2;      // a heal of 30 SP, cost 2
constexpr int32_t SKILL_SHIELD = 3;    // may carry a shield, cost 1
constexpr int32_t SKILL_ATK_UP = 4;    // +7 ATK, cost 1
constexpr int32_t SKILL_MASTER = 5;    // the gunner's own
// Job ids.
constexpr int32_t JOB_SAILOR = 0;
constexpr int32_t JOB_GUNNER = 1;
// Equipment ids.
constexpr int32_t EQUIP_HELMET = 0;

inline Ref<Skill> MakeSkill(int32_t id, int32_t type, int32_t cost, int32_t useSP, int32_t value) {
  auto skill = New<Skill>();
  skill->id_ = id;
  skill->name_ = String(u"skill ") + String::FromInt(id);
  skill->type_ = type;
  skill->cost_ = cost;
  skill->useSP_ = useSP;
  skill->value_ = value;
  return skill;
}

// Every parameter runs from `from` at level 0 to `to` at the master level.
inline Ref<Job> MakeJob(int32_t id, int32_t skill, int32_t masterLv, int32_t from, int32_t to) {
  auto job = New<Job>();
  job->id_ = id;
  job->name_ = id == JOB_SAILOR ? String(u"Sailor") : String(u"Gunner");
  job->skill_ = skill;
  job->masterLv_ = masterLv;
  job->workCountMax_ = 80;
  job->param_ = Array<Array<int32_t>>(AppData::PARAM_END);
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) job->param_[i] = Array<int32_t>::Of({from, to});
  job->weight_ = Array<int8_t>::Of({2, 2});
  job->weaponAffinity_ = Array<int8_t>::Of({1, 1, 1, 1, 1, 1, 1});
  job->masterBonus_ = Array<int32_t>::Of({5, 0, 1, 0, 0, 0});
  job->exFlag_ = Array<int8_t>(Job::EX_END);
  for (int32_t i = 0; i < Job::EX_END; ++i) job->exFlag_[i] = 1;
  job->goodChips_ = Array<int32_t>(0);
  return job;
}

// A helmet of class head that adds 10 to every parameter at any level.
inline Ref<EquipData> MakeHelmet() {
  String params = u"6";
  for (int32_t i = 0; i < 6; ++i) params = params + u"\t2\t10\t10";
  const String line = u"0\tHelmet\t1\t2\t0\t0\t-1\t0\t0\t0\t0\t7\t0\t2\t1\t100\t0\t1\t100\t" +
                      params + u"\t0\tHard\t-1\t0";
  auto helmet = New<EquipData>();
  helmet->DataLoad(New<marrowtide::ext::util::StringArrayStream>(line));
  helmet->id_ = EQUIP_HELMET;
  return helmet;
}

inline Ref<CharModel> MakeCharModel() {
  auto model = New<CharModel>();
  model->id_ = 0;
  model->name_ = u"Deckhand";
  model->anotherName_ = u"a deckhand";
  model->gender_ = CharModel::GENDER_WOMAN;
  model->jobID_ = JOB_SAILOR;
  model->defReaderLv_ = Array<int32_t>::Of({0, 0});
  model->equip_ = Array<int32_t>::Of({-1, -1, -1, -1, -1});
  model->param_ = Array<int32_t>::Of({10, 5, 3, 3, 4, 2});
  model->prizeMoney_ = 2000;
  model->jobRankGroup_ = 1;
  model->jobMasterNum_ = Array<int32_t>::Of({1, 1});
  return model;
}

// A monster of size `size`: HP from 50 to 500 at level 99, the others from 10 to 100.
inline Ref<EnemyModel> MakeEnemyModel(int32_t id, int32_t size) {
  auto model = New<EnemyModel>();
  model->id_ = id;
  model->name_ = u"Gull";
  model->size_ = size;
  model->attribute_ = EnemyModel::ATTRIBUTE_NONE;
  model->param_ = Array<Array<int32_t>>(AppData::PARAM_END);
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) {
    model->param_[i] =
        i == AppData::PARAM_HP ? Array<int32_t>::Of({50, 500}) : Array<int32_t>::Of({10, 100});
  }
  model->skill_ = SKILL_SWING;
  model->extSkill_ = -1;
  model->evolution_ = -1;
  return model;
}

inline Ref<marrowtide::data::NameData> MakeName(const String& text, int32_t type) {
  auto name = New<marrowtide::data::NameData>();
  name->name_ = text;
  name->gender_ = marrowtide::data::NameData::GENDER_FULL;
  name->type_ = type;
  return name;
}

// Sets the tables into a game object made for the tools, and returns it. The slot save is there
// for the name generator's counters.
inline Ptr<AppData> Install() {
  using marrowtide::data::NameData;
  Ptr<AppData> app = AppData::CreateForTools();
  app->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                  AppData::defSaveL_(), AppData::defSaveS_(),
                                                  AppData::defSaveB_());
  app->nameList_ = Array<Ref<NameData>>::Of(
      {MakeName(u"Ines", NameData::TYPE_FIRST_FULL), MakeName(u"Brand", NameData::TYPE_LAST_FULL)});
  app->skillList_ = Array<Ref<Skill>>::Of({
      MakeSkill(SKILL_SWING, Skill::TYPE_FRONT_ATTAK, 1, 10, 0),
      MakeSkill(SKILL_HP_BOOST, Skill::TYPE_HP_BOOST, 1, 0, 50),
      MakeSkill(SKILL_HEAL, Skill::TYPE_HEAL, 2, 30, 0),
      MakeSkill(SKILL_SHIELD, Skill::TYPE_EQUIP_SHIELD, 1, 0, 0),
      MakeSkill(SKILL_ATK_UP, Skill::TYPE_PARAM_ATK, 1, 0, 7),
      MakeSkill(SKILL_MASTER, Skill::TYPE_PARAM_SPD, 1, 0, 1),
  });
  app->jobList_ = Array<Ref<Job>>::Of({MakeJob(JOB_SAILOR, SKILL_SWING, 50, 100, 100),
                                       MakeJob(JOB_GUNNER, SKILL_MASTER, 60, 0, 60)});
  app->equipList_ = Array<Ref<EquipData>>::Of({MakeHelmet()});
  app->charList_ = Array<Ref<CharModel>>::Of({MakeCharModel()});
  app->enemyModelList_ = Array<Ref<EnemyModel>>::Of(
      {MakeEnemyModel(0, EnemyModel::SIZE_S), MakeEnemyModel(1, EnemyModel::SIZE_M)});
  return app;
}

// A person of the table's model at level `lv`, set up field by field as a model makes one.
inline Ref<marrowtide::game::Character> MakePerson(int32_t lv) {
  Ptr<CharModel> model = AppData::GetInstance()->charList_[0];
  auto c = New<marrowtide::game::Character>();
  c->modelID_ = model->id_;
  c->gender_ = model->gender_;
  c->name_ = u"Ines Brand";
  c->jobID_ = model->jobID_;
  c->birthJobID_ = model->jobID_;
  c->param_ = model->param_.Clone();
  c->equip_ = model->equip_.Clone();
  c->lv_ = lv < 1 ? 1 : (lv > c->GetLvMax() ? c->GetLvMax() : lv);
  c->exp_ = c->GetLvExp(c->lv_);
  c->battleHP_ = c->GetParam(AppData::PARAM_HP);
  c->battleSP_ = c->GetParam(AppData::PARAM_SP);
  return c;
}

// A test of the crew's rules on these tables: no play-through until a case asks for one in the
// modes it wants, and the random numbers from the test's own seed. The player and the system
// save that a case replaces come back when it ends.
class CrewRulesTest : public ::testing::Test {
 protected:
  explicit CrewRulesTest(int64_t seed) : seed_(seed) {}
  void SetUp() override {
    app_ = Install();
    savedPlayer_ = app_->player_;
    app_->player_ = nullptr;
    marrowtide::ext::util::Lib::random().SetSeed(seed_);
  }
  void TearDown() override {
    app_->player_ = savedPlayer_;
    if (savedSystem_ != nullptr) app_->sysSave_ = savedSystem_;
  }

  // A play-through of the given modes, as the battles find it.
  void PlayIn(bool hard, bool nightmare) {
    if (savedSystem_ == nullptr) {
      savedSystem_ = app_->sysSave_;
      app_->InitSystemSaveData();
    }
    app_->player_ = New<marrowtide::game::Player>();
    if (hard) app_->player_->EventFlagOn(marrowtide::game::Player::FLAG_HARD_MODE);
    if (nightmare) app_->player_->EventFlagOn(marrowtide::game::Player::FLAG_NIGHTMARE_MODE);
  }

  static std::vector<int32_t> Values(const Array<int32_t>& a) {
    return std::vector<int32_t>(a.begin(), a.end());
  }

  Ref<AppData> app_;

 private:
  int64_t seed_;
  Ref<marrowtide::game::Player> savedPlayer_;
  Ref<selka::tessel::util::Property> savedSystem_;
};

}  // namespace crew_tables
