#pragma once
// The GLSL sources of the world's effects: quads with a colour each, soft at their edges: round
// (puffs, marks, fireballs, smoke) or only across their width (tracers).

namespace engine::shaders {

inline constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inShape;
layout(location = 2) in vec4 inColor;
layout(location = 3) in float inRound;
uniform mat4 uViewProjection;
out vec2 vShape;
out vec4 vColor;
out float vRound;
void main() {
    vShape = inShape;
    vColor = inColor;
    vRound = inRound;
    gl_Position = uViewProjection * vec4(inPosition, 1.0);
})";

// The shape runs from -1 to 1 over the quad; a round quad fades towards its rim, a streak
// towards its two long sides.
inline constexpr const char* kEffectFragment = R"(#version 330 core
in vec2 vShape;
in vec4 vColor;
in float vRound;
out vec4 outColor;
void main() {
    float reach = mix(abs(vShape.y), length(vShape), vRound);
    float fade = 1.0 - smoothstep(0.3, 1.0, reach);
    if (fade <= 0.0) discard;
    outColor = vec4(vColor.rgb, vColor.a * fade);
})";

}  // namespace engine::shaders
