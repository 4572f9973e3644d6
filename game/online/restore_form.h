#pragma once

#include <atomic>
#include <cstdint>

#include "game/form/my_form_base.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace selka::tessel::form {
class FormBase;
}

namespace marrowtide::system::form {

// Restores the player's store purchases in the background behind the connection indicator, then
// gives way to the screen it was told to continue with and reports the outcome over it. The
// medal history opens it from its restore key, passing itself to come back to.
class RestoreForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_RESTORE = 906;
  static constexpr int32_t RESULT_RUNNING = -1;
  static constexpr int32_t RESULT_FAILED = 0;
  static constexpr int32_t RESULT_RESTORED = 1;

  // `next` (may be null) is pushed once the restore is over.
  explicit RestoreForm(Ptr<selka::tessel::form::FormBase> next);
  ~RestoreForm() override;
  const char* TypeName() const override { return "RestoreForm"; }
  String ToString() const override { return u"RestoreForm"; }

  bool Init() override;
  void Draw(Ptr<Graphics> g) override;
  bool Update() override;
  bool CheckMainWindow() override { return false; }

  // The restore's outcome: RESULT_RUNNING until the worker has ended.
  int32_t GetResult() const { return restoreResult_.load(); }
  String GetMessage() const { return message_.Get(); }

 private:
  // The worker's body; it keeps the screen alive while it runs.
  void Run();

  Ref<selka::tessel::form::FormBase> next_;
  // Written by the worker before the result, read by the UI thread only after it.
  Shared<String> message_;
  std::atomic<int32_t> restoreResult_{RESULT_RUNNING};
};

}  // namespace marrowtide::system::form
