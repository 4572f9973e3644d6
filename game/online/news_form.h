#pragma once

// The news screen of the service.

#include "game/form/my_form_base.h"

namespace marrowtide::system::form {

class NewsForm : public marrowtide::form::MyFormBase {
 public:
  NewsForm();
  // The screen, made and initialised on first use.
  static Ptr<NewsForm> GetInstance();

  bool active_ = false;
};

}  // namespace marrowtide::system::form
