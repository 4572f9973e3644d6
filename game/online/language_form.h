#pragma once

// The language switch. The title draws its button in a corner and passes touches to it; the
// screen itself draws nothing: it opens the platform's language panel, waits for the player's
// choice and then applies a built-in or custom language pack, downloads a pack from an address
// the player typed, uploads a translation template to the service, or opens the help page on
// language packs. Downloads and uploads run behind a connection screen.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/form/my_form_base.h"
#include "game/online/http_form.h"

namespace selka::tessel::surface {
class TouchEvent;
}

namespace marrowtide::system::form {

class LanguageForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_LANGUAGE = 908;
  // The language button's touch area.
  static constexpr int32_t TOUCH_ID = 3;
  static constexpr int32_t TOUCH_VALUE = 20160614;
  // The panel's modes: normal, reopened after a failed download, templates unavailable.
  static constexpr int32_t MODE_NORMAL = 0;
  static constexpr int32_t MODE_RETRY = 1;
  static constexpr int32_t MODE_NO_TEMPLATE = 2;
  // The panel's answers other than a listed language.
  static constexpr int32_t CHOICE_DOWNLOAD = -1;
  static constexpr int32_t CHOICE_UPLOAD = -2;
  static constexpr int32_t CHOICE_HELP = -3;
  // The version that templates are made and uploaded for.
  static constexpr int32_t TEMPLATE_VERSION = 264;
  // The custom pack kept on storage medium 1.
  static constexpr char16_t CUSTOM_PACK_FILE[] = u"_custom_lang_pack.csv";

  LanguageForm();
  const char* TypeName() const override { return "LanguageForm"; }

  bool Init() override;
  bool Update() override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }

  // Draws the button at the corner of the anchor bits, 20 pixels in, and remembers `callback`,
  // which runs after a language pack has been applied. Nothing when switching is off.
  static void DrawButton(Ptr<Graphics> g, std::function<void()> callback, int32_t anchor);
  static void DrawButton(Ptr<Graphics> g, int32_t x, int32_t y, std::function<void()> callback);
  // 0 when the event was the button's (a release opens the screen), 1 otherwise.
  // (A static cannot share the name of the screens' own virtual touch step.)
  static int32_t OnButtonTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e);

  // The panel's answer; `results` item 0 is the choice.
  void OnPanelResult(const Array<String>& results);
  // The 32-bit hash that the service compares with its stored template.
  static int32_t TextHash(const String& text);

  static inline std::function<void()> callback_;
  static inline String langDownloadUrl_;
  static inline bool warningTextLayout_ = false;

  // Each entry: the title shown and the pack's file or address.
  std::vector<std::pair<String, String>> languages_;
  String langPackFile_;
  bool langPackJapanese_ = false;
  Array<uint8_t> langDownloadData_;
  bool start_ = false;
  int32_t mode_ = MODE_NORMAL;

 private:
  void OpenPanel();
  void Download();
  void Upload();
  // The download has ended: its pack is applied, or the screen opens again with the error.
  static void Apply(Ptr<LanguageForm> form, Ptr<HttpForm::ResultData> result);
};

}  // namespace marrowtide::system::form
