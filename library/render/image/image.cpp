#include "library/render/image/image.h"

#include "library/render/atlas/image_atlas.h"
#include "library/render/atlas/image_atlas_manager.h"
