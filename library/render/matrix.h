#pragma once

// The drawing context's temporary transforms.

namespace selka::tessel::ui {

class Matrix {
 public:
  static void ScaleTemporary(float sx, float sy, float px, float py);
  static void RotateTemporary(float degrees, float px, float py);
  static void PopTemporary();
};

}  // namespace selka::tessel::ui
