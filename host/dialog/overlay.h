#pragma once

#include <functional>
#include <memory>

#include "host/dialog/dialogs.h"

// The window's presenter: the phone's dialogs, text entry, language panel and toasts drawn over
// the game, by mouse and by keyboard. A blocking form holds the frame (host::HoldFrames) until it
// is answered; an open form and the toasts are drawn after each of the game's repaints.
namespace host::dialog {

class Overlay : public Presenter {
 public:
  Overlay();
  ~Overlay() override;

  // Makes an overlay the presenter and draws it after every repaint.
  static std::shared_ptr<Overlay> Install();

  Answer Run(const Form& form) override;
  void Open(const Form& form) override;
  std::optional<Answer> Poll() override;
  void Toast(const std::string& text, bool longDuration) override;

  // Draws the open form and the toasts; the loop calls it after the game's repaint.
  void DrawFrame();

  // Called after each held frame has been shown, with its number from 0: tests look at the
  // picture there and answer by keys.
  std::function<void(int frame)> onHeldFrame;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace host::dialog
