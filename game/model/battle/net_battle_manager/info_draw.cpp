// The debug overlay of free battles: the net rank, the results, the wins still needed for the
// next rank, the loss streak and the last opponent, in a box at the side of the main screen.

#include "game/ids/save_ids.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/io/property.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace marrowtide::game {

using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::ui::Graphics;
using selka::tessel::util::Language;

namespace {

// Net battles are open once this flag is on.
constexpr int32_t FLAG_NET_BATTLE_OPEN = 5;
constexpr int32_t LINE = 14;
constexpr int32_t PAD = 4;

String Tr(const String& text) { return Language::TranslateText(text, false); }

}  // namespace

void NetBattleManager::DrawNetBattleInfo(Ptr<Graphics> g, int32_t nx, int32_t ny, int32_t anchor) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!Config::DEBUG || !DEBUG_FREE_BATTLE_RESULT_DISP ||
      !app->player_->CheckEventFlag(FLAG_NET_BATTLE_OPEN)) {
    return;
  }
  const bool japanese = Language::Japanese();
  const int32_t w = japanese ? 124 : 158;
  const int32_t x = (anchor & Graphics::ANCHOR_RIGHT) != 0 ? nx - (w + 1) : nx;
  g->SetColor(0, 0, 0, 160);
  g->FillRect(x, ny, w, 86);
  g->SetColor(255, 255, 255);
  const int32_t tx = x + PAD;
  int32_t y = ny + PAD;
  g->DrawString(Tr(u"Net海賊ﾗﾝｸ  ") + String::FromInt(netBattleRank_), tx, y);
  y += LINE;
  g->DrawString(Language::LT(u"通算 <0>勝 <1>敗", String::FromInt(GetTotalWin()) + u"\t" +
                                                      String::FromInt(GetTotalLose())),
                tx, y);
  y += LINE;
  g->DrawString(Tr(u"あと　") + String::FromInt(GetNetRankNextExp()) + Tr(u"勝"), tx, y);
  y += LINE;
  g->DrawString(Tr(u"で昇格"), tx, y);
  y += LINE;
  g->DrawString(
      Tr(u"連敗数  ") + String::FromInt(app->save_->ints[AppData::SAVEI_FREE_BATTLE_LOSE_STREAK]),
      tx, y);
  y += LINE;
  g->DrawString(
      Tr(u"前回の相手ID  ") + String::FromInt(app->save_->ints[AppData::SAVEI_FREE_BATTLE_PREV_ID]),
      tx, y);
}

}  // namespace marrowtide::game
