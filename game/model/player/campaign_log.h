#pragma once

#include "library/core/object.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace marrowtide::game {

// One entry of the campaign log that the system save keeps across games.
class CampaignLog : public Object {
 public:
  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> is);
};

}  // namespace marrowtide::game
