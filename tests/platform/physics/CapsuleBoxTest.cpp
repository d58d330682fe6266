// A capsule against a box, in closed form: the same contact as Bullet's own GJK and EPA finds,
// in either order of the pair, for capsules standing, leaning, lying and overlapping deeply.
#include "platform/physics/CapsuleBoxAlgorithm.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

using engine::CapsuleBoxAlgorithm;

namespace {

// One contact point in a form that doesn't depend on the order of the pair. The distance is
// negative where the shapes overlap.
struct Contact {
    btScalar distance;
    btVector3 normal;  // from the box towards the capsule
};

// Runs a single pair through a Bullet dispatcher without a collision world. Built with false it
// keeps Bullet's own algorithm as the reference; built with true it uses the closed form for both
// orders.
class Dispatch {
public:
    explicit Dispatch(bool closedForm) {
        if (!closedForm) return;
        // Bullet looks up the algorithm by the ordered pair of shape types, so capsule with box
        // and box with capsule each need an entry. With one missing, that order would quietly test
        // Bullet's own algorithm against itself.
        dispatcher_.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleBox_);
        dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxCapsule_);
    }

    // Every point the pair's algorithm puts in its manifold on its first step.
    std::vector<Contact> Meet(btCollisionObject& first, btCollisionObject& second, const btCollisionObject& box) {
        const btCollisionObjectWrapper a(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1, -1);
        const btCollisionObjectWrapper b(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(), -1,
                                         -1);
        // No manifold is passed in, so the algorithm provides its own, and it is read back through
        // getAllContactManifolds.
        btCollisionAlgorithm* algorithm = dispatcher_.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldResult result(&a, &b);
        algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
        btManifoldArray manifolds;
        algorithm->getAllContactManifolds(manifolds);
        std::vector<Contact> contacts;
        for (int m = 0; m < manifolds.size(); ++m) {
            const btPersistentManifold& manifold = *manifolds[m];
            // Bullet's normal points from body 1 towards body 0. It already points at the capsule
            // when the box is body 1 and has to be flipped otherwise.
            const btScalar towardsCapsule = manifold.getBody1() == &box ? 1 : -1;
            for (int p = 0; p < manifold.getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold.getContactPoint(p);
                contacts.push_back({point.getDistance(), point.m_normalWorldOnB * towardsCapsule});
            }
        }
        // The memory belongs to the dispatcher, so the destructor is called by hand and the block
        // handed back, not deleted. The contacts are copied out before this because the manifold
        // goes with the algorithm.
        algorithm->~btCollisionAlgorithm();
        dispatcher_.freeCollisionAlgorithm(algorithm);
        return contacts;
    }

private:
    // Members are built in this order: the dispatcher and both create functions read the
    // configuration, so it has to stay first.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    // The flag tells the algorithm whether the pair arrives swapped: false for capsule first, true
    // for box first.
    CapsuleBoxAlgorithm::CreateFunc capsuleBox_{
        *configuration_.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE), false};
    CapsuleBoxAlgorithm::CreateFunc boxCapsule_{
        *configuration_.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE), true};
};

// The smallest distance is the deepest point. An empty list gives no value, and among equals the
// first is kept.
std::optional<Contact> Deepest(const std::vector<Contact>& contacts) {
    std::optional<Contact> deepest;
    for (const Contact& contact : contacts) {
        if (!deepest || contact.distance < deepest->distance) deepest = contact;
    }
    return deepest;
}

struct Pose {
    const char* name;
    btVector3 position;  // of the capsule (radius 0.4, core 1.2 long) over a 4 x 1 x 4 box at the origin
    btQuaternion rotation;
    btQuaternion boxRotation = btQuaternion::getIdentity();
    btScalar distanceTolerance = 2e-3f;
    btScalar normalAgreement = 0.999f;  // the least cosine between the two normals
};

const btQuaternion kUpright = btQuaternion::getIdentity();

// The capsule reaches 0.6 + 0.4 = 1 from its centre and the box's top is at 0.5, so a standing
// capsule touches at 1.5; 0.01 either way sinks or lifts it by 1 cm. In the last pose the core
// runs from y = 0 to 1.2, so its lower end lies inside the box and not just the rounded surface.
const Pose kPoses[] = {
    {"standing, sunk 1 cm", {0.3f, 0.5f + 1.0f - 0.01f, -0.2f}, kUpright},
    {"standing, 1 cm above", {0.3f, 0.5f + 1.0f + 0.01f, -0.2f}, kUpright},
    {"leaning 30 degrees", {-1.0f, 1.41f, 0.5f}, btQuaternion(btVector3(1, 0, 1).normalized(), 0.52f)},
    {"on a turned box", {0.5f, 1.61f, 0.5f}, kUpright, btQuaternion(btVector3(0, 0, 1), 0.2f)},
    {"against a side", {2.0f + 0.39f, 0.2f, 0.0f}, kUpright},
    // Bullet rounds a box's edges by its 4 cm margin; the closed form meets the sharp edge.
    {"over an edge", {2.1f, 1.48f, 0.3f}, kUpright, btQuaternion::getIdentity(), 0.015f, 0.99f},
    {"deep: the core inside", {0.0f, 0.6f, 0.0f}, kUpright},
};

class CapsuleBox : public ::testing::TestWithParam<Pose> {
protected:
    CapsuleBox() {
        const Pose& pose = GetParam();
        capsule_.setCollisionShape(&capsuleShape_);
        capsule_.setWorldTransform(btTransform(pose.rotation, pose.position));
        box_.setCollisionShape(&boxShape_);
        box_.setWorldTransform(btTransform(pose.boxRotation, btVector3(0, 0, 0)));
    }

    // Bullet takes the capsule's height as the length of its core without the caps, and the box as
    // half extents. The collision objects keep pointers to these shapes, which therefore have to
    // outlive them.
    btCapsuleShape capsuleShape_{0.4f, 1.2f};
    btBoxShape boxShape_{btVector3(2.0f, 0.5f, 2.0f)};
    btCollisionObject capsule_;
    btCollisionObject box_;
};

TEST_P(CapsuleBox, MeetsTheBoxAsBulletsOwnAlgorithmDoesInEitherOrder) {
    // The two algorithms may report different numbers of points, so just the deepest of each is
    // compared.
    const auto expected = Deepest(Dispatch(false).Meet(capsule_, box_, box_));
    ASSERT_TRUE(expected);
    Dispatch closedForm(true);
    for (const bool capsuleFirst : {true, false}) {
        const auto met =
            Deepest(capsuleFirst ? closedForm.Meet(capsule_, box_, box_) : closedForm.Meet(box_, capsule_, box_));
        ASSERT_TRUE(met) << capsuleFirst;
        EXPECT_NEAR(met->distance, expected->distance, GetParam().distanceTolerance) << capsuleFirst;
        // Both normals have unit length, so their dot product is the cosine of the angle between
        // them; 0.999 allows about 2.6 degrees.
        EXPECT_GT(met->normal.dot(expected->normal), GetParam().normalAgreement) << capsuleFirst;
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, CapsuleBox, ::testing::ValuesIn(kPoses), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts letters, digits and underscores in these names, so "standing, sunk 1 cm"
    // becomes "standing__sunk_1_cm". Pose names must still differ after this. The cast is there
    // because isalnum is undefined for negative char values.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(CapsuleBoxAlgorithm, HoldsALyingCapsuleAtBothEndsAtOnceAndLetsAFarOneBe) {
    btCapsuleShape capsuleShape(0.4f, 1.2f);
    btBoxShape boxShape(btVector3(2.0f, 0.5f, 2.0f));
    btCollisionObject capsule, box;
    capsule.setCollisionShape(&capsuleShape);
    box.setCollisionShape(&boxShape);
    // A quarter turn about z lays the capsule along x. Its underside is at 0.89 - 0.4 = 0.49, 1 cm
    // below the box's top, and its core ends at x = -0.6 and 0.6, both over the box. One contact
    // alone would let it tip, so both ends are needed from a single step.
    capsule.setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI), btVector3(0, 0.89f, 0)));
    Dispatch closedForm(true);
    const std::vector<Contact> lying = closedForm.Meet(capsule, box, box);
    ASSERT_EQ(lying.size(), 2u);
    for (const Contact& contact : lying) {
        EXPECT_NEAR(contact.distance, -0.01f, 1e-4f);
        EXPECT_GT(contact.normal.y(), 0.9999f);
    }

    // Its lowest point is now at 2, 1.5 m above the box, and no contact may be reported, not even
    // one with a positive distance.
    capsule.setWorldTransform(btTransform(kUpright, btVector3(0, 3.0f, 0)));
    EXPECT_TRUE(closedForm.Meet(capsule, box, box).empty());
}

}  // namespace
