#pragma once

// The review request: a dimmed window with a title, the library's mascot with a speech balloon
// and one button. The button (or a tap on the window) opens the store's review page and thanks
// the player; pressing it again, or Back at any time, closes the screen. Either way the prompt is
// finished.

#include <cstdint>

#include "library/app/form/library_form_base.h"

namespace selka::tessel::form {

class ReviewForm : public LibraryFormBase {
 public:
  // The frames of the mascot's animation and of the fade-in.
  static constexpr int32_t FRAME_MAX = 20;
  static constexpr int32_t SELECT_YES = 0;
  static constexpr int32_t SELECT_NO = 1;
  static constexpr int32_t RESLUT_NONE = -1;
  static constexpr int32_t RESLUT_CANCEL = 0;
  static constexpr int32_t RESLUT_REVIEW = 1;

  ReviewForm();
  // `touchDlgCmd` is the touch id of the screen's area.
  ReviewForm(int32_t viewW, int32_t viewH, int32_t touchDlgCmd);

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return LibraryFormBase::Resume(); }
  bool Finish() override { return LibraryFormBase::Finish(); }

  void SetTitleText(const String& text) { titleMessage_ = text; }
  void SetFukidashiText(const String& text) { fukidashiMessage_ = text; }
  void SetThankyouText(const String& text) { thanksMessage_ = text; }
  void SetWriteText(const String& text) { writeMessage_ = text; }
  void SetEndText(const String& text) { endMessage_ = text; }
  void SetFukidashiVisible(bool visible) { fukidashiVisible_ = visible; }
  void SetFukidashiOffset(int32_t offsetX, int32_t offsetY) {
    fukidashiOffsetX_ = offsetX;
    fukidashiOffsetY_ = offsetY;
  }
  void SetTitleColor(int32_t argb) { titleColor_ = argb; }
  void SetTitleColor(int32_t r, int32_t g, int32_t b, int32_t a);
  void SetFukidashiColor(int32_t argb) { fukidashiColor_ = argb; }
  void SetFukidashiColor(int32_t r, int32_t g, int32_t b, int32_t a);
  void SetSelectColor(int32_t argb) { selectColor_ = argb; }
  void SetSelectColor(int32_t r, int32_t g, int32_t b, int32_t a);
  void SetWriteColor(int32_t argb) { writeColor_ = argb; }
  void SetWriteColor(int32_t r, int32_t g, int32_t b, int32_t a);

  int32_t GetResult() const { return result_; }

  int32_t frame_ = 0;
  // -1 without a fade; 0 to 19 while fading in.
  int32_t fadeFrame_ = -1;
  int32_t viewW_ = 0;
  int32_t viewH_ = 0;
  int32_t result_ = RESLUT_NONE;
  String titleMessage_ = u"おねがい";
  String fukidashiMessage_ = u"よかったらストアでレビューしてね";
  String thanksMessage_ = u"レビューありがとう!!";
  String writeMessage_ = u"レビューする";
  String endMessage_ = u"戻る";
  int32_t titleColor_ = static_cast<int32_t>(0xFFFFFFFF);
  int32_t fukidashiColor_ = static_cast<int32_t>(0xFF1E1E1E);
  int32_t selectColor_ = static_cast<int32_t>(0xFF57F8FB);
  int32_t writeColor_ = static_cast<int32_t>(0xFF1E1E1E);
  int32_t touchDlgCmd_ = ID_DLGCMD;
  int32_t fukidashiOffsetX_ = 0;
  int32_t fukidashiOffsetY_ = 0;
  bool fukidashiVisible_ = true;

 private:
  void DrawWindow(Ptr<ui::Graphics> g, int32_t cx, int32_t cy);
  void Review();
  void Close(int32_t result);
};

}  // namespace selka::tessel::form
