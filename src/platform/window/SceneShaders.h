#pragma once
// The GLSL sources of the 3D view: lit primitives, particles as points, and the screen pass.

namespace engine::shaders {

inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = normalize(uNormalMatrix * inNormal);
    vUv = inUv;
    gl_Position = uViewProjection * uModel * vec4(inPosition, 1.0);
})";

// Light from above and behind the viewer's usual heading, a sky-and-ground ambient, and a
// checker of the main texture shifted by its offset, so scrolling surfaces visibly move; an
// emissive surface shows its colour unlit.
inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec2 uOffset;
uniform float uEmission;
out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, normalize(vec3(0.35, 0.85, -0.4))), 0.0);
    float ambient = mix(0.35, 0.55, n.y * 0.5 + 0.5);
    vec2 cell = floor((vUv + uOffset) * 4.0);
    float checker = mod(cell.x + cell.y, 2.0) < 1.0 ? 1.0 : 0.9;
    vec3 lit = uColor.rgb * (ambient + 0.65 * sun) * checker;
    outColor = vec4(mix(lit, uColor.rgb, clamp(uEmission, 0.0, 1.0)), uColor.a);
})";

inline constexpr const char* kPointVertex = R"(#version 330 core
layout(location = 0) in vec3 inPosition;
uniform mat4 uViewProjection;
uniform float uPointScale;
void main() {
    gl_Position = uViewProjection * vec4(inPosition, 1.0);
    gl_PointSize = clamp(uPointScale / max(gl_Position.w, 0.1), 1.0, 48.0);
})";

inline constexpr const char* kPointFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 outColor;
void main() {
    vec2 d = gl_PointCoord - vec2(0.5);
    float fade = 1.0 - smoothstep(0.2, 0.5, length(d));
    outColor = vec4(uColor.rgb, uColor.a * fade);
})";

// The debug view's lines, each vertex with its own colour.
inline constexpr const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = inColor;
    gl_Position = uViewProjection * vec4(inPosition, 1.0);
})";

inline constexpr const char* kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
})";

// One triangle over the whole screen, its corners made from the vertex index.
inline constexpr const char* kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

// Saturation is an adjustment around 0 (-1 grey); the vignette darkens the corners, over a
// wider band the softer it is.
inline constexpr const char* kScreenFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform float uSaturation;
uniform float uVignette;
uniform float uVignetteSoftness;
out vec4 outColor;
void main() {
    vec3 c = texture(uScene, vUv).rgb;
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    c = clamp(mix(vec3(luma), c, 1.0 + uSaturation), 0.0, 1.0);
    float edge = length(vUv - vec2(0.5)) * 1.41421;
    float band = mix(0.05, 0.9, clamp(uVignetteSoftness, 0.0, 1.0));
    c *= mix(1.0, 1.0 - smoothstep(1.0 - band, 1.0, edge), uVignette);
    outColor = vec4(c, 1.0);
})";

}  // namespace engine::shaders
