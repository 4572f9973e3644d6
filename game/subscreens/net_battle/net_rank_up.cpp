// The weekly net-battle report: the pirate rank goes up by one, ten medals come with it, and two
// members of the expedition jump for joy. Leaving it uploads the player's row with the new rank.
//
// Slots: `textAry_` the two lines; `leftHuman_` and `rightHuman_` the two members shown (either
// may be null without an expedition); `frame_` the updates since it opened, which reveal the box.

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::NetBattleManager;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t JINGLE_RANK_UP = 44;
// The report takes no key in its first 16 updates. The seventeenth is the first that can close it,
// and by then the box is fully open, as 4 * 17 exceeds BOX_H.
constexpr int32_t CLOSE_AFTER = 16;
// The second line written by InitNetRankUp names ten medals in fixed words and has to follow this
// number.
constexpr int32_t RANK_UP_MEDALS = 10;
constexpr int32_t BOX_H = 66;

void InitNetRankUp(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->ary1_ = New<SubForm::List>();
  // The stored rank is still the old one, because ProNetRankUp raises it only on leaving; hence
  // the 1 added here. With rank 3 stored the line announces 4.
  form->textAry_ = Array<String>::Of(
      {SubForm::LT(u"Net海賊ﾗﾝｸ <0>に昇格!", app->player_->netManager_->netBattleRank_ + 1),
       SubForm::LT(u"ご褒美にﾒﾀﾞﾙ10枚ｹﾞｯﾄ!")});
  form->jingle_ = JINGLE_RANK_UP;
  Ref<java::util::Vector<game::Human>> force = app->player_->GetSearceForce(false);
  if (force != nullptr && force->Size() > 0) {
    // The two are picked independently, so the same member may stand on both sides, and surely
    // does in an expedition of one.
    form->leftHuman_ = force->ElementAt(Lib::Random(force->Size()));
    form->rightHuman_ = force->ElementAt(Lib::Random(force->Size()));
  }
  form->SetEvent(0);
}

bool ProNetRankUp(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->frame_ += 1;
  if (form->frame_ <= CLOSE_AFTER) return true;
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) &&
      !app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    return true;
  }
  Ptr<NetBattleManager> m = app->player_->netManager_;
  // Rank, experience and medals are all set before AutoSave, so that one save holds them together,
  // and before the upload is opened, which is to send the new rank. Saving first would leave the
  // promotion out of that save.
  m->netBattleRank_ += 1;
  m->netBattleExp_ = 0;
  app->player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, RANK_UP_MEDALS);
  app->AutoSave();
  // Popped first, so the upload takes the report's place instead of lying on top of it.
  form->Pop();
  form->Push(CreateNetBattleData(NET_BATTLE_DATA_MODE_SEND));
  return true;
}

void DrawJoy(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<game::Human> h, int32_t x, int32_t motion) {
  if (h == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Crew> crew = Cast<game::Crew>(h->GetCrew());
  const bool person = crew->Type() == game::Crew::TYPE_HUMAN;
  // A member who is not of TYPE_HUMAN walks instead of jumping; the sheet number and the resource
  // it belongs to must change together.
  const int32_t sheet = person ? motion : main::ResEnemy::RESENEMY_SEB_WALK_DOWN;
  const int32_t frames = game::SheetFrames(person ? app->resBody_ : app->resEnemy_, sheet);
  crew->Draw(g, static_cast<float>(x), 98, 0, sheet, game::SheetFrame(form->loopCounter_, frames));
}

void DrawNetRankUp(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX(), oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y, SubForm::LT(u"Netﾊﾞﾄﾙのお知らせ"));
  if (form->resEvent_ != nullptr) {
    g->PushClip(2, 24, 225, 80);
    ScopeGuard unclip([&] { g->PopClip(); });
    form->resEvent_->DrawSeb(g, 2, 24, 0);
  }
  MyFormBase::DrawMiniBox(g, 51, 34, 126);
  g->DrawString(SubForm::LT(u"週一回の報告"), 114, 37,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  DrawJoy(form, g, form->leftHuman_, 37, ResBody::RESBODY_SEB_JOY_JUMP_RIGHT);
  DrawJoy(form, g, form->rightHuman_, 189, ResBody::RESBODY_SEB_JOY_JUMP_LEFT);
  {
    // The box opens by four rows an update: 20 at update 5, 64 at 16, and from 17 on the cap of 66
    // holds. It is drawn whole each time and only the clip grows, so the first line, 18 rows down,
    // begins to show at update 5 and the second, 36 rows down, at update 10.
    const int32_t h = form->frame_ >= 65 ? BOX_H : 4 * form->frame_;
    g->PushClip(8, 108, 213, static_cast<float>(std::min(h, BOX_H)));
    ScopeGuard unclip([&] { g->PopClip(); });
    app->DrawSubBox(g, 8, 108, 213, BOX_H);
    for (int32_t i = 0; i < form->textAry_.Length(); ++i) {
      g->DrawString(form->textAry_[i], 114, static_cast<float>(126 + 18 * i),
                    Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
    }
    app->resCom_->DrawSeb(g, 207, 165, ResCom::RESCOM_SEB_PUSHBLINK_2,
                          IntRem(IntDiv(form->loopCounter_, 8), 2));
  }
  // The area is on offer from the first drawing, but ProNetRankUp acts on no key until CLOSE_AFTER
  // has passed. The negated origin makes it start at the corner of the screen.
  GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                     form->view_.Get()->GetGameWidth(), form->view_.Get()->GetGameHeight(), 0);
}

}  // namespace

SubFormScreen NetRankUpScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitNetRankUp,
                       .step = ProNetRankUp,
                       .draw = DrawNetRankUp};
}

}  // namespace marrowtide::form
