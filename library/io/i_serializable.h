#pragma once

#include "library/core/object.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::util {

// An object that writes itself to a stream and reads itself back: the game's record classes.
// A class read through the generic readers of StreamUtil needs a constructor without arguments.
// The geometry values and FixedFloat have the same two members without this base, since they are
// plain values.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual void Serialize(Ptr<java::io::OutputStream> stream) = 0;
  virtual void Deserialize(Ptr<java::io::InputStream> stream) = 0;
};

}  // namespace selka::tessel::util
