/*
 * GLSL text for the renderer's passes, held as vertex and fragment pairs that share varyings by
 * name: scene, outline, sky, particles and UI. In the scene pair, #ifdef blocks pick the variant,
 * so both stages must be compiled with the same defines. The scene, outline and sky vertex stages
 * share one numbering of attribute locations, while particles and UI use another, so a vertex
 * array set up for one group does not fit the other. Scene fragments and particles fade towards
 * the fog colour by their distance from ws_camPos.
 */
#pragma once
// Shader sources. Written for GLSL 3.30 and GLSL ES 3.00 alike: float literals everywhere,
// explicit locations, no features outside the ES subset. The header line (#version and
// precision) and the variant #defines are prepended when compiling.
//
// Uniforms named "ws_..." are set by the renderer; every other uniform is a parameter
// looked up by name in the material and then in the global shader parameters, so scenery
// shaders read "AGW_WindAmplitude" and friends directly.

namespace ws::glsl {

// Places a vertex by its part, then the model, then the wind, so v_worldPos already includes the
// sway; the normal is not bent by it. The part index is clamped to 0..5, the size of ws_parts, and
// with ws_partCount 0 the part is the identity. The sway weight is alpha to the power 1 +
// stiffness: alpha 0.5 at stiffness 1 moves a quarter as far as the tip. A wind direction of
// almost zero length falls back to +X, which avoids a division by zero.
inline constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in float a_part;
uniform mat4 ws_model;
uniform mat4 ws_viewProj;
uniform mat3 ws_normalMat;
uniform float ws_time;
// Rigid moving parts of one mesh: each vertex follows the part a_part names.
uniform mat4 ws_parts[6];
uniform int ws_partCount;
#ifdef VEGETATION
uniform float AGW_WindToggle;
uniform vec4 AGW_WindDirection;
#ifdef GRASS
uniform float AGW_WindGrassAmplitude;
uniform float AGW_WindGrassSpeed;
uniform float AGW_WindGrassScale;
uniform float AGW_WindGrassStiffness;
#else
uniform float AGW_WindAmplitude;
uniform float AGW_WindSpeed;
uniform float AGW_WindScale;
uniform float AGW_WindTreeStiffness;
#endif
#endif
out vec3 v_worldPos;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
void main() {
  mat4 part = mat4(1.0);
  if (ws_partCount > 0) part = ws_parts[int(clamp(a_part, 0.0, 5.0))];
  vec4 wp = ws_model * (part * vec4(a_pos, 1.0));
#ifdef VEGETATION
#ifdef GRASS
  float amp = AGW_WindGrassAmplitude * 0.4;
  float speed = AGW_WindGrassSpeed;
  float scale = AGW_WindGrassScale;
  float stiff = AGW_WindGrassStiffness;
#else
  float amp = AGW_WindAmplitude;
  float speed = AGW_WindSpeed;
  float scale = AGW_WindScale;
  float stiff = AGW_WindTreeStiffness;
#endif
  // Colour alpha is the sway weight: 0 at the root, 1 at the tips.
  vec3 dir = AGW_WindDirection.xyz;
  float dl = length(dir);
  dir = dl > 0.0001 ? dir / dl : vec3(1.0, 0.0, 0.0);
  float w = pow(clamp(a_color.a, 0.0, 1.0), 1.0 + stiff);
  float phase = (wp.x + wp.z) * scale * 0.1;
  float gust = 0.6 + 0.4 * sin(ws_time * speed * 0.5 + phase);
  float flutter = sin(ws_time * speed * 1.7 + phase * 3.0 + a_pos.y);
  vec3 side = vec3(-dir.z, 0.0, dir.x);
  wp.xyz += (dir * gust + side * flutter * 0.25) * amp * w * AGW_WindToggle;
#endif
  v_worldPos = wp.xyz;
  v_normal = ws_normalMat * (mat3(part) * a_normal);
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = ws_viewProj * wp;
}
)";

// fogFactor() gives the surface's share of the final colour, so 1 means no fog: in linear mode,
// start 10, end 50 and distance 20 give (50 - 20) / 40 = 0.75. Vegetation keeps vertex alpha out
// of the opacity because there it carries sway weight. Terrain texels are doubled, so mid grey
// leaves the colour unchanged. Snow whitens the base before lighting, so it is shaded too; offset
// 0.5, contrast 1 and full intensity cover a face with up = 0.75 by half. The GLOSS, translucency
// and WATER terms sit inside LIT and do nothing without it.
inline constexpr const char* kSceneFragment = R"(
in vec3 v_worldPos;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 ws_color;
uniform sampler2D ws_tex;
uniform float ws_hasTex;
uniform float ws_cutoff;
uniform vec3 ws_ambient;
uniform vec3 ws_sunDir;
uniform vec3 ws_sunColor;
uniform vec3 ws_camPos;
uniform float ws_time;
uniform float ws_fogOn;
uniform float ws_fogMode;
uniform vec3 ws_fogColor;
uniform float ws_fogStart;
uniform float ws_fogEnd;
uniform float ws_fogDensity;
#ifdef SNOW
uniform float SNOW_INTENSITY;
uniform float SNOW_OFFSET;
uniform float SNOW_CONTRAST;
#ifdef TREE
uniform float AGT_SnowArrow;
#endif
#endif
#ifdef GLOSS
// The highlight's strength; 0 (any material that does not set it) skips it. Where it is
// set the vertex colour alpha is each part's gloss and the material is opaque.
uniform float _Glossiness;
#endif
#ifdef VEGETATION
uniform float AG_TintToggle;
uniform sampler2D AG_TintNoiseTexture;
uniform float AG_TintNoiseTile;
uniform float AG_TintNoiseContrast;
uniform float AG_TranslucencyIntensity;
uniform float AG_TranslucencyDistance;
#ifdef TREE
uniform float AG_TreesAO;
#endif
#endif
out vec4 o_color;

float fogFactor(float d) {
  if (ws_fogOn < 0.5) return 1.0;
  if (ws_fogMode < 0.5) return clamp((ws_fogEnd - d) / max(ws_fogEnd - ws_fogStart, 0.0001), 0.0, 1.0);
  float x = ws_fogDensity * d;
  return ws_fogMode < 1.5 ? exp(-x) : exp(-x * x);
}

void main() {
#ifdef VEGETATION
  vec4 base = ws_color * vec4(v_color.rgb, 1.0);
#else
  vec4 base = ws_color * v_color;
#endif
  if (ws_hasTex > 0.5) {
    vec4 t = texture(ws_tex, v_uv);
#ifdef TERRAIN
    base.rgb *= t.rgb * 2.0;
#else
    base *= t;
#endif
  }
#ifdef CUTOFF
  // Only where asked for: a shader that may discard loses the early depth test, and
  // hidden pixels are then shaded in full.
  if (base.a < ws_cutoff) discard;
#endif
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
#ifdef VEGETATION
  if (AG_TintToggle > 0.5) {
    float noise = texture(AG_TintNoiseTexture, v_worldPos.xz * 0.01 * AG_TintNoiseTile).r;
    base.rgb *= 1.0 + (noise - 0.5) * 0.5 * AG_TintNoiseContrast;
  }
#ifdef TREE
  base.rgb *= mix(1.0, 0.55 + 0.45 * clamp(v_color.a, 0.0, 1.0), clamp(AG_TreesAO, 0.0, 1.0));
#endif
#endif
#ifdef SNOW
#ifdef TREE
  float up = n.y * (AGT_SnowArrow == 0.0 ? 1.0 : AGT_SnowArrow);
#else
  float up = n.y;
#endif
  float snow = clamp((up + SNOW_OFFSET - 1.0) * SNOW_CONTRAST * 2.0, 0.0, 1.0) * clamp(SNOW_INTENSITY, 0.0, 1.0);
  base.rgb = mix(base.rgb, vec3(0.93, 0.95, 0.98), snow);
#endif
  vec3 col = base.rgb;
#ifdef LIT
  vec3 toCam = ws_camPos - v_worldPos;
  float dist = length(toCam);
  vec3 v = toCam / max(dist, 0.0001);
  float ndl = max(dot(n, -ws_sunDir), 0.0);
  // Powers by whole numbers are multiplied out: pow is exp2(log2) per pixel.
  float facing = 1.0 - max(dot(n, v), 0.0);
  float rim = facing * facing * facing * 0.18;
  col = base.rgb * (ws_ambient + ws_sunColor * ndl) + base.rgb * rim * (ws_ambient + ws_sunColor);
#ifdef GLOSS
  if (_Glossiness > 0.0) {
    // Blinn towards the sun, tight on steel (gloss 1) and wide on wood, fading as the face
    // turns from the sun rather than cutting off at its edge; and the sky mirrored, so faces
    // that reflect it brighten while those that reflect the ground stay dark, the contrast
    // polished metal shows.
    float gloss = clamp(v_color.a, 0.0, 1.0);
    float nh = max(dot(n, normalize(v - ws_sunDir)), 0.0);
    float sun = pow(nh, 4.0 + 40.0 * gloss * gloss) * min(ndl * 4.0, 1.0);
    float sky = smoothstep(-0.1, 0.4, reflect(-v, n).y);
    col += (ws_sunColor * sun + ws_ambient * (sky * 0.5)) * (gloss * _Glossiness);
    base.a = ws_color.a;
  }
#endif
#ifdef VEGETATION
  float back = max(dot(-v, -ws_sunDir), 0.0);
  back *= back;
  back *= back;
  float fade = AG_TranslucencyDistance > 0.0 ? clamp(1.0 - dist / AG_TranslucencyDistance, 0.0, 1.0) : 0.0;
  col += base.rgb * ws_sunColor * back * AG_TranslucencyIntensity * fade * 0.35;
#endif
#ifdef WATER
  vec3 wn = normalize(vec3(sin(v_worldPos.x * 0.35 + ws_time * 1.3) * 0.06, 1.0, cos(v_worldPos.z * 0.3 + ws_time * 1.1) * 0.06));
  vec3 h = normalize(-ws_sunDir + v);
  col += ws_sunColor * pow(max(dot(wn, h), 0.0), 80.0) * 0.8;
  col = mix(col, ws_ambient * 0.6 + vec3(0.35, 0.45, 0.55) * 0.4, pow(1.0 - max(v.y, 0.0), 4.0) * 0.5);
#endif
#else
  float dist = length(ws_camPos - v_worldPos);
#endif
  col = mix(ws_fogColor, col, fogFactor(dist));
  o_color = vec4(col, base.a);
}
)";

// Pushes each vertex outwards along its normal as seen on screen, by ws_width pixels. Normalised
// device coordinates span 2 across the viewport, so 3 pixels of 1200 are 3 * 2 / 1200 = 0.005;
// multiplying by clip.w cancels the later perspective divide and keeps the width the same at any
// distance. A normal with almost no screen direction leaves its vertex in place. The part lookup
// must match kSceneVertex, or the outline would leave a moving part.
inline constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 4) in float a_part;
uniform mat4 ws_model;
uniform mat4 ws_viewProj;
uniform mat3 ws_normalMat;
uniform vec2 ws_viewport;
uniform float ws_width;
uniform mat4 ws_parts[6];
uniform int ws_partCount;
void main() {
  mat4 part = mat4(1.0);
  if (ws_partCount > 0) part = ws_parts[int(clamp(a_part, 0.0, 5.0))];
  vec4 clip = ws_viewProj * (ws_model * (part * vec4(a_pos, 1.0)));
  vec3 wn = normalize(ws_normalMat * (mat3(part) * a_normal));
  vec2 cn = (ws_viewProj * vec4(wn, 0.0)).xy;
  float l = length(cn);
  if (l > 0.00001) clip.xy += cn / l * ws_width * 2.0 / ws_viewport * clip.w;
  gl_Position = clip;
}
)";

// Writes ws_color as given, alpha included, with neither lighting nor fog.
inline constexpr const char* kOutlineFragment = R"(
uniform vec4 ws_color;
out vec4 o_color;
void main() { o_color = ws_color; }
)";

// The xyww swizzle makes depth exactly 1 after the divide, putting the sky on the far plane;
// against a depth buffer cleared to 1, the depth test has to accept equal values for it to show.
// The gradient may use the unturned a_pos because a turn about the vertical axis leaves y alone.
// Below the horizon the blend reaches the full ground colour at y = -1/3, where -y * 3 becomes 1.
// In gradient mode the vertex colour is ignored.
inline constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 ws_viewRotProj;
uniform float _Rotation;
uniform vec4 ws_color;
uniform float ws_gradient;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
out vec3 v_color;
out vec2 v_uv;
void main() {
  float r = radians(_Rotation);
  float c = cos(r), s = sin(r);
  // Turning the sky by +r about the vertical axis, as a rotation of the world would.
  vec3 p = vec3(c * a_pos.x + s * a_pos.z, a_pos.y, -s * a_pos.x + c * a_pos.z);
  // The gradient is worked out per vertex: the sky covers most of the screen, and a
  // per-pixel power is a large share of a frame on a software renderer.
  if (ws_gradient > 0.5) {
    float y = normalize(a_pos).y;
    if (y >= 0.0) v_color = mix(_HorizonColor.rgb, ws_color.rgb, pow(y, 0.55));
    else v_color = mix(_HorizonColor.rgb, _GroundColor.rgb, pow(min(-y * 3.0, 1.0), 0.7));
  } else {
    v_color = a_color.rgb * ws_color.rgb;
  }
  v_uv = a_uv;
  vec4 clip = ws_viewRotProj * vec4(p, 1.0);
  gl_Position = clip.xyww;
}
)";

// Lays the texture over the vertex colour by its own alpha, so a texel with alpha 0.25 leaves
// three quarters of the colour behind it. The output is always opaque.
inline constexpr const char* kSkyFragment = R"(
in vec3 v_color;
in vec2 v_uv;
uniform sampler2D ws_tex;
uniform float ws_hasTex;
out vec4 o_color;
void main() {
  vec3 col = v_color;
  if (ws_hasTex > 0.5) {
    vec4 t = texture(ws_tex, v_uv);
    col = mix(col, t.rgb, t.a);
  }
  o_color = vec4(col, 1.0);
}
)";

// There is no model matrix: positions must arrive in world space, which also lets them serve
// directly for the fog distance.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 ws_viewProj;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPos;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_worldPos = a_pos;
  gl_Position = ws_viewProj * vec4(a_pos, 1.0);
}
)";

// Discards fragments whose alpha is below about one step of an 8-bit channel (1/255 is roughly
// 0.0039), as they would hardly show. Fog is a linear ramp that changes rgb only, so a distant
// particle keeps its opacity; the max() prevents a division by zero when start and end are equal.
inline constexpr const char* kParticleFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPos;
uniform sampler2D ws_tex;
uniform vec3 ws_camPos;
uniform float ws_fogOn;
uniform vec3 ws_fogColor;
uniform float ws_fogStart;
uniform float ws_fogEnd;
out vec4 o_color;
void main() {
  vec4 c = texture(ws_tex, v_uv) * v_color;
  if (c.a < 0.004) discard;
  if (ws_fogOn > 0.5) {
    float d = length(ws_camPos - v_worldPos);
    c.rgb = mix(ws_fogColor, c.rgb, clamp((ws_fogEnd - d) / max(ws_fogEnd - ws_fogStart, 0.0001), 0.0, 1.0));
  }
  o_color = c;
}
)";

// Maps pixels with the origin at the bottom left to -1..1: on a screen 800 wide, x = 200 becomes
// -0.5. Depth is constant, so overlap has to come from draw order. ws_uvScale lets glyph
// coordinates stay as first placed: on a page twice as tall, a v of 0.5 scaled by 0.5 still finds
// its texel at 0.25.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 ws_screen;
uniform vec2 ws_uvScale;  // the font's pages are taller than the page the glyphs were placed on
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv * ws_uvScale;
  v_color = a_color;
  gl_Position = vec4(a_pos / ws_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is sampled unconditionally, with no ws_hasTex switch, so a plain coloured quad needs
// a white texture bound. Nothing is discarded; soft glyph edges rely on alpha blending.
inline constexpr const char* kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D ws_tex;
out vec4 o_color;
void main() {
  o_color = texture(ws_tex, v_uv) * v_color;  // text: white texels, the coverage in alpha
}
)";

}  // namespace ws::glsl
