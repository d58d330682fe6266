#include "platform/framework/ThrownGrenade.h"

#include "platform/core/GameObject.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/MeshRenderer.h"

namespace engine {

namespace {
constexpr float kRadius = 0.08f;
constexpr float kMass = 0.4f;
// Its look: a dark olive ball a little larger than its body, so it reads in flight.
constexpr float kShownDiameter = 2.5f * kRadius;
constexpr Color kBodyColor{0.25f, 0.3f, 0.12f};
}  // namespace

ThrownGrenade* ThrownGrenade::Launch(Vector3 position, Vector3 velocity, float fuseTime, const Blast& explosion) {
    GameObject* object = GameObject::Create("Grenade");
    object->transform().SetPosition(position);
    object->AddComponent<SphereCollider>()->SetRadius(kRadius);
    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(kMass);
    body->SetVelocity(velocity);
    // The look hangs on a child, so the body's collider keeps its own size.
    GameObject* look = GameObject::Create("Grenade Body", &object->transform());
    look->transform().SetLocalScale(Vector3(kShownDiameter));
    look->AddComponent<MeshRenderer>(PrimitiveType::Sphere, kBodyColor);
    auto* grenade = object->AddComponent<ThrownGrenade>();
    grenade->fuseTime = fuseTime;
    grenade->explosion = explosion;
    return grenade;
}

// Launch sets fuseTime and explosion after adding the component, so the fuse must not start any
// earlier than this.
void ThrownGrenade::Start() { StartCoroutine(Fuse(), "Fuse"); }

Routine ThrownGrenade::Fuse() {
    co_await WaitForSeconds(fuseTime);
    exploded = true;
    const Vector3 centre = transform().position();
    explosion.Explode(centre, transform());
    FrameworkEvents::Get().grenadeExploded.Invoke(centre);
    Destroy(&gameObject());
}

}  // namespace engine
