#pragma once
// Internal: a capsule meets a box in closed form. Bullet's default sends the pair through GJK,
// and through EPA once they overlap, on every step a character stands on the ground. Here the
// capsule's core segment is met exactly with the box: the segment's nearest point (and each end
// that comes as close) touches the box where the capsule's radius reaches it. A segment that
// reaches into the box itself (a deep overlap) is left to Bullet's own algorithm.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <btBulletCollisionCommon.h>

namespace engine {

class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    // Registered for capsule against box, and swapped for box against capsule. `deep` is Bullet's
    // own algorithm for the pair.
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        CreateFunc(btCollisionAlgorithmCreateFunc& deep, bool swapped);
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
        btCollisionAlgorithmCreateFunc* deep;
    };

    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, btCollisionAlgorithmCreateFunc& deep, bool swapped);
    ~CapsuleBoxAlgorithm() override;
    CapsuleBoxAlgorithm(const CapsuleBoxAlgorithm&) = delete;
    CapsuleBoxAlgorithm& operator=(const CapsuleBoxAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    // The contacts of a segment (`from` to `to`, in the box's frame) that stays outside the box:
    // its point at `nearest`, and each end that comes as close.
    void Touch(const btCollisionObjectWrapper& capsuleWrap, const btTransform& boxPose, const btVector3& from,
               const btVector3& to, const btVector3& half, btScalar nearest, btManifoldResult& result) const;
    // Bullet's algorithm on the same manifold, made the first time the pair overlaps deeply.
    void ProcessDeep(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                     const btDispatcherInfo& dispatchInfo, btManifoldResult* result);

    btPersistentManifold* manifold_;
    bool ownsManifold_ = false;
    btCollisionAlgorithmCreateFunc& deepFunc_;
    btCollisionAlgorithm* deep_ = nullptr;
    bool swapped_;
};

}  // namespace engine
