// The friend bonus screens: the offer of the new-friend bonus, which leads to one received
// screen for each new friend, and the play-time bonus pair, which nothing opens. Each received
// screen pays its medals as it closes.

#include <algorithm>

#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/online/fills/fills.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace marrowtide::system::form {

using main::AppData;
using main::ResCom;
using main::Rgb;
using main::SaveIds;
using marrowtide::form::GameForm;
using marrowtide::form::SubForm;
using selka::tessel::form::FormManagerBase;
using selka::tessel::graph::Graph;
using selka::tessel::surface::TouchOption;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Log;
using surface::GameView;

namespace {

// The two choices must stay 0 and 1: `ProBonusOffer` flips the selection with `1 - select_`, and
// `DrawBonusChoices` adds them to `VALUE_SELECT` for the touch areas.
constexpr int32_t TAKE = 0;
constexpr int32_t LATER = 1;
// The offer's timeline in values of `frame_`: the title slides during 8 to 16 and the panel during
// 16 to 24. The second slide ends at `PLAY_BONUS_END_FRAME`, when the choices appear and the keys
// start to count, so a change to one of these numbers must keep them in step.
constexpr int32_t TITLE_FRAME = 8;
constexpr int32_t PANEL_FRAME = 16;
constexpr int32_t SLIDE_FRAMES = 8;
constexpr int32_t SLIDE_EDGING = 80;
constexpr int32_t EFFECT_FIRST = 30;
constexpr int32_t EFFECT_LAST = 45;
constexpr int32_t BONUS_SOUND = 24;
constexpr int32_t TALK_TYPE = 0;

// The length of a sheet's animation, at least 1, because callers use it as the divisor of a
// remainder and 0 would be undefined there.
int32_t Frames(Ptr<ResourceManager> res, int32_t seb) {
  return std::max(res->seb[seb]->GetMaxFrame(), 1);
}

// The field darkens under the bonus screens on the lighter drawing qualities.
void DarkenField(Ptr<selka::tessel::ui::Graphics> g) {
  // Quality 0 skips the darkening altogether.
  if (AppData::GetInstance()->save_->ints[SaveIds::SAVEI_QUALITY] == 0) return;
  const float x = g->GetOriginFX();
  const float y = g->GetOriginFY();
  // Both the origin and the render mode go back on leaving, since the callers go on drawing in the
  // origin they had before.
  ScopeGuard restore([g, x, y] {
    g->SetOrigin(x, y);
    g->SetRenderMode();
  });
  g->SetRenderMode(1, 48, 207);
  g->SetOrigin(0, 0);
  online::FillRect(g, GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H,
                   FriendForm::COLOR_BLACK);
}

}  // namespace

// One step of either offer screen, returning true while it stays open. Nothing is paid here:
// taking the bonus only pushes the received screens, which pay later in `ProBonusReceived`. Keys
// are ignored until the panel has arrived.
bool FriendForm::ProBonusOffer() {
  FormManagerBase::GetInstance()->DrawAllForms();
  frame_ += 1;
  if (frame_ < PLAY_BONUS_END_FRAME) return true;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas->CheckKeyRepeat(Canvas::KEY_LEFT) || canvas->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
    select_ = 1 - select_;
  }
  if (!canvas->CheckKeyPulse(Canvas::KEY_SELECT)) return true;
  if (type_ == TYPE_PLAY_BONUS1) {
    if (select_ == LATER) {
      // Declining leaves the counted minutes as they are; only the flag changes, so the bonus
      // itself is not used up.
      friendData_->alreadyCheckPlayTimeBonus_ = true;
      return Pop();
    }
    Ref<FriendForm> received = New<FriendForm>(TYPE_PLAY_BONUS2);
    // The amount is fixed in `value1_` before the minutes are cleared. The received screen shows
    // and pays that stored number and does not work it out again from a count that is now 0.
    received->value1_ = friendData_->GetPlayBonus();
    friendData_->SetInt(FriendData::FRISAVEI_MINUTE_DIFF, 0);
    try {
      SelkaBase::GetInstance()->SaveAll();
    } catch (const Exception& e) {
      Log::Info(u"friend bonus save", &e);
    }
    Push(received);
    return Pop();
  }
  if (select_ == LATER) {
    // The new friends stay in the list, since only `ProBonusReceived` removes them, one at a time
    // as each is paid.
    friendData_->alreadyCheckNewFriendBonus_ = true;
    return Pop();
  }
  // Each screen goes above the one before, so the last new friend shows first and the talk last.
  Ref<selka::tessel::form::FormBase> above = SubForm::MakeTalkForm(
      TALK_TYPE,
      SelkaText::LT(u"おめでとうございます!<br>新しい<co=60,100,200>フレンド</co>"
                    u"が登録されボーナスが入りました!"),
      String());
  Push(above);
  // The list is a copy, so later removals from the manager's list cannot disturb this loop. With
  // new friends A and B the stack becomes talk, A, B: B is shown and paid first, then A, and the
  // talk closes the sequence. With an empty list only the talk appears.
  for (const Ref<Friend>& who : friendData_->GetNewFriendList()) {
    Ref<FriendForm> received = New<FriendForm>(TYPE_NEW_FRIEND_BONUS2);
    received->friend_ = who;
    FormManagerBase::GetInstance()->Push(above, received);
    above = received;
  }
  return Pop();
}

// One step of a received screen. The medals are paid on the closing press, not on opening, so a
// screen pays once, just before it pops.
bool FriendForm::ProBonusReceived() {
  FormManagerBase::GetInstance()->DrawAllForms();
  frame_ += 1;
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (frame_ < PLAY_BONUS2_END_FRAME) {
    // A press during the animation jumps to its end and does no more. Closing takes a second
    // press, so an impatient tap cannot dismiss the screen before the player has seen the result.
    // A jump made before `EFFECT_FIRST` also passes over the effect and its sound.
    if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) frame_ = PLAY_BONUS2_END_FRAME;
    return true;
  }
  AppData::GetInstance()->resCom_->seb[ResCom::RESCOM_SEB_PUSHBLINK_2]->Frame();
  if (!canvas->CheckKeyPulse(Canvas::KEY_SELECT)) return true;
  if (type_ == TYPE_PLAY_BONUS2) {
    friendData_->PlayBonus(value1_);
    SelkaBase::GetInstance()->SaveAll();
    return Pop();
  }
  // Payment and removal both come before the save, so that one save holds the two together. Were
  // the friend still listed in the saved state, a later offer would count the same friend again.
  friendData_->PlayBonus(friendData_->PLAY_NEW_FRIEND_BONUS);
  friendData_->RemoveNewFriend(friend_);
  try {
    SelkaBase::GetInstance()->SaveAll();
  } catch (const Exception& e) {
    Log::Info(u"friend bonus save", &e);
  }
  return Pop();
}

void FriendForm::DrawBonusOffer(Ptr<Graphics> g) {
  DarkenField(g);
  const bool play = type_ == TYPE_PLAY_BONUS1;
  // Horizontal positions now count from the screen's left edge, which the slides and the
  // full-width band rely on; the vertical origin is kept.
  g->SetOrigin(0, g->GetOriginFY());
  const int32_t originY = static_cast<int32_t>(g->GetOriginFY());
  // The middle of the space below the vertical origin, measured from that origin. In the play-time
  // case an origin of 40 gives (240 - 40) / 2 = 100, which is 140 on the screen.
  const int32_t c =
      play ? (240 - originY) / 2 : (GameView::GetInstance()->GetGameHeight() - originY) / 2;
  // Over the title the field has no width of its own: the band spans the screen.
  const int32_t viewW =
      GameForm::VIEW_W > 0 ? GameForm::VIEW_W : GameView::GetInstance()->GetGameWidth();
  {
    g->SetRenderMode(1, 192, 63);
    ScopeGuard normal([g] { g->SetRenderMode(); });
    // The band opens from its centre line and from the left at once. The height reaches 66 at
    // frame 6, and with a view 240 wide the width grows by 45 a frame and is also full at frame 6,
    // before the title starts at 8.
    const int32_t h = std::min(frame_ * 13, 66);
    const int32_t width = std::min(viewW, frame_ * ((viewW - 60) / 4));
    online::DrawBonusObi(g, 0, c - h / 2, width, h, Rgb(241, 178, 50), Rgb(234, 215, 12),
                         Rgb(246, 222, 12));
  }
  if (frame_ >= TITLE_FRAME) DrawBonusTitle(g, c, viewW, play);
  if (frame_ < PANEL_FRAME) return;
  // The panel starts one panel width left of the screen, wholly hidden, and ends centred: with a
  // view 240 wide it goes from -204 to 18.
  const int32_t x2 =
      Graph::Easing(-204, (viewW - 204) / 2, SLIDE_FRAMES, frame_ - PANEL_FRAME, SLIDE_EDGING);
  DrawBonusPanel(g, x2, c, play);
  // The touch areas are registered along with the buttons, so they exist from the same frame at
  // which `ProBonusOffer` begins to read keys.
  if (frame_ >= PLAY_BONUS_END_FRAME) DrawBonusChoices(g, x2, c, play);
}

void FriendForm::DrawBonusTitle(Ptr<Graphics> g, int32_t c, int32_t viewW, bool play) {
  const auto center = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
  // The plate is 153 wide, so it starts just outside the left edge; its text is centred at `x1 +
  // 76`, half that width.
  const int32_t x1 =
      Graph::Easing(-153, (viewW - 153) / 2, SLIDE_FRAMES, frame_ - TITLE_FRAME, SLIDE_EDGING);
  online::FillRect3(g, x1, c - 39, 153, 19, Rgb(255, 210, 25), Rgb(255, 224, 72),
                    Rgb(255, 250, 226));
  if (play) {
    g->DrawString(LF(u"10,,+1"),
                  SelkaText::LT(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ(<0>分毎)", friendData_->PLAY_BONUS_INTERVAL_MINUTE),
                  static_cast<float>(x1 + 76), static_cast<float>(c - 36), center, COLOR_BLACK);
  } else {
    g->DrawString(SelkaText::LT(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ"), static_cast<float>(x1 + 76),
                  static_cast<float>(c - 36), center, COLOR_BLACK);
  }
}

void FriendForm::DrawBonusPanel(Ptr<Graphics> g, int32_t x2, int32_t c, bool play) {
  Ptr<ResourceManager> res = ResFriend();
  const auto center = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
  const int32_t newFriends = static_cast<int32_t>(friendData_->GetNewFriendList().size());
  online::FillRect2(g, x2, c - 16, 204, 54, Rgb(7, 56, 158), Rgb(206, 217, 152));
  online::DrawGradation(g, x2 + 2, c - 14, 0, 0, 200, 50, 114, 142, 176, 80, 86, 155);
  {
    // The clip matches the panel's inner area, which ends at `c + 36`. The assistants are placed
    // at `c + 41`, so without it they could spill over the frame.
    g->PushClip(static_cast<float>(x2 + 2), static_cast<float>(c - 14), 200, 50);
    ScopeGuard unclip([g] { g->PopClip(); });
    const bool clap = frame_ >= PLAY_BONUS_END_FRAME;
    const int32_t left = clap ? RESFRIEND_SEB_CLAP_ASSIST01R : RESFRIEND_SEB_TALK_ASSIST01R;
    const int32_t right = clap ? RESFRIEND_SEB_CLAP_ASSIST00D : RESFRIEND_SEB_TALK_ASSIST00D;
    // One frame number drives both assistants and keeps them in step. It loops over the length of
    // the `ASSIST00R` sheet, though other sheets are drawn, so changing that sheet's length
    // changes the loop of both. Clapping counts from 0 at `PLAY_BONUS_END_FRAME`.
    const int32_t count =
        Frames(res, clap ? RESFRIEND_SEB_CLAP_ASSIST00R : RESFRIEND_SEB_TALK_ASSIST00R);
    const int32_t frame = (clap ? frame_ - PLAY_BONUS_END_FRAME : frame_) % count;
    res->DrawSeb(g, static_cast<float>(x2 + 16), static_cast<float>(c + 41), left, frame);
    res->DrawSeb(g, static_cast<float>(x2 + 190), static_cast<float>(c + 41), right, frame);
  }
  if (play) {
    const int32_t minutes = friendData_->GetInt(FriendData::FRISAVEI_MINUTE_DIFF);
    // The tab separates the values for "<0>" and "<1>": 95 minutes are shown as 1 hour and 35
    // minutes.
    g->DrawString(
        LF(u"10,,+1"),
        SelkaText::LT(u"ﾌﾚﾝﾄﾞから <co=254,233,1><0></co>時間<co=254,233,1><1></co>分 取得",
                      String::FromInt(minutes / 60) + u"\t" + String::FromInt(minutes % 60)),
        static_cast<float>(x2 + 102), static_cast<float>(c - 11), center, COLOR_WHITE);
  } else {
    TextLayout::Draw(g, SelkaText::LT(u"フレンドが<co=254,233,1><0>人</co>増えました!", newFriends),
                     static_cast<float>(x2 + 102), static_cast<float>(c - 11), COLOR_WHITE, center,
                     false);
  }
  res->DrawSeb(g, static_cast<float>(x2 + 59), static_cast<float>(c + 2), RESFRIEND_SEB_TICKET, 0);
  // The new-friend total is the sum of what the separate received screens pay. With a bonus of 7
  // and 3 new friends it shows 21, paid later as three times 7.
  const int32_t amount =
      play ? friendData_->GetPlayBonus() : friendData_->PLAY_NEW_FRIEND_BONUS * newFriends;
  DrawNumImage(g, RESFRIEND_SEB_NUM_TICKET, amount, x2 + 87, c + 5, 0, Graphics::ANCHOR_CENTER);
  res->DrawSeb(g, static_cast<float>(x2 + 98), static_cast<float>(c + 4), RESFRIEND_SEB_GET, 0);
  if (play && amount >= friendData_->PLAY_BONUS_MAX) {
    g->DrawString(LF(u"10,,+1"), SelkaText::LT(u"(最大)"), static_cast<float>(x2 + 133),
                  static_cast<float>(c + 5), Graphics::ANCHOR_TOP_LEFT, COLOR_WHITE);
  }
}

void FriendForm::DrawBonusChoices(Ptr<Graphics> g, int32_t x2, int32_t c, bool play) {
  const Array<int32_t> take =
      DrawCommand(g, SelkaText::LT(u"受け取る"), x2 + 67, c + 21, select_ == TAKE, 10, COLOR_WHITE);
  // The touch value carries the choice in its low bits, under the kind `VALUE_SELECT`: 131072 for
  // taking and 131073 for later.
  GameView::AddTouch(g, GameView::ID_DLGSEL, take[0], take[1], take[2], take[3],
                     VALUE_SELECT + TAKE, TouchOption::Create()->Margin(20, 10, 15, 15));
  const Array<int32_t> later = DrawCommand(g, SelkaText::LT(u"また次回"), x2 + 139, c + 21,
                                           select_ == LATER, 10, COLOR_WHITE);
  GameView::AddTouch(g, GameView::ID_DLGSEL, later[0], later[1], later[2], later[3],
                     VALUE_SELECT + LATER, TouchOption::Create()->Margin(10, 20, 15, 15));
  if (!play) {
    // The note is 10 wider than the 204 of the panel and starts 5 to its left, so it stays centred
    // beneath it.
    DrawMiniBox(g, x2 - 5, c + 43, 214);
    g->DrawString(SelkaText::LT(u"最大10人分ﾌﾚﾝﾄﾞﾎﾞｰﾅｽがもらえます"), static_cast<float>(x2 + 7),
                  static_cast<float>(c + 47), Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  }
}

void FriendForm::DrawBonusReceived(Ptr<Graphics> g) {
  DarkenField(g);
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<ResourceManager> res = ResFriend();
  const Array<int32_t> w =
      DrawWindow(g, 214, 118, SelkaText::LT(LT(u"報告")), 6, 4, 7, WNDFLAG_BOX);
  const int32_t boxLeft = w[WNDRET_BOX_LEFT];
  const int32_t boxTop = w[WNDRET_BOX_TOP];
  res->DrawSeb(g, static_cast<float>(boxLeft + 4), static_cast<float>(boxTop + 6),
               RESFRIEND_SEB_FOUNDATION, 0);
  // The assistant holds the first picture until the effect starts. After that the running counter
  // picks the picture, so the jump starts at 30 modulo the sheet's length, not necessarily at its
  // beginning.
  res->DrawSeb(g, static_cast<float>(boxLeft + 46), static_cast<float>(boxTop + 70),
               RESFRIEND_SEB_JUMP_ASSIST01,
               frame_ < EFFECT_FIRST ? 0 : frame_ % Frames(res, RESFRIEND_SEB_JUMP_ASSIST01));
  const bool play = type_ == TYPE_PLAY_BONUS2;
  const int32_t amount = play ? value1_ : friendData_->PLAY_NEW_FRIEND_BONUS;
  res->DrawSeb(g, static_cast<float>(boxLeft + 14), static_cast<float>(boxTop + 15),
               RESFRIEND_SEB_TICKET, 0);
  DrawNumImage(g, RESFRIEND_SEB_NUM_TICKET, amount, boxLeft + 42, boxTop + 18, 0,
               Graphics::ANCHOR_CENTER);
  res->DrawSeb(g, static_cast<float>(boxLeft + 53), static_cast<float>(boxTop + 18),
               RESFRIEND_SEB_GET, 0);
  if (frame_ >= EFFECT_FIRST && frame_ <= EFFECT_LAST) {
    // Each picture lasts 4 frames, so frames 30 to 45 run through pictures 0 to 3.
    res->DrawSeb(g, static_cast<float>(boxLeft + 22), static_cast<float>(boxTop + 23),
                 RESFRIEND_SEB_EFFECT00, (frame_ - EFFECT_FIRST) / 4);
    // Tied to a single value of `frame_`, so the sound does not repeat while the effect goes on.
    if (frame_ == EFFECT_FIRST) app->PlaySe(BONUS_SOUND);
  }
  res->DrawSeb(g, static_cast<float>(boxLeft + 94), static_cast<float>(boxTop + 13),
               RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
  g->DrawString(LF(u"10,,+1"), SelkaText::LT(u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽGET"), static_cast<float>(boxLeft + 120),
                static_cast<float>(boxTop + 19), Graphics::ANCHOR_TOP_LEFT, COLOR_AQUA);
  {
    // The message is uncovered from the top by one pixel a frame. The clip starts at `boxTop + 41`
    // and the limit stops it at 240: with `boxTop` 80 at most 119 rows are shown. A box lower than
    // 199 would make the height negative, hence the floor of 0 below.
    const int32_t shown = std::min(199 - boxTop, frame_);
    g->PushClip(0, static_cast<float>(boxTop + 41), static_cast<float>(g->GetWidth()),
                static_cast<float>(std::max(shown, 0)));
    ScopeGuard unclip([g] { g->PopClip(); });
    const String message =
        play ? SelkaText::LT(u"<co=0070FF>チケット<0>枚</co><br>入手できました。", value1_)
             : SelkaText::LT(LT(u"<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!",
                                friend_ != nullptr ? friend_->GetName() : String(u"")));
    TextLayout::Draw(g, message, static_cast<float>(boxLeft + 88), static_cast<float>(boxTop + 41),
                     120, 30, COLOR_BLACK, 4, play ? 2 : (Jp() ? 1 : 2), false);
  }
  // The blinking mark appears at the frame from which a press closes the screen.
  if (frame_ >= PLAY_BONUS2_END_FRAME) {
    app->resCom_->DrawSeb(g, static_cast<float>(w[WNDRET_RIGHT] - 17),
                          static_cast<float>(w[WNDRET_BOTTOM] - 14),
                          ResCom::RESCOM_SEB_PUSHBLINK_2);
  }
  AddScreenTouch(g);
}

}  // namespace marrowtide::system::form
