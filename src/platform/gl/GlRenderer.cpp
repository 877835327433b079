/*
 * Draws a world with OpenGL: the camera passes first, then the UI on top, with offscreen
 * framebuffers and a few helpers beside them. init() must succeed with a context current before
 * render() draws anything. render() gets a plan from collectDrawList and walks its passes;
 * programs, meshes and textures are made the first time a draw asks for them. Meshes and textures
 * are cached by the address of their source data, next to a weak reference that tells when the
 * source has gone. Blending, culling and depth writes are put back after a draw changes them,
 * because later draws count on that.
 */
#include "platform/gl/GlRenderer.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/World.h"
#include "platform/gl/GlShaders.h"
#include "platform/render/Font.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sprites.h"
#include "platform/render/UiGeometry.h"

namespace ws {

namespace {

// A linked program and what is known of its uniforms. Names that start with ws_ go into builtins
// and are set by the drawing methods; the others become params, which setParams() fills by name.
// An id of 0 marks a program that failed to build.
struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> builtins;
  struct Param {
    std::string name;
    GLint location;
    GLenum type;
    int unit;  // samplers
    // NaN equals nothing, not even itself, so the first comparison in setParams() fails and the
    // value is sent even when it is 0. After that the last value sent is remembered, since a
    // uniform keeps its value in the program.
    float lastF = NAN;
    Vec4 lastV{NAN};
  };
  std::vector<Param> params;
  uint64_t passSerial = 0;  // per-pass uniforms are set once per pass
  // A uniform the GLSL compiler dropped as unused is not in the map and gives -1. GL ignores a
  // glUniform call on -1, so callers may set it without a test; those that do test save the call.
  GLint loc(const char* n) const {
    auto it = builtins.find(n);
    return it == builtins.end() ? -1 : it->second;
  }
};

struct GpuMesh {
  // Weak, so the cache does not keep the mesh data alive. It also tells a live mesh from a new one
  // that was allocated at a dead one's address.
  std::weak_ptr<const MeshData> ref;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei count = 0;
};

// One upload of an image. The opacity answers are kept with it because they need a scan of the
// pixels: opaque covers the whole image, opaqueRegions the rectangles quadOpaque() has looked at.
struct GpuTexture {
  std::weak_ptr<const ImageData> ref;
  GLuint id = 0;
  bool opaque = false;  // every pixel's alpha is 255
  std::map<std::array<int, 4>, bool> opaqueRegions;  // pixel rectangles asked about
};

// Starts at byte 3 and steps by 4, so it reads the alpha of each RGBA texel and stops at the first
// that is not 255.
bool allOpaque(const ImageData& img) {
  for (size_t i = 3; i < img.rgba.size(); i += 4)
    if (img.rgba[i] != 255) return false;
  return true;
}

// Returns 0 after logging the driver's message when the source does not compile. GL does not use 0
// as a shader name, so program() can test the result directly.
GLuint compile(GLenum kind, const std::string& src) {
  GLuint s = glCreateShader(kind);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[4096];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    spdlog::error("gl: shader did not compile: {}", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

// The GL objects and the per-frame state behind GlRenderer. The caches fill on demand during
// drawing, and collectGarbage() empties them of entries whose source data is gone.
struct GlRenderer::Impl {
  bool ready = false;
  float sceneScale = 1.0f;
  GlFramebuffer sceneTarget;  // the 3D scene below full size, stretched onto the screen
  bool es = false;
  // A std::map does not move its entries, so a Program pointer handed out by program() stays good
  // while further variants are added.
  std::map<std::string, Program> programs;  // by variant key
  std::unordered_map<const MeshData*, GpuMesh> meshes;
  // How an image is sampled; each use has its own upload. The UI's pictures are drawn near
  // their own size and have no smaller levels (see fontTexels).
  enum TextureUse : int { kClamped, kRepeated, kUi };
  std::map<std::pair<const ImageData*, int>, GpuTexture> textures;  // (image, use)
  std::vector<GLuint> fontPages;
  // Runs parallel to fontPages: entry i is compared with the font's changes to page i in
  // syncFont(), so the two vectors grow and are cleared together.
  std::vector<uint64_t> fontRevision;  // per page: the font revision uploaded
  uint64_t fontGeneration = 0;
  GLuint white = 0, grey = 0;
  ImagePtr particleDot;
  MeshPtr skySphere;
  GLuint dynVao = 0, dynVbo = 0, dynIbo = 0;
  // Goes up once for each camera pass and each warm-up. A Program starts at 0 and the counter is
  // raised before the first use, so a fresh program takes its pass uniforms the first time.
  uint64_t passSerial = 0;
  uint64_t frame = 0;
  UiMesh ui;
  // The vertex and index scratch buffers are refilled by each user and keep their capacity, so
  // steady drawing does not allocate each frame. Their contents do not outlast the next mesh
  // upload, particle draw or warm-up triangle.
  std::vector<float> scratch;
  std::vector<uint32_t> scratchIdx;
  // Points at the globals of the world being drawn. render() sets it before any draw, and
  // setParams() follows it without a null test.
  const ShaderGlobals::Values* globals = nullptr;
  // The 2D texture each unit holds, as far as this renderer knows; 0 forces the next bind().
  // Whoever deletes a texture should clear its name here, because GL can hand the same name to a
  // new texture.
  GLuint boundTex[16] = {};

  // GLSL wants the version line before any other code, so program() puts this in front of the
  // defines. The ES text also sets a default float precision, which ES fragment shaders do not
  // have by themselves.
  std::string header() const {
    return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  }

  // Returns the program for a key, building it on first use, or null when it did not build. The
  // key alone decides the lookup: the defines and sources passed with a known key are not looked
  // at again.
  Program* program(const std::string& key, const std::string& defines, const char* vs, const char* fs) {
    auto it = programs.find(key);
    if (it != programs.end()) return it->second.id ? &it->second : nullptr;
    // The entry is made before compiling and keeps id 0 on any early return below. The next call
    // then finds it and gives null, so a broken shader is logged once instead of being compiled
    // again at each draw.
    Program& p = programs[key];
    spdlog::debug("gl: compiling {} at frame {}", key, frame);
    std::string pre = header() + defines;
    GLuint v = compile(GL_VERTEX_SHADER, pre + vs), f = compile(GL_FRAGMENT_SHADER, pre + fs);
    if (!v || !f) return nullptr;
    GLuint id = glCreateProgram();
    glAttachShader(id, v);
    glAttachShader(id, f);
    glLinkProgram(id);
    // A shader attached to a program is only marked for deletion, and goes when the program does.
    // Nothing else has to remember these two names.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[4096];
      glGetProgramInfoLog(id, sizeof log, nullptr, log);
      spdlog::error("gl: program {} did not link: {}", key, log);
      glDeleteProgram(id);
      return nullptr;
    }
    p.id = id;
    GLint n = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &n);
    // glUniform1i writes to the program in use, so this must come before the sampler units are set
    // in the loop.
    glUseProgram(id);
    int unit = 4;  // 0: the material's texture; 4 on: global textures
    for (GLint i = 0; i < n; ++i) {
      char name[256];
      GLsizei len = 0;
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(id, GLuint(i), sizeof name, &len, &size, &type, name);
      std::string nm(name, len);
      GLint loc = glGetUniformLocation(id, nm.c_str());
      // For an array GL reports the name of its first element, so the matrices of the moving parts
      // are stored as ws_parts[0], the spelling partUniforms() looks up.
      if (nm.rfind("ws_", 0) == 0) {
        p.builtins[nm] = loc;
        if (nm == "ws_tex") glUniform1i(loc, 0);
      } else {
        Program::Param pr{nm, loc, type, -1};
        if (type == GL_SAMPLER_2D) {
          // Each global sampler gets a unit of its own for the life of the program: the first
          // takes 4, the second 5. boundTex has 16 entries, so units run up to 15, which leaves
          // room for 12 of them.
          pr.unit = unit++;
          glUniform1i(loc, pr.unit);
        }
        p.params.push_back(pr);
      }
    }
    return &p;
  }

  // Picks the shader variant for a material. The shader kind, the scenery group and whether
  // _Cutoff is above 0 form the key; the same choices become defines. Kind 0 with group 0 and a
  // cutoff of 0.5, for example, has the key scene0_0_cutoff.
  Program* sceneProgram(const Material& m) {
    ShaderKind k = m.shader();
    SceneryGroup g = m.scenery();
    // Vegetation that names no scenery group is treated as a tree, which gives it the TREE define
    // and the AGT snow parameters.
    if (k == ShaderKind::Vegetation && g == SceneryGroup::None) g = SceneryGroup::Tree;
    const bool cutoff = m.getFloat("_Cutoff", 0.0f) > 0.0f;
    std::string key = "scene" + std::to_string(int(k)) + "_" + std::to_string(int(g)) + (cutoff ? "_cutoff" : "");
    std::string d;
    if (cutoff) d += "#define CUTOFF\n";
    if (m.lit()) d += "#define LIT\n";
    // Only plain lit meshes may shine; the ground, plants and water never pay for it.
    if (k == ShaderKind::Standard) d += "#define GLOSS\n";
    if (k == ShaderKind::Vegetation) d += "#define VEGETATION\n";
    if (k == ShaderKind::Terrain) d += "#define TERRAIN\n";
    if (k == ShaderKind::Water) d += "#define WATER\n";
    const char* prefix = g == SceneryGroup::Tree    ? "AGT"
                         : g == SceneryGroup::Grass ? "AGG"
                         : g == SceneryGroup::Props ? "AGP"
                                                    : nullptr;
    if (g == SceneryGroup::Tree) d += "#define TREE\n";
    if (g == SceneryGroup::Grass) d += "#define GRASS\n";
    if (prefix) {
      // The defines map the shader's general snow names to parameters of the group, such as
      // AGT_SnowIntensity for trees. Those names do not start with ws_, so program() lists them as
      // params and setParams() looks up their values.
      d += "#define SNOW\n";
      d += std::string("#define SNOW_INTENSITY ") + prefix + "_SnowIntensity\n";
      d += std::string("#define SNOW_OFFSET ") + prefix + "_SnowOffset\n";
      d += std::string("#define SNOW_CONTRAST ") + prefix + "_SnowContrast\n";
    }
    return program(key, d, glsl::kSceneVertex, glsl::kSceneFragment);
  }

  // The smaller levels, each the average of 2x2 texels of the one above (the last row or
  // column of an odd size is repeated). Made here rather than by glGenerateMipmap: a
  // software renderer does that by drawing, and compiles its shaders on the first texture.
  std::vector<uint8_t> mipA, mipB;
  void uploadMipmaps(const ImageData& img) {
    int w = img.width, h = img.height;
    const uint8_t* src = img.rgba.data();
    for (int level = 1; w > 1 || h > 1; ++level) {
      const int nw = std::max(w / 2, 1), nh = std::max(h / 2, 1);
      // Level 1 is written to mipA, level 2 to mipB, level 3 to mipA again. The level being read
      // sits in the other buffer, so resizing the target cannot move or overwrite its source.
      std::vector<uint8_t>& dst = (level % 2) ? mipA : mipB;
      dst.resize(size_t(nw) * nh * 4);
      for (int y = 0; y < nh; ++y) {
        const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int x = 0; x < nw; ++x) {
          // The clamp matters once a side is down to 1: with w = 1 both x0 and x1 are 0, and the
          // single column counts twice. A 4x1 image thus goes to 2x1 and then 1x1.
          const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
          const uint8_t* a = src + (size_t(y0) * w + x0) * 4;
          const uint8_t* b = src + (size_t(y0) * w + x1) * 4;
          const uint8_t* c = src + (size_t(y1) * w + x0) * 4;
          const uint8_t* d = src + (size_t(y1) * w + x1) * 4;
          uint8_t* o = &dst[(size_t(y) * nw + x) * 4];
          // Adding 2 before dividing by 4 rounds to the nearest value: 1, 2, 2, 2 sum to 7, and 9
          // / 4 gives 2 where 7 / 4 would give 1. Alpha is averaged like the colours.
          for (int k = 0; k < 4; ++k) o[k] = uint8_t((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
      }
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, dst.data());
      src = dst.data();
      w = nw, h = nh;
    }
  }

  // Uploads level 0 and, if asked, the smaller levels. Without mips the minifying filter must be
  // GL_LINEAR: a filter that reads mip levels makes a texture with only level 0 incomplete, and it
  // would not sample properly.
  GLuint makeTexture(const ImageData& img, bool repeat, bool mips) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    if (mips) uploadMipmaps(img);
    // A software renderer samples one mip level, not two: half the texture work of every pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    !mips ? GL_LINEAR : software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The upload bound the new texture to the active unit behind bind()'s back. Recording it keeps
    // the table true; otherwise bind() could skip a call that is needed.
    boundTex[activeUnit] = t;
    return t;
  }
  int activeUnit = 0;
  bool software = false;  // a CPU rasteriser (isSoftwareRenderer)

  GLuint texture(const ImagePtr& img, bool repeat, bool* opaque = nullptr) {
    return upload(img, repeat ? kRepeated : kClamped, opaque);
  }
  GLuint uiTexture(const ImagePtr& img, bool* opaque = nullptr) { return upload(img, kUi, opaque); }

  // Finds or makes the texture of an image for one use. The use is part of the key because
  // wrapping and mip levels belong to the texture object, so one image drawn both clamped and
  // repeated has two uploads.
  GLuint upload(const ImagePtr& img, TextureUse use, bool* opaque) {
    if (opaque) *opaque = true;  // the white texture
    // Also catches pixel data shorter than its size claims. glTexImage2D reads width * height * 4
    // bytes, 64 for a 4x4 image, and would run past the end of a smaller vector.
    if (!img || img->width <= 0 || img->height <= 0 || img->rgba.size() < size_t(img->width) * img->height * 4) return white;
    auto key = std::make_pair(img.get(), int(use));
    auto it = textures.find(key);
    if (it != textures.end()) {
      // The key is a bare address, and a new image can land where a dead one was. Only when the
      // weak reference still leads to this very image is the upload its own; if not, it is deleted
      // and made afresh.
      if (it->second.ref.lock() == img) {
        if (opaque) *opaque = it->second.opaque;
        return it->second.id;
      }
      glDeleteTextures(1, &it->second.id);
      textures.erase(it);
    }
    GpuTexture t{img, makeTexture(*img, use == kRepeated, use != kUi), allOpaque(*img)};
    textures[key] = t;
    if (opaque) *opaque = t.opaque;
    return t.id;
  }

  // The UI's upload of an image, after uiTexture() has made it.
  GpuTexture* textureEntry(const ImagePtr& img) {
    // The weak reference is compared again, so an entry left by an earlier image at the same
    // address gives null. drawUi() then draws the batch blended, which is right for any picture.
    auto it = textures.find(std::make_pair(img.get(), int(kUi)));
    return it != textures.end() && it->second.ref.lock() == img ? &it->second : nullptr;
  }

  // Whether the quad whose six indices start at `first` shows only opaque texels (its
  // texture rectangle, one texel wider for filtering) in an opaque colour.
  bool quadOpaque(const ImageData& img, GpuTexture& t, uint32_t first) {
    Vec2 lo(1e9f), hi(-1e9f);
    for (uint32_t i = first; i < first + 6; ++i) {
      const UiVertex& v = ui.vertices[ui.indices[i]];
      // The vertex colour is tested before the pixels: one see-through corner settles the answer,
      // and it is not cached because colours can change from frame to frame while the image
      // rectangle stays.
      if (v.color.a < 1.0f) return false;
      lo = glm::min(lo, v.uv), hi = glm::max(hi, v.uv);
    }
    if (t.opaque) return true;
    // Inclusive pixel bounds, clamped to the image. With a width of 64 and u from 0.25 to 0.5 the
    // columns are 16 - 1 = 15 to 32 + 1 = 33, so neighbours that linear filtering may blend in are
    // checked too.
    const std::array<int, 4> r{std::clamp(int(std::floor(lo.x * img.width)) - 1, 0, img.width - 1),
                               std::clamp(int(std::floor(lo.y * img.height)) - 1, 0, img.height - 1),
                               std::clamp(int(std::ceil(hi.x * img.width)) + 1, 0, img.width - 1),
                               std::clamp(int(std::ceil(hi.y * img.height)) + 1, 0, img.height - 1)};
    // The rectangle goes in as opaque, and the scan below runs only for a new one, turning it
    // false at the first texel that is not. A quad that stays in place costs one map lookup per
    // frame after that.
    auto [it, fresh] = t.opaqueRegions.try_emplace(r, true);
    if (fresh)
      for (int y = r[1]; y <= r[3] && it->second; ++y)
        for (int x = r[0]; x <= r[2]; ++x)
          if (img.at(x, y)[3] != 255) {
            it->second = false;
            break;
          }
    return it->second;
  }

  // Puts a texture on a unit, leaving out GL calls that would change nothing. Drawing code goes
  // through here so that boundTex and activeUnit keep matching the context.
  void bind(int unit, GLuint tex) {
    if (boundTex[unit] == tex) return;
    if (activeUnit != unit) glActiveTexture(GL_TEXTURE0 + unit), activeUnit = unit;
    glBindTexture(GL_TEXTURE_2D, tex);
    boundTex[unit] = tex;
  }

  GpuMesh* mesh(const MeshRenderer* r) { return mesh(r->mesh); }
  // The mesh a draw chose: the renderer's own, or its far one.
  GpuMesh* mesh(const DrawItem& d) {
    // The draw item has a bare mesh pointer, but the cache needs the shared owner for its weak
    // reference. So the pointer only decides which of the renderer's two owners is passed on.
    return d.renderer->farMesh && d.mesh == d.renderer->farMesh.get() ? mesh(d.renderer->farMesh) : mesh(d.renderer);
  }
  // Finds or uploads a mesh. The owner must not be null, since its data is read at once. The
  // pointer returned stays good until the entry is erased, because an unordered_map does not move
  // its elements when it grows.
  GpuMesh* mesh(const MeshPtr& owner) {
    const MeshData* md = owner.get();
    auto it = meshes.find(md);
    if (it != meshes.end()) {
      if (it->second.ref.lock() == owner) return &it->second;
      freeMesh(it->second);
      meshes.erase(it);
    }
    GpuMesh g;
    g.ref = owner;
    upload(*md, g);
    return &(meshes[md] = g);
  }

  // Packs a mesh into one buffer of 13 floats per vertex: position 3, normal 3, colour 4, texture
  // coordinate 2, part 1. The byte offsets are 0, 12, 24, 40 and 48 in a stride of 52; a change
  // here must be matched in the attribute calls below.
  void upload(const MeshData& md, GpuMesh& g) {
    scratch.clear();
    scratch.reserve(md.positions.size() * 13);
    for (size_t i = 0; i < md.positions.size(); ++i) {
      const glm::vec3& p = md.positions[i];
      // An attribute array may be missing or shorter than the positions. Each gap gets a neutral
      // value: a normal pointing up, white, texture coordinate 0 and part 0.
      glm::vec3 n = i < md.normals.size() ? md.normals[i] : glm::vec3(0, 1, 0);
      glm::vec4 c = i < md.colors.size() ? md.colors[i] : glm::vec4(1);
      glm::vec2 uv = i < md.uvs.size() ? md.uvs[i] : glm::vec2(0);
      const float part = i < md.parts.size() ? float(md.parts[i]) : 0.0f;
      scratch.insert(scratch.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y, part});
    }
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(float)), scratch.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.ibo);
    // The vertex array object remembers its index buffer, so this bind must happen while g.vao is
    // bound. The draws later bind only the vao and pass a null offset.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(md.indices.size() * sizeof(uint32_t)), md.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 13 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(10 * sizeof(float)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
    // Unbound so that a later index buffer bind for something else cannot replace the one recorded
    // in this mesh's vao.
    glBindVertexArray(0);
    g.count = GLsizei(md.indices.size());
  }

  void freeMesh(GpuMesh& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
  }

  // Frees GL objects whose mesh or image no longer exists. render() calls it every 120 frames, so
  // an upload can outlive its source for a while; the address checks in mesh() and upload() cover
  // that gap.
  void collectGarbage() {
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (it->second.ref.expired()) {
        freeMesh(it->second);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = textures.begin(); it != textures.end();) {
      if (it->second.ref.expired()) {
        glDeleteTextures(1, &it->second.id);
        // GL may reuse the deleted name for the next texture. With the old name still in the
        // table, bind() would take the new texture for one already bound.
        for (GLuint& b : boundTex)
          if (b == it->second.id) b = 0;
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Parameters by name: the material's own value, else the global one, else zero.
  void setParams(Program& p, const Material* m) {
    // The last values live in the Program, not in the material. Two materials that share a variant
    // therefore send a value again only where they differ.
    for (auto& pr : p.params) {
      if (pr.type == GL_FLOAT) {
        float v = 0;
        if (m && m->hasFloat(pr.name))
          v = m->getFloat(pr.name);
        else if (auto it = globals->floats.find(pr.name); it != globals->floats.end())
          v = it->second;
        if (!(v == pr.lastF)) glUniform1f(pr.location, v), pr.lastF = v;
      } else if (pr.type == GL_FLOAT_VEC4) {
        Vec4 v(0);
        if (m && m->hasVector(pr.name))
          v = m->getVector(pr.name);
        else if (auto it = globals->vectors.find(pr.name); it != globals->vectors.end())
          v = it->second;
        if (!(v == pr.lastV)) glUniform4f(pr.location, v.x, v.y, v.z, v.w), pr.lastV = v;
      } else if (pr.type == GL_SAMPLER_2D) {
        ImagePtr img;
        // Textures are looked up in the globals alone; the material is not asked. A name without
        // an image gets the grey texture, so the sampler does not read whatever its unit held
        // before.
        if (auto it = globals->textures.find(pr.name); it != globals->textures.end()) img = it->second;
        bind(pr.unit, img ? texture(img, true) : grey);
      }
    }
  }

  void passUniforms(Program& p, const FramePlan& plan, const CameraPass& pass) {
    // The camera, light and fog values are the same for a whole pass, so each program takes them
    // at its first draw and later draws return here. A new kind of pass must raise passSerial
    // first, or its programs keep the old camera.
    if (p.passSerial == passSerial) return;
    p.passSerial = passSerial;
    const RenderSettings& rs = *plan.settings;
    auto u3 = [&](const char* n, Vec3 v) {
      if (GLint l = p.loc(n); l >= 0) glUniform3f(l, v.x, v.y, v.z);
    };
    auto u1 = [&](const char* n, float v) {
      if (GLint l = p.loc(n); l >= 0) glUniform1f(l, v);
    };
    if (GLint l = p.loc("ws_viewProj"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &pass.viewProjection[0][0]);
    u3("ws_camPos", pass.position);
    u3("ws_ambient", Vec3(rs.ambientLight));
    u3("ws_sunDir", plan.sunDirection);
    // Without a sun its colour is sent as black rather than left out, since the program would
    // otherwise keep the colour of an earlier pass.
    u3("ws_sunColor", plan.hasSun ? Vec3(plan.sunColor) : Vec3(0));
    u1("ws_time", plan.time);
    u1("ws_fogOn", rs.fog ? 1.0f : 0.0f);
    u1("ws_fogMode", float(int(rs.fogMode)));
    u3("ws_fogColor", Vec3(rs.fogColor));
    u1("ws_fogStart", rs.fogStartDistance);
    u1("ws_fogEnd", rs.fogEndDistance);
    u1("ws_fogDensity", rs.fogDensity);
    if (GLint l = p.loc("ws_viewport"); l >= 0) glUniform2f(l, float(pass.width), float(pass.height));
  }

  // The renderer's moving parts, or none.
  void partUniforms(Program& p, const MeshRenderer* r) {
    const int n = r ? int(r->partCount()) : 0;
    // Sent even when it is 0, because the program may still hold the count of the object drawn
    // before. With no parts the matrices can then be left as they are.
    if (GLint l = p.loc("ws_partCount"); l >= 0) glUniform1i(l, n);
    if (n == 0) return;
    // Room for kMaxParts matrices, so partCount() must not go above that. They lie one after
    // another in memory, which lets a single call send all n.
    Mat4 m[MeshRenderer::kMaxParts];
    for (int k = 0; k < n; ++k) m[k] = r->partMatrix(size_t(k));
    if (GLint l = p.loc("ws_parts[0]"); l >= 0) glUniformMatrix4fv(l, n, GL_FALSE, &m[0][0][0]);
  }

  // A program in use for one object of a pass: the pass's uniforms, its place and parts.
  void useFor(Program& p, const FramePlan& plan, const CameraPass& pass, const DrawItem& d) {
    glUseProgram(p.id);
    passUniforms(p, plan, pass);
    glUniformMatrix4fv(p.loc("ws_model"), 1, GL_FALSE, &d.model[0][0]);
    partUniforms(p, d.renderer);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. An
    // object stretched by 2 along x has its normals' x multiplied by 0.5, where the model matrix
    // itself would double it.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(d.model)));
    glUniformMatrix3fv(p.loc("ws_normalMat"), 1, GL_FALSE, &nm[0][0]);
  }

  // Draws one object with its material. Blending and depth writes are left to the caller, so the
  // same method serves the opaque list, the transparent list and the warm-up; culling alone is
  // changed here, and put back.
  void drawMesh(const FramePlan& plan, const CameraPass& pass, const DrawItem& d) {
    const Material& m = *d.material;
    Program* p = sceneProgram(m);
    if (!p) return;
    useFor(*p, plan, pass, d);
    Vec4 c = m.color();
    glUniform4f(p->loc("ws_color"), c.r, c.g, c.b, c.a);
    ImagePtr tex = m.resolveTexture();
    glUniform1f(p->loc("ws_hasTex"), tex ? 1.0f : 0.0f);
    if (GLint l = p->loc("ws_cutoff"); l >= 0) glUniform1f(l, m.getFloat("_Cutoff", 0.0f));
    bind(0, tex ? texture(tex, true) : white);
    setParams(*p, &m);
    if (m.doubleSided()) glDisable(GL_CULL_FACE);
    GpuMesh* g = mesh(d);
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    if (m.doubleSided()) glEnable(GL_CULL_FACE);
  }

  // A pass's outlines come after its opaque meshes: one program for them all (each switch
  // costs a software renderer), and each hull's inside is hidden by the depth its mesh left.
  void drawOutline(const FramePlan& plan, const CameraPass& pass, const DrawItem& d) {
    // The program comes from the cache after the first call, so asking for it per object costs a
    // map lookup.
    Program* o = program("outline", "", glsl::kOutlineVertex, glsl::kOutlineFragment);
    if (!o) return;
    useFor(*o, plan, pass, d);
    Vec4 oc = d.outline->color;
    glUniform4f(o->loc("ws_color"), oc.r, oc.g, oc.b, oc.a);
    glUniform1f(o->loc("ws_width"), d.outline->width);
    GpuMesh* g = mesh(d);
    glBindVertexArray(g->vao);
    // The hull's back faces show only round the silhouette.
    glCullFace(GL_FRONT);
    glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    glCullFace(GL_BACK);
  }

  // Draws a sky material, on the mesh of a renderer in the scene or, when meshRenderer is null, on
  // the skybox mesh of the settings or the built-in sphere. The gradient flag is raised for the
  // built-in sphere alone.
  void drawSky(const FramePlan& plan, const CameraPass& pass, const Material& m, const MeshRenderer* meshRenderer) {
    Program* p = program("sky", "", glsl::kSkyVertex, glsl::kSkyFragment);
    if (!p) return;
    glUseProgram(p->id);
    Mat4 viewRot = pass.view;
    // Clears the translation, leaving the camera's rotation. The sky then stays centred on the
    // camera and does not come closer as it moves.
    viewRot[3] = Vec4(0, 0, 0, 1);
    GpuMesh* g = nullptr;
    bool gradient = false;
    const RenderSettings& rs = *plan.settings;
    if (meshRenderer) {
      g = mesh(meshRenderer);
      // A dome mesh keeps its own size but follows the camera; scale it inside the far clip.
      Mat4 model = meshRenderer->transform().localToWorldMatrix();
      model[3] = Vec4(0, 0, 0, 1);
      viewRot = viewRot * model;
    } else {
      if (rs.skyboxMesh) {
        skyHolder.mesh = rs.skyboxMesh;
      } else {
        skyHolder.mesh = skySphere;
        gradient = true;
      }
      g = mesh(&skyHolder);
    }
    Mat4 vrp = pass.projection * viewRot;
    glUniformMatrix4fv(p->loc("ws_viewRotProj"), 1, GL_FALSE, &vrp[0][0]);
    Vec4 c = m.color();
    glUniform4f(p->loc("ws_color"), c.r, c.g, c.b, c.a);
    glUniform1f(p->loc("ws_gradient"), gradient ? 1.0f : 0.0f);
    ImagePtr tex = m.resolveTexture();
    glUniform1f(p->loc("ws_hasTex"), tex ? 1.0f : 0.0f);
    bind(0, tex ? texture(tex, true) : white);
    setParams(*p, &m);
    // The sky leaves no depth behind, so it cannot hide what is drawn after it. Culling is off
    // because the camera is inside the mesh and sees its inner faces.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
  }
  // Carries a mesh into mesh(), which takes a renderer, when the sky has none of its own. Its
  // transform is not used.
  MeshRenderer skyHolder;

  // ---- warming: shader variants compiled before they are first needed
  //
  // A software renderer compiles each program, and again each new combination of program,
  // blending and texture kind, at its first draw: hundreds of milliseconds in the middle of
  // a level. So whenever the set of scenes changes (a load builds a scene while the loading
  // screen shows) everything the world holds is drawn once, active or not, into an empty
  // scissor box, with the state its real draw will have; and so are the run-time objects
  // made from templates (shots, shells, effects), by the kinds they are made of.
  std::vector<const void*> warmedScenes;
  // Grows over the life of the renderer. A scene change walks the whole world again, but a
  // combination whose key is already here returns at once, so only new ones are drawn.
  std::set<std::string> warmedKeys;
  bool warmedSprites = false;

  static std::vector<const void*> sceneSet(World& w) {
    std::vector<const void*> v;
    for (Scene* s : w.loadedScenes()) v.push_back(s);
    // Whether a load is pending is stored as one more entry, 0 or 1, so the start and the end of a
    // load each count as a change. It also keeps the list from being empty, which drawUi() uses to
    // tell that a warm-up has run.
    v.push_back(reinterpret_cast<const void*>(uintptr_t(w.isLoadPending() ? 1 : 0)));
    return v;
  }

  // One triangle with no area: enough for the state to be compiled, nothing is drawn.
  void warmTriangle(GLsizei stride) {
    ensureDynamic();
    glBindVertexArray(dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
    // Three vertices of zeros, all at one point. The particle stride of 36 bytes gives 9 floats a
    // vertex and 27 in total.
    scratch.assign(size_t(stride / sizeof(float)) * 3, 0.0f);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(float)), scratch.data(), GL_STREAM_DRAW);
    // An attribute still enabled from an earlier draw would read this small buffer with an old
    // layout. Disabled ones supply a constant instead; drawParticles() and drawUi() enable theirs
    // again at each draw.
    for (int a = 0; a < 5; ++a) glDisableVertexAttribArray(GLuint(a));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  // Alpha has its own factors. Normal blending adds up coverage in the target's alpha; additive
  // blending leaves that alpha alone (0 times the source plus 1 times the target) and adds only
  // colour.
  void setBlend(bool on, bool additive = false) {
    if (!on) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    if (additive)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  // Draws a material once with the state its real draw will have. The key is made of shader,
  // scenery, cutoff, transparency and texture, so materials that differ only in colour are warmed
  // together. A sky material takes the route of drawSky().
  void warmMaterial(const FramePlan& plan, const CameraPass& pass, const Material& m, const MeshRenderer* r) {
    ImagePtr tex = m.resolveTexture();
    const std::string key = "m" + std::to_string(int(m.shader())) + "_" + std::to_string(int(m.scenery())) + "_" +
                            std::to_string(m.getFloat("_Cutoff", 0.0f) > 0.0f) + std::to_string(m.transparent()) + "_" +
                            std::to_string(reinterpret_cast<uintptr_t>(tex.get()));
    if (!warmedKeys.insert(key).second) return;
    if (m.shader() == ShaderKind::Sky) {
      drawSky(plan, pass, m, nullptr);
      return;
    }
    MeshRenderer holder;
    // Any mesh with indices will do, since the scissor box lets no pixel through. The renderer's
    // own is preferred because mesh() then uploads it now and not at its first real draw.
    holder.mesh = r && r->mesh && !r->mesh->indices.empty() ? r->mesh : skySphere;
    DrawItem d{&holder, holder.mesh.get(), &m, Mat4(1.0f), 0.0f, nullptr};
    setBlend(m.transparent());
    glDepthMask(m.transparent() ? GL_FALSE : GL_TRUE);
    drawMesh(plan, pass, d);
    glDepthMask(GL_TRUE);
    setBlend(false);
  }

  void warmParticles(const FramePlan& plan, const CameraPass& pass, const ImagePtr& sprite, bool additive) {
    const std::string key = std::string("p") + (additive ? "+" : "") + std::to_string(reinterpret_cast<uintptr_t>(sprite.get()));
    if (!warmedKeys.insert(key).second) return;
    Program* p = program("particles", "", glsl::kParticleVertex, glsl::kParticleFragment);
    if (!p) return;
    glUseProgram(p->id);
    passUniforms(*p, plan, pass);
    bind(0, texture(sprite ? sprite : particleDot, false));
    setBlend(true, additive);
    glDepthMask(GL_FALSE);
    warmTriangle(9 * sizeof(float));
    glDepthMask(GL_TRUE);
    setBlend(false);
  }

  // Warms the UI program for one picture, or for text when coverage is set. An opaque picture is
  // drawn a second time without blending, because drawUi() uses both states for it; text is drawn
  // blended there, so once is enough.
  void warmUi(const ImagePtr& img, bool coverage) {
    Program* p = program("ui", "", glsl::kUiVertex, glsl::kUiFragment);
    if (!p) return;
    glUseProgram(p->id);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    bool opaque = false;
    if (coverage) {
      bind(0, fontPages.empty() ? white : fontPages[0]);
    } else {
      bind(0, uiTexture(img, &opaque));
    }
    glUniform2f(p->loc("ws_uvScale"), 1.0f, coverage ? fontUvScale : 1.0f);
    setBlend(true);
    warmTriangle(sizeof(UiVertex));
    if (opaque) {
      setBlend(false);
      warmTriangle(sizeof(UiVertex));
    }
    setBlend(false);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
  }

  void warm(World& w, const FramePlan& plan) {
    CameraPass pass;
    if (!plan.passes.empty()) {
      pass.view = plan.passes[0].view;
      pass.projection = plan.passes[0].projection;
      pass.viewProjection = plan.passes[0].viewProjection;
      pass.position = plan.passes[0].position;
    }
    pass.width = std::max(plan.width, 1);
    pass.height = std::max(plan.height, 1);
    ++passSerial;
    glEnable(GL_SCISSOR_TEST);
    // With an empty box no pixel is written, yet the draws still go through the driver. The
    // scissor test must stay on until the last warm-up draw, or these objects would show on the
    // screen.
    glScissor(0, 0, 0, 0);
    std::vector<std::pair<const Material*, const MeshRenderer*>> materials;
    std::vector<const ParticleSystem*> systems;
    w.forEachObject([&](GameObject* go) {
      if (go->isDestroyed()) return;
      for (auto& c : go->components()) {
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get()))
          materials.emplace_back(&r->material, r);
        else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()))
          systems.push_back(ps);
      }
    });
    for (auto& [m, r] : materials) warmMaterial(plan, pass, *m, r);
    if (plan.settings && plan.settings->skybox.valid()) warmMaterial(plan, pass, plan.settings->skybox, nullptr);
    for (const ParticleSystem* ps : systems)
      warmParticles(plan, pass, ps->sprite.empty() ? particleDot : Sprites::get(ps->sprite), ps->additive);
    // What templates make at run time: plain lit and unlit meshes, opaque and see-through,
    // bare or textured, and every effect particle, both blends.
    for (ShaderKind k : {ShaderKind::Standard, ShaderKind::Unlit})
      for (bool see : {false, true}) {
        Material m(k);
        m.setTransparent(see);
        warmMaterial(plan, pass, m, nullptr);
      }
    warmParticles(plan, pass, particleDot, false);
    warmParticles(plan, pass, particleDot, true);
    if (!warmedSprites) {
      // Every UI image, so its texture is made and its blend compiled before its screen opens.
      warmedSprites = true;
      warmUi(nullptr, true);
      for (const std::string& n : Sprites::names())
        if (ImagePtr img = Sprites::get(n)) warmUi(img, false);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }

  void ensureDynamic() {
    // One vertex array and two buffers, made at first use and shared by particles, UI and warm-up.
    // Each of them uploads new data and sets its own attribute layout before drawing.
    if (dynVao) return;
    glGenVertexArrays(1, &dynVao);
    glGenBuffers(1, &dynVbo);
    glGenBuffers(1, &dynIbo);
  }

  void drawParticles(const FramePlan& plan, const CameraPass& pass, const ParticleSystem& ps) {
    Program* p = program("particles", "", glsl::kParticleVertex, glsl::kParticleFragment);
    if (!p) return;
    glUseProgram(p->id);
    passUniforms(*p, plan, pass);
    // The first two rows of the view matrix are the camera's right and up directions in world
    // space. GLM indexes by column first, so row 0 is [0][0], [1][0], [2][0]. Corners built from
    // them make quads that face the camera.
    Vec3 right(pass.view[0][0], pass.view[1][0], pass.view[2][0]);
    Vec3 up(pass.view[0][1], pass.view[1][1], pass.view[2][1]);
    Mat4 local = ps.worldSpace ? Mat4(1.0f) : ps.transform().localToWorldMatrix();
    scratch.clear();
    scratchIdx.clear();
    uint32_t v = 0;
    for (const auto& pt : ps.particles()) {
      // Age as a share of the lifetime, from 0 to 1. A lifetime of 0 or less counts as the end of
      // life, which avoids dividing by zero.
      float t = pt.lifetime > 0 ? std::clamp(pt.age / pt.lifetime, 0.0f, 1.0f) : 1.0f;
      // The final 0.5 turns the size into the distance from centre to edge. Size 2 with
      // endSizeScale 3 at t = 0.5 gives 2 * (1 + 2 * 0.5) * 0.5 = 2, a quad 4 wide.
      float size = pt.size * (1.0f + (ps.endSizeScale - 1.0f) * t) * 0.5f;
      Vec4 col = pt.color;
      // Squaring t keeps particles visible for longer: halfway through its life a particle still
      // has 0.75 of its alpha, and it reaches 0 at the end.
      if (ps.fadeOut) col.a *= 1.0f - t * t;
      Vec3 c = Vec3(local * Vec4(pt.position, 1.0f));
      Vec3 corners[4] = {c - right * size - up * size, c + right * size - up * size, c + right * size + up * size,
                         c - right * size + up * size};
      Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      for (int k = 0; k < 4; ++k)
        scratch.insert(scratch.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k].x, uvs[k].y, col.r, col.g, col.b, col.a});
      // Two triangles over the four corners just added. v is the index of the first of them and
      // moves on by 4 for the next particle.
      scratchIdx.insert(scratchIdx.end(), {v, v + 2, v + 1, v, v + 3, v + 2});
      v += 4;
    }
    if (scratchIdx.empty()) return;
    ensureDynamic();
    glBindVertexArray(dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(float)), scratch.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(scratchIdx.size() * sizeof(uint32_t)), scratchIdx.data(), GL_STREAM_DRAW);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glDisableVertexAttribArray(3);
    ImagePtr tex = ps.sprite.empty() ? particleDot : Sprites::get(ps.sprite);
    // A sprite name that yields no image falls back to the round dot, so the effect still shows.
    bind(0, texture(tex ? tex : particleDot, false));
    glEnable(GL_BLEND);
    if (ps.additive)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are tested against the scene's depth but do not write it, so they do not cut holes
    // into one another where their quads overlap.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, GLsizei(scratchIdx.size()), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // The font's coverage as white texels with the coverage in alpha, so text and images are
  // drawn alike: a software renderer compiles a program for each kind of texture it samples
  // (its format, whether mipmapped, whether each side is a power of two), and the first
  // screen should need one. So the pages are also one row taller than the glyphs use (a
  // side that is not a power of two, as most of the skin's pictures have) and, like the
  // UI's pictures, have no smaller levels.
  std::vector<uint8_t> fontRgba;
  // Maps texture coordinates made for kPageSize rows onto the texture with one row more: v = 1
  // lands at the end of the last glyph row. Font batches send this as ws_uvScale, pictures send 1.
  static constexpr float fontUvScale = float(Font::kPageSize) / float(Font::kPageSize + 1);
  void fontTexels(const uint8_t* coverage, size_t n) {
    fontRgba.resize(n * 4);
    for (size_t k = 0; k < n; ++k) {
      uint8_t* o = &fontRgba[k * 4];
      o[0] = o[1] = o[2] = 255;
      o[3] = coverage[k];
    }
  }

  // Brings this context's atlas textures up to the font's revision. The font is shared by
  // every context in the process; what this one has is its own.
  void syncFont(const Font& font) {
    // A new generation makes the uploaded pages worthless, so they are all dropped and the loop
    // below uploads each page in full again. Their names are cleared from boundTex first, since GL
    // may give them out again at once.
    if (font.generation() != fontGeneration) {
      for (GLuint t : fontPages) glDeleteTextures(1, &t);
      for (GLuint& b : boundTex)
        for (GLuint t : fontPages)
          if (b == t) b = 0;
      fontPages.clear();
      fontRevision.clear();
      fontGeneration = font.generation();
    }
    const auto& pages = font.pages();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t i = 0; i < pages.size(); ++i) {
      if (i >= fontPages.size()) {
        GLuint t = 0;
        glGenTextures(1, &t);
        bind(0, t);
        fontTexels(pages[i].pixels.data(), size_t(Font::kPageSize) * Font::kPageSize);
        // The extra bottom row, kPageSize texels of four zero bytes, so it is fully transparent.
        // Without it glTexImage2D would read past the end of fontRgba.
        fontRgba.resize(fontRgba.size() + size_t(Font::kPageSize) * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Font::kPageSize, Font::kPageSize + 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     fontRgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        fontPages.push_back(t);
        fontRevision.push_back(font.revision());
        continue;
      }
      int y0 = 0, y1 = -1;
      // Asks for the rows changed since this context's last upload of the page. y1 is inclusive,
      // hence the + 1 below: rows 10 to 12 are 3 rows.
      if (!font.changedRows(int(i), fontRevision[i], y0, y1)) continue;
      bind(0, fontPages[i]);
      fontTexels(&pages[i].pixels[size_t(y0) * Font::kPageSize], size_t(y1 - y0 + 1) * Font::kPageSize);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, Font::kPageSize, y1 - y0 + 1, GL_RGBA, GL_UNSIGNED_BYTE, fontRgba.data());
      fontRevision[i] = font.revision();
    }
  }

  // Builds the UI's mesh for the frame and draws its batches in order, with depth testing off so
  // that later ones cover earlier ones. syncFont() has to come after buildUiMesh(), which gets the
  // font to work with: glyphs it adds must be in the textures before the draw.
  void drawUi(World& w, int width, int height) {
    Font& font = Font::shared();
    buildUiMesh(w, &font, ui);
    if (ui.indices.empty()) return;
    syncFont(font);
    Program* p = program("ui", "", glsl::kUiVertex, glsl::kUiFragment);
    if (!p) return;
    glUseProgram(p->id);
    glUniform2f(p->loc("ws_screen"), float(width), float(height));
    ensureDynamic();
    glBindVertexArray(dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ui.vertices.size() * sizeof(UiVertex)), ui.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ui.indices.size() * sizeof(uint32_t)), ui.indices.data(), GL_STREAM_DRAW);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glDisableVertexAttribArray(3);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLint uvScale = p->loc("ws_uvScale");
    // Mirrors whether GL_BLEND is on, so setBlending() can skip calls that change nothing. It
    // starts as false because the passes before the UI leave blending off.
    bool blending = false;
    for (const UiBatch& b : ui.batches) {
      if (b.indexCount == 0) continue;
      if (b.clipped) {
        glEnable(GL_SCISSOR_TEST);
        // Rounding the minimum down and the maximum up keeps pixels the clip rectangle only partly
        // covers: 10.4 to 20.2 becomes 10 to 21, 11 wide. An inverted rectangle gets size 0, as
        // glScissor rejects a negative one.
        int x0 = int(std::floor(b.clip.min.x)), y0 = int(std::floor(b.clip.min.y));
        int x1 = int(std::ceil(b.clip.max.x)), y1 = int(std::ceil(b.clip.max.y));
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      auto setBlending = [&](bool on) {
        if (on == blending) return;
        if (on)
          glEnable(GL_BLEND);
        else
          glDisable(GL_BLEND);
        blending = on;
      };
      auto draw = [](uint32_t first, uint32_t count) {
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, reinterpret_cast<void*>(size_t(first) * sizeof(uint32_t)));
      };
      const uint32_t end = b.firstIndex + b.indexCount;
      if (b.fontPage >= 0) {
        bind(0, b.fontPage < int(fontPages.size()) ? fontPages[b.fontPage] : white);
        glUniform2f(uvScale, 1.0f, fontUvScale);
        setBlending(true);
        draw(b.firstIndex, b.indexCount);
        continue;
      }
      bind(0, uiTexture(b.image));
      glUniform2f(uvScale, 1.0f, 1.0f);
      GpuTexture* t = b.image ? textureEntry(b.image) : nullptr;
      // Quads that cover only opaque texels with an opaque colour (a panel's middle, an
      // icon's square) are drawn without blending, in runs kept in order: the same pixels,
      // without reading back what lies under the HUD. Not before the warm-up has compiled
      // the unblended state, so the first frame has one state less to compile.
      if (!t || warmedScenes.empty() || b.indexCount % 6 != 0) {
        setBlending(true);
        draw(b.firstIndex, b.indexCount);
        continue;
      }
      // Walks the batch quad by quad and draws when the answer changes. With three quads, the
      // first two opaque, q = 12 ends the run: indices 0 to 11 go out unblended, and the last 6
      // blended after the loop. Order is kept, so overlapping quads look the same.
      uint32_t runStart = b.firstIndex;
      bool runOpaque = quadOpaque(*b.image, *t, b.firstIndex);
      for (uint32_t q = b.firstIndex + 6; q < end; q += 6) {
        const bool o = quadOpaque(*b.image, *t, q);
        if (o == runOpaque) continue;
        setBlending(!runOpaque);
        draw(runStart, q - runStart);
        runStart = q, runOpaque = o;
      }
      setBlending(!runOpaque);
      draw(runStart, end - runStart);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
  }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

GlRenderer::~GlRenderer() {
  // Deleting GL objects needs a context, and ready is set only by an init() that found one. A
  // renderer that was never ready makes no GL calls here.
  if (!impl_->ready) return;
  // The context may already be gone at exit; only free what we know is live.
  for (auto& [k, m] : impl_->meshes) impl_->freeMesh(m);
  for (auto& [k, t] : impl_->textures) glDeleteTextures(1, &t.id);
  for (GLuint t : impl_->fontPages) glDeleteTextures(1, &t);
  for (auto& [k, p] : impl_->programs)
    if (p.id) glDeleteProgram(p.id);
  glDeleteTextures(1, &impl_->white);
  glDeleteTextures(1, &impl_->grey);
  if (impl_->dynVao) {
    glDeleteVertexArrays(1, &impl_->dynVao);
    glDeleteBuffers(1, &impl_->dynVbo);
    glDeleteBuffers(1, &impl_->dynIbo);
  }
}

// Needs a current context. It returns false without one, or when the UI program does not build;
// ready then stays false and render() draws nothing.
bool GlRenderer::init() {
  Impl& m = *impl_;
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    spdlog::error("gl: no current context");
    return false;
  }
  // Must be known before the first program() call below, as header() chooses the GLSL version line
  // from it.
  m.es = std::string(version).find("OpenGL ES") != std::string::npos;
  if (const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) m.software = isSoftwareRenderer(r);
  ImageData w("ws_white", 2, 2);
  std::fill(w.rgba.begin(), w.rgba.end(), 255);
  // White is bound where an object has no picture or its image cannot be used. The grey made below
  // takes the place of a global texture that is not set.
  m.white = m.makeTexture(w, true, false);
  ImageData g("ws_grey", 2, 2);
  std::fill(g.rgba.begin(), g.rgba.end(), 128);
  m.grey = m.makeTexture(g, true, false);
  // The default particle: a soft round dot.
  ImageData dot("ws_particle", 32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Distance of the pixel's centre from the middle of the image, as a share of the radius:
      // near 0 in the middle, 1 at the edge, more in the corners, which the clamp makes
      // transparent.
      float d = std::hypot(x + 0.5f - 16.0f, y + 0.5f - 16.0f) / 16.0f;
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      uint8_t* p = dot.at(x, y);
      p[0] = p[1] = p[2] = 255;
      // a * a * (3 - 2 * a) is the smoothstep curve, flat at both ends, so the dot has no visible
      // rim. Halfway out, a = 0.5 gives 0.5, an alpha of 127.
      p[3] = uint8_t(255 * a * a * (3 - 2 * a));
    }
  m.particleDot = std::make_shared<const ImageData>(std::move(dot));
  // Rings every 3.75 degrees: the gradient is interpolated between them.
  m.skySphere = std::make_shared<const MeshData>(primitives::skySphere(32, 48));
  // The UI's program now, so a broken context shows at once; the first screen needs no
  // other, and the rest are compiled once it shows (see warm).
  bool ok = m.program("ui", "", glsl::kUiVertex, glsl::kUiFragment) != nullptr;
  m.ready = ok;
  return ok;
}

// The finite test comes first because a NaN would pass through std::clamp. NaN or infinity gives
// full size; 0.05 becomes 0.1 and 2 becomes 1.
void GlRenderer::setSceneScale(float s) { impl_->sceneScale = std::clamp(std::isfinite(s) ? s : 1.0f, 0.1f, 1.0f); }

std::string GlRenderer::info() const {
  auto s = [](GLenum e) {
    const char* p = reinterpret_cast<const char*>(glGetString(e));
    return std::string(p ? p : "?");
  };
  return s(GL_VENDOR) + " / " + s(GL_RENDERER) + " / " + s(GL_VERSION);
}

// Draws one frame into the framebuffer bound by the caller and leaves that one bound. An unready
// renderer or an empty size returns blank statistics before any GL call. The world's passes come
// first, the UI last and at full size.
RenderStats GlRenderer::render(World& w, int width, int height) {
  Impl& m = *impl_;
  RenderStats stats;
  if (!m.ready || width <= 0 || height <= 0) return stats;
  ++m.frame;
  if (m.frame % 120 == 0) m.collectGarbage();
  Font::shared().beginFrame();
  FramePlan plan = collectDrawList(w, width, height);
  m.globals = &ShaderGlobals::of(w);
  // Other code may have bound textures since the last frame, so the table is emptied and unit 0
  // made active. From here bind() can trust it again.
  for (GLuint& b : m.boundTex) b = 0;
  m.activeUnit = 0;
  glActiveTexture(GL_TEXTURE0);

  // The state the drawing methods assume at their start. They change parts of it and put them
  // back, so it is set once per frame and not before each object.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise seen from outside is the front
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  // Not on the first frame: that one should be shown at once.
  if (m.frame > 1 && m.warmedScenes != Impl::sceneSet(w)) {
    m.warmedScenes = Impl::sceneSet(w);
    m.warm(w, plan);
  }
  if (plan.passes.empty()) {
    // With no camera nothing else would clear the target, and the UI would be drawn over what the
    // last frame left.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  // Below full size the scene draws into its own target, then stretches onto the bound one.
  GLint target = 0, samples = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_SAMPLES, &samples);  // a multisampled target cannot take a stretched copy
  const float s = m.sceneScale;
  // Size of the scaled scene, at least 1 in each direction: 1280x720 at a scale of 0.75 is drawn
  // at 960x540.
  const int sw = std::max(1, int(std::lround(width * s))), sh = std::max(1, int(std::lround(height * s)));
  bool scaled = s < 0.999f && samples == 0 && !plan.passes.empty();
  // The target is made anew only when its size changes. create() leaves its own framebuffer bound,
  // so after a failure the caller's must be bound again before drawing at full size.
  if (scaled && (m.sceneTarget.width() != sw || m.sceneTarget.height() != sh) && !m.sceneTarget.create(sw, sh)) {
    m.sceneScale = 1.0f;  // logged by create; full size from now on
    scaled = false;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
  }
  if (scaled) {
    m.sceneTarget.bind();
    // The plan was made for the full size, so each camera's rectangle shrinks by the same factor.
    // The matrices do not depend on pixels and stay as they are.
    for (CameraPass& pass : plan.passes) {
      pass.x = int(std::lround(pass.x * s));
      pass.y = int(std::lround(pass.y * s));
      pass.width = std::max(1, int(std::lround(pass.width * s)));
      pass.height = std::max(1, int(std::lround(pass.height * s)));
    }
  }
  for (const CameraPass& pass : plan.passes) {
    ++m.passSerial;
    glViewport(pass.x, pass.y, pass.width, pass.height);
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera that covers
    // part of the screen would wipe what earlier cameras drew elsewhere.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pass.x, pass.y, pass.width, pass.height);
    // Depth goes with the stencil, should the framebuffer have one: clearing depth alone
    // would have to keep the stencil bits, a slow path.
    GLbitfield clear = 0;
    if (pass.clear == CameraClearFlags::Skybox || pass.clear == CameraClearFlags::SolidColor) {
      glClearColor(pass.background.r, pass.background.g, pass.background.b, 1.0f);
      clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    } else if (pass.clear == CameraClearFlags::DepthOnly) {
      clear |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    for (const DrawItem& d : pass.opaque) m.drawMesh(plan, pass, d);
    for (const DrawItem& d : pass.opaque)
      if (d.outline) m.drawOutline(plan, pass, d);
    // The sky sits on the far plane: drawn after the opaque meshes, it shades only what they left.
    if (pass.drawSky) m.drawSky(plan, pass, plan.settings->skybox, nullptr);
    for (const DrawItem& d : pass.sky) m.drawSky(plan, pass, *d.material, d.renderer);
    if (!pass.transparent.empty()) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Transparent objects are tested against the opaque depth but write none, so one does not
      // hide another behind it. They are drawn in the plan's order, each outline straight after
      // its mesh.
      glDepthMask(GL_FALSE);
      for (const DrawItem& d : pass.transparent) {
        m.drawMesh(plan, pass, d);
        if (d.outline) m.drawOutline(plan, pass, d);
      }
      glDepthMask(GL_TRUE);
      glDisable(GL_BLEND);
    }
    for (const ParticleSystem* ps : pass.particles) m.drawParticles(plan, pass, *ps);
  }
  if (scaled) {
    // Only the drawing side is switched: sceneTarget.bind() bound its framebuffer for reading as
    // well, so the copy reads from there. The next bind puts both sides back on the caller's
    // target.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
    glBlitFramebuffer(0, 0, sw, sh, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glViewport(0, 0, width, height);
  m.drawUi(w, width, height);
  glBindVertexArray(0);
  int uiBatches = 0;
  for (auto& b : m.ui.batches)
    if (b.indexCount) ++uiBatches;
  // The UI mesh holds three indices per triangle, so dividing by 3 gives its triangle count.
  stats = countFrame(plan, uiBatches, int(m.ui.indices.size() / 3));
  setLastRenderStats(stats);
  return stats;
}

// ---------------------------------------------------------------- framebuffers

ImageData readFramebuffer(int x, int y, int width, int height) {
  ImageData img("screenshot", width, height);
  std::vector<uint8_t> rows(size_t(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads bottom row first; images keep the top row first.
  for (int r = 0; r < height; ++r)
    std::copy_n(&rows[size_t(height - 1 - r) * width * 4], size_t(width) * 4, &img.rgba[size_t(r) * width * 4]);
  // The alpha left in a framebuffer is a by-product of blending. Setting it to 255 keeps the saved
  // picture from having see-through spots.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

GlFramebuffer::~GlFramebuffer() { release(); }

// Sets the names back to 0 after deleting them, so calling it again does nothing. create() relies
// on that when it makes a new size.
void GlFramebuffer::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
}

// Replaces what the object held and leaves the new framebuffer bound, whether or not it is
// complete; a caller that was drawing elsewhere must bind its own again. False means it must not
// be drawn to.
bool GlFramebuffer::create(int width, int height, int samples) {
  release();
  if (samples > 0) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // More samples than the driver allows would make the storage call fail, so 8 asked with a
    // limit of 4 becomes 4. Zero or less means no multisampling.
    samples = std::min(samples, int(most));
  }
  width_ = width, height_ = height, samples_ = std::max(samples, 0);
  // Both attachments get their storage here, so they have the same size and sample count. A
  // framebuffer whose attachments differ in samples is incomplete.
  auto storage = [&](GLenum format) {
    if (samples_ > 0)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, width, height);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  };
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  storage(GL_RGBA8);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  // Depth only: nothing draws with a stencil, and a depth buffer with one beside it clears
  // slower (the stencil bits must be kept).
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  storage(GL_DEPTH_COMPONENT24);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!ok) spdlog::error("gl: offscreen framebuffer {}x{} is incomplete", width, height);
  return ok;
}

void GlFramebuffer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_); }
void GlFramebuffer::bindDefault() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// Copies the colour to the window at the same size. When this framebuffer is multisampled the copy
// also resolves the samples, and GL ES wants matching rectangles for that. Afterwards the default
// framebuffer is bound.
void GlFramebuffer::blitToDefault() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Looks for the name of a known CPU rasteriser anywhere in the renderer string. The list is in
// lower case, so the string is lowered first; the cast to unsigned char is there because tolower
// is undefined for negative values.
bool isSoftwareRenderer(const std::string& glRenderer) {
  std::string r = glRenderer;
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* software : {"llvmpipe", "softpipe", "swiftshader", "swrast", "software rasterizer"})
    if (r.find(software) != std::string::npos) return true;
  return false;
}

// A request of 0 or more is passed through as it is, so 0 turns multisampling off. A negative one
// means the choice is made here: 0 on a CPU rasteriser, where extra samples cost most, and 4
// otherwise.
int chooseMsaaSamples(const std::string& glRenderer, int asked) {
  if (asked >= 0) return asked;
  return isSoftwareRenderer(glRenderer) ? 0 : 4;
}

}  // namespace ws
