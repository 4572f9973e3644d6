#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace marrowtide::game {

// A travelling merchant of the game in progress; the slot save keeps each one's record.
class Merchant : public Object {
 public:
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> is);
  // Finds the map the record names once every map of the loaded game exists.
  void DeserializeFinal();

  // The id of the port plot the merchant visits.
  int32_t areaID_ = -1;
};

}  // namespace marrowtide::game
