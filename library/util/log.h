#pragma once

#include <atomic>
#include <map>
#include <vector>

#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::util {

// Receives the text of every error line, whatever `Config::PRINT` says: an application registers
// one to keep or send its errors.
class LogListener {
 public:
  virtual ~LogListener() = default;
  virtual void OnRecvLog(const String& log) = 0;
};

// The logging of the library and the game. `Info` and `Error` build one line from a text and an
// exception and print it on the debug console (standard error) only while `Config::PRINT` is on,
// so a release build prints nothing; errors also go to the registered listener. Beside the
// console there are a persistent log in the preferences, which survives a crash, and two logs
// that the drawing engine fills while a developer has them on: draw calls by image or material,
// and where each mesh was drawn.
class Log {
 public:
  struct MeshLog {
    String Image;
    float X = 0;
    float Y = 0;
    float Z = 0;
  };

  static constexpr const char16_t PREF_LOG[] = u"@PREF_LOG";

  // One console entry each, while PRINT is on.
  static void Print(const String& text);
  static void Println(const String& text);
  // One console entry, whatever PRINT says.
  static void DebugLog(const String& text);
  // The exception's full text form, while PRINT is on.
  static void DebugLog(const Exception* t);

  // The kind of an exception without its "Exception" or "Error" ending: IllegalFile for an
  // IllegalFileException, empty for a plain Exception or none.
  static String GetThrowableName(const Exception* t);
  // `text`, the kind name alone, or kind name + ":" + text; none when both are none.
  static String GetThrowableLog(const String& text, const Exception* t);

  // Prints the line and then the exception while PRINT is on; returns the line ("" for none).
  static String Info(const String& text, const Exception* t = nullptr);
  static String Info(const Exception* t);
  // As Info, and then hands the line to the listener.
  static String Error(const String& text, const Exception* t = nullptr);
  // Prints the exception, then hands its full text form to the listener.
  static String Error(const Exception* t);
  static void SetListener(Ref<LogListener> listener);

  // Appends `text` as one entry of the persistent log, on the UI thread; then Info(text).
  // Must not be called from code that the UI thread waits on.
  static void Write(const String& text);
  static String Read();
  static void Delete();

  static void StartLogDrawCall();
  // Adds `count` draw calls to the entry `name`; a null name is not counted.
  static void AddLogDrawCall(const String& name, int32_t count);
  // The entry name of an image: its name, or "unknown" when it has none or an empty one.
  static String ImageEntryName(const String& imageName);
  // Stops the log and hands out the live map.
  static std::map<String, int32_t>& EndLogDrawCall();
  static void StartLogMesh();
  // Appends a mesh drawn with the image named `imageName` (see ImageEntryName) at (x, y, z).
  static void AddLogMesh(const String& imageName, float x, float y, float z);
  static std::vector<MeshLog>& EndLogMesh();

  // The drawing engine adds to the logs only while these are on.
  static inline std::atomic<bool> IsLoggingDrawCall{false};
  static inline std::atomic<bool> IsLoggingMesh{false};

 private:
  static void WriteConsole(const std::string& line);

  // Filled and read by the UI thread only; the End operations hand out these very containers.
  static inline std::map<String, int32_t> drawCallLog_;
  static inline std::vector<MeshLog> meshLog_;
};

}  // namespace selka::tessel::util
