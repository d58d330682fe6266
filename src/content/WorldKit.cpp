/*
 * Creates scenery blocks and tagged markers as children of a given parent, placed in that parent's
 * local space, and works out headings that a marker can be given as its yaw.
 */
#include "content/WorldKit.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/MeshRenderer.h"

engine::GameObject* WorldKit::Block(std::string name, engine::Transform& parent, engine::Vector3 centre,
                                    engine::Vector3 size, Paint paint) {
    engine::GameObject* block = engine::GameObject::Create(std::move(name), &parent);
    block->transform().SetLocalPosition(centre);
    block->transform().SetLocalScale(size);  // the unit cube and its collider scale together
    block->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, paint.color)->material.surface =
        paint.pattern;
    block->AddComponent<engine::BoxCollider>();
    return block;
}

engine::GameObject* WorldKit::Marker(std::string name, std::string_view tag, engine::Transform& parent,
                                     engine::Vector3 position, float yawDegrees) {
    engine::GameObject* marker = engine::GameObject::Create(std::move(name), &parent);
    marker->SetTag(std::string(tag));
    marker->transform().SetLocalPosition(position);
    marker->transform().SetLocalEulerAngles(engine::Vector3(0.0f, yawDegrees, 0.0f));
    return marker;
}

// The x difference comes first in atan2, so the angle is measured from +Z toward +X; height is
// ignored. From (0,0,0) to (5,0,5) it is 45 degrees, and the result lies between -180 and 180.
float WorldKit::YawToward(engine::Vector3 from, engine::Vector3 to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}
