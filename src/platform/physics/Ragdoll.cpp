#include "platform/physics/Ragdoll.h"

#include "platform/physics/Rigidbody.h"

namespace engine {

void GoLimp(std::span<Rigidbody* const> parts) {
    // While the parts are still kinematic they have no pairs among them to drop.
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        for (auto other = part + 1; other != parts.end(); ++other) (*part)->IgnoreCollisionWith(**other);
    }
    for (Rigidbody* part : parts) {
        part->SetIsKinematic(false);
        part->SetFreezesAtRest(true);
        part->WakeUp();
    }
}

}  // namespace engine
