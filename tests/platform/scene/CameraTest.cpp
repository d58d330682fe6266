/*
 * Tests how a camera maps between world and viewport space, and which camera counts as the main
 * one. Viewport points run from 0 to 1 across the view, with the distance in front of the camera
 * as z. The mapping tests place one camera and compare results within a small tolerance; the last
 * test changes the state of several cameras and asks for Camera::main() after each change.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Rotation.h"
#include "platform/scene/Camera.h"

using namespace engine;

namespace {

Camera* MakeCamera(const char* name, const std::string& tag = Camera::kMainCameraTag) {
    GameObject* object = GameObject::Create(name);
    // The tag is set before the component is added, so the camera's object already carries it when
    // the camera comes to life.
    object->SetTag(tag);
    return object->AddComponent<Camera>();
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Camera, ViewportPointsRoundTripThroughTheWorld) {
    Engine engine;
    Camera* camera = MakeCamera("cam");
    camera->transform().SetPositionAndRotation({3, 2, -5}, Rotation::Euler(10, 35, 5));
    camera->aspect = 4.0f / 3.0f;
    camera->fieldOfView = 50;

    // The cases cover the centre, two opposite corners, a very near and a far depth, and a point
    // outside the view, which must convert back just as well.
    const Vector3 cases[] = {{0.5f, 0.5f, 10}, {0, 0, 1}, {1, 1, 200}, {0.25f, 0.8f, 0.3f}, {1.5f, -0.5f, 7}};
    for (const Vector3& viewport : cases) {
        SCOPED_TRACE(testing::Message() << viewport.x << "," << viewport.y << "," << viewport.z);
        const Vector3 world = camera->ViewportToWorldPoint(viewport);
        ExpectNear(camera->WorldToViewportPoint(world), viewport);
    }
}

TEST(Camera, TheViewCentreAndEdgesFollowTheFieldOfView) {
    Engine engine;
    Camera* camera = MakeCamera("cam");
    camera->fieldOfView = 90;  // half height = depth
    camera->aspect = 2;        // half width = 2 x depth

    ExpectNear(camera->WorldToViewportPoint({0, 0, 4}), {0.5f, 0.5f, 4});
    // Half of 90 degrees has a tangent of 1, so at depth 4 the view reaches 4 up and 8 sideways,
    // which makes (8, 4) its corner.
    ExpectNear(camera->WorldToViewportPoint({8, 4, 4}), {1, 1, 4});
    ExpectNear(camera->WorldToViewportPoint({-8, -4, 4}), {0, 0, 4});
}

TEST(Camera, PointsBehindTheCameraHaveNegativeDepth) {
    Engine engine;
    Camera* camera = MakeCamera("cam");
    camera->transform().SetRotation(Rotation::Euler(0, 180, 0));  // looking down -Z

    EXPECT_GT(camera->WorldToViewportPoint({0, 0, -3}).z, 0);
    // The camera faces -Z, so a point at z = 3 lies three units behind it and has depth -3.
    EXPECT_NEAR(camera->WorldToViewportPoint({1, 1, 3}).z, -3, 1e-4f);
    // The depth here is zero, where a plain perspective division would give infinity or NaN.
    const Vector3 inPlane = camera->WorldToViewportPoint({1, 0, 0});  // level with the lens
    EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST(Camera, RaysStartOnTheNearPlaneAndPointThroughTheViewportPoint) {
    Engine engine;
    Camera* camera = MakeCamera("cam");
    camera->transform().SetPositionAndRotation({0, 1, 0}, Rotation::Euler(0, 90, 0));  // looking down +X
    camera->nearClipPlane = 0.5f;

    const Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    // The camera stands at (0, 1, 0) and looks along +X, so a near plane at 0.5 puts the origin at
    // (0.5, 1, 0).
    ExpectNear(centre.origin, {0.5f, 1, 0});
    ExpectNear(centre.direction, {1, 0, 0});

    const Ray corner = camera->ViewportPointToRay({0.9f, 0.2f, 0});
    EXPECT_NEAR(glm::length(corner.direction), 1, 1e-5f);
    // Every point of the ray should project to the viewport position it was made from, so one 30
    // units along is projected back.
    const Vector3 alongTheRay = camera->WorldToViewportPoint(corner.GetPoint(30));
    EXPECT_NEAR(alongTheRay.x, 0.9f, 1e-4f);
    EXPECT_NEAR(alongTheRay.y, 0.2f, 1e-4f);
}

TEST(Camera, MainIsTheFirstEnabledCameraOnAnActiveMainCameraObject) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    // This camera is created before the others, yet without the tag it must not be chosen.
    MakeCamera("untagged", GameObject::kUntagged);
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    EXPECT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second);  // enabled again, it queues behind

    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    // The second camera's object is still inactive and the remaining one is untagged, so no
    // candidate is left.
    Object::Destroy(&first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);  // destroyed this frame already
    engine.Step(0.02);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
