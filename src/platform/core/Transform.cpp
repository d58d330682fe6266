#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/Rotation.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Bit for bit (0 and -0 differ, and would reach what is computed from them).
template <typename Value>
bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

}  // namespace

void Transform::RefreshWorld() const {
    // Translation * rotation * scale, built as the product's columns are: the rotation's, each
    // scaled, and the position (the other terms of the two products are zeros).
    Matrix4x4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = glm::vec4(localPosition_, 1.0f);
    if (parent_) {
        const WorldCache& above = parent_->World();
        world_ = {above.matrix * local, above.rotation * localRotation_,
                  Vector3(above.matrix * glm::vec4(localPosition_, 1.0f)), above.scale * localScale_};
    } else {
        world_ = {local, localRotation_, localPosition_, localScale_};
    }
    worldStale_ = false;
}

void Transform::MarkWorldStale() {
    if (std::exchange(worldStale_, true)) return;
    for (Transform* child : children_) child->MarkWorldStale();
}

// A setter that leaves the local value as it was keeps the world values below it: a soldier that
// turns to the angle it already faces does not make its whole body recompute.
void Transform::SetLocalPosition(Vector3 position) {
    if (SameBits(position, localPosition_)) return;
    localPosition_ = position;
    MarkWorldStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    rotation = glm::normalize(rotation);
    if (SameBits(rotation, localRotation_)) return;
    localRotation_ = rotation;
    MarkWorldStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (SameBits(scale, localScale_)) return;
    localScale_ = scale;
    MarkWorldStale();
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return Vector3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

// A body's parts written back from the physics each step ask their parent for the same
// inverse many times over, so it is kept with the world values.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    World();
    if (!std::exchange(world_.hasInverse, true)) world_.inverse = glm::inverse(world_.matrix);
    return Vector3(world_.inverse * glm::vec4(worldPoint, 1.0f));
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    rotation = glm::normalize(rotation);
    const Quaternion local = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * rotation) : rotation;
    if (SameBits(local, localRotation_)) return;
    localRotation_ = local;
    MarkWorldStale();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::eulerAngles() const { return Rotation::EulerAngles(rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Rotation::Euler(degrees)); }
Vector3 Transform::localEulerAngles() const { return Rotation::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Rotation::Euler(degrees)); }

void Transform::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = target - position();
    if (glm::length(direction) > 1e-6f) SetRotation(Rotation::LookRotation(direction, up));
}

void Transform::Rotate(Vector3 degrees) { SetLocalRotation(localRotation_ * Rotation::Euler(degrees)); }

Transform& Transform::root() {
    Transform* node = this;
    while (node->parent_) node = node->parent_;
    return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().IsDestroyed() || child->gameObject().name() != first) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    MarkWorldStale();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("Transform: cannot parent '{}' under its own descendant '{}'", gameObject().name(),
                        parent->gameObject().name());
        return;
    }
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkWorldStale();
    if (worldPositionStays) {
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // A flattened parent (scale 0 on an axis) leaves that axis of the local scale as it was.
        SetLocalScale(glm::mix(localScale_, worldScale / parentScale, glm::notEqual(parentScale, Vector3(0.0f))));
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    Engine::Current().Reparented(gameObject());
}

}  // namespace engine
