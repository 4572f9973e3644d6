#pragma once

// The library's own language screen, pushed over the game when the configuration asks for it in
// place of the platform's language panel. It lists the languages it is given, one column or two
// above six, marks the current one and answers the chosen index; the caller reads the answer once
// the screen has closed.
//
// Debug builds add two tools for translators: "CSV出力" writes a language-pack template as CSV
// files, and "CSV入力" imports a pack from a sheet of the spreadsheet web app named by the
// configuration, shows its first lines and, once applied, ends the game so that it starts again
// in the new language.

#include <atomic>
#include <cstdint>

#include "library/app/form/library_form_base.h"
#include "library/core/shared.h"

namespace java::lang {
class JThread;
}

namespace selka::tessel::form {

class DialogForm;

class LanguageSelectForm : public LibraryFormBase {
 public:
  static constexpr int32_t FRAME_MAX = 128;
  static constexpr int32_t STATE_SELECT = 0;
  static constexpr int32_t STATE_SHEET_SELECT = 1;
  static constexpr int32_t STATE_LOADING = 2;
  // The settings key of the spreadsheet web app's address, before "/macros/s/"; the deployment
  // id and the sheet names are `Config::CSV_ID` and `Config::CSV_NAMES`.
  static constexpr std::string_view KEY_SPREADSHEET_BASE = "language_sheet_base";

  LanguageSelectForm();
  LanguageSelectForm(const Array<String>& languages, int32_t index,
                     const String& customPackLocation);
  const char* TypeName() const override { return "LanguageSelectForm"; }

  // The answer once the screen has closed: item 0 the chosen index in decimal, item 1 none; both
  // none after a cancel.
  Array<String> GetResults() const { return results_; }
  // The address of one sheet of the spreadsheet web app.
  static String GetSpreadsheetURL(const String& deployId, const String& sheetName);
  // Whether the configuration names a web app and at least one sheet.
  bool CheckSpreadsheetSetting() const;
  // Writes the template for translators of the current language into the desktop's
  // "Localize" folder and shows the folder.
  void CreateLangPack();
  // Starts the import of the chosen sheet on a worker.
  void LoadLangPack();
  // The import, on the worker thread.
  void Run();
  // A language's name in a cell: Thai and Hindi as pictures of their own scripts, the others as
  // text centred in the cell.
  static void DrawLanguageTitle(Ptr<ui::Graphics> g, const String& title, float dx, float dy,
                                float width, float height, int32_t color, float fontOffset);

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(Ptr<surface::TouchEvent> e) override;

  int32_t GetState() const { return state_; }
  int32_t GetSheetSelect() const { return sheetSelect_; }
  const Array<String>& GetLanguages() const { return langs_; }
  bool IsTwoColumns() const { return draw2rows_; }

  // The answer in the language panel's form, read by the platform bridge.
  Array<String> results_;

 private:
  // Soft labels of a state: left, right and third.
  void SetSoftLabels(int32_t state);
  void ChangeState(int32_t state);
  void CloseWith(const Array<String>& results);
  void OpenDialog(const String& title, const String& message, int32_t number);
  void UpdateSelect();
  void UpdateSheetSelect();
  void UpdateLoading();
  void DrawLanguages(Ptr<ui::Graphics> g, float w, float h);
  void DrawSheets(Ptr<ui::Graphics> g, float w, float h);
  void DrawLoading(Ptr<ui::Graphics> g, float w, float h);
  void DrawPreview(Ptr<ui::Graphics> g, float w, float h);

  int32_t frame_ = 0;
  int32_t state_ = STATE_SELECT;
  Array<String> langs_;
  int32_t index_ = 0;
  String location_;
  bool draw2rows_ = false;
  String accessID_;
  Array<String> sheets_;
  int32_t sheetSelect_ = 0;
  Ref<DialogForm> dialogForm_;
  Shared<Ref<java::lang::JThread>> th_;
  std::atomic<bool> thSuccess_{false};
  Shared<Array<Array<int8_t>>> receiveBytes_;
};

}  // namespace selka::tessel::form
