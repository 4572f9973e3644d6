// What the framework's small screens draw over the field of a new play-through: the message
// dialog with one, two and three buttons, the talk window for each kind of speaker, the pirate
// news and the day's notices, the update notes and the transfer screen, then the main menu's
// lists and the analysis log with entries.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/game_tables.h"
#include "game/data/talk.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::data::Talk;
using marrowtide::form::SubForm;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using marrowtide::surface::GameView;
using test_support::PushOnTop;

std::string PushTalk(int32_t kind, int32_t index) {
  return PushOnTop(
      SubForm::MakeTalkForm(u"A word from the one who speaks,<br>shown with their face and name.",
                            u"", kind, index, u""));
}

// Three results of one batch, then two of the next, as the analysts' work leaves them.
std::string FillLog() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  const int32_t batches[] = {2, 2, 2, 1, 1};
  for (int32_t i = 0; i < 5; ++i) {
    Ref<Player::AnalyzeLog> log = New<Player::AnalyzeLog>();
    log->content = Array<int32_t>::Of({3, 100 + 10 * i});
    log->time = player->GetTime();
    log->info = Array<int32_t>::Of({0, i, batches[i]});
    player->logAnalyzeResult_->AddElement(log);
  }
  AppData::GetInstance()->frmGame_->ChangeState(marrowtide::form::GameForm::STATE_LOG_PAGE);
  return "filled";
}

Ptr<SubForm> TopNews() {
  Ptr<selka::tessel::form::FormBase> top =
      marrowtide::form::FormManager::GetInstance()->GetTopForm();
  if (!Is<SubForm>(top)) return nullptr;
  Ptr<SubForm> form = Cast<SubForm>(top);
  return form->type_ == SubForm::TYPE_NEWS ? form : nullptr;
}

void AddLookValues(scenario::Driver& driver) {
  driver.AddValue("push-dialog-one",
                  [] { return PushOnTop(SubForm::MakeDialog(u"The hold is full.")); });
  driver.AddValue("push-dialog-two", [] {
    return PushOnTop(SubForm::MakeDialog(u"Set sail now?<br>The tide is turning.",
                                         SubForm::LT(SubForm::BUTTONSTR_HAI_IIE), 1));
  });
  driver.AddValue("push-dialog-three", [] {
    return PushOnTop(SubForm::MakeDialog(u"Which way?", u"North\tWest\tSouth", 0));
  });
  driver.AddValue("push-talk-operator", [] { return PushTalk(Talk::TYPE_OPERATOR, 0); });
  driver.AddValue("push-talk-king", [] { return PushTalk(Talk::TYPE_KING, 0); });
  driver.AddValue("push-talk-char", [] { return PushTalk(Talk::TYPE_CHAR, 1); });
  driver.AddValue("push-talk-enemy", [] { return PushTalk(Talk::TYPE_ENEMY_CHAR, 1); });
  driver.AddValue("push-talk-monster", [] { return PushTalk(Talk::TYPE_MONSTER, 0); });
  driver.AddValue("push-talk-resident", [] { return PushTalk(Talk::TYPE_RESIDENT, 0); });
  driver.AddValue("push-talk-trader", [] { return PushTalk(Talk::TYPE_SHOP_TRADER, 0); });
  driver.AddValue("push-talk-bazaar", [] { return PushTalk(Talk::TYPE_BAZAAR, 0); });
  driver.AddValue("push-news", [] {
    Ptr<AppData> app = AppData::GetInstance();
    int32_t longest = 0;
    for (int32_t i = 1; i < app->newsText_.Length(); ++i) {
      if (app->newsText_[i].Length() > app->newsText_[longest].Length()) longest = i;
    }
    return PushOnTop(marrowtide::form::MakeNews(longest, u""));
  });
  driver.AddValue("push-information", [] {
    Array<String> lines(11);
    for (int32_t i = 0; i < lines.Length(); ++i)
      lines[i] = u"Notice line " + String::FromInt(i + 1);
    return PushOnTop(marrowtide::form::CreateInformation(lines));
  });
  driver.AddValue("push-update-info", [] {
    AppData::GetInstance()->updateInfo_ = Array<String>::Of(
        {u"Version 1.2", u"", u"The crew sleeps better", u"in sailcloth hammocks."});
    return PushOnTop(New<SubForm>(SubForm::TYPE_UPDATE_INFO));
  });
  driver.AddValue("push-migration",
                  [] { return PushOnTop(New<SubForm>(SubForm::TYPE_MIGRATION)); });
  driver.AddValue("fill-log", FillLog);
  driver.AddValue("add-notice", [] {
    AppData::GetInstance()->AddPopup(u"施設の前に敷く通路。");
    return std::string("added");
  });
  driver.AddValue("game-area", [] {
    Ptr<GameView> view = GameView::GetInstance();
    return std::to_string(view->GetGameWidth()) + "x" + std::to_string(view->GetGameHeight());
  });
  driver.AddValue("resize-window", [] {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (window == nullptr) return std::string("no window");
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const bool small = w < 400;
    SDL_SetWindowSize(window, small ? 480 : 240, small ? 640 : 280);
    return std::string(small ? "480x640" : "240x280");
  });
  // The page shown of the news on top and its number of pages ("2/3").
  driver.AddValue("news-page", [] {
    Ptr<SubForm> news = TopNews();
    if (news == nullptr) return std::string();
    return std::to_string(news->page_ + 1) + "/" + std::to_string(news->pagesNum_);
  });
  // Any article runs to three pages: the paging does not depend on the text.
  driver.AddValue("three-pages", [] {
    Ptr<SubForm> news = TopNews();
    if (news == nullptr) return std::string();
    news->pagesNum_ = 3;
    return std::to_string(news->page_ + 1) + "/" + std::to_string(news->pagesNum_);
  });
  driver.AddValue("push-records", [] { return PushOnTop(New<SubForm>(SubForm::TYPE_INFO)); });
}

scenario::Result Play(const std::string& file,
                      const std::vector<test_support::ShotCheck>& shots = {}) {
  return test_support::PlayFromField(std::filesystem::path(MT_SCENARIO_DIR), file,
                                     "marrowtide-looks", AddLookValues, false, shots);
}

bool TitleBarBlue(int r, int, int b) { return b > 180 && r < 120; }
bool BoxPaper(int r, int g, int b) { return r > 235 && g > 235 && b > 230; }

class SystemLooks : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

// Every small screen shows its texts in English, inside the game area and apart from one another;
// the analysis log's batches give their day the English way ("1st 00:01", not "01日 00:01").
// The talk window lays its page, portrait and name out in the window: its title bar shows above
// the page's box, and nothing of the box stands over the field above the window, as it did when
// the box was placed from the screen's corner and covered the title bar.
TEST_F(SystemLooks, TheSmallScreensShowEveryPartInEnglish) {
  const scenario::Result result =
      Play("small_screens",
           {{"talk_king.png", "the window's title bar", 20, 68, 220, 84, TitleBarBlue, 2000, 99999},
            {"talk_king.png", "the page's box above the window", 20, 30, 220, 60, BoxPaper, 0, 20},
            // The paper of an article stands high, but its title plate stays whole under the top of
            // the screen, where its upper edge was cut off.
            {"news_paper.png", "the news plate above the screen's top", 40, 0, 200, 2, TitleBarBlue,
             0, 0},
            {"news_paper.png", "the news plate", 40, 3, 200, 9, TitleBarBlue, 600, 99999}});
  EXPECT_TRUE(result.passed) << result.Report();
}

bool Near(int r, int g, int b, int wr, int wg, int wb) {
  return std::abs(r - wr) < 4 && std::abs(g - wg) < 4 && std::abs(b - wb) < 4;
}
bool BannerGold(int r, int g, int b) { return Near(r, g, b, 220, 194, 113); }
bool LogFramePale(int r, int g, int b) { return Near(r, g, b, 182, 179, 174); }
bool LogFrameDark(int r, int g, int b) { return Near(r, g, b, 139, 133, 125); }

// The news banner and the analysis log's frame are each ringed by a dark outline and a pale one
// inside it, on all four sides: the pale ring's right and bottom edges lay under the fill, and the
// dark ring stood a pixel short. In a 240 x 280 shot the banner spans x 41 to 204 from y 113, the
// log's frame x 4 to 231, y 54 to 233.
TEST_F(SystemLooks, TheBannerAndTheLogFrameShowBothOutlinesOnEverySide) {
  const scenario::Result result =
      Play("small_screens", {{"news_blink.png", "the banner's gold ring, right edge", 203, 114, 204,
                              149, BannerGold, 30, 36},
                             {"news_blink.png", "the banner's gold ring, bottom edge", 42, 148, 204,
                              149, BannerGold, 150, 162},
                             {"log_page.png", "the log frame's pale ring, right edge", 230, 56, 231,
                              232, LogFramePale, 120, 177},
                             {"log_page.png", "the log frame's pale ring, bottom edge", 5, 232, 231,
                              233, LogFramePale, 200, 226},
                             {"log_page.png", "the log frame's dark ring, right edge", 231, 56, 232,
                              233, LogFrameDark, 120, 178}});
  EXPECT_TRUE(result.passed) << result.Report();
}

// At the news banner the back key opens the paper rather than closing the screen; an article's
// pages turn with the side keys, wrapping at both ends, and the select key closes it on the last.
TEST_F(SystemLooks, TheNewsOpensOnBackAndTurnsItsPagesRound) {
  const scenario::Result result = Play("news_pages");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A notice's English text, widened past its box as other languages are, begins clear of the red
// mark at the board's left, which covered its first letters.
TEST_F(SystemLooks, ANoticesEnglishTextStandsClearOfItsMark) {
  auto grey = [](int r, int g, int b) {
    return r > 40 && r < 200 && std::abs(r - g) < 16 && std::abs(g - b) < 24;
  };
  const scenario::Result result =
      Play("notice", {{"notice.png", "the text over the mark", 69, 213, 86, 229, grey, 0, 0},
                      {"notice.png", "the text", 86, 220, 236, 234, grey, 150, 2000}});
  EXPECT_TRUE(result.passed) << result.Report();
}

// A window resized while the game runs lays the game out as one opened at its new size: the
// platform kept the application area of the first size, so that at 480 x 640 the pad overlapped
// the game, and back at 240 x 280 a game started larger lost the foot of its area under the pad.
TEST_F(SystemLooks, AResizedWindowLaysTheGameOutForItsNewSize) {
  const scenario::Result result = Play("resized_window");
  EXPECT_TRUE(result.passed) << result.Report();
}

// In Japanese a batch's day and time ("01日00:01") are set in the full-size font, which the text
// format's small size does not reach; they shrink to end by x 89, before the analysed item, whose
// plus sign begins at x 91, instead of running under it.
TEST_F(SystemLooks, TheAnalysisLogsTimeEndsBeforeItsItemInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  auto white = [](int r, int g, int b) { return r > 190 && g > 190 && b > 190; };
  const scenario::Result result =
      Play("analysis_log_ja",
           {{"log_page_ja.png", "the time under the item", 89, 70, 91, 84, white, 0, 2},
            {"log_page_ja.png", "the time", 36, 70, 85, 84, white, 40, 400}});
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
