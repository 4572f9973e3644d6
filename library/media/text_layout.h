#pragma once

#include "library/media/text/text_layout.h"  // IWYU pragma: export
