#pragma once

#include "library/media/text/text_format.h"  // IWYU pragma: export
