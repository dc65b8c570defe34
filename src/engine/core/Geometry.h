#pragma once

#include <algorithm>
#include <cmath>

/// A position or size in canvas units.
struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    /// Component by component.
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    bool operator==(const Vec2&) const = default;
};

inline double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

/// The value `share` of the way from `from` to `to`, never beyond either.
inline double lerp(double from, double to, double share)
{
    return from + (to - from) * clamp01(share);
}

inline Vec2 lerp(Vec2 from, Vec2 to, double share)
{
    return from + (to - from) * clamp01(share);
}
