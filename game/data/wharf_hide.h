#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A hidden part of a home port, which a fixed event opens once for the rest of the game.
class WharfHide : public BaseData {
 public:
  // `open_` while the part is hidden, and once opened.
  static constexpr int8_t HIDDEN = 1;
  static constexpr int8_t OPENED = 0;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override { open_ = HIDDEN; }
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // The port the part belongs to; set by the loader.
  int32_t cityIndex_ = -1;
  int8_t open_ = HIDDEN;
  // Not saved.
  int8_t tmpOpen_ = 1;
};

}  // namespace marrowtide::data
