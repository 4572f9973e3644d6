#pragma once

// The library's client of the maker's game service: one object a process, whose subclass the
// game provides. It builds, scrambles and signs requests to the service's CGIs and sends them
// through the HTTP client, logs in, keeps its state record in the system save and a block in
// every game save, counts accesses, queues requests that need no answer now and sends them
// later, can batch the start-up requests into one, reads and writes the players' game-data
// rows, backs saves up to the save server, reports paid-currency transactions and offers one
// request a small feature of the service (migration, gifts, language packs, scores and the rest).
//
// Requests block their thread and are made from worker threads. Hosts, keys and the service's
// other deployment values are settings (see the KEY_ constants); with no host set a request
// fails at once with the client's network error.

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"
#include "library/service/http.h"
#include "library/util/game_appli.h"
#include "library/util/profiler.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace java::lang {
class JThread;
}

namespace selka::tessel::system {

class GameDataRecord;
class ITapjoy;
namespace payment {
class PaymentDataRecord;
}

class SelkaBase : public Object {
 public:
  using Blocks = io::Blocks;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;

  // ---- settings (all empty or the chosen value by default) ----
  static constexpr std::string_view KEY_COMMON_HOST = "service_common_host";
  static constexpr std::string_view KEY_COMMON_DEV_HOST = "service_common_dev_host";
  static constexpr std::string_view KEY_PAYMENT_HOST = "service_payment_host";
  static constexpr std::string_view KEY_PAYMENT_DEV_HOST = "service_payment_dev_host";
  static constexpr std::string_view KEY_SAVE_HOST = "service_save_host";
  static constexpr std::string_view KEY_SAVE_DEV_HOST = "service_save_dev_host";
  static constexpr std::string_view KEY_COIN_LOG_HOST = "service_coin_log_host";
  // A host domain that some countries block; the debug build warns when the service host is
  // on it.
  static constexpr std::string_view KEY_BLOCKED_DOMAIN = "service_blocked_domain";
  // The three bytes with which the query travels scrambled; the service must use the same.
  static constexpr std::string_view KEY_QUERY_KEY = "service_query_key";
  // The four bytes of the scrambler for texts kept in code.
  static constexpr std::string_view KEY_TEXT_KEY = "service_text_key";
  static constexpr int32_t DEFAULT_QUERY_KEY[3] = {0x5B, 0x2E, 0x71};
  static constexpr int32_t DEFAULT_TEXT_KEY[4] = {0x3C, 0x19, 0x6A, 0x47};

  // ---- nested types ----

  // A connection object that a worker owns for one job: every request that its thread sends
  // through the client uses it, and its errors stay in it. Registered while it lives.
  class ConnectObject : public io::HttpObject {
   public:
    explicit ConnectObject(Ptr<SelkaBase> base);
    ~ConnectObject() override;
    const char* TypeName() const override { return "SelkaBase.ConnectObject"; }
    // Takes it off the client's list.
    void Dispose();

    Ref<java::lang::JThread> thread_;
    Weak<SelkaBase> base_;
  };

  // A request queued to be sent later, after login, within its limits of attempts and days.
  class ConnectTask : public Object {
   public:
    ConnectTask() = default;
    ConnectTask(String url, Array<int8_t> send, int64_t time, int32_t countMax, int32_t dayMax);
    const char* TypeName() const override { return "SelkaBase.ConnectTask"; }
    void Serialize(Ptr<OutputStream> os) const;
    void Deserialize(Ptr<InputStream> stream);

    String url_;
    Array<int8_t> send_;
    int64_t time_ = 0;
    int32_t count_ = 0;
    int32_t dayMax_ = -1;
    int32_t countMax_ = -1;
  };

  // One request of the batching record, with its batched reply.
  class ConnectCommand : public Object {
   public:
    ConnectCommand(String url, String decodeUrl, Array<int8_t> send)
        : url_(std::move(url)), decodeUrl_(std::move(decodeUrl)), send_(std::move(send)) {}
    const char* TypeName() const override { return "SelkaBase.ConnectCommand"; }
    // The same request: its address and the bytes sent. Identity stays the object's Equals.
    using Object::Equals;
    bool Equals(const String& url, const Array<int8_t>& send) const;

    String url_;
    String decodeUrl_;
    Array<int8_t> send_;
    Array<int8_t> result_;
  };

  // One step of the start sequence, with its share of the progress.
  struct StartProcess {
    StartProcess(String name, int32_t taskCount) : StartProcess(name, taskCount, taskCount) {}
    StartProcess(String name, int32_t taskCount, int32_t weight)
        : Name(std::move(name)), Weight(weight), TaskCount(taskCount) {}
    String Name;
    int32_t Weight = 1;
    int32_t TaskIndex = 0;
    int32_t TaskCount = 1;
  };

  // One access counter; its text form is name, "+" for a value of 0 or more, and the value.
  struct AccessCount {
    String name_;
    int64_t value_ = 0;
    String ToString() const;
  };

  // The game's operation that gives the bytes to back up, or null when there is nothing.
  using BackupDelegate = std::function<Array<int8_t>()>;

  // ---- constants ----
  static constexpr int32_t NETLEVEL_LOW = 0;
  static constexpr int32_t NETLEVEL_MIDDLE = 1;
  static constexpr int32_t NETLEVEL_HIGH = 2;
  static constexpr int32_t ACCESSCOUNT_COMMON = 0;
  static constexpr int32_t ACCESSCOUNT_USER = 1;
  // A counter list is written with a one-byte count.
  static constexpr int32_t COUNTER_LIMIT = 127;
  static constexpr char16_t PREF_RESET[] = u"_tq_reset";
  static constexpr char16_t PREF_BATCH[] = u"BATCH_CONNECTION";
  static constexpr int32_t ERROR_MAINTENANCE = 2;
  static constexpr int32_t STATE_VERSION = 1;
  static constexpr int32_t CONNECT_LIMIT_MAX = 100;

  static constexpr char16_t BACKUP_AUTO_PREF[] = u"BACKUP_AUTO";
  static constexpr char16_t BACKUP_INTERVAL_PREF[] = u"BACKUP_INTERVAL";
  static constexpr char16_t BACKUP_LASTTIME_PREF[] = u"BACKUP_LASTTIME";
  static constexpr char16_t BACKUP_RESERVE_PREF[] = u"BACKUP_RESERVE";
  static constexpr char16_t BACKUP_LASTDATE_PREF[] = u"BACKUP_LASTDATE";

  static constexpr int32_t PAY_MODE_GET = 1;
  static constexpr int32_t PAY_MODE_ADD = 2;
  static constexpr int32_t PAY_MODE_USE = 3;
  static constexpr int32_t CONNECT_TRY[4] = {1, 2, 3, 1};
  static constexpr int32_t CONNECT_TRY_SLEEP = 100;
  static constexpr char16_t PAYMENT_CGI[] = u"virtual_currency.php";
  static constexpr char16_t PAY_ASYNC_TAG[] = u"startUpSync";
  static constexpr char16_t PAY_ASYNC_TAG_S[] = u"sus";

  SelkaBase();
  ~SelkaBase() override;
  const char* TypeName() const override { return "SelkaBase"; }

  // ---- the singleton ----
  // The game's client once registered; before that a placeholder, made on the first call with
  // the app list loaded, never none. Callers must not keep it.
  static Ptr<SelkaBase> GetInstance();
  // Registers the game's client (the game's session does so when it is made).
  static void SetInstance(Ptr<SelkaBase> client);

  // ---- requests ----
  static String MakeQuery(const String& query, const String& param);
  static String MakeQuery(const String& query, int64_t param);
  String MakeUrl(const String& cgi, const Array<int8_t>& send = nullptr);
  static String MakeUrl(Ptr<SelkaBase> tq, int32_t appliVersion, const String& userId,
                        const String& host, const String& cgi, const Array<int8_t>& send);
  // Sends through the client with automatic login; null for a null `cgi`.
  static Blocks Connect(const String& cgi, const Array<int8_t>& send, bool split, bool autoLogin);
  // The first reply block, or null when there is none.
  static Array<int8_t> Connect(const String& cgi, const Array<int8_t>& send = nullptr);
  static Blocks Connect(const String& cgi, bool split);
  // Sends a prepared URL (no login, no hook).
  Blocks HttpConnect(const String& url, const Array<int8_t>& send, bool check, bool split);
  Array<int8_t> HttpConnect(const String& url, const Array<int8_t>& send, bool check);
  String GetPaymentHost();
  void SetLogLevel(const String& cgi, int32_t send, int32_t recv, int32_t query);
  // The scrambler for texts kept in code; Encode answers "" outside debug builds.
  static String Encode(const String& src);
  static String Decode(const String& src);
  // The query key, from the settings.
  static Array<uint8_t> QueryKey();

  // ---- connection objects, queued requests, batching ----
  Ref<ConnectObject> ReadyConnection();
  static void ConnectAsync(const String& cgi, const Array<int8_t>& send);
  static void ConnectAsync(const String& cgi, const Array<int8_t>& send, int32_t count,
                           int32_t day);
  void ExecuteConnectTask();
  static void ExecuteAsyncConnects();
  int32_t GetAsyncConnectNum();
  void StartConnectBatching(const Array<String>& extCgiList);
  Blocks RegistConnectBatching(const String& url, const Array<int8_t>& send, bool check,
                               bool split);
  Array<int8_t> RegistConnectBatching(const String& url, const Array<int8_t>& send, bool check);
  Blocks CgiBatch(const Array<int8_t>& post);
  static String DecodeUrl(const String& url);
  void EndConnectBatching();
  static bool IsStartConnectBatching() { return isStartConnectBatching_; }

  // ---- life cycle and login ----
  void Init(int32_t ver, const String& devHost, const String& pubHost, const Array<int8_t>& data,
            int32_t networkLevel);
  bool IsInit() const { return init_; }
  void Reboot() { init_ = false; }
  void Start();
  bool IsStart() const { return start_; }
  void AddStartProcess(const String& name, int32_t taskCount = 1, int32_t weight = -1);
  void SetSystemStartProgress(int32_t progress);
  void SetOnStartProgress(int32_t progress);
  int32_t GetStartProgress();
  Array<String> CgiLogin(const String& userid, const String& c, const String& pkg, const String& r);
  bool IsLogin() const { return login_; }
  void ConnectNotificationRegist(const String& gcmId);
  void AccessCounter(int32_t type, const String& name, int64_t up = 1, bool save = true);
  bool Check(int32_t bit) const { return (flag_ & bit) != 0; }
  void On(int32_t bit) { flag_ |= bit; }
  void Off(int32_t bit) { flag_ &= ~bit; }
  int32_t GetFlag() const { return flag_; }
  static bool OfflineMode() { return offlineMode_; }
  static void OfflineMode(bool offline) { offlineMode_ = offline; }
  static void SetOfflineMode(bool offline);
  static inline std::atomic<bool> IsUpdateAppList{true};
  static inline std::atomic<bool> IsUpdateLineup{true};
  bool CheckNetwork();
  void Reset();
  void Restart(const String& userId = u"");
  int32_t GetUserIdInt() const { return IdInt(userId_.Get()); }
  int32_t GetFriendIdInt() const { return IdInt(friendId_.Get()); }
  int32_t GetNetUserIdInt() const { return IdInt(netUserId_.Get()); }
  bool CheckUserId() const { return !userId_.Get().IsEmpty(); }
  bool CheckFriendId() const { return !friendId_.Get().IsEmpty(); }
  bool CheckNetUserId() const { return !netUserId_.Get().IsEmpty(); }
  void SetNetUserId(const String& id) { netUserId_.Set(id); }
  String GetUserId() const { return userId_.Get(); }
  String GetFriendId() const { return friendId_.Get(); }
  String GetNetUserId() const { return netUserId_.Get(); }
  int32_t GetPackageId() const { return pkgId_; }
  int32_t GetStartCount() const { return startCount_; }
  int32_t GetAppliVersion() const { return appliVersion_; }
  int32_t GetLatestVersion() const { return latestVersion_ != 0 ? latestVersion_ : appliVersion_; }
  int32_t GetAccountType() const { return accountType_; }
  String GetHost() const { return host_.Get(); }
  void SetGameState(bool playing);
  bool IsGamePlaying() const { return isPlaying_; }
  Ptr<ITapjoy> GetTapjoy();
  void SetReserveSave(bool all);
  void SetReserveSaveEnable(bool enable) { reserveSaveEnable = enable; }
  // Whether the running build talks to the development servers.
  static bool IsDevelopmentBuild();

  // ---- state record ----
  Array<int8_t> Write();
  void Load(const Array<int8_t>& data);
  void NewGame(bool take);
  void LoadGame(const Array<int8_t>& data);
  Array<int8_t> WriteGame();

  // ---- game-data rows ----
  Ref<GameDataRecord> ConnectGameData(Ptr<GameDataRecord> gameData);
  Ref<GameDataRecord> ConnectGameData(const String& tbname, Ptr<GameDataRecord> gameData);
  Array<Ref<GameDataRecord>> ConnectGameData(const Array<Ref<GameDataRecord>>& dataList);
  Array<Ref<GameDataRecord>> ConnectGameData(const String& tbname,
                                             const Array<Ref<GameDataRecord>>& dataList);
  Array<int32_t> ConnectGameDataNumbers(const String& tbname);
  Array<Ref<GameDataRecord>> ConnectGameDataSearch(const String& get, const String& where,
                                                   const String& order, const String& count,
                                                   int32_t logic);
  Array<Ref<GameDataRecord>> ConnectGameDataSearch(const String& tbname, const String& get,
                                                   const String& where, const String& order,
                                                   const String& count, int32_t logic);
  Array<Ref<GameDataRecord>> ConnectGameDataSearch(const String& get, const String& where,
                                                   const String& order, const String& column,
                                                   int64_t value, int64_t low, int64_t high,
                                                   const String& count, int32_t logic);
  Array<Ref<GameDataRecord>> ConnectGameDataSearch(const String& tbname, const String& get,
                                                   const String& where, const String& order,
                                                   const String& column, int64_t value, int64_t low,
                                                   int64_t high, const String& count,
                                                   int32_t logic);
  // [0] the ranking rows, [1] the own rows; an array for which no part came is null.
  Array<Array<Ref<GameDataRecord>>> ConnectGameDataRanking(const String& friendId,
                                                           const String& get, const String& where,
                                                           const String& column, const String& top,
                                                           bool self, const String& order);
  Array<Array<Ref<GameDataRecord>>> ConnectGameDataRanking(const String& tbname,
                                                           const String& friendId,
                                                           const String& get, const String& where,
                                                           const String& column, const String& top,
                                                           bool self, const String& order);
  static Array<int8_t> ToDBValue(const String& table, const String& name,
                                 const Array<int8_t>& value);
  static Array<int8_t> FromDBValue(const String& table, const String& name,
                                   const Array<int8_t>& value);
  static int32_t GetColumnType(const String& table, const String& column);
  static String CorrectGetGameData(const String& get);
  static String CorrectWhereGameData(const String& where);
  // Reads the reply records of a row request into `result` (exposed for the fuzzer).
  static void ApplyGameDataReply(const Blocks& reply, const Array<Ref<GameDataRecord>>& result);
  // Reads one search or ranking row of the names `names`.
  static Ref<GameDataRecord> ReadGameDataRow(Ptr<InputStream> stream, const Array<String>& names,
                                             bool ranked);

  // ---- cloud backup and service time ----
  bool IsAutoBackup();
  void IsAutoBackup(bool on);
  void SetBackupMethod(BackupDelegate method);
  void SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval);
  void UpdateBackupReserve();
  void BackupUploadReserve();
  bool BackupUpload();
  int64_t GetLastBackupTime();
  String ConnectSaveServer();
  void ConnectSaveSet(const Array<int8_t>& data);
  static Array<int8_t> Compress(const Array<int8_t>& data, bool verify);
  static Array<int8_t> Expand(const Array<int8_t>& data);
  // Asks the service for its time and sets the server clock with it; a failed request raises
  // the HTTP client's error, a reply that is no number a format error.
  void ConnectTime();
  String CgiTime();
  void ConnectVersion();
  String CgiVersion();
  bool HasBackupThread() const { return thBackupThread_.Get() != nullptr; }
  int32_t GetFailedBackupCount() const { return failedBackupCount_; }
  // The pause that the backup thread makes after an attempt that raised, by the failures in a
  // row before it.
  static int64_t BackupFailurePause(int32_t failures);

  // ---- paid currency ----
  int32_t ConnectPaymemtMoney(int32_t mode,
                              const std::vector<Ref<payment::PaymentDataRecord>>& list, bool async);
  bool AddPaymentMoney(const String& productId, const String& orderCode,
                       const String& purchaseToken, int32_t amount, int32_t action, bool async);
  bool UsePaymentMoney(int32_t useAmount, int32_t action);
  bool UsePaymentMoney(const std::vector<Ref<payment::PaymentDataRecord>>& payList, bool async);
  bool UsePaymentMoney(int32_t useAmount, int32_t action,
                       const std::vector<Ref<payment::PaymentDataRecord>>* payList, bool async);
  int32_t GetPaymentMoney();
  String VerificationReceipt(const String& productId, const String& orderCode,
                             const String& purchaseToken, bool subs);
  // `log` holds pairs (time in ms, medal change), oldest first.
  void SendCoinLog(const std::vector<std::pair<int64_t, int64_t>>& log, bool async);
  bool ConnectCoinLog(const Array<int8_t>& send, bool async);
  // The body of the payment service for a list.
  static String PaymentBody(int32_t mode, const std::vector<Ref<payment::PaymentDataRecord>>& list,
                            const String& userId);
  // The summary body of a coin log after `lastTime` (pairs as for SendCoinLog); `latest` is
  // the latest time of all pairs.
  static Array<int8_t> CoinLogBody(const std::vector<std::pair<int64_t, int64_t>>& log,
                                   int64_t lastTime, int64_t& latest);
  static int64_t GetLastCoinTime() { return lastCoinTime_; }
  static void SetLastCoinTime(int64_t time) { lastCoinTime_ = time; }

  // ---- feature requests and the app list ----
  String ConnectMigrationStart(const Array<int8_t>& data);
  Array<int8_t> ConnectMigrationRead(const String& pw);
  int32_t ConnectMigrationComplete(const String& pw);
  int32_t ConnectMigrationCancel(const String& pw);
  int32_t ConnectMigrationState(const String& pw);
  int64_t ConnectMigrationCheck(const String& pw, int32_t backUserid);
  // Sends a push text to a friend through the notification service; none key sends without one.
  void ConnectNotificationSend(const String& friendId, const String& text, const String& key);
  bool ConnectLangPackCheck(const String& file, int32_t ver, int32_t hash);
  void ConnectLangPackSet(const String& file, int32_t ver, int32_t hash, const String& data);
  Blocks ConnectLangPackLib();
  Blocks ConnectLangPackLib(const String& fromLang, const String& toLang);
  void ConnectLangPackWeb(const String& file, const String& copyFile);
  Array<String> ConnectGift(const String& pw);
  Blocks ConnectLineupList(const String& time);
  Blocks ConnectLineupImage(const String& files);
  Array<int8_t> ConnectRegistScore(const String& m, const String& s, const String& r,
                                   const String& all);
  Array<int8_t> ConnectGetScore(const String& m);
  Array<int8_t> ConnectRanking(const String& m, const String& r, const String& p);
  bool ConnectUser(const String& operationMode, const String& other);
  Array<int8_t> ConnectAppList(int32_t localFileDate);
  String GetCommonServer();
  int32_t GetArgumentsNum() const;
  String GetArgument(int32_t index) const;
  int32_t GetArgumentInt(int32_t index) const;
  void LoadAppList();
  static std::vector<appli::GameAppli> LoadAppList(const Array<int8_t>& data, int32_t& date);
  // The maker's application list, as last loaded.
  std::vector<appli::GameAppli> GetAppList(bool languageOnly, bool releaseOnly);
  int32_t GetAppListDate() const;

  // ---- support data exchange ----
  // The support endpoint's host (no scheme) and its access path segment.
  static constexpr std::string_view KEY_SUPPORT_HOST = "service_support_host";
  static constexpr std::string_view KEY_SUPPORT_SEGMENT = "service_support_segment";
  static constexpr char16_t DEFAULT_SUPPORT_SEGMENT[] = u"Rq3wVb8n";
  // Uploads and downloads travel in pieces of this many bytes.
  static constexpr int32_t SP_PIECE_BYTES = 1 << 20;
  // The second line of a size reply when nothing is stored under the asked name.
  static constexpr int32_t SP_NO_DATA = -200;
  // One piece of an upload: the report ("info") or a slice of the save ("save").
  struct SpTask {
    SpTask(Array<int8_t> data, String file, int32_t position)
        : File(std::move(file)), Data(std::move(data)), Position(position) {}
    String File;
    Array<int8_t> Data;
    int32_t Position = 0;
  };
  static String URL_SP();
  static std::vector<SpTask> MakeSendDataTask(const Array<int8_t>& data, const String& infomation,
                                              const std::exception_ptr& error);
  static void SpOut(const Array<int8_t>& data, const String& name, const String& infomation,
                    const std::exception_ptr& error);
  static void SpOut(util::Progress* progress, const Array<int8_t>& data, const String& name,
                    const String& infomation, const std::exception_ptr& error);
  static Array<int8_t> SpIn(const String& code);
  static Array<int8_t> SpIn(util::Progress* progress, const String& code);
  // The report text of an upload (exposed for the support screens' tests).
  static String SpReport(const String& infomation, const std::exception_ptr& error);
  // The "name" value of an upload: the local time stamp in parentheses, then the cleaned name.
  static String SpName(const String& name);
  // A request to another host of the service; null when `cgi` is null.
  static Array<int8_t> SConnect(const String& host, const String& cgi, const Array<int8_t>& send);

  // ---- virtual hooks ----
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnStart(const String&) {}
  virtual void OnLoad(Ptr<InputStream>) {}
  virtual void OnWrite(Ptr<OutputStream>) {}
  virtual void OnNewGame(bool) {}
  virtual void OnLoadGame(Ptr<InputStream>) {}
  virtual void OnWriteGame(Ptr<OutputStream>) {}
  virtual void Finish() { start_ = false; }
  virtual bool ConnectLogin(bool enforce, bool retry);
  virtual void ConnectAccessCounter();
  virtual void Connected(const String& cgi, const Array<int8_t>& send, bool split);
  // The client's per-frame work: the backup schedule.
  virtual void Update();
  // Perform the reserved save: the system save, or every save. The game's subclass saves.
  virtual void Save() {}
  virtual void SaveAll() {}
  virtual bool HandleActivityResult(int32_t, int32_t, Ptr<Object>) { return false; }
  // Called around every game save, on the UI thread.
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}
  virtual String Proc_changeUrl(const String& url, const String&) { return url; }
  virtual void OnPreConnection(String&, Array<int8_t>&) {}
  virtual void OnPostConnection(const String&, const Array<int8_t>&, const Array<int8_t>&) {}

  // ---- fields read by the application's frame ----
  std::atomic<bool> login_{false};
  std::atomic<bool> isPlaying_{false};
  // 0 none, 1 save, 2 save all; a reservation only rises.
  int32_t reserveSave = 0;
  bool reserveSaveEnable = true;

 protected:
  // The placeholder before the game's client exists.
  class SelkaDummy;

  Array<String> arguments_ = Array<String>(0);
  Array<int32_t> argumentsInt_ = Array<int32_t>(0);

 private:
  static int32_t IdInt(const String& id);
  int32_t LogLevelOf(const String& name);
  String PaymentCgi(bool async);
  Blocks SendGameDataRows(const String& tbname, const Array<Ref<GameDataRecord>>& sorted);
  void CountBoots();
  enum class ServerChoice { Production, Development, Cancelled };
  bool ChooseServers(const String& devHost, const String& pubHost);
  ServerChoice AskProductionServer();
  void UploadCounters(std::vector<AccessCount>& list, const String& cgi, bool withPackage);
  void ParseLogin(const Array<String>& lines);
  void RunStartStep(StartProcess& step);
  void FetchAppList();
  void RunBackupThread();
  bool SendTask(Ptr<ConnectTask> task);
  Ptr<ConnectObject> FindConnection();
  static bool WithinLimits(Ptr<ConnectTask> task, int64_t now);
  static void WriteCommands(Ptr<OutputStream> os, const std::vector<Ref<ConnectCommand>>& list);
  static std::vector<Ref<ConnectCommand>> ReadCommands(const Array<int8_t>& data);
  void SetAppList(std::vector<appli::GameAppli> list, int32_t date);

  static inline Shared<Ref<SelkaBase>> instance_;
  static inline Shared<Ref<SelkaBase>> dummy_;
  static inline std::atomic<bool> offlineMode_{false};
  static inline std::atomic<int64_t> lastCoinTime_{0};

  Shared<String> host_{String(u"")};
  Shared<String> pubHost_{String(u"")};
  int32_t appliVersion_ = 0;
  int32_t latestVersion_ = 0;
  Shared<String> userId_{String(u"")};
  Shared<String> friendId_{String(u"")};
  int32_t pkgId_ = -1;
  int32_t networkLevel_ = NETLEVEL_HIGH;
  int32_t startCount_ = 0;
  std::atomic<int32_t> flag_{0};
  std::atomic<bool> init_{false};
  std::atomic<bool> start_{false};
  std::mutex counterLock_;
  std::vector<AccessCount> accessCounter_;
  std::vector<AccessCount> userCounter_;
  std::atomic<int32_t> accountType_{-1};
  String gcmId_;
  Shared<String> netUserId_{String(u"")};
  std::mutex logLevelLock_;
  std::vector<std::pair<String, int32_t>> cgiLogLevel_;
  std::mutex listLock_;
  std::deque<Ref<ConnectTask>> connectTaskList_;
  // Tasks taken off the list by the running sending run, not yet re-queued or dropped.
  std::atomic<int32_t> tasksInFlight_{0};
  std::recursive_mutex ExecuteConnectTask_Lock;
  std::mutex connectsLock_;
  std::vector<ConnectObject*> connects_;
  Shared<String> COMMON_SERVER;
  String publicHost_;
  String developHost_;
  int32_t prgStart_[2] = {0, 0};
  int32_t processNow_ = 0;
  std::vector<StartProcess> processList_;
  bool processProgressOn_ = false;

  // Batching, shared by the start-up thread.
  static inline std::atomic<bool> isStartConnectBatching_{false};
  static inline std::vector<std::pair<int32_t, String>> connectBatchingCgiList_;
  static inline std::vector<Ref<ConnectCommand>> connectBatching_;
  static inline std::vector<Ref<ConnectCommand>> connectBatchingNew_;
  static inline std::vector<String> connectBatchingCgi_;
  static inline std::mutex batchLock_;

  // Backup.
  int64_t autoBackupInterval_ = 0;
  BackupDelegate backupMethod_;
  Shared<Ref<java::lang::JThread>> thBackupThread_;
  std::atomic<int32_t> failedBackupCount_{0};

  // Payment.
  std::vector<Ref<payment::PaymentDataRecord>> paymemtList_;

  // App list.
  mutable std::mutex appListLock_;
  std::vector<appli::GameAppli> appList_;
  int32_t appListDate_ = 0;
};

}  // namespace selka::tessel::system
