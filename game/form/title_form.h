#pragma once

// The title screen: its background scene, the menu and the save-slot choice.

#include "game/form/my_form_base.h"

namespace marrowtide::form {

class TitleForm : public MyFormBase {
 public:
  TitleForm();
  const char* TypeName() const override { return "TitleForm"; }

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
};

}  // namespace marrowtide::form
