/*
 * Records the mouse state step by step and plays such a recording back, together with the record
 * store files that belong to it. Init loads the chosen replay and reserves a mode, and Start later
 * makes that mode current. Push then adds to the recording while Pop uses up the loaded replay.
 * Load swaps the files in the record store folder for those of a new-format replay and keeps the
 * earlier ones in memory until Restore puts them back. Save turns the recording and the folder's
 * present files into one byte array that Load can read.
 */
#include "library/input/action_replay.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

#include "host/input/input.h"
#include "host/store/data_folder.h"
#include "host/store/file.h"
#include "host/store/store_error.h"
#include "library/app/form/form_base.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/byte_cast.h"
#include "library/io/player_prefs.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/util/config.h"

namespace selka::tessel::ui {

namespace fs = std::filesystem;
using common::cfg::Config;
using util::StreamUtil;

namespace {

// Start looks for these two as substrings of a form's type name and holds an old replay back while
// either one matches.
constexpr char16_t BOOT_SCREEN[] = u"Boot";
constexpr char16_t TITLE_SCREEN[] = u"Title";
constexpr char MOUSE_WHEEL_AXIS[] = "Mouse ScrollWheel";

// Turns a failure of the file system into the library's I/O error.
template <class F>
auto Guarded(F&& operation) -> decltype(operation()) {
  // Only these two exception types are translated; anything else the operation throws, an
  // IOException included, passes through unchanged.
  try {
    return operation();
  } catch (const host::StoreError& error) {
    throw IOException(String::FromUtf8(error.what()));
  } catch (const fs::filesystem_error& error) {
    throw IOException(String::FromUtf8(error.what()));
  }
}

// The regular files of a folder, by name, in name order.
std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // A directory iterator gives no fixed order, so without the sort Save could write the same files
  // in a different order each time.
  std::sort(files.begin(), files.end());
  return files;
}

Array<uint8_t> ReadFile(const fs::path& file) {
  // A file that yields no content reads as an empty array, so callers never get null from here.
  const auto bytes = host::ReadWholeFile(file);
  if (!bytes) return Array<uint8_t>(0);
  Array<uint8_t> data(static_cast<int32_t>(bytes->size()));
  std::copy(bytes->begin(), bytes->end(), data.Data());
  return data;
}

void WriteFile(const fs::path& file, const Array<uint8_t>& data) {
  const size_t length = data.IsNull() ? 0 : static_cast<size_t>(data.Length());
  host::WriteFileAtomic(file, {data.IsNull() ? nullptr : data.Data(), length});
}

// The list is complete before the first removal, so the folder is not changed while it is being
// iterated. Subfolders stay.
void DeleteFiles(const fs::path& folder) {
  for (const fs::path& file : ListFiles(folder)) host::RemoveFile(file);
}

// A replay names the record files it brings; only a bare name stays inside the record folder.
bool IsPlainFileName(const String& name) {
  if (name.IsNull() || name.IsEmpty() || name == u"." || name == u"..") return false;
  // For example, `save.dat` passes, while `../save.dat` is refused for its slash.
  return std::none_of(name.View().begin(), name.View().end(),
                      [](char16_t c) { return c == u'/' || c == u'\\' || c < u' ' || c == 0x7F; });
}

// The engine's preferences, read without the library's key prefix; before the data folder is
// open there are none, and every switch reads as its default.
String DevSwitch(const char16_t* key, const char16_t* fallback) {
  if (!host::DataFolder::HasCurrent()) return String::FromUtf16(fallback);
  const std::string value = host::DataFolder::Current().EnginePreferences().GetString(
      String::FromUtf16(key).ToUtf8(), String::FromUtf16(fallback).ToUtf8());
  return String::FromUtf8(value);
}

// Only the exact SWITCH_ON text counts; any other stored text reads as off.
bool SwitchOn(const char16_t* key) {
  return DevSwitch(key, ActionReplay::SWITCH_OFF) == ActionReplay::SWITCH_ON;
}

ActionReplay::Record ReadRecord(Ptr<java::io::InputStream> in, int32_t version) {
  ActionReplay::Record r;
  r.scrollDelta_[0] = StreamUtil::ReadFloat(in);
  r.scrollDelta_[1] = StreamUtil::ReadFloat(in);
  for (float& p : r.position_) p = StreamUtil::ReadFloat(in);
  r.wheel_ = StreamUtil::ReadFloat(in);
  // Version 0 has no capture flag in the stream. Reading one there would shift every field after
  // it.
  if (version >= 1) r.capture_ = StreamUtil::ReadBoolean(in);
  for (size_t b = 0; b < 2; ++b) {
    r.button_[b] = StreamUtil::ReadBoolean(in);
    r.buttonDown_[b] = StreamUtil::ReadBoolean(in);
    r.buttonUp_[b] = StreamUtil::ReadBoolean(in);
  }
  return r;
}

// The old format has no wheel, no capture flag and only the primary button.
ActionReplay::Record ReadOldRecord(Ptr<java::io::InputStream> in) {
  ActionReplay::Record r;
  r.scrollDelta_[0] = StreamUtil::ReadFloat(in);
  r.scrollDelta_[1] = StreamUtil::ReadFloat(in);
  for (float& p : r.position_) p = StreamUtil::ReadFloat(in);
  // The second button keeps the values a fresh Record starts with, as do the wheel and the capture
  // flag.
  r.button_[0] = StreamUtil::ReadBoolean(in);
  r.buttonDown_[0] = StreamUtil::ReadBoolean(in);
  r.buttonUp_[0] = StreamUtil::ReadBoolean(in);
  return r;
}

// The order must stay the same as in ReadRecord. The capture flag is always written, which
// ReadRecord expects from version 1 on.
void WriteRecord(Ptr<java::io::OutputStream> out, const ActionReplay::Record& r) {
  StreamUtil::WriteFloat(out, r.scrollDelta_[0]);
  StreamUtil::WriteFloat(out, r.scrollDelta_[1]);
  for (float p : r.position_) StreamUtil::WriteFloat(out, p);
  StreamUtil::WriteFloat(out, r.wheel_);
  StreamUtil::WriteBoolean(out, r.capture_);
  for (size_t b = 0; b < 2; ++b) {
    StreamUtil::WriteBoolean(out, r.button_[b]);
    StreamUtil::WriteBoolean(out, r.buttonDown_[b]);
    StreamUtil::WriteBoolean(out, r.buttonUp_[b]);
  }
}

ActionReplay::Record LiveMouse(bool capture) {
  ActionReplay::Record r;
  for (int b = 0; b < 2; ++b) {
    r.button_[b] = host::input::GetMouseButton(b);
    r.buttonDown_[b] = host::input::GetMouseButtonDown(b);
    r.buttonUp_[b] = host::input::GetMouseButtonUp(b);
  }
  const host::input::Position position = host::input::MousePosition();
  r.position_ = {position.x, position.y, 0.0f};
  const host::input::Position scroll = host::input::MouseScrollDelta();
  r.scrollDelta_ = {scroll.x, scroll.y};
  r.wheel_ = host::input::GetAxis(MOUSE_WHEEL_AXIS);
  r.capture_ = capture;
  return r;
}

}  // namespace

fs::path ActionReplay::ReplayFile() {
  const String name = DevSwitch(DEVCMD_REPLAY_PLAY, u"");
  return fs::path(REPLAY_FOLDER) / (name.ToUtf8() + REPLAY_EXTENSION);
}

fs::path ActionReplay::RecordStoreFolder() {
  return fs::path(io::Storage::GetFolder(io::Storage::MEDIA_RECORDSTORE).ToUtf8());
}

void ActionReplay::Create() {
  devcmdReplayRecord_ = DevSwitch(DEVCMD_REPLAY_RECORD, SWITCH_OFF);
  checkReplayFile_ = CheckReplayFile();
  // Recording wins over playing when both are asked for. Init tests the Mode set here before it
  // turns the debug displays off.
  if (devcmdReplayRecord_ == SWITCH_ON) {
    Mode = Modes::Record;
  } else {
    Mode = checkReplayFile_ ? Modes::Play : Modes::None;
  }
}

bool ActionReplay::CheckReplayFile() {
  if (DevSwitch(DEVCMD_REPLAY_PLAY, u"").IsEmpty()) return false;
  // With an error code these calls report a failure as false instead of throwing, so an unreadable
  // folder counts as no replay.
  std::error_code ignored;
  return fs::is_directory(REPLAY_FOLDER, ignored) && fs::exists(ReplayFile(), ignored);
}

void ActionReplay::Init() {
  if (Mode != Modes::None) {
    Config::SHOW_DEBUG = false;
    Config::SHOW_FPS = false;
    Config::SHOW_MEM = false;
    Config::DEBUG = false;
  }
  reserveMode_ = Modes::None;
  if (CheckReplayFile()) {
    Load(Guarded([] { return ReadFile(ReplayFile()); }));
    reserveMode_ = Modes::Play;
  }
  // This comes after the load, so with both switches on the mode is Record, but the record store
  // already holds the files of a new-format replay.
  if (SwitchOn(DEVCMD_REPLAY_RECORD)) {
    reserveMode_ = Modes::Record;
    // A new-format replay is only recorded over; an old one plays while it is rewritten.
    if (!oldVersion_) replay_.clear();
  }
  if (SwitchOn(DEVCMD_REPLAY_CAPTURE)) captureEnable_ = true;
  // The old records are parked here, so Pop finds nothing and Push takes the live mouse until
  // Start hands them back.
  if (oldVersion_ && reserveMode_ != Modes::None) {
    oldReplay_ = std::move(replay_);
    replay_.clear();
  }
}

void ActionReplay::Start(Ptr<form::FormBase> form) {
  // This runs on every call, even after the mode is set, because the first forms may still be the
  // boot or title screen.
  if (oldReplay_) {
    const std::u16string_view name = form->GetTypeName().View();
    if (name.find(BOOT_SCREEN) == std::u16string_view::npos &&
        name.find(TITLE_SCREEN) == std::u16string_view::npos) {
      replay_ = std::move(*oldReplay_);
      oldReplay_.reset();
    }
  }
  // The reserved mode is taken over once; later calls leave mode_ alone.
  if (start_) return;
  start_ = true;
  mode_ = reserveMode_;
}

void ActionReplay::Push(bool capture) {
  // The front record is copied, not removed; only Pop removes it. Popping before pushing would
  // therefore lose the first old record from the new recording. The capture argument is not used
  // on this path.
  if (oldVersion_ && !replay_.empty()) {
    records_.push_back(replay_.front());
    return;
  }
  records_.push_back(LiveMouse(capture));
}

std::optional<ActionReplay::Record> ActionReplay::Pop() {
  if (replay_.empty()) return std::nullopt;
  Record r = replay_.front();
  replay_.erase(replay_.begin());
  return r;
}

// The layout is version, record count, records, file count, then a name and the content for each
// file. With two records and one file that is VERSION, 2, both records, 1, name, bytes.
Array<uint8_t> ActionReplay::Save() {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteInt(out, VERSION);
  StreamUtil::WriteInt(out, static_cast<int32_t>(records_.size()));
  for (const Record& r : records_) WriteRecord(out, r);
  Guarded([&] {
    const fs::path folder = RecordStoreFolder();
    // Listing a folder that does not exist would throw, so it is created first.
    host::CreatePrivateFolder(folder);
    const std::vector<fs::path> files = ListFiles(folder);
    StreamUtil::WriteInt(out, static_cast<int32_t>(files.size()));
    for (const fs::path& file : files) {
      StreamUtil::WriteString(out, String::FromUtf8(file.filename().string()));
      StreamUtil::Write(out, io::ToSigned(ReadFile(file)), true);
    }
  });
  out->Close();
  return io::ToUnsigned(out->ToByteArray());
}

void ActionReplay::Load(const Array<uint8_t>& data) {
  const fs::path folder = RecordStoreFolder();
  Guarded([&] { host::CreatePrivateFolder(folder); });
  replay_.clear();
  oldVersion_ = false;
  backupExist_ = false;

  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(io::ToSigned(data));
  const int32_t first = StreamUtil::ReadInt(in);
  std::vector<Record> records;
  // The first integer tells the formats apart: from OLD_FORMAT_MIN upwards it is the record count
  // of an old replay, below that it is the version of a new one.
  if (first >= OLD_FORMAT_MIN) {
    for (int32_t i = 0; i < first; ++i) records.push_back(ReadOldRecord(in));
    replay_ = std::move(records);
    backup_.clear();
    oldVersion_ = true;
    // An old replay brings no files, so the record folder stays untouched and Restore has nothing
    // to do.
    return;
  }
  const int32_t count = StreamUtil::ReadInt(in);
  for (int32_t i = 0; i < count; ++i) records.push_back(ReadRecord(in, first));

  // The replay is read whole and its names checked before any of the player's files goes.
  std::vector<std::pair<String, Array<uint8_t>>> files;
  const int32_t fileCount = StreamUtil::ReadInt(in);
  for (int32_t i = 0; i < fileCount; ++i) {
    String name = StreamUtil::ReadString(in);
    if (!IsPlainFileName(name)) {
      throw IOException(u"リプレイのファイル名が不正です: " + (name.IsNull() ? String(u"") : name));
    }
    Array<uint8_t> bytes = io::ToUnsigned(StreamUtil::Read(in, true));
    files.emplace_back(std::move(name), std::move(bytes));
  }
  // Reached only when the whole stream was read; after an earlier exception replay_ stays empty.
  replay_ = std::move(records);

  Guarded([&] {
    backup_.clear();
    for (const fs::path& file : ListFiles(folder)) {
      backup_[String::FromUtf8(file.filename().string())] = ReadFile(file);
    }
    // Set once the backup is complete but before anything is deleted. If deleting or writing then
    // fails, Restore can still bring the files back, and a half-read backup is never restored.
    backupExist_ = true;
    DeleteFiles(folder);
    for (const auto& [name, bytes] : files) WriteFile(folder / name.ToUtf8(), bytes);
  });
}

void ActionReplay::Restore() {
  // The flag decides, not the contents of backup_, so a second call does nothing.
  if (!backupExist_) return;
  backupExist_ = false;
  Guarded([] {
    const fs::path folder = RecordStoreFolder();
    // Files that exist only because of the replay must go too: with `a` in the backup and `a` and
    // `b` in the folder, only `a` remains.
    DeleteFiles(folder);
    for (const auto& [name, bytes] : backup_) WriteFile(folder / name.ToUtf8(), bytes);
  });
}

}  // namespace selka::tessel::ui
