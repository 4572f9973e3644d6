#include "game/model/world/command_queue.h"

#include <algorithm>

#include "game/ext/cache_array.h"

namespace marrowtide::game {

CommandQueue::CommandQueue() : list_(New<List>()) {}

CommandQueue::~CommandQueue() = default;

void CommandQueue::ThrowDropped() { core_detail::ThrowNull(); }

Array<int32_t> CommandQueue::ElementAt(int32_t index) {
  if (index == 0) {
    kept_.length = 0;
    ReadAhead(false);
  }
  return list_->ElementAt(index);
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
  const Array<int32_t>& head = list_->Head();
  return head.IsNull() ? -1 : head[0];
}

void CommandQueue::Changed() {
  kept_.length = 0;
  count_ = list_->Size();
  const List::Stored* head = list_->SlotOf(0);
  const List::Stored* next = list_->SlotOf(1);
  places_ = {head, head == nullptr ? nullptr : head->Data(),
             next == nullptr ? nullptr : next->Data()};
}

void CommandQueue::AddElement(const Array<int32_t>& command) {
  kept_.length = 0;
  list_->AddElement(command);
  Changed();
}

void CommandQueue::InsertElementAt(const Array<int32_t>& command, int32_t index) {
  kept_.length = 0;
  list_->InsertElementAt(command, index);
  Changed();
}

void CommandQueue::SetElementAt(const Array<int32_t>& command, int32_t index) {
  kept_.length = 0;
  list_->SetElementAt(command, index);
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
  list_->RemoveElement(command);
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
}

void CommandQueue::KeepHead() {
  kept_.length = 0;
  if (Size() == 0) return;
  const Array<int32_t>& head = list_->Head();
  if (head.IsNull() || head.UseCount() != List::HEAD_HOLDS) return;
  const int32_t length = head.Length();
  if (length == 0) return;
  const int32_t* items = head.Data();
  std::copy(items, items + std::min(length, KEPT_ELEMENTS), kept_.items);
  kept_.length = length;
}

}  // namespace marrowtide::game
