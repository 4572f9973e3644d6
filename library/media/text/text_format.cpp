/*
 * Turns a comma-separated format into stored changes and applies them to the coordinates and
 * anchor a caller passes in. Init resets the fields, then fills them piece by piece, with
 * ReadElement splitting an x or y piece into an operation and a value in tenths. GetXY and
 * GetAnchor return the caller's value unchanged where nothing was stored.
 */
#include "library/media/text/text_format.h"

#include <climits>
#include <cmath>

#include "library/core/java/lang/j_number.h"
#include "library/util/string_util.h"

namespace selka::tessel::ui {

using java::lang::JFloat;
using java::lang::JInteger;

namespace {

constexpr int32_t kFontPiece = 0;
constexpr int32_t kXPiece = 1;
constexpr int32_t kYPiece = 2;
constexpr int32_t kAnchorPiece = 3;
constexpr int32_t kHorizontalBits = 7;
constexpr int32_t kVerticalBits = 112;
constexpr float kDecimals = 10;

// "+4" is add 4, "*1.5" multiply by 1.5; a plain number sets the position.
TextFormat::Element ReadElement(const String& piece) {
  int32_t op = TextFormat::OP_SET;
  std::u16string_view rest = piece.View();
  // front() needs a non-empty piece, which Init ensures. A leading minus means subtract, so "-4"
  // never sets the position -4.
  switch (rest.front()) {
    case u'*':
      op = TextFormat::OP_MUL;
      break;
    case u'+':
      op = TextFormat::OP_ADD;
      break;
    case u'-':
      op = TextFormat::OP_SUB;
      break;
    case u'/':
      op = TextFormat::OP_DIV;
      break;
    default:
      break;
  }
  if (op != TextFormat::OP_SET) rest.remove_prefix(1);
  // The later cast truncates to tenths: "1.5" is stored as 15, "1.25" as 12.
  const float value = JFloat::ParseFloat(String::FromUtf16(rest)) * kDecimals;
  // A value beyond the int range keeps the smallest int, as an overflowing conversion gives.
  const int32_t stored = std::isfinite(value) && std::fabs(value) < 2147483520.0f
                             ? static_cast<int32_t>(value)
                             : INT_MIN;
  return std::pair{op, stored};
}

}  // namespace

void TextFormat::Init(const String& format) {
  // Resetting first keeps values of an earlier format out of the shared object.
  font_ = -1;
  x_.reset();
  y_.reset();
  anchor_ = -1;
  if (format.IsNull()) return;
  const Array<String> pieces = util::StringUtil::Split(format, u",");
  for (int32_t i = 0; i < pieces.Length(); ++i) {
    const String& piece = pieces[i];
    if (piece.IsNull() || piece.IsEmpty()) continue;
    switch (i) {
      case kFontPiece:
        font_ = JInteger::ParseInt(piece);
        break;
      case kXPiece:
        x_ = ReadElement(piece);
        break;
      case kYPiece:
        y_ = ReadElement(piece);
        break;
      case kAnchorPiece:
        anchor_ = JInteger::ParseInt(piece);
        break;
      default:
        break;
    }
  }
}

Ptr<TextFormat> TextFormat::Create(const String& format) {
  if (!textFormat_) textFormat_ = New<TextFormat>();
  textFormat_->Init(format);
  return textFormat_.Get();
}

float TextFormat::GetXY(float basis, const Element& elem) {
  if (!elem) return basis;
  // Undoes the scaling: "*1.5" is stored as 15, so a basis of 20 gives 30.
  const float v = static_cast<float>(elem->second) / kDecimals;
  switch (elem->first) {
    case OP_SET:
      return v;
    case OP_ADD:
      return basis + v;
    case OP_SUB:
      return basis - v;
    case OP_MUL:
      return basis * v;
    default:
      return basis / v;
  }
}

int32_t TextFormat::GetAnchor(int32_t anchor) const {
  // -1 has every bit set, so it must not reach the masks below.
  if (anchor_ == -1) return anchor;
  // Only a group that the format sets is replaced: 17 with a format anchor of 2 becomes 16, then
  // 18.
  if (anchor_ & kHorizontalBits) anchor &= ~kHorizontalBits;
  if (anchor_ & kVerticalBits) anchor &= ~kVerticalBits;
  return anchor | anchor_;
}

}  // namespace selka::tessel::ui
