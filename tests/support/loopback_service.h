#pragma once

// A stand-in for the maker's game service on loopback, over real TLS with a certificate
// authority made when it starts. It reads requests the way the service does, on its own: it
// restores the scrambled query, checks both digests and the body's end mark, and keeps a small
// state (users, game-data rows, backups, payment records, the coin log). Tests can make it
// answer a path with a fault instead.
//
// It is test equipment: it answers the client's requests, nothing more.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace test {

class LoopbackService {
 public:
  // What the service makes of one request.
  struct Request {
    std::string path;                          // the CGI path below the host
    std::map<std::string, std::string> query;  // the restored query, decoded
    std::map<std::string, std::string> clear;  // the parameters sent in clear
    std::string body;                          // the body without its end mark
    bool digestsOk = false;
    bool postMarked = false;
  };

  // A fault in place of a path's normal answer.
  enum class Fault { None, ErrorCode, OneByte, CutBody, Stall, HttpStatus, Raw, LostReply, Held };

  // `queryKey` is the three bytes that the query travels scrambled with.
  explicit LoopbackService(std::vector<uint8_t> queryKey = {0x5B, 0x2E, 0x71});
  ~LoopbackService();

  // "https://localhost:PORT/".
  std::string Base() const;
  // The authority's certificate, which clients must trust.
  std::string AuthorityFile() const;

  // The requests of the CGI whose path ends in `cgi` get this fault: ErrorCode sends `code`
  // with `message`, Raw sends `message` as the whole reply, LostReply handles the request and
  // then answers with a gateway error, as if its reply had been lost, HttpStatus answers with the
  // status `code`, Stall waits `stallMillis` before answering, Held waits until `Release`, or
  // half a minute, and then answers as usual.
  void SetFault(const std::string& cgi, Fault fault, int32_t code = 0,
                const std::string& message = "", int32_t stallMillis = 0);
  void ClearFaults();
  // Lets the held answers go, those waiting and those to come; the service lets them go when it
  // ends.
  void Release();

  std::vector<Request> Requests() const;
  // The requests whose path ends in `cgi`.
  std::vector<Request> RequestsOf(const std::string& cgi) const;
  void ClearRequests();

  // State, for the tests to look at.
  int32_t UserCount() const;
  std::map<std::string, int64_t> Counters() const;
  std::vector<std::string> Backups() const;
  std::vector<std::string> PaymentLines() const;
  std::vector<std::string> CoinLogBodies() const;
  // The users that asked, through "user_operation.php" in mode "2", to be deleted.
  std::vector<int32_t> DeletedUsers() const;
  // Rows as "friend:number" → name → value (table form).
  std::map<std::string, std::map<std::string, std::string>> Rows() const;
  // Sets a row's value directly (the table form).
  void PutRow(int32_t friendId, int32_t number, const std::string& name, const std::string& value);
  // The answer code of the payment service (1 accepts).
  void SetPaymentAnswer(int32_t code);
  // The orders the payment service has credited, once each however often they were reported.
  std::vector<std::string> CreditedOrders() const;
  // The market purchases that "get_market_purchase.php" lists as "product,order".
  void AddMarketPurchase(const std::string& productId, const std::string& orderId);
  // The purchase-log records registered through "regist_market_purchase.php", as sent.
  std::vector<std::string> RegisteredPurchases() const;
  // Ties a device key to a web account: "getUsrObjId.php" answers the key with `objectId`.
  void LinkAccount(const std::string& key, const std::string& objectId);
  // What the web account's migration script answers a read with ("-99" for nothing kept).
  void PutAccountMigration(const std::string& reply);
  // The reply of "batch.php" is built from the replies the service would give each request.
  int64_t ServerTime() const { return serverTime_; }

  // Friends: the nickname each friend id registered, and who is whose friend.
  std::string Nickname(int32_t friendId) const;
  bool AreFriends(int32_t a, int32_t b) const;
  // The news list that "getCommonNews.php" answers (entries "image#intro#caption#link",
  // separated by "|"), and the pictures that "getImgData.php" serves by name.
  void SetNews(const std::string& reply);
  void PutNewsImage(const std::string& name, const std::string& bytes);
  // A migration's stored state (−1 when the code is unknown or cancelled).
  int32_t MigrationState(const std::string& code) const;
  // Replaces the data a migration code hands out.
  void PutMigrationData(const std::string& code, const std::string& data);
  // Support's store for downloads: `data` under the stored name (such as "save.bin"); a given
  // size is what the size request answers in place of the data's own.
  void PutSupportData(const std::string& name, const std::string& data,
                      std::optional<int64_t> size = std::nullopt);
  bool HasSupportData(const std::string& name) const;

 private:
  struct FaultEntry {
    Fault fault = Fault::None;
    int32_t code = 0;
    std::string message;
    int32_t stallMillis = 0;
  };

  std::string Answer(const Request& request, int* status);
  std::string Dispatch(const Request& request);
  Request Decode(const std::string& path, const std::multimap<std::string, std::string>& params,
                 const std::string& body) const;
  std::string Login(const Request& request);
  std::string GameData(const Request& request);
  std::string Batch(const Request& request);
  std::string Payment(const Request& request);
  std::string MarketPurchase(const Request& request);
  std::string FriendRequest(const std::string& file, const Request& request);
  std::string FriendRecord(int32_t friendId, int32_t state);
  std::string Migration(const Request& request);
  std::string Support(const Request& request);

  std::vector<uint8_t> queryKey_;
  std::filesystem::path folder_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  int64_t serverTime_ = 0;

  mutable std::mutex lock_;
  std::map<std::string, FaultEntry> faults_;
  // Whether the held answers may go, told to those waiting.
  bool released_ = false;
  std::condition_variable releasedChanged_;
  std::vector<Request> requests_;
  int32_t nextUser_ = 1000;
  std::map<std::string, int64_t> counters_;
  std::vector<std::string> backups_;
  std::vector<std::string> payments_;
  std::vector<std::string> coinLogs_;
  std::vector<int32_t> deletedUsers_;
  std::map<std::string, std::map<std::string, std::string>> rows_;
  int32_t paymentAnswer_ = 1;
  std::vector<std::string> credited_;
  std::vector<std::string> marketPurchases_;
  std::vector<std::string> registered_;
  std::map<std::string, std::string> accounts_;
  std::string accountMigration_ = "-99";

  struct Player {
    std::string name;
    int32_t minutes = 0;
  };
  std::map<int32_t, Player> players_;
  // (from, to) of the requests waiting; friendships are kept both ways.
  std::set<std::pair<int32_t, int32_t>> applies_;
  std::set<std::pair<int32_t, int32_t>> friends_;
  std::string news_;
  std::map<std::string, std::string> newsImages_;
  struct MigrationEntry {
    std::string data;
    int32_t state = 0;
  };
  std::map<std::string, MigrationEntry> migrations_;
  int32_t nextMigration_ = 1;
  struct SupportEntry {
    std::string data;
    std::optional<int64_t> size;
  };
  std::map<std::string, SupportEntry> support_;
};

}  // namespace test
