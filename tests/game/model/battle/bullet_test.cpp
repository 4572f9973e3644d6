// Cannon balls in flight: what flies and what stays, the sinking out of play, the burst on a deck
// of the player's ships and the save block.

#include <gtest/gtest.h>

#include <utility>

#include "game/data/bullet_data.h"
#include "game/data/deck_chip_model.h"
#include "game/model/battle/bullet.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/model/battle/deck_battle_fixture.h"

using marrowtide::data::BulletData;
using marrowtide::game::Bullet;
using marrowtide::game::Player;
using marrowtide::main::AppData;

namespace {

class BulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    savedSys_ = app_->sysSave_;
    savedPlayer_ = app_->player_;
    savedBullets_ = app_->bulletData_;
    app_->InitSystemSaveData();
    // Model 0 is a cannon ball, model 1 something that does not fly.
    Ref<BulletData> cannon = New<BulletData>();
    cannon->type_ = BulletData::TYPE_CANNON;
    Ref<BulletData> still = New<BulletData>();
    still->type_ = 1;
    app_->bulletData_ = Array<Ref<BulletData>>::Of({cannon, still});
    // A play-through without ships: no deck lies in any ball's way.
    app_->player_ = New<Player>();
  }
  void TearDown() override {
    app_->bulletData_ = savedBullets_;
    app_->player_ = savedPlayer_;
    app_->sysSave_ = savedSys_;
  }

  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSys_;
  Ref<Player> savedPlayer_;
  Array<Ref<BulletData>> savedBullets_;
};

// Frames until the ball's update says it is finished; -1 when it is not within `limit`.
int32_t FramesToRemoval(Ptr<Bullet> b, int32_t limit) {
  for (int32_t frame = 1; frame <= limit; frame++) {
    if (b->Updata()) return frame;
  }
  return -1;
}

TEST_F(BulletTest, ACannonBallThatMeetsNoDeckFliesItsDiagonalAndSinksInItsFortyNinthFrame) {
  struct Case {
    int8_t dir;
    float dx, dy;
  };
  for (const Case c : {Case{1, 2, 1}, Case{3, -2, -1}, Case{0, 0, 0}, Case{2, 0, 0}}) {
    Ref<Bullet> b = Bullet::CreateCannon(100, 50, c.dir);
    EXPECT_FLOAT_EQ(b->h_, -12.0f);
    ASSERT_FALSE(b->Updata());
    EXPECT_FLOAT_EQ(b->x_, 100 + 4 * c.dx) << int(c.dir);
    EXPECT_FLOAT_EQ(b->y_, 50 + 4 * c.dy) << int(c.dir);
    EXPECT_FLOAT_EQ(b->h_, -11.75f);
    EXPECT_EQ(FramesToRemoval(b, 100), 48) << int(c.dir);
    EXPECT_FLOAT_EQ(b->x_, 100 + 196 * c.dx) << int(c.dir);
  }
}

TEST_F(BulletTest, ABallOfAModelThatDoesNotFlyStaysInTheListUnmoved) {
  Ref<Bullet> b = New<Bullet>(1, 10, 20, -12.0f, static_cast<int8_t>(1));
  EXPECT_EQ(FramesToRemoval(b, 500), -1);
  EXPECT_FLOAT_EQ(b->x_, 10);
  EXPECT_FLOAT_EQ(b->y_, 20);
  EXPECT_FLOAT_EQ(b->h_, -12.0f);
}

TEST_F(BulletTest, TheSaveBlockBringsEveryFieldBack) {
  Ref<Bullet> b = New<Bullet>(1, 12.5f, -3.25f, -7.0f, static_cast<int8_t>(3));
  b->vx_ = 0.5f;
  b->vy_ = -1.5f;
  b->pow_ = 9.75f;
  b->frame_ = 4;
  Ref<java::io::ByteArrayOutputStream> bytes = New<java::io::ByteArrayOutputStream>();
  Ref<java::io::DataOutputStream> os = New<java::io::DataOutputStream>(bytes);
  b->Save(os);
  os->Flush();
  // int, five floats, a byte, a float, an int.
  EXPECT_EQ(bytes->ToByteArray().Length(), 4 + 5 * 4 + 1 + 4 + 4);
  Ref<Bullet> back = New<Bullet>();
  back->Load(
      New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes->ToByteArray())));
  EXPECT_EQ(back->modelID_, 1);
  EXPECT_FLOAT_EQ(back->x_, 12.5f);
  EXPECT_FLOAT_EQ(back->y_, -3.25f);
  EXPECT_FLOAT_EQ(back->h_, -7.0f);
  EXPECT_FLOAT_EQ(back->vx_, 0.5f);
  EXPECT_FLOAT_EQ(back->vy_, -1.5f);
  EXPECT_EQ(back->dir_, 3);
  EXPECT_FLOAT_EQ(back->pow_, 9.75f);
  EXPECT_EQ(back->frame_, 4);
}

// The player's ship lies at (100, 40) with a deck of 8 by 8 cells whose chips show a slope.
class BulletHitTest : public deck_battle_test::DeckBattleTest {
 protected:
  void SetUp() override {
    DeckBattleTest::SetUp();
    savedBullets_ = app_->bulletData_;
    Ref<BulletData> cannon = New<BulletData>();
    cannon->type_ = BulletData::TYPE_CANNON;
    app_->bulletData_ = Array<Ref<BulletData>>::Of({cannon});
    app_->deckChipModel_[0]->slopeSeb_ = 7;
    ship_ = app_->player_->currentShip_;
    ship_->x_ = 100;
    ship_->y_ = 40;
    app_->player_->ships_->AddElement(New<marrowtide::game::WorldVehicle>(ship_));
  }
  void TearDown() override {
    app_->bulletData_ = savedBullets_;
    ship_ = nullptr;
    DeckBattleTest::TearDown();
  }
  // The field point of the centre of the deck's cell (ax, ay).
  std::pair<float, float> CellOnField(int32_t ax, int32_t ay) {
    const marrowtide::game::map::GridPoint c = ship_->deck_->GetCellCenter(ax, ay);
    return {static_cast<float>(c.x) + ship_->x_, static_cast<float>(c.y) + ship_->y_};
  }

  Array<Ref<BulletData>> savedBullets_;
  Ref<marrowtide::game::Ship> ship_;
};

TEST_F(BulletHitTest, ABallBurstsOnTheFirstDeckChipAheadShakesTheShipAndKnocksTheSlopeOff) {
  struct Case {
    int8_t dir;
    float dx, dy;
    int32_t shakeX, shakeY;
  };
  for (const Case c : {Case{3, -2, -1, -400, -200}, Case{1, 2, 1, 400, 200}}) {
    app_->player_->effect_->RemoveAllElements();
    // Fired from far off the deck, along a diagonal through its middle cell.
    const auto [mx, my] = CellOnField(4, 4);
    Ref<Bullet> b = Bullet::CreateCannon(mx - 150 * c.dx, my - 150 * c.dy, c.dir);
    const int32_t frames = FramesToRemoval(b, 48);
    ASSERT_GT(frames, 1) << int(c.dir);
    // The ball stops short of the chip it meets.
    EXPECT_EQ(app_->player_->GetDeckChip(b->x_, b->y_), nullptr);
    Ptr<marrowtide::game::map::DeckChip> chip =
        app_->player_->GetDeckChip(b->x_ + c.dx, b->y_ + c.dy);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->showSlope_, 1);
    EXPECT_FLOAT_EQ(b->h_, -12.0f + 0.25f * static_cast<float>(frames - 1));
    EXPECT_EQ(ship_->shakePowX_, c.shakeX) << int(c.dir);
    EXPECT_EQ(ship_->shakePowY_, c.shakeY) << int(c.dir);
    // The slope flies off from the chip's picture, then the ball bursts where the chip begins.
    ASSERT_EQ(app_->player_->effect_->Size(), 2);
    const Array<int32_t> slope = app_->player_->effect_->ElementAt(0);
    EXPECT_EQ(slope[0], Player::EFFECT_FLYING_SLOPE);
    EXPECT_EQ(slope[1], 7);
    EXPECT_EQ(slope[2], chip->slopeFrame_);
    EXPECT_EQ(slope[3], chip->GetDrawX() + 100);
    EXPECT_EQ(slope[4], chip->GetDrawY() - chip->GetHeight() + 40);
    EXPECT_EQ(slope[6], c.dir);
    const Array<int32_t> burst = app_->player_->effect_->ElementAt(1);
    EXPECT_EQ(burst[0], Player::EFFECT_NORMAL_EFFECT);
    EXPECT_EQ(burst[1], 0);
    EXPECT_EQ(burst[2], static_cast<int32_t>(b->x_ + c.dx));
    EXPECT_EQ(burst[3], static_cast<int32_t>(b->y_ + c.dy));
  }
}

TEST_F(BulletHitTest, AStandingBallOnTheDeckBurstsAtOnceAndABareChipGivesOnlyTheBurst) {
  const auto [x, y] = CellOnField(2, 5);
  Ref<Bullet> first = Bullet::CreateCannon(x, y, 0);
  EXPECT_TRUE(first->Updata());
  EXPECT_FLOAT_EQ(first->x_, x);
  EXPECT_FLOAT_EQ(first->y_, y);
  EXPECT_EQ(ship_->shakePowX_, 400);
  EXPECT_EQ(ship_->shakePowY_, 200);
  EXPECT_EQ(app_->player_->effect_->Size(), 2);
  // Its slope is gone: a second ball on the same chip only bursts.
  EXPECT_TRUE(Bullet::CreateCannon(x, y, 2)->Updata());
  ASSERT_EQ(app_->player_->effect_->Size(), 3);
  EXPECT_EQ(app_->player_->effect_->ElementAt(2)[0], Player::EFFECT_NORMAL_EFFECT);
}

}  // namespace
