/*
 * Runs one HTTP transfer on a thread of its own and publishes the outcome to a polling caller. The
 * constructor checks the address and either fails the request on the spot, without a thread, or
 * starts Perform, which lets curl fill local buffers and moves the result into the members under
 * lock_ before it raises done_. The getters take the same lock, but hold the final result only
 * once IsDone has answered true. The destructor raises abort_, which curl's progress callback
 * reads, and joins the thread.
 */
#include "host/net/web_request.h"

#include <curl/curl.h>

#include "host/clock/clock.h"

namespace host {

namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr int32_t FIRST_ERROR_STATUS = 400;

std::mutex caLock;
std::string caFile;

// curl's global set-up must come before the first handle; the once flag keeps it to a single run
// even when several threads create requests together.
void InitialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The host of an address, or nothing when it cannot be parsed or names no host.
std::optional<std::string> HostOf(const std::string& url) {
  // The authority as written: curl would read "https:///path" as the host "path".
  const size_t start = url.find("://");
  if (start == std::string::npos) return std::nullopt;
  std::string authority = url.substr(start + 3, url.find_first_of("/?#", start + 3) - start - 3);
  // Drops the user part up to the last '@', so that "u@:80" becomes ":80" and is refused below as
  // naming no host.
  authority.erase(0, authority.find('@') == std::string::npos ? 0 : authority.rfind('@') + 1);
  if (authority.empty() || authority.front() == ':') return std::nullopt;
  CURLU* parsed = curl_url();
  std::optional<std::string> host;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part && part[0] != '\0') {
      host = part;
    }
    curl_free(part);
  }
  curl_url_cleanup(parsed);
  return host;
}

bool IsWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

// Called once per received piece, so it appends. Returning less than it was given would make curl
// fail the transfer.
size_t Collect(char* data, size_t size, size_t count, void* target) {
  auto* reply = static_cast<std::vector<uint8_t>*>(target);
  reply->insert(reply->end(), data, data + size * count);
  return size * count;
}

// A non-zero answer makes curl stop the transfer with an error; this is how the destructor reaches
// a running request.
int Progress(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

}  // namespace

void WebRequest::SetCertificateAuthorities(std::string file) {
  std::lock_guard guard(caLock);
  caFile = std::move(file);
}

WebRequest::WebRequest(std::string url, std::optional<std::vector<uint8_t>> body, int timeoutMillis,
                       std::string contentType)
    : url_(std::move(url)),
      body_(std::move(body)),
      timeoutMillis_(timeoutMillis),
      contentType_(std::move(contentType)) {
  if (!IsWebAddress(url_)) {
    error_ = "Not a web address: " + url_;
  } else if (!HostOf(url_)) {
    error_ = "The address names no host: " + url_;
  }
  if (!error_.empty()) {
    done_ = true;
    return;
  }
  InitialiseCurl();
  worker_ = std::thread([this] { Perform(); });
}

WebRequest::~WebRequest() {
  // The flag goes up before the join, which would otherwise last as long as the transfer. The join
  // is needed because the worker uses this object's members.
  abort_ = true;
  if (worker_.joinable()) worker_.join();
}

bool WebRequest::IsDone() const {
  if (done_.load(std::memory_order_acquire)) return true;
  if (!IsVirtualClock()) return false;
  std::unique_lock guard(lock_);
  // Perform raises done_ while holding lock_, so the notification cannot slip in between this
  // check and the wait.
  finished_.wait(guard, [this] { return done_.load(std::memory_order_acquire); });
  return true;
}

std::string WebRequest::Error() const {
  std::lock_guard guard(lock_);
  return error_;
}

int32_t WebRequest::Status() const {
  std::lock_guard guard(lock_);
  return status_;
}

std::vector<uint8_t> WebRequest::Body() const {
  std::lock_guard guard(lock_);
  return reply_;
}

void WebRequest::Perform() {
  // Under the virtual clock the game must not see time pass while the reply is on its way.
  const ClockHold hold;
  CURL* curl = curl_easy_init();
  std::vector<uint8_t> reply;
  char message[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  {
    // curl copies the path, so the lock is needed only for this call; a later change applies to
    // later requests.
    std::lock_guard guard(caLock);
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMillis_));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
  if (body_) {
    headers = curl_slist_append(headers, ("Content-Type: " + contentType_).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // curl keeps this pointer without copying the bytes; body_ stays unchanged and outlives the
    // transfer.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body_->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
  }
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);

  std::lock_guard guard(lock_);
  status_ = static_cast<int32_t>(status);
  reply_ = std::move(reply);
  // A failed transfer takes precedence over the status, which may already be set if headers had
  // arrived. A complete 404 reply gives "HTTP/1.1 404" and keeps its body.
  if (result != CURLE_OK) {
    error_ = message[0] != '\0' ? message : curl_easy_strerror(result);
  } else if (status_ >= FIRST_ERROR_STATUS) {
    error_ = "HTTP/1.1 " + std::to_string(status_);
  }
  done_.store(true, std::memory_order_release);
  finished_.notify_all();
}

}  // namespace host
