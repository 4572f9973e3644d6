// The play-through's record, as far as a play-through without its maps can write it: the fields
// before the land map come back the same, byte for byte, and a record cut short names the step of
// the load that failed.

#include <gtest/gtest.h>

#include <string>

#include "game/model/actors/human.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

using marrowtide::game::Egg;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::main::AppData;

namespace {

class PlayerRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedPlayer_ = app_->player_;
    savedHumans_ = app_->humans_;
    app_->InitSystemSaveData();
    app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
  }
  void TearDown() override {
    app_->sysSave_ = savedSys_;
    app_->player_ = savedPlayer_;
    app_->humans_ = savedHumans_;
  }

  // The bytes `p` writes before the first part it cannot write without its maps.
  static Array<int8_t> SaveUntilTheMaps(Ptr<Player> p) {
    Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
    EXPECT_THROW(p->Save(New<java::io::DataOutputStream>(bytes)), Exception);
    return bytes->ToByteArray();
  }
  static std::string LoadError(Ptr<Player> p, const Array<int8_t>& bytes) {
    try {
      p->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes)));
    } catch (const IOException& e) {
      return e.Message().ToUtf8();
    }
    return "loaded";
  }

  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_;
  Ref<Player> savedPlayer_;
  Array<Ref<java::util::Vector<Human>>> savedHumans_;
};

TEST_F(PlayerRecordTest, TheFieldsBeforeTheLandMapComeBackByteForByte) {
  Ref<Player> p = New<Player>();
  p->appliUnixTime_->Set(1'700'000'000);
  p->refreshUnixTime_->Set(12);
  p->money_->Set(123456789012LL);
  p->saveName_ = u"Tide";
  p->humanName_ = String();
  p->EventFlagOn(Player::FLAG_GET_SHIP);
  p->EventFlagOn(Player::FLAG_NIGHTMARE_MODE);
  p->playTime_ = 77;
  p->shipStorey_ = Player::STOREY_IN_DOWN_MAP;
  p->crewState_ = Player::CREW_STATE_BATTLE;
  p->AddEffect(3, 10, -20);
  p->AddEffectThrowAwayCrew(0, 2, 1, 5, 6);
  p->stamina_[Player::STAMINA_NOW]->Set(4);
  p->searchForceIndex_->AddElement(Array<int32_t>::Of({-1}));
  p->searchAreaIndex_ = 7;
  p->searchState_ = Player::SEARCH_STATE_GO;
  p->AddReserveCasketNormal(Array<int32_t>::Of({2, 5}));
  p->AddReserveCasketBattle(Array<Ref<Object>>::Of(
      {New<java::util::ValueBox<Array<int32_t>>>(Array<int32_t>::Of({1, 4, 2, 9})), nullptr}));
  p->AddReserveCasketEgg(Egg::CreateEgg(2));
  p->countryIndex_ = 0;
  // A loaded play-through has its force lines padded to the ship's number; so has one in play.
  p->GetForce();

  const Array<int8_t> record = SaveUntilTheMaps(p);
  ASSERT_GT(record.Length(), 0);
  // Without a land table the saved country cannot be found: the load fails after the caskets.
  Ref<Player> loaded = New<Player>();
  EXPECT_EQ(LoadError(loaded, record).rfind("Player.load() err=14:", 0), 0u);
  EXPECT_EQ(loaded->GetTime(), 1'700'000'000);
  EXPECT_EQ(loaded->GetMoney(), 123456789012LL);
  EXPECT_EQ(loaded->saveName_, u"Tide");
  EXPECT_TRUE(loaded->humanName_.IsNull());
  EXPECT_TRUE(loaded->CheckEventFlag(Player::FLAG_NIGHTMARE_MODE));
  EXPECT_EQ(loaded->shipStorey_, Player::STOREY_IN_DOWN_MAP);
  EXPECT_EQ(loaded->currentShip_, nullptr);
  EXPECT_EQ(loaded->effect_->Size(), 2);
  EXPECT_EQ(loaded->effect_->ElementAt(1)[3], 1);
  EXPECT_EQ(loaded->GetStamina(), 4);
  ASSERT_EQ(loaded->searchForceIndex_->Size(), 2);
  EXPECT_EQ(loaded->searchForceIndex_->ElementAt(1)[0], -1);
  EXPECT_EQ(loaded->searchAreaIndex_, 7);
  ASSERT_EQ(loaded->reserveCasket_->Size(), 3);
  // A battle casket keeps the battle's three ints, and no crew member is none.
  EXPECT_EQ(loaded->reserveCasket_->ElementAt(1)->info.Length(), 3);
  EXPECT_EQ(loaded->reserveCasket_->ElementAt(1)->content, nullptr);
  EXPECT_EQ(Cast<Egg>(loaded->reserveCasket_->ElementAt(2)->content)->rank_, 2);

  // Saved again, the play-through writes the same bytes.
  const Array<int8_t> again = SaveUntilTheMaps(loaded);
  ASSERT_EQ(again.Length(), record.Length());
  for (int32_t i = 0; i < record.Length(); i++) ASSERT_EQ(again[i], record[i]) << i;
}

TEST_F(PlayerRecordTest, ACutRecordNamesTheStepThatFailed) {
  Ref<Player> p = New<Player>();
  p->saveName_ = u"";
  p->humanName_ = u"";
  p->AddReserveCasketNormal(Array<int32_t>::Of({4, 100}));
  const Array<int8_t> record = SaveUntilTheMaps(p);
  struct Case {
    int32_t keep;
    const char* step;
  };
  // Nothing at all; then the three longs and the two empty names, and half a count of delayed
  // events; then all but the last byte of the country that follows the caskets.
  for (const Case c : {Case{0, "err=0:"}, Case{8 * 3 + 4 + 4 + 2, "err=1:"},
                       Case{record.Length() - 1, "err=14:"}}) {
    Array<int8_t> cut(c.keep);
    for (int32_t i = 0; i < c.keep; i++) cut[i] = record[i];
    const std::string error = LoadError(New<Player>(), cut);
    EXPECT_NE(error.find(std::string("Player.load() ") + c.step), std::string::npos) << error;
  }
}

}  // namespace
