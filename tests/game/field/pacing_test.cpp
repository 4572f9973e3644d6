// The main screen's tick pacing and game clock: how many ticks a frame gets at a measured frame
// rate, and how the months and years roll.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include "game/field/field_links.h"
#include "game/field/game_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"

#include "host/clock/clock.h"
#include "host/store/data_folder.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/sound_base.h"
#include "library/platform/notify_manager.h"
#include "tests/support/kept.h"
#include "tests/support/temp_folder.h"

using marrowtide::form::GameForm;
using marrowtide::main::AppData;

namespace {

int32_t Sum(const Array<int32_t>& list) {
  int32_t sum = 0;
  for (int32_t i = 0; i < list.Length(); i++) sum += list[i];
  return sum;
}

class PacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::UseVirtualClock(1'700'000'000'000);
    app_ = AppData::CreateForTools();
    savedSave_ = app_->save_;
    app_->save_ = New<selka::tessel::util::Property>();
    app_->save_->ints = Array<int32_t>(AppData::SAVEI_SEC + 1);
  }
  void TearDown() override {
    app_->save_ = savedSave_;
    host::UseRealClock();
  }
  // `seconds` whole seconds at `fps` checks a second, each check 1000 / fps ms apart.
  void RunAt(GameForm& form, int32_t fps, int32_t seconds) {
    for (int32_t i = 0; i < fps * seconds; i++) {
      form.CheckFpsBoost();
      host::Sleep(1000 / fps);
    }
  }
  Ref<AppData> app_;
  Ref<selka::tessel::util::Property> savedSave_;
};

TEST_F(PacingTest, TheTickListMakesUpAboutTwentyTicksASecond) {
  struct Case {
    int32_t fps;
    bool skip;
    int32_t length;
    int32_t ticks;  // over one pass of the list
  };
  // A window's end is inclusive, so a steady n checks a second counts n + 1 in each window.
  const Case cases[] = {
      {3, true, 1, 4},      // average 4
      {6, true, 1, 3},      // average 7
      {10, true, 1, 2},     // average 11
      {12, true, 13, 16},   // average 13: three 2s among 13
      {14, false, 15, 17},  // average 15: not skipping, yet two 2s among 15
      {16, false, 17, 18},  // average 17: one 2
      {25, false, 1, 1},
  };
  for (const Case& c : cases) {
    GameForm form;
    form.InitFpsBoost();
    RunAt(form, c.fps, 7);
    EXPECT_EQ(form.frameSkip_, c.skip) << c.fps << " a second";
    EXPECT_EQ(form.frameSkipList_.Length(), c.length) << c.fps << " a second";
    EXPECT_EQ(Sum(form.frameSkipList_), c.ticks) << c.fps << " a second";
  }
}

TEST_F(PacingTest, AfterARestartTheOldTickListStaysUntilAWindowEnds) {
  GameForm form;
  RunAt(form, 6, 7);
  ASSERT_EQ(form.frameSkipList_[0], 3);
  form.InitFpsBoost();
  EXPECT_EQ(form.frameSkipList_[0], 3);
  // The first check after a restart ends an empty window: the ring holds nothing yet.
  EXPECT_FALSE(form.CheckFpsBoost());
  EXPECT_EQ(form.frameSkipList_[0], 3);
}

TEST_F(PacingTest, TheTickListIsTakenInRotation) {
  GameForm form;
  form.frameSkipList_ = Array<int32_t>::Of({2, 1, 1});
  form.frameSkipCount_ = 0;
  int32_t ticks = 0;
  for (int32_t i = 0; i < 6; i++) ticks += form.GetFpsSkipNum();
  EXPECT_EQ(ticks, 8);
}

TEST_F(PacingTest, TheClockRollsMonthsAndYears) {
  struct Case {
    int32_t year, month, sec, add;
    int32_t wantYear, wantMonth, wantSec;
  };
  const Case cases[] = {
      {1, 4, 0, 13, 1, 4, 13},
      {1, 4, 86'390, 13, 1, 5, 3},
      {1, 4, 86'399, 86'401, 1, 6, 0},  // two months in one call
      {1, 12, 86'395, 13, 2, 1, 8},     // December rolls into the next year
  };
  for (const Case& c : cases) {
    Array<int32_t> ints = app_->save_->ints;
    ints[AppData::SAVEI_YEAR] = c.year;
    ints[AppData::SAVEI_MONTH] = c.month;
    ints[AppData::SAVEI_SEC] = c.sec;
    GameForm form;
    EXPECT_FALSE(form.ProgressTime(c.add));
    EXPECT_EQ(ints[AppData::SAVEI_YEAR], c.wantYear);
    EXPECT_EQ(ints[AppData::SAVEI_MONTH], c.wantMonth);
    EXPECT_EQ(ints[AppData::SAVEI_SEC], c.wantSec);
  }
}

// The platform's queue of delivered texts, filled as the platform fills it.
class DeliveredTexts : public selka::tessel::native::NotifyManager {
 public:
  using NotifyManager::AppendValues;
};

// Only a text that is "medal_" and digits and nothing more is offered to the purchase engine as
// a gift; every text leaves the queue, and without an accepted gift nothing is saved.
TEST_F(PacingTest, OnlyWholeMedalTextsAreOfferedAsGiftsAndEveryTextLeavesTheQueue) {
  // The queue is kept in the engine's preferences.
  const std::filesystem::path root = test_support::MakeTempFolder("mt-field-notify-");
  host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root / "marrowtide"));
  Ref<DeliveredTexts> texts = New<DeliveredTexts>();
  texts->ClearValues();
  texts->AppendValues(
      Array<String>::Of({u"medal_12", u"medal_", u"medal_3x", u"xmedal_4", u"news", u"medal_7"}));
  static std::vector<std::string> offered;
  offered.clear();
  marrowtide::form::FieldLinks& links = marrowtide::form::FieldLinks::Get();
  const test_support::Kept fieldLinks(links);
  links.addGiftTask = [](const String& value) {
    offered.push_back(value.ToUtf8());
    return false;
  };
  app_->save_->strs = Array<String>(AppData::SAVES_NOTIFY_BONUS + 1);
  GameForm form;
  form.UpdateNotifyValue();
  // Taken from the last to the first.
  EXPECT_EQ(offered, (std::vector<std::string>{"medal_7", "medal_12"}));
  EXPECT_EQ(texts->GetValuesNum(), 0);
  EXPECT_TRUE(app_->save_->strs[AppData::SAVES_NOTIFY_BONUS].IsNull());
  texts = nullptr;
  Collect();
  host::DataFolder::SetCurrent(nullptr);
  std::filesystem::remove_all(root);
}

// A music of the sound set that plays from the moment it is started until it is stopped or, as a
// test says, comes to its end.
class HeldSound : public selka::tessel::ui::SoundBase {
 public:
  HeldSound() : SoundBase(nullptr, 0, 0) {}
  void Play(int32_t, bool) override {
    state_ = PLAYING;
    ++plays_;
  }
  void SetVolume(int32_t, bool) override {}
  void Stop() override { state_ = READY; }
  int32_t GetState() override { return state_; }
  int32_t state_ = READY;
  int32_t plays_ = 0;
};

// The field's music: the intro plays through once before the field's own track starts; a battle
// starts with its intro and goes on to its loop only when the intro has ended; after the battle the
// field's track comes back without the intro.
TEST_F(PacingTest, TheFieldAndTheBattleMusicWaitForTheirIntros) {
  constexpr int32_t TRACKS = AppData::RESSND_BGM_UKIUKI + 1;
  std::vector<Ref<HeldSound>> tracks;
  Ref<selka::tessel::ui::ResourceManager> set = New<selka::tessel::ui::ResourceManager>();
  set->sound = Array<Ref<selka::tessel::ui::SoundBase>>(TRACKS);
  for (int32_t i = 0; i < TRACKS; i++) {
    tracks.push_back(New<HeldSound>());
    set->sound[i] = tracks.back();
  }
  const Ref<selka::tessel::ui::ResourceManager> savedSound = app_->resSound_;
  const Ref<selka::tessel::util::Property> savedSystem = app_->sysSave_;
  const Ref<marrowtide::game::Player> savedPlayer = app_->player_;
  app_->resSound_ = set;
  app_->InitSystemSaveData();
  app_->player_ = New<marrowtide::game::Player>();
  auto playing = [&] {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < TRACKS; i++) {
      if (tracks[static_cast<size_t>(i)]->state_ == selka::tessel::ui::SoundBase::PLAYING) {
        ids.push_back(i);
      }
    }
    return ids;
  };
  using Ids = std::vector<int32_t>;
  const int32_t intro = AppData::RESSND_BGM_MAIN_INTRO;
  const int32_t field = AppData::RESSND_BGM_MAIN;
  const int32_t battleIntro = AppData::RESSND_BGM_BATLLE_INTRO;
  const int32_t battleLoop = AppData::RESSND_BGM_SATUBATU;

  GameForm form;
  for (int32_t frame = 0; frame < 3; frame++) form.PlayBGM(false);
  EXPECT_EQ(playing(), Ids{intro});
  tracks[intro]->Stop();
  form.PlayBGM(false);
  EXPECT_EQ(playing(), Ids{field});

  app_->player_->crewState_ = marrowtide::game::Player::CREW_STATE_BATTLE;
  for (int32_t frame = 0; frame < 3; frame++) form.PlayBGM(false);
  EXPECT_EQ(playing(), Ids{battleIntro});
  tracks[battleIntro]->Stop();
  form.PlayBGM(false);
  form.PlayBGM(false);
  EXPECT_EQ(playing(), Ids{battleLoop});
  form.PlayBGM(false);
  EXPECT_EQ(tracks[battleLoop]->plays_, 1);

  app_->player_->crewState_ = 0;
  form.PlayBGM(false);
  EXPECT_EQ(playing(), Ids{field});
  EXPECT_EQ(tracks[intro]->plays_, 1);

  app_->resSound_ = savedSound;
  app_->sysSave_ = savedSystem;
  app_->player_ = savedPlayer;
  for (const Ref<HeldSound>& track : tracks) track->Dispose();
  tracks.clear();
  set = nullptr;
  Collect();
}

}  // namespace
