/*
 * Finds contacts between a capsule and a box from the capsule's core segment. Each
 * processCollision takes the segment into the box's frame and finds its point nearest to the box.
 * A segment clear of the box gets its contacts from Touch, at that point and at the ends; one that
 * reaches into the box goes to a Bullet algorithm made by the supplied create function. Both paths
 * write to the same manifold, which this object either borrows or owns. The bodies may arrive in
 * either order, so swapped_ tells which one is the capsule.
 */
#include "platform/physics/CapsuleBoxAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <array>
#include <limits>
#include <new>

namespace engine {

namespace {

// Closer than this, the segment counts as reaching into the box.
constexpr btScalar kDeepDistance = 1e-5f;
// Segment ends closer than this (as a share of its length) to its nearest point add no contact.
constexpr btScalar kDistinctEnd = 0.05f;

// Gives the box point nearest to `point`. A point inside comes back unchanged, which is why a zero
// gap means the segment has entered the box.
btVector3 ClampToBox(const btVector3& point, const btVector3& half) {
    return {std::clamp(point.x(), -half.x(), half.x()), std::clamp(point.y(), -half.y(), half.y()),
            std::clamp(point.z(), -half.z(), half.z())};
}

// The parameter of the segment's point nearest to the box [-half, half]. The squared distance is
// a quadratic in the parameter between the parameters where the segment crosses a face's
// plane, so each piece is minimised in closed form.
btScalar NearestOnSegment(const btVector3& from, const btVector3& to, const btVector3& half) {
    const btVector3 span = to - from;
    // Room for the worst case: the start, two face planes on each of three axes, and the end.
    std::array<btScalar, 8> cuts{0};
    int count = 1;
    const auto cut = [&](btScalar t) {  // kept in order as they come
        btScalar* const end = cuts.data() + count++;
        btScalar* const at = std::upper_bound(cuts.data(), end, t);
        std::move_backward(at, end, end + 1);
        *at = t;
    };
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to these faces crosses neither, and the division below would be by
        // zero.
        if (span[axis] == 0) continue;
        for (const btScalar side : {-half[axis], half[axis]}) {
            const btScalar t = (side - from[axis]) / span[axis];
            if (t > 0 && t < 1) cut(t);
        }
    }
    cuts[count++] = 1;

    btScalar best = 0;
    btScalar bestDistance = std::numeric_limits<btScalar>::max();
    for (int piece = 0; piece + 1 < count; ++piece) {
        const btScalar start = cuts[piece];
        const btScalar end = cuts[piece + 1];
        // No face plane is crossed within a piece, so its middle tells for the whole piece which
        // axes lie outside the box.
        const btVector3 middle = from + span * ((start + end) / 2);
        // Outside the slab of an axis, the distance along it is (offset + slope t).
        btScalar a2 = 0, a1 = 0, a0 = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (middle[axis] > half[axis] || middle[axis] < -half[axis]) {
                const btScalar sign = middle[axis] > half[axis] ? 1 : -1;
                const btScalar offset = sign * from[axis] - half[axis];
                const btScalar slope = sign * span[axis];
                // Sums the squared distance as a2 t² + a1 t + a0. For half size 1 and a segment
                // from (-3, 2, 0) to (1, 2, 0), the piece 0 to 0.5 gives 16, -16 and 5; its
                // minimum is at t = 0.5, with squared distance 1.
                a2 += slope * slope;
                a1 += 2 * offset * slope;
                a0 += offset * offset;
            }
        }
        // With a2 zero the distance is constant along the piece, so its start serves. Otherwise
        // the clamp keeps the parabola's lowest point within the piece.
        const btScalar t = a2 > 0 ? std::clamp(-a1 / (2 * a2), start, end) : start;
        const btScalar distance = (a2 * t + a1) * t + a0;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = t;
        }
    }
    return best;
}

}  // namespace

// Only the address is kept, so deepFunc must outlive this object and the algorithms it creates.
CapsuleBoxAlgorithm::CreateFunc::CreateFunc(btCollisionAlgorithmCreateFunc& deepFunc, bool swapped) : deep(&deepFunc) {
    m_swapped = swapped;
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // The memory comes from the dispatcher, so it must go back through freeCollisionAlgorithm
    // after an explicit destructor call, as the destructor below does for deep_.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, body0, body1, *deep, m_swapped);
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         btCollisionAlgorithmCreateFunc& deep, bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      manifold_(info.m_manifold),
      deepFunc_(deep),
      swapped_(swapped) {
    // A manifold passed in stays its owner's to release. One made here lists the capsule first,
    // whichever way the bodies came.
    if (!manifold_) {
        const btCollisionObjectWrapper* capsule = swapped ? body1 : body0;
        const btCollisionObjectWrapper* box = swapped ? body0 : body1;
        manifold_ = m_dispatcher->getNewManifold(capsule->getCollisionObject(), box->getCollisionObject());
        ownsManifold_ = true;
    }
}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    // The deep algorithm goes first, because it holds the manifold released below.
    if (deep_) {
        deep_->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(deep_);
    }
    if (ownsManifold_) m_dispatcher->releaseManifold(manifold_);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
    const btCollisionObjectWrapper* capsuleWrap = swapped_ ? body1 : body0;
    const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
    const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    const auto& box = *static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    result->setPersistentManifold(manifold_);

    // The capsule's core segment in the box's frame.
    const btTransform& boxPose = boxWrap->getWorldTransform();
    const btTransform capsuleInBox = boxPose.inverseTimes(capsuleWrap->getWorldTransform());
    // The half height leaves out the round caps, so the segment runs between the cap centres and
    // the radius is accounted for in Touch.
    btVector3 tip(0, 0, 0);
    tip[capsule.getUpAxis()] = capsule.getHalfHeight();
    const btVector3 from = capsuleInBox(tip);
    const btVector3 to = capsuleInBox(-tip);
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btScalar nearest = NearestOnSegment(from, to, half);
    const btVector3 onSegment = from.lerp(to, nearest);
    // Here the gap is too short to give a contact normal, so the deep algorithm has to find one.
    if ((onSegment - ClampToBox(onSegment, half)).length2() < kDeepDistance * kDeepDistance) {
        ProcessDeep(body0, body1, dispatchInfo, result);
    } else {
        Touch(*capsuleWrap, boxPose, from, to, half, nearest, *result);
    }
    // Brings kept contacts up to the current poses and drops those that have drifted apart; a
    // borrowed manifold is left to its owner.
    if (ownsManifold_ && manifold_->getNumContacts()) result->refreshContactPoints();
}

void CapsuleBoxAlgorithm::Touch(const btCollisionObjectWrapper& capsuleWrap, const btTransform& boxPose,
                                const btVector3& from, const btVector3& to, const btVector3& half, btScalar nearest,
                                btManifoldResult& result) const {
    const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleWrap.getCollisionShape());
    // The manifold's first body is A: its points lie on B, with B's normal towards A.
    const bool capsuleIsA = manifold_->getBody0() == capsuleWrap.getCollisionObject();
    const btScalar radius = capsule.getRadius();
    // Contacts are reported slightly before touching, up to this separation.
    const btScalar reach = manifold_->getContactBreakingThreshold() + result.m_closestPointDistanceThreshold;
    const auto touch = [&](btScalar t) {
        const btVector3 point = from.lerp(to, t);
        const btVector3 onBox = ClampToBox(point, half);
        const btVector3 gap = point - onBox;
        const btScalar distance = gap.length();
        // Negative when overlapping: a radius of 0.5 with the segment 0.4 from the box gives -0.1.
        const btScalar depth = distance - radius;
        if (distance < kDeepDistance || depth >= reach) return;
        const btVector3 normal = boxPose.getBasis() * (gap / distance);  // from the box to the capsule
        const btVector3 boxPoint = boxPose(onBox);
        if (capsuleIsA) {
            result.addContactPoint(normal, boxPoint, depth);
        } else {
            // The point must lie on the capsule here, so it moves from the box's surface along the
            // outward normal by the depth; at -0.1 that is 0.1 into the box.
            result.addContactPoint(-normal, boxPoint + normal * depth, depth);
        }
    };
    touch(nearest);
    for (const btScalar end : {btScalar(0), btScalar(1)}) {
        // The ends give a capsule lying flat support at both sides. A nearest point at 0 adds only
        // end 1, and one at 0.5 adds both; an end too close to it would merely duplicate the
        // contact.
        if (std::abs(end - nearest) > kDistinctEnd) touch(end);
    }
}

void CapsuleBoxAlgorithm::ProcessDeep(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                      const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
    // Created on the first deep contact and kept for later ones, so pairs that stay shallow do not
    // pay for it.
    if (!deep_) {
        btCollisionAlgorithmConstructionInfo info(m_dispatcher, 1);
        info.m_manifold = manifold_;
        deep_ = deepFunc_.CreateCollisionAlgorithm(info, body0, body1);
    }
    // Bullet's algorithms put their points on their second body, which must be the manifold's.
    const bool inOrder = manifold_->getBody0() == body0->getCollisionObject();
    deep_->processCollision(inOrder ? body0 : body1, inOrder ? body1 : body0, dispatchInfo, result);
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    // A borrowed manifold is left out, since this object does not own it.
    if (ownsManifold_) manifolds.push_back(manifold_);
}

}  // namespace engine
