#include "library/platform/selka_plugin.h"

#include "library/core/exception.h"
#include "library/core/types/size.h"
#include "library/render/image/image.h"

namespace selka::tessel::native {

int32_t SelkaPlugin::GetWidth() { NotBuilt("SelkaPlugin::GetWidth"); }
int32_t SelkaPlugin::GetHeight() { NotBuilt("SelkaPlugin::GetHeight"); }
type::Size SelkaPlugin::GetSteamScreenSize() { NotBuilt("SelkaPlugin::GetSteamScreenSize"); }
Ref<ui::Image> SelkaPlugin::MakeFontTexture(const String&, int32_t, int32_t) {
  NotBuilt("SelkaPlugin::MakeFontTexture");
}
Ref<ui::Image> SelkaPlugin::MakeFontTextureBold(const String&, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("SelkaPlugin::MakeFontTextureBold");
}

}  // namespace selka::tessel::native
