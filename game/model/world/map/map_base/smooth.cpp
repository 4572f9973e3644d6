// Straightening a battle group's walk: corners along the grid's axes, no doubled, midway, close or
// backtracking points.

#include <array>
#include <cstddef>
#include <vector>

#include "game/ext/cache_array.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "library/core/numbers.h"
#include "library/util/selka_math.h"

namespace marrowtide::game::map {

namespace {

using Point = std::array<int32_t, 2>;
// Points this close (squared distance) to the one before count as the same place.
constexpr int32_t CLOSE_DISTANCE2 = 2;
// A walk that changes in its first pass is smoothed this many times in all.
constexpr int32_t PASSES = 3;

bool SameCell(Ptr<MapBase> map, const Point& a, const Point& b) {
  return map->GetCellLocation(a[0], a[1]) == map->GetCellLocation(b[0], b[1]);
}

void SmoothOnce(Ptr<MapBase> map, std::vector<Point>& p, const Point& start) {
  using selka::tessel::math::SelkaMath;
  // Corners: a point between two others moves to the corner of the parallelogram along the
  // grid's axes on its own side of their line.
  if (p.size() >= 3) {
    for (size_t i = 1; i + 1 < p.size(); i += 2) {
      const Point& a = p[i - 1];
      const Point& c = p[i + 1];
      const Array<Array<int32_t>> corners =
          main::AppData::GetInstance()->GetCrossPoint(a[0], a[1], c[0], c[1]);
      const Point first{corners[0][0], corners[0][1]};
      const Point second{corners[1][0], corners[1][1]};
      auto side = [&](const Point& q) {
        return SelkaMath::GetLineSide(static_cast<float>(q[0]), static_cast<float>(q[1]),
                                      static_cast<float>(a[0]), static_cast<float>(a[1]),
                                      static_cast<float>(c[0]), static_cast<float>(c[1]));
      };
      const int32_t own = side(p[i]);
      if (side(first) == own) {
        p[i] = first;
      } else if (side(second) == own) {
        p[i] = second;
      } else {
        p[i] = SameCell(map, first, p[i]) ? first : second;
      }
    }
  }
  // Doubled points.
  for (size_t i = 0; i + 1 < p.size();) {
    if (p[i] == p[i + 1]) {
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // The exact middle of an evenly spaced run.
  if (p.size() >= 3) {
    size_t a = 0, b = 1;
    for (size_t c = 2; c < p.size();) {
      if (p[b][0] - p[a][0] == p[c][0] - p[b][0] && p[b][1] - p[a][1] == p[c][1] - p[b][1]) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(b));
        c = b + 1;
      } else {
        a = b;
        b = c;
        ++c;
      }
    }
  }
  // Points that hardly move on from the one before.
  for (size_t i = 0; i + 1 < p.size();) {
    const int32_t dx = p[i + 1][0] - p[i][0];
    const int32_t dy = p[i + 1][1] - p[i][1];
    if (dx * dx + dy * dy <= CLOSE_DISTANCE2) {
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i + 1));
    } else {
      ++i;
    }
  }
  // A point in the walker's own cell that lies behind it on the way to the next.
  Point position = start;
  for (size_t i = 0; i + 1 < p.size();) {
    const int32_t dot =
        SelkaMath::DotProduct(position[0], position[1], p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
    if (dot < 0 && SameCell(map, p[i], position)) {
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      position = p[i];
      ++i;
    }
  }
}

}  // namespace

void MapBase::Smooth(Ptr<MapBase> map, Ptr<Lines> lines, float x, float y) {
  const Point start{FloatToInt(x), FloatToInt(y)};
  std::vector<Point> points;
  for (int32_t i = 0; i < lines->Size(); ++i) {
    const Array<int32_t> point = lines->ElementAt(i);
    points.push_back({point[0], point[1]});
  }
  for (int32_t pass = 0; pass < PASSES; ++pass) {
    const std::vector<Point> before = points;
    SmoothOnce(map, points, start);
    if (pass == 0 && points == before) break;
  }
  if (!points.empty() && points.front() == start) points.erase(points.begin());
  // The list is changed in place: its caller keeps the same handle.
  lines->RemoveAllElements();
  for (const Point& point : points) lines->AddElement(Array<int32_t>::Of({point[0], point[1]}));
}

}  // namespace marrowtide::game::map
