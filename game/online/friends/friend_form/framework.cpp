// The frame of every friend screen: its life cycle, the worker protocol, the error dialogs and
// the error message screen, the friend set and the small drawing helpers that the types share.

#include <algorithm>
#include <cstdlib>

#include "game/ext/digits.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/online/connect_form.h"
#include "game/online/fills/fills.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::form {

using ext::util::Digits;
using java::lang::JThread;
using main::AppData;
using main::ResCom;
using main::Rgb;
using marrowtide::form::SubForm;
using marrowtide::online::FillRect;
using selka::common::cfg::Config;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::Http;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Log;
using selka::tessel::util::StringUtil;
using surface::GameView;

namespace {

// MakeErrorDialog cuts this at the ampersand, so it opens the error message screen with the second
// part as the grey note. The bars are removed before it is shown, and <friend_max> becomes the
// friend limit.
constexpr char16_t TEXT_DEFAULT_ERROR[] =
    u"通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&ﾌﾚﾝﾄﾞは<friend_max>"
    u"人まで登録"
    u"できます";
constexpr int32_t ERROR_MSG_W = 140;
constexpr int32_t ERROR_MSG_H = 44;
constexpr int32_t GREY = main::OpaqueRgb(0xB5B5BA);
// The resource medium of the packaged files.
constexpr int32_t MEDIA_RESOURCE = 3;
// A digit sheet with more frames than this draws its minus as frame 45.
constexpr int32_t MINUS_FRAME = 45;

// One set shared by all friend forms. It is null until LoadResource succeeds and again after
// ReleaseResource.
Ref<ResourceManager>& resFriend() {
  static Ref<ResourceManager> res;
  return res;
}

}  // namespace

// The type chooses the screen: Init, StepType and DrawType switch on it and softLabels_ is indexed
// by it. A new type needs its labels there, and a case wherever the defaults, which do nothing,
// are not enough.
FriendForm::FriendForm(int32_t type) : MyFormBase(FORMID_FRIEND), type_(type) {}

FriendForm::~FriendForm() = default;

// The two name input factories differ only in mode_, which is set before the form is handed out
// and so is in place when Init reaches InitInputName.
Ref<FriendForm> FriendForm::CreateNameBackInput() {
  Ref<FriendForm> form = New<FriendForm>(TYPE_INPUT_NAME);
  form->mode_ = NAME_INPUT_MODE_BACK;
  return form;
}

Ref<FriendForm> FriendForm::CreateNameForceInput() {
  Ref<FriendForm> form = New<FriendForm>(TYPE_INPUT_NAME);
  form->mode_ = NAME_INPUT_MODE_FORCE;
  return form;
}

// Builds the message screen without pushing it. DrawErrorMsg reads the three fields: textLay_ for
// the message, text_ for the grey line under it, and value1_ for the error code that may add a
// second box.
Ref<FriendForm> FriendForm::MakeErrorMsgForm(const String& msg, const String& msgSub,
                                             int32_t errCode) {
  Ref<FriendForm> form = New<FriendForm>(TYPE_ERROR_MSG);
  Ref<TextLayout> layout = New<TextLayout>();
  layout->SetSize(ERROR_MSG_W, ERROR_MSG_H);
  layout->SetColor(COLOR_BLACK);
  layout->SetLineSpace(4);
  layout->SetAnchor(ANCHOR_CENTER_MIDDLE);
  layout->SetText(msg);
  layout->Flush();
  form->textLay_ = layout;
  form->text_ = msgSub;
  form->value1_ = errCode;
  return form;
}

// Turns a message template into a form that the caller must push. The markers are filled first,
// then the ampersand decides the form: "A&B" gives the message screen with A as the message and B
// as the note, "A" alone a plain dialog. Parts after the second are dropped.
Ref<selka::tessel::form::FormBase> FriendForm::MakeErrorDialog(const String& msg,
                                                               const String& args,
                                                               Ptr<FriendData> friendData) {
  String text = msg;
  // StartWorker passes a null text when the service's own is not to be shown, and gets the default
  // one here.
  if (text.IsNull() || text.IsEmpty()) text = SelkaText::LT(LT(TEXT_DEFAULT_ERROR));
  const int32_t friendMax = friendData != nullptr ? friendData->FRIEND_MAX : 10;
  text = StringUtil::Replace(text, u"<friend_max>", String::FromInt(friendMax));
  if (!args.IsNull()) text = StringUtil::Replace(text, u"<0>", args);
  text = StringUtil::Replace(text, u"|", u"");
  const Array<String> parts = StringUtil::Split(text, u"&", false, false, false);
  if (parts.Length() < 2) return SubForm::MakeDialog(parts.Length() == 1 ? parts[0] : text);
  return MakeErrorMsgForm(parts[0], parts[1], Http::GetErrorCode());
}

Ref<selka::tessel::form::FormBase> FriendForm::MakeErrorDialog(const String& msg,
                                                               const String& args) {
  return MakeErrorDialog(msg, args, friendData_);
}

// ---- the friend set ----

void FriendForm::LoadResource() {
  Ref<ResourceManager>& res = resFriend();
  if (res != nullptr) return;
  try {
    // The set is filled under a local name and stored only after Load returns, so a failed read
    // leaves null and not a half-filled set. The next call then tries again.
    Ref<ResourceManager> loaded = New<ResourceManager>();
    loaded->Load(selka::tessel::io::Storage::Read(MEDIA_RESOURCE, false, u"friend.dat"), 3);
    res = loaded;
  } catch (const Exception& e) {
    res = nullptr;
    if (Config::PRINT) Log::Info(&e);
  }
}

Ptr<ResourceManager> FriendForm::ResFriend() { return resFriend(); }

void FriendForm::ReleaseResource() { resFriend() = nullptr; }

// ---- the life cycle ----

bool FriendForm::Init() {
  MyFormBase::Init();
  // The friend data must be there before the switch, since the rename and list screens read it at
  // once.
  friendData_ = FriendData::GetInstance();
  MyFormBase::SetSoftLabel(0, 0);
  LoadResource();
  switch (type_) {
    case TYPE_INPUT_NAME:
      InitInputName();
      break;
    case TYPE_RENAME:
      text_ = friendData_->GetFriendName();
      break;
    case TYPE_FRIEND_LIST:
      InitFriendList();
      break;
    case TYPE_SEARCH:
      text_ = u"";
      break;
    case TYPE_ABOUT_FRIEND:
      InitAboutFriend();
      break;
    default:
      break;
  }
  if (IsWorking()) {
    MyFormBase::SetSoftLabel(0, 0);
  } else {
    MyFormBase::SetSoftLabel(softLabels_[type_][0], softLabels_[type_][1]);
  }
  return true;
}

// Runs after each step. While a worker runs both labels are blank, whatever the screen asked for.
// Otherwise the type's pair is set again each time, so a screen that sets its own labels, like the
// friend list, must clear autoSoftLabelUpdate_.
void FriendForm::SetTypeSoftLabel() {
  if (IsWorking()) {
    SetSoftLabel(0, 0);
  } else if (autoSoftLabelUpdate_) {
    SetSoftLabel(softLabels_[type_][0], softLabels_[type_][1]);
  }
}

void FriendForm::SetSoftLabel(int32_t left, int32_t right) {
  MyFormBase::SetSoftLabel(left, right);
}

bool FriendForm::Update() {
  // The labels follow the worker also when the step fails; the failure goes on after them.
  ScopeGuard labels([this] { SetTypeSoftLabel(); });
  return StepType();
}

bool FriendForm::StepType() {
  MyFormBase::Update();
  // Counts from 0 to COUNTER_WRAP - 1 and starts again, so it cannot overflow; the drawing code
  // takes it modulo a frame count.
  loopCounter_ = loopCounter_ >= COUNTER_WRAP - 1 ? 0 : loopCounter_ + 1;
  Ptr<ResourceManager> com = AppData::GetInstance()->resCom_;
  if (com != nullptr) {
    com->seb[ResCom::RESCOM_SEB_FINGER_L]->Frame();
    com->seb[ResCom::RESCOM_SEB_FINGER_R]->Frame();
  }
  // The counter and the finger cursors above move on while a worker runs, but the screen's own
  // step does not: it takes no input and leaves the fields the worker fills alone.
  if (IsWorking()) return true;
  switch (type_) {
    case TYPE_INPUT_NAME:
      return ProInputName();
    case TYPE_RENAME:
      return ProRename();
    case TYPE_FRIEND_LIST:
      return ProFriendList();
    case TYPE_SEARCH:
      return ProSearch();
    case TYPE_APPLY:
    case TYPE_APPLY_CONFIRM:
    case TYPE_REFUSE:
    case TYPE_REFUSE2:
      return ProConfirm();
    case TYPE_APPROVE:
      return ProApprove();
    case TYPE_APPROVE2:
      return ProApprove2();
    case TYPE_ERROR_MSG:
      return ProErrorMsg();
    case TYPE_ABOUT_FRIEND:
      return ProAboutFriend();
    case TYPE_PLAY_BONUS1:
    case TYPE_NEW_FRIEND_BONUS1:
      return ProBonusOffer();
    case TYPE_PLAY_BONUS2:
    case TYPE_NEW_FRIEND_BONUS2:
      return ProBonusReceived();
    default:
      return true;
  }
}

void FriendForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  // Set up outside the try, so the origin goes back to 0, 0 even when a drawing fails halfway.
  ScopeGuard origin([g] { g->SetOrigin(0, 0); });
  try {
    // The connection display replaces the screen while a worker runs, so the screen adds no touch
    // areas either.
    if (IsWorking()) {
      ConnectForm::DrawConnect(g);
    } else {
      DrawType(g);
    }
  } catch (const Exception& e) {
    // A failed drawing is logged and dropped: the frame comes out incomplete and the program runs
    // on. The type is named in the log only with Config::PRINT.
    Log::Info(Config::PRINT ? u"type_" + String::FromInt(type_) : String(u""), &e);
  }
}

void FriendForm::DrawType(Ptr<Graphics> g) {
  switch (type_) {
    case TYPE_INPUT_NAME:
      DrawInputName(g);
      break;
    case TYPE_RENAME:
      DrawRename(g);
      break;
    case TYPE_FRIEND_LIST:
      DrawFriendList(g);
      break;
    case TYPE_SEARCH:
      DrawSearch(g);
      break;
    case TYPE_APPLY:
    case TYPE_APPLY_CONFIRM:
    case TYPE_APPROVE:
    case TYPE_REFUSE:
    case TYPE_REFUSE2:
      DrawConfirm(g);
      break;
    case TYPE_APPROVE2:
      DrawApprove2(g);
      break;
    case TYPE_ERROR_MSG:
      DrawErrorMsg(g);
      break;
    case TYPE_ABOUT_FRIEND:
      DrawAboutFriend(g);
      break;
    case TYPE_PLAY_BONUS1:
    case TYPE_NEW_FRIEND_BONUS1:
      DrawBonusOffer(g);
      break;
    case TYPE_PLAY_BONUS2:
    case TYPE_NEW_FRIEND_BONUS2:
      DrawBonusReceived(g);
      break;
    default:
      break;
  }
}

String FriendForm::ToString() const { return u"FriendForm:" + String::FromInt(type_); }

// Together with SetTouchValue this opens the cursor to the touch areas: VALUE_SELECT is the row,
// VALUE_FOCUS the choice in a box and VALUE_SELECT2 the command on the list's last row. Other
// kinds belong to the base.
int32_t FriendForm::GetTouchValue(int32_t type, int32_t index) {
  switch (type & GameView::VALUE_KIND_MASK) {
    case VALUE_SELECT:
      return select_;
    case VALUE_FOCUS:
      return focus_;
    case VALUE_SELECT2:
      return select2_;
    default:
      return MyFormBase::GetTouchValue(type, index);
  }
}

void FriendForm::SetTouchValue(int32_t type, int32_t value) {
  const int32_t v = value & 0xFFFF;
  switch (type & GameView::VALUE_KIND_MASK) {
    case VALUE_SELECT:
      // On the friend list the numbers past the last row stand for the commands below it.
      // DrawListCommand adds its areas as FRIEND_LIST_MAX + command, so FRIEND_LIST_MAX + 1 puts
      // select_ on the command row and select2_ on 1, while FRIEND_LIST_MAX - 1 is still a friend
      // row.
      if (type_ == TYPE_FRIEND_LIST && v > FRIEND_LIST_MAX - 1) {
        select2_ = v - FRIEND_LIST_MAX;
        select_ = FRIEND_LIST_MAX;
      } else {
        select_ = v;
      }
      return;
    case VALUE_FOCUS:
      focus_ = v;
      return;
    case VALUE_SELECT2:
      select2_ = v;
      return;
    default:
      MyFormBase::SetTouchValue(type, value);
  }
}

// Every touch is left to the areas. A page arrow of the friend list presses the left or right
// key, which on the command row only chooses the other command; the cursor leaves that row first,
// so that the arrow turns the page as it shows.
bool FriendForm::OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) {
  using selka::tessel::surface::TouchEvent;
  if (type_ == TYPE_FRIEND_LIST && processStep_ == FRIEND_LIST_SELECT &&
      select_ == FRIEND_LIST_MAX && e != nullptr && e->component != nullptr &&
      e->component->id == GameView::ID_DLGPAGE && e->type == TouchEvent::TYPE_DOWN) {
    // Row 0 exists on every page, so turning the page from here needs no correction.
    select_ = 0;
  }
  return true;
}

// ---- the workers ----

void FriendForm::StartWorker(WorkerStep body, ErrorText text, const String& errorArg,
                             WorkerStep afterError) {
  // The thread's function holds this reference, so the form lives until the worker ends, even if
  // it is popped meanwhile.
  Ref<FriendForm> self(this);
  Ref<JThread> thread =
      New<JThread>(std::function<void()>([self, body, text, errorArg, afterError] {
        // Cleared last, also when the report itself fails.
        ScopeGuard done([self] { self->th_.Set(nullptr); });
        try {
          // The body runs on the worker thread and reports failure by throwing an Exception: the
          // rest of it is skipped, the error form is pushed, and afterError runs last.
          body(self);
        } catch (const Exception& e) {
          if (Config::PRINT) Log::Info(&e);
          // A request refused before it was sent, for want of a nickname, has no text of the
          // service: what the client holds then is another request's.
          const bool sent = self->friendData_ != nullptr && self->friendData_->CheckRegistFriend();
          // PopErrorText is called only for a SERVICE worker whose request was sent. Otherwise the
          // text stays null and MakeErrorDialog puts in the default one.
          const String shown = text == ErrorText::SERVICE && sent ? Http::PopErrorText() : String();
          self->Push(self->MakeErrorDialog(shown, errorArg));
          if (afterError) afterError(self);
        }
      }));
  // Set before the start: a worker that ends at once must find itself to clear.
  th_.Set(thread);
  thread->Start();
}

// The area must cover the screen whatever origin the window left, so it is added at 0, 0 and the
// guard brings the old origin back. With flag 0 no touch option is made.
void FriendForm::AddScreenTouch(Ptr<Graphics> g, int32_t flag) {
  const float x = g->GetOriginFX();
  const float y = g->GetOriginFY();
  ScopeGuard restore([g, x, y] { g->SetOrigin(x, y); });
  g->SetOrigin(0, 0);
  GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 0, g->GetWidth(), g->GetHeight(), 0,
                     flag != 0 ? selka::tessel::surface::TouchOption::Create(flag) : nullptr);
}

// ---- the error message screen ----

bool FriendForm::ProErrorMsg() {
  Ptr<AppData> app = AppData::GetInstance();
  app->resCom_->seb[ResCom::RESCOM_SEB_PUSHBLINK_2]->Frame();
  if (selka::tessel::ui::Canvas::GetInstance()->CheckKeyPulse(
          selka::tessel::ui::Canvas::KEY_SELECT) ||
      app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    return Pop();
  }
  return true;
}

void FriendForm::DrawErrorMsg(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t> w =
      DrawWindow(g, 212, 118, SelkaText::LT(LT(u"報告")), 5, 6, 7, WNDFLAG_BOX);
  const int32_t boxLeft = w[WNDRET_BOX_LEFT];
  const int32_t boxTop = w[WNDRET_BOX_TOP];
  Ptr<ResourceManager> res = ResFriend();
  res->DrawSeb(g, static_cast<float>(boxLeft + 13), static_cast<float>(boxTop + 13),
               RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
  res->DrawSeb(g, static_cast<float>(w[WNDRET_BOX_RIGHT] - 34), static_cast<float>(boxTop + 13),
               RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
  textLay_->SetColor(COLOR_BLACK);
  textLay_->Draw(g, static_cast<float>(boxLeft + 34), static_cast<float>(boxTop + 8));
  g->DrawString(LF(u"10,,+1"), text_, 106, static_cast<float>(boxTop + 61),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, GREY);
  app->resCom_->DrawSeb(g, static_cast<float>(w[WNDRET_RIGHT] - 11),
                        static_cast<float>(w[WNDRET_BOTTOM] - 11), ResCom::RESCOM_SEB_PUSHBLINK_2);
  // For this code alone a second box says that the other side's friend list may be full. It starts
  // at 122, just under the window's height of 118, and is as wide as the window.
  if (value1_ == FriendData::ERROR_FRIEND_FAILE_APPROBE) {
    DrawMiniBox(g, 0, 122, 212);
    g->DrawString(LT(u"相手のフレンドがいっぱいかも"), 106, 126,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  }
  AddScreenTouch(g);
}

// ---- drawing helpers ----

Array<int32_t> FriendForm::DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                                       bool active, int32_t margin, int32_t color) {
  // The caption takes the colour that is current: without this it took whatever the last text
  // left there (the white of an empty row on the list's second page).
  g->SetColor(color);
  return MyFormBase::DrawCommand(g, str, x, y, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                                 active, margin, false, color);
}

String FriendForm::GetBootTime(int64_t now, int64_t sec) {
  // The times are in seconds. The first three steps name an upper bound, the later ones round
  // down: 7200 gives 2 hours and 200000 gives 2 days. The day count reaches 10, and from 950400,
  // which is 11 days, the text is "10 days or more". A start later than now falls into the first
  // step.
  const int64_t e = now - sec;
  String span;
  if (e < 300) {
    span = LT(u"5分");
  } else if (e < 1800) {
    span = LT(u"30分");
  } else if (e < 3600) {
    span = LT(u"1時間");
  } else if (e < 86400) {
    span = LT(u"<0>時間", e / 3600);
  } else if (e < 950400) {
    span = LT(u"<0>日", e / 86400);
  } else {
    span = LT(u"10日以上");
  }
  return LT(u"<0>前", span);
}

void FriendForm::DrawNumImage(Ptr<Graphics> g, int32_t seb, int32_t value, int32_t x, int32_t y,
                              int32_t padding, int32_t anchor) {
  Ptr<ResourceManager> res = ResFriend();
  Ptr<selka::tessel::ui::Seb> sheet = res->seb[seb];
  const auto frame0 = sheet->GetBRect(0);
  const int32_t dw = frame0.Width;
  const int32_t dh = frame0.Height;
  // Widened before llabs, since the lowest int32_t has no positive counterpart in 32 bits.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
  const int32_t digits = Digits(magnitude);
  const bool negative = value < 0;
  // Each glyph takes dw + padding, less the padding after the last, and the minus counts as a
  // glyph. For -25 with dw 8 and padding 1 that is 9 * 3 - 1 = 26, so a centred number starts 13
  // left of x.
  const int32_t width = (padding + dw) * (negative ? digits + 1 : digits) - padding;
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) x -= width / 2;
  if ((anchor & Graphics::ANCHOR_RIGHT) != 0) x -= width;
  if ((anchor & Graphics::ANCHOR_MIDDLE) != 0) y -= dh / 2;
  if ((anchor & Graphics::ANCHOR_BOTTOM) != 0) y -= dh;
  if (negative) {
    if (sheet->GetMaxFrame() > MINUS_FRAME) {
      res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, MINUS_FRAME);
    } else {
      // Without a minus frame the sign is drawn as text, white one pixel right and down and then
      // black over it, which gives it a shadow.
      g->DrawString(u"-", static_cast<float>(x + 1), static_cast<float>(y + 1),
                    Graphics::ANCHOR_TOP_LEFT, COLOR_WHITE);
      g->DrawString(u"-", static_cast<float>(x), static_cast<float>(y), Graphics::ANCHOR_TOP_LEFT,
                    COLOR_BLACK);
    }
    x += padding + dw;
  }
  const String text = String::FromInt(static_cast<int64_t>(magnitude));
  for (int32_t i = 0; i < text.Length(); ++i) {
    // The sheet's frames 0 to 9 are the digits, so a character's distance from '0' is its frame.
    res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, text[i] - u'0');
    x += padding + dw;
  }
}

Array<int32_t> FriendForm::DrawRandomFriend(Ptr<Graphics> g, int32_t center, int32_t top) {
  // Loaded here too, so this works where no friend form has run its Init. Without the set or a
  // candidate nothing is drawn and the result is null.
  LoadResource();
  Ptr<ResourceManager> res = ResFriend();
  Ptr<FriendData> friends = FriendData::GetInstance();
  if (res == nullptr || friends == nullptr || !friends->ExistRandomFriend()) return nullptr;
  Ptr<Friend> candidate = friends->GetRandomFriend();
  // The guard puts the mode back at the end of the inner block, before the frame and the texts,
  // which would otherwise be drawn with it too.
  g->SetRenderMode(1, 200, 55);
  {
    ScopeGuard normal([g] { g->SetRenderMode(); });
    online::DrawGradation(g, center - 74, top + 1, 0, 0, 148, 51, 99, 84, 149, 159, 128, 186);
  }
  online::DrawRect(g, center - 75, top, 148, 51, Rgb(92, 50, 104));
  g->DrawString(SelkaText::LT(u"<0>さん", candidate->GetName()), static_cast<float>(center),
                static_cast<float>(top + 12), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                COLOR_WHITE);
  g->SetColor(Rgb(85, 50, 16));
  g->DrawStringBold(SelkaText::LT(u"申請してみる"), static_cast<float>(center),
                    static_cast<float>(top + 29), Rgb(255, 246, 222),
                    Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
  res->DrawSeb(g, static_cast<float>(center - 71), static_cast<float>(top + 50),
               RESFRIEND_SEB_STUDENT, 2);
  res->DrawSeb(g, static_cast<float>(center + 54), static_cast<float>(top + 50),
               RESFRIEND_SEB_STUDENT, 1);
  res->DrawSeb(g, static_cast<float>(center - 33), static_cast<float>(top - 11),
               RESFRIEND_SEB_TRIAL, 0);
  static Array<int32_t> result(4);
  // Left, top, width and height, from the frame's corner: a centre of 120 and a top of 40 give 45,
  // 40, 150 and 53.
  result[0] = center - 75;
  result[1] = top;
  result[2] = 150;
  result[3] = 53;
  return result;
}

}  // namespace marrowtide::system::form
