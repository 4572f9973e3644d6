#pragma once

// The library's HTTP client: every request to the maker's service, and every other download of
// the game, is one exchange of this client, a GET or, when a body is given, a POST.
//
// The engine's web request may only be made, polled and read on the UI thread, while exchanges
// are made by worker threads; so an exchange hands each of those steps to the UI thread and the
// worker sleeps between polls. The client checks the service's reply header ("OK" or an error
// reply with a code and a message), cuts the reply into blocks, keeps the last error of each
// connection, offers the retry dialog after transport failures, upgrades addresses to HTTPS and
// stamps every address with the shared clock's time. It knows nothing of the service's CGIs:
// the service client builds the addresses.

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace host {
class WebRequest;
}
namespace java::lang {
class JThread;
}

namespace selka::tessel::io {

// The byte blocks of one reply.
using Blocks = Array<Array<int8_t>>;

// A failed connection, as screens classify it; its status is always −1. The client itself
// raises I/O errors and the library's SelkaException.
class ConnectionException : public IOException {
 public:
  using IOException::IOException;
  const char* TypeName() const override { return "ConnectionException"; }
  int32_t GetStatus() const { return -1; }
};

// One connection: the exchange in progress and the error of the last failed one, which the
// caller reads after the failure has reached it. A worker that owns one for the time of a job
// calls it directly; everyone else goes through `Http`, which keeps one a thread.
class HttpObject : public Object {
 public:
  // A reply read into blocks, or the failure that it shows.
  struct Reply {
    Blocks blocks;
    // Set when the reply is an error reply or cannot be read; the fields below then tell the
    // error (the code stays 0 for a reply that is merely unreadable).
    std::exception_ptr error;
    int32_t errorCode = 0;
    String errorText;
    String errorTextOrg;
    // The reply did not pass the "OK" check (or was too short for it).
    bool refused = false;
  };

  // The reply's end mark after a posted body.
  static constexpr int32_t POST_MARK_VALUE = 1234567890;
  // How long an attempt may wait for its reply, and the pause between two polls.
  static constexpr int32_t TIMEOUT_MILLIS = 60'000;
  static constexpr int32_t POLL_MILLIS = 10;
  // The pause before every retry question after the first of one call.
  static constexpr int32_t RETRY_DIALOG_PAUSE_MILLIS = 500;

  explicit HttpObject(bool retryEnable);
  ~HttpObject() override;
  const char* TypeName() const override { return "HttpObject"; }

  // One exchange with the retry dialog. `send` null makes a GET. `check` asks for the service's
  // header test, `split` for length-prefixed blocks. Failures are raised after the error fields
  // are set.
  Blocks Connect(const String& url, const Array<int8_t>& send, bool check, bool split);
  // The first (and only) block of an exchange without splitting.
  Array<int8_t> Connect(const String& url, const Array<int8_t>& send, bool check);
  // Ends the exchange in progress; callable from any thread.
  void Interrupt();
  bool IsConnect() const;

  int32_t GetErrorCode() const { return errorCode_; }
  // The text for the player: the service's message, or the default advice.
  String GetErrorText() const;
  // The whole last error reply of the service.
  String GetErrorText2() const { return errorTextOrg_.Get(); }
  String GetErrorUrl() const { return errorUrl_.Get(); }
  int32_t PopErrorCode();
  String PopErrorText();
  String PopErrorUrl();

  // "_ts=" and the shared clock's local time as yyyyMMddHHmmss.
  static String GetTimeStampParam();
  // Reads a reply body as an exchange does: with `check` the two-byte header and its separator,
  // then one block or, with `split`, length-prefixed blocks. A length below 0 or beyond the
  // bytes left makes the reply unreadable.
  static Reply ReadReply(const Array<int8_t>& body, bool check, bool split);

  // Whether transport failures of this object offer the retry dialog.
  std::atomic<bool> IsRetryEnable;

  // The wait for a reply; tests of the time-out shorten it.
  static inline std::atomic<int32_t> timeoutMillis{TIMEOUT_MILLIS};

 private:
  Blocks Attempt(const String& url, const Array<int8_t>& send, bool check, bool split);
  bool AskRetry(int32_t shown);
  void ResetErrors();
  void StartRequest(const String& url, const Array<int8_t>& body);
  bool PollDone(int64_t start);
  void ResultStep(bool check, bool split, Blocks& blocks);
  void DisposeRequest();

  mutable std::mutex requestLock_;
  std::unique_ptr<host::WebRequest> http_;
  Shared<String> errorUrl_;
  std::atomic<int32_t> errorCode_{0};
  Shared<String> errorText_;
  Shared<String> errorTextOrg_;
  std::exception_ptr error_;
  bool askRetry_ = false;
  std::atomic<bool> interrupted_{false};
};

// The static face of the client: one connection object a calling thread, kept in a small table,
// and the errors of the calling thread's last exchange.
class Http {
 public:
  static constexpr int32_t HTTP_OK = 0;
  static constexpr int32_t HTTP_NG = -98;
  // Communication not permitted; callers may test it, the client never sets it.
  static constexpr int32_t HTTP_PERMISSION = -99;
  // The table keeps at most this many entries.
  static constexpr int32_t TABLE_LIMIT = 20;

  // The settings key of the host names that the HTTPS upgrade replaces: "old=new" pairs
  // separated by ",". Empty by default.
  static constexpr std::string_view KEY_HTTPS_HOSTS = "service_https_hosts";

  Http() = delete;

  static Blocks Connect(const String& url, const Array<int8_t>& send, bool check, bool split);
  static Array<int8_t> Connect(const String& url, const Array<int8_t>& send, bool check);

  // The calling thread's connection; 0 and "" when the thread has made no exchange.
  static int32_t GetErrorCode();
  static String GetErrorText();
  static String GetErrorText2();
  static String GetErrorUrl();
  static int32_t PopErrorCode();
  static String PopErrorText();
  static String PopErrorUrl();

  // Interrupts every exchange in progress.
  static void Interrupt();
  // With Config::HTTPS on: the service's old host names replaced and "http://" made "https://".
  static String GetHttpsUrl(const String& url);

  // Copied into every connection object that the table makes; the login raises it.
  static inline std::atomic<bool> IsRetryEnable{false};

  // Whether the calling thread's posted bodies carry the end mark: Config::POST_MARK unless the
  // thread set its own, as the push-token registration does around its request.
  static void SetPostMark(bool on);
  static bool GetPostMark();

 private:
  struct HttpThread {
    Ref<java::lang::JThread> thread_;
    Ref<HttpObject> http_;
    bool connect_ = false;
  };

  static Ref<HttpObject> MakeHttp();
  static void Release();
  static Ref<HttpObject> GetHttp();
  // The old and new host names of the HTTPS upgrade, from the settings.
  static std::vector<std::pair<String, String>> HTTP_TO_HTTPS();

  // Workers may still use the table while the program exits, so it is never destroyed.
  static inline std::mutex& lock_ = *new std::mutex;
  // Most recently used first.
  static inline std::vector<HttpThread>& httpThreads_ = *new std::vector<HttpThread>;
};

}  // namespace selka::tessel::io
