#pragma once

#include "engine/core/Vec3.h"

namespace engine {

// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) for object-to-canvas transforms.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Scale first, then rotate about z (degrees, counter-clockwise), then translate.
    static Affine2D FromTransform(const Vec3& position, const Vec3& scale, float rotationDegrees);

    Affine2D operator*(const Affine2D& inner) const;
    Vec3 Apply(const Vec3& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z}; }
    // The inverse map; a degenerate (zero-scale) map answers the identity so hit tests fail softly.
    Affine2D Inverse() const;
};

} // namespace engine
