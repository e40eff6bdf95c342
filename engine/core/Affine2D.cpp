/*
 * Builds, combines and inverts 2D affine maps; in a product the right-hand map is applied first.
 */
#include "engine/core/Affine2D.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::FromTransform(const Vec3& position, const Vec3& scale, float rotationDegrees) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // At 90 degrees with scale (2, 1), the point (1, 0) goes to (0, 2) before translation.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::operator*(const Affine2D& m) const {
    return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
            b * m.c + d * m.d,         a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    // A scale of 1e-7 on both axes gives 1e-14 and counts as degenerate.
    if (std::fabs(det) < 1e-12f) {
        return {};
    }
    const float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // Undoes the translation in inverted axes: scale 2 with tx 6 gives -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

} // namespace engine
