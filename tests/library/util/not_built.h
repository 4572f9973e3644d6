#pragma once

#include <gtest/gtest.h>

#include "library/core/exception.h"

// Runs the statements; when they reach code that a later part of the game builds, the test is
// skipped and names that code, so that it runs for real once the code is there.
#define SKIP_IF_NOT_BUILT(...)                  \
  try {                                         \
    __VA_ARGS__;                                \
  } catch (const NotBuiltException& notBuilt) { \
    GTEST_SKIP() << notBuilt.Message();         \
  }
