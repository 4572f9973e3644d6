// Cannon balls in flight: what flies and what stays, the sinking out of play and the save block.

#include <gtest/gtest.h>

#include "game/data/bullet_data.h"
#include "game/model/battle/bullet.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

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

  Ptr<AppData> app_;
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

}  // namespace
