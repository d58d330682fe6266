/*
 * Draws a frame from the live scene objects. Render picks a camera and has PrepareLight fill
 * light_, drawing the sun's shadow map where the quality has one; it then draws sky, meshes,
 * effects, particles, debug lines and the player's weapon into the off-screen target, which
 * ScreenPass puts on the window. The sky and mesh passes read light_, so PrepareLight must come
 * first. Init must have succeeded before Render, and both need the GL context current.
 */
#include "platform/window/SceneRenderer.h"

#include <cmath>
#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/WeaponFigure.h"
#include "platform/kits/MobilePostEffects.h"
#include "platform/scene/Atmosphere.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DebugLines.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/services/QualitySettings.h"
#include "platform/window/SceneShaders.h"
#include "platform/world/WorldLayers.h"

namespace engine {

namespace {

constexpr Color kSky{0.46f, 0.62f, 0.78f, 1.0f};
constexpr Color kParticle{1.0f, 0.78f, 0.45f, 0.8f};
// The sky, the lit program and the shadow map share this one direction, so the visible sun, the
// shading and the shadows agree.
const Vector3 kTowardSun = glm::normalize(Vector3(0.41f, 0.707f, -0.58f));

// Whether `renderer` may shade the square of the shadow map around `eye`: whether its shape,
// taken at most as far across as its scale's diagonal, comes within half a map of that square.
bool NearTheShadowMap(const MeshRenderer& renderer, Vector3 eye) {
    const Transform& place = renderer.transform();
    // A plane mesh reaches 5 from its centre along each side, where the other shapes are about 1
    // across or 2 high. At scale 1, 1, 1 the diagonal is 1.73, so a cube counts as 1.73 and a
    // plane as 8.66.
    const float across = glm::length(place.lossyScale()) * (renderer.shape == PrimitiveType::Plane ? 5.0f : 1.0f);
    const Vector3 away = place.position() - eye;
    // Only the distance over the ground counts, since the map is a square around the eye; a mesh
    // high above it is still taken.
    return std::hypot(away.x, away.z) - across < 1.5f * ShadowMap::kReach;
}

// Whether `renderer` is drawn by a camera of `cullingMask`.
bool Drawn(const MeshRenderer& renderer, int cullingMask) {
    // The mask is shifted as unsigned so that a set top bit is not carried along as a sign. Mask 5
    // (binary 101) draws layers 0 and 2 but not layer 1.
    return renderer.isActiveAndEnabled() && renderer.material.color.a > 0.0f &&
           ((static_cast<unsigned>(cullingMask) >> renderer.gameObject().layer()) & 1u) != 0;
}

// Falls back to the first active camera met when there is no main one. Null when there is none at
// all, and Render then only clears the picture.
const Camera* ViewCamera() {
    if (const Camera* main = Camera::main()) return main;
    const Camera* found = nullptr;
    GameObject::ForEachObjectOfType<Camera>([&found](const Camera& camera) {
        if (found == nullptr && camera.isActiveAndEnabled()) found = &camera;
    });
    return found;
}

Matrix4x4 ViewProjection(const Camera& camera, float aspect) {
    const Transform& eye = camera.transform();
    const Vector3 position = eye.position();
    const Matrix4x4 view = glm::lookAtLH(position, position + eye.forward(), eye.up());
    // Bad clip settings are forced into a usable range: near and far both 0 become 0.001 and
    // 0.011. Equal planes would divide by zero in the projection, and a near plane at 0 would
    // leave no usable depth.
    const float nearPlane = std::max(camera.nearClipPlane, 0.001f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane + 0.01f);
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, nearPlane, farPlane) * view;
}

// Splits the camera's mask in two: the world pass leaves this layer out and the weapon pass draws
// nothing else.
constexpr int kViewModelMask = 1 << WorldLayers::kPlayerWeapons;

// The player's weapon seen from the camera at the view model's own field of view, with clip
// planes for what is within reach of the eye.
Matrix4x4 ViewModelProjection(const Camera& camera, float aspect) {
    const Transform& eye = camera.transform();
    const Matrix4x4 view = glm::lookAtLH(eye.position(), eye.position() + eye.forward(), eye.up());
    return glm::perspectiveLH_NO(glm::radians(WeaponFigure::kFieldOfView), aspect, 0.01f, 5.0f) * view;
}

// A fixed scatter of a particle around its system: a direction and a distance from its index,
// rising and turning slowly with game time.
Vector3 ParticleOffset(int index, float time) {
    const auto seed = static_cast<float>(index);
    const float angle = std::fmod(seed * 2.39996f + time * 0.6f, 6.2831853f);
    const float rise = std::fmod(seed * 0.618034f + time * 0.35f, 1.0f);
    const float radius = 0.15f + 0.6f * std::fmod(seed * 0.3819f, 1.0f);
    return {std::cos(angle) * radius, rise * 1.5f, std::sin(angle) * radius};
}

}  // namespace

Vector3 SceneRenderer::TowardSun() { return kTowardSun; }

// Init can stop before these are made, so names still at 0 are skipped. The context must still be
// current here, also for the members that free their own GL objects afterwards.
SceneRenderer::~SceneRenderer() {
    if (pointBuffer_ != 0) glDeleteBuffers(1, &pointBuffer_);
    if (pointArray_ != 0) glDeleteVertexArrays(1, &pointArray_);
    if (screenArray_ != 0) glDeleteVertexArrays(1, &screenArray_);
    if (lineBuffer_ != 0) glDeleteBuffers(1, &lineBuffer_);
    if (lineArray_ != 0) glDeleteVertexArrays(1, &lineArray_);
}

bool SceneRenderer::Init(std::string& error) {
    // The chain stops at the first failure, so `error` keeps that step's message and none of the
    // buffers below are made.
    if (!lit_.Build(shaders::kLitVertex, shaders::kLitFragment, error) ||
        !sky_.Build(shaders::kScreenVertex, shaders::kSkyFragment, error) ||
        !depth_.Build(shaders::kDepthVertex, shaders::kDepthFragment, error) ||
        !points_.Build(shaders::kPointVertex, shaders::kPointFragment, error) ||
        !screen_.Build(shaders::kScreenVertex, shaders::kScreenFragment, error) ||
        !lines_.Build(shaders::kLineVertex, shaders::kLineFragment, error) || !effects_.Init(error)) {
        return false;
    }
    // Made here rather than with the renderer, because the meshes' constructor already calls GL.
    meshes_ = std::make_unique<PrimitiveMeshes>();
    pointPositions_.reserve(kMaxParticlePoints);
    glGenVertexArrays(1, &pointArray_);
    glBindVertexArray(pointArray_);
    glGenBuffers(1, &pointBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, pointBuffer_);
    // Only reserves the storage; DrawParticles overwrites its start each frame and must never send
    // more than kMaxParticlePoints.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxParticlePoints * sizeof(Vector3)), nullptr,
                 GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    // Stays without attributes: the full-screen passes read no buffer, but a core context draws
    // nothing unless some vertex array is bound.
    glGenVertexArrays(1, &screenArray_);
    InitLineBuffer();
    glBindVertexArray(0);
    return true;
}

// Room for both ends of kMaxLines lines. DrawDebugLines uploads without a count check of its own,
// so this size must cover all that DebugLines can hold.
void SceneRenderer::InitLineBuffer() {
    lineVertices_.reserve(2 * DebugLines::kMaxLines);
    glGenVertexArrays(1, &lineArray_);
    glBindVertexArray(lineArray_);
    glGenBuffers(1, &lineBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(2 * DebugLines::kMaxLines * sizeof(LineVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, color)));
}

void SceneRenderer::Render(glm::ivec2 renderSize, glm::ivec2 windowSize) {
    const Camera* camera = ViewCamera();
    // Comes before the target is bound, because the shadow pass draws elsewhere; the framebuffer
    // and viewport set below then hold for the rest of the view.
    PrepareLight(camera);
    // Without complete off-screen buffers the view is drawn straight to the window, without
    // the post effects, rather than into buffers the driver cannot draw.
    const bool offScreen = target_.Bind(renderSize);
    if (!offScreen) {
        // The aspect and the particles' size below must follow the surface really drawn to.
        renderSize = windowSize;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowSize.x, windowSize.y);
    }
    glClearColor(kSky.r, kSky.g, kSky.b, 1.0f);
    // Done without a camera too, so the frame is then plain sky colour. At quality levels without
    // sun and fog this clear is the whole sky.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera != nullptr) {
        const float aspect = static_cast<float>(renderSize.x) / static_cast<float>(std::max(renderSize.y, 1));
        const Matrix4x4 viewProjection = ViewProjection(*camera, aspect);
        if (light_.quality.sunAndFog) DrawSky(*camera, aspect);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);  // quads and planes are seen from both sides
        // Meshes go first among the depth-tested passes, so that the effects, particles and lines
        // after them are hidden by what stands in front.
        DrawMeshes(viewProjection, camera->cullingMask & ~kViewModelMask);
        effects_.Draw(viewProjection, camera->transform());
        // A twentieth of the picture's height: 54 at 1080 rows, 36 at 720.
        DrawParticles(viewProjection, static_cast<float>(renderSize.y) * 0.05f);
        DrawDebugLines(viewProjection);
        // The player's weapon over the world, at a field of view of its own, never in a wall.
        if ((camera->cullingMask & kViewModelMask) != 0) {
            // The colour stays and only the depth goes, so the weapon's parts hide one another but
            // nothing in the world hides them.
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawMeshes(ViewModelProjection(*camera, aspect), kViewModelMask);
        }
        // ScreenPass does not switch the depth test off itself and counts on it being off.
        glDisable(GL_DEPTH_TEST);
    }
    if (offScreen) ScreenPass(camera, windowSize);
}

void SceneRenderer::PrepareLight(const Camera* camera) {
    light_.quality = RenderQuality::ForLevel(QualitySettings::GetQualityLevel());
    light_.sky = Atmosphere::Current().sky();
    // Set true only at the very end, so each early return leaves the frame without shadows instead
    // of with the last frame's map.
    light_.shadows = false;
    if (camera == nullptr || !light_.quality.sunAndFog) return;
    light_.eye = camera->transform().position();
    // A refusal costs only the shadows: the sun's light, the sky and the fog stay on.
    if (!shadowMap_.Begin(light_.quality.shadowMapSize)) return;
    // Must be set before the casters are drawn, which read it from light_; UseLight later passes
    // the same matrix to the lit program, so lookups land where the depths were written.
    light_.sunViewProjection = shadowMap_.SunViewProjection(light_.eye, kTowardSun);
    DrawShadowCasters(camera->cullingMask);
    light_.shadows = true;
}

// Every solid, lit, visible mesh near the map casts; what glows or lets light through does not.
// The depth is pushed a little away from the sun, so a lit face does not shadow itself.
void SceneRenderer::DrawShadowCasters(int cullingMask) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first number grows with a face's slope as the sun sees it, the second is a constant push
    // for faces square to it.
    glPolygonOffset(2.0f, 4.0f);
    depth_.Use();
    glUniformMatrix4fv(depth_.Uniform("uViewProjection"), 1, GL_FALSE, &light_.sunViewProjection[0][0]);
    const GLint model = depth_.Uniform("uModel");
    GameObject::ForEachObjectOfType<MeshRenderer>([&](const MeshRenderer& renderer) {
        // A material of emission 0.5 or more, or of alpha below 0.9, casts nothing: glass at 0.85
        // is drawn in the view but leaves no shadow.
        if (!Drawn(renderer, cullingMask) || renderer.material.emission >= 0.5f || renderer.material.color.a < 0.9f ||
            !NearTheShadowMap(renderer, light_.eye))
            return;
        const Matrix4x4 world = renderer.transform().localToWorldMatrix();
        glUniformMatrix4fv(model, 1, GL_FALSE, &world[0][0]);
        meshes_->Draw(renderer.shape);
    });
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawSky(const Camera& camera, float aspect) {
    const Transform& eye = camera.transform();
    // Half the view's height at distance 1. A field of view of 60 degrees gives 0.577, and at an
    // aspect of 16:9 the right vector becomes 1.026 long, so forward plus or minus right and up
    // reaches the picture's corners.
    const float spread = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const Vector3 forward = eye.forward();
    const Vector3 right = eye.right() * spread * aspect;
    const Vector3 up = eye.up() * spread;
    // With the test off no depth is written either, so the depth stays as cleared and each mesh
    // can draw over the sky.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    sky_.Use();
    glUniform3f(sky_.Uniform("uForward"), forward.x, forward.y, forward.z);
    glUniform3f(sky_.Uniform("uRight"), right.x, right.y, right.z);
    glUniform3f(sky_.Uniform("uUp"), up.x, up.y, up.z);
    glUniform3f(sky_.Uniform("uZenith"), light_.sky.zenith.r, light_.sky.zenith.g, light_.sky.zenith.b);
    glUniform3f(sky_.Uniform("uHorizon"), light_.sky.horizon.r, light_.sky.horizon.g, light_.sky.horizon.b);
    glUniform3f(sky_.Uniform("uTowardSun"), kTowardSun.x, kTowardSun.y, kTowardSun.z);
    glUniform3f(sky_.Uniform("uSunColor"), light_.sky.sun.r, light_.sky.sun.g, light_.sky.sun.b);
    glBindVertexArray(screenArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneRenderer::DrawMeshes(const Matrix4x4& viewProjection, int cullingMask) {
    // Uniforms go to the program in use, so this precedes them all, including those set in
    // UseLight.
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    UseLight();
    const GLint model = lit_.Uniform("uModel");
    const GLint normalMatrix = lit_.Uniform("uNormalMatrix");
    const GLint color = lit_.Uniform("uColor");
    const GLint offset = lit_.Uniform("uOffset");
    const GLint emission = lit_.Uniform("uEmission");
    const GLint pattern = lit_.Uniform("uPattern");
    const bool surfaces = light_.quality.surfaces;
    GameObject::ForEachObjectOfType<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!Drawn(renderer, cullingMask)) return;
        const Matrix4x4 world = renderer.transform().localToWorldMatrix();
        // Keeps normals square to their surface under uneven scales: with a scale of 2, 1, 1 the
        // normal 1, 1, 0 becomes 0.5, 1, 0, not 2, 1, 0. Its length is not kept.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(world)));
        const Color tint = renderer.material.color;
        const Vector2 shift = renderer.material.mainTextureOffset();
        glUniformMatrix4fv(model, 1, GL_FALSE, &world[0][0]);
        glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, &normals[0][0]);
        glUniform4f(color, tint.r, tint.g, tint.b, tint.a);
        glUniform2f(offset, shift.x, shift.y);
        glUniform1f(emission, renderer.material.emission);
        // Levels without surface patterns send 0 for every material.
        glUniform1i(pattern, surfaces ? static_cast<int>(renderer.material.surface) : 0);
        meshes_->Draw(renderer.shape);
    });
}

// The frame's light on the lit program in use.
void SceneRenderer::UseLight() const {
    glUniform1i(lit_.Uniform("uSunAndFog"), light_.quality.sunAndFog ? 1 : 0);
    glUniform3f(lit_.Uniform("uTowardSun"), kTowardSun.x, kTowardSun.y, kTowardSun.z);
    glUniform3f(lit_.Uniform("uSunColor"), light_.sky.sun.r, light_.sky.sun.g, light_.sky.sun.b);
    glUniform3f(lit_.Uniform("uHorizon"), light_.sky.horizon.r, light_.sky.horizon.g, light_.sky.horizon.b);
    glUniform3f(lit_.Uniform("uEye"), light_.eye.x, light_.eye.y, light_.eye.z);
    // No shadows needs a value of its own, -1, because a filter of 0 already means a single
    // sample.
    glUniform1i(lit_.Uniform("uShadowFilter"), light_.shadows ? light_.quality.shadowFilter : -1);
    glUniformMatrix4fv(lit_.Uniform("uSunViewProjection"), 1, GL_FALSE, &light_.sunViewProjection[0][0]);
    // The width of one shadow texel in world units: the map spans 2 * kReach, so 2048 texels give
    // kReach / 1024. The max avoids a division by zero at levels whose map size is 0.
    glUniform1f(lit_.Uniform("uShadowTexel"),
                2.0f * ShadowMap::kReach / static_cast<float>(std::max(light_.quality.shadowMapSize, 1)));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, light_.shadows ? shadowMap_.depthTexture() : 0);
    glUniform1i(lit_.Uniform("uShadowMap"), 1);
    // Later texture calls that do not choose a unit, such as those in RenderTarget::Make, then
    // leave the shadow map's unit alone.
    glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawParticles(const Matrix4x4& viewProjection, float pointScale) {
    pointPositions_.clear();
    const float time = Time::time();
    GameObject::ForEachObjectOfType<ParticleSystem>([&](const ParticleSystem& system) {
        if (!system.isActiveAndEnabled()) return;
        const Vector3 origin = system.transform().position();
        // The limit is shared by all systems: once the list is full, those later in the walk show
        // fewer particles or none.
        for (int i = 0; i < system.particleCount() && pointPositions_.size() < kMaxParticlePoints; ++i) {
            pointPositions_.push_back(origin + ParticleOffset(i, time));
        }
    });
    if (pointPositions_.empty()) return;
    points_.Use();
    glUniformMatrix4fv(points_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1f(points_.Uniform("uPointScale"), pointScale);
    glUniform4f(points_.Uniform("uColor"), kParticle.r, kParticle.g, kParticle.b, kParticle.a);
    glEnable(GL_PROGRAM_POINT_SIZE);
    // Particles are tested against the scene's depth but write none, so they neither cut holes in
    // one another nor hide the debug lines drawn next.
    glDepthMask(GL_FALSE);
    glBindVertexArray(pointArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pointBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(pointPositions_.size() * sizeof(Vector3)),
                    pointPositions_.data());
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(pointPositions_.size()));
    // Clearing the depth obeys this mask too; left off, the clear before the weapon and the next
    // frame's would do nothing.
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawDebugLines(const Matrix4x4& viewProjection) {
    lineVertices_.clear();
    for (const DebugLine& line : DebugLines::Get().lines()) {
        // GL_LINES takes vertices in pairs, so both ends are added together, each with the line's
        // colour: 3 lines make 6 vertices.
        lineVertices_.push_back({line.from, line.color});
        lineVertices_.push_back({line.to, line.color});
    }
    if (lineVertices_.empty()) return;
    lines_.Use();
    glUniformMatrix4fv(lines_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(lineArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(lineVertices_.size() * sizeof(LineVertex)),
                    lineVertices_.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lineVertices_.size()));
}

void SceneRenderer::ScreenPass(const Camera* camera, glm::ivec2 windowSize) {
    // The effects sit on the camera's rig: the camera's object or one above it.
    const MobilePostEffects* effects = camera != nullptr ? camera->GetComponentInParent<MobilePostEffects>() : nullptr;
    // A rig without effects falls back to any found in the scene. If the one chosen is disabled,
    // the next line drops it and no other is looked for.
    if (effects == nullptr) effects = GameObject::FindObjectOfType<MobilePostEffects>();
    if (effects != nullptr && !effects->isActiveAndEnabled()) effects = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    // The picture must replace the window's pixels; blended, the alpha left in the target would
    // mix in what was there before.
    glDisable(GL_BLEND);
    screen_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.colorTexture());
    glUniform1i(screen_.Uniform("uScene"), 0);
    // Saturation counts only while image filtering is on; the vignette has its own switch. With no
    // effects all three values are 0.
    const bool filtering = effects != nullptr && effects->imageFiltering;
    glUniform1f(screen_.Uniform("uSaturation"), filtering ? effects->saturation : 0.0f);
    glUniform1f(screen_.Uniform("uVignette"), effects != nullptr && effects->vignette ? 1.0f : 0.0f);
    glUniform1f(screen_.Uniform("uVignetteSoftness"), effects != nullptr ? effects->vignetteSoftness : 0.0f);
    glBindVertexArray(screenArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
