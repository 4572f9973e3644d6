#pragma once

#include <atomic>
#include <cstdint>

#include "game/form/my_form_base.h"
#include "library/core/object.h"
#include "library/core/shared.h"

namespace marrowtide::system::form {

// The "通信中" box: pushed over the game while the session grants purchases in the background,
// and drawn inside other screens (through DrawConnect) while their workers talk to the service.
// While it is up the UI thread pauses a little every frame, which leaves time to the worker.
class ConnectForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_CONNECT = 902;

  ConnectForm() : MyFormBase(FORMID_CONNECT) {}
  const char* TypeName() const override { return "ConnectForm"; }

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override { return MyFormBase::Finish(); }

  // Draws and advances the shared box over the screen being drawn; never fails.
  static void DrawConnect(Ptr<Graphics> g);

  // The dots' frame counter, and the request to close, set by the session's worker.
  static inline std::atomic<int32_t> frame_{0};
  static inline std::atomic<bool> close_{false};

 private:
  static inline Shared<Ref<ConnectForm>> form_;
};

}  // namespace marrowtide::system::form
