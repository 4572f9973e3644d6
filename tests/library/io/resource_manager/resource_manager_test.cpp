// Resource sets: list files, entry numbers, shared sheets, second loads of shared entries, sounds,
// a reused set that forgets its first source, and what a loader thread leaves to the UI thread.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "host/assets/assets.h"
#include "host/audio/audio.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/sound_base.h"
#include "library/media/sound_player.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/library/io/archive_writer.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/media/sheet_bytes.h"
#include "tests/library/render/image/image_fixture.h"
#include "tests/support/sine_ogg.h"

using selka::tessel::ui::IApplication;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using selka::tessel::ui::SoundBase;

namespace {

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

// A one-layer sheet of `frames` frames whose only record sits at X = x.
std::vector<uint8_t> Sheet(int32_t frames, int32_t x) {
  media_test::SheetBytes b;
  b.Version1(1, frames).S16(1).Textured(0, 0, x, 0, 0, 0, 4, 4);
  const Array<uint8_t> bytes = b.Unsigned();
  return {bytes.Data(), bytes.Data() + bytes.Length()};
}

Array<uint8_t> Archive(const std::vector<io_test::ArchiveEntry>& entries) {
  const std::vector<uint8_t> bytes = io_test::WriteArchive(entries);
  Array<uint8_t> out(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), out.begin());
  return out;
}

// Archives of the tests are read as they stand, without a language pack.
Ref<selka::tessel::util::JarInflater> Jar(const Array<uint8_t>& archive) {
  Ref<selka::tessel::util::JarInflater> jar = New<selka::tessel::util::JarInflater>(archive);
  jar->UseLanguagePack = false;
  return jar;
}

void LoadFrom(Ptr<ResourceManager> set, Ref<selka::tessel::util::JarInflater> jar) {
  set->Load(Ptr<selka::tessel::util::JarInflater>(jar));
  jar->Close();
}

class ResourceSetTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    assets_ = root_ / "assets";
    std::filesystem::create_directories(assets_);
    previousRoot_ = host::assets::Root();
    host::assets::SetRoot(assets_);
    host::audio::Open(host::audio::Output::kSilent);
    // Every archive lookup asks for the language's folder.
    try {
      selka::tessel::util::Language::GetFolder();
    } catch (const NotBuiltException& notBuilt) {
      GTEST_SKIP() << notBuilt.Message();
    }
  }
  void TearDown() override {
    selka::tessel::ui::SoundPlayer::Dispose();
    host::audio::Close();
    host::assets::SetRoot(previousRoot_);
    ResourceManager::YieldTime = 150;
    io_test::DataFolderTest::TearDown();
  }
  void PutAsset(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = assets_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path assets_;
  std::filesystem::path previousRoot_;
};

TEST_F(ResourceSetTest, UnnumberedLinesTakeTheSmallestFreeNumbers) {
  const Array<uint8_t> archive =
      Archive({{"seb.inf", Text("a.seb\n7\tb.seb\nc.seb\n3\td.seb\n3\te.seb\n")},
               {"a.seb", Sheet(1, 1)},
               {"b.seb", Sheet(1, 2)},
               {"c.seb", Sheet(1, 3)},
               {"d.seb", Sheet(1, 4)},
               {"e.seb", Sheet(1, 5)}});
  Ref<ResourceManager> set = New<ResourceManager>();
  LoadFrom(set, Jar(archive));
  ASSERT_EQ(set->seb.Length(), 8);
  auto x = [&](int32_t n) { return set->seb[n]->GetSprite(0, 0)[Seb::SP_TRANS_X]; };
  EXPECT_EQ(x(0), 1);
  EXPECT_EQ(x(7), 2);
  EXPECT_EQ(x(1), 3);
  EXPECT_EQ(x(3), 5);  // the later of two lines numbered 3
  EXPECT_EQ(set->seb[0]->GetName(), String(u"a.seb"));
  // The final line feed leaves an empty entry, which counts and loads nothing.
  EXPECT_EQ(set->GetProgTotal(), 6);
  EXPECT_EQ(set->GetProgLevel(), 100);
  EXPECT_TRUE(set->IsLoaded());
  EXPECT_EQ(New<ResourceManager>()->GetProgLevel(), 0);
}

TEST_F(ResourceSetTest, SheetsOfOneFileShareFramesWithTheirOwnFlipsAndCaches) {
  const Array<uint8_t> archive =
      Archive({{"seb.inf", Text("ship.seb,u\nship.seb,c2\nbroken.seb\n")},
               {"ship.seb", Sheet(3, 10)},
               {"broken.seb", {0xFF, 0x00}}});
  ResourceManager::YieldTime = 0;  // one entry a slice; the load still ends
  Ref<ResourceManager> set = New<ResourceManager>();
  LoadFrom(set, Jar(archive));
  EXPECT_TRUE(set->seb[0]->IsFlipHorizontal());
  EXPECT_FALSE(set->seb[1]->IsFlipHorizontal());
  EXPECT_EQ(set->seb[0]->GetSprite(0, 0)[Seb::SP_TRANS_X], -10 - 4);
  EXPECT_EQ(set->seb[1]->GetSprite(0, 0)[Seb::SP_TRANS_X], 10);
  EXPECT_TRUE(set->seb[0]->GetManager() == set);
  EXPECT_FALSE(set->seb[2]);  // logged and left empty
}

TEST_F(ResourceSetTest, SharedEntriesLoadOnlyFromTheSecondArchive) {
  Ref<ResourceManager> set = New<ResourceManager>();
  LoadFrom(set, Jar(Archive({{"seb.inf", Text("own.seb\n../common/btn.seb\n")},
                             {"own.seb", Sheet(1, 1)},
                             {"btn.seb", Sheet(1, 99)}})));
  EXPECT_TRUE(set->seb[0]);
  EXPECT_FALSE(set->seb[1]);
  const Ptr<Seb> own = set->seb[0];
  LoadFrom(set, Jar(Archive({{"btn.seb", Sheet(1, 2)}, {"own.seb", Sheet(1, 50)}})));
  EXPECT_EQ(set->seb[1]->GetSprite(0, 0)[Seb::SP_TRANS_X], 2);
  EXPECT_TRUE(set->seb[0] == own);
  EXPECT_EQ(ResourceManager::GetFileName(u"..\\x\\../y/btn.seb"), String(u"btn.seb"));
}

TEST_F(ResourceSetTest, SoundsLoadByKindUnderTheirLowerCasedNames) {
  PutAsset("bgm.ogg", test_support::SineOgg(0.2));
  Ref<ResourceManager> set = New<ResourceManager>();
  LoadFrom(set, Jar(Archive({{"snd.inf", Text("BGM.ogg\nse.wav\nmissing.ogg\n")}})));
  ASSERT_TRUE(set->sound[0]);
  EXPECT_EQ(set->sound[0]->GetState(), SoundBase::PAUSED);  // loaded, holding no port
  EXPECT_EQ(set->sound[0]->GetName(), String(u"bgm.ogg"));
  EXPECT_FALSE(set->sound[1]);  // a kind that gives no sound
  EXPECT_EQ(set->sound[2]->GetState(), SoundBase::NO_DATA);
  set->Dispose();
  EXPECT_EQ(set->sound.Length(), 0);
  EXPECT_FALSE(set->IsLoaded());
}

TEST_F(ResourceSetTest, ListNamesAndFolderNames) {
  Ref<ResourceManager> set = New<ResourceManager>(u"pics", u"", nullptr);
  LoadFrom(
      set,
      Jar(Archive({{"pics.inf", Text("")}, {"seb.inf", Text("a.seb\n")}, {"a.seb", Sheet(1, 1)}})));
  EXPECT_EQ(set->seb.Length(), 0);  // the sheet list is switched off
  set->SetFolderName(u"image/title/");
  EXPECT_EQ(set->GetFolderName(), String(u"image/title"));
  set->SetFolderName(u"pack/face.dat");
  EXPECT_EQ(set->GetFolderName(), String(u"pack/face"));
  EXPECT_THROW(LoadFrom(New<ResourceManager>(), Jar(Archive({{"seb.inf", Text("x\tbad.seb\n")}}))),
               NumberFormatException);
  EXPECT_THROW(ResourceManager::LoadSound(Array<uint8_t>(1), ResourceManager::SOUND_OGG),
               Exception);
}

// A loader thread makes the images and sheets itself, so a UI thread that is busy drawing never
// holds it up; only the sounds, which join the player's list, wait for the UI thread's queue.
TEST_F(ResourceSetTest, ALoaderThreadWaitsForTheUiThreadOnlyForItsSounds) {
  Ref<app_test::TestApp> app = New<app_test::TestApp>();
  ScopeGuard forget([] { IApplication::Reset(); });
  PutAsset("bgm.ogg", test_support::SineOgg(0.2));
  const Array<uint8_t> png = image_test::SolidPng(6, 3, 0xFF2040C0);
  const Array<uint8_t> pictures =
      Archive({{"img.inf", Text("pic.png\n")},
               {"pic.png", std::vector<uint8_t>(png.Data(), png.Data() + png.Length())},
               {"seb.inf", Text("a.seb\n")},
               {"a.seb", Sheet(1, 7)}});
  const Array<uint8_t> sounds = Archive({{"snd.inf", Text("bgm.ogg\n")}});
  // Loads on a worker; the UI thread serves its queue only when `serve` says so. Returns how
  // many of its tasks the worker waited for.
  auto loadOnWorker = [&](Ptr<ResourceManager> set, const Array<uint8_t>& archive, bool serve) {
    std::atomic<bool> done{false};
    Ref<ResourceManager> held = set;
    std::thread worker([&done, held, archive] {
      LoadFrom(held, Jar(archive));
      done = true;
    });
    int served = 0;
    for (int i = 0; i < 20000 && !done; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (serve) served += app->ExecuteUIMethods();
    }
    // A worker still waiting is let go before the verdict.
    while (!done) served += app->ExecuteUIMethods();
    worker.join();
    return served;
  };

  Ref<ResourceManager> drawn = New<ResourceManager>();
  EXPECT_EQ(loadOnWorker(drawn, pictures, false), 0);
  ASSERT_TRUE(drawn->img[0]);
  EXPECT_EQ(drawn->img[0]->GetWidth(), 6);
  EXPECT_EQ(drawn->img[0]->GetHeight(), 3);
  EXPECT_EQ(drawn->seb[0]->GetSprite(0, 0)[Seb::SP_TRANS_X], 7);
  EXPECT_TRUE(drawn->IsLoaded());

  Ref<ResourceManager> heard = New<ResourceManager>();
  EXPECT_GE(loadOnWorker(heard, sounds, true), 1);
  ASSERT_TRUE(heard->sound[0]);
  EXPECT_EQ(heard->sound[0]->GetState(), SoundBase::PAUSED);
  heard->Dispose();
  drawn->Dispose();
}

}  // namespace
