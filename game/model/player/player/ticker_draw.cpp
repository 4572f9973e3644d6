// Drawing the analysis ticker's box and one result of the reward lists, as the ticker, the dice
// board and the result screens show it.

#include <string>

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/data/reward_item.h"
#include "game/data/sugoroku_item.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/player/player/internal.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace marrowtide::game {

using data::RewardItem;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::util::Language;

namespace {

using Entry = player_detail::TickerEntry;

// Frame of the small number sheet that DrawAnalyzeTelop puts 11 pixels left of the level's digits.
constexpr int32_t LV_FRAME = 12;

}  // namespace

// The unnamed parameter before numSeb is ignored. Float positions select this overload, which is
// why DrawAnalyzeTelop casts its coordinates.
void Player::DrawAnalyzeItem(Ptr<Graphics> g, const Array<int32_t>& info, float posFX, float posFY,
                             int32_t anchor, bool bold, int32_t, int32_t numSeb) {
  RewardItem::Draw(g, info, posFX, posFY, anchor, bold, numSeb, false);
}

void Player::DrawAnalyzeItem(Ptr<Graphics> g, const Array<int32_t>& info, int32_t posX,
                             int32_t posY, int32_t anchor, bool bold, int32_t numSeb) {
  RewardItem::Draw(g, info, static_cast<float>(posX), static_cast<float>(posY), anchor, bold,
                   numSeb, false);
}

// Unlike DrawAnalyzeItem, this draws nothing for an entry whose first element IsRecord rejects,
// and it passes true as the last argument of RewardItem::Draw.
void Player::DrawAnalyzeItem2(Ptr<Graphics> g, const Array<int32_t>& info, float posFX, float posFY,
                              int32_t anchor, bool bold, int32_t, int32_t numSeb) {
  if (!RewardItem::IsRecord(info[0])) return;
  RewardItem::Draw(g, info, posFX, posFY, anchor, bold, numSeb, true);
}

void Player::DrawAnalyzeItem2(Ptr<Graphics> g, const Array<int32_t>& info, int32_t posX,
                              int32_t posY, int32_t anchor, bool bold, int32_t numSeb) {
  // Going through the float overload keeps its IsRecord check. The 0 fills the ignored parameter,
  // so that numSeb lands in its own place.
  DrawAnalyzeItem2(g, info, static_cast<float>(posX), static_cast<float>(posY), anchor, bold, 0,
                   numSeb);
}

// Draws only the front entry of the queue and changes nothing: UpdateAnalyzeTelop moves the phase,
// frame and offset read here.
void Player::DrawAnalyzeTelop(Ptr<Graphics> g, int32_t ofsX, int32_t ofsY) {
  if (analyzeTelop_->IsEmpty()) return;
  Ptr<AppData> apdat = AppData::GetInstance();
  Ptr<AnalyzeTelop> telop = analyzeTelop_->ElementAt(0);
  const Array<int32_t> s = telop->state;
  // The offset is 0 or negative, so the box lies left of ofsX. At rest it is -125: with ofsX 480
  // the box starts at x 355.
  const int32_t x = ofsX + s[Entry::OFFSET];
  const int32_t y = ofsY;
  g->SetColor(181, 170, 133);
  g->DrawRect(x, y, 124, 32);
  g->SetColor(146, 125, 110);
  g->DrawRect(x + 1, y + 1, 122, 30);
  g->SetColor(245, 241, 212);
  g->DrawRect(x + 2, y + 2, 120, 28);
  apdat->DrawBox(g, x + 3, y + 3, 118, 26);

  const int32_t phase = s[Entry::PHASE];
  const int32_t frame = s[Entry::FRAME];
  // Sliding in, showing and sliding out all draw the analyst and never touch the results, which
  // are used up by the time the entry slides out.
  if (phase != Entry::PHASE_REVEAL) {
    const Array<int32_t>& info = telop->info;
    apdat->itemElementList_[info[Entry::INFO_ELEMENT]]->Draw(g, x + 16, y + 30);
    apdat->resCom_->DrawSeb(g, x + 7, y + 22, ResCom::RESCOM_SEB_NUM_MINI_SMALL, LV_FRAME);
    // Levels are stored from 0 and shown from 1.
    apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_SMALL, info[Entry::INFO_LEVEL] + 1, x + 18,
                        y + 22);
    // The analyst's frame advances once per update, not once per step, so a long queue does not
    // speed up the animation.
    apdat->jobList_[info[Entry::INFO_JOB]]->DrawSample(g, info[Entry::INFO_GENDER], x + 109, y + 28,
                                                       Entry::ANALYST_SEB, s[Entry::ANALYST_FRAME]);
    const String caption = Language::TranslateText(u"解析完了", false);
    if (Language::Japanese()) {
      g->DrawString(caption, x + 62, y + 6, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    } else {
      g->DrawString(caption, x + 30, y + 6, Graphics::ANCHOR_TOP_LEFT);
    }
    // The mark shows for frames 0 to 9 of the show phase and is hidden for 10 to 19.
    if (phase == Entry::PHASE_SHOW && (frame / 10) % 2 == 0)
      apdat->resCom_->DrawSeb(g, x + 50, y + 19, ResCom::RESCOM_SEB_GET);
    return;
  }
  // After the last result is granted, the entry stays in the reveal phase until its next step,
  // with nothing left to read at index 0.
  if (telop->contents == nullptr || telop->contents->IsEmpty()) return;
  g->SetColor(240, 240, 240);
  g->FillRect(x + 4, y + 8, 116, 17);
  g->SetColor(231, 186, 95);
  g->DrawRect(x + 4, y + 8, 116, 17);
  const Array<int32_t> result = telop->contents->ElementAt(0);
  if (s[Entry::SUB_STEP] == Entry::REVEAL_SLIDE) {
    // The result rises from below the strip, so the clip hides whatever is still outside it. It
    // must be cleared again, or later drawing would be cut to the strip.
    g->SetClip(x + 4, y + 8, 116, 17);
    // Starts 20 pixels low, at y + 32, and settles at y + 12 on frame 10, the last frame of this
    // step.
    DrawAnalyzeItem(g, result, static_cast<float>(x + 62),
                    static_cast<float>(y + 12 + Graph::Easing(20, 0, 10, frame, 80)),
                    Graphics::ANCHOR_CENTER, true);
    g->ClearClip();
  } else {
    DrawAnalyzeItem(g, result, static_cast<float>(x + 62), static_cast<float>(y + 12),
                    Graphics::ANCHOR_CENTER, true);
    // The mark stands while the grant step counts its frames; the result itself is granted and
    // removed from the list at the end of that step.
    if (s[Entry::SUB_STEP] == Entry::REVEAL_GRANT) {
      apdat->resCom_->DrawSeb(g, x + 96, y + 19, ResCom::RESCOM_SEB_GET);
    }
  }
}

}  // namespace marrowtide::game
