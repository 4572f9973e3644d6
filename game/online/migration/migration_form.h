#pragma once

// The migration screen: the choice between sending and receiving the game data, and the carrier
// of every migration request, also when it is pushed only to run one request behind the loading
// mark. Its worker sends the request; everything the answer changes (records, saves, dialogs,
// the restart) happens on the UI thread when the screen picks the answer up.

#include <atomic>
#include <cstdint>
#include <exception>
#include <vector>

#include "game/form/my_form_base.h"
#include "game/ids/soft_labels.h"
#include "library/core/array.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::lang {
class JThread;
}
namespace marrowtide::system::migration {
class MyMigration;
}

namespace marrowtide::system::form {

class MigrationForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_MIGRATION = 915;
  static constexpr int32_t STATE_MIGRATION = 0;
  static constexpr int32_t THMODE_NONE = -1;
  static constexpr int32_t THMODE_START = 1;
  static constexpr int32_t THMODE_MIG_START = 2;
  static constexpr int32_t THMODE_MIG_READ = 3;
  static constexpr int32_t THMODE_MIG_CANCEL = 4;
  static constexpr int32_t THMODE_MIG_STATE = 5;
  static constexpr int32_t THMODE_MIG_ACCOUNTT = 6;
  static constexpr int32_t THSTATE_NONE = -1;
  static constexpr int32_t THSTATE_RUN = 0;
  static constexpr int32_t THSTATE_SUCCEED = 1;
  static constexpr int32_t THSTATE_FAILURE = 2;
  static constexpr int32_t DLGID_MIG_START = 901;
  static constexpr int32_t KEY_VALUE_MIGRATION_SELECT = 0x7D0000;
  static constexpr int32_t SELECT_SEND = 0;
  static constexpr int32_t SELECT_RECEIVE = 1;
  // The data code entered on the receiving device.
  static constexpr int32_t CODE_MAX_LENGTH = 12;
  static constexpr int32_t CODE_INPUT_MODE = 1;

  // What a finished request gives: the data code, the downloaded records, the service's state
  // or the account fields.
  struct Result {
    String code;
    std::vector<Array<int8_t>> records;
    int32_t number = 0;
    Array<String> strings;
  };

  const char* TypeName() const override { return "MigrationForm"; }

  MigrationForm();
  // The send/receive screen.
  static Ref<MigrationForm> CreateMigration();
  // A screen that runs one request with the data code `arg` as soon as it starts, shows only the
  // loading mark and closes once the answer is handled.
  static Ref<MigrationForm> CreateMigrationThread(int32_t thMode, const String& arg);
  static bool GetMigrationReboot() { return migrationReboot_; }
  // Whether a migration is started: data uploaded and the code not yet used up or cancelled.
  static bool IsMigrationStart();
  // Set after a completed download, before the boot screen loads the new data.
  static inline std::atomic<bool> migrationReboot_{false};

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) override;
  void ChangeState(int32_t state);
  void SetSoftLabel();
  void SetSoftLabel(int32_t left, int32_t right) override;
  void SetSoftLabel(int32_t left, int32_t right, int32_t soft3, int32_t soft4);

  void ThreadStart(int32_t thMode, const String& arg);
  void ThreadInterrupt();
  // The worker's body.
  void Run();

  // The upload packet: the system save and the first manual slot, each length-prefixed.
  static Array<int8_t> MakeUploadPacket();
  // The downloaded records: both present and the first a readable system save; otherwise
  // raises IOException, before anything is written or confirmed to the service.
  static std::vector<Array<int8_t>> ReadDownload(const Array<int8_t>& data);
  // Writes the downloaded records over the system save and the first manual slot.
  static void WriteDownload(const std::vector<Array<int8_t>>& records);

  // A rounded rectangle in the current colour.
  static void FillArcRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r);
  // Outlines in each colour but the last, one pixel further in each, then a fill in the last
  // when it has alpha bits.
  static void FillBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                      const Array<int32_t>& colors);
  // The position of an object in a drawing area by the anchor bits, in a shared buffer.
  static Array<int32_t> GetAnchorPos(int32_t object_w, int32_t object_h, int32_t offSet_x,
                                     int32_t offSet_y, int32_t drawArea_w, int32_t drawArea_h,
                                     int32_t anchor);
  static Array<int32_t> GetAnchorPos(int32_t object_w, int32_t object_h);

  int32_t state_ = STATE_MIGRATION;
  int32_t migrationSelect_ = SELECT_SEND;
  int32_t frame_ = 0;
  Shared<Ref<java::lang::JThread>> thread_;
  int32_t thMode_ = THMODE_NONE;
  std::atomic<int32_t> thState_{THSTATE_NONE};
  String thArguments_;
  Result thResult_;
  std::exception_ptr thException_;
  String thError_;
  // The HTTP client's error of the failed request, taken on the worker, whose own it is.
  int32_t thHttpCode_ = 0;
  String thHttpError_;
  int32_t thExeOrderMode_ = THMODE_NONE;
  String thExeOrderArg_;
  // The soft keys are set again at the next frame.
  bool relabel_ = false;
  String accountUserId_ = u"";
  String accountUserCode_ = u"";
  int64_t accountTimeStamp_ = 0;

 private:
  // The rows of the soft labels by state: left and right label.
  static constexpr int32_t softLabels_[1][2] = {
      {main::SoftLabels::SOFT_NONE, main::SoftLabels::SOFT_MODORU}};

  void PickUpResult();
  void ApplySuccess();
  void ApplyDownload();
  void ApplyState(int32_t answer);
  void ShowFailure();
  void UpdateMenu();
  void AskCode();
  void DrawPanel(Ptr<Graphics> g);

  Ref<migration::MyMigration> mig_;
};

}  // namespace marrowtide::system::form
