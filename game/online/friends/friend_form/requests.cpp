// The friend requests between players: the search by id, the request and its report, the answer
// to a received request with the approval report, and the refusal and deletion confirmations.

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/online/fills/fills.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/online/selka_text.h"
#include "game/online/text_panels.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base/text.h"
#include "library/util/string_util.h"

namespace marrowtide::system::form {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::Rgb;
using marrowtide::form::SubForm;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::StringUtil;
using surface::GameView;

namespace {

constexpr int32_t LEFT_COMMAND = 0;
constexpr int32_t RIGHT_COMMAND = 1;
constexpr int32_t SEARCH_BOX = 0;
constexpr int32_t SEARCH_GO = 1;
// Kept in select2_, apart from the two rows in select_, so that touching the own id does not move
// the selection.
constexpr int32_t OWN_ID_TOUCHED = 1;
constexpr int32_t FRIEND_ID_MAX = 9;
constexpr int32_t FRIEND_ID_INPUT_MODE = 0;
constexpr int32_t GREY = main::OpaqueRgb(0xB5B5BA);
constexpr int32_t HEADING = main::OpaqueRgb(0xCFF5FF);
constexpr int32_t APPROVE_SOUND = 24;
// First and last frame_ of the effect on the approval report; DrawApprove2 plays the sound on the
// first one.
constexpr int32_t EFFECT_FIRST = 30;
constexpr int32_t EFFECT_LAST = 45;

// The other player's name on a request's report, and a grey note under it.
void DrawAddressee(Ptr<selka::tessel::ui::Graphics> g, const String& name, int32_t boxTop,
                   const String& note, int32_t noteX) {
  using selka::tessel::ui::Graphics;
  const auto center = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
  // A confirmation about no player names nobody (an empty name left the "<0>" standing).
  if (!name.IsEmpty()) {
    g->DrawString(SelkaText::LT(u"<0>さん", name), 108, static_cast<float>(boxTop + 19), center,
                  FriendForm::COLOR_BLACK);
  }
  g->DrawString(note, static_cast<float>(noteX), static_cast<float>(boxTop + 46), center, GREY);
}

// An id grouped in threes from the right with ","; empty when it holds anything but digits.
String GroupedId(const String& id) {
  // Null and empty ids give "", so the caller can draw the result without a test.
  if (id.IsNull() || id.IsEmpty()) return u"";
  std::u16string out;
  const int32_t n = id.Length();
  for (int32_t i = 0; i < n; ++i) {
    // One other character discards the whole result, including the digits already copied.
    if (id[i] < u'0' || id[i] > u'9') return u"";
    // A comma goes in where the digits left, this one included, are a multiple of three. For
    // "1234567" that is at i = 1 (6 left) and i = 4 (3 left), giving "1,234,567". The test i > 0
    // keeps "123456" from starting with a comma.
    if (i > 0 && (n - i) % 3 == 0) out += u',';
    out += id[i];
  }
  return String::FromUtf16(out);
}

// Gives "" for no friend, which DrawAddressee takes as the sign to leave out the name line.
String Nickname(Ptr<friends::ui::Friend> who) {
  return who != nullptr ? who->GetName() : String(u"");
}

// The window width and side space of a confirmation type, its title and commands, whether its
// right command is also translated by the screen's own table, and the commands' shifts from the
// thirds of the box.
struct Confirm {
  int32_t width, side;
  String title;
  String left;
  String right;
  bool rightOwn;
  int32_t leftShift, rightShift;
};

// The default row serves TYPE_REFUSE2, the second question before a friend is removed. `isFriend`
// matters to TYPE_REFUSE alone, where it turns the left command from refusing into deleting.
Confirm ConfirmOf(int32_t type, bool isFriend) {
  switch (type) {
    case FriendForm::TYPE_APPLY:
      return {212, 5, u"確認", u"申請する", u"やめる", true, -16, 16};
    case FriendForm::TYPE_APPLY_CONFIRM:
      return {232, 4, u"報告", u"友達に知らせよう", u"閉じる", true, -8, 24};
    case FriendForm::TYPE_APPROVE:
      return {212, 5, u"確認", u"承認する", u"拒否する", false, -16, 16};
    case FriendForm::TYPE_REFUSE:
      return {212, 5, u"確認", isFriend ? u"削除する" : u"拒否する", u"もどる", true, -16, 16};
    default:
      return {212, 5, u"確認", u"削除する", u"もどる", false, -16, 16};
  }
}

}  // namespace

// ---- the search ----

bool FriendForm::ProSearch() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas->CheckKeyPulse(Canvas::KEY_UP) || canvas->CheckKeyPulse(Canvas::KEY_DOWN)) {
    select_ = 1 - select_;
  }
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // Tested before the rows, so a touch on the own id wins whatever row is selected. The flag is
    // cleared at once; left standing, it would turn the next press into another invitation.
    if (select2_ == OWN_ID_TOUCHED) {
      select2_ = 0;
      SendInvitation();
    } else if (select_ == SEARCH_GO) {
      // The id may be typed with the grouping commas: "1,234,567" is searched as "1234567". The
      // bare id goes to text2_, and text_ keeps what the box shows.
      text2_ = StringUtil::Replace(text_, u",", u"");
      // Tested after the commas are gone, so an entry of "," alone also counts as empty.
      if (text2_.IsNull() || text2_.IsEmpty()) {
        Push(SubForm::MakeDialog(SelkaText::LT(u"フレンドIDを入力してください")));
      } else {
        StartWorker(
            [](Ptr<FriendForm> self) {
              Ref<FriendForm> apply = New<FriendForm>(TYPE_APPLY);
              // The result is handed on even when it is null; ConfirmLeft answers that case with
              // the error dialog. An exception here skips the push, and the search screen stays as
              // it is.
              apply->friend_ = self->friendData_->CgiSearchFriend(self->text2_);
              self->Push(apply);
            },
            ErrorText::SERVICE);
      }
    } else {
      Ref<panel::InputPanel> entry = New<panel::InputPanel>(
          SelkaText::LT(u"フレンドのID"), text_, FRIEND_ID_MAX, FRIEND_ID_INPUT_MODE,
          selka::tessel::system::text::Trim(SelkaText::LT(u"フレンドのID ")));
      Ref<FriendForm> self(this);
      entry->Show(Canvas::GetInstance(), [self](const String& result) {
        if (!result.IsNull() && !result.IsEmpty()) self->text_ = result;
      });
    }
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) return Pop();
  return true;
}

void FriendForm::DrawSearch(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Lib::SetCenterOrigin(g);
  online::FillRect2(g, 12, 60, 216, 128, Rgb(149, 149, 171), Rgb(204, 206, 241));
  online::DrawGradation(g, 14, 62, 0, 0, 212, 124, 1, 125, 255, 107, 220, 255);
  const auto center = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
  g->DrawString(SelkaText::LT(u"あなたのIDはこちら(ﾀｯﾁしてね)"), 120, 70, center, HEADING);
  online::FillRect2(g, 36, 85, 171, 24, Rgb(106, 106, 106), Rgb(152, 152, 152));
  // An id that GroupedId does not accept shows as an empty box, not as raw text.
  g->DrawString(GroupedId(friendData_->GetFriendID()), 120, 92, center, COLOR_WHITE);
  GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 85, 171, 24, VALUE_SELECT2 + OWN_ID_TOUCHED,
                     TouchOption::Create()->Margin(40, 40, 10, 10));
  g->DrawString(SelkaText::LT(u"検索はこちら"), 120, 116, center, HEADING);
  online::FillRect2(g, 36, 131, 171, 24, Rgb(184, 184, 184), COLOR_WHITE);
  const bool empty = text_.IsNull() || text_.IsEmpty();
  g->DrawString(empty ? SelkaText::LT(u"ここに入力") : text_, 120, 137, center, Rgb(166, 167, 179));
  // The panel and its touch areas are drawn under other forms too; the finger alone depends on
  // this being the top form.
  if (app->IsTopForm(this) && select_ == SEARCH_BOX) {
    app->resCom_->DrawSeb(g, 207, 143, ResCom::RESCOM_SEB_FINGER_L);
  }
  GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 131, 171, 24, VALUE_SELECT + SEARCH_BOX,
                     TouchOption::Create()->Margin(5, 5, 20, 5));
  const Array<int32_t> go =
      DrawCommand(g, SelkaText::LT(u"検索"), 120, 163, select_ == SEARCH_GO, 10, Rgb(70, 70, 70));
  GameView::AddTouch(g, GameView::ID_DLGSEL, go[0], go[1], go[2], go[3], VALUE_SELECT + SEARCH_GO,
                     TouchOption::Create()->Margin(40, 40, 10, 20));
}

// ---- the two-command confirmations (types 4, 5, 6, 8 and 9) ----

bool FriendForm::ProConfirm() {
  // Also runs for the approval form, through ProApprove, whenever no form opened from it is
  // pending.
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas->CheckKeyPulse(Canvas::KEY_LEFT) || canvas->CheckKeyPulse(Canvas::KEY_RIGHT)) {
    select_ = 1 - select_;
  }
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (select_ == RIGHT_COMMAND) {
      if (type_ == TYPE_APPROVE) {
        Ref<FriendForm> refuse = New<FriendForm>(TYPE_REFUSE);
        refuse->friend_ = friend_;
        // Remembered so that ProApprove can tell when the refusal has closed and which kind of
        // form it was. The approval form itself stays on the stack.
        next_ = refuse;
        Push(refuse);
        return true;
      }
      return Pop();
    }
    ConfirmLeft();
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) return Pop();
  return true;
}

// Carries out the left command. The service calls run in a worker and pass the player's name along
// for the error text; forms opened here get the same friend_, from which they take name and state.
void FriendForm::ConfirmLeft() {
  const String name = Nickname(friend_);
  switch (type_) {
    case TYPE_APPLY:
      // A search that the service answered with nothing found no player to ask.
      if (friend_ == nullptr) {
        Push(MakeErrorDialog());
        break;
      }
      StartWorker(
          [](Ptr<FriendForm> self) {
            // The report is opened after the service has taken the request, so an exception leaves
            // this confirmation in place. Afterwards the report replaces it: one push, one pop.
            self->friendData_->CgiApplyFriend(self->friend_->GetFriendId());
            Ref<FriendForm> report = New<FriendForm>(TYPE_APPLY_CONFIRM);
            report->friend_ = self->friend_;
            self->Push(report);
            self->Pop();
          },
          ErrorText::SERVICE, name);
      break;
    case TYPE_APPLY_CONFIRM:
      // This runs directly and not through StartWorker, so its exceptions have to be caught here
      // and shown as a dialog. The report stays open either way, until the right command or the
      // back key closes it.
      try {
        friendData_->ActionSendMail(friendData_->INTRODUCTION_APPLY_SUBJECT,
                                    friendData_->INTRODUCTION_APPLY_TEXT);
      } catch (const Exception&) {
        Push(MakeErrorDialog());
      }
      break;
    case TYPE_APPROVE:
      StartWorker(
          [](Ptr<FriendForm> self) {
            self->friendData_->CgiApproveFriend(self->friend_->GetFriendId());
            Ref<FriendForm> report = New<FriendForm>(TYPE_APPROVE2);
            report->friend_ = self->friend_;
            // Set before the push, so ProApprove already finds the report in next_ when it runs
            // again. The approval form does not pop itself, because it goes on to the next
            // request.
            self->next_ = report;
            self->Push(report);
          },
          ErrorText::SERVICE, name);
      break;
    case TYPE_REFUSE:
      // Someone who is already a friend is not removed at once: a second confirmation,
      // TYPE_REFUSE2, takes the place of this form. A request still waiting is refused straight
      // away.
      if (friend_ != nullptr && friend_->GetState() == Friend::STATE_FRIEND) {
        Ref<FriendForm> remove = New<FriendForm>(TYPE_REFUSE2);
        remove->friend_ = friend_;
        Push(remove);
        Pop();
        break;
      }
      StartRefusal();
      break;
    case TYPE_REFUSE2:
      StartRefusal();
      break;
    default:
      break;
  }
}

// Refuses the request, or removes the friend, and reads the lists again.
void FriendForm::StartRefusal() {
  StartWorker(
      [](Ptr<FriendForm> self) {
        self->friendData_->CgiRefuseFriend(self->friend_->GetFriendId());
        // Must come before the pop: once this form is gone, ProApprove takes the next request from
        // the list without reading it again.
        self->friendData_->RefreshFriendList();
        self->Pop();
      },
      ErrorText::SERVICE, Nickname(friend_));
}

bool FriendForm::ProApprove() {
  // While a refusal or report opened from here is pending, the keys of the approval are not read.
  // Once it has closed, the form either moves on to the first waiting request or closes itself
  // when there is none.
  if (next_ != nullptr) {
    if (next_->CheckUsable()) return true;
    // Read before next_ is cleared, since the form cannot be reached through it afterwards.
    const int32_t opened = next_->type_;
    next_ = nullptr;
    if (opened == TYPE_REFUSE) {
      // No refresh is needed on this path, because StartRefusal has already read the lists again.
      // If the player backed out of the refusal, the list is unchanged and its first request is
      // shown.
      const std::vector<Ref<Friend>> waiting = friendData_->GetApplyList();
      if (waiting.empty()) return Pop();
      friend_ = waiting[0];
      return true;
    }
    // After an approval the lists are still the old ones, as the approving worker did not read
    // them, so they are refreshed before the next request is picked.
    StartWorker(
        [](Ptr<FriendForm> self) {
          self->friendData_->RefreshFriendList();
          const std::vector<Ref<Friend>> waiting = self->friendData_->GetApplyList();
          if (waiting.empty()) {
            self->Pop();
          } else {
            self->friend_ = waiting[0];
          }
        },
        ErrorText::SERVICE);
    return true;
  }
  return ProConfirm();
}

void FriendForm::DrawConfirm(Ptr<Graphics> g) {
  const bool isFriend = friend_ != nullptr && friend_->GetState() == Friend::STATE_FRIEND;
  const Confirm c = ConfirmOf(type_, isFriend);
  // Titles pass through the form's own LT and then SelkaText, except for TYPE_REFUSE2, which uses
  // SelkaText alone.
  const String title = type_ == TYPE_REFUSE2 ? SelkaText::LT(c.title) : SelkaText::LT(LT(c.title));
  const Array<int32_t> w = DrawWindow(g, c.width, 118, title, c.side, 6, 7, WNDFLAG_BOX);
  const int32_t boxLeft = w[WNDRET_BOX_LEFT];
  const int32_t boxTop = w[WNDRET_BOX_TOP];
  const int32_t boxWidth = w[WNDRET_BOX_WIDTH];
  const auto center = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
  const String name = Nickname(friend_);
  if (type_ != TYPE_APPLY_CONFIRM) {
    Ptr<selka::tessel::ui::ResourceManager> res = ResFriend();
    res->DrawSeb(g, static_cast<float>(boxLeft + 13), static_cast<float>(boxTop + 13),
                 RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
    res->DrawSeb(g, static_cast<float>(w[WNDRET_BOX_RIGHT] - 34), static_cast<float>(boxTop + 13),
                 RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
  }
  switch (type_) {
    case TYPE_APPLY:
      DrawAddressee(g, name, boxTop, SelkaText::LT(u"承認まで時間がかかります"), 120);
      break;
    case TYPE_APPLY_CONFIRM:
      g->DrawString(LF(u",,+16"), SelkaText::LT(u"<0>さん", name), 120,
                    static_cast<float>(boxTop + 11), center, COLOR_BLACK);
      g->DrawString(LF(u",,-16"), SelkaText::LT(u"に申請しました。"), 120,
                    static_cast<float>(boxTop + 27), center, COLOR_BLACK);
      g->DrawString(SelkaText::LT(u"許可されるまでお待ちください"), 120,
                    static_cast<float>(boxTop + 46), center, GREY);
      break;
    case TYPE_APPROVE:
      DrawAddressee(g, name, boxTop, SelkaText::LT(u"反映まで時間がかかります"), 108);
      break;
    case TYPE_REFUSE:
      DrawAddressee(g, name, boxTop, SelkaText::LT(u"※相手には通知されません※"), 106);
      break;
    default:
      // Reached by TYPE_REFUSE2, the one confirmation that puts the name and the question in a
      // single text, so it does not go through DrawAddressee.
      TextLayout::Draw(g, SelkaText::LT(u"<0>さん\nを削除しますか?", name), 18,
                       static_cast<float>(boxTop + 11), 180, 28, Rgb(55, 55, 55), 4,
                       ANCHOR_CENTER_MIDDLE, false);
      g->DrawString(SelkaText::LT(u"※相手には通知されません※"), 106,
                    static_cast<float>(boxTop + 46), center, GREY);
      break;
  }
  const int32_t row = w[WNDRET_BOX_BOTTOM] - 19;
  const String left = SelkaText::LT(c.left);
  // Matches the choice made in ConfirmOf: the deleting label of TYPE_REFUSE is the one left
  // command that goes through both translations.
  const bool leftOwn = type_ == TYPE_REFUSE && isFriend;
  const Array<int32_t> a =
      DrawCommand(g, leftOwn ? SelkaText::LT(LT(c.left)) : left,
                  boxLeft + boxWidth / 3 + c.leftShift, row, select_ == LEFT_COMMAND, 10);
  GameView::AddTouch(g, GameView::ID_DLGSEL, a[0], a[1], a[2], a[3], VALUE_SELECT + LEFT_COMMAND,
                     TouchOption::Create()->Margin(20, 20, 10, 10));
  const String right = c.rightOwn ? SelkaText::LT(LT(c.right)) : SelkaText::LT(c.right);
  const Array<int32_t> b = DrawCommand(g, right, boxLeft + 2 * boxWidth / 3 + c.rightShift, row,
                                       select_ == RIGHT_COMMAND, 10);
  GameView::AddTouch(g, GameView::ID_DLGSEL, b[0], b[1], b[2], b[3], VALUE_SELECT + RIGHT_COMMAND,
                     TouchOption::Create()->Margin(20, 20, 10, 10));
}

// ---- the approval report ----

bool FriendForm::ProApprove2() {
  // The one clock of the report: the jump, the effect, the sound and the uncovering of the text in
  // DrawApprove2 are all worked out from frame_.
  frame_ += 1;
  // Until this frame the select key is not read, so the report cannot be closed before its
  // animation has run.
  if (frame_ < PLAY_BONUS_END_FRAME) return true;
  AppData::GetInstance()->resCom_->seb[ResCom::RESCOM_SEB_PUSHBLINK_2]->Frame();
  if (Canvas::GetInstance()->CheckKeyPulse(Canvas::KEY_SELECT)) return Pop();
  return true;
}

void FriendForm::DrawApprove2(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t> w =
      DrawWindow(g, 212, 132, SelkaText::LT(LT(u"フレンドの承認")), 5, 6, 21, WNDFLAG_BOX);
  const int32_t boxLeft = w[WNDRET_BOX_LEFT];
  const int32_t boxTop = w[WNDRET_BOX_TOP];
  Ptr<selka::tessel::ui::ResourceManager> res = ResFriend();
  res->DrawSeb(g, static_cast<float>(boxLeft + 4), static_cast<float>(boxTop + 6),
               RESFRIEND_SEB_FOUNDATION, 0);
  // At least 1, because the count is the divisor of the remainder below, and a zero there would be
  // undefined.
  const int32_t jumps = std::max(res->seb[RESFRIEND_SEB_JUMP_ASSIST01]->GetMaxFrame(), 1);
  // Holds the first picture until EFFECT_FIRST, then loops. The loop counts from frame 0, so with
  // 20 pictures it sets in at 30 % 20 = 10.
  res->DrawSeb(g, static_cast<float>(boxLeft + 46), static_cast<float>(boxTop + 70),
               RESFRIEND_SEB_JUMP_ASSIST01, frame_ < EFFECT_FIRST ? 0 : frame_ % jumps);
  if (frame_ >= EFFECT_FIRST && frame_ <= EFFECT_LAST) {
    // Shows four pictures for four frames each: frames 30 to 33 give 0, and 42 to 45 give (45 -
    // 30) / 4 = 3.
    res->DrawSeb(g, static_cast<float>(boxLeft + 46), static_cast<float>(boxTop + 23),
                 RESFRIEND_SEB_EFFECT00, (frame_ - EFFECT_FIRST) / 4);
    // Tied to one exact value of frame_, so the sound plays once as long as the report is drawn
    // once per step of ProApprove2.
    if (frame_ == EFFECT_FIRST) app->PlaySe(APPROVE_SOUND);
  }
  res->DrawSeb(g, static_cast<float>(boxLeft + 94), static_cast<float>(boxTop + 13),
               RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
  g->DrawString(SelkaText::LT(u"フレンド増加"), static_cast<float>(boxLeft + 124),
                static_cast<float>(boxTop + 19), Graphics::ANCHOR_TOP_LEFT, Rgb(0, 128, 255));
  {
    // The text is uncovered from the top, one pixel a frame. The limit stops the clip at y = 240
    // wherever the window stands: with boxTop 60 it starts at 101 and grows to 139 high. The
    // maximum with 0 below rules out a negative height.
    const int32_t shown = std::min(199 - boxTop, frame_);
    g->PushClip(0, static_cast<float>(boxTop + 41), static_cast<float>(g->GetWidth()),
                static_cast<float>(std::max(shown, 0)));
    // Takes the clip off at the end of this block, even if the drawing throws; otherwise the hint
    // below and later drawing would be cut off too.
    ScopeGuard unclip([g] { g->PopClip(); });
    TextLayout::Draw(
        g, SelkaText::LT(u"<co=0070FF><0>さん</co><br>を承認しました。", Nickname(friend_)),
        static_cast<float>(boxLeft + 102), static_cast<float>(boxTop + 41), 100, 30, COLOR_BLACK, 4,
        Jp() ? 1 : 2, false);
  }
  // The same frame from which ProApprove2 accepts the select key, so the blinking mark appears
  // just when a press has an effect.
  if (frame_ >= PLAY_BONUS_END_FRAME) {
    app->resCom_->DrawSeb(g, static_cast<float>(w[WNDRET_RIGHT] - 8),
                          static_cast<float>(w[WNDRET_BOTTOM] - 8), ResCom::RESCOM_SEB_PUSHBLINK_2);
    g->DrawString(SelkaText::LT(u"ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも"), 106,
                  static_cast<float>(GetBoxFooterY(w[WNDRET_BOX_BOTTOM])),
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, COLOR_BLACK);
  }
  AddScreenTouch(g);
}

}  // namespace marrowtide::system::form
