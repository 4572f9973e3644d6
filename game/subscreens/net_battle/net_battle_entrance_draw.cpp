// The net-battle entrance as the player sees it: the title between crossed cutlasses, the port's
// picture with the player's crews lined up, the commands and, once there is an opponent, the
// panel with its free-battle rank and what the choice costs.

#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace marrowtide::form {

using data::WeeklyBonus;
using ext::util::Lib;
using game::NetBattleData;
using main::AppData;
using main::ResBody;
using main::ResEnemy;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

// Paints one frame of the entrance from the form's state. DrawNetBattleEntrance is the way in: it
// stops if there is no battle data, centres the origin, then lays down title, event picture,
// crews, commands and opponent panel in that order, so that later parts cover earlier ones. The
// form's `mode_` picks the wording in the title, the commands and the panel. `value1_` marks the
// highlighted command and, in select mode, also decides which stamina cost the panel quotes.
constexpr int32_t TITLE_MAX_W = 188;
constexpr int32_t CREW_GAP = 16;

// The title between the pirate hut and the cutlasses, which stand apart by its width.
void DrawTitle(Ptr<Graphics> g, const String& title) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, 39, 213, 26);
  int32_t w = g->StringWidth(title);
  // A wide title is laid out in a box of 188 from x 26, centred on 120, and w is capped so that
  // the cutlasses move no further out than 94 - 94 = 0 and 122 + 94 = 216. A title 100 wide puts
  // them at 44 and 172.
  if (w > TITLE_MAX_W) {
    w = TITLE_MAX_W;
    TextLayout::Draw(g, title, 26, 45, TITLE_MAX_W, 14, AppData::COLOR_FONT_WHITE, 0,
                     MyFormBase::ANCHOR_CENTER_MIDDLE, false);
  } else {
    g->DrawString(title, 120, 46, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  }
  app->resWindow_->DrawSeb(g, 100, 22, ResWindow::RESWINDOW_SEB_PIRATE_HUT, 0);
  app->resWindow_->DrawSeb(g, F(94 - w / 2), 34, ResWindow::RESWINDOW_SEB_CUTLASS, 0);
  app->resWindow_->DrawSeb(g, F(122 + w / 2), 34, ResWindow::RESWINDOW_SEB_CUTLASS, 1);
}

// Paints from the last member to the first, so the first stands furthest right and on top where
// figures overlap. k is the row, and each row shifts 10 left and 7 down: with three members and k
// = 1, the last stands at x 23, the first at 55, all at y 150. A null crew paints nothing.
void DrawCrew(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<java::util::Vector<game::Human>> crew,
              int32_t k) {
  if (crew == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t n = crew->Size();
  for (int32_t i = n - 1; i >= 0; --i) {
    Ptr<game::Crew> member = Cast<game::Crew>(crew->ElementAt(i)->GetCrew());
    const bool person = member->Type() == game::Crew::TYPE_HUMAN;
    // Sheet id and resource have to be chosen by the same flag, because the frame count is read
    // from that resource under that id.
    const int32_t sheet =
        person ? ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT : ResEnemy::RESENEMY_SEB_WALK_RIGHT;
    const int32_t frames = game::SheetFrames(person ? app->resBody_ : app->resEnemy_, sheet);
    const int32_t x = 33 - 10 * k + CREW_GAP * (n - 1 - i);
    member->Draw(g, F(x), F(143 + 7 * k), 0, sheet, game::SheetFrame(form->loopCounter_, frames));
  }
}

// The expedition force first, then every force of the search index, each a little further back.
void DrawCrews(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<game::Player> player = AppData::GetInstance()->player_;
  int32_t k = 0;
  DrawCrew(form, g, player->GetSearceForce(false), k++);
  Ptr<java::util::Vector<java::util::Vector<game::Human>>> forces = player->GetForce();
  // The null test sits in the loop condition, so without a search index only the expedition force
  // is drawn.
  for (int32_t i = 0; player->searchForceIndex_ != nullptr && i < player->searchForceIndex_->Size();
       ++i) {
    const int32_t index = player->searchForceIndex_->ElementAt(i)[0];
    // An index outside the forces is skipped before k++ runs, so it leaves no gap and the next
    // force takes its row.
    if (index >= 0 && index < forces->Size()) DrawCrew(form, g, forces->ElementAt(index), k++);
  }
}

void DrawCommands(Ptr<SubForm> form, Ptr<Graphics> g, bool team) {
  Ptr<AppData> app = AppData::GetInstance();
  static const char16_t* const FREE[] = {u"挑戦する", u"相手を変える"};
  static const char16_t* const REQUEST[] = {u"ﾌﾚﾝﾄﾞ申請する", u"やめる"};
  String rows[2];
  switch (form->mode_) {
    case NET_BATTLE_ENTRANCE_SELECT:
      // With no opponent yet there is nothing to challenge, so a single search command is drawn,
      // always highlighted and tagged as row 0. The return keeps the two-row loop below from
      // running with empty texts.
      if (!team) {
        form->_drawSelectBox(g, SubForm::LT(u"探す"), 116, 110, true,
                             SubForm::Drug(GameView::VALUE_1 | 0, true));
        return;
      }
      rows[0] = SubForm::LT(String::FromUtf16(FREE[0]));
      rows[1] = SubForm::LT(String::FromUtf16(FREE[1]));
      break;
    case NET_BATTLE_ENTRANCE_FRIEND:
      rows[0] = SubForm::LT(String::FromUtf16(REQUEST[0]));
      rows[1] = SubForm::LT(String::FromUtf16(REQUEST[1]));
      break;
    // The friend battle, the ranking battle and any other mode share these rows; only the weekly
    // bonus mark is kept for the friend battle.
    default:
      rows[0] = SubForm::LT(u"ｽﾀﾐﾅ<0>で挑戦", GetFriendBattleStamina(form));
      rows[1] = SubForm::LT(u"チーム編集");
      if (form->mode_ == NET_BATTLE_ENTRANCE_MY_FRIEND_BATTLE &&
          app->player_->CheckWeeklyBonus(WeeklyBonus::TYPE_FRIEND_BATTLE_STAMINA_HALF)) {
        app->resGame_->DrawSeb(g, 167, 78, ResGame::RESGAME_SEB_BONUS_WEEKLY, 0);
      }
      break;
  }
  for (int32_t i = 0; i < 2; ++i) {
    // The row number is or-ed into the tag, so i must match the value that `value1_` takes for
    // that row.
    form->_drawSelectBox(g, rows[i], 116, 95 + 27 * i, form->value1_ == i,
                         SubForm::Drug(GameView::VALUE_1 | i, true));
  }
}

// Called only when the battle data is effective, so the rank read here belongs to a real opponent.
void DrawOpponentPanel(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<NetBattleData> data) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, 165, 213, 61);
  const String rankLine = SubForm::LT(u"Free海賊ﾗﾝｸ");
  TextLayout::Draw(g, rankLine, 13, 173, 198, 12, AppData::COLOR_FONT_WHITE, 0,
                   MyFormBase::ANCHOR_CENTER_MIDDLE, false);
  // The caption is centred on 13 + 198 / 2 = 112, so the rank starts 8 past its right edge: a
  // caption 60 wide ends at 142 and the rank goes to 150.
  Lib::DrawFreeBattleRank(g, data->rank_, 120 + g->StringWidth(rankLine) / 2, 173);
  String note;
  switch (form->mode_) {
    case NET_BATTLE_ENTRANCE_SELECT:
      // The cost depends on the highlighted row, so the note changes as the player moves between
      // challenging and looking for another opponent.
      note = SubForm::LT(u"ｽﾀﾐﾅ <0>使用します", GetNetBattleStamina(form->value1_ == 0));
      break;
    case NET_BATTLE_ENTRANCE_FRIEND:
      note = SubForm::LT(u"勝ちました");
      break;
    case NET_BATTLE_ENTRANCE_MY_FRIEND_BATTLE:
      note = SubForm::LT(u"※ Net海賊ﾗﾝｸには反映されません ※");
      break;
    default:
      note = SubForm::LT(u"※ 勝敗は何にも反映されません ※");
      break;
  }
  g->DrawString(note, 120, 189, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
}

void DrawDebugChoice(Ptr<SubForm> form, Ptr<Graphics> g) {
  if (!Config::DEBUG || !form->freeBattleDebug_) return;
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  // The guard gives the caller its centred origin back on the early return below as well.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(0, 0);
  Lib::FillAlpha(g, Rgb(0, 0, 0), 0, 24, 160, 40, 128);
  const int32_t id = freeBattleSelectID_;
  // An id outside the list leaves just the dark bar. The name and rank arrays are read with the
  // same id, so they must be as long as the file name array.
  if (id < 0 || id >= app->freeBattleDataFileName_.Length()) return;
  const int32_t last = app->freeBattleDataFileName_.Length() - 1;
  // The tab separates the values for <0> and <1>. The second is the highest index, not the count:
  // ten entries with the fourth chosen read 3/9.
  g->DrawString(
      SubForm::LT(u"ライバルID = [<0>/<1>]", String::FromInt(id) + u"\t" + String::FromInt(last)),
      0, 24, Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_WHITE);
  g->DrawString(SubForm::LT(u"名前 = [<0>]", app->freeBattleDataUserName_[id]), 0, 36,
                Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_WHITE);
  g->DrawString(SubForm::LT(u"ﾗﾝｸ  = [<0>]", app->freeBattleDataRank_[id]), 0, 48,
                Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_WHITE);
}

}  // namespace

void DrawNetBattleEntrance(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<NetBattleData> data = form->netBattleData_;
  if (data == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g);
  const bool team = data->IsEffectiveData();

  // This title stays for the friend request and for a search that has no opponent yet; the ranking
  // battle has its own title whether or not there is an opponent.
  String title = SubForm::LT(u"Free対戦");
  if (form->mode_ == NET_BATTLE_ENTRANCE_RANKING_BATTLE) {
    title = SubForm::LT(u"腕だめしバトル");
  } else if (team && (form->mode_ == NET_BATTLE_ENTRANCE_SELECT ||
                      form->mode_ == NET_BATTLE_ENTRANCE_MY_FRIEND_BATTLE)) {
    title = SubForm::LT(u"<0>と対戦", data->GetName());
  }
  DrawTitle(g, title);
  if (form->mode_ == NET_BATTLE_ENTRANCE_SELECT || form->mode_ == NET_BATTLE_ENTRANCE_FRIEND) {
    app->player_->netManager_->DrawNetBattleInfo(g, 239, -2,
                                                 Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT);
  }
  // Drawn before the crews so that they stand in front of the picture.
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 81, 0);
  DrawCrews(form, g);
  DrawCommands(form, g, team);
  if (team) {
    DrawOpponentPanel(form, g, data);
    if (form->mode_ == NET_BATTLE_ENTRANCE_SELECT &&
        app->player_->CheckWeeklyBonus(WeeklyBonus::TYPE_NET_BATTLE_STAMINA_HALF)) {
      app->resGame_->DrawSeb(g, 120, 156, ResGame::RESGAME_SEB_BONUS_WEEKLY, 0);
    }
  }
  DrawDebugChoice(form, g);
}

}  // namespace marrowtide::form
