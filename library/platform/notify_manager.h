#pragma once

// The library's side of local and push notifications. It keeps the texts that the platform
// delivered (a push message that grants medals, say) until the game consumes them, and mirrors
// that queue to a preference so that it survives a restart; it schedules local notifications and
// sends push messages with a small directive language ("@id", "@level", "@text", "@multiline");
// it cancels notifications around pause and resume, keeps the player's filter level, and
// registers the device's push token with the maker's notification server. One per process; the
// game makes its own subclass when its service object is built.

#include <cstdint>
#include <vector>

#include "library/core/core.h"

namespace selka::tessel::native {

class NotifyManager : public Object {
 public:
  enum class FilterLevel : int32_t { None = 0, Important = 1, Middle = 2, All = 3 };

  static constexpr const char16_t NOTIFY_DATA_PREFS[] = u"_notification_data";
  static constexpr const char16_t GCM_ID_PREFS[] = u"@GCM_ID";

  // Reads the queue from its preference and the filter level from the platform, and becomes the
  // instance.
  NotifyManager();
  ~NotifyManager() override;

  // None until one has been made.
  static Ptr<NotifyManager> GetInstance();

  void SendString(int64_t delay, const String& text, const String& customField);
  void SendString(int32_t id, int64_t delay, const String& text, const String& customField);
  void SendText(int64_t delay, const String& text, const String& customField);
  void SendText(int32_t id, int64_t delay, const String& text, const String& customField);
  void SendPushString(const String& friendId, const String& text, const String& customField);
  // An id of −1 sends without key.
  void SendPushString(int32_t id, const String& friendId, const String& text,
                      const String& customField);
  void SendPushText(const String& friendId, const String& text, const String& customField);
  void SendPushText(int32_t id, const String& friendId, const String& text,
                    const String& customField);

  // On pause and on leaving play: replaces the pending alarms by the game's own.
  void DoNotify();
  // On resume and on entering play.
  void DoCancel();

  // Where a game schedules its local notifications; empty here.
  virtual void OnNotify() {}
  // Called after new texts were queued; empty here.
  virtual void OnReceiveValue() {}

  int32_t GetValuesNum() const { return static_cast<int32_t>(values_.size()); }
  // None outside the queue.
  String GetValue(int32_t index) const;
  // Indices outside the queue are ignored, duplicates count once.
  void RemoveValues(const std::vector<int32_t>& indicies);
  void SaveValues();
  void ClearValues();
  // Takes the texts that the platform delivered since the last call.
  void UpdateValues();

  FilterLevel GetFilterLevel() const { return filterLevel_; }
  void SetFilterLevel(FilterLevel level);
  void SetPushEnable(bool enable) { pushEnable_ = enable; }
  bool IsPushEnable() const { return pushEnable_; }

  // Registers the push token on a thread of its own and returns at once.
  void RegistFcmToken();

 protected:
  // Queues delivered texts as they came, saves the queue and has the plug-in drop its copy.
  void AppendValues(const Array<String>& delivered);
  // The registration's work, in the calling thread.
  static void RegisterToken();

 private:
  static bool HoldsLevel(const String& customField);

  static Ref<NotifyManager> instance_;
  std::vector<String> values_;
  bool pushEnable_ = false;
  FilterLevel filterLevel_ = FilterLevel::All;
};

}  // namespace selka::tessel::native
