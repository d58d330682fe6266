/*
 * Tests one segment against one shape in closed form. Cast moves the segment into the shape's
 * frame, picks Box, Sphere or Capsule by shape type, and turns the resulting normal back to world
 * axes. Capsule reuses Sphere for its round ends and its side. Fractions need no conversion,
 * because a rigid pose keeps ratios along the segment.
 */
#include "platform/physics/ShapeRay.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// An empty result loses to a hit, and a tie keeps `a`.
std::optional<ShapeRay::Hit> Nearer(const std::optional<ShapeRay::Hit>& a, const std::optional<ShapeRay::Hit>& b) {
    if (!a) return b;
    if (!b) return a;
    return b->fraction < a->fraction ? b : a;
}

}  // namespace

std::optional<ShapeRay::Hit> ShapeRay::Cast(const btCollisionShape& shape, const btTransform& pose,
                                            btScalar closest) const {
    const btTransform toShape = pose.inverse();
    const btVector3 start = toShape * from_;
    // Subtracting two transformed points cancels the pose's translation, leaving a pure direction.
    const btVector3 span = toShape * to_ - start;
    std::optional<Hit> hit;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = Box(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), start, span);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = Sphere(static_cast<const btSphereShape&>(shape).getRadius(), start, span);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            hit = Capsule(capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis(), start, span);
            break;
        }
        default:  // the world builds no other shape
            break;
    }
    if (!hit || hit->fraction >= closest) return std::nullopt;
    // Only the rotation applies to a direction; normalizing removes rounding drift.
    hit->normal = (pose.getBasis() * hit->normal).normalized();
    return hit;
}

// The slabs between each pair of faces: the ray is inside the box where it is inside all three.
std::optional<ShapeRay::Hit> ShapeRay::Box(const btVector3& halfExtents, const btVector3& start,
                                           const btVector3& span) {
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by zero: it either misses outright or
        // the axis sets no limit.
        if (span[axis] == 0) {
            if (std::abs(start[axis]) > halfExtents[axis]) return std::nullopt;
            continue;
        }
        const btScalar towardFace = span[axis] > 0 ? -1 : 1;  // the face the ray comes in through
        // With half extent 1, start -3 and span 4, the ray enters at (-1 + 3) / 4 = 0.5 and leaves
        // at (1 + 3) / 4 = 1.
        const btScalar in = (towardFace * halfExtents[axis] - start[axis]) / span[axis];
        const btScalar out = (-towardFace * halfExtents[axis] - start[axis]) / span[axis];
        // The last slab entered is where the ray enters the box, so its face gives the normal.
        if (in > enter) {
            enter = in;
            normal = btVector3(0, 0, 0);
            normal[axis] = towardFace;
        }
        leave = std::min(leave, out);
    }
    // A negative entry means the ray starts inside or the box lies behind it.
    if (enter < 0 || enter > leave || enter > 1) return std::nullopt;
    return Hit{enter, normal};
}

std::optional<ShapeRay::Hit> ShapeRay::Sphere(btScalar radius, const btVector3& start, const btVector3& span) {
    const btScalar outside = start.length2() - radius * radius;
    const btScalar along = start.dot(span);
    const btScalar spanLength2 = span.length2();
    if (outside < 0 || spanLength2 == 0) return std::nullopt;
    // Solves |start + span * t| = radius as a quadratic with the factor 2 cancelled. For radius 1,
    // start -3 and span 4 on one axis: 144 - 16 * 8 = 16, so the fraction is (12 - 4) / 16 = 0.5.
    const btScalar discriminant = along * along - spanLength2 * outside;
    if (discriminant < 0) return std::nullopt;
    const btScalar fraction = (-along - std::sqrt(discriminant)) / spanLength2;
    if (fraction < 0 || fraction > 1) return std::nullopt;
    return Hit{fraction, (start + span * fraction) / radius};
}

// A capsule is a cylinder between two spheres: the first entry into it is the first entry into
// one of them, the cylinder's counting only between the spheres' centres.
std::optional<ShapeRay::Hit> ShapeRay::Capsule(btScalar radius, btScalar halfHeight, int upAxis, const btVector3& start,
                                               const btVector3& span) {
    btVector3 up(0, 0, 0);
    up[upAxis] = 1;
    // The nearest point of the capsule's core segment. Without this test, a ray starting in the
    // middle, outside both end spheres, would report an end sphere as its entry.
    const btScalar height = std::clamp(start[upAxis], -halfHeight, halfHeight);
    if ((start - up * height).length2() < radius * radius) return std::nullopt;  // starts inside
    std::optional<Hit> hit =
        Nearer(Sphere(radius, start - up * halfHeight, span), Sphere(radius, start + up * halfHeight, span));
    btVector3 flatStart = start, flatSpan = span;
    flatStart[upAxis] = 0;
    flatSpan[upAxis] = 0;
    // Dropping the axis component reduces the cylinder to a circle at the same fraction. A ray
    // along the axis has no flat span, so Sphere returns nothing and the ends decide.
    if (const std::optional<Hit> side = Sphere(radius, flatStart, flatSpan)) {
        const btScalar sideHeight = start[upAxis] + span[upAxis] * side->fraction;
        if (std::abs(sideHeight) <= halfHeight) hit = Nearer(hit, side);
    }
    return hit;
}

}  // namespace engine
