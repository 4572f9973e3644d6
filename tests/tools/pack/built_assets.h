#pragma once

// The data that the build packed, read as the game reads it: each archive through the asset
// reader, unscrambled with the key from the game's setting, and the sounds from the packaged
// folder. A test skips when the build has not packed the data yet.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/state/record_key.h"
#include "host/assets/assets.h"
#include "host/audio/audio.h"
#include "library/core/array.h"
#include "library/core/settings.h"
#include "library/io/asset_reader.h"
#include "library/io/encrypter.h"
#include "library/media/sound_player.h"
#include "tests/library/lang/lang_fixture.h"

namespace pack_test {

class BuiltAssetsTest : public lang_test::LangTest {
 protected:
  void SetUp() override {
    lang_test::LangTest::SetUp();
    host::assets::SetRoot(MT_ASSETS_DIR);
    selka::tessel::io::AssetReader::ResetForTest();
    previousKey_ = selka::tessel::util::Encrypter::GetKey();
    selka::tessel::util::Encrypter::SetEncryptionKey(
        marrowtide::main::RecordKey::Get(Settings::Global()));
    selka::tessel::io::AssetReader::SetSecurity(nullptr, true);
    host::audio::Open(host::audio::Output::kSilent);
    if (!std::filesystem::exists(std::filesystem::path(MT_ASSETS_DIR) / "Data" / "sound" /
                                 "snd.txt"))
      GTEST_SKIP() << "no packed data: build the target assets";
  }
  void TearDown() override {
    selka::tessel::ui::SoundPlayer::Dispose();
    host::audio::Close();
    // Back to the fixture's own folder, which the language tear-down reads.
    host::assets::SetRoot(root_ / "assets");
    selka::tessel::io::AssetReader::ResetForTest();
    selka::tessel::io::AssetReader::SetSecurity(nullptr, false);
    selka::tessel::util::Encrypter::SetEncryptionKey(previousKey_);
    lang_test::LangTest::TearDown();
  }
  Array<uint8_t> previousKey_;
};

}  // namespace pack_test
