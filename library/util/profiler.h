#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace selka::tessel::util {

// The developers' in-game profiler. Code brackets work in named samples, which nest into a tree,
// each with a stopwatch and a call count; once a frame the frame times are folded into sums, and
// once a second the sums become rows of "name (calls per frame)" and "ms per frame", drawn as a
// translucent overlay while the profiler is visible. `Normal` mode books a sample's children into
// its time (less the profiler's own bookkeeping), `Unit` only its own time, and `Flat` its own
// time with every sample at the top level, merged by name.
//
// Off until switched on; while off every hook is one flag test. UI thread only.
class Profiler {
 public:
  enum class Modes : int32_t { Normal = 0, Unit = 1, Flat = 2 };

  // Holds the answer of BeginSample and closes the sample at the end of the block that opened it.
  struct Controller {
    bool Enabled = false;
    void Dispose();
  };

  // A high-resolution stopwatch in nanosecond ticks.
  class Stopwatch {
   public:
    static constexpr int64_t Frequency = 1000000000;
    void Start();
    void Stop();
    void Reset();
    int64_t ElapsedTicks() const;
    bool IsRunning() const { return running_; }

   private:
    bool running_ = false;
    int64_t start_ = 0;
    int64_t elapsed_ = 0;
  };

  // One sample.
  struct Record {
    explicit Record(String name) : name_(std::move(name)) {}
    // The record of `name` among the children, made when it is first opened.
    Record& Child(const String& name, int32_t rank);

    String name_;
    Stopwatch timer_;
    int32_t call_ = 0;
    // The children in the order first opened, and an index by name.
    std::vector<std::unique_ptr<Record>> childs_;
    std::unordered_map<String, Record*> index_;
    int32_t rank_ = 0;
    int64_t subTicks_ = 0;
    int64_t secondTicks_ = 0;
    int32_t secondCount_ = 0;
    double Time = 0;
    int32_t Count = 0;
  };

  static bool Enabled();
  static void SetEnabled(bool value);
  static bool Visible();
  static void SetVisible(bool value);
  static Modes Mode();
  static void SetMode(Modes value);
  // The overlay rows of the last second: indent, name with calls, time with unit, name, time.
  static Array<Array<String>> Logs();
  static void SetLogs(Array<Array<String>> logs);

  static void Reset();
  // Steps the developer's key through hidden, then each mode enabled and stopped, then hidden.
  static void ChangePattern();
  // Before naming a sample costs time: keeps that cost out of the enclosing sample.
  static void ReadySample();
  static bool BeginSample(const String& name);
  static void EndSample();
  static void FrameUpdate();
  static void SecondUpdate();
  static void Draw(Ptr<ui::Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height);
  // The ms per frame of every row named `name`, added up.
  static double GetSampleTime(const String& name);

  // The top-level records, for inspection.
  static const Record& Root();

 private:
  static void Preamble();
  static void BookOverhead(Record* closed);
};

// The percentage of a long transfer, written by the transfer and read by its screen.
struct Progress {
  std::atomic<int32_t> Value{0};
};

}  // namespace selka::tessel::util
