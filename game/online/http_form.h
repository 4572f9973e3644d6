#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>

#include "game/form/my_form_base.h"
#include "library/core/object.h"
#include "library/core/shared.h"

namespace java::lang {
class JThread;
}

namespace marrowtide::system::form {

// One operation on a worker behind a spinner: the screen runs the caller's connect operation on
// its own thread, pops itself when it ends and hands the outcome to the caller's result
// operation on the UI thread. A failure is shown as a dialog unless the caller asks for it.
class HttpForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_HTTP = 909;
  static constexpr int32_t THSTATE_NONE = 0;
  static constexpr int32_t THSTATE_RUN = 1;
  static constexpr int32_t THSTATE_SUCCESS = 2;
  static constexpr int32_t THSTATE_FAILURE = 3;

  // What the operation leaves for the result operation.
  class ResultData : public Object {
   public:
    const char* TypeName() const override { return "HttpForm.ResultData"; }
    void Add(const String& key, Ref<Object> data);
    Ref<Object> Get(const String& key) const;
    bool HasKey(const String& key) const;
    std::map<String, Ref<Object>> Entries() const;

    std::exception_ptr Exception;
    String Error;
    std::atomic<bool> Succeed{false};

   private:
    mutable std::mutex lock_;
    std::map<String, Ref<Object>> data_;
  };

  using Method = std::function<void(Ptr<HttpForm> form, Ptr<ResultData> data)>;

  HttpForm(Method connectMethod, Method resultMethod);
  const char* TypeName() const override { return "HttpForm"; }
  void SetConnectMethod(Method method) { connectMethod_ = std::move(method); }
  void SetResultMethod(Method method) { resultMethod_ = std::move(method); }

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Finish() override { return MyFormBase::Finish(); }
  bool CheckMainWindow() override { return false; }
  // The spinner; never fails.
  static void DrawConnect(Ptr<Graphics> g);
  // The worker's body.
  void Run();

  int32_t GetThreadState() const { return threadState_; }
  Ptr<ResultData> GetResultData() const { return resultData_; }

  // Whether a failure is shown as a dialog rather than handed to the result operation.
  bool ProcessError = true;
  // Kept for the callers; the screen does not read it.
  bool IsCancelable = false;

 private:
  Method connectMethod_;
  Method resultMethod_;
  std::atomic<int32_t> threadState_{THSTATE_NONE};
  Shared<Ref<java::lang::JThread>> thread_;
  Ref<ResultData> resultData_;
};

}  // namespace marrowtide::system::form
