#pragma once
// Shader sources. "#version 330 core" with nothing GLSL ES 3.00 lacks, so a GLES port only
// swaps the version line and adds a precision statement.

namespace engine::gl_shaders {

inline constexpr int kMaxLocalLights = 4;
// A spot's edge fades out over 1 / this in the cosine of the angle off its axis.
inline constexpr float kConeSharpness = 12.5f;

// Scene shaders come in builds: without local lights (daylight; the sun is lit per vertex, exact
// for flat faces, so pixels cost little) and with LOCAL_LIGHTS = 1 … 4 for lamps and headlights.
// The light count is a constant so the loop unrolls: software rasterisers otherwise run a
// dynamic loop at least once and gather the uniform arrays lane by lane. Each build prefixes its
// own "#version" and "#define" lines. Unlit batches never use the lit builds.
// For the same reason the texture fetch (TEXTURED) and the fog formula (FOG_MODE 0 … 3) are
// chosen at build time: a branch on a uniform still runs both sides, a texture fetch and two exp
// on every pixel.
inline constexpr const char* kSceneVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uUnlit;
// Per-face and per-instance values are flat: the rasteriser then has nothing to interpolate.
#ifdef LOCAL_LIGHTS
// uLightDir: the axis and the cosine of the cone's half angle, both times the sharpness of the
// cone's edge. Per light, vToLight: xyz the way to the light, w the distance along the axis.
// Both, like vFacing, are linear over a face, so the rasteriser interpolates them exactly and
// the pixel shader keeps only what is not linear: the distance and its inverse.
uniform vec4 uLightPos[LOCAL_LIGHTS];
uniform vec4 uLightDir[LOCAL_LIGHTS];
out vec4 vBase;
flat out vec3 vSun;
out vec4 vToLight[LOCAL_LIGHTS];
out vec4 vFacing;  // normal · way to the light, per light
#else
out vec4 vLit;
#endif
flat out vec3 vEmission;
out vec2 vUv;
out float vDepth;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(m) * aNormal);
    vec4 base = aColor * iColor;
    vec3 sun = uUnlit > 0.5 ? vec3(1.0) : uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
#ifdef LOCAL_LIGHTS
    vBase = base;
    vSun = sun;
    vFacing = vec4(0.0);
    for (int i = 0; i < LOCAL_LIGHTS; ++i) {
        vec3 L = uLightPos[i].xyz - w.xyz;
        vToLight[i] = vec4(L, -dot(L, uLightDir[i].xyz));
        vFacing[i] = dot(n, L);
    }
#else
    vLit = vec4(base.rgb * sun, base.a);
#endif
    vEmission = iEmission.rgb;
    vUv = aUv;
    // View depth is linear across a triangle, so interpolating it is exact even on long road pieces.
    vDepth = -(uView * w).z;
    gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kSceneFs = R"(
flat in vec3 vEmission;
in vec2 vUv;
in float vDepth;
#ifdef LOCAL_LIGHTS
in vec4 vBase;
flat in vec3 vSun;
in vec4 vToLight[LOCAL_LIGHTS];
in vec4 vFacing;
uniform vec4 uLightPos[LOCAL_LIGHTS];
uniform vec4 uLightDir[LOCAL_LIGHTS];
uniform vec3 uLightColor[LOCAL_LIGHTS];
#else
in vec4 vLit;
#endif
uniform vec3 uFogParams;
uniform vec3 uFogColor;
uniform sampler2D uTex;
out vec4 fragColor;
float fogFactor(float d) {
#if FOG_MODE == 1
    return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 0.001), 0.0, 1.0);
#elif FOG_MODE == 2
    return clamp(exp(-uFogParams.x * d), 0.0, 1.0);
#elif FOG_MODE == 3
    float k = uFogParams.x * d;
    return clamp(exp(-k * k), 0.0, 1.0);
#else
    return 1.0;
#endif
}
void main() {
#ifdef TEXTURED
    vec4 t = texture(uTex, vUv);
#else
    vec4 t = vec4(1.0);
#endif
#ifdef LOCAL_LIGHTS
    vec4 vLit = vec4(vBase.rgb * vSun, vBase.a);
    vec3 c = vLit.rgb * t.rgb;
    {
        vec3 light = vec3(0.0);
        for (int i = 0; i < LOCAL_LIGHTS; ++i) {
            float d2 = max(dot(vToLight[i].xyz, vToLight[i].xyz), 1e-8);
            float inv = inversesqrt(d2);
            float att = clamp(1.0 - d2 * inv * uLightPos[i].w, 0.0, 1.0);
            float cone = clamp(vToLight[i].w * inv - uLightDir[i].w, 0.0, 1.0);
            light += uLightColor[i] * (att * att * cone * (0.35 + 0.65 * max(vFacing[i] * inv, 0.0)));
        }
        c += vBase.rgb * t.rgb * light;
    }
#else
    vec3 c = vLit.rgb * t.rgb;
#endif
    c += vEmission;
#if FOG_MODE == 0
    fragColor = vec4(c, vLit.a * t.a);
#else
    fragColor = vec4(mix(uFogColor, c, fogFactor(vDepth)), vLit.a * t.a);
#endif
}
)";

// Sky behind everything: a vertical gradient from the horizon's colour (below 0.1875 of the
// height) to the top's (above 0.8125), as three bands across the screen whose corners carry the
// colours; a colour per corner costs a software rasteriser half of what working out the
// gradient per pixel does.
inline constexpr const char* kSkyVs = R"(#version 330 core
uniform vec4 uTop;
uniform vec4 uHorizon;
out vec4 vColor;
void main() {
    const float rows[4] = float[4](-1.0, -0.625, 0.625, 1.0);
    // Two triangles a band, clockwise on screen like the meshes, so they survive back-face culling.
    const ivec2 corners[6] = ivec2[6](ivec2(0, 0), ivec2(0, 1), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(1, 0));
    ivec2 c = corners[gl_VertexID % 6];
    int row = gl_VertexID / 6 + c.y;
    vColor = row <= 1 ? uHorizon : uTop;
    gl_Position = vec4(float(c.x * 2 - 1), rows[row], 1.0, 1.0);  // on the far plane: only uncovered pixels pass
}
)";

inline constexpr const char* kSkyFs = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The scaled 3D view stretched over the window: one triangle past the screen's corners.
inline constexpr const char* kUpscaleVs = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

inline constexpr const char* kUpscaleFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// Quads with colour and uv: particles, 3D text, flares and the UI, one build per MODE: 0 solid
// colour, 1 font atlas (alpha in red), 2 RGBA texture, 3 soft round sprite, 4 a letter's outline. One build for all
// would sample both textures and shape the disc for every pixel.
inline constexpr const char* kQuadVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec2 aStep;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
#if MODE == 4
flat out vec4 vBox;
flat out vec2 vStep;
#endif
void main() {
    vUv = aUv;
    vColor = aColor;
#if MODE == 4
    vBox = aBox;
    vStep = aStep;
#endif
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kQuadFs = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
#if MODE == 4
flat in vec4 vBox;
flat in vec2 vStep;
// The letter's coverage at `uv`, nothing outside its own rectangle of the atlas.
float cover(vec2 uv) {
    vec2 inside = step(vBox.xy, uv) * step(uv, vBox.zw);
    return texture(uTex, uv).r * inside.x * inside.y;
}
#endif
void main() {
    vec4 c = vColor;
#if MODE == 4
    // As if the letter were laid eight times around itself in the edge's colour: what is left
    // uncovered is the product of what each copy leaves.
    const vec2 around[8] = vec2[8](vec2(1.0, 0.0), vec2(-1.0, 0.0), vec2(0.0, 1.0), vec2(0.0, -1.0),
                                   vec2(0.7, 0.7), vec2(-0.7, 0.7), vec2(0.7, -0.7), vec2(-0.7, -0.7));
    float left = 1.0;
    for (int i = 0; i < 8; ++i) left *= 1.0 - c.a * cover(vUv - around[i] * vStep);
    c.a = 1.0 - left;
#elif MODE == 3
    float d = length(vUv * 2.0 - 1.0);
    c.a *= clamp(1.0 - d, 0.0, 1.0);
#elif MODE == 2
    c *= texture(uTex, vUv);
#elif MODE == 1
    c.a *= texture(uTex, vUv).r;
#endif
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

}  // namespace engine::gl_shaders
