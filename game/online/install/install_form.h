#pragma once

// The install-bonus screen: the bonus type saves and runs the bonus flow on its worker; the
// no-install type, pushed by the flow when the platform has no bonus activity, saves and opens
// the companion service's page; the boot-wait type shows a short wait while the companion
// application closes.

#include <atomic>
#include <cstdint>

#include "game/form/my_form_base.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::lang {
class JThread;
}

namespace marrowtide::system::form {

class InstallForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_INSTALL_BONUS = 905;
  static constexpr int32_t TYPE_INSTALL_BONUS = 0;
  static constexpr int32_t TYPE_NO_INSTALL = 1;
  static constexpr int32_t TYPE_BOOT_WAIT = 2;
  static constexpr int32_t THTYPE_INSTALL_BONUS = 0;
  static constexpr int32_t THSTATE_NONE = 0;
  static constexpr int32_t THSTATE_RUN = 1;
  static constexpr int32_t THSTATE_SUCCESS = 2;
  static constexpr int32_t THSTATE_FAILURE = 3;
  // {left soft label, right soft label, offset below the game screen's bar} by type.
  static constexpr int32_t configData_[3][3] = {{0, 3, 13}, {0, 0, 13}, {0, 0, 13}};

  const char* TypeName() const override { return "InstallForm"; }
  String ToString() const override;

  explicit InstallForm(int32_t type = TYPE_INSTALL_BONUS);

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  void SetSoftlabel();
  void ThreadStart(int32_t type);
  // The worker's body.
  void Run();

  // Set by the flow to end the boot-wait type.
  static inline std::atomic<bool> close_{false};

  int32_t type_ = TYPE_INSTALL_BONUS;
  // Nothing is drawn before the first update.
  bool untilActiveHide_ = true;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t frame_ = 0;
  int32_t processStep_ = 0;
  int32_t dialogId_ = -1;
  int32_t threadType_ = THTYPE_INSTALL_BONUS;
  std::atomic<int32_t> threadState_{THSTATE_NONE};
  int32_t threadFrame_ = 0;
  Shared<String> error_;
  Shared<Ref<java::lang::JThread>> th_;

 private:
  bool _update();
  void _draw(Ptr<Graphics> g);
  void StepBonus();
  void StepNoInstall();
  bool StepBootWait();
};

}  // namespace marrowtide::system::form
