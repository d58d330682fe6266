/*
 * Looks up the other side of a touch through its refs, giving null where a ref yields nothing. The
 * transform is the rigidbody's when there is one, so it can belong to a parent of gameObject().
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collider* Collision::collider() const { return collider_.Get(); }
Rigidbody* Collision::rigidbody() const { return rigidbody_.Get(); }

GameObject* Collision::gameObject() const {
    Collider* other = collider_.Get();
    return other ? &other->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    if (Rigidbody* body = rigidbody_.Get()) return &body->transform();
    Collider* other = collider_.Get();
    return other ? &other->transform() : nullptr;
}

}  // namespace engine
