#pragma once

// The editor information of a field of a framework singleton component: the group and the
// description under which an editor shows it, its range, whether it may be edited while the
// application runs, and whether its value is applied when the component is created rather than
// when it starts. Carried in the field's attributes in the reflection registry.

#include <cmath>
#include <limits>

#include "library/core/string.h"

namespace selka::tessel::nimbo {

struct SelkaFrameworkFieldAttribute {
  String Folder;
  String Summary;
  bool OnCreate = false;
  bool PlayingReadOnly = false;
  double Minimum = std::numeric_limits<double>::quiet_NaN();
  double Maximum = std::numeric_limits<double>::quiet_NaN();

  SelkaFrameworkFieldAttribute(const String& foldout, const String& summary,
                               bool playingReadOnly = false, bool onAwake = false)
      : Folder(foldout), Summary(summary), OnCreate(onAwake), PlayingReadOnly(playingReadOnly) {}
  SelkaFrameworkFieldAttribute(const String& foldout, const String& summary, double minimum,
                               double maximum, bool playingReadOnly = false, bool onAwake = false)
      : Folder(foldout),
        Summary(summary),
        OnCreate(onAwake),
        PlayingReadOnly(playingReadOnly),
        Minimum(minimum),
        Maximum(maximum) {}
};

}  // namespace selka::tessel::nimbo
