// The helper library's start-up, diagnostics and the texts and durations that need no drawing.

#include <string>

#include "game/ext/lib.h"
#include "library/app/dialog.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/j_random.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::ext::util {

namespace {

using selka::common::cfg::Config;
using selka::tessel::util::StringUtil;

// Gives the rest of the game a weak link to its host object, shared direction and sine tables, one
// random generator, debug logging, and text and duration helpers. Setup stores the link that
// apdat() later reads, so it has to run before code that dereferences the host. The anchor and
// time helpers each write into one static array and hand that back, so a result is good only until
// the next call of the same helper. GetTimeStr builds on GetTimeSplit and adds separators by
// language.
constexpr int32_t SECONDS_PER_HOUR = 3600;
constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr int64_t GC_PAUSE_MILLIS = 100;

// The two-digit field of a duration text.
String TwoDigits(int32_t value) { return StringUtil::FormatString(value, 2, u'0'); }

}  // namespace

namespace {
// Never destroyed, so that a late reader at exit finds an empty link rather than a freed one.
Weak<LibHost>& GameObject() {
  static auto* apdat = new Weak<LibHost>();
  return *apdat;
}
}  // namespace

// Returns null until Setup has run and again once the host is gone, because the link is weak and
// does not keep the host alive.
Ptr<LibHost> Lib::apdat() { return GameObject().Get(); }

void Lib::Setup(Ptr<LibHost> apdat) { GameObject() = apdat; }

// Steps are {x, y} with y growing downwards, in the same order as DIR_STR, so one index serves
// both. Adding 2 modulo 4 gives the opposite direction: 1 is RIGHT, 3 is LEFT.
const Array<Array<int32_t>>& Lib::DIR_LIST() {
  static const Array<Array<int32_t>> list = Array<Array<int32_t>>::Of({
      Array<int32_t>::Of({0, -1}),
      Array<int32_t>::Of({1, 0}),
      Array<int32_t>::Of({0, 1}),
      Array<int32_t>::Of({-1, 0}),
  });
  return list;
}

const Array<String>& Lib::DIR_STR() {
  static const Array<String> names = Array<String>::Of({u"UP", u"RIGHT", u"DOWN", u"LEFT"});
  return names;
}

const Array<int32_t>& Lib::sin_angle() {
  static const Array<int32_t> table = [] {
    Array<int32_t> t(91);
    for (int32_t d = 0; d <= 90; ++d) {
      // Sine scaled by 10000 and rounded, one entry per whole degree: entry 30 holds 5000 and
      // entry 90 holds 10000. Angles outside 0 to 90 must be folded into that range before
      // indexing.
      t[d] = static_cast<int32_t>(std::lround(std::sin(d * M_PI / 180.0) * 10000.0));
    }
    return t;
  }();
  return table;
}

java::util::JRandom& Lib::random() {
  // Never destroyed: workers may still draw while the program exits.
  static java::util::JRandom* generator = new java::util::JRandom();
  return *generator;
}

void Lib::Log(const String& str) {
  if (!Config::DEBUG) return;
  selka::tessel::util::Log::DebugLog(str.IsNull() ? String(u"") : str);
}

void Lib::Log(Ptr<Object> obj) { Log(obj ? obj->ToString() : String(u"")); }

void Lib::Log(int64_t val) { Log(String::FromInt(val)); }

void Lib::ShowDialog(const String& str) {
  Ref<selka::tessel::ui::Dialog> dialog =
      New<selka::tessel::ui::Dialog>(selka::tessel::ui::Dialog::DIALOG_INFO, u"ｴﾗｰ");
  dialog->SetText(str);
  dialog->Show();
}

// Blocks the calling thread for about 100 milliseconds, so it does not belong in per-frame work.
void Lib::Gc() {
  java::lang::JSystem::Gc();
  java::lang::JThread::Yield();
  try {
    java::lang::JThread::Sleep(GC_PAUSE_MILLIS);
  } catch (const Exception&) {
    // An interrupted pause only ends early.
  }
}

Ptr<java::util::Vector<Object>> Lib::lifeImg_() {
  static auto* list = new Ref<java::util::Vector<Object>>(New<java::util::Vector<Object>>());
  return *list;
}

void Lib::BeginSample(const String&) {}
void Lib::EndSample() {}
void Lib::AddLifeImage(Ptr<ResourceManager>) {}
void Lib::AllUnuseImage() {}
void Lib::LifeImgSubLife() {}
bool Lib::IsInstalledApplication(const String&) { return true; }

String Lib::GetYesNoStr(bool flag) { return flag ? String(u"NO") : String(u"YES"); }

String Lib::GetEraseTagStr(const String& value, const String& args) {
  // Arguments go in before the tags come out, so markup inside an argument is stripped too.
  const String filled = StringUtil::Replace(value, args);
  if (filled.IsNull()) return filled;
  std::u16string out;
  bool inTag = false;
  for (int32_t i = 0; i < filled.Length(); ++i) {
    const char16_t c = filled[i];
    // "<b>Hi</b>" becomes "Hi". A '<' that is never closed drops the rest of the text, and a stray
    // '>' is dropped by itself.
    if (c == u'<') {
      inTag = true;
    } else if (c == u'>') {
      inTag = false;
    } else if (!inTag) {
      out.push_back(c);
    }
  }
  return String::FromUtf16(out);
}

Array<int32_t> Lib::GetAnchorPos(int32_t x, int32_t y, int32_t objW, int32_t objH, int32_t anchor) {
  static const Array<int32_t> anchor_tmp(2);
  // Bits 2 and 4 shift x by half or all of the width, 32 and 64 do the same for y with the height.
  // With no bit set the point stays the top left corner. For x = 100, objW = 31 and bit 2, x
  // becomes 100 - 15 = 85.
  if ((anchor & 2) != 0) {
    x -= objW / 2;
  } else if ((anchor & 4) != 0) {
    x -= objW;
  }
  if ((anchor & 32) != 0) {
    y -= objH / 2;
  } else if ((anchor & 64) != 0) {
    y -= objH;
  }
  anchor_tmp[0] = x;
  anchor_tmp[1] = y;
  return anchor_tmp;
}

Array<int32_t> Lib::GetTimeSplit(int64_t time) {
  static const Array<int32_t> getTimeSplit_(3);
  // A negative time counts as zero. 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
  if (time < 0) time = 0;
  const int64_t hours = time / SECONDS_PER_HOUR;
  const int64_t minutes = (time - hours * SECONDS_PER_HOUR) / SECONDS_PER_MINUTE;
  getTimeSplit_[0] = static_cast<int32_t>(hours);
  getTimeSplit_[1] = static_cast<int32_t>(minutes);
  getTimeSplit_[2] = static_cast<int32_t>(time % SECONDS_PER_MINUTE);
  return getTimeSplit_;
}

String Lib::GetTimeStr(int64_t time) {
  const Array<int32_t> split = GetTimeSplit(time);
  const int32_t hours = split[0];
  const int32_t minutes = split[1];
  const int32_t seconds = split[2];
  const bool japanese = selka::tessel::util::Language::Japanese();
  String text = u"";
  if (hours > 0) text = text + String::FromInt(hours) + (japanese ? String(u"時間") : String(u":"));
  // Minutes also appear when they are zero but hours are shown, which keeps the fields readable:
  // 3600 gives "1:00:00", while 59 gives just "59".
  if (hours > 0 || minutes > 0) {
    text = text + TwoDigits(minutes) + (japanese ? String(u"分") : String(u":"));
  }
  text = text + TwoDigits(seconds);
  if (japanese) text = text + u"秒";
  return text;
}

}  // namespace marrowtide::ext::util
