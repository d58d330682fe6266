#pragma once
// Internal: turns Bullet's contact manifolds into begin-touch reports. After each step it
// lists the collider pairs that touch, compares them with the last step's, and reports each
// pair that began to touch to both sides, once; a pair must part before it reports again.
// The lists keep their capacity, so a steady step allocates nothing.

#include "platform/physics/Collision.h"

#include <btBulletDynamicsCommon.h>

#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Component;
class PhysicsBody;

class ContactTracker {
public:
    void Collect(btDispatcher& dispatcher);
    // Reports the pairs that began to touch. Safe against callbacks that destroy or disable
    // objects: it walks its own list and skips receivers destroyed meanwhile.
    void Deliver();

private:
    struct Key {
        std::uint64_t low = 0, high = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Touch {
        Key key;
        Ref<Collider> low, high;  // `low` has the lower id
        bool trigger = false;
        float closest = 0.0f;       // the smallest separation of its points
        Collision forLow, forHigh;  // what each side receives
    };

    Touch& TouchOf(std::size_t firstOfManifold, Collider& a, Collider& b);
    void AddPoint(Touch& touch, const btManifoldPoint& point, const PhysicsBody& body0, const PhysicsBody& body1,
                  bool lowIsBody0);
    bool StillTouching(const Touch& touch) const;
    template <typename Call>
    static void Notify(Collider& receiver, const Call& call);

    std::vector<Touch> touching_;
    std::vector<Touch> entered_;
    std::vector<Key> previous_;
};

}  // namespace engine
