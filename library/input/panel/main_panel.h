#pragma once

// The text-entry panel for short texts: a player's or a friend's name, a password. It shows the
// platform's entry dialog, checks the text when OK is pressed (its length, prohibited characters,
// an empty text, the pair "';"), explains a refusal in a message box and opens the dialog again
// with the player's text, and hands the accepted text, or none after Back, to its caller.
//
// An accepted text that differs from the one the box started with ends in the end mark "\b",
// by which the game tells an entered name from a default one; an unchanged text comes back
// exactly as it was passed in.

#include <array>
#include <cstdint>
#include <functional>

#include "library/core/core.h"
#include "library/platform/fep_panel.h"

namespace selka::tessel::ui {
class Canvas;
}

namespace vxl::panel {

class MainPanel : public selka::tessel::panel::FepPanel {
 public:
  using Component = selka::tessel::panel::Component;
  using Label = selka::tessel::panel::Label;
  using TextBox = selka::tessel::panel::TextBox;
  using Button = selka::tessel::panel::Button;
  using Canvas = selka::tessel::ui::Canvas;
  // Receives the accepted text, or none after Back.
  using OnFinishMethod = std::function<void(const String& result)>;

  static constexpr char16_t END_MARK = u'\b';

  MainPanel();
  MainPanel(const String& label, const String& defaultText, int32_t maxLength, int32_t inputMode,
            const String& itemName);

  void Init(const String& label, const String& defaultText, int32_t maxLength, int32_t inputMode,
            const String& itemName);
  // Width in pixels in the default font.
  static int32_t GetStringWidth(const String& str);

  // Opens the dialog without waiting; `onFinishMethod` gets the result when the panel ends.
  virtual void Show(Ptr<Canvas> canvas, OnFinishMethod onFinishMethod);
  // Opens the dialog and waits until the panel ends; the result, none after Back.
  virtual String Show(Ptr<Canvas> canvas);
  void ComponentAction(Ptr<Component> c, int32_t type, int32_t param) override;
  // Opens the dialog again on the same panel.
  void ReStart() { Start(); }

  void SetProhibition(const Array<char16_t>& words);
  void SetItemName(const String& name) { itemName_ = name; }
  void SetEndMark(bool enable) { endMark_ = enable; }
  void SetTrim(bool enable) { trim_ = enable; }
  // Screens skip the name entry where the platform's dialog cannot take the language's letters.
  static bool IsSupportsLanguage();

  String GetResult() const { return result_; }
  bool IsEnd() const { return end_; }

  Ref<Label> lbl1;
  Ref<TextBox> txtBox;
  Ref<Button> btn;
  Ref<Button> btn2;
  Ref<Canvas> bkCanvas_;
  int32_t maxLength_ = 0;
  int32_t maxWidth_ = 0;
  Array<char16_t> prohibition_ = Array<char16_t>::Of({u'/', u'|', u'<', u'>'});
  String itemName_ = u"名前";
  bool endMark_ = true;
  bool trim_ = false;
  int32_t inputMode_ = TextBox::KANA;
  bool end_ = false;
  String result_;
  String defaultText_;
  String originalText_;
  std::array<String, 4> bkSoftLabels_{u"", u"", u"", u""};
  OnFinishMethod onFinishMethod_;

 private:
  enum class Verdict { Accepted, ForbiddenPair, Empty, Prohibited, TooLong };

  String EnteredText();
  bool TooLong(const String& str);
  Verdict Judge(const String& str);
  void Accept(const String& str);
  // The message box that explains a refusal.
  void Refuse(Verdict verdict);
  void SaveSoftLabels(Ptr<Canvas> canvas);
  void End();

  // The blocking form is open: its loop alone reopens the dialog.
  bool blocking_ = false;
};

}  // namespace vxl::panel
