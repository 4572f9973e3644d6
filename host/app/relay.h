#pragma once

// Callbacks that pass every call on to another application's, for a loop that steps in around
// some of them: a subclass overrides those and calls these in turn.

#include <memory>
#include <utility>

#include "host/app/app.h"

namespace host {

class RelayCallbacks : public AppCallbacks {
 public:
  explicit RelayCallbacks(std::unique_ptr<AppCallbacks> inner) : inner_(std::move(inner)) {}
  void OnCreate() override { inner_->OnCreate(); }
  void OnFirstFrame() override { inner_->OnFirstFrame(); }
  void OnFrame() override { inner_->OnFrame(); }
  void OnPreRender() override { inner_->OnPreRender(); }
  void OnGui(const GuiEvent& event) override { inner_->OnGui(event); }
  void OnAfterFrame() override { inner_->OnAfterFrame(); }
  void OnFocus(bool focused) override { inner_->OnFocus(focused); }
  void OnPause(bool paused) override { inner_->OnPause(paused); }
  void OnQuit() override { inner_->OnQuit(); }
  bool OnCloseRequest() override { return inner_->OnCloseRequest(); }
  void OnResize(int width, int height) override { inner_->OnResize(width, height); }

 private:
  std::unique_ptr<AppCallbacks> inner_;
};

}  // namespace host
