// The sea scene of a free battle's opening and victory: the two ships on the waves with their
// leaders aboard, the VS mark while they face each other, the explosions on the beaten ship,
// and below them the commands or the count of wins.

#include "game/data/balloon.h"
#include "game/data/char_model.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::NetBattleManager;
using main::AppData;
using main::ResBody;
using main::ResEffect;
using main::ResGame;
using main::ResWindow;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t BODY_EQUIP_WAIT_DOWN = 62;
constexpr int32_t BALLOON_READY = 42;
// Must agree with SLIDE_UPDATES in the step code, which lets `frame_` reach 12 before it starts
// again at 0 in the next step. A larger number here would cut the easing short and make the ships
// jump.
constexpr int32_t SLIDE_FRAMES = 12;
constexpr int32_t SLIDE_EDGING = 80;
// The scene goes up by 30 and the title comes back down by 8 within it, so the title rises by only
// 22 while the ships and the commands rise by the full 30.
constexpr int32_t FREE_EDIT_RAISE = 30;
constexpr int32_t FREE_EDIT_LOWER = 8;
constexpr int32_t EXPLOSIONS = 5;
constexpr int32_t EXPLOSION_AT[EXPLOSIONS][2] = {
    {115, 111}, {146, 130}, {100, 140}, {107, 162}, {137, 150}};
constexpr int32_t FREE_BATTLE_WIN_BONUS = NetBattleManager::FREE_BATTLE_WIN_BONUS;

// Where the two ships stand, how the scene is shifted and what it shows.
struct Scene {
  int32_t opponentX = 50, playerX = -50, shift = 0, sink = 0, leaderMotion = 0;
  bool explosions = false, versus = false;
  int32_t balloon = -1;
};

Scene SceneOf(Ptr<SubForm> form) {
  Scene s;
  s.leaderMotion = ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT;
  if (form->mode_ == NET_BATTLE_START_MODE_WIN) {
    // The beaten ship trembles by one pixel and sinks by one every three counts: at count 91 it
    // stands at 51 and 30 down. Nothing bounds `sink`; the clip in DrawSea hides the ship once it
    // is low enough.
    s.opponentX = 50 + form->loopCounter_ % 2;
    s.sink = form->loopCounter_ / 3;
    s.leaderMotion = ResBody::RESBODY_SEB_JOY_JUMP_RIGHT;
    s.explosions = true;
    return s;
  }
  const int32_t width = form->view_.Get()->GetGameWidth();
  switch (form->processStep_) {
    case 0:
      // The ships keep far apart, drawn at 280 and -40, while the whole scene slides in sideways.
      // The next step eases from these same 160 and -160 to the resting places, so no change of
      // step makes them jump.
      s.opponentX = 160;
      s.playerX = -160;
      s.shift = Graph::Easing(width, 0, SLIDE_FRAMES, form->frame_, SLIDE_EDGING);
      break;
    case 1:
      s.opponentX = Graph::Easing(160, 50, SLIDE_FRAMES, form->frame_, SLIDE_EDGING);
      s.playerX = Graph::Easing(-160, -50, SLIDE_FRAMES, form->frame_, SLIDE_EDGING);
      s.versus = true;
      break;
    default:
      s.versus = true;
      s.balloon = BALLOON_READY;
      break;
  }
  return s;
}

// The opponent's first person, as its model: its gender, the weapon and shield it wears in
// battle, its job.
void DrawOpponentLeader(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y) {
  if (form->netForce_ == nullptr || form->netForce_->human_ == nullptr ||
      form->netForce_->human_->Size() == 0) {
    return;
  }
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Character> leader = form->netForce_->human_->ElementAt(0);
  // Reads the first number of an equipment slot, or -1 when the list is missing, too short for the
  // slot or holds nothing there.
  auto equip = [&](int32_t slot) {
    const Array<Array<int32_t>>& e = leader->netEquip_;
    if (e.IsNull() || slot >= e.Length() || e[slot].IsNull() || e[slot].Length() < 1) return -1;
    return e[slot][0];
  };
  const int32_t frames = game::SheetFrames(app->resBody_, BODY_EQUIP_WAIT_DOWN);
  data::CharModel::Draw(g, F(x), F(y), BODY_EQUIP_WAIT_DOWN,
                        game::SheetFrame(form->loopCounter_, frames), leader->gender_, equip(0),
                        equip(1), leader->GetJob(), -1);
}

void DrawPlayerLeader(Ptr<SubForm> form, Ptr<Graphics> g, int32_t motion, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<game::Human>> force = app->player_->GetSearceForce(false);
  if (force == nullptr || force->Size() == 0) return;
  Ptr<game::Crew> leader = Cast<game::Crew>(force->ElementAt(0)->GetCrew());
  const bool person = leader->Type() == game::Crew::TYPE_HUMAN;
  // The sheet number and the resource it is looked up in must be chosen by the same test. A leader
  // who is not of TYPE_HUMAN walks whatever `motion` asks for, even in a victory.
  const int32_t sheet = person ? motion : main::ResEnemy::RESENEMY_SEB_WALK_RIGHT;
  const int32_t frames = game::SheetFrames(person ? app->resBody_ : app->resEnemy_, sheet);
  leader->Draw(g, F(x), F(y), 0, sheet, game::SheetFrame(form->loopCounter_, frames));
}

// Painted from back to front, so a later part covers an earlier one. `wv` is taken from the
// opponent's height and added to the player's, so the ships bob against each other: with `wv` 2
// and no sinking they are drawn at 145 and 149.
void DrawSea(Ptr<SubForm> form, Ptr<Graphics> g, const Scene& s, int32_t wv) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(ox + F(s.shift), oy);
  {
    g->PushClip(0, 83, 240, 80);
    ScopeGuard unclip([&] { g->PopClip(); });
    if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 11, 83, 0);
  }
  {
    // The ships' clip ends at row 158, five rows above the end of the backdrop's, so a sinking
    // ship is cut off there and never runs into the box with the wins.
    g->PushClip(0, 83, 240, 75);
    ScopeGuard unclip([&] { g->PopClip(); });
    app->resGame_->DrawSeb(g, F(s.opponentX + 120), F(s.sink - wv + 147),
                           ResGame::RESGAME_SEB_EVENT_SHIP, 0);
    {
      // Within the scene: a sinking ship takes its captain down out of sight.
      g->ClipRect(F(s.opponentX + 68), F(s.sink - wv + 63), 105, 72, true);
      ScopeGuard unclipLeader([&] { g->PopClip(); });
      DrawOpponentLeader(form, g, s.opponentX + 110, s.sink - wv + 137);
    }
    if (s.explosions) {
      for (int32_t i = 0; i < EXPLOSIONS; ++i) {
        const int32_t sheet =
            i % 2 == 0 ? ResEffect::RESEFFECT_SEB_EXPLOSION : ResEffect::RESEFFECT_SEB_EXPLOSION_2;
        const int32_t frames = game::SheetFrames(app->resEffect_, sheet);
        // Each explosion runs two counts ahead of the one before it, so they don't burn in step:
        // at count 10 the five take their frames from 10, 12, 14, 16 and 18.
        app->resEffect_->DrawSeb(g, F(s.opponentX + EXPLOSION_AT[i][0]),
                                 F(s.sink + EXPLOSION_AT[i][1] - 10), sheet,
                                 game::SheetFrame(2 * i + form->loopCounter_, frames));
      }
    }
    app->resGame_->DrawSeb(g, F(s.playerX + 120), F(wv + 147), ResGame::RESGAME_SEB_EVENT_SHIP, 1);
    {
      g->ClipRect(F(s.playerX + 88), F(wv + 63), 105, 72, true);
      ScopeGuard unclipLeader([&] { g->PopClip(); });
      DrawPlayerLeader(form, g, s.leaderMotion, s.playerX + 130, wv + 137);
    }
    if (s.balloon >= 0) data::Balloon::DrawFukidashi(g, s.balloon, s.playerX + 130, wv + 117);
  }
  {
    g->PushClip(0, 83, 240, 80);
    ScopeGuard unclip([&] { g->PopClip(); });
    DrawSeaStrip(g, 10, wv + 159, 240, form->loopCounter_ / 4);
  }
  // `versus` and a `shift` other than 0 never occur together, so the mark stands still though it
  // is drawn under the shifted origin.
  if (s.versus) app->resGame_->DrawSeb(g, 108, 112, ResGame::RESGAME_SEB_VS, 0);
}

void DrawTitle(Ptr<SubForm> form, Ptr<Graphics> g, int32_t b) {
  Ptr<AppData> app = AppData::GetInstance();
  String title = form->netBattleData_->GetName();
  if (form->mode_ == NET_BATTLE_START_MODE_WIN) {
    title = selka::tessel::util::Language::GetLanguage() ==
                    selka::tessel::util::Language::Languages::Thai
                ? SubForm::LT(u" 撃破!") + u" " + title
                : title + SubForm::LT(u" 撃破!");
    // The negated origin takes the touch area back to the corner of the screen, whatever shift the
    // caller has set. Before the battle the rows have areas of their own instead.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                       form->view_.Get()->GetGameWidth(), form->view_.Get()->GetGameHeight(), 0);
  }
  app->DrawSubBox(g, 13, b + 39, 213, 26);
  g->DrawString(title, 120, F(b + 45), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  // Half the title's width plus 8, which moves the cutlasses outwards with a longer name: a title
  // 84 wide gives 50, so it spans 78 to 162 and the cutlasses are drawn at 46 and 170.
  const int32_t w = (g->StringWidth(title) + 16) / 2;
  app->resWindow_->DrawSeb(g, 100, F(b + 22), ResWindow::RESWINDOW_SEB_PIRATE_HUT, 0);
  app->resWindow_->DrawSeb(g, F(96 - w), F(b + 36), ResWindow::RESWINDOW_SEB_CUTLASS, 0);
  app->resWindow_->DrawSeb(g, F(120 + w), F(b + 36), ResWindow::RESWINDOW_SEB_CUTLASS, 1);
}

void DrawCommands(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, 165, 213, 75);
  static const char16_t* const ROWS[] = {u"対決開始!!", u"チーム編集"};
  for (int32_t i = 0; i < 2; ++i) {
    const bool focus = form->value1_ == i;
    // The row's index travels in the touch value and comes back through TouchValue into `value1_`,
    // so the order of ROWS must match the NET_BATTLE_START_SELECT numbers that StepChoose switches
    // on.
    form->FillCommandArea(g, focus, 35, 178 + 29 * i, 166, 16,
                          SubForm::Drug(GameView::VALUE_1 | i, true));
    MyFormBase::DrawCommandString(g, focus, SubForm::LT(String::FromUtf16(ROWS[i])), 120,
                                  181 + 29 * i, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
  }
  // The same test as in RowCount, so the cursor can't reach a button that isn't drawn. The
  // button's centre at 242 lies just below the end of the box at 240.
  if (app->player_->IsForceFreeEdit()) {
    const String text =
        SubForm::Jp() ? String(u"<co=255,0,0>Free</co>隊列変更") : SubForm::LT(u"隊列変更");
    form->DrawExButton(g, text, AppData::COLOR_FONT_WHITE, 120, 242,
                       Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, true, 1,
                       form->value1_ == 2);
  }
}

void DrawWins(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t wins = app->player_->netManager_->GetTotalWin();
  app->DrawSubBox(g, 13, 177, 213, 52);
  g->DrawString(SubForm::LT(u"Free対戦 <0>回 勝利", wins), 120, 189,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  // LeaveVictory pays the medals on the same remainder, so the line and the payment agree. Were
  // the bonus due every 10 wins, a total of 23 would announce 7 more. The ten medals are written
  // into the text and have to follow WIN_BONUS_MEDALS.
  const String bonus = wins % FREE_BATTLE_WIN_BONUS == 0
                           ? SubForm::LT(u"ご褒美にﾒﾀﾞﾙ10枚ｹﾞｯﾄ!")
                           : SubForm::LT(u"あと<0>勝でﾒﾀﾞﾙﾎﾞｰﾅｽ",
                                         FREE_BATTLE_WIN_BONUS - wins % FREE_BATTLE_WIN_BONUS);
  g->DrawString(bonus, 120, 207, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
}

}  // namespace

void DrawNetBattleStart(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const bool win = form->mode_ == NET_BATTLE_START_MODE_WIN;
  // Step 1 of a victory only waits for the friend search, so nothing is drawn.
  if (win && form->processStep_ == 1) return;
  if (form->netBattleData_ == nullptr) return;
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g);
  int32_t b = 0;
  if (win || AppData::GetInstance()->player_->IsForceFreeEdit()) {
    g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() - F(FREE_EDIT_RAISE));
    b = FREE_EDIT_LOWER;
  }
  DrawTitle(form, g, b);
  const int32_t wv = WaveBob(form->loopCounter_ / 8);
  DrawSea(form, g, SceneOf(form), wv);
  if (win) {
    DrawWins(g);
  } else if (form->processStep_ >= 2) {
    DrawCommands(form, g);
  }
}

}  // namespace marrowtide::form
