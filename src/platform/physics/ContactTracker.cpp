/*
 * Turns the dispatcher's manifolds into begin-touch callbacks in two phases. Collect groups
 * contact points by collider pair, drops pairs that are neither close enough nor already touching,
 * and builds a Touch for each pair whose key is absent from the last step's sorted list. Deliver
 * then calls the components on both sides from that list. Collect must run after a step and before
 * Deliver, as it clears and refills entered_.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

using bullet::FromBt;

namespace {

// A new touch needs its shapes within this distance; an existing one lasts while Bullet keeps
// any contact point for the pair, so a resting body does not flicker in and out of contact.
constexpr float kBeginTouchDistance = 0.005f;

// Index in the high half, generation in the low, so a reused index with a new generation gives a
// new key: index 3, generation 1 becomes 0x300000001.
std::uint64_t KeyOf(const Collider& collider) {
    return (std::uint64_t{collider.id().index} << 32) | collider.id().generation;
}

}  // namespace

// Ordering the two ids makes the key the same whichever body Bullet lists first, which lets keys
// be compared from step to step.
ContactTracker::Key ContactTracker::PairKey(const Collider& a, const Collider& b) {
    const std::uint64_t keyA = KeyOf(a);
    const std::uint64_t keyB = KeyOf(b);
    return keyA < keyB ? Key{keyA, keyB} : Key{keyB, keyA};
}

// A manifold holds the points of one pair of child shapes, so its pairs are few.
ContactTracker::Contact& ContactTracker::ContactOf(std::size_t firstOfManifold, int manifold, Collider& a,
                                                   Collider& b) {
    const Key key = PairKey(a, b);
    // Searches only the entries added for this manifold, so the same pair met in another manifold
    // gets its own entry.
    for (std::size_t i = firstOfManifold; i < touching_.size(); ++i) {
        if (touching_[i].key == key) return touching_[i];
    }
    const bool aIsLow = key.low == KeyOf(a);
    // closest starts at the largest float so that the first point's distance replaces it.
    return touching_.emplace_back(
        Contact{key, aIsLow ? &a : &b, aIsLow ? &b : &a, std::numeric_limits<float>::max(), manifold});
}

ContactTracker::Touch ContactTracker::Report(const Contact& contact, btDispatcher& dispatcher) {
    Touch touch;
    touch.low = contact.low;
    touch.high = contact.high;
    touch.trigger = contact.low->isTrigger() || contact.high->isTrigger();
    touch.forLow.collider_ = touch.high;
    touch.forLow.rigidbody_ = contact.high->attachedRigidbody();
    touch.forHigh.collider_ = touch.low;
    touch.forHigh.rigidbody_ = contact.low->attachedRigidbody();
    // The manifold is looked up by index, which holds because Report runs inside the Collect call
    // that recorded it, before another step can reorder the manifolds.
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(contact.manifold);
    // Neither body can be null here: Collect skips manifolds without two bodies before it records
    // a contact.
    const PhysicsBody& body0 = *PhysicsBody::Of(manifold.getBody0());
    const PhysicsBody& body1 = *PhysicsBody::Of(manifold.getBody1());
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        Collider* collider0 = body0.ColliderAt(point.m_index0);
        Collider* collider1 = body1.ColliderAt(point.m_index1);
        // One manifold can hold points of several child shapes, so points of other collider pairs
        // are passed over.
        if (collider0 && collider1 && PairKey(*collider0, *collider1) == contact.key)
            AddPoint(touch, point, body0, body1, contact.low == collider0);
    }
    return touch;
}

void ContactTracker::AddPoint(Touch& touch, const btManifoldPoint& point, const PhysicsBody& body0,
                              const PhysicsBody& body1, bool lowIsBody0) {
    // Both sides gain points together, so the count of one stands for both; points past the fourth
    // are dropped.
    if (touch.forLow.contactCount_ == Collision::kMaxContacts) return;
    // The midpoint between the two surfaces serves both sides, so neither receiver's point is
    // favoured when the shapes overlap or stand apart.
    const Vector3 at = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from body 1 toward body 0.
    const Vector3 towardBody0 = FromBt(point.m_normalWorldOnB);
    const Vector3 towardLow = lowIsBody0 ? towardBody0 : -towardBody0;
    const PhysicsBody& lowBody = lowIsBody0 ? body0 : body1;
    const PhysicsBody& highBody = lowIsBody0 ? body1 : body0;
    // Only the first point sets the velocity, each side seeing the other's minus its own. With low
    // at rest and high falling at 2, forLow gets (0, -2, 0) and forHigh gets (0, 2, 0).
    if (touch.forLow.contactCount_ == 0) {
        const Vector3 lowToHigh = highBody.VelocityAt(at) - lowBody.VelocityAt(at);
        touch.forLow.relativeVelocity_ = lowToHigh;
        touch.forHigh.relativeVelocity_ = -lowToHigh;
    }
    const int index = touch.forLow.contactCount_++;
    touch.forHigh.contactCount_++;
    touch.forLow.contacts_[static_cast<std::size_t>(index)] = {at, towardLow, point.getDistance()};
    touch.forHigh.contacts_[static_cast<std::size_t>(index)] = {at, -towardLow, point.getDistance()};
}

bool ContactTracker::Touching(const btPersistentManifold& manifold) {
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        if (manifold.getContactPoint(p).getDistance() <= kBeginTouchDistance) return true;
    }
    return false;
}

// Starting needs closeness, lasting needs only a remaining point. At 0.004 a new pair counts as
// touching; at 0.015 it is dropped unless its key was in the last step's list.
bool ContactTracker::StillTouching(const Contact& contact) const {
    return contact.closest <= kBeginTouchDistance ||
           std::binary_search(previous_.begin(), previous_.end(), contact.key);
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    touching_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const PhysicsBody* body0 = PhysicsBody::Of(manifold.getBody0());
        const PhysicsBody* body1 = PhysicsBody::Of(manifold.getBody1());
        if (!body0 || !body1) continue;
        // Marks where this manifold's entries begin, so ContactOf can merge its points by pair.
        const std::size_t first = touching_.size();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            Collider* collider0 = body0->ColliderAt(point.m_index0);
            Collider* collider1 = body1->ColliderAt(point.m_index1);
            if (!collider0 || !collider1) continue;
            Contact& contact = ContactOf(first, m, *collider0, *collider1);
            contact.closest = std::min(contact.closest, point.getDistance());
        }
    }
    // Must come before previous_ is refilled, since StillTouching reads the last step's keys from
    // it.
    std::erase_if(touching_, [this](const Contact& contact) { return !StillTouching(contact); });
    // Key order is what the binary searches in previous_ rely on in the next step; the manifold
    // index settles ties, so the order of reports is fixed.
    std::sort(touching_.begin(), touching_.end(), [](const Contact& a, const Contact& b) {
        return a.key != b.key ? a.key < b.key : a.manifold < b.manifold;
    });

    entered_.clear();
    for (const Contact& contact : touching_) {
        if (!std::binary_search(previous_.begin(), previous_.end(), contact.key))
            entered_.push_back(Report(contact, dispatcher));
    }
    // Replaced only once the new pairs are picked out; copying from the sorted touching_ keeps the
    // keys sorted.
    previous_.clear();
    for (const Contact& contact : touching_) previous_.push_back(contact.key);
}

// Calls the receiver's own object first, then its rigidbody's object if that is a different one,
// so a collider on the body's own object is not told twice.
template <typename Call>
void ContactTracker::Notify(Collider& receiver, const Call& call) {
    if (receiver.IsDestroyed()) return;
    auto visit = [&call](GameObject& object) {
        if (object.IsDestroyed() || !object.activeInHierarchy()) return;
        // Components added by a callback are not called; none is removed before the frame ends.
        const std::size_t count = object.components().size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *object.components()[i];
            // Tested just before each call, because an earlier callback in this loop may have
            // disabled or destroyed the component.
            if (component.isActiveAndEnabled() && !component.IsDestroyed()) call(component);
        }
    };
    GameObject& object = receiver.gameObject();
    visit(object);
    Rigidbody* body = receiver.attachedRigidbody();
    if (body && &body->gameObject() != &object) visit(body->gameObject());
}

void ContactTracker::Deliver() {
    for (const Touch& touch : entered_) {
        Collider* low = touch.low.Get();
        Collider* high = touch.high.Get();
        // An earlier pair's callbacks may have destroyed a collider, so a pair that has lost
        // either side is skipped whole.
        if (!low || !high) continue;
        if (touch.trigger) {
            Notify(*low, [high](Component& component) { component.OnTriggerEnter(*high); });
            Notify(*high, [low](Component& component) { component.OnTriggerEnter(*low); });
        } else {
            Notify(*low, [&touch](Component& component) { component.OnCollisionEnter(touch.forLow); });
            Notify(*high, [&touch](Component& component) { component.OnCollisionEnter(touch.forHigh); });
        }
    }
}

}  // namespace engine
