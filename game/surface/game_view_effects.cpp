// The touch effects that the game surface starts with its own textures.

#include "game/surface/game_view.h"
#include "game/surface/touch_effect.h"
#include "library/render/image/image.h"

namespace marrowtide::surface {

namespace {

// The textures are laid out for pictures three quarters the size they are drawn at.
constexpr float TEXTURE_SCALE = 0.75F;

}  // namespace

Ptr<TouchEffect> GameView::AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId,
                                     Ptr<selka::tessel::surface::TouchComponent> c) {
  Ptr<TouchEffectManager> effects = TouchEffectManager::GetInstance();
  if (imgId == -1) {
    return effects->AddEffect(this, id, static_cast<float>(x), static_cast<float>(y), c);
  }
  const int32_t* t = TEXTURES[imgId];
  Ptr<selka::tessel::ui::Image> image = images_[t[T_IMG]];
  // A picture packed at another resolution than its nominal one scales its source rectangle.
  const float r = image == nullptr ? 1.0F
                                   : static_cast<float>(image->GetWidth()) /
                                         static_cast<float>(IMAGE_WIDTH[t[T_IMG]]);
  auto f = [](int32_t v) { return static_cast<float>(v); };
  Ref<Object> arg = New<TouchEffect::ButtonPicture>(
      Ref<selka::tessel::ui::Image>(image),
      Array<float>::Of({f(t[T_W]) * TEXTURE_SCALE, f(t[T_H]) * TEXTURE_SCALE, r * f(t[T_U]),
                        r * f(t[T_V]), r * f(t[T_W]), r * f(t[T_H])}));
  return effects->AddEffect(this, id, f(x) + f(t[T_X]) * TEXTURE_SCALE,
                            f(y) + f(t[T_Y]) * TEXTURE_SCALE, c, arg);
}

}  // namespace marrowtide::surface
