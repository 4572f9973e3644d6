// Small services of the game object: the language tests, the high scores and the error log kept
// in the system save, adding screens, and the setting queries.

#include "game/ext/lib.h"
#include "game/state/app_data.h"
#include "game/state/game_parts.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/io/property.h"
#include "library/lang/language.h"
#include "library/service/http.h"
#include "library/util/config.h"

namespace marrowtide::main {

using selka::common::cfg::Config;
using selka::tessel::util::Language;

namespace {

constexpr char16_t CODE_JAPANESE[] = u"ja-JP";
constexpr char16_t CODE_ENGLISH[] = u"en-US";
constexpr char16_t CODE_SIMPLIFIED_CHINESE[] = u"zh-CN";
constexpr char16_t CODE_TRADITIONAL_CHINESE[] = u"zh";
constexpr char16_t CODE_KOREAN[] = u"ko";
// Codes of packs that are no language of their own begin with this.
constexpr char16_t CODE_PSEUDO_PREFIX = u'*';
constexpr int64_t GC_PAUSE_MS = 100;
constexpr char16_t CONNECTION_ADVICE[] = u"通信を許可し電波状況\nを確認して下さい";
constexpr int32_t VIEW_MODE_ON = 0;
constexpr int32_t TIME_EFFECT_ON = 1;

bool IsLanguage(const char16_t* code) {
  return Language::GetLanguageCode() == String::FromUtf16(code);
}

}  // namespace

bool AppData::isEN() const { return IsLanguage(CODE_ENGLISH); }
bool AppData::isSC() const { return IsLanguage(CODE_SIMPLIFIED_CHINESE); }
bool AppData::isTC() const { return IsLanguage(CODE_TRADITIONAL_CHINESE); }
bool AppData::isKO() const { return IsLanguage(CODE_KOREAN); }

bool AppData::isThirdLanguage() {
  const String code = Language::GetLanguageCode();
  if (code.IsNull() || code.IsEmpty()) return false;
  if (code == String(CODE_JAPANESE) || code == String(CODE_ENGLISH)) return false;
  return code.CharAt(0) != CODE_PSEUDO_PREFIX;
}

int64_t AppData::GetHighScore() { return sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }
void AppData::SetHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_HIGHSCORE] = score; }
int64_t AppData::GetNetHighScore() { return sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE]; }
void AppData::SetNetHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE] = score; }
int64_t AppData::GetMoneyHighScore() { return sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE]; }
void AppData::SetMoneyHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = score; }
int64_t AppData::GettMoneyNetHighScore() { return sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE]; }
void AppData::SettMoneyNetHighScore(int64_t score) {
  sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE] = score;
}

// The log is for the support desk; losing one line to a failed write must not stop the game.
void AppData::AddErrorLog(const String& log) {
  String text = sysSave_->strs[SYSSAVES_ERROR] + log;
  if (text.Length() > ERROR_LOG_MAX) {
    text =
        String::FromUtf16(text.View().substr(static_cast<size_t>(text.Length() - ERROR_LOG_MAX)));
  }
  sysSave_->strs[SYSSAVES_ERROR] = text;
  try {
    SaveSystem();
  } catch (const Exception&) {
  }
  if (Config::PRINT) ext::util::Lib::Log(log);
}

String AppData::GetHttpErrorText() {
  const String text = selka::tessel::io::Http::GetErrorText();
  if (!text.IsNull()) return text;
  return Language::TranslateText(CONNECTION_ADVICE, false);
}

bool AppData::FormAdd(Ptr<selka::tessel::form::FormBase> form) {
  return selka::tessel::form::FormManagerBase::GetInstance()->Push(form);
}

bool AppData::IsViewMode() { return sysSave_->ints[SYSSAVEI_VIEW_MODE] == VIEW_MODE_ON; }

bool AppData::IsTimeEffectEnable() { return save_->ints[SAVEI_QUALITY] == TIME_EFFECT_ON; }

void AppData::Gc() {
  java::lang::JSystem::Gc();
  java::lang::JThread::Yield();
  try {
    java::lang::JThread::Sleep(GC_PAUSE_MS);
  } catch (const java::lang::InterruptedException&) {
  }
  java::lang::JThread::Yield();
}

// The carpenters of the crew who are free to build: not in the fighting force, not at work in
// the port. The walkers know their crew and their work.
Ref<java::util::Vector<game::Human>> AppData::GetShipInCarpenter() {
  return GameParts::Hook(GameParts::Get().freeCarpenters, "GameParts::freeCarpenters")(humans_);
}

}  // namespace marrowtide::main
