/*
 * Builds a flat scene of loose pieces around a blast. Build sets up the camera, a fixed floor and
 * a grid of 18 crates and balls, then the explosion and its trigger on separate objects, with no
 * reference between them set here. Pieces are drawn as 3D primitives but collide through 2D
 * components, which Build adds after BlastPiece returns the drawn object.
 */
#include "content/Blast2DScene.h"

#include "combat/Explosion.h"
#include "combat/ExplosionTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/kits/ScreenShaker.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ParticleSystem.h"

using engine::GameObject;
using engine::Vector3;

namespace {

const engine::Color kFloorColor{0.35f, 0.3f, 0.25f};
const engine::Color kCrateColor{0.6f, 0.45f, 0.2f};
const engine::Color kBallColor{0.2f, 0.45f, 0.8f};
const engine::Color kSparkColor{1.0f, 0.8f, 0.2f};
constexpr int kColumns = 6;
constexpr int kRows = 3;
constexpr float kFloorWidth = 30.0f;

GameObject* BlastPiece(const char* name, Vector3 position, engine::PrimitiveType shape, engine::Color color) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->AddComponent<engine::MeshRenderer>(shape, color);
    return object;
}

GameObject* BuildSparks() {
    GameObject* sparks = BlastPiece("Sparks", Vector3(0.0f), engine::PrimitiveType::Sphere, kSparkColor);
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->looping = false;
    particles->startLifetime = 0.5f;
    // No steady flow: the 30 sparks come from the single Emit call below.
    particles->emission.rateOverTime = 0.0f;
    particles->Emit(30);
    // One second outlasts the sparks' half-second life, so none is cut off when the object goes.
    GameObject::Destroy(sparks, 1.0f);
    return sparks;
}

}  // namespace

void Blast2DScene::Build() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform().SetPosition(Vector3(0.0f, 3.0f, -10.0f));
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::ScreenShaker>();

    // One unit high and centred at -0.5, the floor has its top at y 0, just where the bottom row,
    // centred at 0.5, rests. It has no Rigidbody2D, so the blast cannot move it.
    GameObject* floor = BlastPiece("Floor", Vector3(0.0f, -0.5f, 0.0f), engine::PrimitiveType::Cube, kFloorColor);
    floor->transform().SetLocalScale(Vector3(kFloorWidth, 1.0f, 1.0f));
    floor->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(kFloorWidth, 1.0f));

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Columns stand 1.2 apart, and the right half is shifted by another 0.6 to leave room
            // for the blast: x runs -3, -1.8, -0.6, then 1.2, 2.4, 3.6.
            const float x = -3.0f + static_cast<float>(column) * 1.2f + (column >= kColumns / 2 ? 0.6f : 0.0f);
            const Vector3 at(x, 0.5f + static_cast<float>(row), 0.0f);
            // A checkerboard: row 0 starts with a crate, row 1 with a ball, which gives nine of
            // each.
            const bool ball = (row + column) % 2 == 1;
            GameObject* piece = BlastPiece(ball ? "Ball" : "Crate", at,
                                           ball ? engine::PrimitiveType::Sphere : engine::PrimitiveType::Cube,
                                           ball ? kBallColor : kCrateColor);
            if (ball) {
                piece->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
            } else {
                piece->AddComponent<engine::BoxCollider2D>();
            }
            piece->AddComponent<engine::Rigidbody2D>();
        }
    }

    GameObject* blast = GameObject::Create("Explosion");
    // Midway between the columns at -0.6 and 1.2, level with the bottom row. Changing the column
    // spacing or the shift moves that gap, so this x must follow.
    blast->transform().SetPosition(Vector3(0.3f, 0.5f, 0.0f));
    auto* explosion = blast->AddComponent<Explosion>();
    explosion->force = kForce;
    explosion->particles = engine::Template("Effects/Sparks", BuildSparks);
    GameObject::Create("ExplosionTrigger")->AddComponent<ExplosionTrigger>();
}
