// The client's state across runs: the service record of the system save and the block of each
// game save. The flag word is split between them: its low half belongs to the installation, its
// high half to the game in progress.

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/stream_util.h"
#include "library/service/i_tapjoy.h"
#include "library/service/selka_base.h"

namespace selka::tessel::system {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using util::StreamUtil;

namespace {

constexpr int32_t INSTALLATION_BITS = 0xFFFF;

void WriteCounters(Ptr<java::io::OutputStream> os,
                   const std::vector<SelkaBase::AccessCount>& list) {
  StreamUtil::WriteByte(os, static_cast<int32_t>(list.size()));
  for (const SelkaBase::AccessCount& count : list) {
    StreamUtil::WriteString(os, count.name_);
    StreamUtil::WriteLong(os, count.value_);
  }
}

std::vector<SelkaBase::AccessCount> ReadCounters(Ptr<java::io::InputStream> stream) {
  std::vector<SelkaBase::AccessCount> list;
  const int32_t count = StreamUtil::ReadByte(stream);
  for (int32_t i = 0; i < count; ++i) {
    String name = StreamUtil::ReadString(stream);
    const int64_t value = StreamUtil::ReadLong(stream);
    list.push_back({name, value});
  }
  return list;
}

}  // namespace

Array<int8_t> SelkaBase::Write() {
  if (!init_) return Array<int8_t>(0);
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  StreamUtil::WriteByte(os, STATE_VERSION);
  StreamUtil::WriteString(os, userId_.Get());
  StreamUtil::WriteString(os, friendId_.Get());
  StreamUtil::WriteByte(os, accountType_);
  StreamUtil::WriteInt(os, startCount_);
  StreamUtil::WriteLong(os, 0);
  StreamUtil::WriteInt(os, flag_ & INSTALLATION_BITS);
  StreamUtil::WriteLong(os, lastCoinTime_);
  {
    std::lock_guard guard(counterLock_);
    WriteCounters(os, accessCounter_);
    WriteCounters(os, userCounter_);
  }
  {
    std::lock_guard guard(listLock_);
    StreamUtil::WriteInt(os, static_cast<int32_t>(connectTaskList_.size()));
    for (Ptr<ConnectTask> task : connectTaskList_) task->Serialize(os);
  }
  OnWrite(os);
  return os->ToByteArray();
}

void SelkaBase::Load(const Array<int8_t>& data) {
  if (data.IsNull() || data.Length() == 0) return;
  Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(data);
  struct Closer {
    Ptr<ByteArrayInputStream> s;
    ~Closer() { s->Close(); }
  } close{stream};
  const int32_t version = StreamUtil::ReadByte(stream);
  userId_.Set(StreamUtil::ReadString(stream));
  friendId_.Set(StreamUtil::ReadString(stream));
  accountType_ = StreamUtil::ReadByte(stream);
  startCount_ = StreamUtil::ReadInt(stream);
  StreamUtil::ReadLong(stream);
  flag_ = StreamUtil::ReadInt(stream);
  if (version > 0) lastCoinTime_ = StreamUtil::ReadLong(stream);
  std::vector<AccessCount> common = ReadCounters(stream);
  {
    std::lock_guard guard(counterLock_);
    accessCounter_ = std::move(common);
  }
  std::vector<AccessCount> user = ReadCounters(stream);
  {
    std::lock_guard guard(counterLock_);
    userCounter_ = std::move(user);
  }
  const int32_t tasks = StreamUtil::ReadInt(stream);
  std::deque<Ref<ConnectTask>> list;
  for (int32_t i = 0; i < tasks; ++i) {
    Ref<ConnectTask> task = New<ConnectTask>();
    task->Deserialize(stream);
    list.push_back(task);
  }
  {
    std::lock_guard guard(listLock_);
    connectTaskList_ = std::move(list);
  }
  OnLoad(stream);
}

void SelkaBase::NewGame(bool take) {
  Ptr<ITapjoy> tapjoy = GetTapjoy();
  if (tapjoy) tapjoy->CallBalance();
  flag_ &= INSTALLATION_BITS;
  OnNewGame(take);
  GetInstance()->SetGameState(true);
}

void SelkaBase::LoadGame(const Array<int8_t>& data) {
  Ptr<ITapjoy> tapjoy = GetTapjoy();
  if (tapjoy) tapjoy->CallBalance();
  if (!data.IsNull() && data.Length() > 0) {
    Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(data);
    struct Closer {
      Ptr<ByteArrayInputStream> s;
      ~Closer() { s->Close(); }
    } close{stream};
    const int32_t game = StreamUtil::ReadInt(stream);
    flag_ = game | (flag_ & INSTALLATION_BITS);
    OnLoadGame(stream);
  }
  GetInstance()->SetGameState(true);
}

Array<int8_t> SelkaBase::WriteGame() {
  Ref<ByteArrayOutputStream> os = New<ByteArrayOutputStream>();
  StreamUtil::WriteInt(os, flag_ & ~INSTALLATION_BITS);
  OnWriteGame(os);
  return os->ToByteArray();
}

}  // namespace selka::tessel::system
