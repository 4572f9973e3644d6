// The sound player on silent voices that keep time on the virtual clock: ports, priorities,
// volumes, mutes, master switches and jingles.

#include <gtest/gtest.h>

#include "host/audio/audio.h"
#include "host/clock/clock.h"
#include "library/media/sound_ogg.h"
#include "library/media/sound_player.h"
#include "library/util/config.h"
#include "tests/support/sine_ogg.h"

using selka::common::cfg::Config;
using selka::tessel::ui::SoundBase;
using selka::tessel::ui::SoundOGG;
using selka::tessel::ui::SoundPlayer;

namespace {

constexpr int32_t BGM = SoundPlayer::TYPE_BGM;
constexpr int32_t SE = SoundPlayer::TYPE_SE;
constexpr int32_t LOOP = SoundPlayer::LOOP_INFINITY;
constexpr int32_t ONCE = SoundPlayer::LOOP_NONE;

// Gives each test a new player on a silent output and a virtual clock, so that host::Sleep stands
// for playing time and positions can be checked closely.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The virtual clock comes first, so that the output and the player start on virtual time.
    host::UseVirtualClock(1'800'000'000'000);
    host::audio::Open(host::audio::Output::kSilent);
    // The settings are static and tests change them, so their values are kept here and put back in
    // TearDown.
    editor_ = Config::TESSEL_EDITOR;
    appliType_ = Config::APPLI_TYPE;
    Config::TESSEL_EDITOR = false;
    SoundPlayer::Init(true);
    player_ = SoundPlayer::GetInstance();
  }
  void TearDown() override {
    // The player goes before the output it plays on, and the real clock returns only after both.
    SoundPlayer::Dispose();
    Config::TESSEL_EDITOR = editor_;
    Config::APPLI_TYPE = appliType_;
    host::audio::Close();
    host::UseRealClock();
    Collect();
  }
  // Each length is encoded and loaded once, then shared by all tests of the process. The map is
  // never freed, so clips outlive the output of a single test. Keys compare exactly, which suits
  // the literal lengths used here.
  static std::shared_ptr<host::audio::Clip> Tone(double seconds) {
    static auto* clips = new std::map<double, std::shared_ptr<host::audio::Clip>>();
    auto& clip = (*clips)[seconds];
    if (!clip) clip = host::audio::Clip::LoadOgg(test_support::SineOgg(seconds));
    return clip;
  }
  Ref<SoundOGG> Sound(int32_t type, int32_t loop, double seconds = 2.0) {
    return New<SoundOGG>(Tone(seconds), type, loop);
  }
  // Gives -1 for a sound that holds no port, because it was refused, displaced or never played.
  int32_t PortOf(Ptr<SoundBase> s) {
    for (int32_t i = 0; i < player_->GetPortMax(); ++i) {
      if (player_->GetPortSound(i) == s) return i;
    }
    return -1;
  }
  // Reads the level the track really has, from 0 to 1, after mutes and master switches. The sound
  // must have a track.
  float VolumeOf(Ptr<SoundBase> s) { return s->track_()->Volume(); }

  Ref<SoundPlayer> player_;
  bool editor_ = true;
  int32_t appliType_ = 0;
};

TEST_F(SoundTest, PortsGoToFreeSlotsThenToTheLowestPriorityUpToTheNewOne) {
  Ref<SoundOGG> music = Sound(BGM, LOOP);
  Ref<SoundOGG> a = Sound(SE, ONCE), b = Sound(SE, ONCE), c = Sound(SE, ONCE);
  // These four fill ports 0 to 3, so each later sound has to displace one or be refused.
  for (Ptr<SoundBase> s :
       {Ptr<SoundBase>(music), Ptr<SoundBase>(a), Ptr<SoundBase>(b), Ptr<SoundBase>(c)}) {
    player_->Play(s);
  }
  EXPECT_EQ(PortOf(music), 0);
  EXPECT_EQ(PortOf(c), 3);
  Ref<SoundOGG> d = Sound(SE, ONCE);
  player_->Play(d);
  EXPECT_EQ(PortOf(d), 1);  // the first one-shot effect's port
  EXPECT_EQ(a->GetState(), SoundBase::PAUSED);
  // A looping effect outranks a one-shot one, so it takes port 1 from d. The one-shot music then
  // takes port 2 from b.
  Ref<SoundOGG> loopingSe = Sound(SE, LOOP);
  player_->Play(loopingSe);
  EXPECT_EQ(PortOf(loopingSe), 1);
  Ref<SoundOGG> oneShotBgm = Sound(BGM, ONCE);
  player_->Play(oneShotBgm);
  EXPECT_EQ(PortOf(oneShotBgm), 2);
  Ref<SoundOGG> l3 = Sound(SE, LOOP), l4 = Sound(BGM, LOOP);
  player_->Play(l3);
  player_->Play(l4);
  // After l3 and l4 no port holds a sound that a one-shot effect may displace, so this one gets
  // none and stays paused.
  Ref<SoundOGG> refused = Sound(SE, ONCE);
  player_->Play(refused);
  EXPECT_EQ(PortOf(refused), -1);
  EXPECT_EQ(refused->GetState(), SoundBase::PAUSED);
}

TEST_F(SoundTest, AFinishedSoundsPortIsReusedWithoutDisplacingAnyone) {
  Ref<SoundOGG> a = Sound(SE, ONCE, 0.2);
  Ref<SoundOGG> b = Sound(SE, LOOP), c = Sound(SE, LOOP), d = Sound(SE, LOOP);
  for (Ptr<SoundBase> s :
       {Ptr<SoundBase>(a), Ptr<SoundBase>(b), Ptr<SoundBase>(c), Ptr<SoundBase>(d)}) {
    player_->Play(s);
  }
  // The 0.2 second sound ends within these 500 ms. A one-shot effect cannot displace the looping
  // ones, so port 0 can only come from the finished sound.
  host::Sleep(500);
  EXPECT_EQ(a->GetState(), SoundBase::PAUSED);
  Ref<SoundOGG> e = Sound(SE, ONCE);
  player_->Play(e);
  EXPECT_EQ(PortOf(e), 0);
  EXPECT_EQ(b->GetState(), SoundBase::PLAYING);
}

TEST_F(SoundTest, MutedEffectsDoNotStartAndMutedMusicPlaysSilently) {
  player_->SetMute(SE, true);
  player_->SetMute(BGM, true);
  Ref<SoundOGG> se = Sound(SE, ONCE), music = Sound(BGM, LOOP);
  player_->Play(se);
  player_->Play(music);
  EXPECT_EQ(PortOf(se), -1);
  EXPECT_EQ(music->GetState(), SoundBase::PLAYING);
  EXPECT_EQ(VolumeOf(music), 0.0f);
  player_->SetMute(BGM, false);
  // The music already runs, so unmuting needs no new Play; it returns at the default 127 of 255,
  // about 0.498.
  EXPECT_NEAR(VolumeOf(music), 127.0f / 255, 1e-4);
}

TEST_F(SoundTest, PlayingAgainRestartsInTheSamePort) {
  Ref<SoundOGG> music = Sound(BGM, LOOP);
  player_->Play(music);
  host::Sleep(700);
  EXPECT_NEAR(music->GetTime(), 0.7, 0.05);
  player_->Play(music);
  // The sound keeps its port instead of taking a second one, and its time goes back from 0.7 to 0.
  EXPECT_EQ(PortOf(music), 0);
  EXPECT_NEAR(music->GetTime(), 0.0, 0.05);
}

TEST_F(SoundTest, OnlyLoopingSoundsFollowLaterVolumesAndMasterSwitches) {
  Ref<SoundOGG> oneShot = Sound(SE, ONCE), looping = Sound(SE, LOOP);
  player_->Play(oneShot);
  player_->Play(looping);
  // The one-shot keeps the level it started with, 127 of 255, while the looping sound rises to 1.
  player_->SetVolume(SE, 255);
  EXPECT_NEAR(VolumeOf(oneShot), 127.0f / 255, 1e-4);
  EXPECT_NEAR(VolumeOf(looping), 1.0f, 1e-4);
  player_->SetMasterVolume(SE, 0);
  EXPECT_EQ(VolumeOf(looping), 0.0f);
  // A one-shot still takes the master switch into account when it starts, hence silence here.
  Ref<SoundOGG> later = Sound(SE, ONCE);
  player_->Play(later);
  EXPECT_EQ(VolumeOf(later), 0.0f);
  // The master value acts as a switch: 5 brings back the full level, not 5 of 255.
  player_->SetMasterVolume(SE, 5);
  EXPECT_NEAR(VolumeOf(looping), 1.0f, 1e-4);
  looping->SetBaseVolume(51);
  EXPECT_NEAR(VolumeOf(looping), 51.0f / 255, 1e-4);
}

TEST_F(SoundTest, TheDesktopRampReachesSixTenthsAt204AndFullOnlyAt255) {
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  Ref<SoundOGG> music = Sound(BGM, LOOP);
  player_->SetVolume(BGM, 204);
  player_->Play(music);
  EXPECT_NEAR(VolumeOf(music), 0.6f, 1e-3);
  // A straight scale would give 0.8 at 204 and nearly 1 at 254; here both give 0.6.
  player_->SetVolume(BGM, 254);
  EXPECT_NEAR(VolumeOf(music), 0.6f, 1e-3);
  player_->SetVolume(BGM, 255);
  EXPECT_NEAR(VolumeOf(music), 1.0f, 1e-4);
}

TEST_F(SoundTest, AJingleMutesTheMusicAndGivesItBackWhereItWas) {
  Ref<SoundOGG> music = Sound(BGM, LOOP, 3.0);
  Ref<SoundOGG> jingle = Sound(SE, ONCE, 0.5);
  player_->Play(music);
  host::Sleep(1200);
  player_->PlayJingle(jingle);
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::Play);
  EXPECT_EQ(VolumeOf(music), 0.0f);
  EXPECT_EQ(music->GetState(), SoundBase::PLAYING);  // it runs on, silently
  // The jingle started at 1200 ms and lasts 500, so it is over at 1800. The updates at 1800 and
  // 2300 report End, and the one at 2800 finds the wait gone.
  host::Sleep(600);
  player_->UpdateJingle();
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::End);
  host::Sleep(500);
  player_->UpdateJingle();
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::End);  // 1000 ms not yet gone
  host::Sleep(500);
  player_->UpdateJingle();
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::None);
  EXPECT_NEAR(VolumeOf(music), 127.0f / 255, 1e-4);
  // The music ran on silently to about 2.8 seconds, but is put back to 1.2, where the jingle
  // began.
  EXPECT_NEAR(music->GetTime(), 1.2, 0.05);
}

TEST_F(SoundTest, AVolumeTheGameSetsDuringAJingleStaysAfterIt) {
  Ref<SoundOGG> music = Sound(BGM, LOOP, 3.0);
  player_->Play(music);
  host::Sleep(1000);
  player_->PlayJingle(Sound(SE, ONCE, 0.2), 0);
  player_->SetVolume(BGM, 51);
  host::Sleep(300);
  // With a wait of 0 the first update notes the end and the second finishes the jingle, with no
  // sleep between them.
  player_->UpdateJingle();
  player_->UpdateJingle();
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::None);
  EXPECT_NEAR(VolumeOf(music), 51.0f / 255, 1e-4);
  // Unlike the test above, the music is not moved back to 1.0: it has run on for 300 ms and stands
  // at 1.3.
  EXPECT_NEAR(music->GetTime(), 1.3, 0.05);
}

TEST_F(SoundTest, OggSoundsLoadByNameOnlyAndAMissingOneHasNoData) {
  // A missing name still gives a sound object, in state NO_DATA, which Play accepts and leaves as
  // it is. Loading from bytes throws instead.
  Ref<SoundOGG> missing = SoundOGG::Load(u"no/such/clip.ogg");
  EXPECT_EQ(missing->GetState(), SoundBase::NO_DATA);
  player_->Play(missing);
  EXPECT_EQ(missing->GetState(), SoundBase::NO_DATA);
  EXPECT_THROW(SoundOGG::Load(Array<uint8_t>(4)), Exception);
  Ref<SoundOGG> s = Sound(SE, ONCE);
  // The list is shared by all sounds and may hold others, so only the difference is checked:
  // Dispose takes out exactly one.
  const int32_t before = SoundBase::soundList_()->Size();
  s->Dispose();
  EXPECT_EQ(SoundBase::soundList_()->Size(), before - 1);
  EXPECT_EQ(s->GetState(), SoundBase::NO_DATA);
}

}  // namespace
