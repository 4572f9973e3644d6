/*
 * Builds a new dialog on each call, worded for the current language, and turns the pressed button
 * into a bool. Nothing is remembered between calls, so the caller counts the repeats.
 */
#include "library/service/connection_retry.h"

#include "library/app/dialog.h"
#include "library/core/java/lang/j_thread.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::system {

namespace {

constexpr char16_t TITLE_JA[] = u"接続確認";
constexpr char16_t TITLE_EN[] = u"Connection";
constexpr char16_t COMMANDS_JA[] = u"再接続,中止";
constexpr char16_t COMMANDS_EN[] = u"Retry,Cancel";
constexpr int64_t PAUSE_MILLIS = 500;

}  // namespace

bool AskConnectionRetry(int32_t shown, const String& messageJa, const String& messageEn) {
  using common::cfg::Config;
  using ui::Dialog;
  // Sleeps on the calling thread: with shown 0 the box opens at once, with 1 or more it comes 500
  // ms later.
  if (shown > 0) java::lang::JThread::Sleep(PAUSE_MILLIS);
  const bool ja = util::Language::Japanese();
  Ref<Dialog> dialog = New<Dialog>(Config::GUI_DIALOG ? Dialog::DIALOG_ERROR : Dialog::DIALOG_YESNO,
                                   ja ? String(TITLE_JA) : String(TITLE_EN));
  dialog->SetText(ja ? messageJa : messageEn);
  if (Config::GUI_DIALOG) {
    dialog->Show();
    return false;
  }
  // The comma separates the labels, so no label can contain one itself.
  dialog->SetButtons(util::StringUtil::Split(ja ? String(COMMANDS_JA) : String(COMMANDS_EN), u","));
  return dialog->ShowSelection() == Dialog::BUTTON_YES;
}

}  // namespace selka::tessel::system
