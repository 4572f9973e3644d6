/*
 * Runs the start-up screen as a state machine counted in updates, and hands over to nextForm_ when
 * it reaches STATE_READY. Init starts with the timed splash; other entry states lead through a
 * fade, the trophy set-up or the arcade splash to the same end. Questions to the player go through
 * one dialog at a time: OpenDialog stores it in dialogForm_, and a later Update takes the answer
 * with TakeDialogResult. STATE_RESUMECHECK stands apart: it waits for Run on the thread in th_ and
 * then closes the screen or asks about the changed cloud data.
 */
#include "library/app/form/splash_form.h"

#include "library/app/dialog.h"
#include "library/app/form/dialog_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/input/touch/surface_base.h"
#include "library/media/seb.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/platform/selka_plugin.h"
#include "library/platform/trophy.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace selka::tessel::form {

using common::cfg::Config;
using native::SelkaPlugin;
using R::Library::Zudovave;
using ui::Graphics;
using util::Log;
using util::Trophy;

namespace {

// The first state shows its corner after this many updates, and ends after 60 of them.
constexpr int32_t SPLASH_WAIT = 61;
constexpr int32_t CORNER_HIDDEN = 3;
// The notice is up while frame_ runs from 1 to 120; update 121 moves on.
constexpr int32_t AUTOSAVE_WAIT = 121;
// The bold corner text is drawn with a thin outline once the splash has shown.
constexpr float BOLD_OUTLINE = 0.5f;
constexpr int32_t NOTICE_FONT = 10;
constexpr int32_t OPAQUE = 255;
constexpr char16_t MESSAGE[] = u"メッセージ";
constexpr char16_t PREPARING[] = u"システム準備中";
constexpr char16_t DELETE_BROKEN[] = u"破損したセーブデータを削除して<br>ゲームを開始しますか？";
constexpr char16_t END_GAME[] = u"ゲームを終了してください。";
constexpr char16_t AUTOSAVE_NOTICE[] =
    u"このゲームはオートセーブに対応しています。<br><br>このアイコンが表示されている間は<br>"
    u"電源を切らないでください。";

void Print(const String& text) {
  if (Config::PRINT) Log::Info(text);
}

}  // namespace

const String SplashForm::SOFTLABEL_CANCEL = u"ｷｬﾝｾﾙ";
const String SplashForm::ICLOUD_UPDATE_MESSAGE =
    u"別の端末でiCloudのセーブデータが更新されました。<br>"
    u"iCloudから受信すると現在のこの端末のデータに上書きされます。<br><br>"
    u"このまま続けてプレイした後にセーブをすると、"
    u"現在のデータがサーバーに上書きされます。";
const String SplashForm::ICLOUD_YES_RECEIVE = u"データを受信してこの端末に上書きする";
const String SplashForm::ICLOUD_NO_CONTINUE = u"このまま続けてプレイする";

SplashForm::SplashForm()
    : LibraryFormBase(FORMID_SPLASH),
      colorBG_(Graphics::GetColorOfRGB(0, 0, 0)),
      colorFont_(Graphics::GetColorOfRGB(255, 255, 255)),
      colorBold_(Graphics::GetColorOfRGB(30, 30, 30)) {}

String SplashForm::ToString() const { return u"SplashForm:" + String::FromInt(state_); }

bool SplashForm::Init() {
  LibraryFormBase::Init();
  ChangeState(STATE_SPLASHWAIT);
  SetSoftLabel(nullptr, nullptr, nullptr, nullptr);
  // The setting is shared by all drawing, so its old value is saved before it is switched off, and
  // Finish puts it back.
  saveAutoTextLayout_ = Graphics::IsAutoTextLayout();
  Graphics::SetAutoTextLayout(false);
  isInit_ = true;
  return true;
}

bool SplashForm::Finish() {
  LibraryFormBase::Finish();
  SetSoftLabel(u"", u"", nullptr, nullptr);
  // Without a prior Init there is no saved value, and restoring would overwrite the shared setting
  // with one that was never read.
  if (isInit_) Graphics::SetAutoTextLayout(saveAutoTextLayout_);
  return true;
}

// Resetting frame_ makes the limits in Update count from the start of each state: its first update
// sees f = 1.
void SplashForm::ChangeState(int32_t state) {
  frame_ = 0;
  state_ = state;
}

void SplashForm::SetTrophyData(int32_t trophyMax) {
  Trophy::SetData(trophyMax);
  // Takes effect only if set before STATE_TROPHYINIT runs; both conditions are needed to skip the
  // set-up.
  trophySkip_ = trophyMax == -1 && Config::DEBUG;
}

void SplashForm::Run() {
  // th_ is cleared after tagChange_ has been stored. UpdateResumeCheck reads tagChange_ only once
  // th_ is null, so this order has to stay.
  ScopeGuard done([this] { th_ = nullptr; });
  tagChange_ = SelkaPlugin::iCloudCheckUpdateSync();
}

// The states take the answer at this form's next Update without testing for RESULT_OPEN, so they
// rely on not being updated while the dialog is still open.
void SplashForm::OpenDialog(int32_t type, const String& message, const String& cmds, bool vertical,
                            bool dimmed) {
  dialogForm_ = New<DialogForm>(type, LT(MESSAGE), message, cmds, vertical);
  dialogForm_->SetDrawBG(dimmed);
  GetFormManager()->Push(Ptr<FormBase>(this), dialogForm_);
}

// Hands out an answer once. Clearing dialogForm_ lets the next state open a dialog of its own;
// left set, it would make that state believe it had already asked.
int32_t SplashForm::TakeDialogResult() {
  if (!dialogForm_) return DialogForm::RESULT_OPEN;
  const int32_t result = dialogForm_->result_;
  dialogForm_ = nullptr;
  return result;
}

void SplashForm::Ready() {
  GetFormManager()->ChangeCurrentForm(nextForm_, false);
  Pop();
}

bool SplashForm::Update() {
  LibraryFormBase::Update();
  // A copy, so the tests below keep this update's count.
  const int32_t f = ++frame_;
  // Read before the switch: a dialog opened during this update counts as asked only from the next
  // one.
  const bool asked = dialogForm_ != nullptr;
  switch (state_) {
    case STATE_SPLASHWAIT:
      if (f >= SPLASH_WAIT) {
        ChangeState(STATE_READY);
        Graphics::SetOutlineWidth(BOLD_OUTLINE);
      }
      break;
    case STATE_FADEIN:
      if (f >= FADE_MAX + 1) ChangeState(STATE_TROPHYINIT);
      break;
    case STATE_CHECKBROKEN:
      if (asked) {
        ChangeState(TakeDialogResult() == ui::Dialog::BUTTON_YES ? STATE_RESTORE : STATE_RESTART);
      } else {
        ChangeState(STATE_READY);
      }
      break;
    case STATE_TROPHYINIT:
      Print(u"trophySkip_(" + (trophySkip_ ? String(u"true") : String(u"false")) + u")");
      if (!trophySkip_) {
        Print(u"SelkaPlugin.TrophyInitialise[Start]");
        // Called directly from Update, so the time it takes is spent within this one update.
        Trophy::Initialise();
        Print(u"SelkaPlugin.TrophyInitialise[End]");
      }
      ChangeState(STATE_CHECKBROKEN);
      break;
    // These states only pass through. The arcade splash ends in STATE_CLOUDLOAD and so reaches
    // STATE_READY one update later.
    case STATE_CHECKSPACE:
    case STATE_CLOUDLOAD:
    case STATE_CLOUDWAIT:
      ChangeState(STATE_READY);
      break;
    case STATE_RESTART:
      if (asked) {
        // Any answer but yes leads to STATE_EXITGAME, whose dialog leads back here when closed.
        // The player goes round between the two until the answer is yes.
        ChangeState(TakeDialogResult() == ui::Dialog::BUTTON_YES ? STATE_READY : STATE_EXITGAME);
      } else {
        OpenDialog(ui::Dialog::DIALOG_YESNO, LT(DELETE_BROKEN), nullptr, false, true);
      }
      break;
    case STATE_RESTORE:
      if (asked) {
        TakeDialogResult();
        ChangeState(STATE_RESTART);
      } else {
        ChangeState(STATE_READY);
      }
      break;
    case STATE_AUTOSAVE:
      if (f >= AUTOSAVE_WAIT) ChangeState(STATE_READY);
      break;
    case STATE_READY:
      Ready();
      break;
    case STATE_EXITGAME:
      if (asked) {
        TakeDialogResult();
        ChangeState(STATE_RESTART);
      } else {
        OpenDialog(ui::Dialog::DIALOG_INFO, LT(END_GAME), nullptr, false, true);
      }
      break;
    case STATE_ARCADESPLASH:
      // Has no time limit of its own; it is asked again on each update until the splash reports
      // its end.
      if (SelkaPlugin::IsEndArcadeSplash()) {
        ChangeState(STATE_CLOUDLOAD);
        Graphics::SetOutlineWidth(BOLD_OUTLINE);
      }
      break;
    case STATE_RESUMECHECK:
      UpdateResumeCheck();
      break;
    default:
      break;
  }
  return true;
}

// The dialog is looked at first because th_ is already null while an answer is due; the other way
// round, a second dialog would open over the first. Yes removes all forms, and any other answer
// only closes this one.
void SplashForm::UpdateResumeCheck() {
  if (dialogForm_) {
    if (TakeDialogResult() == ui::Dialog::BUTTON_YES) {
      GetFormManager()->RemoveAllForms();
    } else {
      Pop();
    }
    return;
  }
  if (!th_) {
    if (tagChange_) {
      Print(u"STATE_RESUMECHECK    Change Dialog");
      OpenDialog(ui::Dialog::DIALOG_YESNO, LT(ICLOUD_UPDATE_MESSAGE),
                 LT(ICLOUD_YES_RECEIVE) + u"," + LT(ICLOUD_NO_CONTINUE), true, false);
    } else {
      Print(u"STATE_RESUMECHECK    No Change Pop");
      Pop();
    }
    return;
  }
  // Reached only while the check still runs. Cancelling lets go of the thread and closes the
  // screen without reading tagChange_.
  if (IsPushSoftLabel(SOFTLABEL_CANCEL, 0)) {
    th_ = nullptr;
    Pop();
  }
}

void SplashForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  const float w = static_cast<float>(view_ ? view_->GetGameWidth() : 0);
  const float h = static_cast<float>(view_ ? view_->GetGameHeight() : 0);
  g->FillRect(0, 0, w, h, colorBG_);
  // The corner stays hidden during the resume check and for frame_ 0 to 2 of the first state.
  if (state_ != STATE_RESUMECHECK && !(state_ == STATE_SPLASHWAIT && frame_ < CORNER_HIDDEN)) {
    if (Ptr<ui::Seb> mascot = Zudovave::Vedevevo()) mascot->Draw(g, w - 24, h - 8);
    // The text in the current colour, its outline in the given one.
    g->SetColor(colorFont_);
    g->DrawStringBold(LT(PREPARING), w - 48, h - 14, colorBold_,
                      Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
  }
  switch (state_) {
    case STATE_AUTOSAVE:
      g->PushFont(NOTICE_FONT);
      ui::TextLayout::Draw(g, LT(AUTOSAVE_NOTICE), w / 2, h / 2 - 12, colorFont_,
                           Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, false);
      g->PopFont();
      break;
    case STATE_RESUMECHECK:
      Zudovave::DrawConnectingAnim(g, static_cast<int32_t>(w / 2), static_cast<int32_t>(h / 2) + 12,
                                   false);
      break;
    case STATE_FADEIN:
      // Drawn last, so the black cover lies over the corner as well. Its opacity goes from 255
      // towards 0 as frame_ nears FADE_MAX.
      g->FillRect(
          0, 0, w, h,
          Graphics::GetColorOfRGB(0, 0, 0, graph::Graph::Easing(OPAQUE, 0, FADE_MAX, frame_, 0)));
      break;
    default:
      break;
  }
}

}  // namespace selka::tessel::form
