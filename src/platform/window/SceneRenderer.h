#pragma once
// SceneRenderer: the 3D view of the running engine. It draws every active mesh renderer from
// the scene's camera (its field of view and clip planes) with its material's colour and pattern
// under the scene's atmosphere (a sun about 45 degrees high casting shadows, a sky gradient,
// distance fog), then the effects (tracers, puffs, marks, blasts), the particles of every
// playing particle system and the debug view's lines of the frame, and last the player's
// weapon layer over them at the view model's own field of view, into an off-screen target at
// the render resolution; a screen pass then scales it to the window and applies the camera's
// post effects (saturation, vignette). What it draws of the light follows the quality level in
// use (RenderQuality), frame by frame.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/MathTypes.h"
#include "platform/scene/Atmosphere.h"
#include "platform/window/EffectsRenderer.h"
#include "platform/window/GlProgram.h"
#include "platform/window/PrimitiveMeshes.h"
#include "platform/window/RenderQuality.h"
#include "platform/window/RenderTarget.h"
#include "platform/window/ShadowMap.h"

namespace engine {

class Camera;

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs the window's GL context current; false with the reason in `error`.
    bool Init(std::string& error);
    // Draws the frame: the scene at `renderSize`, shown over the window's `windowSize` (both
    // within the GL limits).
    void Render(glm::ivec2 renderSize, glm::ivec2 windowSize);
    // The unit direction toward the sun: 45 degrees high, ahead and to the right of the levels'
    // usual heading.
    static Vector3 TowardSun();

private:
    static constexpr std::size_t kMaxParticlePoints = 4096;
    struct LineVertex {
        Vector3 position;
        Color color;
    };
    // The frame's light: the scene's atmosphere, and the sun's shadow map when it has one.
    struct Light {
        RenderQuality quality;
        Sky sky;
        Vector3 eye{0.0f};
        Matrix4x4 sunViewProjection{1.0f};
        bool shadows = false;
    };

    void InitLineBuffer();
    void PrepareLight(const Camera* camera);
    void DrawShadowCasters(int cullingMask);
    void DrawSky(const Camera& camera, float aspect);
    void UseLight() const;
    // The mesh renderers on the layers of `cullingMask`.
    void DrawMeshes(const Matrix4x4& viewProjection, int cullingMask);
    void DrawParticles(const Matrix4x4& viewProjection, float pointScale);
    void DrawDebugLines(const Matrix4x4& viewProjection);
    void ScreenPass(const Camera* camera, glm::ivec2 windowSize);

    GlProgram lit_;
    GlProgram sky_;
    GlProgram depth_;
    GlProgram points_;
    GlProgram screen_;
    GlProgram lines_;
    std::unique_ptr<PrimitiveMeshes> meshes_;
    EffectsRenderer effects_;
    RenderTarget target_;
    ShadowMap shadowMap_;
    Light light_;
    GLuint pointArray_ = 0;
    GLuint pointBuffer_ = 0;
    GLuint screenArray_ = 0;
    GLuint lineArray_ = 0;
    GLuint lineBuffer_ = 0;
    std::vector<Vector3> pointPositions_;
    std::vector<LineVertex> lineVertices_;
};

}  // namespace engine
