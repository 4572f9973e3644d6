#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace host {

// One HTTP or HTTPS exchange with the game service, as the engine's web request offers it: it
// starts at once on a thread of its own, and the caller polls IsDone each frame. The peer's
// certificate and name are always verified; a request that takes longer than its time-out
// fails. Only http and https addresses are accepted, redirects included, and an address without
// a host fails at once. Destroying the request aborts it.
class WebRequest {
 public:
  // A GET without a body; with a body (even an empty one) a POST of `contentType`.
  WebRequest(std::string url, std::optional<std::vector<uint8_t>> body, int timeoutMillis,
             std::string contentType = "application/x-www-form-urlencoded");
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Under the virtual clock a reply takes none of the game's time: the first look at a request
  // waits for its end, so the moment at which the game sees the reply is the same on every run,
  // however long the peer takes in real time.
  bool IsDone() const;
  // Once done: the error text (empty on success), the HTTP status (0 when none arrived) and the
  // reply's bytes. An HTTP status of 400 or more is an error too.
  std::string Error() const;
  int32_t Status() const;
  std::vector<uint8_t> Body() const;

  // The file of certificate authorities that peers are verified against; empty for the
  // system's own. Tests point it at the loopback service's authority.
  static void SetCertificateAuthorities(std::string file);

 private:
  void Perform();

  std::string url_;
  std::optional<std::vector<uint8_t>> body_;
  int timeoutMillis_;
  std::string contentType_;

  std::atomic<bool> done_{false};
  std::atomic<bool> abort_{false};
  mutable std::mutex lock_;
  mutable std::condition_variable finished_;
  std::string error_;
  int32_t status_ = 0;
  std::vector<uint8_t> reply_;
  std::thread worker_;
};

}  // namespace host
