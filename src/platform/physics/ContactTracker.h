#pragma once
// Internal: turns Bullet's contact manifolds into begin-touch reports. After each step it
// lists the collider pairs that touch (a small record each, sorted by key), compares them with
// the last step's, and reports each pair that began to touch to both sides, once; a pair must
// part before it reports again. Only a pair that began to touch gets its full report built.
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
    // Whether a manifold holds a point where its shapes touch, overlap, or come as close as a
    // new touch needs.
    static bool Touching(const btPersistentManifold& manifold);

private:
    struct Key {
        std::uint64_t low = 0, high = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    // A pair of colliders touching in this step, and the manifold that holds its points.
    struct Contact {
        Key key;
        Collider* low;  // the lower id
        Collider* high;
        float closest;  // the smallest separation of its points
        int manifold;
    };
    // What a pair that began to touch reports.
    struct Touch {
        Ref<Collider> low, high;
        bool trigger = false;
        Collision forLow, forHigh;  // what each side receives
    };

    Contact& ContactOf(std::size_t firstOfManifold, int manifold, Collider& a, Collider& b);
    static Key PairKey(const Collider& a, const Collider& b);
    static Touch Report(const Contact& contact, btDispatcher& dispatcher);
    static void AddPoint(Touch& touch, const btManifoldPoint& point, const PhysicsBody& body0, const PhysicsBody& body1,
                         bool lowIsBody0);
    bool StillTouching(const Contact& contact) const;
    template <typename Call>
    static void Notify(Collider& receiver, const Call& call);

    std::vector<Contact> touching_;
    std::vector<Touch> entered_;
    std::vector<Key> previous_;
};

}  // namespace engine
