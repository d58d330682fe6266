#pragma once
// A new touch between two solid colliders, as OnCollisionEnter receives it: the other side,
// the contact points and the velocity of the other side relative to the receiver.

#include "platform/core/Ref.h"
#include "platform/physics/ContactPoint.h"

#include <array>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    static constexpr int kMaxContacts = 4;

    Collider* collider() const;
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    // The other side's velocity minus the receiver's, at the first contact, just before the step.
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    int contactCount() const { return contactCount_; }
    const ContactPoint& GetContact(int index) const { return contacts_[static_cast<std::size_t>(index)]; }

private:
    friend class ContactTracker;

    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Vector3 relativeVelocity_{0.0f};
    std::array<ContactPoint, kMaxContacts> contacts_{};
    int contactCount_ = 0;
};

}  // namespace engine
