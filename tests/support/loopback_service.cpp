/*
 * Runs an HTTPS server on a loopback port, in threads of its own, and answers the game's requests
 * from tables held in memory. GET and POST take one path: Decode restores and checks the
 * parameters, the request is logged, Answer applies a fault set for its script, and Dispatch picks
 * the handler by file name. Tests meanwhile call the other methods to fill the tables, set faults
 * and read back what arrived, so both sides share that state under `lock_`. The certificates are
 * made during construction and live in a temporary folder until destruction.
 */
#include "tests/support/loopback_service.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test {

namespace {

// Sent as four big-endian bytes after a posted body; Decode takes them off before it checks the
// body's digest.
constexpr int32_t POST_MARK = 1234567890;
constexpr int32_t LATEST_VERSION = 264;
constexpr int32_t PACKAGE_NUMBER = 7;
// In milliseconds; get_time.php and the friend records divide by 1000 to give seconds.
constexpr int64_t START_TIME = 1'709'802'905'000;  // 2024-03-07 09:15:05 UTC

// Two lower-case digits per byte, high half first. Decode compares digests as strings, so the case
// of the letters matters.
std::string Md5Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

// Gathers six bits per character and gives out a byte once eight are there: "QUI=" yields "AB",
// and the two bits left over are dropped. A character outside the alphabet throws, also the space
// that UrlDecode makes of a bare "+", so a sender must write "+" as "%2B".
std::string FromBase64(const std::string& text) {
  static const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    const size_t value = alphabet.find(c);
    if (value == std::string::npos) throw std::runtime_error("not Base64");
    // Bits already given out are pushed off the top of the unsigned buffer; the lowest `bits` of
    // it are what still counts.
    buffer = buffer << 6 | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return out;
}

// "%41+b" gives "A b". A "%" with fewer than two characters after it stays as it is.
std::string UrlDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits each part at its first "=", so "_1=QUI=" keeps the value "QUI=". Parts without "=" are
// dropped, keys are not decoded, and the last of several equal keys wins.
std::map<std::string, std::string> ParseQuery(const std::string& query) {
  std::map<std::string, std::string> out;
  std::stringstream stream(query);
  std::string part;
  while (std::getline(stream, part, '&')) {
    const size_t equals = part.find('=');
    if (equals == std::string::npos) continue;
    out[part.substr(0, equals)] = UrlDecode(part.substr(equals + 1));
  }
  return out;
}

// Most significant byte first: 40 becomes 00 00 00 28. The way through unsigned makes -1 four FF
// bytes, which the rank reply uses for a missing value.
std::string Int(int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
          static_cast<char>(u)};
}

// A reader of the big-endian body layouts.
struct Reader {
  // A reference, so the string must outlive the reader.
  const std::string& data;
  size_t at = 0;
  int32_t ReadInt() {
    if (at + 4 > data.size()) throw std::runtime_error("short body");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(data[at++]);
    return static_cast<int32_t>(v);
  }
  // Reads what Block writes: 00 00 00 02 41 42 gives "AB" and moves on six bytes. A negative
  // length stands for an empty value with no bytes after it.
  std::string ReadBytes() {
    const int32_t length = ReadInt();
    if (length < 0) return {};
    // Needed because substr would quietly return a shorter string when the body ends early.
    if (at + static_cast<size_t>(length) > data.size()) throw std::runtime_error("short body");
    std::string out = data.substr(at, static_cast<size_t>(length));
    at += static_cast<size_t>(length);
    return out;
  }
};

// An empty string becomes four zero bytes, which keeps it apart from the -1 of a missing value.
std::string Block(const std::string& bytes) {
  return Int(static_cast<int32_t>(bytes.size())) + bytes;
}

std::string Ok(const std::string& payload) { return "OK\n" + payload; }

std::string FileOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every byte but the unreserved ones as "%XX", as the service writes nicknames.
std::string UrlEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a negative char is not allowed in isalnum and would give a negative index
  // into `hex`. The two UTF-8 bytes C3 A9 become "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Three lines: Error(204, "not found") gives "NG", "204" and "not found".
std::string Error(int32_t code, const std::string& message) {
  return "NG\n" + std::to_string(code) + "\n" + message;
}

// Row 3 of friend id 501000 has the key "501000:3". GameData takes keys apart at the colon, so the
// two must change together.
std::string RowKey(int32_t friendId, int32_t number) {
  return std::to_string(friendId) + ":" + std::to_string(number);
}

}  // namespace

// Makes a certificate authority and a server certificate signed by it, then starts the server; on
// return it is running and its port is known. `queryKey` needs at least three bytes, since Decode
// indexes it with i % 3. Throws when the openssl commands fail.
LoopbackService::LoopbackService(std::vector<uint8_t> queryKey)
    : queryKey_(std::move(queryKey)), serverTime_(START_TIME) {
  // mkdtemp writes the folder's real name over the six X's, so the string must be writable.
  std::string pattern = (fs::temp_directory_path() / "mt-service-XXXXXX").string();
  folder_ = ::mkdtemp(pattern.data());
  const std::string f = folder_.string();
  // Joined with "&&", so the first step that fails ends the chain and gives system() a non-zero
  // status. The names go in through san.ext because clients look for the host in subjectAltName;
  // both the name and the address are listed there.
  const std::string commands =
      "cd " + f +
      " && openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=LoopbackCA"
      " -keyout ca.key -out ca.pem 2>/dev/null"
      " && openssl req -newkey rsa:2048 -nodes -subj /CN=localhost -keyout server.key"
      " -out server.csr 2>/dev/null"
      " && printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\\n' > san.ext"
      " && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 1"
      " -extfile san.ext -out server.pem 2>/dev/null";
  if (std::system(commands.c_str()) != 0) throw std::runtime_error("no test authority");
  server_ = std::make_unique<httplib::SSLServer>((folder_ / "server.pem").c_str(),
                                                 (folder_ / "server.key").c_str());
  // Shared by GET and POST. The server may run several handlers at once, so the lock is held just
  // for the log entry here, and Answer takes it again where it needs it.
  auto handle = [this](const httplib::Request& req, httplib::Response& res,
                       const std::string& body) {
    // The query of the address alone: a posted form body is not parameters here.
    const size_t mark = req.target.find('?');
    std::multimap<std::string, std::string> params;
    if (mark != std::string::npos) {
      for (const auto& [key, value] : ParseQuery(req.target.substr(mark + 1))) {
        params.emplace(key, value);
      }
    }
    const Request request = Decode(req.path, params, body);
    {
      // Logged before it is answered, so a request that meets a fault, or is still being held,
      // already shows in Requests().
      std::lock_guard guard(lock_);
      requests_.push_back(request);
    }
    int status = 200;
    const std::string reply = Answer(request, &status);
    res.status = status;
    res.set_content(reply, "application/octet-stream");
  };
  server_->Get(".*", [handle](const httplib::Request& req, httplib::Response& res) {
    handle(req, res, req.body);
  });
  // Posted bodies are read here, not by the server, which would refuse a form-typed body above
  // a few kilobytes; support uploads come in pieces of a mebibyte.
  server_->Post(".*", [handle](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
    std::string body;
    // Called once for each piece that arrives; returning true asks for the next one.
    reader([&body](const char* data, size_t length) {
      body.append(data, length);
      return true;
    });
    handle(req, res, body);
  });
  // The system picks a free port, so several services can run side by side. Binding comes before
  // the thread starts, so that Base() has the port.
  port_ = server_->bind_to_any_port("127.0.0.1");
  // listen_after_bind blocks until stop(), hence the thread. The loop below keeps the constructor
  // from returning before the server runs.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The order matters: Release lets held handlers finish, which could otherwise delay the end by up
// to 30 seconds; stop() then ends the listening thread so that it can be joined, and the folder
// goes last.
LoopbackService::~LoopbackService() {
  Release();
  server_->stop();
  thread_.join();
  fs::remove_all(folder_);
}

// Uses the name the certificate was made for, and ends in a slash so that a script's path can be
// appended.
std::string LoopbackService::Base() const {
  return "https://localhost:" + std::to_string(port_) + "/";
}

// The certificate a client has to trust to accept this server. The file is gone once the service
// is destroyed.
std::string LoopbackService::AuthorityFile() const { return (folder_ / "ca.pem").string(); }

// The fault meets each request whose path ends in `cgi`, until it is replaced or ClearFaults is
// called. `code` is the HTTP status for HttpStatus and the service's own code for ErrorCode;
// `message` is the whole reply for Raw.
void LoopbackService::SetFault(const std::string& cgi, Fault fault, int32_t code,
                               const std::string& message, int32_t stallMillis) {
  std::lock_guard guard(lock_);
  faults_[cgi] = FaultEntry{fault, code, message, stallMillis};
  // Closes the gate again; after an earlier Release the new fault would let requests straight
  // through.
  if (fault == Fault::Held) released_ = false;
}

// Lets go all requests now held, and later ones too until a Held fault is set again. The flag
// changes under the lock so that a handler between its test and its wait cannot miss the notice.
void LoopbackService::Release() {
  {
    std::lock_guard guard(lock_);
    released_ = true;
  }
  releasedChanged_.notify_all();
}

// Requests already held keep waiting, as Answer works on its own copy of the fault; Release lets
// them go.
void LoopbackService::ClearFaults() {
  std::lock_guard guard(lock_);
  faults_.clear();
}

// Returns a copy, so a test can walk through it while handlers add to the log. A batch shows as
// one request, without the commands inside it.
std::vector<LoopbackService::Request> LoopbackService::Requests() const {
  std::lock_guard guard(lock_);
  return requests_;
}

// Compares the end of the path, so "counter.php" also finds "user_counter.php". The lock is taken
// inside Requests().
std::vector<LoopbackService::Request> LoopbackService::RequestsOf(const std::string& cgi) const {
  std::vector<Request> out;
  for (const Request& r : Requests()) {
    if (r.path.ends_with(cgi)) out.push_back(r);
  }
  return out;
}

void LoopbackService::ClearRequests() {
  std::lock_guard guard(lock_);
  requests_.clear();
}

// The users that Login numbered itself, counted from id 1000; a login that brings its own id does
// not add to them.
int32_t LoopbackService::UserCount() const {
  std::lock_guard guard(lock_);
  return nextUser_ - 1000;
}

std::map<std::string, int64_t> LoopbackService::Counters() const {
  std::lock_guard guard(lock_);
  return counters_;
}

std::vector<std::string> LoopbackService::Backups() const {
  std::lock_guard guard(lock_);
  return backups_;
}

// Holds every reported line, repeats and uncredited ones included; CreditedOrders shows what came
// of them.
std::vector<std::string> LoopbackService::PaymentLines() const {
  std::lock_guard guard(lock_);
  return payments_;
}

std::vector<std::string> LoopbackService::CoinLogBodies() const {
  std::lock_guard guard(lock_);
  return coinLogs_;
}

std::vector<int32_t> LoopbackService::DeletedUsers() const {
  std::lock_guard guard(lock_);
  return deletedUsers_;
}

std::map<std::string, std::map<std::string, std::string>> LoopbackService::Rows() const {
  std::lock_guard guard(lock_);
  return rows_;
}

// Makes the row if there is none, and leaves its other columns alone.
void LoopbackService::PutRow(int32_t friendId, int32_t number, const std::string& name,
                             const std::string& value) {
  std::lock_guard guard(lock_);
  rows_[RowKey(friendId, number)][name] = value;
}

// With an answer other than 1, reports are still recorded but credit nothing.
void LoopbackService::SetPaymentAnswer(int32_t code) {
  std::lock_guard guard(lock_);
  paymentAnswer_ = code;
}

// The service's own reading: the query restored from "_1", both digests checked, the body's
// end mark taken off.
LoopbackService::Request LoopbackService::Decode(
    const std::string& path, const std::multimap<std::string, std::string>& params,
    const std::string& body) const {
  Request request;
  request.path = path;
  for (const auto& [key, value] : params) request.clear[key] = value;
  request.body = body;
  // The digest "_3" is taken over the body without this mark, so the mark has to go first.
  if (body.size() >= 4 && body.substr(body.size() - 4) == Int(POST_MARK)) {
    request.postMarked = true;
    request.body = body.substr(0, body.size() - 4);
  }
  bool ok = true;
  const auto scrambled = request.clear.find("_1");
  if (scrambled != request.clear.end()) {
    try {
      std::string plain = FromBase64(scrambled->second);
      // The three key bytes repeat: bytes 0, 3 and 6 use the first. XOR undoes itself, so the same
      // step scrambles and restores.
      for (size_t i = 0; i < plain.size(); ++i) plain[i] ^= static_cast<char>(queryKey_[i % 3]);
      request.query = ParseQuery(plain);
    } catch (const std::exception&) {
      // Text that cannot be decoded counts as a wrong digest, so the client gets the -98 answer.
      ok = false;
    }
    const auto digest = request.clear.find("_2");
    // The digest covers the Base64 text, not the query restored from it. "_1" without "_2" fails.
    ok = ok && digest != request.clear.end() && digest->second == Md5Hex(scrambled->second);
  }
  const auto bodyDigest = request.clear.find("_3");
  // A request without "_3" passes whatever its body.
  if (bodyDigest != request.clear.end()) ok = ok && bodyDigest->second == Md5Hex(request.body);
  request.digestsOk = ok;
  return request;
}

// Faults come before the clock script and the digest check, so they also meet requests that would
// be refused. The entry is copied, so no lock is held while a fault sleeps.
std::string LoopbackService::Answer(const Request& request, int* status) {
  FaultEntry fault;
  {
    std::lock_guard guard(lock_);
    for (const auto& [cgi, entry] : faults_) {
      // When several entries fit the path, the last one visited wins.
      if (request.path.ends_with(cgi)) fault = entry;
    }
  }
  switch (fault.fault) {
    case Fault::ErrorCode:
      return "NG\n" + std::to_string(fault.code) + "\n" + fault.message;
    case Fault::Raw:
      return fault.message;
    case Fault::OneByte:
      return "O";
    case Fault::CutBody:
      // Announces 40 bytes and sends three, so a client that trusts the length runs out of data.
      return "OK\n" + Int(40) + "cut";
    case Fault::LostReply:
      // The request is carried out and its reply thrown away, so a client that tries again repeats
      // something already done.
      if (request.digestsOk) Dispatch(request);
      *status = 502;
      return "";
    case Fault::Stall:
      std::this_thread::sleep_for(std::chrono::milliseconds(fault.stallMillis));
      break;
    case Fault::Held: {
      std::unique_lock hold(lock_);
      // The wait gives up the lock, so other requests and Release can go on. After Release, or
      // after 30 seconds without it, the request gets its usual answer.
      releasedChanged_.wait_for(hold, std::chrono::seconds(30), [this] { return released_; });
      break;
    }
    case Fault::HttpStatus:
      *status = fault.code;
      return "down";
    case Fault::None:
      break;
  }
  // The game's own clock script is a plain page: the server's Unix time as text.
  if (FileOf(request.path) == "get_time.php") return std::to_string(serverTime_ / 1000);
  if (!request.digestsOk) return "NG\n-98\ndigest";
  return Dispatch(request);
}

// Callers check the digests first. No lock is held when a handler is called, since the handlers
// take it themselves.
std::string LoopbackService::Dispatch(const Request& request) {
  const std::string file = FileOf(request.path);
  if (file == "login.php") return Login(request);
  if (file == "time.php") return Ok(std::to_string(serverTime_));
  if (file == "version.php") return Ok(std::to_string(LATEST_VERSION));
  if (file == "counter.php" || file == "user_counter.php") {
    std::stringstream values(request.query.count("values") ? request.query.at("values") : "");
    std::string entry;
    std::lock_guard guard(lock_);
    while (std::getline(values, entry, ',')) {
      // The last sign splits the entry, so a name may contain signs itself: "gold-bar+5" adds 5 to
      // "gold-bar", and "coin-3" adds -3 to "coin".
      const size_t plus = entry.find_last_of("+-");
      if (plus == std::string::npos) continue;
      counters_[entry.substr(0, plus)] += std::stoll(entry.substr(plus));
    }
    return Ok("");
  }
  if (file == "gamedata.php") return GameData(request);
  if (file == "batch.php") return Batch(request);
  if (file == "server.php") return Ok("");
  if (file == "savedata.php") {
    std::lock_guard guard(lock_);
    backups_.push_back(request.body);
    return Ok("");
  }
  if (file == "virtual_currency.php") return Payment(request);
  if (file == "get_market_purchase.php" || file == "regist_market_purchase.php") {
    return MarketPurchase(request);
  }
  if (file == "coin.php") {
    std::lock_guard guard(lock_);
    coinLogs_.push_back(request.body);
    return Ok("");
  }
  if (file == "notification.php") return Ok("");
  if (file == "user_operation.php") {
    // The body opens with the user id, four bytes, most significant first.
    const auto mode = request.query.find("mode");
    // Other modes, and bodies too short for an id, get the same OK but leave no record.
    if (mode != request.query.end() && mode->second == "2" && request.body.size() >= 4) {
      int32_t user = 0;
      for (int i = 0; i < 4; ++i) user = (user << 8) | static_cast<uint8_t>(request.body[i]);
      std::lock_guard guard(lock_);
      deletedUsers_.push_back(user);
    }
    return Ok("");
  }
  if (file == "gift.php") return Ok("medal_5\n\nmedal_7\n");
  if (file == "migration.php") return Migration(request);
  if (file == "selkagame_migration.php") {
    std::lock_guard guard(lock_);
    const std::string mode = request.query.count("mode") ? request.query.at("mode") : "";
    // Any mode but "start" gets the reply set with PutAccountMigration.
    if (mode == "start") return Ok("1");
    return Ok(accountMigration_);
  }
  if (file == "save.php" || file == "save_debug.php" || file == "save_auto.php") {
    return Support(request);
  }
  // Friend scripts are known by their folder, and FriendRequest then tells them apart by file
  // name.
  if (request.path.find("/friend/") != std::string::npos) return FriendRequest(file, request);
  if (file == "getCommonNews.php") {
    std::lock_guard guard(lock_);
    return Ok(news_);
  }
  // Pictures come as they are, without the service's answer line.
  if (file == "getImgData.php") {
    std::lock_guard guard(lock_);
    const auto name = request.clear.find("img");
    // An unknown picture is an empty reply with HTTP status 200, not an error.
    if (name == request.clear.end() || !newsImages_.count(name->second)) return "";
    return newsImages_.at(name->second);
  }
  // The account server answers in plain text to form posts; a registered score is answered with
  // a registration number made of it.
  if (file == "accessRankData.php") {
    const std::map<std::string, std::string> form = ParseQuery(request.body);
    return "reg-" + (form.count("keyword4") ? form.at("keyword4") : std::string());
  }
  if (file == "getEncKeyOpenSSL.php" || file == "getUsrObjId.php") {
    const std::map<std::string, std::string> form = ParseQuery(request.body);
    const std::string key = form.count("keyword1") ? form.at("keyword1") : "";
    // The reply holds "+", "/" and "=", which a client must escape when it passes the key on in a
    // form or an address.
    if (file == "getEncKeyOpenSSL.php") return "enc+" + key + "/=";
    std::lock_guard guard(lock_);
    return accounts_.count(key) ? accounts_.at(key) : "";
  }
  return "NG\n404\nno such CGI";
}

// A given `size` is reported to the client in place of the data's real length, so a test can make
// the two differ.
void LoopbackService::PutSupportData(const std::string& name, const std::string& data,
                                     std::optional<int64_t> size) {
  std::lock_guard guard(lock_);
  support_[name] = SupportEntry{data, size};
}

bool LoopbackService::HasSupportData(const std::string& name) const {
  std::lock_guard guard(lock_);
  return support_.count(name) != 0;
}

// Uploads are taken as they come (the requests keep them); a download asks the size first and
// then slices by position and length, in plain text without the service's answer line.
std::string LoopbackService::Support(const Request& request) {
  // Reads the plain address, not the query restored from "_1". A missing parameter and an empty
  // one look the same.
  const auto param = [&request](const std::string& key) {
    const auto found = request.clear.find(key);
    return found == request.clear.end() ? std::string() : found->second;
  };
  std::lock_guard guard(lock_);
  if (!param("file").empty()) return Ok("");
  if (!param("delete").empty()) {
    support_.erase(param("delete"));
    return Ok("");
  }
  const auto entry = support_.find(param("load"));
  if (entry == support_.end()) return "NG\n-200\nno data";
  const SupportEntry& stored = entry->second;
  if (!param("size").empty()) {
    return std::to_string(stored.size.value_or(static_cast<int64_t>(stored.data.size())));
  }
  const size_t pos = std::stoull(param("pos"));
  const size_t len = std::stoull(param("len"));
  // substr throws for a start beyond the end; a start right at the end gives an empty slice. With
  // 10 bytes stored, position 8 and length 4 give the last two.
  if (pos > stored.data.size()) return "";
  return stored.data.substr(pos, len);
}

void LoopbackService::PutAccountMigration(const std::string& reply) {
  std::lock_guard guard(lock_);
  accountMigration_ = reply;
}

void LoopbackService::LinkAccount(const std::string& key, const std::string& objectId) {
  std::lock_guard guard(lock_);
  accounts_[key] = objectId;
}

std::string LoopbackService::Login(const Request& request) {
  std::lock_guard guard(lock_);
  std::string user;
  const auto given = request.query.find("userid");
  if (given != request.query.end() && !given->second.empty()) {
    user = given->second;
  } else {
    user = std::to_string(nextUser_++);
  }
  // User 1000 gets friend id 501000. GameData and FriendRequest add the same number, so all three
  // must agree.
  const std::string friendId = std::to_string(std::stoi(user) + 500000);
  return Ok(std::to_string(LATEST_VERSION) + "\n" + std::to_string(serverTime_) + "\n" + user +
            "\n" + friendId + "\n" + std::to_string(PACKAGE_NUMBER) + "\n\n5,0x1f,abc");
}

// "num" lists the caller's row numbers and "rank" sorts rows by a column; any other mode is a list
// of groups read from the body. A group is a count of records, and a record is four integers
// followed by pairs of name and value.
std::string LoopbackService::GameData(const Request& request) {
  const std::string mode = request.query.count("mode") ? request.query.at("mode") : "";
  std::lock_guard guard(lock_);
  if (mode == "num") {
    const int32_t friendId = std::stoi(request.query.at("userid")) + 500000;
    std::string list;
    for (const auto& [key, values] : rows_) {
      // The colon belongs to the prefix, or id 50100 would also match the rows of 501000.
      if (key.starts_with(std::to_string(friendId) + ":")) {
        if (!list.empty()) list += ",";
        list += key.substr(key.find(':') + 1);
      }
    }
    return Ok(list);
  }
  if (mode == "rank") {
    const std::string column = request.query.at("column");
    std::vector<std::pair<int64_t, std::string>> ranked;
    for (const auto& [key, values] : rows_) {
      const auto value = values.find(column);
      // Rows without the column are left out of the ranking and of its count.
      if (value != values.end()) ranked.emplace_back(std::stoll(value->second), key);
    }
    // Highest first. Equal values still get different ranks, in an order that std::sort leaves
    // open.
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::stringstream names(request.query.at("get"));
    std::vector<std::string> get;
    for (std::string name; std::getline(names, name, ',');) get.push_back(name);
    std::string part = Int(static_cast<int32_t>(ranked.size()));
    for (size_t i = 0; i < ranked.size(); ++i) {
      const std::string& key = ranked[i].second;
      // Each entry is friend id, row number and rank from 1, then one block for each column asked
      // for, or -1 where the row lacks it.
      part += Int(std::stoi(key.substr(0, key.find(':')))) +
              Int(std::stoi(key.substr(key.find(':') + 1))) + Int(static_cast<int32_t>(i + 1));
      for (const std::string& name : get) {
        const auto& row = rows_[key];
        part += row.count(name) ? Block(row.at(name)) : Int(-1);
      }
    }
    return Ok(Block(part));
  }
  // The groups "set", "upd" and "get", in the order the mode names them.
  std::stringstream groups(mode);
  // One reader runs through all groups, so every field must be read even when unused, or the rest
  // would be misread.
  Reader reader{request.body};
  std::string reply;
  for (std::string group; std::getline(groups, group, ',');) {
    const int32_t records = reader.ReadInt();
    for (int32_t r = 0; r < records; ++r) {
      reader.ReadInt();
      const int32_t friendId = reader.ReadInt();
      const int32_t number = reader.ReadInt();
      const int32_t entries = reader.ReadInt();
      // A row that does not exist is not answered: the client then knows it is missing.
      const bool known = rows_.count(RowKey(friendId, number)) != 0;
      // Makes the row if it is missing, as "set" and "upd" need; that is why `known` is taken
      // before this line.
      auto& row = rows_[RowKey(friendId, number)];
      std::string answer;
      int32_t answered = 0;
      for (int32_t e = 0; e < entries; ++e) {
        const std::string name = reader.ReadBytes();
        const std::string value = reader.ReadBytes();
        if (group == "get") {
          const auto found = row.find(name);
          // A column the row lacks is skipped and not counted, so the reply can hold fewer entries
          // than were asked for.
          if (found == row.end()) continue;
          answer += Block(name) + Block(found->second);
          ++answered;
        } else {
          // "set" and "upd" do the same: they write the columns named and keep the others.
          row[name] = value;
        }
      }
      if (group == "get" && known)
        reply += Block(Int(-1) + Int(friendId) + Int(number) + Int(answered) + answer);
      // Removes the empty row that the lookup above made, so that a mere question does not make
      // the row exist.
      if (!known && group == "get") rows_.erase(RowKey(friendId, number));
    }
  }
  return Ok(reply);
}

// Each batched command is answered as the service would answer it alone.
std::string LoopbackService::Batch(const Request& request) {
  // No lock is taken in this method, because Dispatch's handlers take it for each command.
  Reader reader{request.body};
  const int32_t count = reader.ReadInt();
  std::string reply;
  for (int32_t i = 0; i < count; ++i) {
    const std::string url = reader.ReadBytes();
    const std::string body = reader.ReadBytes();
    const size_t mark = url.find('?');
    const std::string path = url.substr(0, mark).substr(url.find("://") + 3);
    std::multimap<std::string, std::string> params;
    for (const auto& [key, value] :
         ParseQuery(mark == std::string::npos ? "" : url.substr(mark + 1))) {
      params.emplace(key, value);
    }
    const Request inner = Decode(path.substr(path.find('/')), params, body);
    // Each command has its own digests and its own status line, so one that fails does not stop
    // the rest. Going straight to Dispatch, it is neither logged nor met by faults.
    reply += Block(inner.digestsOk ? Dispatch(inner) : "NG\n-98\ndigest");
  }
  return Ok(reply);
}

// A purchase report ("2,order,product,...") credits its order once: a report repeated after a
// lost reply changes nothing.
std::string LoopbackService::Payment(const Request& request) {
  std::lock_guard guard(lock_);
  std::stringstream lines(request.body);
  for (std::string line; std::getline(lines, line, '\t');) {
    payments_.push_back(line);
    // Every line is recorded above; just those that start with "2," go on to be credited, and
    // those only while the answer is 1.
    if (paymentAnswer_ != 1 || line.rfind("2,", 0) != 0) continue;
    // "2,A17,gold" gives "A17": the second comma is at 5, so three characters are taken from
    // position 2.
    const std::string order = line.substr(2, line.find(',', 2) - 2);
    if (std::find(credited_.begin(), credited_.end(), order) == credited_.end()) {
      credited_.push_back(order);
    }
  }
  // The answer goes out as four raw bytes, not as digits.
  return Ok(Int(paymentAnswer_));
}

std::string LoopbackService::MarketPurchase(const Request& request) {
  std::lock_guard guard(lock_);
  // Registering does not take a purchase off this list, so a later question returns it again.
  if (FileOf(request.path) == "get_market_purchase.php") {
    std::string rows;
    for (const std::string& row : marketPurchases_) rows += row + "\n";
    return Ok(rows);
  }
  std::stringstream records(request.body);
  for (std::string record; std::getline(records, record, '\t');) registered_.push_back(record);
  return Ok("");
}

std::vector<std::string> LoopbackService::CreditedOrders() const {
  std::lock_guard guard(lock_);
  return credited_;
}

// Stored as "product,order", the form in which get_market_purchase.php gives it out, one to a
// line.
void LoopbackService::AddMarketPurchase(const std::string& productId, const std::string& orderId) {
  std::lock_guard guard(lock_);
  marketPurchases_.push_back(productId + "," + orderId);
}

std::vector<std::string> LoopbackService::RegisteredPurchases() const {
  std::lock_guard guard(lock_);
  return registered_;
}

}  // namespace test

namespace test {

namespace {
// The service's friend error codes.
constexpr int32_t FRIEND_FULL = 200;
constexpr int32_t FRIEND_ALREADY_APPLY = 202;
constexpr int32_t FRIEND_ALREADY_FRIEND = 203;
constexpr int32_t FRIEND_NOT_FOUND = 204;
constexpr int32_t FRIEND_FAILED_APPROVE = 205;
// Login and GameData write this same number out themselves; change them together.
constexpr int32_t FRIEND_ID_OFFSET = 500000;
constexpr int32_t MIGRATION_UNKNOWN = 210;
}  // namespace

// Empty for an unknown player as well as for one without a name.
std::string LoopbackService::Nickname(int32_t friendId) const {
  std::lock_guard guard(lock_);
  return players_.count(friendId) ? players_.at(friendId).name : "";
}

// One direction is enough to look up, since approving and refusing change both.
bool LoopbackService::AreFriends(int32_t a, int32_t b) const {
  std::lock_guard guard(lock_);
  return friends_.count({a, b}) > 0;
}

void LoopbackService::SetNews(const std::string& reply) {
  std::lock_guard guard(lock_);
  news_ = reply;
}

void LoopbackService::PutNewsImage(const std::string& name, const std::string& bytes) {
  std::lock_guard guard(lock_);
  newsImages_[name] = bytes;
}

// 0 while the code waits, 1 once the receiver has confirmed, -1 for a cancelled code and an
// unknown one alike.
int32_t LoopbackService::MigrationState(const std::string& code) const {
  std::lock_guard guard(lock_);
  return migrations_.count(code) ? migrations_.at(code).state : -1;
}

// Replaces the data but not the state, so a cancelled code stays cancelled. An unknown code is
// added.
void LoopbackService::PutMigrationData(const std::string& code, const std::string& data) {
  std::lock_guard guard(lock_);
  migrations_[code].data = data;
}

// Called with the lock held.
std::string LoopbackService::FriendRecord(int32_t friendId, int32_t state) {
  // An id without a player gets an empty one here. A record looks like
  // "501000|Finn%20H|3|12|1709802905"; UrlEncode keeps "|" and "," out of the name, so the
  // separators hold.
  const Player& player = players_[friendId];
  return std::to_string(friendId) + "|" + UrlEncode(player.name) + "|" + std::to_string(state) +
         "|" + std::to_string(player.minutes) + "|" + std::to_string(START_TIME / 1000);
}

// The caller is the player whose user id the query carries.
std::string LoopbackService::FriendRequest(const std::string& file, const Request& request) {
  auto value = [&](const std::string& key) {
    return request.query.count(key) ? request.query.at(key) : std::string();
  };
  std::lock_guard guard(lock_);
  // The query must carry a numeric "userid"; std::stoi throws without one.
  const int32_t self = std::stoi(value("userid")) + FRIEND_ID_OFFSET;
  if (file == "regist_friend.php") {
    // Name and minutes are set apart, so a call that brings one of them keeps the other.
    if (!value("name").empty()) players_[self].name = value("name");
    if (!value("m").empty()) players_[self].minutes = std::stoi(value("m"));
    return Ok("");
  }
  if (file == "friend_get.php") {
    std::string list;
    auto add = [&](int32_t id, int32_t state) {
      if (!list.empty()) list += ",";
      list += FriendRecord(id, state);
    };
    // State 3 marks a friend, 1 a player who has asked the caller, and 2 one the caller has asked.
    for (const auto& [a, b] : friends_) {
      if (a == self) add(b, 3);
    }
    for (const auto& [from, to] : applies_) {
      if (to == self) add(from, 1);
      if (from == self) add(to, 2);
    }
    return Ok(list);
  }
  if (file == "friend_random.php") {
    for (const auto& [id, player] : players_) {
      // Takes the first player who is neither the caller nor a friend, so the answer is
      // repeatable. An open request does not rule a player out.
      if (id != self && !friends_.count({self, id})) return Ok(FriendRecord(id, 0));
    }
    return Ok("");
  }
  const std::string given = value("friendid");
  const int32_t other = given.empty() ? -1 : std::stoi(given);
  // A missing "max" counts as 0, which makes both applying and approving answer that the list is
  // full.
  const size_t max = value("max").empty() ? 0 : std::stoul(value("max"));
  // Friendships are stored in both directions, so counting the first side gives each friend of
  // `id` once.
  auto friendCount = [&](int32_t id) {
    return static_cast<size_t>(std::count_if(friends_.begin(), friends_.end(),
                                             [&](const auto& pair) { return pair.first == id; }));
  };
  if (file == "friend_search.php") {
    if (!players_.count(other)) return Error(FRIEND_NOT_FOUND, "not found");
    return Ok(FriendRecord(other, 0));
  }
  if (file == "friend_apply.php") {
    if (!players_.count(other) || other == self) return Error(FRIEND_NOT_FOUND, "not found");
    if (friends_.count({self, other})) return Error(FRIEND_ALREADY_FRIEND, "already friends");
    // Looks at the caller's own request alone; both players may have asked each other.
    if (applies_.count({self, other})) return Error(FRIEND_ALREADY_APPLY, "already asked");
    if (friendCount(self) >= max) return Error(FRIEND_FULL, "full");
    applies_.insert({self, other});
    return Ok("");
  }
  if (file == "friend_approve.php") {
    if (!applies_.count({other, self})) return Error(FRIEND_FAILED_APPROVE, "no request");
    // Both lists must have room, each measured against the maximum the caller sent.
    if (friendCount(self) >= max || friendCount(other) >= max) return Error(FRIEND_FULL, "full");
    applies_.erase({other, self});
    // A request the other way would otherwise stay open between two friends.
    applies_.erase({self, other});
    friends_.insert({self, other});
    friends_.insert({other, self});
    return Ok("");
  }
  if (file == "friend_refuse.php") {
    // Serves to refuse a request and to end a friendship, and answers OK even when there was
    // neither. The caller's own request to the other player stays.
    applies_.erase({other, self});
    friends_.erase({self, other});
    friends_.erase({other, self});
    return Ok("");
  }
  return Error(404, "no such CGI");
}

// A code stands for the uploaded data until the receiving device confirms or the sender cancels.
std::string LoopbackService::Migration(const Request& request) {
  const std::string mode = request.query.count("mode") ? request.query.at("mode") : "";
  const std::string pw = request.query.count("pw") ? request.query.at("pw") : "";
  std::lock_guard guard(lock_);
  if (mode == "check") return Ok(pw == "known" ? "12" : "0");
  if (mode == "start") {
    // With `nextMigration_` at 4 the code is "MT1004"; the number goes up each time, so no two
    // uploads share a code.
    const std::string code = "MT" + std::to_string(1000 + nextMigration_++);
    migrations_[code] = MigrationEntry{request.body, 0};
    return Ok(code);
  }
  const auto entry = migrations_.find(pw);
  // Cancelled codes are treated as unknown ones: "state" and "cancel" get a normal "-1", other
  // modes an error.
  if (entry == migrations_.end() || entry->second.state < 0) {
    if (mode == "state" || mode == "cancel") return Ok("-1");
    return Error(MIGRATION_UNKNOWN, "データコードが違います");
  }
  // Leaves the state as it is, so the data can be read again, even after "complete".
  if (mode == "read") return Ok(entry->second.data);
  if (mode == "complete") {
    entry->second.state = 1;
    return Ok("1");
  }
  if (mode == "cancel") {
    // The entry is kept and just marked; the check above then turns the code away.
    entry->second.state = -1;
    return Ok("-1");
  }
  if (mode == "state") return Ok(std::to_string(entry->second.state));
  return Error(404, "no such mode");
}

}  // namespace test
