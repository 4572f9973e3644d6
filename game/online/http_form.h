#pragma once

// A connection screen: it runs one operation on a worker thread behind a spinner, then closes and
// hands the outcome to a result operation on the UI thread. A failure is shown as a dialog unless
// the caller asks to see it itself (`ProcessError` false).

#include <functional>
#include <map>

#include "game/form/my_form_base.h"
#include "library/core/object.h"

namespace marrowtide::system::form {

class HttpForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_HTTP = 909;

  // What the operation leaves for the result operation.
  class ResultData : public Object {
   public:
    void Add(const String& key, Ref<Object> data) { data_[key] = std::move(data); }
    Ptr<Object> Get(const String& key) const {
      auto found = data_.find(key);
      return found == data_.end() ? nullptr : Ptr<Object>(found->second);
    }
    bool HasKey(const String& key) const { return data_.count(key) != 0; }

    std::map<String, Ref<Object>> data_;
    std::exception_ptr Exception;
    String Error;
    bool Succeed = false;
  };
  using Method = std::function<void(Ptr<HttpForm> form, Ptr<ResultData> result)>;

  HttpForm(Method connectMethod, Method resultMethod);
  const char* TypeName() const override { return "HttpForm"; }

  bool ProcessError = true;
  bool IsCancelable = false;
};

}  // namespace marrowtide::system::form
