#pragma once

#include "library/core/object.h"
#include "library/io/i_serializable.h"

namespace selka::tessel::m3d4::util3d {

// A mutable vector of three floats, shared by reference: the game's camera and cursor positions
// live in one and are moved in place. The ground plane is x and z; y is the height.
class Vector3D : public Object, public util::ISerializable {
 public:
  Vector3D() = default;
  Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}
  explicit Vector3D(Ptr<Vector3D> v) : x_(v->x_), y_(v->y_), z_(v->z_) {}
  const char* TypeName() const override { return "Vector3D"; }

  float GetX() const { return x_; }
  float GetY() const { return y_; }
  float GetZ() const { return z_; }
  void SetX(float x) { x_ = x; }
  void SetY(float y) { y_ = y; }
  void SetZ(float z) { z_ = z; }
  void Set(float x, float y, float z);
  void Set(Ptr<Vector3D> v) { Set(v->x_, v->y_, v->z_); }
  void Add(float x, float y, float z);
  void Add(Ptr<Vector3D> v) { Add(v->x_, v->y_, v->z_); }

  // This becomes u × v; both are read before this is written, so this may be one of them.
  void Cross(Ptr<Vector3D> u, Ptr<Vector3D> v);
  void Cross(Ptr<Vector3D> v) { Cross(Ptr<Vector3D>(this), v); }
  float Dot(Ptr<Vector3D> v) const { return x_ * v->x_ + y_ * v->y_ + z_ * v->z_; }
  static float Dot(Ptr<Vector3D> v1, Ptr<Vector3D> v2) { return v1->Dot(v2); }
  // The zero vector has no direction: an arithmetic error.
  void Normalize();

  // Three big-endian floats: x, y, z.
  void Serialize(Ptr<java::io::OutputStream> stream) override;
  void Deserialize(Ptr<java::io::InputStream> stream) override;

  float x_ = 0;
  float y_ = 0;
  float z_ = 0;
};

Ref<Vector3D> operator+(Ptr<Vector3D> a, Ptr<Vector3D> b);
Ref<Vector3D> operator-(Ptr<Vector3D> a, Ptr<Vector3D> b);
Ref<Vector3D> operator*(Ptr<Vector3D> a, float k);
Ref<Vector3D> operator/(Ptr<Vector3D> a, float k);

}  // namespace selka::tessel::m3d4::util3d
