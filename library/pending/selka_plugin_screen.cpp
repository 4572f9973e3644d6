/*
 * The font texture members make no image and measure no font; each only hands its own name to
 * NotBuilt. All three promise a value but have no return statement, so control must not come back
 * from that call.
 */
#include "library/platform/selka_plugin.h"

#include "library/core/exception.h"
#include "library/render/image/image.h"

namespace selka::tessel::native {

Ref<ui::Image> SelkaPlugin::MakeFontTexture(const String&, int32_t, int32_t) {
  NotBuilt("SelkaPlugin::MakeFontTexture");
}
Ref<ui::Image> SelkaPlugin::MakeFontTextureBold(const String&, int32_t, int32_t, int32_t, int32_t) {
  NotBuilt("SelkaPlugin::MakeFontTextureBold");
}
int32_t SelkaPlugin::GetFontTextureSize(const String&, int32_t) {
  NotBuilt("SelkaPlugin::GetFontTextureSize");
}

}  // namespace selka::tessel::native
