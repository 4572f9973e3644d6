// The dice board played in the whole game with its packed data, from the field of a new
// play-through. The scenarios lay the board out as they need it (the dice, the prizes and the
// caskets of the sheet), so that each throw walks the same squares every time.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/boot/title_form.h"
#include "game/data/char_model.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/sugoroku_data.h"
#include "game/data/sugoroku_item.h"
#include "game/data/weekly_bonus.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/main/entry.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/player/dice.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "game/subscreens/dice/dice_screens.h"
#include "game/subscreens/dice/sugoroku.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::data::SugorokuData;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::form::SubFormScreens;
using marrowtide::game::Dice;
using marrowtide::game::Player;
using marrowtide::main::AppData;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

// The gold of the play-through when the board was laid out.
int64_t& GoldBefore() {
  static int64_t gold = 0;
  return gold;
}

// The board screen on the stack, or none.
Ptr<SubForm> BoardScreen() {
  Ptr<FormManager> forms = FormManager::GetInstance();
  for (int32_t i = 0; forms != nullptr && i < forms->GetFormsNum(); ++i) {
    Ptr<selka::tessel::form::FormBase> form = forms->GetForm(i);
    if (Is<SubForm>(form) && Cast<SubForm>(form)->type_ == SubForm::TYPE_SUGOROKU) {
      return Cast<SubForm>(form);
    }
  }
  return nullptr;
}

int64_t& LiveMark() {
  static int64_t mark = 0;
  return mark;
}

// Every square of the sheet holds 100 gold in the open, apart from what `square` lays out.
void LayOut(const Array<int32_t>& dice) {
  Ptr<Dice> board = ThePlayer()->dice_;
  board->dicePow_ = dice.Clone();
  Ptr<java::util::Vector<Dice::Square>> sheet = board->GetSheet();
  for (int32_t i = 0; i < sheet->Size(); ++i) {
    Ptr<Dice::Square> square = sheet->ElementAt(i);
    square->data = Array<int32_t>::Of({1, SugorokuData::SCR_MONEY, 100});
    square->state = Dice::STATE_DEFAULT().Clone();
    square->egg = nullptr;
  }
}

Array<int32_t> StateOf(int32_t square) {
  return ThePlayer()->dice_->GetSheet()->ElementAt(square)->state;
}

void AddDiceValues(scenario::Driver& driver) {
  driver.AddValue("open-board",
                  [] { return test_support::PushOnTop(New<SubForm>(SubForm::TYPE_SUGOROKU)); });
  // Dice of 2, 4 and 6; square 2 holds 500 gold in a casket with 40 points, square 4 takes 40
  // points away, square 5 moves the piece on by 2.
  driver.AddValue("lay-out", [] {
    LayOut(Array<int32_t>::Of({2, 4, 6}));
    Ptr<java::util::Vector<Dice::Square>> sheet = ThePlayer()->dice_->GetSheet();
    sheet->ElementAt(2)->data = Array<int32_t>::Of({1, SugorokuData::SCR_MONEY, 500});
    StateOf(2)[Dice::STATE_CASKET] = 0;
    StateOf(2)[Dice::STATE_SELKA_POINT] = 40;
    StateOf(4)[Dice::STATE_SELKA_POINT] = -40;
    StateOf(5)[Dice::STATE_BACK_MOVE] = 2;
    GoldBefore() = ThePlayer()->GetMoney();
    return std::string("laid out");
  });
  // Dice of 6; squares 1 and 5 hold a board card and an item, popped up as where the piece has
  // just stopped. With "gear" square 1 holds the flintlock pistol, the longest name of the
  // boards' prizes.
  for (const bool gear : {false, true}) {
    driver.AddValue(gear ? "lay-out-gear" : "lay-out-labels", [gear] {
      constexpr int32_t PISTOL = 5;
      LayOut(Array<int32_t>::Of({6, 6, 6}));
      Ptr<java::util::Vector<Dice::Square>> sheet = ThePlayer()->dice_->GetSheet();
      sheet->ElementAt(1)->data = gear ? Array<int32_t>::Of({1, SugorokuData::SCR_EQUIP, PISTOL, 1})
                                       : Array<int32_t>::Of({1, SugorokuData::SCR_SUGOROKU, 0, 1});
      sheet->ElementAt(5)->data = Array<int32_t>::Of({1, SugorokuData::SCR_ITEM, 0, 2});
      StateOf(1)[Dice::STATE_SHOW_FULL] = 0;
      StateOf(5)[Dice::STATE_SHOW_FULL] = 0;
      return std::string("laid out");
    });
  }
  // The goal's prize is an egg of the board's rank.
  driver.AddValue("goal-egg", [] {
    Ptr<Dice::Prize> goal = ThePlayer()->dice_->GetGoalPrize();
    goal->data = Array<int32_t>::Of({1, SugorokuData::SCR_EGG, 0});
    goal->egg = marrowtide::game::Egg::CreateEgg(7);
    return std::string("laid");
  });
  // The last stage, the piece two squares short of its goal: the goal square holds 100 gold,
  // the goal's prize is a crew member of the first character model.
  driver.AddValue("last-stage", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Dice> board = ThePlayer()->dice_;
    board->level_ = app->sugorokuList_.Length() - 1;
    board->ChangeMap();
    LayOut(Array<int32_t>::Of({2, 2, 2}));
    board->pos_ = board->GetSheet()->Size() - 3;
    Ptr<Dice::Prize> goal = board->GetGoalPrize();
    goal->data = Array<int32_t>::Of({1, SugorokuData::SCR_CHAR, 0});
    goal->egg = nullptr;
    return std::string("laid out");
  });
  // The piece one square short of the goal of the first stage, with dice of 3 that carry it
  // two squares past the goal; the goal's prize is 300 gold.
  driver.AddValue("near-goal", [] {
    Ptr<Dice> board = ThePlayer()->dice_;
    LayOut(Array<int32_t>::Of({3, 3, 3}));
    board->pos_ = board->GetSheet()->Size() - 2;
    Ptr<Dice::Prize> goal = board->GetGoalPrize();
    goal->data = Array<int32_t>::Of({1, SugorokuData::SCR_MONEY, 300});
    goal->egg = nullptr;
    GoldBefore() = ThePlayer()->GetMoney();
    return std::string("laid out");
  });
  // Every square of the sheet shown now holds 100 gold in the open.
  driver.AddValue("plain-sheet", [] {
    const Array<int32_t> dice = ThePlayer()->dice_->dicePow_.Clone();
    LayOut(dice);
    return std::string("laid out");
  });
  // One of the triple dice and one skeleton key, the last two cards.
  driver.AddValue("own-cards", [] {
    const Array<Ref<marrowtide::data::SugorokuItem>>& cards = AppData::GetInstance()->sugorokuItem_;
    cards[cards.Length() - 2]->Add(1);
    cards[cards.Length() - 1]->Add(1);
    return std::string("owned");
  });
  // The squares whose casket stands open.
  driver.AddValue("open-caskets", [] {
    std::string open;
    Ptr<java::util::Vector<Dice::Square>> sheet = ThePlayer()->dice_->GetSheet();
    for (int32_t i = 0; i < sheet->Size(); ++i) {
      const Array<int32_t> state = sheet->ElementAt(i)->state;
      if (state[Dice::STATE_CASKET] == 0 && state[Dice::STATE_CASKET_OPEN] == 0) {
        open += (open.empty() ? "" : ",") + std::to_string(i);
      }
    }
    return open;
  });
  driver.AddValue("at-goal", [] {
    return ThePlayer()->dice_->IsGoal() ? std::string("yes") : std::string("no");
  });
  driver.AddValue("moves-left", [] {
    Ptr<SubForm> board = BoardScreen();
    return board == nullptr ? std::string() : std::to_string(board->totalMoveNum_);
  });
  driver.AddValue("crew-job", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app->jobList_[app->charList_[0]->jobID_]->name_.ToUtf8();
  });
  // As many sailors aboard as the crew can hold.
  driver.AddValue("crew-full", [] {
    test_support::FillTheCrew();
    return std::string("full");
  });
  driver.AddValue("give-medals", [] {
    ThePlayer()->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                                  30 - ThePlayer()->GetResearchPoint(Player::POINT_MEDAL));
    return std::string("given");
  });
  // Five medals in the wallet, fifty in the bank.
  driver.AddValue("short-of-medals", [] {
    ThePlayer()->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                                  5 - ThePlayer()->GetResearchPoint(Player::POINT_MEDAL));
    ThePlayer()->medalBank_->Set(50);
    return std::string("short");
  });
  driver.AddValue("bank", [] { return std::to_string(ThePlayer()->medalBank_->Get()); });
  driver.AddValue(
      "medals", [] { return std::to_string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL)); });
  driver.AddValue("gold-gained",
                  [] { return std::to_string(ThePlayer()->GetMoney() - GoldBefore()); });
  driver.AddValue("points", [] { return std::to_string(ThePlayer()->GetSelkaPoint()); });
  driver.AddValue("throws", [] { return std::to_string(ThePlayer()->sugorokuPlayNum_->Get()); });
  driver.AddValue("plays", [] { return std::to_string(ThePlayer()->sugorokuSetNum_->Get()); });
  driver.AddValue("pos", [] {
    Ptr<Dice> board = ThePlayer()->dice_;
    return board == nullptr ? std::string() : std::to_string(board->pos_);
  });
  driver.AddValue("level", [] { return std::to_string(ThePlayer()->dice_->level_); });
  driver.AddValue("taken", [] {
    std::string taken;
    Ptr<java::util::Vector<Dice::Square>> sheet = ThePlayer()->dice_->GetSheet();
    for (int32_t i = 0; i < sheet->Size(); ++i) {
      if (sheet->ElementAt(i)->state[Dice::STATE_GET] == 0) {
        taken += (taken.empty() ? "" : ",") + std::to_string(i);
      }
    }
    return taken;
  });
  // The command the board's script runs now, −1 for none.
  driver.AddValue("command", [] {
    Ptr<SubForm> board = BoardScreen();
    return board == nullptr ? std::string()
                            : std::to_string(marrowtide::form::GetFirstScriptID(board));
  });
  // The map view's camera and its speed, in whole pixels.
  driver.AddValue("camera", [] {
    Ptr<SubForm> board = BoardScreen();
    return board == nullptr ? std::string() : std::to_string(FloatToInt(board->camX_));
  });
  driver.AddValue("speed", [] {
    Ptr<SubForm> board = BoardScreen();
    return board == nullptr ? std::string() : std::to_string(FloatToInt(board->moveSpeed_));
  });
  driver.AddValue("message", [] {
    Ptr<SubForm> board = BoardScreen();
    return board == nullptr ? std::string() : board->text_.ToUtf8();
  });
  driver.AddValue("cards", [] {
    std::string counts;
    for (const Ref<marrowtide::data::SugorokuItem>& card : AppData::GetInstance()->sugorokuItem_) {
      counts += (counts.empty() ? "" : ",") + std::to_string(card->GetNum());
    }
    return counts;
  });
  // The next throw's die, already shown on the board, is rolled again to N.
  for (int32_t n = 1; n <= 6; ++n) {
    driver.AddValue("next-die-" + std::to_string(n), [n] {
      ThePlayer()->dice_->dicePow_[0] = n;
      Ptr<SubForm> board = BoardScreen();
      board->totalMoveNum_ = marrowtide::form::CreateDice(board, Array<int32_t>::Of({n}));
      return std::string("rolled");
    });
  }
  driver.AddValue("open-cards", [] {
    return test_support::PushOnTop(marrowtide::form::CreateLockSugorokuItem());
  });
  driver.AddValue("mark", [] {
    Collect();
    LiveMark() = LiveObjects();
    return std::string("marked");
  });
  driver.AddValue("grown", [] {
    Collect();
    return std::to_string(LiveObjects() - LiveMark());
  });
  // The last paid play was bought a day ago on the server's clock.
  driver.AddValue("a-day-later", [] {
    ThePlayer()->sugorokuLastTime_->Set(ThePlayer()->GetTime() - 24 * 60 * 60);
    return std::string("a day later");
  });
  // How far the squares' sheet has run since "mark-squares", in its frames.
  static int32_t squaresMark = 0;
  auto squares = [] {
    return AppData::GetInstance()
        ->resWindow_->seb[marrowtide::main::ResWindow::RESWINDOW_SEB_BOARD_SQUARE];
  };
  driver.AddValue("mark-squares", [squares] {
    squaresMark = squares()->GetCurFrame();
    return std::string("marked");
  });
  driver.AddValue("squares-run", [squares] {
    const int32_t frames = squares()->GetMaxFrame();
    return std::to_string(((squares()->GetCurFrame() - squaresMark) % frames + frames) % frames);
  });
  driver.AddValue("price", [] { return std::to_string(marrowtide::form::GetSugorokuCost()); });
  // This week's bonus halves the price of a play.
  driver.AddValue("dice-sale", [] {
    Ptr<Player> player = ThePlayer();
    if (player->weeklyBonusList_ == nullptr) {
      player->weeklyBonusList_ = New<java::util::Vector<marrowtide::data::WeeklyBonus>>();
    }
    Ref<marrowtide::data::WeeklyBonus> sale = New<marrowtide::data::WeeklyBonus>();
    sale->type_ = marrowtide::data::WeeklyBonus::TYPE_SUGOROKU_COST_DOWN;
    player->weeklyBonusList_->AddElement(sale);
    return std::string("on");
  });
  // Every paid play of the day used up, and no throw left of the last.
  driver.AddValue("no-plays", [] {
    ThePlayer()->sugorokuSetNum_->Set(0);
    ThePlayer()->sugorokuPlayNum_->Set(0);
    return std::string("none left");
  });
  driver.AddValue("no-clock", [] {
    ThePlayer()->appliUnixTime_->Set(0);
    return std::string("stopped");
  });
}

// The saved game of slot 0 is read again and played on a new main screen, as the title's
// "continue" does.
void AddSaveValues(scenario::Driver& driver) {
  driver.AddValue("save-game", [] {
    AppData::GetInstance()->SaveGame(false, true);
    return std::string("saved");
  });
  driver.AddValue("load-game", [] {
    Ptr<AppData> app = AppData::GetInstance();
    app->LoadGame(0, nullptr, false);
    app->frmGame_ = New<marrowtide::form::GameForm>();
    FormManager::GetInstance()->ChangeCurrentForm(app->frmGame_, false);
    return std::string("loaded");
  });
}

scenario::Result PlaySavableGame(const std::string& file) {
  const std::filesystem::path out = test_support::MakeTempFolder("marrowtide-dice-" + file + "-");
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  scenario::Driver driver(
      []() -> std::unique_ptr<host::AppCallbacks> {
        Ref<selka::tessel::ui::IApplication> game(marrowtide::main::MakeGame());
        // A new game as the set-up makes it, with its captain and ship; its story counts as
        // seen, so that nothing opens over the field by itself.
        return std::make_unique<test_support::StartOnTitle>(
            selka::tessel::ui::IApplication::MakeEngineCallbacks(game), [] {
              test_support::MakeNewGame();
              test_support::MarkStorySeen();
            });
      },
      out);
  scenario::AddGameValues(driver);
  AddDiceValues(driver);
  AddSaveValues(driver);
  scenario::Result result =
      driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  host::assets::SetRoot({});
  if (result.passed && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(out);
  } else {
    result.failures.push_back("screenshots in " + out.string());
  }
  return result;
}

void Expect(const std::string& file, const std::vector<test_support::ShotCheck>& shots = {}) {
  const scenario::Result result = test_support::PlayFromField(
      MT_SCENARIO_DIR, file, "marrowtide-dice", AddDiceValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

void ExpectInJapanese(const std::string& file) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect(file);
}

// Each test plays in a process of its own, as ctest runs them.
class DiceScenario : public ::testing::Test {
 protected:
  void TearDown() override { SubFormScreens::Reset(); }
  test_support::FreshGame fresh_;
};

// A paid play by touch: the die falls, the piece hops two squares, the casket opens on 500 gold
// and 40 points, and the next throw is offered; the map view scrolls and the board closes.
// The day box under the play menu stands whole above the foot of the smallest screen: its pale
// lower edge is drawn over the whole box's width. With the day's plays used up, the first entry
// says so on its plate. The casket's prize line ends clear of the mark that asks for a tap.
TEST_F(DiceScenario, ARoundIsThrownWalkedAndRewardedByTouch) {
  const auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; };
  const std::vector<test_support::ShotCheck> shots = {
      {"menu.png", "the day box's lower edge", 30, 230, 210, 238,
       [](int r, int g, int b) { return r == 218 && g == 228 && b == 255; }, 130, 300},
      // "See you tomorrow!" stays on its plate: in bold it ran past the plate's left rim.
      {"tomorrow.png", "the first entry's words left of its plate", 60, 92, 70, 107,
       [](int r, int g, int b) { return r > 240 && g > 225 && b > 210; }, 0, 0},
      // "Got 500G": the "next" mark beside the line stood over its last letter.
      {"prize.png", "the gap between the prize's line and its next mark", 145, 186, 150, 202,
       [](int r, int g, int) { return r > 200 && g > 200; }, 0, 0},
      {"prize.png", "the next mark", 150, 186, 160, 202,
       [](int r, int g, int b) { return r > 200 && g > 200 && b < 160; }, 10, 100},
      // The dice stand on their places by their centres: the die waiting at the upper right
      // corner hung over the screen's right edge, and a thrown one lay right of the board's
      // middle.
      {"throw_menu.png", "the waiting die over the right edge", 234, 0, 240, 50, white, 0, 0},
      {"moves_on.png", "the thrown die left of the board's middle", 108, 60, 120, 85, white, 100,
       200},
  };
  Expect("round_touch", shots);
}

// The prizes popped up over the board are named in their kinds' colours (green for a board card,
// red for an item, blue for gear) in the labels' small print, and the first square's label stays
// on the screen.
TEST_F(DiceScenario, SquareLabelsNameThePrizeInItsKindsColour) {
  const auto green = [](int r, int g, int b) { return g > 200 && r < 100 && b < 100; };
  const auto red = [](int r, int g, int b) { return r > 170 && g < 110 && b < 70; };
  const auto blue = [](int r, int g, int b) { return b > 150 && r < 100 && g < 130; };
  const std::vector<test_support::ShotCheck> shots = {
      {"labels.png", "the board card's name in green", 33, 119, 86, 130, green, 60, 400},
      {"labels.png", "the item's name in red", 145, 119, 190, 130, red, 30, 400},
      {"gear.png", "the pistol's name in blue", 30, 119, 100, 130, blue, 60, 600},
      // In the labels' print of 8 the name ends 8 rows under its top; at the screen's print it
      // ran lower (and wider, off the screen's left edge).
      {"gear.png", "the pistol's name below the small print", 30, 130, 100, 137, blue, 0, 2},
  };
  Expect("square_labels", shots);
}

// A card bought and used by keys, in Japanese: the twin dice walk six squares, and an exact throw
// onto the goal gives the goal's egg (which finds no warehouse) and brings the next stage.
TEST_F(DiceScenario, CardsAndTheGoalByKeysInJapanese) { ExpectInJapanese("round_keys_ja"); }

// The goal of the last stage brings a crew member that finds no room: the farewell question
// names the goal's member, not the square's gold, and giving the member up is said so. The
// stage choice follows, by touch, and the board opens on the chosen stage.
TEST_F(DiceScenario, TheLastGoalOffersTheStageChoice) { Expect("last_stage"); }

// A throw past the goal stops on it: the goal square's own gold, then the goal's prize, each
// confirmed; the curtain brings the next stage, and the piece walks the squares left over from
// its start, all in the one throw.
TEST_F(DiceScenario, AThrowPastTheGoalWalksOnOnTheNextStage) { Expect("past_goal"); }

// The throw menu's cards, by keys: a card none of which is owned is refused, the skeleton key
// opens the sheet's caskets and leaves the throw to come, and the triple dice walk the three
// pre-rolled dice in its place.
TEST_F(DiceScenario, TheThrowMenusCardsOpenTheCasketsOrThrowThePreRolledDice) {
  Expect("throw_cards");
}

// A crew member won with a full crew: the farewell list left without parting with anyone, and
// "No" to giving the member up, each bring the first question back; giving up with "Yes" says so.
TEST_F(DiceScenario, TheFarewellQuestionComesBackUntilTheMemberIsGivenUp) {
  Expect("farewell_kept");
}

// Too few medals for a play, with medals in the bank: the bank opens and no play is paid; once
// its medals are drawn back, the play is bought.
TEST_F(DiceScenario, APlayShortOfMedalsOpensTheMedalBank) { Expect("short_of_medals"); }

// Without the server's clock the day's plays cannot be counted: the board says so and closes.
TEST_F(DiceScenario, TheBoardRefusesWithoutTheServersClock) { Expect("no_clock"); }

// Opening and closing the board and its card list twenty times leaves nothing behind.
TEST_F(DiceScenario, TwentyOpeningsOfEachScreenLeaveNothingBehind) { Expect("live_objects"); }

// A throw of a new game, saved and read back: the board comes back where the piece stood, with
// the throws and plays it had and the square it emptied, and the round goes on.
TEST_F(DiceScenario, ARoundGoesOnFromASavedGame) {
  const scenario::Result result = PlaySavableGame("saved_game");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
