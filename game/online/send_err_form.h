#pragma once

// The error report: after a save could not be read, it asks the player whether to send the
// error data to support and uploads a report with every record of the save store, in the form
// of the support screen. Declining, or the end of the upload, ends the application.

#include <atomic>
#include <cstdint>

#include <vector>

#include "game/form/my_form_base.h"
#include "game/online/sp_form.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::lang {
class JThread;
}

namespace marrowtide::form {

class SendErrForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_SP_2 = 8;
  static constexpr int32_t STEP_ASK = 0;
  static constexpr int32_t STEP_SEND = 1;

  const char* TypeName() const override { return "SendErrForm"; }

  // `message` ends the report's header.
  explicit SendErrForm(const String& message);
  ~SendErrForm() override;

  bool Init() override;
  bool Update() override;
  // The worker's body: every run uploads the report and the whole payload again.
  void Run();
  // The report piece and the payload pieces of this report; raises when a record cannot be read.
  void MakeSendDataTask();

  String message_;
  String date_;
  int32_t step_ = STEP_ASK;
  std::atomic<bool> succeed_{false};

 private:
  void StartWorker();
  // A yes/no box: yes starts the upload, anything else ends the application.
  void Ask(const String& text);
  static void EndApplication();

  Shared<Ref<java::lang::JThread>> th_;
  // A message box is open.
  bool asking_ = false;
  // The pieces still to upload; the worker alone reads and writes them.
  std::vector<SpForm::UploadPiece> task_;
};

}  // namespace marrowtide::form
