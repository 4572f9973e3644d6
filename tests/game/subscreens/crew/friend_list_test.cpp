// The crew list over a new game's crew: its pages and their order, the sort orders of the
// choosing mode, the command menu and its work orders, by touch and by keys, in English and in
// Japanese; and that opening and closing it leaves no object behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "game/data/item_data.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::data::ItemData;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Character;
using marrowtide::game::Crew;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<SubForm> Top() { return Cast<SubForm>(FormManager::GetInstance()->GetTopForm()); }

// The names of the figures of `list`, comma-separated, "-" for an empty entry.
std::string Names(Ptr<java::util::Vector<Human>> list) {
  std::string out;
  for (int32_t i = 0; i < list->Size(); ++i) {
    if (!out.empty()) out += ",";
    Ptr<Human> h = list->ElementAt(i);
    out += h == nullptr ? "-" : Cast<Crew>(h->GetCrew())->name_.ToUtf8();
  }
  return out;
}

// The item that renames a crew member.
Ptr<ItemData> Brush() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
    if (app->itemList_[i]->type_ == ItemData::TYPE_NAME) return app->itemList_[i];
  }
  return nullptr;
}

// The book of the first knowledge kind.
Ptr<ItemData> Book() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
    Ptr<ItemData> item = app->itemList_[i];
    if (item->IsKnowUp() && !item->IsAllKnowUp() && item->GetKnowUpType() == 0) return item;
  }
  return nullptr;
}

class FriendList : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("crew-list", [this] {
      MakeCrewOnce();
      return form::CreateFriendList();
    });
    stage_.Open("use-item-list", [this] {
      MakeCrewOnce();
      Ptr<AppData> app = AppData::GetInstance();
      Ptr<ItemData> biscuit = nullptr;
      for (int32_t i = 0; biscuit == nullptr && i < app->itemList_.Length(); ++i) {
        if (app->itemList_[i]->type_ == ItemData::TYPE_POWER_UP) biscuit = app->itemList_[i];
      }
      biscuit->SetNum(7);
      return form::CreateUseItemFriendList(nullptr, biscuit);
    });
    stage_.Open("job-change", [this] {
      MakeCrewOnce();
      Ptr<Human> jack = AppData::GetInstance()->humans_[0]->ElementAt(2);
      return form::CreateJobChange(Cast<Character>(jack->GetCrew()));
    });
    stage_.Open("choose-list", [this] {
      MakeCrewOnce();
      return form::CreateFriendListSelect(0);
    });
    stage_.Value("pages", [] {
      Ptr<SubForm> top = Top();
      std::string out;
      for (int32_t p = 0; top != nullptr && p < top->friendList_.Length(); ++p) {
        if (p > 0) out += "|";
        out += Names(New<java::util::Vector<Human>>(top->friendList_[p]->List()));
      }
      return out;
    });
    stage_.Open("rename", [this] {
      MakeCrewOnce();
      Ptr<ItemData> brush = Brush();
      brush->SetNum(2);
      return form::CreateUseItemFriendList(AppData::GetInstance()->humans_[0]->ElementAt(2), brush);
    });
    // Ned, with monsters aboard, and the one sailor's yarn, a book of the first knowledge.
    stage_.Open("book", [this] {
      MakeCrewOnce();
      Ptr<AppData> app = AppData::GetInstance();
      app->player_->eventFlag_[marrowtide::game::Player::FLAG_MONSTER_BOOK]->Set(0);
      crew_test::AddMonster(0, 5);
      Ptr<ItemData> book = Book();
      book->SetNum(1);
      opened_ = form::CreateUseItemFriendList(app->humans_[0]->ElementAt(4), book);
      return opened_;
    });
    stage_.Value("pages-and-focus", [this] {
      return std::to_string(opened_->friendList_.Length()) + " pages, page " +
             std::to_string(opened_->page_) + " row " + std::to_string(opened_->select_);
    });
    stage_.Value("detail-page", [] { return std::to_string(Top()->select_); });
    stage_.Value("ned-knowledge", [] {
      Ptr<Human> ned = AppData::GetInstance()->humans_[0]->ElementAt(4);
      return std::to_string(Cast<Crew>(ned->GetCrew())->knowLv_[0]);
    });
    stage_.Value("book-went-to", [this] {
      Ptr<Human> h = opened_->itemUseHuman_;
      return h == nullptr ? std::string("none") : Cast<Crew>(h->GetCrew())->name_.ToUtf8();
    });
    stage_.Value("brushes", [] { return std::to_string(Brush()->GetNum()); });
    stage_.Value("jack-name", [] {
      Ptr<Human> jack = AppData::GetInstance()->humans_[0]->ElementAt(2);
      // A name the player typed ends in the entry panel's end mark, which keeps it untranslated.
      std::string name = Cast<Crew>(jack->GetCrew())->name_.ToUtf8();
      if (name.ends_with('\b')) name.pop_back();
      return name;
    });
    stage_.Value("teams", [this] {
      MakeCrewOnce();
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      crew->ElementAt(0)->forceID_ = 2;
      crew->ElementAt(1)->forceID_ = 0;
      Ref<SubForm> list = form::CreateFriendList();
      return Names(form::GetFriendList(list)[0]);
    });
    // A, B, C and D of levels 5, 9, 9 and 3, and a monster after A.
    auto unsorted = [] {
      Ref<java::util::Vector<Human>> list = New<java::util::Vector<Human>>();
      const std::pair<const char*, int32_t> people[] = {{"A", 5}, {"B", 9}, {"C", 9}, {"D", 3}};
      for (const auto& [name, lv] : people) list->AddElement(crew_test::AddPerson(name, lv, 0, -1));
      Ref<Human> monster = crew_test::AddMonster(0, 20);
      Cast<Crew>(monster->GetCrew())->name_ = u"M";
      list->InsertElementAt(monster, 1);
      return list;
    };
    stage_.Value("by-level", [unsorted] {
      Ref<java::util::Vector<Human>> list = unsorted();
      form::SortCrewList(form::CreateFriendList(), list, form::CREW_SORT_TYPE_LV);
      return Names(list);
    });
    stage_.Value("unknown-order", [unsorted] {
      Ref<java::util::Vector<Human>> list = unsorted();
      Ref<SubForm> screen = form::CreateFriendList();
      screen->select_ = 3;
      screen->scrollValue_ = 2;
      screen->camY_ = 80;
      form::SortCrewList(screen, list, 7);
      const bool top = screen->select_ == 0 && screen->scrollValue_ == 0 && screen->camY_ == 0;
      return Names(list) + (top ? " at the top" : " not at the top");
    });
    stage_.Value("row-view", [] { return std::to_string(Top()->value3_); });
    stage_.Value("work", [] {
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      return std::to_string(crew->ElementAt(3)->crewWorkType_);
    });
    stage_.Value("live-after-repeats", [this] {
      // Twenty lists opened and closed leave the live objects where they were.
      Collect();
      const int64_t before = LiveObjects();
      for (int32_t i = 0; i < 20; ++i) {
        Ref<SubForm> list = form::CreateFriendList();
        FormManager::GetInstance()->Push(list);
        list->Init();
        list->Pop();
      }
      return std::to_string(before);
    });
    stage_.Value("live", [] {
      Collect();
      return std::to_string(LiveObjects());
    });
  }

  void MakeCrewOnce() {
    if (made_) return;
    made_ = true;
    crew_test::MakeCrew();
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  bool made_ = false;
  Ref<SubForm> opened_;
};

// The finger points at the chosen member from the left of the list: the list's clip hid it whole.
TEST_F(FriendList, ShowsTheTeamsAndTheFreeMembersAndOpensTheCommandMenu) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("friend_list");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot teams = shots.Read("teams.png");
  if (!shots.Measured(teams)) GTEST_SKIP() << "the finger's place is measured at 240 x 280";
  // The finger's skin, left of the first row's portrait.
  EXPECT_GT(teams.Count(0, 40, 12, 30,
                        [](int r, int g, int b) { return r == 247 && g == 191 && b == 148; }),
            15)
      << "the finger" << shots.Where();
  shots.Done(HasFailure());
}

TEST_F(FriendList, RenamesAMemberForOneBrushOnlyWhenTheNameChanges) {
  const scenario::Result result = stage_.Play("friend_list_rename");
  EXPECT_TRUE(result.passed) << result.Report();
}

// Over the deck the windows stand lower, and in the smallest window the strip under the list
// fell below the game area: the page's caption, and the count of the item in use, were not seen.
// The window rises as far as its foot needs there.
TEST_F(FriendList, ShowsTheStripUnderTheListInTheSmallestWindow) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("crew_list_on_deck", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot caption = shots.Read("caption.png");
  const crew_test::Shot count = shots.Read("count.png");
  if (!shots.Measured(caption)) GTEST_SKIP() << "the strip's place is measured at 240 x 280";
  // The strip's pale paper, and the caption's black and the count's blue digits on it.
  auto paper = [](int r, int g, int b) { return r > 240 && g > 235 && b > 215; };
  auto ink = [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; };
  auto digits = [](int r, int g, int b) { return b > 180 && r < 120 && g < 200; };
  EXPECT_GT(caption.Count(20, 220, 200, 16, paper), 1500) << "the strip" << shots.Where();
  EXPECT_GT(caption.Count(20, 220, 200, 16, ink), 250) << "the caption" << shots.Where();
  EXPECT_GT(count.Count(150, 220, 70, 16, digits), 30) << "the count" << shots.Where();
  shots.Done(HasFailure());
}

TEST_F(FriendList, OrdersTheTeamsAndSortsTheFreeMembers) {
  const scenario::Result result = stage_.Play("friend_list_order");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendList, UsesABookOnTheMemberItOpensOnAndClosesOnceItIsSpent) {
  const scenario::Result result = stage_.Play("friend_list_book");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The job change, opened from a member's commands, hangs its two shortcuts under its window:
// in the smallest window over the deck their lower rims and the figure's arrow lay under the bar.
TEST_F(FriendList, TheJobChangeShowsItsShortcutsWholeInTheSmallestWindow) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("job_change_on_deck", voyage_test::Start::NewGame);
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot shot = shots.Read("job_change.png");
  if (!shots.Measured(shot)) GTEST_SKIP() << "the shortcuts' places are measured at 240 x 280";
  // Each shortcut's blue rim closes under its pale face in the game area's last rows.
  auto rim = [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; };
  EXPECT_GT(shot.Count(20, 234, 40, 4, rim), 20) << "the left shortcut's foot" << shots.Where();
  EXPECT_GT(shot.Count(180, 234, 40, 4, rim), 20) << "the right shortcut's foot" << shots.Where();
  shots.Done(HasFailure());
}

TEST_F(FriendList, ShowsTheCrewInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("friend_list_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
