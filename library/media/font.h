#pragma once

#include "library/media/text/font.h"  // IWYU pragma: export
