#include "host/net/web_request.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "host/clock/clock.h"

namespace fs = std::filesystem;

namespace {

// An HTTPS service on loopback with a certificate of its own, which the requests trust.
class LoopbackService : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "mt-net-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
        (folder_ / "key.pem").string() + " -out " + (folder_ / "cert.pem").string() +
        " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  void SetUp() override {
    server_ = std::make_unique<httplib::SSLServer>((folder_ / "cert.pem").c_str(),
                                                   (folder_ / "key.pem").c_str());
    server_->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("ahoy", "text/plain");
    });
    server_->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server_->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    // Answers once the test lets it go, or after half a minute.
    server_->Get("/held", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock hold(heldLock_);
      asked_ = true;
      held_.notify_all();
      held_.wait_for(hold, std::chrono::seconds(30), [this] { return released_; });
      answered_ = true;
      res.set_content("let go", "text/plain");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    host::WebRequest::SetCertificateAuthorities((folder_ / "cert.pem").string());
  }
  void TearDown() override {
    {
      std::lock_guard hold(heldLock_);
      released_ = true;
    }
    held_.notify_all();
    server_->stop();
    thread_.join();
    host::WebRequest::SetCertificateAuthorities("");
  }

  std::string Url(const std::string& path) const {
    return "https://localhost:" + std::to_string(port_) + path;
  }

  static void Await(const host::WebRequest& request) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.IsDone() && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(request.IsDone());
  }
  static std::string Text(const host::WebRequest& request) {
    const auto body = request.Body();
    return {body.begin(), body.end()};
  }

  static fs::path folder_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
  // The held answer: whether it has been asked for, let go by the test, and sent.
  std::mutex heldLock_;
  std::condition_variable held_;
  bool asked_ = false;
  bool released_ = false;
  bool answered_ = false;
};
fs::path LoopbackService::folder_;

}  // namespace

TEST_F(LoopbackService, GetAndPostOverVerifiedHttps) {
  host::WebRequest get(Url("/hello"), std::nullopt, 10'000);
  Await(get);
  EXPECT_EQ(get.Error(), "");
  EXPECT_EQ(get.Status(), 200);
  EXPECT_EQ(Text(get), "ahoy");

  const std::string body = "fcm=abc&lang=en";
  host::WebRequest post(Url("/echo"), std::vector<uint8_t>(body.begin(), body.end()), 10'000);
  Await(post);
  EXPECT_EQ(Text(post), "application/x-www-form-urlencoded|" + body);
}

TEST_F(LoopbackService, FailuresAreReportedNotPassedAsReplies) {
  // A peer that the authorities do not vouch for.
  host::WebRequest::SetCertificateAuthorities("");
  host::WebRequest untrusted(Url("/hello"), std::nullopt, 10'000);
  Await(untrusted);
  EXPECT_NE(untrusted.Error(), "");
  EXPECT_TRUE(untrusted.Body().empty());
  host::WebRequest::SetCertificateAuthorities((folder_ / "cert.pem").string());

  host::WebRequest missing(Url("/nothing"), std::nullopt, 10'000);
  Await(missing);
  EXPECT_EQ(missing.Status(), 404);
  EXPECT_NE(missing.Error(), "");

  host::WebRequest slow(Url("/slow"), std::nullopt, 200);
  Await(slow);
  EXPECT_NE(slow.Error(), "");
}

TEST(WebRequest, AddressesWithoutHostOrOfOtherSchemesFailAtOnce) {
  for (const char* url : {"https:///path", "http://", "file:///etc/passwd", "ftp://host/x", ""}) {
    host::WebRequest request(url, std::nullopt, 10'000);
    EXPECT_TRUE(request.IsDone()) << url;
    EXPECT_NE(request.Error(), "") << url;
  }
}

// A request destroyed before its reply comes ends there and then: it does not wait for the
// peer, which answers only after the request is gone.
TEST_F(LoopbackService, DestroyingARequestAbortsIt) {
  {
    host::WebRequest request(Url("/held"), std::nullopt, 60'000);
    std::unique_lock hold(heldLock_);
    ASSERT_TRUE(held_.wait_for(hold, std::chrono::seconds(20), [this] { return asked_; }));
  }
  std::lock_guard hold(heldLock_);
  EXPECT_FALSE(answered_);
}

// A scripted session sees a reply at the same moment of its clock however long the peer took: the
// first look waits for the reply, and the virtual clock does not move meanwhile.
TEST_F(LoopbackService, UnderTheVirtualClockTheFirstLookWaitsForTheReply) {
  host::BindUiThread();
  host::UseVirtualClock(1'700'000'000'000);
  struct RealClockAfter {
    ~RealClockAfter() { host::UseRealClock(); }
  } after;
  host::WebRequest slow(Url("/slow"), std::nullopt, 10'000);
  EXPECT_TRUE(slow.IsDone());
  EXPECT_EQ(Text(slow), "late");
  EXPECT_EQ(host::MonotonicNanos(), 0);
}
