#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/dialog/dialogs.h"
#include "host/net/web_request.h"
#include "library/core/settings.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/support/loopback_service.h"
#include "tests/support/service_client_kept.h"

namespace service_test {

using selka::tessel::system::SelkaBase;

// A data folder, a loopback service of its own with its authority trusted, every service host
// pointed at it, and a fresh client registered and initialised online. The service keeps what the
// test's requests left (users, payments, logs) and goes with the test.
class ServiceTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    own_ = std::make_unique<test::LoopbackService>();
    service_ = own_.get();
    io_test::DataFolderTest::SetUp();
    host::dialog::Script::Reset();
    host::WebRequest::SetCertificateAuthorities(service_->AuthorityFile());
    for (std::string_view key :
         {SelkaBase::KEY_COMMON_HOST, SelkaBase::KEY_COMMON_DEV_HOST, SelkaBase::KEY_PAYMENT_HOST,
          SelkaBase::KEY_PAYMENT_DEV_HOST, SelkaBase::KEY_SAVE_HOST, SelkaBase::KEY_SAVE_DEV_HOST,
          SelkaBase::KEY_COIN_LOG_HOST}) {
      ::Settings::Global().Set(key, service_->Base());
    }
    Config::PID = 100;
    SelkaBase::SetOfflineMode(false);
    client_ = MakeClient();
  }

  void TearDown() override {
    selka::tessel::io::HttpObject::timeoutMillis = selka::tessel::io::HttpObject::TIMEOUT_MILLIS;
    selka::tessel::io::Http::IsRetryEnable = false;
    SelkaBase::SetInstance(nullptr);
    client_ = nullptr;
    SelkaBase::SetOfflineMode(false);
    host::WebRequest::SetCertificateAuthorities("");
    host::dialog::Script::Reset();
    io_test::DataFolderTest::TearDown();
    service_ = nullptr;
    own_.reset();
  }

  Ref<SelkaBase> MakeClient(const Array<int8_t>& record = nullptr) {
    Ref<SelkaBase> client = New<SelkaBase>();
    SelkaBase::SetInstance(client);
    client->Init(264, String::FromUtf8(service_->Base()), String::FromUtf8(service_->Base()),
                 record, SelkaBase::NETLEVEL_HIGH);
    return client;
  }

  // The test's service, which the lambdas of the tests reach without a capture.
  static inline test::LoopbackService* service_ = nullptr;
  test_support::ServiceClientKept clientKept_;
  Ref<SelkaBase> client_;

 private:
  std::unique_ptr<test::LoopbackService> own_;
};

inline Array<int8_t> Bytes(std::string_view text) {
  Array<int8_t> out(static_cast<int32_t>(text.size()));
  for (size_t i = 0; i < text.size(); ++i)
    out[static_cast<int32_t>(i)] = static_cast<int8_t>(text[i]);
  return out;
}

inline std::string Text(const Array<int8_t>& bytes) {
  if (bytes.IsNull()) return "<null>";
  return std::string(reinterpret_cast<const char*>(bytes.Data()),
                     static_cast<size_t>(bytes.Length()));
}

}  // namespace service_test
