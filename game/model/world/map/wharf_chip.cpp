#include "game/model/world/map/wharf_chip.h"

#include "game/config/my_config.h"
#include "library/util/config.h"

namespace marrowtide::game::map {

WharfChip::WharfChip(int32_t ax, int32_t ay) : ChipBase(ax, ay) {}

// A cell whose file gives no model has no draw information, yet its area block may give it a
// model: it then reads as level ground without stairway, slope or frame, and keeps nothing written.

int32_t WharfChip::GetHeightLevel() const { return drawInfo_.IsNull() ? 0 : drawInfo_[HEIGHT]; }

int32_t WharfChip::GetStairwayDir() const {
  return drawInfo_.IsNull() ? 0 : drawInfo_[STAIRRWAY_DIR];
}

int32_t WharfChip::GetSlopeBits() const { return drawInfo_.IsNull() ? 0 : drawInfo_[SLOPE_FRAME]; }

int32_t WharfChip::GetFrame() const { return drawInfo_.IsNull() ? 0 : drawInfo_[FRAME]; }

void WharfChip::SetSlopeBits(int32_t bits) {
  if (!drawInfo_.IsNull()) drawInfo_[SLOPE_FRAME] = static_cast<int8_t>(bits);
}

void WharfChip::SetFrame(int32_t frame) {
  if (!drawInfo_.IsNull()) drawInfo_[FRAME] = static_cast<int8_t>(frame);
}

int32_t WharfChip::GetDrawX() { return 30 * (GetAX() - GetAY()); }

int32_t WharfChip::GetDrawY() { return 15 * (GetAX() + GetAY()); }

int32_t WharfChip::GetHeight() {
  // The flat view of the debug build draws every cell at ground level.
  if (selka::common::cfg::Config::DEBUG && config::MyConfig::mapHeight_ != 0) return 0;
  const int32_t level = GetHeightLevel();
  return level >= 0 && level < HEIGHT_LEVELS ? heightList[level] : 0;
}

}  // namespace marrowtide::game::map
