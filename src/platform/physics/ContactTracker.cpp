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

std::uint64_t KeyOf(const Collider& collider) {
    return (std::uint64_t{collider.id().index} << 32) | collider.id().generation;
}

}  // namespace

ContactTracker::Touch& ContactTracker::TouchOf(std::size_t firstOfManifold, Collider& a, Collider& b) {
    const bool aIsLow = KeyOf(a) < KeyOf(b);
    const Key key = aIsLow ? Key{KeyOf(a), KeyOf(b)} : Key{KeyOf(b), KeyOf(a)};
    for (std::size_t i = firstOfManifold; i < touching_.size(); ++i) {
        if (touching_[i].key == key) return touching_[i];
    }
    Touch& touch = touching_.emplace_back();
    touch.key = key;
    touch.low = aIsLow ? &a : &b;
    touch.high = aIsLow ? &b : &a;
    touch.trigger = a.isTrigger() || b.isTrigger();
    touch.closest = std::numeric_limits<float>::max();
    touch.forLow = {};
    touch.forHigh = {};
    touch.forLow.collider_ = touch.high;
    touch.forLow.rigidbody_ = touch.high->attachedRigidbody();
    touch.forHigh.collider_ = touch.low;
    touch.forHigh.rigidbody_ = touch.low->attachedRigidbody();
    return touch;
}

void ContactTracker::AddPoint(Touch& touch, const btManifoldPoint& point, const PhysicsBody& body0,
                              const PhysicsBody& body1, bool lowIsBody0) {
    touch.closest = std::min(touch.closest, point.getDistance());
    if (touch.forLow.contactCount_ == Collision::kMaxContacts) return;
    const Vector3 at = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from body 1 toward body 0.
    const Vector3 towardBody0 = FromBt(point.m_normalWorldOnB);
    const Vector3 towardLow = lowIsBody0 ? towardBody0 : -towardBody0;
    const PhysicsBody& lowBody = lowIsBody0 ? body0 : body1;
    const PhysicsBody& highBody = lowIsBody0 ? body1 : body0;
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

bool ContactTracker::StillTouching(const Touch& touch) const {
    return touch.closest <= kBeginTouchDistance || std::binary_search(previous_.begin(), previous_.end(), touch.key);
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    touching_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const PhysicsBody* body0 = PhysicsBody::Of(manifold.getBody0());
        const PhysicsBody* body1 = PhysicsBody::Of(manifold.getBody1());
        if (!body0 || !body1) continue;
        const std::size_t first = touching_.size();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            Collider* collider0 = body0->ColliderAt(point.m_index0);
            Collider* collider1 = body1->ColliderAt(point.m_index1);
            if (!collider0 || !collider1) continue;
            Touch& touch = TouchOf(first, *collider0, *collider1);
            AddPoint(touch, point, *body0, *body1, touch.low == collider0);
        }
    }
    std::erase_if(touching_, [this](const Touch& touch) { return !StillTouching(touch); });
    std::sort(touching_.begin(), touching_.end(), [](const Touch& a, const Touch& b) { return a.key < b.key; });

    entered_.clear();
    for (const Touch& touch : touching_) {
        if (!std::binary_search(previous_.begin(), previous_.end(), touch.key)) entered_.push_back(touch);
    }
    previous_.clear();
    for (const Touch& touch : touching_) previous_.push_back(touch.key);
}

template <typename Call>
void ContactTracker::Notify(Collider& receiver, const Call& call) {
    if (receiver.IsDestroyed()) return;
    auto visit = [&call](GameObject& object) {
        if (object.IsDestroyed() || !object.activeInHierarchy()) return;
        // Components added by a callback are not called; none is removed before the frame ends.
        const std::size_t count = object.components().size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *object.components()[i];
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
