#pragma once
// Transform: an object's place in its parent's space (position, rotation, scale) and in the
// world, and its place in the hierarchy (parent, ordered children). The world values are kept
// once computed and computed again only after a local change here or above (a change mark
// that runs down to the children), so reads do not walk the parent chain each time.

#include "platform/core/Component.h"

#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const { return World().position; }
    void SetPosition(Vector3 position);
    Quaternion rotation() const { return World().rotation; }
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    // Turns the forward axis toward `target`, with `up` as the up direction.
    void LookAt(Vector3 target, Vector3 up = Vector3(0, 1, 0));
    // Turns by Euler angles in degrees, about the object's own axes.
    void Rotate(Vector3 degrees);
    // World scale, ignoring any skew a rotated parent with uneven scale would add.
    Vector3 lossyScale() const { return World().scale; }

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Matrix4x4 localToWorldMatrix() const { return World().matrix; }
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return glm::inverse(rotation()) * worldDirection;
    }

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
    // The object joins its new parent's scene and takes on its active state.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class Engine;
    void DetachFromParent();

    // The world values, each computed exactly as a walk up the parent chain would.
    struct WorldCache {
        Matrix4x4 matrix{1.0f};
        Quaternion rotation = kIdentityRotation;
        Vector3 position{0.0f};
        Vector3 scale{1.0f};
        Matrix4x4 inverse{1.0f};  // of the matrix, made on the first inverse transform
        bool hasInverse = false;
    };
    const WorldCache& World() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    // Marks this transform's world values and those of everything below it as stale.
    void MarkWorldStale();

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = kIdentityRotation;
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldCache world_;
    // A stale transform has only stale transforms below it: a child is refreshed after its
    // parent, and marking stops at a transform that is stale already.
    mutable bool worldStale_ = true;
};

}  // namespace engine
