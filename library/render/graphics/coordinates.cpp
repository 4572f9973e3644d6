// Coordinates: the world matrix of render rectangle, scale and origin, the local matrices above
// it, the blocks that fold a drawing call's own position into them, and the transforms that each
// back-end needs.
//
// Matrices act on row vectors: in A × B the transform A acts first.

#include <cmath>

#include "library/platform/selka_plugin.h"
#include "library/render/geometry/matrix.h"
#include "library/render/geometry/rectangle.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/mesh_manager.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using selka::common::cfg::Config;
using selka::tessel::util::Log;

namespace {

using Affine9 = std::array<float, 9>;

// The shift sits in the last row, as row vectors need.
Affine9 Translation(float x, float y) { return {1, 0, 0, 0, 1, 0, x, y, 1}; }

Affine9 Scaling(float s) { return {s, 0, 0, 0, s, 0, 0, 0, 1}; }

// Corners of a gravity key within this distance on both axes are one corner.
constexpr float kGravityReach = 1;

}  // namespace

// Scaling by 2 and then moving by 10 takes x 3 to 16; with the operands swapped it gives 26. The
// result is built in a local, so a target may also be an operand, as when worldMatrix_ is updated
// from itself.
Graphics::Affine Graphics::Affine::Product(const Affine& a, const Affine& b) {
  Affine r;
  for (int32_t i = 0; i < 3; ++i) {
    for (int32_t j = 0; j < 3; ++j) {
      r.m[i * 3 + j] =
          a.m[i * 3] * b.m[j] + a.m[i * 3 + 1] * b.m[3 + j] + a.m[i * 3 + 2] * b.m[6 + j];
    }
  }
  return r;
}

void Graphics::Affine::Map(float& x, float& y) const {
  // Both results are worked out before x is written, because the new y still needs the old x. The
  // third column is not read, so only affine matrices map correctly.
  const float nx = x * m[0] + y * m[3] + m[6];
  const float ny = x * m[1] + y * m[4] + m[7];
  x = nx;
  y = ny;
}

void Graphics::LoadMatrix(Ptr<Matrix> from, Affine& to) {
  if (from) {
    from->GetValues(to.m);
  } else {
    // A null matrix stands for identity.
    to = Affine{};
  }
}

// Writes into dst when one is given, which spares an allocation; otherwise the caller gets a new
// matrix.
Ref<Matrix> Graphics::StoreMatrix(const Affine& from, Ptr<Matrix> dst) {
  Ref<Matrix> out = dst ? Ref<Matrix>(dst) : New<Matrix>();
  out->SetValues(from.m);
  return out;
}

// ---- Origin and scale -----------------------------------------------------------------------

void Graphics::SetOrigin(float x, float y) {
  originX_ = x;
  originY_ = y;
  UpdateWorldMatrix();
}

void Graphics::PushOrigin() { originStack_.Push({originX_, originY_}); }

// With concat the shift is added to the current origin: (10, 5) plus (3, 2) gives (13, 7). Without
// it the origin is replaced. In both cases the old one is on the stack for PopOrigin.
void Graphics::PushOrigin(float x, float y, bool concat) {
  PushOrigin();
  if (concat) {
    originX_ += x;
    originY_ += y;
  } else {
    originX_ = x;
    originY_ = y;
  }
  UpdateWorldMatrix();
}

void Graphics::PopOrigin() {
  std::array<float, 2> saved;
  if (!originStack_.Pop(saved)) return;
  originX_ = saved[0];
  originY_ = saved[1];
  UpdateWorldMatrix();
}

void Graphics::Scale(float scaleRatio) {
  // A percentage: 100 means actual size.
  scale_ = scaleRatio;
  UpdateWorldMatrix();
}

// ---- Matrices -------------------------------------------------------------------------------

void Graphics::UpdateWorldMatrix() {
  // The origin is scaled and the render rectangle offset is not: point 5 with origin 10, scale 200
  // and offset 50 lands at (5 + 10) * 2 + 50 = 80. The matrix is rebuilt from these values, so
  // anything SetMatrix or a render-matrix block put into worldMatrix_ is lost.
  Affine origin{Translation(originX_, originY_)};
  Affine scale{Scaling(scale_ / 100.0f)};
  Affine offset{
      Translation(static_cast<float>(renderRect_[0]), static_cast<float>(renderRect_[1]))};
  worldMatrix_ = Affine::Product(Affine::Product(origin, scale), offset);
  UpdateScreenMatrix();
}

// The top level's own matrix acts first and then the stored product of those beneath it, so no
// walk down the stack is needed. Without levels this is identity.
Graphics::Affine Graphics::LocalMatrix() const {
  if (localMatrixIndex_ < 0) return Affine{};
  const MatrixLevel& top = localMatrixStack_[localMatrixIndex_];
  return Affine::Product(top.own, top.below);
}

// Must be called after any change to the world matrix or the local stack, because the point and
// rectangle transforms read screenMatrix_ alone.
void Graphics::UpdateScreenMatrix() {
  screenMatrix_ =
      localMatrixIndex_ < 0 ? worldMatrix_ : Affine::Product(LocalMatrix(), worldMatrix_);
}

// Popping lowers the index but keeps the entries, so a reused level still holds old values and the
// caller must fill in own and below. Growing the vector can move its elements, so references into
// it must not be held across this call.
void Graphics::AddMatrixLevel() {
  ++localMatrixIndex_;
  if (static_cast<int32_t>(localMatrixStack_.size()) < localMatrixIndex_ + 1) {
    localMatrixStack_.emplace_back();
  }
}

// Restores the rule that below is the product of all levels underneath. For three levels the top
// one holds own1 × own0. The work runs upwards because each level uses the one beneath; from is
// the lowest level whose product may be out of date.
void Graphics::RecomputeBelow(int32_t from) {
  for (int32_t i = std::max(from, 0); i <= localMatrixIndex_; ++i) {
    if (i == 0) {
      localMatrixStack_[0].below = Affine{};
    } else {
      const MatrixLevel& under = localMatrixStack_[i - 1];
      localMatrixStack_[i].below = Affine::Product(under.own, under.below);
    }
  }
}

// A null matrix still adds a level, with identity in it, so the matching PopMatrix stays balanced.
void Graphics::PushMatrix(Ptr<Matrix> matrix) {
  AddMatrixLevel();
  RecomputeBelow(localMatrixIndex_);
  SetMatrix(matrix);
}

void Graphics::PushMatrixValues(const Affine& m) {
  AddMatrixLevel();
  RecomputeBelow(localMatrixIndex_);
  localMatrixStack_[localMatrixIndex_].own = m;
  UpdateScreenMatrix();
}

// Replaces the top level's own matrix and leaves the product below it valid. With no local level
// it replaces the world matrix, which lasts until the next UpdateWorldMatrix.
void Graphics::SetMatrix(Ptr<Matrix> m) {
  if (localMatrixIndex_ < 0) {
    LoadMatrix(m, worldMatrix_);
  } else {
    LoadMatrix(m, localMatrixStack_[localMatrixIndex_].own);
  }
  UpdateScreenMatrix();
}

// Returns the top level's own matrix without the levels beneath; GetLocalMatrix gives the whole
// product.
Ref<Matrix> Graphics::GetMatrix(Ptr<Matrix> dst) const {
  return StoreMatrix(
      localMatrixIndex_ < 0 ? worldMatrix_ : localMatrixStack_[localMatrixIndex_].own, dst);
}

void Graphics::PopMatrix() {
  if (localMatrixIndex_ < 0) {
    // One pop too many changes nothing apart from this message.
    if (Config::PRINT) Log::Println(u"PopMatrix の呼び出し回数が PushMatrix を超えています");
  } else {
    --localMatrixIndex_;
  }
  UpdateScreenMatrix();
}

void Graphics::InsertMatrix(int32_t index, Ptr<Matrix> matrix) {
  AddMatrixLevel();
  // Runs from the top down so that each matrix is copied before it is overwritten. Inserting M at
  // index 1 into A, B gives A, M, B.
  for (int32_t i = localMatrixIndex_; i > index; --i) {
    localMatrixStack_[i].own = localMatrixStack_[i - 1].own;
  }
  LoadMatrix(matrix, localMatrixStack_[index].own);
  RecomputeBelow(index);
  UpdateScreenMatrix();
}

void Graphics::RemoveMatrix(int32_t index) {
  if (localMatrixIndex_ < 0) return;
  // Closes the gap from the bottom up. The own matrices move down one level, so the products from
  // index upwards must be rebuilt.
  for (int32_t i = index; i < localMatrixIndex_; ++i) {
    localMatrixStack_[i].own = localMatrixStack_[i + 1].own;
  }
  --localMatrixIndex_;
  RecomputeBelow(index);
  UpdateScreenMatrix();
}

void Graphics::ClearLocalMatrix() {
  localMatrixIndex_ = -1;
  UpdateScreenMatrix();
}

Ref<Matrix> Graphics::GetLocalMatrix(Ptr<Matrix> dst) const {
  return StoreMatrix(LocalMatrix(), dst);
}

Ref<Matrix> Graphics::GetScreenMatrix(Ptr<Matrix> dst) const {
  return StoreMatrix(screenMatrix_, dst);
}

// ---- Render-matrix blocks -------------------------------------------------------------------

bool Graphics::BeginRenderMatrix(float& x, float& y) {
  // Folds a drawing position into the matrix and sets x and y to 0. A true result obliges the
  // caller to call EndRenderMatrix; after false, x and y are unchanged and nothing was pushed.
  if (!CheckLocalMatrix()) return false;
  if (x == 0 && y == 0) {
    // A position of zero needs no matrix work, but the false is still pushed so that
    // EndRenderMatrix finds one entry per block.
    renderMatrixEnable_.Push(false);
    return true;
  }
  renderMatrixEnable_.Push(true);
  backupWorldMatrix_.Push(worldMatrix_);
  if (localCoordinateCount_ > 0) {
    BeginLocalCoordination(x, y);
  } else {
    // The translation comes before the world matrix but after the local ones, so a local rotation
    // or scale acts around (x, y) and not around the origin.
    worldMatrix_ = Affine::Product(Affine{Translation(x, y)}, worldMatrix_);
    UpdateScreenMatrix();
  }
  x = 0;
  y = 0;
  return true;
}

void Graphics::EndRenderMatrix() {
  bool enabled;
  if (!renderMatrixEnable_.Pop(enabled) || !enabled) return;
  backupWorldMatrix_.Pop(worldMatrix_);
  // This takes the same branch as the matching begin: a local block opened there keeps the count
  // above 0. That holds as long as blocks opened in between have been closed.
  if (localCoordinateCount_ > 0) {
    EndLocalCoordination();
  } else {
    UpdateScreenMatrix();
  }
}

// ---- Local coordination blocks --------------------------------------------------------------

void Graphics::BeginLocalCoordination(float x, float y) {
  if (static_cast<int32_t>(localCoordinates_.size()) < localCoordinateCount_ + 1) {
    localCoordinates_.emplace_back();
  }
  LocalCoordinate& block = localCoordinates_[localCoordinateCount_];
  // Levels from here upwards were pushed inside the enclosing block. The outermost block starts at
  // 0.
  const int32_t level =
      localCoordinateCount_ > 0 ? localCoordinates_[localCoordinateCount_ - 1].begin_ : 0;
  // The translation goes below the matrices pushed since the innermost block began, so those
  // now act around (x, y).
  AddMatrixLevel();
  // With one matrix R on the stack and no open block, R moves to level 1 and the translation takes
  // level 0, giving R × T: first R, then the move to (x, y).
  for (int32_t i = localMatrixIndex_; i > level; --i) {
    localMatrixStack_[i].own = localMatrixStack_[i - 1].own;
  }
  localMatrixStack_[level].own = Affine{Translation(x, y)};
  RecomputeBelow(level);
  UpdateScreenMatrix();
  // The first level a later push will use, and so the place where a nested block puts its
  // translation. index_ remembers where this block's own translation sits for its removal.
  block.begin_ = localMatrixIndex_ + 1;
  block.index_ = level;
  ++localCoordinateCount_;
}

void Graphics::BeginLocalCoordinationRef(float& x, float& y) {
  if (!CheckLocalMatrix()) return;
  BeginLocalCoordination(x, y);
  // The translation now carries the position, so leaving the values in place would apply it twice.
  x = 0;
  y = 0;
}

void Graphics::BeginLocalCoordinationRef(float& x) {
  if (!CheckLocalMatrix()) return;
  BeginLocalCoordination(x, 0.0f);
  x = 0;
}

void Graphics::BeginLocalCoordinationRef(int32_t& x, int32_t& y) {
  if (!CheckLocalMatrix()) return;
  // The integer forms bring the stencil in line before the matrix changes; the float forms do not.
  UpdateGLClip();
  BeginLocalCoordination(static_cast<float>(x), static_cast<float>(y));
  x = 0;
  y = 0;
}

void Graphics::BeginLocalCoordinationRef(int32_t& x) {
  if (!CheckLocalMatrix()) return;
  UpdateGLClip();
  BeginLocalCoordination(static_cast<float>(x), 0.0f);
  x = 0;
}

void Graphics::EndLocalCoordination() {
  if (localCoordinateCount_ <= 0) return;
  --localCoordinateCount_;
  // Blocks close in reverse order. Removing the translation lets the matrices above slide back to
  // the levels they had before the block began.
  RemoveMatrix(localCoordinates_[localCoordinateCount_].index_);
}

// ---- Stretch area ---------------------------------------------------------------------------

void Graphics::BeginStretchArea(int32_t& x, int32_t& width, int32_t widthMin) {
  // An area that is already wide enough is left alone, with no matrix and no StretchArea.
  if (width >= widthMin) return;
  stretchArea_ = New<StretchArea>(x, width, widthMin);
  // The scale is pushed before the coordinate block, whose translation goes underneath it. The
  // stretch therefore acts around the area's left edge, and the caller lays out from x 0 across
  // widthMin.
  PushMatrixValues(Affine{{stretchArea_->scale, 0, 0, 0, 1, 0, 0, 0, 1}});
  BeginLocalCoordinationRef(x);
  width = widthMin;
}

void Graphics::EndStretchArea() {
  // Null means that nothing was stretched, so the end call may be made after a begin that returned
  // early.
  if (!stretchArea_) return;
  // The translation is removed first, which brings the scale back to its own level for PopMatrix.
  EndLocalCoordination();
  PopMatrix();
  stretchArea_ = nullptr;
}

Ptr<Graphics::StretchArea> Graphics::GetStretchArea() { return stretchArea_; }

// ---- Transforms -----------------------------------------------------------------------------

std::array<float, 2> Graphics::GetTransPoint(float x, float y) const {
  screenMatrix_.Map(x, y);
  return {x, y};
}

Ref<graphics::RectangleF> Graphics::GetTransRect(Ptr<graphics::RectangleF> rect,
                                                 Ptr<graphics::RectangleF> output) const {
  return GetTransRect(rect->left, rect->top, rect->Width(), rect->Height(), output);
}

Ref<graphics::RectangleF> Graphics::GetTransRect(float x, float y, float width, float height,
                                                 Ptr<graphics::RectangleF> dst) const {
  // Two opposite corners are mapped, which is exact for moves and scales. Under rotation or skew
  // the result is not a bounding box; GetTransRectGL maps all four corners for such cases.
  const auto topLeft = GetTransPoint(x, y);
  const auto bottomRight = GetTransPoint(x + width, y + height);
  Ref<graphics::RectangleF> out =
      dst ? Ref<graphics::RectangleF>(dst) : New<graphics::RectangleF>();
  out->Set(topLeft[0], topLeft[1], bottomRight[0], bottomRight[1]);
  return out;
}

Ref<graphics::RectangleF> Graphics::GetTransRectGUI(Ptr<graphics::RectangleF> rect,
                                                    Ptr<graphics::RectangleF> output) const {
  return GetTransRectGUI(rect->left, rect->top, rect->Width(), rect->Height(), output);
}

Ref<graphics::RectangleF> Graphics::GetTransRectGUI(float x, float y, float width, float height,
                                                    Ptr<graphics::RectangleF> dst) const {
  Ref<graphics::RectangleF> out = GetTransRect(x, y, width, height, dst);
  // UpdateGUIGroup opens its group at the clip region, and positions inside a group count from its
  // corner: screen x 120 with a clip left of 100 becomes 20.
  const auto left = static_cast<float>(clipRegion_->left);
  const auto top = static_cast<float>(clipRegion_->top);
  out->Set(out->left - left, out->top - top, out->right - left, out->bottom - top);
  return out;
}

std::array<float, 2> Graphics::GetTransPointGUI(float x, float y) const {
  auto p = GetTransPoint(x, y);
  p[0] -= static_cast<float>(clipRegion_->left);
  p[1] -= static_cast<float>(clipRegion_->top);
  return p;
}

// Height of the target that y is measured from. Without a dynamic mesh manager it is 0, so y 30
// becomes -30; on a 720-high target it becomes 690.
float Graphics::GetFlipHeight() const {
  const Ptr<MeshManager> manager = GetMeshManager();
  if (!manager || !manager->IsDynamic()) return 0;
  if (render_) return static_cast<float>(render_->GetHeight());
  if (camera_ && camera_->target) return static_cast<float>(camera_->target->Height());
  return static_cast<float>(native::SelkaPlugin::GetHeight());
}

// Maps the four corners one by one, so rotated quads come out right, in the order top left, top
// right, bottom right, bottom left. gravityPoints supplies the corner keys for a fill when the
// rectangle itself has been moved to a block's origin.
void Graphics::GetTransRectGL(float x, float y, float width, float height, Quad& output,
                              bool transform, Ptr<graphics::RectangleF> gravityPoints) {
  const float flip = GetFlipHeight();
  const std::array<std::array<float, 2>, 4> corners = {
      {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
  for (int32_t i = 0; i < 4; ++i) {
    float kx = corners[i][0];
    float ky = corners[i][1];
    if (gravityPoints) {
      kx = gravityPoints->left + (i == 1 || i == 2 ? gravityPoints->Width() : 0);
      ky = gravityPoints->top + (i >= 2 ? gravityPoints->Height() : 0);
    }
    float vx = corners[i][0];
    float vy = corners[i][1];
    if (transform) screenMatrix_.Map(vx, vy);
    vy = flip - vy;
    // During a fill the first bitmap to place a corner fixes its position. Later corners with a
    // key close to it take that position in place of their own, which closes the seams between
    // tiles. Stored targets are already mapped and flipped.
    if (beginFill_ && callDrawBitmap_) {
      if (const GravityPoint* point = GetGravityPoint(kx, ky)) {
        vx = point->To.X;
        vy = point->To.Y;
      } else {
        AddGravityPoint(kx, ky, vx, vy);
      }
    }
    output[i] = {vx, vy, 0};
  }
}

void Graphics::GetTransRectGL(Ptr<graphics::RectangleF> rect, Quad& output,
                              Ptr<graphics::RectangleF> gravityPoints) {
  GetTransRectGL(rect->left, rect->top, rect->Width(), rect->Height(), output, true, gravityPoints);
}

std::array<float, 2> Graphics::GetTransPointGL(float x, float y) const {
  auto p = GetTransPoint(x, y);
  p[1] = GetFlipHeight() - p[1];
  return p;
}

void Graphics::GetTransPointGL(std::span<host::gpu::Vec3> vertices) const {
  const float flip = GetFlipHeight();
  for (host::gpu::Vec3& v : vertices) {
    // The vertices are changed in place, so a second call on the same span would transform them
    // twice.
    screenMatrix_.Map(v.x, v.y);
    v.y = flip - v.y;
  }
}

// ---- Gravity points and fill blocks ---------------------------------------------------------

void Graphics::AddGravityPoint(float x, float y, float toX, float toY) {
  // The first point near a key wins; a later one is dropped, so corners already drawn and corners
  // still to come agree.
  if (GetGravityPoint(x, y)) return;
  gravityPoints_.push_back({type::PointF(x, y, 0), type::PointF(toX, toY, 0)});
}

// Searches in the order of adding and returns the first match: key 50 is met by anything from 49
// to 51 on that axis. The pointer leads into the vector and may become invalid when a point is
// added.
const Graphics::GravityPoint* Graphics::GetGravityPoint(float x, float y) const {
  for (const GravityPoint& point : gravityPoints_) {
    if (std::fabs(point.Point.X - x) <= kGravityReach &&
        std::fabs(point.Point.Y - y) <= kGravityReach) {
      return &point;
    }
  }
  return nullptr;
}

void Graphics::BeginFill() {
  // Nested fills share the gravity points of the outermost one, so tiles drawn at different depths
  // still join up.
  if (beginFillCount_ > 0) {
    ++beginFillCount_;
    return;
  }
  beginFill_ = true;
  gravityPoints_.clear();
  BeginGLRender(true);
  beginFillCount_ = 1;
}

void Graphics::EndFill() {
  if (beginFillCount_ <= 0) return;
  // The batched render opened by the outermost BeginFill closes with its matching end. A surplus
  // call is stopped by the test above.
  if (--beginFillCount_ == 0) {
    beginFill_ = false;
    EndGLRender(false);
  }
}

}  // namespace selka::tessel::ui
