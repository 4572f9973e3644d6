#pragma once

// The support screen: a hidden screen through which a player, guided by the maker's support
// staff, sends a report with a copy of the saves to the support endpoint, or receives data that
// support prepared under an inquiry code and writes it into the saves. It is opened by holding
// a pad button on the title, or by the crash handler when the # key is held, which passes the
// error that ended the frame loop; the screen then offers to show it.
//
// Transfers run on a worker of the screen, which the screen polls each frame; the worker clears
// `th_` last, and the screen reads its outcome only after that. Downloads are checked whole
// before anything is written: the saves change only when the received data read.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "game/form/my_form_base.h"
#include "library/core/array.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::lang {
class JThread;
}

namespace marrowtide::form {

class SpForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_SP = 3;
  static constexpr int32_t STATE_MAIN = 0;
  static constexpr int32_t STATE_SEND = 1;
  static constexpr int32_t STATE_RECV = 2;
  static constexpr int32_t softLabels_[3][2] = {{0, 3}, {0, 0}, {0, 0}};
  // Command ids; the slot rows use 0, 1 (manual slots) and 10, 11 (automatic slots).
  static constexpr int32_t COMMAND_ALL = -1;
  static constexpr int32_t COMMAND_WHOLE = -2;
  static constexpr int32_t COMMAND_ERROR = -3;
  static constexpr int32_t COMMAND_CODE = -4;
  // Transfers travel in pieces of this many bytes.
  static constexpr int32_t PIECE_BYTES = 51200;
  // The service's code for a download that support has no file for.
  static constexpr int32_t ERROR_NO_DATA = -200;

  // One piece of an upload: bytes sent as `file` number `index`.
  struct UploadPiece {
    Array<int8_t> bytes;
    String file;
    String index;
  };
  // One piece of a download: `length` bytes from `offset`.
  struct DownloadPiece {
    int32_t offset = 0;
    int32_t length = 0;
  };

  const char* TypeName() const override { return "SpForm"; }

  // A screen without an error, or with the error that ended the frame loop.
  explicit SpForm(std::exception_ptr error = nullptr);
  ~SpForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override { return MyFormBase::Finish(); }
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  String ToString() const override;

  void ChangeState(int32_t state);
  using MyFormBase::SetSoftLabel;
  void SetSoftLabel();
  // Appends the command row of `id` with the label `str`.
  void AddCommand(int32_t id, const String& str);
  // Downloads the data of the inquiry code `dataId`; nothing when it is null.
  void SetReceiveDataInfo(const String& dataId);
  // The pieces of the transfer still to go.
  int32_t PiecesLeft() const;
  // A yes/no question (tab-separated `buttons`) whose answer the next Update reads.
  void ShowDialog(const String& text, const String& buttons);
  // The worker's body.
  void Run();
  // The upload pieces of the row `send_`.
  void MakeSendDataTask();
  // The time stamp of a report: year.month.day_hour.minute.second, without padding.
  static String GetDate();

  // ---- the report and its payload, shared with the error report ----
  // The report text of the command `id`, its header ending in `headerEnd`; `failedRead` is the
  // text of a slot record that could not be read, or null.
  static String MakeReportText(int32_t id, const String& headerEnd, const String& failedRead);
  // The payload of the command `id`. A slot record that does not read falls back to all records
  // and leaves its failure in `failedRead`; with `strict` a record that cannot be read raises.
  static Array<int8_t> MakePayload(int32_t id, String& failedRead, bool strict = false);
  // The report piece followed by the payload in pieces.
  static std::vector<UploadPiece> MakePieces(const Array<int8_t>& report,
                                             const Array<int8_t>& payload);
  // Slot ids map to records of the save store: 10 to 19 the automatic slots from 3, others
  // the manual slots from 1.
  static int32_t SlotRecord(int32_t id);

  // ---- the restore of a download ----
  // Whether the download can be written: its outcome and, when it can, what to write.
  struct Restore {
    bool empty = false;
    bool ok = false;
    bool restart = false;
    // {record, bytes} in the order they are written; the system save comes last.
    std::vector<std::pair<int32_t, Array<int8_t>>> records;
    // Scratch pads 0 and 1, written from position 0.
    std::vector<std::pair<int32_t, Array<int8_t>>> pads;
  };
  // Reads and checks every block of `data` without writing anything.
  static Restore ReadDownload(const Array<int8_t>& data);
  // Writes a checked download and copies the slot summaries into the system save.
  static void WriteDownload(const Restore& restore);

  int32_t frame_ = 0;
  String text_;
  String date_;
  std::atomic<bool> succeed_{false};
  std::atomic<int32_t> errorCode_{-2};
  String errorText_;
  int32_t state_ = STATE_MAIN;
  std::vector<Array<String>> commands_;
  int32_t select_ = 0;
  int32_t send_ = 0;
  String recvDataId_ = u"";
  // The pieces still to transfer, null (no value) before a transfer's first attempt; the UI
  // thread reads their number for the progress line while the worker runs.
  mutable std::mutex taskLock_;
  bool taskBuilt_ = false;
  std::vector<UploadPiece> sendTask_;
  std::vector<DownloadPiece> recvTask_;
  Array<int8_t> recv_;
  std::atomic<int32_t> taskMax_{0};
  // A message box is open; the screen waits for it to close.
  bool waiting_ = false;
  // The soft keys of the state are set again at the next frame.
  bool relabel_ = false;

 private:
  void StartWorker();
  void ResetTask();
  void RunSend();
  void RunReceive();
  void Received();
  // A message box; `after` runs when it closes.
  void ShowMessage(const String& title, const String& text, std::function<void()> after);
  void DrawCommands(Ptr<Graphics> g, const Array<int32_t>& w);
  void DrawProgress(Ptr<Graphics> g, const Array<int32_t>& w);
  void DrawBody(Ptr<Graphics> g);

  Shared<Ref<java::lang::JThread>> th_;
};

}  // namespace marrowtide::form
