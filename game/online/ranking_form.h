#pragma once

// The web ranking: a button, which a screen draws with a score, registers the score for a linked
// web account and opens the ranking pages in the browser when it is released. Its routines run
// on the web account's routine worker, one after another, so that a registration has ended
// before the page that follows it asks the key server anything. Nothing in the game draws the
// button yet.

#include <atomic>
#include <cstdint>

#include "game/form/my_form_base.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace marrowtide::system::form {

class RankingForm : public marrowtide::form::MyFormBase {
 public:
  using TouchEvent = selka::tessel::surface::TouchEvent;

  static constexpr int32_t FORMID_RANKING = 912;
  static constexpr int32_t PROC_TYPE_OPEN = 10;
  static constexpr int32_t PROC_TYPE_OPEN_ALL = 11;
  static constexpr int32_t PROC_TYPE_SET = 20;
  static constexpr int32_t PROC_TYPE_SET_VIEW = 21;
  static constexpr int32_t PROC_TYPE_SET_OPEN = 22;
  static constexpr int32_t PROC_TYPE_SET_OPEN_ALL = 23;
  static constexpr char16_t ENC_PID_ERR_01[] = u"E201";
  static constexpr char16_t ENC_PID_ERR_02[] = u"E202";
  static constexpr char16_t ENC_USRID_ERR_01[] = u"E211";
  static constexpr char16_t ENC_USRID_ERR_02[] = u"E212";
  static constexpr char16_t ENC_USRID_ERR_03[] = u"E213";
  static constexpr char16_t ENC_RET_ERR_01[] = u"E221";
  static constexpr char16_t ENC_RET_ERR_02[] = u"E222";
  static constexpr int32_t TOUCH_VALUE = 20180209;

  const char* TypeName() const override { return "RankingForm"; }
  String ToString() const override { return u"RankingForm"; }

  RankingForm();
  bool Init() override;
  bool Finish() override { return MyFormBase::Finish(); }

  // The button at (x, y) of the screen; remembers the score, the ranking and what to do.
  static void DrawButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t type, const String& value,
                         int32_t proc);
  // 0 when the event was the button's, 1 otherwise.
  static int32_t OnButtonTouchEvent(Ptr<TouchEvent> e);
  // Starts the routine of `proc`; the open-all kinds start nothing.
  static void DoProcRanking(int32_t proc, const String& type, const String& value);

  // ---- the routines ----
  static void OpenRankPage(const String& type, const String& pid);
  static void OpenAllRankPage();
  static void SetRankData(const String& value, const String& type, const String& pid);
  static void SetAndViewRankData(const String& value, const String& type, const String& pid);
  static void SetAndOpenRankData(const String& value, const String& type, const String& pid);
  static void SetAndOpenAllRankData() {}

  static inline Shared<String> value_;
  static inline Shared<String> type_;
  static inline std::atomic<int32_t> proc_{0};
  static inline Shared<String> msg_;
  // The ranking server's last registration reply.
  static inline Shared<String> ret_;
};

}  // namespace marrowtide::system::form
