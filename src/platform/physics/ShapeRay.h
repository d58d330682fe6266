#pragma once
// Internal: a ray's exact first entry into the collider shapes the world builds (boxes,
// spheres, and capsules along any axis), in closed form. Bullet's own ray test runs GJK on each
// shape it meets, at several times the cost for the same answer. A ray that starts inside a
// shape does not hit it.

#include <btBulletDynamicsCommon.h>

#include <optional>

namespace engine {

class ShapeRay {
public:
    struct Hit {
        btScalar fraction;  // of the way from the start to the end
        btVector3 normal;   // in the world, unit length
    };

    ShapeRay(const btVector3& from, const btVector3& to) : from_(from), to_(to) {}

    // Where the ray enters `shape` placed at `pose`, when that is nearer than `closest`.
    std::optional<Hit> Cast(const btCollisionShape& shape, const btTransform& pose, btScalar closest) const;

private:
    // In the shape's own frame: the ray runs from `start` along `span` (fraction 0 to 1).
    static std::optional<Hit> Box(const btVector3& halfExtents, const btVector3& start, const btVector3& span);
    static std::optional<Hit> Sphere(btScalar radius, const btVector3& start, const btVector3& span);
    static std::optional<Hit> Capsule(btScalar radius, btScalar halfHeight, int upAxis, const btVector3& start,
                                      const btVector3& span);

    btVector3 from_, to_;
};

}  // namespace engine
