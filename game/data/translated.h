#pragma once

#include <initializer_list>

#include "library/core/array.h"
#include "library/core/string.h"

namespace marrowtide::data {

// A fixed list of names that the game shows (kinds, classes, sizes), each translated into the
// player's language; the tables keep such a list from its first use.
Array<String> Translated(std::initializer_list<String> texts);

}  // namespace marrowtide::data
