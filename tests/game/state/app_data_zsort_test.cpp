// The depth-sorted drawing of a field: the order of the entries, the lists' growth, the passes'
// masks and blending, and the drawing of the kinds the game object draws itself, on real pixels.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/support/pixel_frame.h"
#include "tests/support/plain_picture.h"
#include "tests/support/plain_sheet.h"

using marrowtide::main::AppData;
using pixel_test::Frame;
using pixel_test::kBlack;
using pixel_test::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr int32_t L = AppData::ZLIST_NORMAL;

// One red picture 64 × 64.
Ref<Image> RedPicture() { return test_support::SolidPicture(64, 64, {1, 0, 0, 1}); }

// A one-layer sheet of `frames` frames, each a w × h cell of the picture.
Ref<Seb> Sheet(Ptr<ResourceManager> res, int32_t frames, int32_t w, int32_t h) {
  return test_support::PlainSheet(res, frames, w, h);
}

class ZSortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    app_->ClearZSortObjects();
    for (int32_t type = 0; type <= AppData::GOBJTYPE_NET_BONUS; ++type) {
      app_->SetZSortDrawer(type, nullptr);
    }
  }
  void TearDown() override {
    for (int32_t type = 0; type <= AppData::GOBJTYPE_NET_BONUS; ++type) {
      app_->SetZSortDrawer(type, nullptr);
    }
    app_->resCom_ = nullptr;
    app_->resWharfChip_ = nullptr;
    app_->ClearZSortObjects();
    Collect();
  }
  // Records the id of every entry of `type` that a pass draws, with the clip it is drawn in.
  void Record(int32_t type) {
    app_->SetZSortDrawer(type, [this](Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object>) {
      drawn_.push_back(entry[AppData::GOBJP_ID]);
      clips_.push_back(g->GetClip());
    });
  }
  Frame Draw(std::function<void(Ptr<Graphics>)> draw) {
    std::optional<std::string> missing;
    Frame frame = pixel_test::Draw(std::move(draw), missing);
    if (missing) ADD_FAILURE() << "reached " << *missing;
    return frame;
  }
  Ref<AppData> app_;
  std::vector<int32_t> drawn_;
  std::vector<std::array<int32_t, 4>> clips_;
};

TEST_F(ZSortTest, EntriesSortByDepthAndEqualDepthsKeepTheirOrder) {
  const std::array<int32_t, 5> depths = {50, INT_MAX, 10, 50, 10};
  for (int32_t i = 0; i < 5; ++i) {
    app_->InsertGameObject(L, AppData::GOBJTYPE_CREW, i, depths[i], 0, 0, 0, 0);
  }
  app_->Zsort(L);
  std::vector<int32_t> ids, positions, indexes;
  for (int32_t i = 0; i < 5; ++i) {
    ids.push_back(app_->gameObjects_[L][i][AppData::GOBJP_ID]);
    positions.push_back(app_->gameObjects_[L][i][AppData::GOBJP_DEPTH]);
    indexes.push_back(app_->gameObjects_[L][i][AppData::GOBJP_INDEX]);
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 0, 3, 1}));
  EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  // The index still names the slot of the entry's object.
  EXPECT_EQ(indexes, ids);
  // An empty list sorts and draws nothing.
  app_->ClearZSortObjects(L);
  app_->Zsort(L);
}

TEST_F(ZSortTest, TheHundredAndFirstEntryGrowsTheListAndKeepsTheFirst) {
  std::vector<Ref<Object>> objects;
  for (int32_t i = 0; i < 101; ++i) {
    objects.push_back(New<Object>());
    app_->InsertGameObject(L, AppData::GOBJTYPE_EGG, i, 0, 0, objects.back());
  }
  EXPECT_EQ(app_->gameObjects_[L].Length(), 200);
  EXPECT_EQ(app_->gameOptObj_[L].Length(), 200);
  EXPECT_EQ(app_->gameObjectSize_[L], 101);
  for (int32_t i = 0; i < 101; ++i) {
    EXPECT_EQ(app_->gameObjects_[L][i][AppData::GOBJP_DEPTH], i);
    EXPECT_EQ(app_->gameOptObj_[L][i], objects[static_cast<size_t>(i)]);
  }
}

TEST_F(ZSortTest, APassDrawsTheKindsOfItsMask) {
  Record(AppData::GOBJTYPE_CREW);
  Record(AppData::GOBJTYPE_DECK_FIGHTER);
  app_->InsertGameObject(L, AppData::GOBJTYPE_CREW, 1, 0, 0, 0, 0, 0);
  app_->InsertGameObject(L, AppData::GOBJTYPE_DECK_FIGHTER, 2, 1, 0, 0, 0, 0);
  // 1 << 32 wraps to bit 0: only the full mask draws this piece.
  app_->InsertGameObject(L, AppData::GOBJTYPE_DECK_FIGHTER_DIV, 3, 2, 102, 0, 100, 100);
  app_->InsertGameObject(L, -1, 4, 3, 0, 0, 0, 0);
  app_->InsertGameObject(L, 7, 5, 4, 0, 0, 0, 0);
  app_->Zsort(L);
  Draw([&](Ptr<Graphics> g) {
    app_->DrawZSortObjects(g, L, AppData::GOBJTYPEBITS_CREW);
    app_->DrawZSortObjects(g, L, 1);
    app_->DrawZSortObjects(g, L);
  });
  EXPECT_EQ(drawn_, (std::vector<int32_t>{1, 3, 1, 2, 3}));
  // A divided piece of code 102 is clipped to (X + 20, Y - 30, 40, 40).
  EXPECT_EQ(clips_[1], (std::array<int32_t, 4>{120, 70, 40, 40}));
  EXPECT_NE(clips_[2], clips_[1]);
}

TEST_F(ZSortTest, UnderBlendingOnlyPlainEntriesAreDrawnAndAnAdditiveEntrySetsTheMode) {
  Record(AppData::GOBJTYPE_CREW);
  app_->InsertGameObject(L, AppData::GOBJTYPE_CREW, 1, 0, 0, 0, 0, 0);
  app_->InsertGameObject(L, AppData::GOBJTYPE_CREW, 2, 1, 0, 0, 0, 0, 0, -1, 128);
  app_->InsertGameObject(L, AppData::GOBJTYPE_CREW, 3, 2, 0, 0, 0, 0, 0, -1, 1100);
  std::array<int32_t, 3> mode{};
  Draw([&](Ptr<Graphics> g) {
    g->SetRenderMode(Graphics::OP_ADD, 128, 127);
    app_->DrawZSortObjects(g, L);
    g->SetRenderMode();
    // Walked only: nothing is drawn, but the additive entry still switches the mode.
    app_->DrawZSortObjects(g, L, AppData::GOBJTYPEBITS_ALL, true);
    mode = {g->GetRenderModeOperator(), g->GetRenderModeSrcRatio(), g->GetRenderModeDstRatio()};
    g->SetRenderMode();
  });
  EXPECT_EQ(drawn_, (std::vector<int32_t>{1}));
  EXPECT_EQ(mode, (std::array<int32_t, 3>{Graphics::OP_ADD, 100, 155}));
}

TEST_F(ZSortTest, AKindWhosePartHasNotSetItsDrawerIsAMissingHook) {
  app_->InsertGameObject(L, AppData::GOBJTYPE_SHIP, 0, 0, 0, nullptr);
  bool raised = false;
  Draw([&](Ptr<Graphics> g) {
    try {
      app_->DrawZSortObjects(g, L);
    } catch (const MissingHookException&) {
      raised = true;
    }
  });
  EXPECT_TRUE(raised);
}

TEST_F(ZSortTest, SheetsOfTheCommonSetAndHeightLimitedChipsOnPixels) {
  for (Ref<ResourceManager>* set : {&app_->resCom_, &app_->resWharfChip_}) {
    *set = New<ResourceManager>();
    (*set)->seb = Array<Ref<Seb>>(4);
    (*set)->img = Array<Ref<Image>>::Of({RedPicture()});
  }
  app_->resCom_->seb[0] = Sheet(app_->resCom_, 1, 8, 8);
  // Three frames of a 10 × 20 part: part 0, part 1, both.
  app_->resWharfChip_->seb[1] = Sheet(app_->resWharfChip_, 3, 10, 20);
  app_->InsertGameObject(L, AppData::GOBJTYPE_COM, 0, 0, 0, 0, 10, 10);
  // Limits 5 (part 0) and 0 (full height) packed in the id.
  app_->InsertGameObject(L, AppData::GOBJTYPE_WHARF_CHIP_HEIGHT, (0 << 16) | 5, 1, 1, 0, 40, 10);
  app_->InsertGameObject(L, AppData::GOBJTYPE_WHARF_CHIP_HEIGHT, 0, 2, 1, 1, 60, 10);
  // A limit beyond the sprite's height draws it whole.
  app_->InsertGameObject(L, AppData::GOBJTYPE_WHARF_CHIP_HEIGHT, 99, 3, 1, 0, 80, 10);
  app_->Zsort(L);
  Frame f = Draw([&](Ptr<Graphics> g) { app_->DrawZSortObjects(g, L); });
  ASSERT_FALSE(f.rgba.empty());
  EXPECT_EQ(f.At(12, 12), kRed);
  EXPECT_EQ(f.At(20, 12), kBlack);
  EXPECT_EQ(f.At(42, 14), kRed);
  EXPECT_EQ(f.At(42, 16), kBlack);
  EXPECT_EQ(f.At(62, 28), kRed);
  EXPECT_EQ(f.At(82, 28), kRed);
}

}  // namespace
