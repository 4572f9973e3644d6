// Where a bezel-less screen's housing and rounded corners cut into a surface.

#include "library/input/canvas.h"
#include "library/input/touch/surface_base.h"
#include "library/platform/selka_plugin.h"

namespace selka::tessel::surface {

namespace {

// The part of a side inset that the housing's curve leaves usable anyway.
constexpr int32_t HOUSING_SLACK = 14;
// Insets come in units of a third of a surface percent.
constexpr float INSET_SCALE = 300;

}  // namespace

bool SurfaceBase::IsBezelless() {
  if (!native::SelkaPlugin::IsBezelless()) return false;
  const int32_t screenW = ui::Canvas::GetWidth();
  const int32_t screenH = ui::Canvas::GetHeight();
  return screenW >= screenH || y_ + height_ >= screenH;
}

type::Alignment SurfaceBase::GetSensorHousing() {
  return IsBezelless() ? native::SelkaPlugin::GetSensorHousing() : type::Alignment::None;
}

type::Padding SurfaceBase::GetBezellessSafeArea() {
  type::Padding padding;
  if (!IsBezelless()) return padding;
  const Array<int32_t> inset = native::SelkaPlugin::GetSafeArea(true);
  if (inset == nullptr || inset.Length() < 4) return padding;
  const type::Alignment housing = native::SelkaPlugin::GetSensorHousing();
  auto scaled = [&](int32_t value) {
    return FloatToInt(static_cast<float>(value) * INSET_SCALE / scaleRatio_);
  };
  if (housing == type::Alignment::Left)
    padding.Left = scaled(std::max(inset[0] - HOUSING_SLACK, 0));
  if (housing == type::Alignment::Right) {
    padding.Right = scaled(std::max(inset[2] - HOUSING_SLACK, 0));
  }
  if (ui::Canvas::GetWidth() > ui::Canvas::GetHeight()) padding.Bottom = scaled(inset[3]);
  return padding;
}

}  // namespace selka::tessel::surface
