#pragma once

// The developer's trophy screen: the game's trophies with their unlock state, each of which can
// be unlocked or reset, all of them at once, and the desktop build's review flag reset. It opens
// when a controller's glyph button is held for a few seconds.

#include <cstdint>
#include <vector>

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class TrophyManagementForm : public LibraryFormBase {
 public:
  TrophyManagementForm();
  const char* TypeName() const override { return "TrophyManagementForm"; }

  // Sets the status line, which shows for 20 frames.
  void Log(const String& text);

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(Ptr<surface::TouchEvent> e) override;

  // The achievement ids of the trophies, in trophy order.
  const std::vector<String>& GetTrophies() const { return trophyList_; }
  String GetLog() const { return log_; }

 private:
  int32_t Count() const { return static_cast<int32_t>(trophyList_.size()); }
  void Choose(int32_t entry);

  std::vector<String> trophyList_;
  String log_;
  int32_t logTime_ = 0;
};

}  // namespace selka::tessel::form
