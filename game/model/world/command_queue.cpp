#include "game/model/world/command_queue.h"

#include <algorithm>

#include "game/ext/cache_array.h"

namespace marrowtide::game {

CommandQueue::CommandQueue() : list_(New<List>()) {}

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
  if (index == 0) {
    kept_.length = 0;
    ReadAhead(false);
  }
  QueuedCommand entry = list_->ElementAt(index);
  if (entry.length == 0) return std::move(entry.handle);
  // The first handle asked for: the entry holds the array from now on, so that every later
  // handle is this one and sees what its holders write.
  Array<int32_t> command = ArrayOf(entry);
  list_->ChangeInPlace(index, [&command](QueuedCommand& slot) { slot = QueuedCommand(command); });
  Changed();
  return command;
}

Array<int32_t> CommandQueue::CopyAt(int32_t index) const {
  QueuedCommand entry = list_->ElementAt(index);
  if (entry.length == 0) return std::move(entry.handle);
  return ArrayOf(entry);
}

// Kept out of the compiler's view of its callers: a function that only fetches has no effect it
// can see, and its calls would be dropped.
[[gnu::noipa]] void CommandQueue::ReadAhead(bool removing) const {
  const List* list = list_.Get();
  if (list == nullptr) return;
  __builtin_prefetch(list);
  __builtin_prefetch(&list->Head());
  __builtin_prefetch(places_.head);
  if (removing) {
    __builtin_prefetch(places_.slot);
    __builtin_prefetch(places_.next);
  }
}

int32_t CommandQueue::HeadIDOfList() const {
  if (Size() == 0) return -1;
  const QueuedCommand& entry = list_->Head();
  if (entry.length > 0) return entry.items[0];
  const Array<int32_t>& head = entry.handle;
  return head.IsNull() ? -1 : head[0];
}

void CommandQueue::Changed() {
  kept_.length = 0;
  count_ = list_->Size();
  if (count_ == 0) NoteEmptied();
  const List::Stored* head = list_->SlotOf(0);
  const List::Stored* next = list_->SlotOf(1);
  places_ = {head, ElementsOf(head), ElementsOf(next)};
}

const void* CommandQueue::ElementsOf(const QueuedCommand* entry) {
  if (entry == nullptr) return nullptr;
  if (entry->length > 0) return entry->items;
  return entry->handle.Data();
}

void CommandQueue::AddElement(const Array<int32_t>& command) {
  kept_.length = 0;
  list_->AddElement(QueuedCommand(command));
  Changed();
}

void CommandQueue::InsertElementAt(const Array<int32_t>& command, int32_t index) {
  kept_.length = 0;
  list_->InsertElementAt(QueuedCommand(command), index);
  Changed();
}

void CommandQueue::AddPlain(int32_t id, int32_t a, int32_t b, int32_t c) {
  kept_.length = 0;
  list_->AddElement(Plain(id, a, b, c));
  Changed();
}

void CommandQueue::InsertPlainAt(int32_t id, int32_t a, int32_t b, int32_t c, int32_t index) {
  kept_.length = 0;
  list_->InsertElementAt(Plain(id, a, b, c), index);
  Changed();
}

void CommandQueue::InsertAllAt(const QueuedCommand* entries, int32_t n, int32_t index) {
  if (n <= 0) return;
  kept_.length = 0;
  list_->InsertElementsAt(entries, static_cast<size_t>(n), index);
  Changed();
}

void CommandQueue::SetElementAt(const Array<int32_t>& command, int32_t index) {
  kept_.length = 0;
  list_->SetElementAt(QueuedCommand(command), index);
  Changed();
}

void CommandQueue::RemoveElementAt(int32_t index) {
  kept_.length = 0;
  if (index == 0) ReadAhead(true);
  list_->RemoveElementAt(index);
  Changed();
}

void CommandQueue::RemoveElement(const Array<int32_t>& command) {
  kept_.length = 0;
  list_->RemoveElement(QueuedCommand(command));
  Changed();
}

void CommandQueue::RemoveAllElements() {
  kept_.length = 0;
  list_->RemoveAllElements();
  Changed();
}

void CommandQueue::Renew() {
  list_ = New<List>();
  Changed();
}

void CommandQueue::Drop() {
  list_ = nullptr;
  kept_.length = 0;
  count_ = 0;
  places_ = {};
  NoteEmptied();
}

void CommandQueue::KeepHead() {
  kept_.length = 0;
  if (Size() == 0) return;
  const QueuedCommand& entry = list_->Head();
  if (entry.length > 0) {
    // Kept by value: nobody holds a handle to it.
    std::copy(entry.items, entry.items + entry.length, kept_.items);
    kept_.length = entry.length;
    return;
  }
  const Array<int32_t>& head = entry.handle;
  if (head.IsNull() || head.UseCount() != List::HEAD_HOLDS) return;
  const int32_t length = head.Length();
  if (length == 0) return;
  const int32_t* items = head.Data();
  std::copy(items, items + std::min(length, KEPT_ELEMENTS), kept_.items);
  kept_.length = length;
}

}  // namespace marrowtide::game
