// The crew records: a save record reads back to the same member and the same bytes, the
// carry-over form leaves the equipment behind, older monster records read, a net-battle pack
// from another player is refused when its counts, arrays or ids lie out of range, and the walker
// of a member keeps its kind.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "tests/game/model/actors/crew_tables.h"
#include "tests/support/record_bytes.h"

using marrowtide::ext::util::Lib;
using marrowtide::game::Character;
using marrowtide::game::Crew;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::main::SaveIds;
using namespace crew_tables;

namespace {

using test_support::Reader;
using test_support::Same;
using test_support::Written;

class CrewRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = Install();
    savedPlayer_ = app_->player_;
    app_->player_ = nullptr;
    Lib::random().SetSeed(3);
  }
  void TearDown() override { app_->player_ = savedPlayer_; }

  // A person with a job change, a skill set, masteries and a helmet on.
  Ref<Character> Veteran() {
    auto c = MakePerson(12);
    c->AddJobMasterBonus();
    c->jobID_ = JOB_GUNNER;
    c->lv_ = 1;
    c->exp_ = 0;
    c->racialLv_ = 2;
    c->ChangeSkill(app_->skillList_[SKILL_HEAL], 0);
    c->equip_[EquipData::CLASS_HEAD] = EQUIP_HELMET;
    c->AddKnowExp(AppData::KNOW_BRAVERY, 1500);
    c->workPow_ = 33;
    return c;
  }

  Ref<AppData> app_;
  Ref<marrowtide::game::Player> savedPlayer_;
};

TEST_F(CrewRecordTest, APersonKeepsItsNumbersThroughASaveAndALoad) {
  Ref<Character> c = Veteran();
  const Array<int8_t> saved = Written([&](auto os) { c->Save(os); });
  const Array<int8_t> carried = Written([&](auto os) { c->SaveTake(os); });
  auto back = New<Character>();
  back->Load(Reader(saved), nullptr);
  EXPECT_TRUE(Same(Written([&](auto os) { back->Save(os); }), saved));
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) {
    EXPECT_EQ(back->GetParam(i), c->GetParam(i)) << i;
  }
  EXPECT_EQ(back->GetJobName(), String(u"Gunner"));
  EXPECT_EQ(back->GetBirthJob()->id_, JOB_SAILOR);
  EXPECT_EQ(back->knowLv_[AppData::KNOW_BRAVERY], 1);

  // The carry-over form leaves every slot empty and keeps the rest.
  auto taken = New<Character>();
  taken->Load(Reader(carried), nullptr);
  for (const int32_t id : taken->equip_) EXPECT_EQ(id, -1);
  taken->equip_ = c->equip_;
  EXPECT_TRUE(Same(Written([&](auto os) { taken->Save(os); }), saved));
}

TEST_F(CrewRecordTest, NullAndEmptyStayApart) {
  auto c = New<Character>();
  c->name_ = nullptr;
  c->equip_ = nullptr;
  auto back = New<Character>();
  back->Load(Reader(Written([&](auto os) { c->Save(os); })), nullptr);
  EXPECT_TRUE(back->name_.IsNull());
  EXPECT_TRUE(back->equip_.IsNull());
  EXPECT_TRUE(back->netBattleTeamName_.IsEmpty());
  EXPECT_EQ(back->skill_->Size(), 0);
}

TEST_F(CrewRecordTest, AMonsterOfTheOlderLayoutAndCurveReadsOntoTheCurrentOne) {
  auto m = New<Monster>(app_->enemyModelList_[0], 10, 0);
  m->nightmareFlag_ = 0;
  // Halfway into level 10 on the older curve, written without the flag bytes.
  m->exp_ = (m->GetOldLvExp(10) + m->GetOldLvExp(11)) / 2;
  Array<int8_t> saved = Written([&](auto os) { m->Save(os); });
  const Array<int8_t> older = saved.Clone();
  app_->save_->ints[SaveIds::SAVEI_ADD_SAVE_DATA] = 1;
  auto back = New<Monster>();
  back->Load(Reader(older), nullptr);
  EXPECT_EQ(back->nightmareFlag_, 1) << "the flags of an older record stay 1";
  EXPECT_EQ(back->lv_, 10);
  EXPECT_EQ(back->GetNextExpRatio(), 50);

  app_->save_->ints[SaveIds::SAVEI_ADD_SAVE_DATA] = 0;
  auto current = New<Monster>();
  current->Load(Reader(saved), nullptr);
  EXPECT_EQ(current->nightmareFlag_, 0);
}

TEST_F(CrewRecordTest, APackCarriesTheEquipmentAtItsLevels) {
  Ref<Character> c = Veteran();
  auto received = New<Character>();
  received->UnPackReceiveData(Reader(Written([&](auto os) { c->PackSendData(os); })));
  EXPECT_EQ(received->equip_[EquipData::CLASS_SHIELD], -1);
  EXPECT_TRUE(Same(received->netEquip_[EquipData::CLASS_SHIELD], Array<int32_t>::Of({-1, -1})));
  EXPECT_TRUE(
      Same(received->netEquip_[EquipData::CLASS_HEAD], Array<int32_t>::Of({EQUIP_HELMET, 1})));
  EXPECT_EQ(received->GetParam(AppData::PARAM_DEF), c->GetParam(AppData::PARAM_DEF));
  EXPECT_TRUE(received->name_.IsEmpty());
  EXPECT_EQ(received->jobMasterAllCount_, 1);

  auto m = New<Monster>(app_->enemyModelList_[1], 4, 1);
  auto monster = New<Monster>();
  monster->UnPackReceiveData(Reader(Written([&](auto os) { m->PackSendData(os); })));
  EXPECT_EQ(monster->GetParam(AppData::PARAM_HP), m->GetParam(AppData::PARAM_HP));
}

// A person's pack with one field changed by `edit` before it is written.
struct BadPack {
  const char* what;
  std::function<void(Ptr<Character>)> edit;
};

TEST_F(CrewRecordTest, AReceivedPersonOutOfRangeFailsTheRead) {
  const BadPack cases[] = {
      {"job", [](auto c) { c->jobID_ = 2; }},
      {"birth job", [](auto c) { c->birthJobID_ = -1; }},
      {"gender", [](auto c) { c->gender_ = 2; }},
      {"negative gender", [](auto c) { c->gender_ = -1; }},
      {"set skill", [](auto c) { c->skill_->AddElement(6); }},
      {"learnt skill", [](auto c) { c->learnSkill_->AddElement(-4); }},
      {"mastered job", [](auto c) { c->masterJob_->AddElement(9); }},
      {"mastery count", [](auto c) { c->jobMasterAllCount_ = 100001; }},
      {"negative mastery count", [](auto c) { c->jobMasterAllCount_ = -1; }},
      {"short parameters",
       [](auto c) {
         c->param_ = Array<int32_t>::Of({1, 2, 3});
       }},
      {"no parameters", [](auto c) { c->param_ = nullptr; }},
      {"few slots",
       [](auto c) {
         c->equip_ = Array<int32_t>::Of({-1, -1});
       }},
      {"short bonuses", [](auto c) { c->addParam_ = Array<int32_t>(2); }},
      {"another kind", [](auto c) { c->SetType(Crew::TYPE_MONSTER); }},
      {"level", [](auto c) { c->lv_ = 0; }},
  };
  for (const BadPack& bad : cases) {
    Ref<Character> c = Veteran();
    bad.edit(c);
    auto received = New<Character>();
    EXPECT_THROW(
        received->UnPackReceiveData(Reader(Written([&](auto os) { c->PackSendData(os); }))),
        EOFException)
        << bad.what;
    // Refused, the member stays a person, whatever kind the pack named.
    EXPECT_EQ(received->Type(), Crew::TYPE_HUMAN) << bad.what;
  }
}

// A walker keeps a copy of its member's kind. The member's record sets the kind as it is read
// into the member of the walker reading it, and a later change of the kind reaches the walker
// while it carries that member.
TEST_F(CrewRecordTest, AWalkerKeepsTheKindThatItsMembersRecordAndLaterChangesGiveIt) {
  using Kind = Human::CrewKind;
  Ref<Character> odd = Veteran();
  odd->SetType(7);
  const Array<int8_t> saved = Written([&](auto os) { odd->Save(os); });
  Ref<Human> walker = New<Human>();
  EXPECT_EQ(walker->KeptCrewKind(), Kind::NONE);
  Ref<Character> member = New<Character>();
  walker->SetCrew(member);
  EXPECT_EQ(walker->KeptCrewKind(), Kind::PERSON);
  member->Load(Reader(saved), walker);
  EXPECT_EQ(member->Type(), 7);
  EXPECT_EQ(walker->KeptCrewKind(), Kind::OTHER);
  member->SetType(Crew::TYPE_MONSTER);
  EXPECT_EQ(walker->KeptCrewKind(), Kind::MONSTER);
  member->SetType(Crew::TYPE_HUMAN);
  EXPECT_EQ(walker->KeptCrewKind(), Kind::PERSON);
  // A walker that has let its member go hears nothing more of it.
  walker->SetCrew(nullptr);
  member->SetType(Crew::TYPE_MONSTER);
  EXPECT_EQ(walker->KeptCrewKind(), Kind::NONE);
  walker->SetCrew(member);
  EXPECT_EQ(walker->KeptCrewKind(), Kind::MONSTER);
}

TEST_F(CrewRecordTest, AReceivedCountLargerThanTheRecordFailsAsAShortStream) {
  Ref<Character> c = Veteran();
  Array<int8_t> pack = Written([&](auto os) { c->PackSendData(os); });
  // The slot count follows the base pack, the three ints of the jobs and gender, and param_.
  constexpr int32_t INT_ARRAY_OF_SIX = 1 + 4 + 6 * 4;
  constexpr int32_t BASE = 4 + 4 + INT_ARRAY_OF_SIX + 3 * 4;
  const int32_t slotAt = BASE + 3 * 4 + INT_ARRAY_OF_SIX;
  for (const int32_t count : {-1, 0x7fffffff}) {
    Array<int8_t> bad = pack.Clone();
    for (int32_t i = 0; i < 4; ++i) bad[slotAt + i] = static_cast<int8_t>(count >> (24 - 8 * i));
    auto received = New<Character>();
    EXPECT_THROW(received->UnPackReceiveData(Reader(bad)), EOFException) << count;
  }
}

TEST_F(CrewRecordTest, AReceivedMonsterMustBeOfATableModelWithItsRows) {
  auto m = New<Monster>(app_->enemyModelList_[0], 4, 1);
  for (const std::function<void()>& edit : std::initializer_list<std::function<void()>>{
           [&] { m->modelID_ = 2; }, [&] { m->param_ = nullptr; },
           [&] { m->param_[3] = Array<int32_t>(1); }}) {
    auto fresh = New<Monster>(app_->enemyModelList_[0], 4, 1);
    m = fresh;
    edit();
    auto received = New<Monster>();
    EXPECT_THROW(
        received->UnPackReceiveData(Reader(Written([&](auto os) { m->PackSendData(os); }))),
        EOFException);
  }
}

}  // namespace
