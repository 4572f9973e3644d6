#include "game/state/record_store_resume.h"

#include <gtest/gtest.h>

#include "game/state/app_data.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/resource_manager.h"
#include "library/media/sound_base.h"
#include "library/util/config.h"

using marrowtide::main::AppData;
using marrowtide::main::RecordStoreResume;
using selka::tessel::ui::ResourceManager;

namespace {

// A stream whose flush fails a given number of times before it goes through.
class FailingStream : public java::io::OutputStream {
 public:
  explicit FailingStream(int32_t failures) : failures_(failures) {}
  void Flush() override {
    ++flushes_;
    if (failures_-- > 0) throw IOException(u"no space left");
  }
  int32_t failures_;
  int32_t flushes_ = 0;
};

// A sound that cannot be let go of, so that freeing its set fails.
class StuckSound : public selka::tessel::ui::SoundBase {
 public:
  StuckSound() : SoundBase(nullptr, 0, 0) {}
  void Play(int32_t, bool) override {}
  void SetVolume(int32_t, bool) override {}
  void Stop() override {}
  int32_t GetState() override { return NO_DATA; }
  void Dispose() override {
    SoundBase::Dispose();
    throw IllegalStateException(u"still playing");
  }
};

Ref<ResourceManager> AppData::*const SETS[] = {
    &AppData::resCom_,     &AppData::resGame_,       &AppData::resDeckBase_,
    &AppData::resDeckObj_, &AppData::resShipInChip_, &AppData::resHead_,
    &AppData::resArm_,     &AppData::resMeal_,       &AppData::resWindow_,
    &AppData::resBullet_,  &AppData::resEffect_,     &AppData::resItemElement_,
    &AppData::resLandMap_, &AppData::resWharfChip_};

class RecordStoreResumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    selka::common::cfg::Config::PRINT = false;
    app_ = AppData::CreateForTools();
    for (auto set : SETS) (*app_).*set = nullptr;
  }
  void TearDown() override {
    for (auto set : SETS) (*app_).*set = nullptr;
  }
  // Runs the listener over a stream that fails `failures` times; the flushes it made.
  bool Resume(int32_t failures, int32_t& flushes) {
    Ref<FailingStream> stream = New<FailingStream>(failures);
    Ref<java::io::DataOutputStream> dos = New<java::io::DataOutputStream>(stream);
    const bool written = New<RecordStoreResume>()->OnWriteRecordError(dos, IOException(u"full"));
    flushes = stream->flushes_;
    return written;
  }

  Ref<AppData> app_;
};

TEST_F(RecordStoreResumeTest, TheFirstSetIsFreedAndTheWriteGoesThrough) {
  for (auto set : SETS) (*app_).*set = New<ResourceManager>();
  int32_t flushes = 0;
  EXPECT_TRUE(Resume(0, flushes));
  EXPECT_EQ(flushes, 1);
}

TEST_F(RecordStoreResumeTest, AWriteThatNeverGoesThroughFails) {
  for (auto set : SETS) (*app_).*set = New<ResourceManager>();
  int32_t flushes = 0;
  EXPECT_FALSE(Resume(100, flushes));
  EXPECT_EQ(flushes, RecordStoreResume::STEP_COUNT);
}

// Missing sets are skipped without a flush; with none to free, nothing was written.
TEST_F(RecordStoreResumeTest, MissingSetsAreSkippedAndNoneLeftIsAFailure) {
  int32_t flushes = 0;
  EXPECT_FALSE(Resume(0, flushes));
  EXPECT_EQ(flushes, 0);

  app_->resWindow_ = New<ResourceManager>();
  app_->resWharfChip_ = New<ResourceManager>();
  EXPECT_TRUE(Resume(1, flushes)) << "the second set's flush goes through";
  EXPECT_EQ(flushes, 2);

  // The last sets of the table are missing: after a failed flush nothing is left to free.
  app_->resWharfChip_ = nullptr;
  EXPECT_FALSE(Resume(1, flushes));
  EXPECT_EQ(flushes, 1);
}

// A failure other than the flush's leaves the save unwritten too.
TEST_F(RecordStoreResumeTest, AFailureWhileFreeingASetIsAFailure) {
  app_->resCom_ = New<ResourceManager>();
  app_->resCom_->sound = Array<Ref<selka::tessel::ui::SoundBase>>::Of({New<StuckSound>()});
  app_->resGame_ = New<ResourceManager>();
  int32_t flushes = 0;
  EXPECT_FALSE(Resume(0, flushes));
  EXPECT_EQ(flushes, 0);
}

}  // namespace
