/*
 * Provides three floats with component-wise arithmetic, length, distance and interpolation, and
 * converts to and from the two-component vector. Going up is implicit and leaves z at 0; going
 * down must be written out, because it drops z.
 */
#pragma once

#include <cmath>

#include "platform/math/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float inX, float inY, float inZ = 0.0f) : x(inX), y(inY), z(inZ) {}
    constexpr Vector3(Vector2 v)
        : x(v.x), y(v.y) {}  // NOLINT: implicit as in the engine the game was made for

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    // The operand is a copy, so `v -= v` is well defined and gives zero for finite values.
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }

    // Component-wise product, for scales.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Depth counts too: (0, 0, 0) to (2, 3, 6) is 7. For a distance in the plane, convert both
    // points with xy() first.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // `t` is not clamped: from (0, 0, 0) to (4, 0, 2), -0.5 gives (-2, 0, -1).
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
};

}  // namespace Engine
