// The farewell over a new game's crew: chosen in the crew list's farewell mode and confirmed,
// the member gives its equipment back, leaves books of what it knew well, adds its farewell
// power to the influence and is gone from the crew once the last page is read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/item_data.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::data::ItemData;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Crew;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

// The stock of the books of each knowledge kind, "kind:count" joined by commas.
std::string Books() {
  Ptr<AppData> app = AppData::GetInstance();
  std::string out;
  for (int32_t kind = 0; kind < AppData::KNOW_END; ++kind) {
    int32_t count = 0;
    for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
      Ptr<ItemData> item = app->itemList_[i];
      if (item != nullptr && item->IsKnowUp() && !item->IsAllKnowUp() &&
          item->GetKnowUpType() == kind) {
        count += item->GetNum();
      }
    }
    if (!out.empty()) out += ",";
    out += std::to_string(count);
  }
  return out;
}

class GoodBye : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("farewell-list", [this] {
      crew_test::MakeCrew();
      // Jack knows four kinds at levels 3, 4, 8 and 20.
      Ptr<Crew> jack = Cast<Crew>(AppData::GetInstance()->humans_[0]->ElementAt(2)->GetCrew());
      const int32_t levels[] = {3, 4, 8, 20};
      for (int32_t k = 0; k < 4; ++k) jack->knowLv_[k] = levels[k];
      // Bart builds on the island: he is not offered.
      AppData::GetInstance()->humans_[0]->ElementAt(3)->wharfBuildAreaID_ = 0;
      books_ = Books();
      pow_ = AppData::GetInstance()->player_->worldPow_->Get();
      farewellPow_ = jack->GoodByePow();
      return form::CreateFriendGoodBye();
    });
    stage_.Value("crew", [] {
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      std::string out;
      for (int32_t i = 0; i < crew->Size(); ++i) {
        if (!out.empty()) out += ",";
        out += Cast<Crew>(crew->ElementAt(i)->GetCrew())->name_.ToUtf8();
      }
      return out;
    });
    stage_.Value("offered", [] {
      Ptr<SubForm> top = Cast<SubForm>(FormManager::GetInstance()->GetTopForm());
      if (top == nullptr || top->friendList_.Length() < 2) return std::string("none");
      Ptr<java::util::Vector<Object>> free = top->friendList_[1];
      std::string out;
      for (int32_t i = 0; i < free->Size(); ++i) {
        if (!out.empty()) out += ",";
        out += Cast<Crew>(Cast<Human>(free->ElementAt(i))->GetCrew())->name_.ToUtf8();
      }
      return out;
    });
    stage_.Value("page", [] {
      return std::to_string(Cast<SubForm>(FormManager::GetInstance()->GetTopForm())->page_);
    });
    stage_.Value("books-before", [this] { return books_; });
    stage_.Value("books", [] { return Books(); });
    stage_.Value("influence-gained", [this] {
      const int32_t gained = AppData::GetInstance()->player_->worldPow_->Get() - pow_;
      return gained == farewellPow_ ? std::string("farewell power") : std::to_string(gained);
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  std::string books_;
  int32_t pow_ = 0;
  int32_t farewellPow_ = 0;
};

TEST_F(GoodBye, TheMemberLeavesItsBooksAndIsGoneAfterTheLastPage) {
  const scenario::Result result = stage_.Play("good_bye");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(GoodBye, ShowsTheFarewellInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("good_bye_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
