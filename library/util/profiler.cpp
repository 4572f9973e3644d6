/*
 * Times nested named samples and turns them into the text rows of an overlay. BeginSample finds or
 * makes a record under the innermost open one and starts its timer, and EndSample closes the
 * innermost. FrameUpdate folds the timers into sums, SecondUpdate averages these over the frames
 * counted and rebuilds the rows, and Draw and GetSampleTime read only those rows. All state lives
 * in file-level variables, so there is one profiler per process. FrameUpdate also empties the
 * stack of open samples, so it belongs between frames, when no sample is open.
 */
#include "library/util/profiler.h"

#include <algorithm>
#include <string>

#include "host/clock/clock.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using java::lang::JRuntime;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;

namespace {

constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr int kRowTexts = 5;
constexpr double kMinimumTime = 0.01;
constexpr double kSingleCallTime = 1.0;
constexpr int kTimeFigures = 3;
constexpr int kTimeDecimals = 2;
constexpr int kLeftColumn = 10;
constexpr int kColumnGap = 30;
constexpr int kBytesPerKilobyte = 1024;

// Visits a record before its children. The record passed in is not visited itself, so calling this
// on the root skips the root.
template <typename F>
void DepthFirst(Profiler::Record& record, F visit) {
  for (auto& child : record.childs_) {
    visit(*child);
    DepthFirst(*child, visit);
  }
}

// Records with calls this second, each followed by its children; a record without calls hides
// its children too.
void CollectCalled(Profiler::Record& record, std::vector<Profiler::Record*>& out) {
  for (auto& child : record.childs_) {
    if (child->call_ < 1) continue;
    out.push_back(child.get());
    CollectCalled(*child, out);
  }
}

String ModeName(Profiler::Modes mode) {
  switch (mode) {
    case Profiler::Modes::Normal:
      return u"Normal";
    case Profiler::Modes::Unit:
      return u"Unit";
    case Profiler::Modes::Flat:
      return u"Flat";
  }
  return u"";
}

// The profiler's state: the top-level records are the children of `root_`.
Profiler::Record root_{u""};
// The open samples, innermost last. These are plain pointers into records owned by the tree, so
// the stack must not be used once the tree is cleared.
std::vector<Profiler::Record*> stacks_;
Profiler::Stopwatch stopwatch_;
Array<Array<String>> logs_ = Array<Array<String>>(0);
bool visible_ = false;
bool enabled_ = false;
Profiler::Modes mode_ = Profiler::Modes::Normal;
// Tells BeginSample that ReadySample has already run the preamble for it.
bool readySample_ = false;

}  // namespace

bool Profiler::Enabled() { return enabled_; }
bool Profiler::Visible() { return visible_; }
Profiler::Modes Profiler::Mode() { return mode_; }
Array<Array<String>> Profiler::Logs() { return logs_; }
void Profiler::SetLogs(Array<Array<String>> logs) { logs_ = std::move(logs); }
const Profiler::Record& Profiler::Root() { return root_; }

// Starting a running stopwatch keeps the earlier start time, so no time already measured is lost.
void Profiler::Stopwatch::Start() {
  if (running_) return;
  running_ = true;
  start_ = host::MonotonicNanos();
}

void Profiler::Stopwatch::Stop() {
  if (!running_) return;
  elapsed_ += host::MonotonicNanos() - start_;
  running_ = false;
}

void Profiler::Stopwatch::Reset() {
  running_ = false;
  elapsed_ = 0;
}

int64_t Profiler::Stopwatch::ElapsedTicks() const {
  return elapsed_ + (running_ ? host::MonotonicNanos() - start_ : 0);
}

// The rank is set only when the record is made. Records are held by unique_ptr, so the pointers in
// the index and on the stack stay valid while the list of children grows.
Profiler::Record& Profiler::Record::Child(const String& name, int32_t rank) {
  if (auto found = index_.find(name); found != index_.end()) return *found->second;
  childs_.push_back(std::make_unique<Record>(name));
  Record& child = *childs_.back();
  child.rank_ = rank;
  index_[name] = &child;
  return child;
}

// Clearing the flag makes a second call harmless; otherwise it would close the enclosing sample.
void Profiler::Controller::Dispose() {
  if (!Enabled) return;
  EndSample();
  Enabled = false;
}

// The switch is set before Reset because FrameUpdate does nothing while disabled. Switching off
// skips the reset, so the last rows stay on display.
void Profiler::SetEnabled(bool value) {
  enabled_ = value;
  if (value) Reset();
}

void Profiler::SetVisible(bool value) {
  visible_ = value;
  if (value) Reset();
}

void Profiler::SetMode(Modes value) {
  mode_ = value;
  Reset();
}

// While enabled, FrameUpdate empties the stack before the records it points at are destroyed. The
// index holds pointers to the same records and has to go with them.
void Profiler::Reset() {
  FrameUpdate();
  root_.childs_.clear();
  root_.index_.clear();
  logs_ = Array<Array<String>>(0);
}

void Profiler::ChangePattern() {
  if (!visible_) {
    SetVisible(true);
    SetEnabled(true);
    SetMode(Modes::Normal);
  } else if (enabled_) {
    SetEnabled(false);
  } else if (mode_ == Modes::Normal) {
    SetMode(Modes::Unit);
    SetEnabled(true);
  } else if (mode_ == Modes::Unit) {
    SetMode(Modes::Flat);
    SetEnabled(true);
  } else {
    SetVisible(false);
    SetMode(Modes::Normal);
  }
}

// In Normal mode the enclosing sample keeps running and the overhead is measured apart, to be
// subtracted later. In the other modes the enclosing sample is paused until EndSample restarts it.
void Profiler::Preamble() {
  if (mode_ == Modes::Normal) {
    stopwatch_.Start();
  } else if (!stacks_.empty()) {
    stacks_.back()->timer_.Stop();
  }
}

void Profiler::ReadySample() {
  if (!enabled_) return;
  Preamble();
  readySample_ = true;
}

// The profiler's own time since the overhead stopwatch started is taken off every open sample
// and off the one just closed.
void Profiler::BookOverhead(Record* closed) {
  stopwatch_.Stop();
  const int64_t overhead = stopwatch_.ElapsedTicks();
  for (Record* open : stacks_) open->subTicks_ += overhead;
  if (closed != nullptr) closed->subTicks_ += overhead;
  stopwatch_.Reset();
}

bool Profiler::BeginSample(const String& name) {
  if (!readySample_) {
    if (!enabled_) return false;
    Preamble();
  }
  readySample_ = false;
  const bool topLevel = mode_ == Modes::Flat || stacks_.empty();
  Record& parent = topLevel ? root_ : *stacks_.back();
  Record& record = parent.Child(name, topLevel ? 0 : parent.rank_ + 1);
  // Booked before the new record is pushed: its timer has not started, so there is no overhead to
  // take off it.
  if (mode_ == Modes::Normal) BookOverhead(nullptr);
  record.timer_.Start();
  record.call_++;
  stacks_.push_back(&record);
  return true;
}

void Profiler::EndSample() {
  // The stack may be empty because FrameUpdate or Reset dropped the sample in the meantime.
  if (!enabled_ || stacks_.empty()) return;
  if (mode_ == Modes::Normal) stopwatch_.Start();
  Record* closed = stacks_.back();
  closed->timer_.Stop();
  stacks_.pop_back();
  if (mode_ == Modes::Normal) {
    BookOverhead(closed);
  } else if (!stacks_.empty()) {
    // In Flat mode a sample nested in one of the same name shares its record, so this restarts the
    // timer just stopped.
    stacks_.back()->timer_.Start();
  }
}

void Profiler::FrameUpdate() {
  if (!enabled_) return;
  DepthFirst(root_, [](Record& r) {
    // A sample still open is cut off here with its time so far. With 5,000,000 ticks on the timer
    // and 200,000 of overhead, 4,800,000 are added.
    r.secondTicks_ += r.timer_.ElapsedTicks() - r.subTicks_;
    r.subTicks_ = 0;
    // Counted for records without calls too, so the results are averages per frame, not per call.
    r.secondCount_ += 1;
    r.timer_.Reset();
  });
  stacks_.clear();
}

void Profiler::SecondUpdate() {
  if (!enabled_) return;
  std::vector<Record*> called;
  CollectCalled(root_, called);
  std::vector<Array<String>> rows;
  for (Record* r : called) {
    const int64_t total = r->secondTicks_ + r->timer_.ElapsedTicks();
    r->Time = 0;
    r->Count = 0;
    if (r->secondCount_ >= 1) {
      // 120,000,000 ticks over 60 frames are 2,000,000 per frame, or 2 ms. The call count is a
      // whole division: 150 calls over 60 frames give 2, and 30 give 0.
      r->Time = static_cast<double>(total / r->secondCount_) / Stopwatch::Frequency * 1000;
      r->Count = r->call_ / r->secondCount_;
    }
    r->secondTicks_ = 0;
    r->secondCount_ = 0;
    r->call_ = 0;
    // Comes after the sums are cleared, so a skipped record starts afresh too. A record called in
    // fewer than all frames needs at least 1 ms: with a count of 0, 0.5 ms is dropped and 1.5 ms
    // is shown.
    if (r->Time < kMinimumTime || (r->Count < 1 && r->Time < kSingleCallTime)) continue;
    // Empty at rank 0, which is how Draw recognises a top-level row.
    const String indent = String::FromUtf16(std::u16string(r->rank_, kIdeographicSpace));
    const String time = Extensions::ToString(r->Time, kTimeFigures, kTimeDecimals);
    Array<String> row(kRowTexts);
    row[0] = indent;
    row[1] = indent + r->name_ + u" (" + String::FromInt(r->Count) + u")";
    row[2] = time + u" ms ";
    row[3] = r->name_;
    row[4] = time;
    rows.push_back(row);
  }
  Array<Array<String>> logs(static_cast<int32_t>(rows.size()));
  for (size_t i = 0; i < rows.size(); i++) logs[static_cast<int32_t>(i)] = rows[i];
  logs_ = logs;
}

// Several rows can share a name under different parents. The sum uses the times as displayed, and
// a name without a row gives 0.
double Profiler::GetSampleTime(const String& name) {
  double sum = 0;
  for (const Array<String>& row : logs_) {
    if (row[3] == name) sum += std::strtod(row[4].ToUtf8().c_str(), nullptr);
  }
  return sum;
}

void Profiler::Draw(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Drawing is not profiled: the open sample's timer and the switch are put back afterwards.
  Record* open = stacks_.empty() ? nullptr : stacks_.back();
  const bool wasTiming = open != nullptr && open->timer_.IsRunning();
  if (open != nullptr) open->timer_.Stop();
  const bool wasEnabled = enabled_;
  // Samples opened by the drawing calls below become no-ops while this is off.
  enabled_ = false;

  const int32_t grey = wasEnabled ? 255 : 230;
  g->SetColor(0, 0, 0, 128);
  g->FillRect(x, y, width, height);
  const int32_t rows = logs_.Length();
  // A row takes 10 units, 9 of text and 1 of gap, and the header line another 10: 20 rows in a
  // height of 210 give a unit of 1. More rows shrink the text, and the display scale caps it.
  const float fitted = static_cast<float>(height) / static_cast<float>(10 * rows + 10);
  const float unit = std::min(fitted, static_cast<float>(IApplication::GetScaleRatio(false)) / 100);
  const int32_t fontSize = static_cast<int32_t>(9 * unit);
  const int32_t lineGap = static_cast<int32_t>(unit);
  g->PushFont(fontSize);

  int32_t nameWidth = 0;
  for (const Array<String>& row : logs_) nameWidth = std::max(nameWidth, g->StringWidth(row[1]));
  // Long names may not push the time column out of the panel, so its width is reserved first.
  nameWidth = std::min(nameWidth, width - g->StringWidth(u"000.00 ms") - kColumnGap);

  g->SetColor(255, 128, 255);
  g->DrawString(ModeName(mode_) + (wasEnabled ? String(u"") : String(u" [stop]")), kLeftColumn,
                y + 1);
  Ptr<JRuntime> runtime = JRuntime::GetRuntime();
  const int64_t freeKb = runtime->FreeMemory() / kBytesPerKilobyte;
  const int64_t totalKb = runtime->TotalMemory() / kBytesPerKilobyte;
  g->SetColor(255, 255, 255);
  g->DrawString(String::FromInt(freeKb) + u"/" + String::FromInt(totalKb) + u" kb", x + width,
                y + 1, Graphics::ANCHOR_RIGHT);

  const int32_t halfGap = lineGap / 2;
  int32_t line = y + 1 + fontSize + lineGap;
  for (int32_t i = 0; i < rows; i++, line += fontSize + lineGap) {
    const Array<String>& row = logs_[i];
    if (i % 2 == 0) {
      g->SetColor(0, 0, 0, 64);
      g->FillRect(x, line - halfGap, width, fontSize + 2 * halfGap);
    }
    const bool topLevel = row[0].IsEmpty();
    if (topLevel && mode_ == Modes::Normal) {
      g->SetColor(0, 255, 255);
    } else if (topLevel && mode_ == Modes::Unit) {
      g->SetColor(255, 255, 0);
    } else {
      g->SetColor(grey, grey, grey);
    }
    g->DrawString(row[1], kLeftColumn, line);
    g->DrawString(row[2], nameWidth + kColumnGap, line);
  }

  g->PopFont();
  enabled_ = wasEnabled;
  // Restarted only if it was running, so a paused sample stays paused.
  if (wasTiming) open->timer_.Start();
}

}  // namespace selka::tessel::util
