#include "objects/physics/ConvexHull.h"

#include <algorithm>
#include <utility>

namespace {

/// How far `point` lies to the right of the line from `from` to `to`; 0 when there is no such line.
double Bulge(b2Vec2 from, b2Vec2 point, b2Vec2 to) {
    const double dx = double{to.x} - from.x, dy = double{to.y} - from.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? ((double{point.x} - from.x) * dy - (double{point.y} - from.y) * dx) / length : 0;
}

/// Adds the side of the outline that leads along the sorted points, without its last corner.
void AppendSide(const std::vector<b2Vec2>& points, std::vector<b2Vec2>& hull) {
    const size_t start = hull.size();
    for (const b2Vec2 point : points) {
        while (hull.size() >= start + 2 && Bulge(hull[hull.size() - 2], hull.back(), point) <= 0)
            hull.pop_back();
        hull.push_back(point);
    }
    hull.pop_back();
}

bool RemoveFlatCorner(std::vector<b2Vec2>& hull, float tolerance) {
    const auto count = std::ssize(hull);
    for (int i = 0; i < count; ++i) {
        if (Bulge(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]) >= tolerance) continue;
        hull.erase(hull.begin() + i);
        return true;
    }
    return false;
}

}  // namespace

std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> points, float tolerance) {
    if (points.empty()) return {};
    std::vector<b2Vec2> hull;
    std::ranges::sort(points, {}, [](b2Vec2 point) { return std::pair(point.x, point.y); });
    AppendSide(points, hull);
    std::ranges::reverse(points);
    AppendSide(points, hull);
    // Of fewer than three corners, each is flat.
    while (RemoveFlatCorner(hull, tolerance)) {
    }
    return hull;
}
