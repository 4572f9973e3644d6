#pragma once

namespace marrowtide::BuildInfos {

// When this build was made; the title screen shows it in debug builds.
class BuildInfo {
 public:
  static constexpr char16_t BUILD_TIMESTAMP[] = u"2025/10/20 15:39:02";
};

}  // namespace marrowtide::BuildInfos
