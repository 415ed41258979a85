// Points and directions in model units, double precision throughout.
#pragma once

#include <cmath>

// A plain aggregate, so {x, y, z} braces build one, as every operator here does.
struct Vec3 {
    double x;
    double y;
    double z;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(const Vec3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator-(const Vec3& a) { return {-a.x, -a.y, -a.z}; }
inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed: Cross({1,0,0}, {0,1,0}) is {0,0,1}.
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalized(const Vec3& a) {
    const double length = Length(a);
    // A zero-length vector comes back unchanged, so a degenerate polygon's normal stays {0,0,0}
    // instead of turning into NaN from dividing by zero.
    return length > 0.0 ? a * (1.0 / length) : a;
}
