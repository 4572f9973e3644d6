#pragma once

// The vocabulary of all code: objects and handles, texts, arrays, errors and the number rules.
// Headers that only name a class in a handle may include object.h alone and forward-declare.

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/core/numbers.h"
#include "library/core/object.h"
#include "library/core/scope_guard.h"
#include "library/core/shared.h"
#include "library/core/string.h"
