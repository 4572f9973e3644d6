// Texts, streams, hashes and the conversions of the geometry values that need a library call.

#include <bit>
#include <charconv>
#include <cmath>
#include <string>

#include "library/core/exception.h"
#include "library/core/numbers.h"
#include "library/core/string.h"
#include "library/core/types/byte_order.h"
#include "library/core/types/circle.h"
#include "library/core/types/padding.h"
#include "library/core/types/rect.h"
#include "library/core/types/size.h"

namespace selka::tessel::type {

namespace bo = byte_order;

namespace {

// The shortest text that reads back as the same float, written plainly for ordinary magnitudes
// (2, 1.5, 0.001) and with an exponent for very large or small ones (1E+15, 1E-05).
std::string FloatText(float f) {
  // Not-a-number and the infinities leave early because their text from to_chars holds no 'e', and
  // the split into digits and exponent below depends on finding one.
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to 0, so only signbit can tell the two apart here.
  if (f == 0) return std::signbit(f) ? "-0" : "0";
  char buf[32];
  // Without a precision argument to_chars gives the fewest digits that read back as the same
  // float. They always fit in 32 characters, so the error code is not checked, and the string is
  // built from the range because to_chars writes no terminator.
  const auto end = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific).ptr;
  std::string sci(buf, end);
  const size_t e = sci.find('e');
  // stoi accepts the sign and the leading zero, so "e-03" gives -3 and "e+01" gives 1.
  const int exponent = std::stoi(sci.substr(e + 1));
  // Collects the significant digits without sign or point; the value is then the first digit, a
  // point and the rest, times ten to the exponent. 12.5 arrives as 1.25e+01 and leaves digits
  // "125" with exponent 1.
  std::string digits;
  const bool negative = sci[0] == '-';
  for (size_t i = negative ? 1 : 0; i < e; ++i) {
    if (sci[i] != '.') digits += sci[i];
  }
  std::string text = negative ? "-" : "";
  constexpr int kPlainBelow = 15;
  constexpr int kPlainFrom = -5;
  if (exponent >= kPlainBelow || exponent < kPlainFrom) {
    // Exponent form: the point follows the first digit and is dropped when there is no other
    // digit. The exponent is padded to at least two digits, so 2.5e+20 becomes 2.5E+20.
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  } else if (exponent < 0) {
    // The first digit sits -exponent places after the point, so one zero fewer goes before it:
    // 0.0015 has digits "15" and exponent -3, which gives two zeros.
    text += "0." + std::string(-exponent - 1, '0') + digits;
  } else if (static_cast<int>(digits.size()) <= exponent + 1) {
    // A whole number: the digits end at or before the units place and zeros fill the gap. 1500 has
    // digits "15" and exponent 3, so two zeros are added.
    text += digits + std::string(exponent + 1 - digits.size(), '0');
  } else {
    // The point falls inside the digits. The branch above has taken the whole numbers, so at least
    // one digit remains after the point: "125" with exponent 1 gives 12.5.
    text += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  }
  return text;
}

// Text picks one of these two overloads by the type of each field, so whole numbers never pass
// through float formatting.
std::string Num(int32_t v) { return std::to_string(v); }
std::string Num(float v) { return FloatText(v); }

// "( Name:value Name:value )", or "null" for an empty value.
template <class... Fields>
String Text(bool empty, const Fields&... fields) {
  // The empty mark decides alone; the field values are not looked at. Otherwise the fold appends
  // the fields from left to right, as in "( X:1 Y:2 H:0 )".
  if (empty) return String::FromUtf8("null");
  std::string text = "(";
  ((text += std::string(" ") + fields.first + ":" + Num(fields.second)), ...);
  text += " )";
  return String::FromUtf8(text);
}

// Pairs a label with its value for Text. Only the pointer to the label is kept, so the label must
// outlive the pair, as the string literals used here do.
template <class T>
std::pair<const char*, T> F(const char* name, T value) {
  return {name, value};
}

// The stream carries no empty mark, so an empty value cannot be written and raises instead.
void CheckNotEmpty(bool empty) {
  if (empty) throw NullPointerException(u"the value is empty");
}

// The static type of a field selects its stream form here and in Read. Changing a field between
// int32_t and float therefore changes the stored format.
void Write(Ptr<java::io::OutputStream> os, int32_t v) { bo::WriteInt32(os, v); }
void Write(Ptr<java::io::OutputStream> os, float v) { bo::WriteFloat32(os, v); }
void Read(Ptr<java::io::InputStream> is, int32_t& v) { v = bo::ReadInt32(is); }
void Read(Ptr<java::io::InputStream> is, float& v) { v = bo::ReadFloat32(is); }

template <class... T>
void WriteAll(Ptr<java::io::OutputStream> os, bool empty, T... values) {
  // The check comes before the first write, so a refused value leaves nothing in the stream.
  CheckNotEmpty(empty);
  (Write(os, values), ...);
}

// Fields are read one after another, never inside one expression, so the order is the stream's.
template <class... T>
void ReadAll(Ptr<java::io::InputStream> is, T&... fields) {
  (Read(is, fields), ...);
}

// The value types divide without failing: a zero divisor gives 0.
int32_t Div(int32_t a, int32_t b) { return b == 0 ? 0 : IntDiv(a, b); }

// Field-wise hashes for the types whose hash is free; every empty value hashes alike, since every
// empty value is equal.
int32_t Mix(int32_t h, int32_t v) { return h * 31 + v; }
template <class... T>
int32_t HashOf(bool empty, T... fields) {
  // Equality ignores the fields of an empty value, so the hash must ignore them too. Other values
  // start from 1, which keeps four zero fields (31 to the fourth power, 923521) apart from the
  // empty value's 0.
  if (empty) return 0;
  int32_t h = 1;
  ((h = Mix(h, fields)), ...);
  return h;
}
// 0 and -0 are equal but differ in their bits; both map to 0 so that equal values hash alike.
int32_t Bits(float v) { return v == 0 ? 0 : std::bit_cast<int32_t>(v); }

}  // namespace

// Each field is divided by its own counterpart, so a zero in o.Y clears only Y.
Point Point::operator/(const Point& o) const { return {Div(X, o.X), Div(Y, o.Y), Div(H, o.H)}; }
Point Point::operator/(int32_t v) const { return {Div(X, v), Div(Y, v), Div(H, v)}; }
float Point::Length() const { return std::sqrt(Length2()); }
// Only the ground-plane position is scaled; the height is passed on as it is, so {3, 4, 10}
// becomes {0.6, 0.8, 10}. With length 0 the point itself is returned through the conversion to
// PointF, which keeps the empty mark.
PointF Point::Normalize() const {
  const float length = Length();
  if (length > 0) return {X / length, Y / length, static_cast<float>(H)};
  return *this;
}
String Point::ToString() const { return Text(empty_, F("X", X), F("Y", Y), F("H", H)); }
void Point::Serialize(Ptr<java::io::OutputStream> s) const { WriteAll(s, empty_, X, Y, H); }
// Reading replaces the coordinates only and leaves the empty mark as it was. The field order must
// match Serialize.
void Point::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, X, Y, H); }

PointF::operator Point() const { return {FloatToInt(X), FloatToInt(Y), FloatToInt(H)}; }
float PointF::Length() const { return std::sqrt(Length2()); }
PointF PointF::Normalize() const {
  const float length = Length();
  if (length > 0) return {X / length, Y / length, H};
  return *this;
}
// The coordinates are summed before the conversion to a whole number, so their order does not
// count: {1, 2, 0} and {2, 1, 0} both give 30.
int32_t PointF::GetHashCode() const { return FloatToInt(X * 10 + Y * 10 + H * 10); }
String PointF::ToString() const { return Text(empty_, F("X", X), F("Y", Y), F("H", H)); }
void PointF::Serialize(Ptr<java::io::OutputStream> s) const { WriteAll(s, empty_, X, Y, H); }
void PointF::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, X, Y, H); }

Location Location::operator/(const Location& o) const {
  return {Div(Xi, o.Xi), Div(Yi, o.Yi), Div(Hi, o.Hi)};
}
Location Location::operator/(int32_t v) const { return {Div(Xi, v), Div(Yi, v), Div(Hi, v)}; }
String Location::ToString() const { return Text(empty_, F("Xi", Xi), F("Yi", Yi), F("Hi", Hi)); }
void Location::Serialize(Ptr<java::io::OutputStream> s) const { WriteAll(s, empty_, Xi, Yi, Hi); }
// Three whole numbers in the same order as in Point, so the two types share one stream form
// although their texts use different labels.
void Location::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, Xi, Yi, Hi); }

String Size::ToString() const { return Text(empty_, F("Width", Width), F("Height", Height)); }
void Size::Serialize(Ptr<java::io::OutputStream> s) const { WriteAll(s, empty_, Width, Height); }
void Size::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, Width, Height); }

int32_t SizeF::GetHashCode() const { return FloatToInt(Width * 10 + Height * 10); }
String SizeF::ToString() const { return Text(empty_, F("Width", Width), F("Height", Height)); }
void SizeF::Serialize(Ptr<java::io::OutputStream> s) const { WriteAll(s, empty_, Width, Height); }
void SizeF::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, Width, Height); }

// The position is divided along with the size, and a zero divisor turns all four fields into 0.
Rect Rect::operator/(int32_t v) const {
  return {Div(X, v), Div(Y, v), Div(Width, v), Div(Height, v)};
}
int32_t Rect::GetHashCode() const { return HashOf(empty_, X, Y, Width, Height); }
String Rect::ToString() const {
  return Text(empty_, F("X", X), F("Y", Y), F("Width", Width), F("Height", Height));
}
void Rect::Serialize(Ptr<java::io::OutputStream> s) const {
  WriteAll(s, empty_, X, Y, Width, Height);
}
void Rect::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, X, Y, Width, Height); }

// The empty mark is handed on here, unlike in the conversion from PointF to Point.
RectF::operator Rect() const {
  return {FloatToInt(X), FloatToInt(Y), FloatToInt(Width), FloatToInt(Height), empty_};
}
int32_t RectF::GetHashCode() const {
  return HashOf(empty_, Bits(X), Bits(Y), Bits(Width), Bits(Height));
}
String RectF::ToString() const {
  return Text(empty_, F("X", X), F("Y", Y), F("Width", Width), F("Height", Height));
}
void RectF::Serialize(Ptr<java::io::OutputStream> s) const {
  WriteAll(s, empty_, X, Y, Width, Height);
}
void RectF::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, X, Y, Width, Height); }

// The order of the sides counts in the hash, so swapping Left and Right normally changes it.
int32_t Padding::GetHashCode() const { return HashOf(empty_, Left, Top, Right, Bottom); }
String Padding::ToString() const {
  return Text(empty_, F("Left", Left), F("Top", Top), F("Right", Right), F("Bottom", Bottom));
}
void Padding::Serialize(Ptr<java::io::OutputStream> s) const {
  WriteAll(s, empty_, Left, Top, Right, Bottom);
}
void Padding::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, Left, Top, Right, Bottom); }

// Each side loses its fraction by itself, before any sum: Left and Right of 1.5 take 3 across as
// PaddingF, but 2 after the conversion.
PaddingF::operator Padding() const {
  return {FloatToInt(Left), FloatToInt(Top), FloatToInt(Right), FloatToInt(Bottom), empty_};
}
int32_t PaddingF::GetHashCode() const {
  return HashOf(empty_, Bits(Left), Bits(Top), Bits(Right), Bits(Bottom));
}
String PaddingF::ToString() const {
  return Text(empty_, F("Left", Left), F("Top", Top), F("Right", Right), F("Bottom", Bottom));
}
void PaddingF::Serialize(Ptr<java::io::OutputStream> s) const {
  WriteAll(s, empty_, Left, Top, Right, Bottom);
}
void PaddingF::Deserialize(Ptr<java::io::InputStream> s) { ReadAll(s, Left, Top, Right, Bottom); }

int32_t Circle::GetHashCode() const { return HashOf(empty_, X(), Y(), H(), Radius); }
String Circle::ToString() const {
  return Text(empty_, F("X", X()), F("Y", Y()), F("H", H()), F("Radius", Radius));
}
void Circle::Serialize(Ptr<java::io::OutputStream> s) const {
  WriteAll(s, empty_, X(), Y(), H(), Radius);
}
// ReadAll assigns through references, so the fields inside Position are named directly. Their
// order must follow Serialize: position first, then radius.
void Circle::Deserialize(Ptr<java::io::InputStream> s) {
  ReadAll(s, Position.X, Position.Y, Position.H, Radius);
}

CircleF::operator Circle() const {
  return {FloatToInt(X()), FloatToInt(Y()), FloatToInt(H()), FloatToInt(Radius), empty_};
}
int32_t CircleF::GetHashCode() const {
  return HashOf(empty_, Bits(X()), Bits(Y()), Bits(H()), Bits(Radius));
}
String CircleF::ToString() const {
  return Text(empty_, F("X", X()), F("Y", Y()), F("H", H()), F("Radius", Radius));
}
void CircleF::Serialize(Ptr<java::io::OutputStream> s) const {
  WriteAll(s, empty_, X(), Y(), H(), Radius);
}
void CircleF::Deserialize(Ptr<java::io::InputStream> s) {
  ReadAll(s, Position.X, Position.Y, Position.H, Radius);
}

int32_t Cylinder::GetHashCode() const { return HashOf(empty_, X(), Y(), H(), Radius(), Height); }
// The text names the height before the radius; the stream keeps the radius first.
String Cylinder::ToString() const {
  return Text(empty_, F("X", X()), F("Y", Y()), F("H", H()), F("Height", Height),
              F("Radius", Radius()));
}
void Cylinder::Serialize(Ptr<java::io::OutputStream> s) const {
  WriteAll(s, empty_, X(), Y(), H(), Radius(), Height);
}
// Radius and Height have the same type, so exchanging them here but not in Serialize would compile
// and silently swap the two values.
void Cylinder::Deserialize(Ptr<java::io::InputStream> s) {
  ReadAll(s, Circle.Position.X, Circle.Position.Y, Circle.Position.H, Circle.Radius, Height);
}

CylinderF::operator Cylinder() const {
  return {FloatToInt(X()),      FloatToInt(Y()),    FloatToInt(H()),
          FloatToInt(Radius()), FloatToInt(Height), empty_};
}
// The fields go in as bit patterns, so even a tiny difference in one of them changes what is
// mixed.
int32_t CylinderF::GetHashCode() const {
  return HashOf(empty_, Bits(X()), Bits(Y()), Bits(H()), Bits(Radius()), Bits(Height));
}
String CylinderF::ToString() const {
  return Text(empty_, F("X", X()), F("Y", Y()), F("H", H()), F("Height", Height),
              F("Radius", Radius()));
}
void CylinderF::Serialize(Ptr<java::io::OutputStream> s) const {
  WriteAll(s, empty_, X(), Y(), H(), Radius(), Height);
}
void CylinderF::Deserialize(Ptr<java::io::InputStream> s) {
  ReadAll(s, Circle.Position.X, Circle.Position.Y, Circle.Position.H, Circle.Radius, Height);
}

}  // namespace selka::tessel::type
