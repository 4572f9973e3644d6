#pragma once

// A fresh folder of its own for each test run. Test programs of several build folders run side by
// side on one machine, so a fixed name under the temporary folder would be shared between them.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {

// Makes "<temp>/<prefix>XXXXXX" with a unique ending; the caller removes it when done. A "/" in
// the prefix (a parameterised test's name) becomes "_".
inline std::filesystem::path MakeTempFolder(std::string prefix) {
  std::replace(prefix.begin(), prefix.end(), '/', '_');
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

}  // namespace test_support
