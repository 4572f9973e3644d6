// Voices: mixed for real through the loopback device, and kept on the clock without one.

#include "host/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

#include "host/clock/clock.h"
#include "tests/support/sine_ogg.h"

namespace host::audio {
namespace {

constexpr int kRate = 44100;

// Clips at the device's own rate, encoded finely enough to count crossings.
std::vector<uint8_t> SineOgg(double seconds) {
  return test_support::SineOgg(seconds, 440, kRate, 0.4f);
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(AudioTest, DecodesOggAndRefusesOtherBytes) {
  auto clip = Clip::LoadOgg(SineOgg(0.5), "tone");
  EXPECT_NEAR(clip->LengthSeconds(), 0.5, 0.01);
  EXPECT_EQ(clip->SampleRate(), kRate);
  EXPECT_EQ(clip->Channels(), 1);
  const std::vector<uint8_t> junk(100, 7);
  EXPECT_THROW(Clip::LoadOgg(junk, "junk"), AudioError);
  EXPECT_THROW(Clip::LoadOgg({}, "empty"), AudioError);
}

TEST(AudioTest, TheLoopbackDeviceMixesRealSamples) {
  Open(Output::kLoopback, kRate);
  ASSERT_TRUE(IsAudible());
  auto voice = Voice::Create();
  voice->SetClip(Clip::LoadOgg(SineOgg(1.0)));
  EXPECT_EQ(Peak(RenderLoopback(4096)), 0.0f);  // nothing plays yet
  voice->Play();
  const std::vector<float> loud = RenderLoopback(4096);
  EXPECT_GT(Peak(loud), 0.1f);
  // A 440 Hz tone crosses zero about 880 times a second in each channel.
  int crossings = 0;
  for (size_t i = 2; i < loud.size(); i += 2) crossings += (loud[i - 2] < 0) != (loud[i] < 0);
  EXPECT_NEAR(crossings, 880.0 * 4096 / kRate, 6);
  // A change of gain fades in over a few hundred samples; measure after it.
  voice->SetVolume(0.25f);
  RenderLoopback(2048);
  EXPECT_LT(Peak(RenderLoopback(4096)), Peak(loud) * 0.5f);
  voice->SetVolume(0);
  RenderLoopback(2048);
  EXPECT_LT(Peak(RenderLoopback(4096)), 0.001f);
  voice->SetVolume(1);
  SetPaused(true);
  EXPECT_TRUE(voice->IsPlaying());  // held where it was, to go on at the resume
  RenderLoopback(2048);
  EXPECT_LT(Peak(RenderLoopback(4096)), 0.001f);
  SetPaused(false);
  EXPECT_GT(Peak(RenderLoopback(4096)), 0.1f);
  // Past its end a clip that does not loop stops.
  RenderLoopback(kRate);
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(Peak(RenderLoopback(4096)), 0.0f);
  Close();
}

// Clips decode on a background thread or when first played: many loaded at once each play their
// own samples, and know their length before they are decoded.
TEST(AudioTest, ClipsLoadedTogetherEachPlayTheirOwnSamples) {
  Open(Output::kLoopback, kRate);
  std::vector<std::shared_ptr<Clip>> clips;
  for (int i = 0; i < 12; ++i) clips.push_back(Clip::LoadOgg(SineOgg(0.2 + 0.05 * i)));
  EXPECT_NEAR(clips[11]->LengthSeconds(), 0.75, 0.01);
  for (const auto& clip : clips) {
    auto voice = Voice::Create();
    voice->SetClip(clip);
    voice->Play();
    EXPECT_GT(Peak(RenderLoopback(2048)), 0.1f) << clip->LengthSeconds();
    voice->Stop();
  }
  Close();
}

// A silent output never decodes: its voices keep time by the length in the stream's head. An
// audible one decodes what was loaded in the background, before anything plays it.
TEST(AudioTest, OnlyAnAudibleOutputDecodesItsClips) {
  BindUiThread();
  UseVirtualClock(0);
  Open(Output::kSilent);
  auto quiet = Clip::LoadOgg(SineOgg(0.5), "quiet");
  auto voice = Voice::Create();
  voice->SetClip(quiet);
  voice->Play();
  Sleep(600);
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_NEAR(quiet->LengthSeconds(), 0.5, 0.01);
  EXPECT_FALSE(quiet->IsDecoded());
  UseRealClock();

  Open(Output::kLoopback, kRate);
  auto heard = Clip::LoadOgg(SineOgg(0.5), "heard");
  for (int waited = 0; !heard->IsDecoded() && waited < 20000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(heard->IsDecoded());
  // A clip loaded while silent is decoded when an audible output first plays it.
  voice->SetClip(quiet);
  voice->Play();
  EXPECT_TRUE(quiet->IsDecoded());
  EXPECT_GT(Peak(RenderLoopback(2048)), 0.1f);
  Close();
}

// While the background decoding is held, only the clip that is played is decoded; the release
// hands the others to the background thread.
TEST(AudioTest, HeldDecodingWaitsForTheFirstPlayOrTheRelease) {
  Open(Output::kLoopback, kRate);
  HoldBackgroundDecoding(true);
  auto waiting = Clip::LoadOgg(SineOgg(0.5), "waiting");
  auto played = Clip::LoadOgg(SineOgg(0.5), "played");
  auto voice = Voice::Create();
  voice->SetClip(played);
  voice->Play();
  EXPECT_TRUE(played->IsDecoded());
  EXPECT_GT(Peak(RenderLoopback(2048)), 0.1f);
  // Time enough for a background thread that did not hold to take the clip loaded first.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(waiting->IsDecoded());

  HoldBackgroundDecoding(false);
  for (int waited = 0; !waiting->IsDecoded() && waited < 20000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(waiting->IsDecoded());
  Close();
}

// A clip wanted soon is decoded while the others stay held; a silent output decodes nothing.
TEST(AudioTest, AClipDecodedAheadIsReadyWhileTheOthersAreHeld) {
  Open(Output::kLoopback, kRate);
  HoldBackgroundDecoding(true);
  auto waiting = Clip::LoadOgg(SineOgg(0.5), "waiting");
  auto wanted = Clip::LoadOgg(SineOgg(0.5), "wanted");
  wanted->DecodeAhead();
  for (int waited = 0; !wanted->IsDecoded() && waited < 20000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(wanted->IsDecoded());
  EXPECT_FALSE(waiting->IsDecoded());
  HoldBackgroundDecoding(false);
  Close();

  auto silent = Clip::LoadOgg(SineOgg(0.5), "silent");
  silent->DecodeAhead();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(silent->IsDecoded());
}

// A reset opens the same output again: what played has stopped and can be started anew, and a
// closed output stays closed.
TEST(AudioTest, AResetReopensTheOutputItHad) {
  Open(Output::kLoopback, kRate);
  auto voice = Voice::Create();
  voice->SetClip(Clip::LoadOgg(SineOgg(1.0)));
  voice->Play();
  ASSERT_GT(Peak(RenderLoopback(4096)), 0.1f);
  Reset();
  EXPECT_TRUE(IsAudible());
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(Peak(RenderLoopback(4096)), 0.0f);
  voice->Play();
  EXPECT_GT(Peak(RenderLoopback(4096)), 0.1f);
  Close();
  Reset();
  EXPECT_FALSE(IsAudible());
}

TEST(AudioTest, SeekingMovesTheVoice) {
  Open(Output::kLoopback, kRate);
  auto voice = Voice::Create();
  voice->SetClip(Clip::LoadOgg(SineOgg(2.0)));
  voice->SetTime(1.5);
  voice->Play();
  RenderLoopback(kRate / 4);
  EXPECT_NEAR(voice->Time(), 1.75, 0.05);
  voice->SetLoop(true);
  RenderLoopback(kRate / 2);
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_NEAR(voice->Time(), 0.25, 0.05);
  voice->Stop();
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(voice->Time(), 0);
  Close();
}

// Without a sound card the game still hears its clips end: the music waits for that.
TEST(AudioTest, SilentVoicesKeepTimeOnTheClock) {
  BindUiThread();
  UseVirtualClock(0);
  Open(Output::kSilent);
  EXPECT_FALSE(IsAudible());
  auto voice = Voice::Create();
  voice->SetClip(Clip::LoadOgg(SineOgg(1.0)));
  voice->SetPitch(2);
  voice->Play();
  Sleep(250);
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_NEAR(voice->Time(), 0.5, 1e-6);
  SetPaused(true);
  Sleep(1000);
  EXPECT_NEAR(voice->Time(), 0.5, 1e-6);
  SetPaused(false);
  Sleep(260);
  EXPECT_FALSE(voice->IsPlaying());  // 1 s of clip at double speed: over after 0.5 s of play
  voice->SetLoop(true);
  voice->SetPitch(1);
  voice->Play();
  Sleep(1250);
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_NEAR(voice->Time(), 0.25, 1e-6);
  Close();
  UseRealClock();
}

}  // namespace
}  // namespace host::audio
