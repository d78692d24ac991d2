#pragma once

#include <box2d/b2_math.h>

#include <vector>

/// The corners of the convex outline of some points, counter-clockwise. Every corner stands out by at least
/// `tolerance` from the line between its neighbours. Empty when that leaves no area.
std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> points, float tolerance);
