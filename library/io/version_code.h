#pragma once

#include <cstdint>
#include <vector>

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

namespace selka::tessel::util {
class JarInflater;
}  // namespace selka::tessel::util

namespace selka::common::ver {

// The version of the data an application writes, and of the data it is reading: a newer
// application reads what an older one wrote, and an older one refuses data it cannot understand.
// Streams opened here begin with a 4-byte big-endian version header. While one is being read, the
// data's version is on top of the stack, so nested readers ask `Version()` which layout they face.
class VersionCode : public Object {
 public:
  explicit VersionCode(int32_t latest) : latest_(latest) {}
  explicit VersionCode(Ptr<VersionCode> other) : latest_(other->latest_), queue_(other->queue_) {}

  // The newest data version this application understands.
  int32_t Latest() const { return latest_; }
  void SetLatest(int32_t latest) { latest_ = latest; }
  // The version on top of the stack, or the latest when the stack is empty.
  int32_t Version() const { return queue_.empty() ? latest_ : queue_.back(); }
  operator int32_t() const { return Version(); }

  Ptr<VersionCode> Push(int32_t version) {
    queue_.push_back(version);
    return this;
  }
  // Nothing on an empty stack.
  void Pop() {
    if (!queue_.empty()) queue_.pop_back();
  }

  // An in-memory stream that begins with the header of the current version.
  Ref<java::io::ByteArrayOutputStream> OpenWrite();
  // A stream over `data` after its header. Raises Exception when the data is newer than this
  // application, EOFException when it is shorter than a header.
  Ref<java::io::ByteArrayInputStream> OpenRead(const Array<int8_t>& data);
  // The same over an entry of a resource archive; null when the archive has no such entry.
  Ref<java::io::ByteArrayInputStream> OpenRead(Ptr<selka::tessel::util::JarInflater> jar,
                                               const String& file);

 private:
  int32_t latest_;
  std::vector<int32_t> queue_;
};

// The writing side: the header is written at construction. Dispose flushes and leaves the
// content readable.
class VersionOutputStream final : public java::io::ByteArrayOutputStream {
 public:
  explicit VersionOutputStream(Ptr<VersionCode> version);
  void Dispose() override;

 private:
  Ref<VersionCode> version_;
};

// The reading side: the header is read at construction and, when this application understands
// it, pushed onto the version's stack until Dispose pops it and closes the stream.
class VersionInputStream final : public java::io::ByteArrayInputStream {
 public:
  VersionInputStream(const Array<int8_t>& data, Ptr<VersionCode> version);
  // Pops once, however often it is called.
  void Dispose() override;

 private:
  Ref<VersionCode> version_;
  bool pushed_ = false;
};

}  // namespace selka::common::ver
