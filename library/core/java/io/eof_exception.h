#pragma once

// The end-of-stream error of the streams is the one of the whole system, so code that catches
// either catches both.

#include "library/core/exception.h"

namespace java::io {

using EOFException = ::EOFException;

}  // namespace java::io
