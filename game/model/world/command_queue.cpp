#include "game/model/world/command_queue.h"

#include <algorithm>
#include <cstring>

#include "game/ext/cache_array.h"

namespace marrowtide::game {

CommandQueue::CommandQueue() = default;

CommandQueue::~CommandQueue() = default;

void CommandQueue::ThrowDropped() { core_detail::ThrowNull(); }

namespace {

// The array that a command kept by value stands for.
Array<int32_t> ArrayOf(const QueuedCommand& entry) {
  Array<int32_t> command(entry.length);
  std::copy(entry.items, entry.items + entry.length, command.Data());
  return command;
}

}  // namespace

QueuedCommand CommandQueue::Plain(int32_t id, int32_t a, int32_t b, int32_t c) {
  QueuedCommand entry;
  entry.length = QueuedCommand::PLAIN_ELEMENTS;
  entry.items[0] = id;
  entry.items[1] = a;
  entry.items[2] = b;
  entry.items[3] = c;
  return entry;
}

Array<int32_t> CommandQueue::ElementAt(int32_t index) {
  if (index == 0) kept_.length = 0;
  List& list = Live();
  QueuedCommand entry = list.ElementAt(index);
  if (entry.length == 0) return std::move(entry.handle);
  // The first handle asked for: the entry holds the array from now on, so that every later
  // handle is this one and sees what its holders write.
  Array<int32_t> command = ArrayOf(entry);
  list.ChangeInPlace(index, [&command](QueuedCommand& slot) { slot = QueuedCommand(command); });
  Changed();
  return command;
}

Array<int32_t> CommandQueue::CopyAt(int32_t index) const {
  QueuedCommand entry = Live().ElementAt(index);
  if (entry.length == 0) return std::move(entry.handle);
  return ArrayOf(entry);
}

int32_t CommandQueue::HeadIDOfList() const {
  if (Size() == 0) return -1;
  const QueuedCommand& entry = list_.Head();
  if (entry.length > 0) return entry.items[0];
  const Array<int32_t>& head = entry.handle;
  return head.IsNull() ? -1 : head[0];
}

int32_t CommandQueue::HeadAtOfList(int32_t index) const {
  if (Size() == 0) return -1;
  const QueuedCommand& entry = list_.Head();
  if (entry.length > 0) return index < entry.length ? entry.items[index] : -1;
  const Array<int32_t>& head = entry.handle;
  return head.IsNull() || index >= head.Length() ? -1 : head[index];
}

void CommandQueue::Changed() {
  kept_.length = 0;
  headSlot_ = list_.SlotOf(0);
  if (list_.Size() == 0) NoteEmptied();
}

void CommandQueue::AddElement(const Array<int32_t>& command) {
  kept_.length = 0;
  Live().Add(QueuedCommand(command));
  Changed();
}

void CommandQueue::InsertElementAt(const Array<int32_t>& command, int32_t index) {
  kept_.length = 0;
  Live().InsertElementAt(QueuedCommand(command), index);
  Changed();
}

void CommandQueue::AddPlain(int32_t id, int32_t a, int32_t b, int32_t c) {
  kept_.length = 0;
  Live().Add(Plain(id, a, b, c));
  Changed();
}

void CommandQueue::InsertPlainAt(int32_t id, int32_t a, int32_t b, int32_t c, int32_t index) {
  kept_.length = 0;
  Live().InsertElementAt(Plain(id, a, b, c), index);
  Changed();
}

void CommandQueue::InsertAllAt(const QueuedCommand* entries, int32_t n, int32_t index) {
  if (n <= 0) return;
  kept_.length = 0;
  Live().InsertElementsAt(entries, static_cast<size_t>(n), index);
  Changed();
}

void CommandQueue::SetElementAt(const Array<int32_t>& command, int32_t index) {
  kept_.length = 0;
  Live().SetElementAt(QueuedCommand(command), index);
  Changed();
}

void CommandQueue::RemoveElementAt(int32_t index) {
  kept_.length = 0;
  Live().RemoveElementAt(index);
  Changed();
}

void CommandQueue::RemoveElement(const Array<int32_t>& command) {
  kept_.length = 0;
  Live().RemoveElement(QueuedCommand(command));
  Changed();
}

void CommandQueue::RemoveAllElements() {
  kept_.length = 0;
  Live().Reset();
  Changed();
}

void CommandQueue::Renew() {
  list_ = List();
  dropped_ = false;
  Changed();
}

void CommandQueue::Drop() {
  list_ = List();
  dropped_ = true;
  kept_.length = 0;
  headSlot_ = nullptr;
  NoteEmptied();
}

void CommandQueue::KeepHead() {
  kept_.length = 0;
  if (Size() == 0) return;
  const QueuedCommand& entry = list_.Head();
  // The copies are of a fixed size wherever the head has the elements: an arrival keeps the next
  // head at once, and a copy of a length known only then is a call of its own. Elements of the
  // copy beyond the head's length are never read.
  if (entry.length > 0) {
    // Kept by value: nobody holds a handle to it, and its elements fill the entry's room.
    static_assert(sizeof(entry.items) == sizeof(kept_.items));
    std::memcpy(kept_.items, entry.items, sizeof(kept_.items));
    kept_.length = entry.length;
    return;
  }
  const Array<int32_t>& head = entry.handle;
  // The list holds its head once; any other handle to it counts on top.
  if (head.IsNull() || head.UseCount() != 1) return;
  const int32_t length = head.Length();
  if (length == 0) return;
  const int32_t* items = head.Data();
  if (length >= KEPT_ELEMENTS) {
    std::memcpy(kept_.items, items, sizeof(kept_.items));
  } else {
    std::copy(items, items + length, kept_.items);
  }
  kept_.length = length;
}

}  // namespace marrowtide::game
