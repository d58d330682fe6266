// The shared pool: decals that fade and come back, reuse, and the decals and arrows on an
// object that goes away.
#include "WorldFixture.h"

#include "platform/scene/MeshRenderer.h"
#include "platform/world/BreakableProp.h"
#include "platform/world/DecalFader.h"
#include "platform/world/ObjectPool.h"
#include "platform/world/StuckArrow.h"

using namespace engine;

namespace {

// Gives the tests a pool in a running world and a template for bullet holes. The template builds a
// decal only when the pool has none parked under that name, so built tells new decals from reused
// ones.
class Pool : public test::WorldTest {
protected:
    // The base fixture is set up before the members, so the pool object can be made in the
    // initializer list.
    Pool() : pool(GameObject::Create("Pool")->AddComponent<ObjectPool>()) {}

    static float Alpha(const GameObject& decal) { return decal.GetComponent<MeshRenderer>()->material.color.a; }

    ObjectPool* pool;
    int built = 0;
    const Template bulletHole{"BulletHole", [this] {
                                  ++built;
                                  GameObject* decal = GameObject::Create("BulletHole");
                                  decal->AddComponent<MeshRenderer>(PrimitiveType::Quad, Color(0.1f, 0.1f, 0.1f, 0.8f));
                                  auto* fader = decal->AddComponent<DecalFader>();
                                  // The decal holds for 1 second and fades for 0.5, so it is
                                  // finished 1.5 seconds after it appears.
                                  fader->lifetime = 1.0f;
                                  fader->fadeTime = 0.5f;
                                  return decal;
                              }};
};

TEST_F(Pool, DecalFadesOutReturnsToThePoolAndIsReusedFresh) {
    GameObject* wall = Box(Vector3(0, 1, 5), Vector3(4, 2, 0.2f), "Wall");
    GameObject* decal = pool->Spawn(bulletHole, Vector3(0, 1, 4.9f), kIdentityRotation, &wall->transform());
    ASSERT_NE(decal, nullptr);
    EXPECT_EQ(decal->transform().parent(), &wall->transform());
    // 0.1 seconds into the fade: the alpha has left 0.8 but not reached 0.
    engine.RunFor(1.1);
    EXPECT_GT(Alpha(*decal), 0.0f);
    EXPECT_LT(Alpha(*decal), 0.8f);
    // At 1.6 seconds the fade is over. The decal is parked under the pool and switched off, not
    // deleted, so the pointer stays valid.
    engine.RunFor(0.5);
    EXPECT_FALSE(decal->activeSelf());
    EXPECT_EQ(decal->transform().parent(), &pool->transform());
    EXPECT_EQ(pool->ParkedCount("BulletHole"), 1);

    GameObject* again = pool->Spawn(bulletHole, Vector3(1, 1, 4.9f), kIdentityRotation, &wall->transform());
    // The same object comes back, and what the last use changed must be undone: active again,
    // alpha back at 0.8, moved to the new place.
    EXPECT_EQ(again, decal);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_FLOAT_EQ(Alpha(*again), 0.8f);
    EXPECT_EQ(again->transform().position(), Vector3(1, 1, 4.9f));
    EXPECT_EQ(pool->ParkedCount("BulletHole"), 0);
    // A second one while the first is out is built fresh.
    EXPECT_NE(pool->Spawn(bulletHole, Vector3(0), kIdentityRotation), again);
    EXPECT_EQ(built, 2);
}

TEST_F(Pool, BrokenPropHandsBackItsDecalsAndDropsItsArrows) {
    GameObject* crate = Box(Vector3(0, 0.5f, 0), Vector3(1), "Crate");
    auto* prop = crate->AddComponent<BreakableProp>();
    GameObject* decal = pool->Spawn(bulletHole, Vector3(0, 0.5f, -0.5f), kIdentityRotation, &crate->transform());
    GameObject* arrowObject = GameObject::Create("Arrow");
    arrowObject->transform().SetPosition(Vector3(0.2f, 1.5f, 0));
    arrowObject->AddComponent<BoxCollider>()->SetSize(Vector3(0.05f, 0.05f, 0.6f));
    arrowObject->AddComponent<Rigidbody>();
    auto* arrow = arrowObject->AddComponent<StuckArrow>();
    // Sticking makes the body kinematic and the collider a trigger, so the arrow neither falls nor
    // pushes anything while it is attached.
    arrow->StickTo(crate->transform());
    EXPECT_TRUE(arrowObject->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(arrowObject->GetComponent<Collider>()->isTrigger());
    engine.RunFor(0.2);
    EXPECT_NEAR(arrowObject->transform().position().y, 1.5f, 1e-4f);  // held while stuck

    prop->Break();
    // The step completes the removal of the crate. Its decal and arrow must leave it before that,
    // since children are deleted along with their parent.
    engine.Step(0.02);
    EXPECT_EQ(GameObject::Find("Crate"), nullptr);
    ASSERT_EQ(pool->ParkedCount("BulletHole"), 1);
    EXPECT_EQ(decal->transform().parent(), &pool->transform());
    EXPECT_EQ(arrowObject->transform().parent(), nullptr);
    // The arrow gets its physics back when the crate goes: no parent, a solid collider and a body
    // that moves freely. It is also tagged so that it can be used.
    EXPECT_TRUE(arrow->falling);
    EXPECT_TRUE(arrowObject->CompareTag("Usable"));
    EXPECT_FALSE(arrowObject->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(arrowObject->GetComponent<Collider>()->isTrigger());
    engine.RunFor(0.3);
    // Having started at 1.5, it must have dropped by more than 0.2 to pass.
    EXPECT_LT(arrowObject->transform().position().y, 1.3f);
}

TEST_F(Pool, DecalWithoutAPoolGoesAway) {
    // Deletion happens at the step below, so the decal is made only once the pool is really gone.
    Object::Destroy(&pool->gameObject());
    engine.Step(0.02);
    GameObject* decal = Object::Instantiate(bulletHole, Vector3(0), kIdentityRotation);
    // The Ref can be tested after the object is deleted, when the plain pointer may no longer be
    // used.
    const Ref<GameObject> handle = decal;
    // Past the 1.5 seconds of the decal's life. With no pool to return to, the fader deletes the
    // decal instead of parking it.
    engine.RunFor(1.6);
    EXPECT_FALSE(handle);
}

}  // namespace
