#pragma once

// The command queue of a scripted object, head first, and the only way to it: every read and
// change of the queue goes through these methods, written as `script_->Size()` as on a list.
//
// The queue lives inside its object and keeps there what the object's tick reads of it: the
// number of commands, and, once the object's script loop has asked for it, a copy of the head's
// first elements. A walker in the middle of a step reads its step from that copy and never
// touches the list or the command. The copy is exact because nobody else can write the head while
// it stands: it is taken only while the list alone holds the head (no handle to the head's
// elements exists elsewhere), and it is dropped before any handle to the head is handed out and
// by every change of the queue.
//
// The list's slots lie in the queue itself, not in a list object of their own: an arrival takes
// the head off and keeps the next one, and that reads the queue, which lies in its object, and
// the slots, with nothing to fetch first in between. The head leaves by moving the list's start
// on, not by moving the commands behind it (see CacheSlots).
//
// A walk lays out dozens of plain moves (an id and three values) that are read once each, from
// the copy of the head, and dropped on arrival. Such a command can be queued by value: the list's
// entry holds its elements itself until somebody asks for a handle to it, and only then is it
// made into an int array, which the entry holds from then on. Nobody can tell the two apart: the
// elements, the count and every change come out as they would for the array, and a handle, once
// asked for, is the same one every time. A walk's moves thus lie side by side in the list's own
// memory, and laying them out and arriving allocate and free nothing.

#include <cstdint>

#include "game/ext/cache_array.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace marrowtide::game {

// An entry of the queue's list: a handle to a command, or a plain command's elements, kept by
// value while no handle to it exists (`length` above 0).
struct QueuedCommand {
  // The most elements a command kept by value has: the id and three values.
  static constexpr int32_t PLAIN_ELEMENTS = 4;

  QueuedCommand() = default;
  explicit QueuedCommand(const Array<int32_t>& command) : handle(command) {}

  Array<int32_t> handle;
  int32_t length = 0;
  int32_t items[PLAIN_ELEMENTS] = {};

  // A null handle; an entry kept by value stands for an array, which is never null.
  bool IsNull() const { return length == 0 && handle.IsNull(); }
  // Arrays are told apart by identity, and nobody can hold one that an entry kept by value
  // stands for.
  friend bool operator==(const QueuedCommand& a, const QueuedCommand& b) {
    return a.length == 0 && b.length == 0 && a.handle == b.handle;
  }
};

class CommandQueue {
 public:
  using List = ext::util::CacheSlots<QueuedCommand>;
  // How many of the head's elements a copy holds: the id and three values.
  static constexpr int32_t KEPT_ELEMENTS = QueuedCommand::PLAIN_ELEMENTS;

  // An empty queue.
  CommandQueue();
  ~CommandQueue();
  CommandQueue(const CommandQueue&) = delete;
  CommandQueue& operator=(const CommandQueue&) = delete;

  // So that `script_->Size()` reads as a list does.
  CommandQueue* operator->() { return this; }
  const CommandQueue* operator->() const { return this; }

  // The number of commands. A dropped queue raises NullPointerException, as its list did.
  int32_t Size() const {
    if (dropped_) [[unlikely]]
      ThrowDropped();
    return list_.Size();
  }
  // The command at `index`, as the list answers it (Exception "array out " at or beyond the
  // count). Handing out the head drops its copy: the caller may write into it.
  Array<int32_t> ElementAt(int32_t index);
  // Element 0 of the head, or -1 when the queue is empty or its head is null; no handle leaves.
  int32_t HeadID() const { return kept_.length > 0 ? kept_.items[0] : HeadIDOfList(); }
  // Element `index` (1 or more) of the head, or -1 when the queue is empty, its head is null or has
  // no such element; no handle leaves, so the copy of the head stands and a plain command stays
  // plain. For a reader that only looks at what the head is doing (its phase).
  int32_t HeadAt(int32_t index) const {
    if (kept_.length > 0 && index < KEPT_ELEMENTS) {
      return index < kept_.length ? kept_.items[index] : -1;
    }
    return HeadAtOfList(index);
  }

  // The changes, as the list makes them.
  void AddElement(const Array<int32_t>& command);
  void InsertElementAt(const Array<int32_t>& command, int32_t index);
  // The same for the plain command {id, a, b, c}, kept by value until a handle is asked for.
  void AddPlain(int32_t id, int32_t a, int32_t b, int32_t c);
  void InsertPlainAt(int32_t id, int32_t a, int32_t b, int32_t c, int32_t index);
  // The `n` entries from `entries` in turn from `index` on, as one InsertElementAt or
  // InsertPlainAt each would put them, in one move of the commands behind them.
  void InsertAllAt(const QueuedCommand* entries, int32_t n, int32_t index);
  // The entry of the plain command {id, a, b, c}, as AddPlain and InsertPlainAt queue it.
  static QueuedCommand Plain(int32_t id, int32_t a, int32_t b, int32_t c);
  // The elements of the command at `index`, as ElementAt checks it, without asking for its handle:
  // for a reader that only looks (a save), and never writes into what it is given.
  Array<int32_t> CopyAt(int32_t index) const;
  void SetElementAt(const Array<int32_t>& command, int32_t index);
  void RemoveElementAt(int32_t index);
  void RemoveElement(const Array<int32_t>& command);
  void RemoveAllElements();
  // Puts an empty list in place of the old one.
  void Renew();
  // Lets the list go: every later use raises NullPointerException.
  void Drop();
  bool IsNull() const { return dropped_; }
  friend bool operator==(const CommandQueue& queue, std::nullptr_t) { return queue.IsNull(); }

  // ---- the copy of the head ----

  // Copies the head's first elements, when the list alone holds a head of at least one element;
  // otherwise leaves no copy.
  void KeepHead();
  // The length of the kept head and its first elements (KEPT_ELEMENTS at most), or a length of 0
  // while no copy stands.
  struct Kept {
    int32_t length = 0;
    int32_t items[KEPT_ELEMENTS] = {};
  };
  const Kept& KeptHead() const { return kept_; }
  // Fetches the slots of the head and the command after it, for an object that will take its
  // head off soon: the slots lie in memory that its ticks do not read while it walks toward the
  // head's goal, and the arrival would otherwise wait for them.
  void ReadAhead() const {
    if (headSlot_ == nullptr) return;
    __builtin_prefetch(headSlot_);
    __builtin_prefetch(headSlot_ + 1);
  }

  // ---- the log of queues gone empty ----
  //
  // An object waits for its queue to run dry before it decides anything (Control), so whoever
  // ticks many of them may keep, for each, that its queue was seen holding commands, and need not
  // ask it again while that still holds. The log tells when it may have stopped holding: every
  // change that leaves a queue without commands and every drop of its list counts one going empty
  // here and notes the queue among the last EMPTIED_KEPT to go. Nothing else sets the count to 0
  // or drops the list, so a queue seen holding commands holds some still while the count has not
  // moved, or while none of the queues noted since is that one. The game's objects live on the
  // game's thread, and so does the log.
  static constexpr int32_t EMPTIED_KEPT = 8;
  // The goings empty counted so far.
  static uint64_t Emptyings() { return emptyings_; }
  // The queue of going `n` (counted from 1), while it is one of the last EMPTIED_KEPT; only its
  // address, which may be a queue gone since.
  static const CommandQueue* EmptiedAt(uint64_t n) { return emptied_[n % EMPTIED_KEPT]; }

 private:
  [[noreturn]] static void ThrowDropped();
  int32_t HeadIDOfList() const;
  int32_t HeadAtOfList(int32_t index) const;
  // The list, for a change or a read; a dropped queue raises NullPointerException.
  List& Live() {
    if (dropped_) [[unlikely]]
      ThrowDropped();
    return list_;
  }
  const List& Live() const {
    if (dropped_) [[unlikely]]
      ThrowDropped();
    return list_;
  }
  // After a change: no copy, and a going empty logged when it left no command.
  void Changed();

  // What every tick reads of the queue (the count, the copy of the head and whether the list was
  // dropped) lies from the list's count on; the slots' place and lengths, which only a change
  // reads, come first, apart from it (see ScriptObjectBase's fields).
  List list_;
  Kept kept_;
  bool dropped_ = false;
  // Where the head's slot lay after the last change, for ReadAhead: only ever fetched, never read
  // through, so a place that a failed change left behind costs a wasted fetch and nothing else.
  const QueuedCommand* headSlot_ = nullptr;

  void NoteEmptied() { emptied_[++emptyings_ % EMPTIED_KEPT] = this; }
  static inline uint64_t emptyings_ = 0;
  static inline const CommandQueue* emptied_[EMPTIED_KEPT] = {};
};

// The fields of its object are laid out around the queue's size and the split of its fields.
static_assert(sizeof(CommandQueue) == 64);

}  // namespace marrowtide::game
