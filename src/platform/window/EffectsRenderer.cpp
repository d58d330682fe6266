/*
 * Draws the live marks, puffs, blasts and tracers of WorldEffects as quads rebuilt on each Draw.
 * The Collect methods turn each effect's age into positions, sizes and alphas and fill two
 * batches: blended_ for what covers the scene, glowing_ for what adds light to it. Draw then
 * uploads and draws them in turn through one shared vertex buffer. Init must succeed before Draw,
 * and Draw must store the eye's position and axes before anything is collected. The pieces' spread
 * comes from their index, not from random numbers, so an effect keeps its shape from frame to
 * frame.
 */
#include "platform/window/EffectsRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/scene/WorldEffects.h"
#include "platform/window/EffectsShaders.h"

namespace engine {

namespace {

constexpr Color kTracer{1.0f, 0.9f, 0.55f};
constexpr Color kDust{0.62f, 0.57f, 0.48f};
constexpr Color kBlood{0.7f, 0.03f, 0.03f};
constexpr Color kMark{0.06f, 0.05f, 0.04f};
constexpr Color kFlash{1.0f, 0.96f, 0.8f};
constexpr Color kFireball{1.0f, 0.48f, 0.1f};
constexpr Color kSmoke{0.34f, 0.33f, 0.32f};

// A tracer is about this share of its distance from the eye wide (a pixel or two at any range),
// never thinner than the floor.
constexpr float kTracerWidthShare = 0.004f;
constexpr float kTracerLeastWidth = 0.004f;
constexpr float kMarkRadius = 0.05f;
constexpr float kMarkLift = 0.01f;       // off its surface, so the surface does not hide it
constexpr float kMarkFadeShare = 0.25f;  // of its life, at its end
constexpr int kPuffDiscs = 3;
constexpr int kFireballLobes = 4;
constexpr int kSmokeClouds = 8;
constexpr float kSmokeStart = 0.1f;  // seconds after the blast
constexpr float kGoldenTurn = 2.39996f;
// In the order Quad expects its corners, going round the quad.
constexpr std::array<Vector2, 4> kCornerShapes{Vector2(-1.0f, -1.0f), Vector2(1.0f, -1.0f), Vector2(1.0f, 1.0f),
                                               Vector2(-1.0f, 1.0f)};

// Two unit vectors along a surface facing `normal`.
std::array<Vector3, 2> SurfaceAxes(Vector3 normal) {
    // A normal near vertical is almost parallel to the y axis, and their cross product would be
    // too short to normalize. For (0, 1, 0) the x axis is used instead, giving (0, 0, -1) and (-1,
    // 0, 0).
    const Vector3 other = std::abs(normal.y) < 0.9f ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 first = glm::normalize(glm::cross(normal, other));
    // Already of unit length, provided the normal is.
    return {first, glm::cross(normal, first)};
}

// A fixed spot for the `index`th piece of an effect: a direction in the plane of `axes`.
Vector3 Scatter(const std::array<Vector3, 2>& axes, int index) {
    // About 137.5 degrees a step, so successive pieces spread round the circle without lining up.
    const float angle = kGoldenTurn * static_cast<float>(index);
    return axes[0] * std::cos(angle) + axes[1] * std::sin(angle);
}

// 0..1 for the `index`th piece, fixed for the piece.
float PieceShare(int index) { return std::fmod(static_cast<float>(index) * 0.618034f + 0.31f, 1.0f); }

}  // namespace

EffectsRenderer::~EffectsRenderer() {
    // A zero name means Init never made the object, and then GL is not called at all. Otherwise
    // the GL context must still be current here.
    if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
}

bool EffectsRenderer::Init(std::string& error) {
    if (!program_.Build(shaders::kEffectVertex, shaders::kEffectFragment, error)) return false;
    // The capacity is also the limit that Quad checks, so the batches do not reallocate while
    // drawing.
    blended_.vertices.reserve(6 * kMaxQuads);
    glowing_.vertices.reserve(6 * kMaxQuads);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(6 * kMaxQuads * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    // The vertex array records the buffer bound at this moment, so the binding above has to come
    // first. Index and size must agree with the vertex shader's inputs.
    const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, shape));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 1, offsetof(Vertex, round));
    glBindVertexArray(0);
    return true;
}

void EffectsRenderer::Batch::Quad(const std::array<Vector3, 4>& corners, Color color, bool round) {
    // A full batch drops further quads silently; those collected first win.
    if (vertices.size() + 6 > vertices.capacity()) return;
    const float shape = round ? 1.0f : 0.0f;
    // Two triangles sharing the diagonal from corner 0 to corner 2, so corners not given in order
    // round the edge would make a folded shape.
    for (const std::size_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        vertices.push_back({corners[corner], kCornerShapes[corner], color, shape});
}

void EffectsRenderer::Draw(const Matrix4x4& viewProjection, const Transform& eye) {
    eyePosition_ = eye.position();
    eyeRight_ = eye.right();
    eyeUp_ = eye.up();
    // Clearing keeps the reserved capacity.
    blended_.vertices.clear();
    glowing_.vertices.clear();
    const double now = Time::timeAsDouble();
    // Within a batch the order of collection is the order of drawing, with no sorting by distance:
    // marks lie under puffs, and puffs under smoke.
    CollectMarks(now);
    CollectPuffs(now);
    CollectBlasts(now);
    CollectTracers(now);
    if (blended_.vertices.empty() && glowing_.vertices.empty()) return;

    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Effects leave the depth buffer alone, so one translucent quad does not cut out another drawn
    // behind it later.
    glDepthMask(GL_FALSE);
    // Drawn with the blend function in force on entry; Draw sets none before this.
    Upload(blended_);
    // Additive: overlapping glows brighten one another, and their order among themselves does not
    // matter.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    Upload(glowing_);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void EffectsRenderer::Upload(const Batch& batch) const {
    if (batch.vertices.empty()) return;
    // Both batches start at offset 0. The second may overwrite the first because GL carries out
    // commands in order, and the first has been drawn by then.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)),
                    batch.vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

void EffectsRenderer::Billboard(Batch& batch, Vector3 centre, float radius, Color color) const {
    // Built on the eye's own axes, so the disc is parallel to the view plane wherever it stands.
    const Vector3 right = eyeRight_ * radius;
    const Vector3 up = eyeUp_ * radius;
    batch.Quad({centre - right - up, centre + right - up, centre + right + up, centre - right + up}, color, true);
}

void EffectsRenderer::CollectMarks(double now) {
    WorldEffects::Get().marks().ForEachLive(now, [this](const WorldEffects::Mark& mark, float share) {
        const auto axes = SurfaceAxes(mark.normal);
        const Vector3 centre = mark.position + mark.normal * kMarkLift;
        const Vector3 a = axes[0] * kMarkRadius;
        const Vector3 b = axes[1] * kMarkRadius;
        // Here share runs from 0 at birth to 1 at the end of life. Alpha stays 0.85 until share
        // 0.75, then falls evenly: at 0.875 it is 0.425.
        const float alpha = 0.85f * std::clamp((1.0f - share) / kMarkFadeShare, 0.0f, 1.0f);
        blended_.Quad({centre - a - b, centre + a - b, centre + a + b, centre - a + b}, kMark.WithAlpha(alpha), true);
    });
}

// A puff blows out of the surface and thins: a few discs that drift apart and grow.
void EffectsRenderer::CollectPuffs(double now) {
    WorldEffects::Get().puffs().ForEachLive(now, [this](const WorldEffects::Puff& puff, float share) {
        const bool blood = puff.kind == WorldEffects::PuffKind::Blood;
        const Color color = blood ? kBlood : kDust;
        const auto axes = SurfaceAxes(puff.normal);
        // Squared, so most of the fading comes early: halfway through its life a dust puff is down
        // from 0.75 to about 0.19.
        const float thinning = (1.0f - share) * (1.0f - share);
        for (int i = 0; i < kPuffDiscs; ++i) {
            // Later discs run further ahead: the third starts at 0.09 and ends at 0.72, the first
            // goes from 0.05 to 0.4. The sideways drift starts from zero.
            const float out = (0.05f + 0.35f * share) * (1.0f + 0.4f * static_cast<float>(i));
            const Vector3 centre = puff.position + puff.normal * out + Scatter(axes, i) * (0.12f * share);
            const float radius = (0.08f + 0.25f * share) * (1.0f - 0.15f * static_cast<float>(i));
            Billboard(blended_, centre, radius, color.WithAlpha((blood ? 0.9f : 0.75f) * thinning));
        }
    });
}

// A blast: a white-yellow flash at once, an orange fireball that swells and fades within
// 0.6 s, and grey smoke that rises, spreads and thins for the rest of its life.
void EffectsRenderer::CollectBlasts(double now) {
    WorldEffects::Get().blasts().ForEachLive(now, [this](const WorldEffects::BlastCloud& blast, float share) {
        // Back from a share of life to seconds, since the blast's stages are timed in seconds.
        const auto age = static_cast<float>(share * WorldEffects::kBlastSeconds);
        // Pieces spread level with the world's x and z axes, whatever surface the blast was on.
        const std::array<Vector3, 2> ground{Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)};
        if (age > kSmokeStart) {
            // Smoke reaches full strength 0.4 s after the blast; at 0.25 s it is at half. This
            // keeps it from popping in over the fireball.
            const float fadeIn = std::min((age - kSmokeStart) / 0.3f, 1.0f);
            const float thinning = std::pow(1.0f - share, 1.5f);
            for (int i = 0; i < kSmokeClouds; ++i) {
                const float piece = PieceShare(i);
                // Each cloud's piece value sets its own distance, climb, shade and size. Cloud 0
                // has 0.31, so it drifts from about 0.68 to 1.68 sideways and climbs from 0.8 to
                // 4.22.
                const Vector3 centre = blast.centre + Scatter(ground, i) * (0.4f + 0.9f * piece + 1.0f * share) +
                                       Vector3(0.0f, 0.8f + 4.0f * share * (0.7f + 0.5f * piece), 0.0f);
                const float shade = 0.85f + 0.3f * piece;
                const Color grey{kSmoke.r * shade, kSmoke.g * shade, kSmoke.b * shade, 0.75f * fadeIn * thinning};
                Billboard(blended_, centre, 1.0f + 1.8f * share + 0.4f * piece, grey);
            }
        }
        const auto fireballSeconds = static_cast<float>(WorldEffects::kFireballSeconds);
        if (age < fireballSeconds) {
            const float swell = age / fireballSeconds;
            const float fade = std::pow(1.0f - swell, 1.5f);
            for (int i = 0; i < kFireballLobes; ++i) {
                const Vector3 centre = blast.centre + Vector3(0.0f, 0.4f, 0.0f) +
                                       Scatter(ground, i) * (0.5f * (0.3f + swell)) +
                                       Vector3(0.0f, 0.6f * swell * PieceShare(i), 0.0f);
                // The square root makes the growth fast at first: a quarter of the way through,
                // the radius is already 2.1 of its final 3.2.
                Billboard(glowing_, centre, 1.0f + 2.2f * std::sqrt(swell), kFireball.WithAlpha(0.9f * fade));
            }
        }
        const auto flashSeconds = static_cast<float>(WorldEffects::kFlashSeconds);
        // Overlaps the fireball's start instead of replacing it; both glow, so their light adds
        // up.
        if (age < flashSeconds) {
            const float spread = age / flashSeconds;
            Billboard(glowing_, blast.centre + Vector3(0.0f, 1.0f, 0.0f), 2.5f + 3.5f * spread,
                      kFlash.WithAlpha(1.0f - spread));
        }
    });
}

// A bright streak along the shot, about as wide on screen near and far, fading over its life.
void EffectsRenderer::CollectTracers(double now) {
    WorldEffects::Get().tracers().ForEachLive(now, [this](const WorldEffects::Tracer& tracer, float share) {
        const Vector3 along = tracer.to - tracer.from;
        // Perpendicular to both the shot and the line of sight, which turns the flat streak
        // towards the eye.
        Vector3 side = glm::cross(along, tracer.from - eyePosition_);
        // The product vanishes when the eye is in line with the shot; the eye's up axis then gives
        // a usable side.
        if (glm::length(side) < 1.0e-6f) side = glm::cross(along, eyeUp_);
        // Still nothing for a shot of no length or one along that axis. The return leaves the
        // lambda, so only this tracer is skipped.
        if (glm::length(side) < 1.0e-6f) return;
        side = glm::normalize(side);
        const auto halfWidth = [this](Vector3 point) {
            // Each end gets its own width: 10 units away it is 0.04 across, and nearer than 1 unit
            // the floor of 0.004 holds.
            return 0.5f * std::max(kTracerLeastWidth, kTracerWidthShare * glm::length(point - eyePosition_));
        };
        const Vector3 near = side * halfWidth(tracer.from);
        const Vector3 far = side * halfWidth(tracer.to);
        glowing_.Quad({tracer.from - near, tracer.to - far, tracer.to + far, tracer.from + near},
                      kTracer.WithAlpha(1.0f - share), false);
    });
}

}  // namespace engine
