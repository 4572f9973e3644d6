/*
 * Sends log text to the console, to a listener and to the preferences. Info and Error build their
 * line with GetThrowableLog and print it through WriteConsole; Error then passes it to Notify. The
 * persistent log lives under one preference key and is touched only on the UI thread. The
 * draw-call and mesh logs run from Start through Add to End, and their contents stay until the
 * next Start.
 */
#include "library/util/log.h"

#include <iostream>
#include <mutex>

#include "library/app/i_application.h"
#include "library/core/shared.h"
#include "library/io/player_prefs.h"
#include "library/util/config.h"

namespace selka::tessel::util {

using selka::common::cfg::Config;
using selka::tessel::io::PlayerPrefs;
using selka::tessel::ui::IApplication;

namespace {

constexpr std::string_view kExceptionSuffix = "Exception";
constexpr std::string_view kErrorSuffix = "Error";

Shared<Ref<LogListener>>& Listener() {
  static Shared<Ref<LogListener>> listener;
  return listener;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

String FullText(const Exception* t) { return t->ToString(); }

void Notify(const String& line) {
  // The local handle keeps the listener alive during the call, even if SetListener replaces it
  // meanwhile.
  if (Ref<LogListener> listener = Listener().Get()) listener->OnRecvLog(line);
}

}  // namespace

void Log::WriteConsole(const std::string& line) {
  // One lock for all callers, so that lines from different threads do not mix.
  static std::mutex console;
  std::lock_guard lock(console);
  std::cerr << line << '\n';
}

void Log::Print(const String& text) {
  if (Config::PRINT) WriteConsole(text.ToUtf8());
}

void Log::Println(const String& text) {
  if (Config::PRINT) WriteConsole(text.ToUtf8());
}

void Log::DebugLog(const String& text) { WriteConsole(text.ToUtf8()); }

void Log::DebugLog(const Exception* t) {
  if (t != nullptr && Config::PRINT) WriteConsole(FullText(t).ToUtf8());
}

String Log::GetThrowableName(const Exception* t) {
  if (t == nullptr) return u"";
  std::string_view name = t->TypeName();
  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    name = name.substr(dot + 1);
  }
  // The order matters: FooErrorException shrinks to Foo, but FooExceptionError only to
  // FooException.
  if (EndsWith(name, kExceptionSuffix)) name.remove_suffix(kExceptionSuffix.size());
  if (EndsWith(name, kErrorSuffix)) name.remove_suffix(kErrorSuffix.size());
  return String::FromUtf8(name);
}

String Log::GetThrowableLog(const String& text, const Exception* t) {
  if (t == nullptr) return text;
  // Only a null text gives the bare name; an empty one still gets the colon, as in "IllegalFile:".
  if (text.IsNull()) return GetThrowableName(t);
  return GetThrowableName(t) + u":" + text;
}

String Log::Info(const String& text, const Exception* t) {
  const String line = GetThrowableLog(text, t);
  if (Config::PRINT) {
    if (!line.IsNull()) WriteConsole(line.ToUtf8());
    if (t != nullptr) WriteConsole(FullText(t).ToUtf8());
  }
  // The line is returned even when nothing was printed.
  return line.IsNull() ? String(u"") : line;
}

String Log::Info(const Exception* t) {
  DebugLog(t);
  return u"";
}

String Log::Error(const String& text, const Exception* t) {
  const String result = Info(text, t);
  // Built again instead of reusing `result`, in which Info has already turned a null line into an
  // empty one.
  Notify(GetThrowableLog(text, t));
  return result;
}

String Log::Error(const Exception* t) {
  DebugLog(t);
  if (t != nullptr) Notify(FullText(t));
  return u"";
}

void Log::SetListener(Ref<LogListener> listener) { Listener().Set(std::move(listener)); }

void Log::Write(const String& text) {
  IApplication::RunOnUiThread(
      [text] {
        // Read, append and store happen in one UI-thread task, so entries written from several
        // threads do not overwrite each other.
        const String old = PlayerPrefs::GetString(PREF_LOG, String(u""));
        const bool ended =
            !text.IsNull() && !text.IsEmpty() && text.CharAt(text.Length() - 1) == u'\n';
        // Each entry ends in exactly one added or existing line break: "a" is stored as "a\n",
        // "b\n" as it is.
        const String entry = ended ? text : text + u"\n";
        PlayerPrefs::SetString(PREF_LOG, old + entry);
        PlayerPrefs::Save();
      },
      true);
  Info(text);
}

String Log::Read() {
  String log;
  // The task writes into a local variable, so the call must not return before it has run.
  IApplication::RunOnUiThread([&log] { log = PlayerPrefs::GetString(PREF_LOG, String(u"")); },
                              true);
  return log;
}

void Log::Delete() {
  IApplication::RunOnUiThread(
      [] {
        PlayerPrefs::DeleteKey(PREF_LOG);
        PlayerPrefs::Save();
      },
      true);
}

void Log::StartLogDrawCall() {
  // Emptied before the flag goes up. This also empties the map that an earlier EndLogDrawCall
  // handed out, so a caller who wants to keep the figures must copy them.
  drawCallLog_.clear();
  IsLoggingDrawCall = true;
}

void Log::AddLogDrawCall(const String& name, int32_t count) {
  if (name.IsNull()) return;
  // A new name starts at 0, so counts of 3 and 2 for one name leave 5.
  drawCallLog_[name] += count;
}

String Log::ImageEntryName(const String& imageName) {
  if (imageName.IsNull() || imageName.IsEmpty()) return u"unknown";
  return imageName;
}

std::map<String, int32_t>& Log::EndLogDrawCall() {
  IsLoggingDrawCall = false;
  return drawCallLog_;
}

void Log::StartLogMesh() {
  meshLog_.clear();
  IsLoggingMesh = true;
}

void Log::AddLogMesh(const String& imageName, float x, float y, float z) {
  meshLog_.push_back({ImageEntryName(imageName), x, y, z});
}

// The returned reference is to the live list, which the next StartLogMesh clears.
std::vector<Log::MeshLog>& Log::EndLogMesh() {
  IsLoggingMesh = false;
  return meshLog_;
}

}  // namespace selka::tessel::util
