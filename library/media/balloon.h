#pragma once

#include "library/media/text/balloon.h"  // IWYU pragma: export
