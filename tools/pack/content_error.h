#pragma once

#include <stdexcept>
#include <string>

namespace marrowtide::pack {

// Bad content, named by the file and line it came from so that whoever wrote it can mend it. The
// packer stops at the first one: a half-packed set would load with silent holes.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, int line, const std::string& reason)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + reason) {}
};

}  // namespace marrowtide::pack
