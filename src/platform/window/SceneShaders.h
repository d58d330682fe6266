#pragma once
// The GLSL sources of the 3D view: lit primitives, the sky, the sun's depth pass, particles as
// points, and the screen pass.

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
out vec3 vWorld;
void main() {
    vNormal = normalize(uNormalMatrix * inNormal);
    vUv = inUv;
    vec4 world = uModel * vec4(inPosition, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
})";

// Two ways of light. The flat one (the lowest quality, the window's first look): a fixed light
// from above and behind the viewer's usual heading, a sky-and-ground ambient, a faint checker of
// the main texture on every surface, no fog. The sun's: an ambient near a third, the sun's colour
// on the faces it reaches and is not shadowed from (a filtered shadow map), the materials'
// patterns, fog into the horizon's colour from 40 m, and the checker only on surfaces that
// scroll, so they visibly move. Either way an emissive surface shows its own colour unlit, under
// the sun's light only lightly fogged.
inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec2 uOffset;
uniform float uEmission;
uniform int uPattern;
uniform bool uSunAndFog;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uHorizon;
uniform vec3 uEye;
uniform int uShadowFilter;
uniform sampler2DShadow uShadowMap;
uniform mat4 uSunViewProjection;
uniform float uShadowTexel;
out vec4 outColor;

const float kFogStart = 40.0;
const float kFogDensity = 0.011;

// A hash of a cell by multiplies and fractions alone (the software renderer's sine is dear).
float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), u.x),
               u.y);
}
// The world position across the face the normal leaves, in metres (up the wall is y).
vec2 FaceCoords(vec3 n) {
    vec3 a = abs(n);
    if (a.y >= a.x && a.y >= a.z) return vWorld.xz;
    return a.x >= a.z ? vWorld.zy : vWorld.xy;
}
vec3 Patterned(vec3 base, vec3 n) {
    vec2 f = FaceCoords(n);
    if (uPattern == 1) {
        float v = 0.65 * Noise(f * 0.3) + 0.35 * Noise(f * 2.3);
        return base * (0.78 + 0.4 * v);
    }
    if (uPattern == 2) {
        vec2 t = fract(f + vec2(0.5 * floor(f.y), 0.0));
        float joint = step(0.04, t.x) * step(0.06, t.y);
        return base * (0.9 + 0.14 * Hash(floor(f + vec2(0.5 * floor(f.y), 0.0)))) * mix(0.62, 1.0, joint);
    }
    if (uPattern == 3) return base * (0.8 + 0.2 * abs(fract(f.x * 2.0) - 0.5) * 2.0);
    if (uPattern == 4) {
        float b = f.y * 4.0;
        float seam = smoothstep(0.0, 0.07, fract(b)) * smoothstep(1.0, 0.93, fract(b));
        float grain = Noise(vec2(f.x * 1.2 + floor(b) * 7.0, fract(b) * 3.0));
        return base * (0.84 + 0.16 * Hash(vec2(floor(b), 3.0))) * (0.9 + 0.16 * grain) * mix(0.5, 1.0, seam);
    }
    if (uPattern == 5 && abs(n.y) < 0.5 && abs(vUv.y - 0.5) < 0.13) {
        bool yellow = fract(vUv.x * 14.0 + vUv.y * 3.0) < 0.5;
        return yellow ? vec3(0.95, 0.72, 0.08) : vec3(0.06, 0.06, 0.05);
    }
    if (uPattern == 6) {
        vec2 d = abs(vUv - 0.5);
        if ((d.x < 0.11 && d.y < 0.32) || (d.x < 0.32 && d.y < 0.11)) return vec3(0.1, 0.62, 0.2);
    }
    return base;
}
float SunShadow(vec3 n) {
    if (uShadowFilter < 0) return 1.0;
    vec4 p = uSunViewProjection * vec4(vWorld + n * uShadowTexel * 1.5, 1.0);
    vec3 s = p.xyz / p.w * 0.5 + 0.5;
    float edge = max(abs(s.x - 0.5), abs(s.y - 0.5)) * 2.0;
    if (edge >= 1.0 || s.z >= 1.0) return 1.0;
    vec2 texel = vec2(1.0 / float(textureSize(uShadowMap, 0).x));
    float sum = 0.0;
    for (int x = -uShadowFilter; x <= uShadowFilter; ++x) {
        for (int y = -uShadowFilter; y <= uShadowFilter; ++y)
            sum += texture(uShadowMap, vec3(s.xy + vec2(x, y) * texel, s.z - 0.0004));
    }
    float side = float(2 * uShadowFilter + 1);
    return mix(sum / (side * side), 1.0, smoothstep(0.85, 1.0, edge));
}
void main() {
    vec3 n = normalize(vNormal);
    float glow = clamp(uEmission, 0.0, 1.0);
    vec2 cell = floor((vUv + uOffset) * 4.0);
    bool dark = mod(cell.x + cell.y, 2.0) >= 1.0;
    if (!uSunAndFog) {
        float light = max(dot(n, normalize(vec3(0.35, 0.85, -0.4))), 0.0);
        float ambient = mix(0.35, 0.55, n.y * 0.5 + 0.5);
        vec3 plain = uColor.rgb * (ambient + 0.65 * light) * (dark ? 0.9 : 1.0);
        outColor = vec4(mix(plain, uColor.rgb, glow), uColor.a);
        return;
    }
    vec3 base = Patterned(uColor.rgb * (dark && uOffset != vec2(0.0) ? 0.9 : 1.0), n);
    float sun = max(dot(n, uTowardSun), 0.0);
    if (sun > 0.0) sun *= SunShadow(n);
    float ambient = mix(0.28, 0.38, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient + 0.8 * uSunColor * sun);
    float fog = 1.0 - exp(-max(length(vWorld - uEye) - kFogStart, 0.0) * kFogDensity);
    vec3 c = mix(lit, uColor.rgb, glow);
    outColor = vec4(mix(c, uHorizon, fog * (1.0 - 0.7 * glow)), uColor.a);
})";

// The sky behind everything: the horizon's colour rising into the zenith's, a glow round the
// sun, and below the horizon a slightly darker haze.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
out vec4 outColor;
void main() {
    vec2 ndc = vUv * 2.0 - 1.0;
    vec3 dir = normalize(uForward + ndc.x * uRight + ndc.y * uUp);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uZenith, pow(dir.y, 0.55)) : uHorizon * mix(1.0, 0.88, min(-dir.y * 4.0, 1.0));
    float toward = max(dot(dir, uTowardSun), 0.0);
    c += uSunColor * (pow(toward, 600.0) * 0.8 + pow(toward, 12.0) * 0.18);
    outColor = vec4(min(c, vec3(1.0)), 1.0);
})";

// The depth of every caster as the sun sees it.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 inPosition;
uniform mat4 uViewProjection;
uniform mat4 uModel;
void main() {
    gl_Position = uViewProjection * uModel * vec4(inPosition, 1.0);
})";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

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
