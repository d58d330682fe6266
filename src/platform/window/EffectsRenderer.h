#pragma once
// EffectsRenderer: draws the live effects of WorldEffects into the 3D view, over the scene's
// meshes and against their depth: bullet marks flat on their surfaces, dust and blood puffs and a
// blast's smoke as soft discs blended over the scene, and tracers, a blast's flash and its
// fireball glowing (added to what is behind them). Their vertices go to buffers sized once.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/MathTypes.h"
#include "platform/window/GlApi.h"
#include "platform/window/GlProgram.h"

namespace engine {

class Transform;

class EffectsRenderer {
public:
    EffectsRenderer() = default;
    ~EffectsRenderer();
    EffectsRenderer(const EffectsRenderer&) = delete;
    EffectsRenderer& operator=(const EffectsRenderer&) = delete;

    // Needs the window's GL context current; false with the reason in `error`.
    bool Init(std::string& error);
    // Draws the effects as seen from `eye`, the camera's transform.
    void Draw(const Matrix4x4& viewProjection, const Transform& eye);

private:
    static constexpr std::size_t kMaxQuads = 512;  // of each batch; more in one frame are left out
    struct Vertex {
        Vector3 position;
        Vector2 shape;
        Color color;
        float round;
    };
    // Effects drawn with one blending: their quads' vertices for this frame.
    struct Batch {
        std::vector<Vertex> vertices;
        void Quad(const std::array<Vector3, 4>& corners, Color color, bool round);
    };

    void CollectMarks(double now);
    void CollectPuffs(double now);
    void CollectBlasts(double now);
    void CollectTracers(double now);
    // A disc of `radius` at `centre` facing the eye.
    void Billboard(Batch& batch, Vector3 centre, float radius, Color color) const;
    void Upload(const Batch& batch) const;

    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    Batch blended_;
    Batch glowing_;
    Vector3 eyePosition_{0.0f};
    Vector3 eyeRight_{1.0f, 0.0f, 0.0f};
    Vector3 eyeUp_{0.0f, 1.0f, 0.0f};
};

}  // namespace engine
