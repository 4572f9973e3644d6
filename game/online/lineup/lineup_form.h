#pragma once

// The recommended-apps screen: the entry that the lineup picked, with its picture, its
// explanation revealed step by step, and a command back to the title.

#include <cstdint>

#include "game/form/my_form_base.h"
#include "library/core/array.h"

namespace selka::tessel::ui {
class ResourceManager;
class TextLayout;
}  // namespace selka::tessel::ui
namespace selka::tessel::lineup {
class LineupData;
}

namespace marrowtide::system::form {

class LineupForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_LINEUP = 903;
  static constexpr int32_t TYPE_MAIN = 0;
  static constexpr int32_t RESLINEUPLAY_SEB_BG = 0;
  static constexpr int32_t RESLINEUPLAY_SEB_DL = 1;
  // Touch-value kind of the rows: entries, then the command.
  static constexpr int32_t KEY_VALUE_SELECT = 0x20000;
  static constexpr char16_t LAYOUT_FILE[] = u"lineup_layout.dat";
  // Frames per reveal step.
  static constexpr int32_t REVEAL_FRAMES = 10;
  // {left soft label, right soft label} by type.
  static constexpr int32_t configData_[1][2] = {{0, 0}};

  const char* TypeName() const override { return "LineupForm"; }
  String ToString() const override;

  explicit LineupForm(int32_t type = TYPE_MAIN);

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Finish() override;
  bool Resume() override { return true; }
  bool CheckMainWindow() override { return false; }
  void SetSoftlabel();
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;

  // The layout set of the screen, from its Init to its Finish.
  static inline Ref<selka::tessel::ui::ResourceManager> resLineupLayout_;

  int32_t type_ = TYPE_MAIN;
  // 0 … n − 1 the entries, n the command back to the title.
  int32_t select_ = 0;
  int32_t frame_ = 0;
  Array<Ref<selka::tessel::lineup::LineupData>> linups_;
  Ref<selka::tessel::ui::TextLayout> lay_;
  // The heights of the explanation's reveal steps.
  Array<int32_t> clip_;
  // The reveal is complete: input is taken.
  bool push_ = false;

 private:
  int32_t EntryCount() const { return linups_.IsNull() ? 0 : linups_.Length(); }
  void LayOutExplanation(Ptr<selka::tessel::lineup::LineupData> entry);
};

}  // namespace marrowtide::system::form
