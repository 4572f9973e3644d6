#pragma once

// Sounds from ogg clips, the one kind of sound the game plays.

#include "library/media/sound_base.h"

namespace java::io {
class InputStream;
}

namespace selka::tessel::ui {

// An ogg sound is loaded by name from the packaged assets and played through a port of the
// sound player. Its operations hand themselves to the UI thread and wait there.
class SoundOGG : public SoundBase {
 public:
  SoundOGG(Clip p, int32_t type, int32_t loop);

  // The clip at the resource path of `file` without its extension; a missing resource gives a
  // sound without data.
  static Ref<SoundOGG> Load(const String& file);
  [[noreturn]] static Ref<SoundOGG> Load(Ptr<java::io::InputStream> stream);
  [[noreturn]] static Ref<SoundOGG> Load(const Array<uint8_t>& data);

  void Play(int32_t volume, bool mute) override;
  void SetVolume(int32_t volume, bool mute) override;
  void Stop() override;
  void Dispose() override;
  int32_t GetState() override { return state_(); }

 private:
  void PlayOnUi(int32_t volume, bool mute);
  void ApplyVolume(int32_t volume, bool mute);
  void StopOnUi();
};

}  // namespace selka::tessel::ui
