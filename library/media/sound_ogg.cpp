// Ogg sounds: loading by name from the packaged assets, and playing through the player's ports.

#include "library/media/sound_ogg.h"

#include <cmath>

#include "host/assets/assets.h"
#include "host/audio/audio.h"
#include "library/app/i_application.h"
#include "library/media/sound_player.h"
#include "library/util/config.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;

namespace {

// The engine's editor plays everything at a tenth of its volume.
constexpr int32_t EDITOR_VOLUME_PERCENT = 10;
// On the desktop the level rises to 0.6 at volume 204 and reaches 1 only at full volume.
constexpr float DESKTOP_LEVEL = 0.6f;
constexpr float DESKTOP_RAMP = 204;
constexpr float DESKTOP_EDGING = -50;
// Packaged clips are found under their resource path with this extension.
constexpr const char* CLIP_EXTENSION = ".ogg";

// Exceptions caught during playback end here and do not reach the callers of Play or Stop; with
// PRINT off they leave no trace.
void LogError(const Exception& e) {
  if (Config::PRINT) util::Log::Error(u"SoundOGG", &e);
}

}  // namespace

SoundOGG::SoundOGG(Clip p, int32_t type, int32_t loop) : SoundBase(std::move(p), type, loop) {}

Ref<SoundOGG> SoundOGG::Load(const String& file) {
  // Whatever extension is given gets replaced: "se/hit.wav" is cut to "se/hit" and loads
  // "se/hit.ogg".
  const std::u16string_view v = file.View();
  const size_t dot = v.rfind(u'.');
  const String path = dot == std::u16string_view::npos ? file : String::FromUtf16(v.substr(0, dot));
  // The lambda uses path by reference, so the call must wait for it. A clip that fails to decode
  // is logged and ends as null, like a missing one.
  Clip clip = IApplication::RunOnUiThread(
      [&]() -> Clip {
        const std::string name = path.ToUtf8();
        std::optional<std::vector<uint8_t>> bytes = host::assets::Load(name + CLIP_EXTENSION);
        if (!bytes) return nullptr;
        try {
          return host::audio::Clip::LoadOgg(*bytes, name);
        } catch (const host::audio::AudioError& e) {
          util::Log::Error(String(u"SoundOGG: ") + path + u": " + String::FromUtf8(e.what()));
          return nullptr;
        }
      },
      true);
  // Each loaded sound starts as an effect that plays once; music needs SetSoundType and SetLoop
  // before Play.
  return New<SoundOGG>(clip, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
}

Ref<SoundOGG> SoundOGG::Load(Ptr<java::io::InputStream>) {
  throw Exception(u"load:ストリームからのロードは対応していません。");
}

Ref<SoundOGG> SoundOGG::Load(const Array<uint8_t>&) {
  throw Exception(u"load:バイナリからのロードは対応していません。");
}

void SoundOGG::Play(int32_t volume, bool mute) {
  IApplication::RunOnUiThread([&] { PlayOnUi(volume, mute); }, true);
}

void SoundOGG::PlayOnUi(int32_t volume, bool mute) {
  Ptr<SoundPlayer> player = SoundPlayer::GetInstance();
  try {
    std::shared_ptr<host::audio::Voice> voice = track_();
    // A sound that is still playing keeps its port and only jumps to the reserved place, or to the
    // start if none is reserved.
    if (voice && voice->IsPlaying()) {
      ApplyVolume(volume, mute);
      voice->SetTime(std::isnan(playTimeReserve_) ? 0.0 : playTimeReserve_);
      playTimeReserve_ = std::nanf("");
      return;
    }
    // A finished voice may still hold its port and playing-list entry; both are given up before a
    // port is chosen anew.
    StopOnUi();
    // A muted effect takes no port. Muted music goes on, so that it can be heard once the mute is
    // lifted.
    if (type_ == SoundPlayer::TYPE_SE && mute) return;
    if (type_ == SoundPlayer::TYPE_SE) {
      priority_ = loop_ != 0 ? MAX_PRIORITY : MIN_PRIORITY;
    } else {
      player->DropJinglePausedBgm(this);
      priority_ = loop_ != 0 ? MAX_PRIORITY : NORM_PRIORITY;
    }
    // With four looping sounds in the ports (priority 2), an effect that plays once (priority 0)
    // gets -1 and stays silent. A reserved place then survives for the next Play.
    const int32_t port = player->GetPort(priority_);
    if (port < 0) return;
    player->RemovePort(port);
    player->SetPort(port, this);
    // The voice can be found only after SetPort, and ApplyVolume looks it up the same way, so both
    // must follow it.
    voice = track_();
    ApplyVolume(volume, mute);
    voice->SetLoop(loop_ != 0);
    if (loop_ != 0) player->AddPlayingList(this);
    voice->SetPitch(pitch_);
    voice->SetTime(std::isnan(playTimeReserve_) ? 0.0 : playTimeReserve_);
    playTimeReserve_ = std::nanf("");
    voice->Play();
  } catch (const Exception& e) {
    LogError(e);
    StopOnUi();
  }
}

void SoundOGG::SetVolume(int32_t volume, bool mute) {
  // Nothing to change without a port; the next Play brings its own volume.
  if (!track_()) return;
  IApplication::RunOnUiThread(
      [&] {
        try {
          ApplyVolume(volume, mute);
        } catch (const Exception& e) {
          LogError(e);
          StopOnUi();
        }
      },
      true);
}

void SoundOGG::ApplyVolume(int32_t volume, bool mute) {
  std::shared_ptr<host::audio::Voice> voice = track_();
  if (!voice) return;
  // Integer arithmetic: 127 becomes 12.
  if (Config::TESSEL_EDITOR) volume = volume * EDITOR_VOLUME_PERCENT / 100;
  if (mute) {
    voice->SetVolume(0);
    return;
  }
  float level = 0;
  if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) {
    level = static_cast<float>(volume) / SoundPlayer::MAX_VOLUME;
  } else if (volume >= SoundPlayer::MAX_VOLUME) {
    level = 1;
  } else {
    level = graph::Graph::Easing(0.0f, DESKTOP_LEVEL, DESKTOP_RAMP, static_cast<float>(volume),
                                 DESKTOP_EDGING);
  }
  // Outside the Steam branch, volume 127 gives 127 / 255 = 0.498; with a base volume of 128 the
  // voice gets 0.25.
  voice->SetVolume(std::clamp(level * static_cast<float>(baseVolume_) / 255.0f, 0.0f, 1.0f));
}

void SoundOGG::Stop() {
  IApplication::RunOnUiThread([&] { StopOnUi(); }, true);
}

void SoundOGG::StopOnUi() {
  try {
    Ptr<SoundPlayer> player = SoundPlayer::GetInstance();
    // Must come before RemovePort, since the voice is found through the port.
    if (std::shared_ptr<host::audio::Voice> voice = track_()) voice->Stop();
    player->RemovePort(Ptr<SoundBase>(this));
    if (loop_ != 0) player->RemovePlayingList(this);
  } catch (const Exception& e) {
    LogError(e);
  }
}

void SoundOGG::Dispose() {
  // Frees the port first, which takes the clip off the voice before the base class drops it.
  Stop();
  SoundBase::Dispose();
}

}  // namespace selka::tessel::ui
