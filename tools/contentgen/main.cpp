// Writes generated content to disk for looking at it: images as PNG, meshes
// as small shaded renders, sounds as WAV. Nothing the game needs at run time.
//   contentgen OUTDIR [terrain] [props] [creatures] [guns] [skin] [effects] [sounds]
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>
#include <vector>

#include "content/Creatures.h"
#include "content/Effects.h"
#include "content/Geometry.h"
#include "content/Guns.h"
#include "content/MeshPicture.h"
#include "content/Props.h"
#include "content/Skin.h"
#include "content/Sounds.h"
#include "content/Terrain.h"
#include "platform/render/ImageData.h"

namespace fs = std::filesystem;
using namespace ws;
using namespace ws::content;

namespace {

// main sets this before it calls any dump function, and the output paths are built from it.
std::string outDir;

// The name is relative to outDir and may hold a subfolder, as in "skin/x". That folder must exist
// beforehand, because stb creates no directories. The stride of width * 4 means rows are RGBA
// bytes with no padding.
void writePng(const ImageData& img, const std::string& name) {
  const std::string path = outDir + "/" + name + ".png";
  stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4);
}

using View = PictureView;

// Lays images out in rows of `perRow`.
ImageData sheet(const std::vector<ImageData>& imgs, int perRow) {
  if (imgs.empty()) return {};
  // The cell takes the largest width and the largest height, which may come from different images,
  // so each image fits. A smaller one sits in the top left corner of its cell.
  int cw = 0, ch = 0;
  for (auto& i : imgs) cw = std::max(cw, i.width), ch = std::max(ch, i.height);
  // Rounds up so that a partly filled last row is counted: 7 images at 6 per row give (7 + 5) / 6
  // = 2.
  const int rows = (int(imgs.size()) + perRow - 1) / perRow;
  ImageData out("sheet", cw * std::min(perRow, int(imgs.size())), ch * rows);
  for (size_t n = 0; n < imgs.size(); ++n) {
    const int ox = int(n % perRow) * cw, oy = int(n / perRow) * ch;
    // Rows are copied one at a time because the sheet's rows are longer than the image's.
    for (int y = 0; y < imgs[n].height; ++y) std::memcpy(out.at(ox, oy + y), imgs[n].at(0, y), size_t(imgs[n].width) * 4);
  }
  return out;
}

// Alpha-blends images onto a checker of two colours so white and
// translucent sprites can be seen.
ImageData board(const std::vector<ImageData>& imgs, int perRow, int cell) {
  const int rows = (int(imgs.size()) + perRow - 1) / perRow;
  ImageData out("board", cell * perRow, cell * rows);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      uint8_t* p = out.at(x, y);
      const bool dark = ((x / cell) + (y / cell)) % 2;
      // Runs from 0 at the top of a cell to just under 1 at its bottom, which shades red and green
      // down the cell while blue stays flat.
      const float t = float(y % cell) / float(cell);
      p[0] = uint8_t(dark ? 60 + 30 * t : 110 + 40 * t), p[1] = uint8_t(dark ? 110 + 30 * t : 160 + 30 * t);
      p[2] = uint8_t(dark ? 70 : 210), p[3] = 255;
    }
  for (size_t n = 0; n < imgs.size(); ++n) {
    const ImageData& im = imgs[n];
    // Capped at 1, so small sprites keep their size and only large ones shrink. The 8 pixels held
    // back leave a margin of at least 4 on each side: a 304 pixel wide image in a 160 cell gets
    // 152 / 304 = 0.5.
    const float k = std::min(1.0f, float(cell - 8) / float(std::max(im.width, im.height)));
    const int w = int(im.width * k), h = int(im.height * k);
    const int ox = int(n % perRow) * cell + (cell - w) / 2, oy = int(n / perRow) * cell + (cell - h) / 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Nearest-pixel sampling. Dividing by k can round up past the last source pixel, so both
        // coordinates are clamped.
        const uint8_t* s = im.at(std::min(im.width - 1, int(x / k)), std::min(im.height - 1, int(y / k)));
        uint8_t* d = out.at(ox + x, oy + y);
        // Straight alpha: the source colour is weighted here, not beforehand. Only three channels
        // are blended, so the board stays opaque.
        const float a = s[3] / 255.0f;
        for (int c = 0; c < 3; ++c) d[c] = uint8_t(s[c] * a + d[c] * (1 - a));
      }
  }
  return out;
}

void dumpSkin() {
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<ImageData> skin = makeSkin();
  // The clock stops before any file is written, so the printed time covers generation alone.
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  size_t bytes = 0;
  fs::create_directories(outDir + "/skin");
  for (auto& i : skin) {
    // Counts the pixel buffers in memory, not the size of the PNG files.
    bytes += i.rgba.size();
    writePng(i, "skin/" + i.name);
  }
  writePng(board(skin, 8, 160), "skin_board");
  std::printf("skin: %zu sprites, %.1f MB, %.0f ms\n", skin.size(), bytes / 1e6, ms);
}

void dumpEffects() {
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<ImageData> fx = makeEffectSprites();
  std::vector<ImageData> tex = makeSceneryTextures(1);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  // Sprites and textures share this folder, so their names must differ across both sets or the
  // later write replaces the earlier file.
  fs::create_directories(outDir + "/effects");
  for (auto& i : fx) writePng(i, "effects/" + i.name);
  for (auto& i : tex) writePng(i, "effects/" + i.name);
  writePng(board(fx, 8, 140), "effects_board");
  writePng(board(tex, 4, 260), "textures_board");
  std::printf("effects: %zu sprites, %zu textures, %.0f ms\n", fx.size(), tex.size(), ms);
}

void dumpSounds() {
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<SoundData> all = makeSounds(1);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  fs::create_directories(outDir + "/sounds");
  size_t samples = 0;
  for (auto& s : all) {
    samples += s.samples.size();
    const std::vector<uint8_t> wav = encodeWav(s);
    // If the file can't be opened the sound is skipped on disk, but its statistics are still
    // printed.
    if (FILE* f = std::fopen((outDir + "/sounds/" + s.name + ".wav").c_str(), "wb")) {
      std::fwrite(wav.data(), 1, wav.size(), f);
      std::fclose(f);
    }
    float peak = 0, rms = 0;
    // Here rms only gathers the sum of squares; the mean and the root are taken in the printf,
    // where the divisor is at least 1 so that an empty sound gives 0.
    for (float v : s.samples) peak = std::max(peak, std::fabs(v)), rms += v * v;
    std::printf("  %-16s %5.2f s  peak %.2f  rms %.3f%s\n", s.name.c_str(), s.duration(), peak,
                std::sqrt(rms / std::max<size_t>(1, s.samples.size())), s.loop ? "  loop" : "");
  }
  // The total length assumes 44100 samples per second for all sounds, while the rows above use
  // each sound's own duration().
  std::printf("sounds: %zu, %.1f s of audio, %.0f ms\n", all.size(), samples / 44100.0, ms);
}

void dumpProps() {
  size_t verts = 0;
  for (Look look : {Look::Jungle, Look::Desert, Look::Snow}) {
    std::vector<ImageData> cells;
    for (int k = 0; k < kPropKindCount; ++k) {
      View v;
      v.width = 220;
      v.dir = glm::vec3(0.5f, -0.3f, 0.8f);
      // The sheet shows variant 0 alone; other variants turn up only through the layout count
      // below.
      Prop p = makeProp(PropKind(k), look, 0);
      verts += p.mesh.vertexCount();
      cells.push_back(renderMesh(p.mesh, v));
    }
    writePng(sheet(cells, 6), std::string("props_") + lookName(look));
    const HeightField hf = makeHuntingGround(1);
    // Uses the same arguments as dumpScenes, so these counts describe the scenery drawn there.
    auto layout = sceneryLayout(hf, look, 1);
    size_t lv = 0;
    // Vertices are counted once per placement, even where several placements share a kind and
    // variant, so this is the cost of drawing the layout without any sharing.
    for (auto& pl : layout) lv += makeProp(pl.kind, look, pl.variant).mesh.vertexCount();
    std::printf("layout %s: %zu props, %zu vertices\n", lookName(look), layout.size(), lv);
  }
  std::printf("props: %zu vertices for all kinds x looks\n", verts);
}

// Places each part under its parent, turned by the Euler angles given by name.
std::vector<std::pair<MeshData, glm::mat4>> pose(const CreatureModel& c,
                                                 const std::vector<std::pair<std::string, glm::vec3>>& angles) {
  std::vector<std::pair<MeshData, glm::mat4>> out;
  std::vector<glm::mat4> world(c.parts.size());
  for (size_t i = 0; i < c.parts.size(); ++i) {
    // A part that isn't listed keeps zero rotation, and if a name is listed twice the last entry
    // wins.
    glm::vec3 e(0);
    for (auto& [n, a] : angles)
      if (n == c.parts[i].name) e = a;
    // Only earlier parts are searched, so a parent must come before its children in c.parts. A
    // part whose parent isn't found there is placed relative to the model's origin.
    glm::mat4 parent(1);
    for (size_t j = 0; j < i; ++j)
      if (c.parts[j].name == c.parts[i].parent) parent = world[j];
    // The parent's matrix already includes its own ancestors, so turning one part carries along
    // everything attached below it.
    world[i] = parent * trs(c.localPivot(i), e);
    out.push_back({c.parts[i].mesh, world[i]});
  }
  return out;
}

void dumpCreatures() {
  std::vector<CreatureModel> all = {makeDuck(DuckVariant::Mallard),
                                    makeDuck(DuckVariant::Brown),
                                    makeDuck(DuckVariant::White),
                                    makeEagle(),
                                    makeGroundDuck(),
                                    makeDeer(),
                                    makeBear()};
  std::vector<ImageData> cells;
  for (auto& c : all) {
    // One View serves three pictures of each creature, with only the direction changed. Seven
    // creatures make 21 cells, and at 6 per row two creatures share a row.
    View v;
    v.width = 300;
    v.dir = glm::vec3(-0.8f, -0.35f, -0.5f);
    cells.push_back(renderMeshes(pose(c, {}), v));
    v.dir = glm::vec3(0.3f, -0.8f, 0.2f);
    cells.push_back(renderMeshes(pose(c, {}), v));
    v.dir = glm::vec3(0.9f, -0.2f, 0.3f);
    // One list of angles serves birds and four-legged animals alike, because pose looks up angles
    // by part and ignores names the creature doesn't have.
    cells.push_back(renderMeshes(pose(c, {{"WingL", {0, 0, -40}},
                                          {"WingR", {0, 0, 40}},
                                          {"Head", {50, 0, 0}},
                                          {"LegFL", {30, 0, 0}},
                                          {"LegBR", {-30, 0, 0}},
                                          {"Jaw", {25, 0, 0}},
                                          {"Tail", {20, 0, 0}}}),
                                 v));
    std::printf("%s: %zu parts, %zu vertices, collider %.2f x %.2f x %.2f\n", c.name.c_str(), c.parts.size(), c.vertexCount(),
                c.colliderSize.x, c.colliderSize.y, c.colliderSize.z);
  }
  writePng(sheet(cells, 6), "creatures");
}

void dumpGuns() {
  std::vector<ImageData> cells;
  for (int i = 0; i < kGunCount; ++i) {
    GunModel g = makeGun(i);
    // The body stays at the origin while the magazine, a separate mesh, is moved to its mounting
    // point.
    std::vector<std::pair<MeshData, glm::mat4>> parts = {{g.body, glm::mat4(1)}, {g.magazine, trs(g.magazinePos)}};
    const float k = 0.012f;
    // Small cubes mark the attachment points so that a misplaced one shows in the picture: red for
    // the muzzle, green for the shell, blue for the sight.
    parts.push_back({box(glm::vec3(k), {1, 0, 0, 1}), trs(g.muzzlePos)});
    parts.push_back({box(glm::vec3(k), {0, 1, 0, 1}), trs(g.shellPos)});
    parts.push_back({box(glm::vec3(k), {0, 0, 1, 1}), trs(g.sightPos)});
    View v;
    v.width = 300;
    v.dir = glm::vec3(-1.0f, -0.1f, 0.0f);
    cells.push_back(renderMeshes(parts, v));
    v.dir = glm::vec3(-0.6f, -0.3f, 0.7f);
    cells.push_back(renderMeshes(parts, v));
    std::printf("%s: %zu + %zu vertices\n", g.name.c_str(), g.body.vertexCount(), g.magazine.vertexCount());
  }
  View v;
  // Narrower than the gun pictures, so these images fill only part of the cells that sheet sizes
  // for the guns.
  v.width = 200;
  v.dir = glm::vec3(-1.0f, -0.3f, 0.2f);
  cells.push_back(renderMesh(shellMesh(GunKind::Pistol), v));
  cells.push_back(renderMesh(shellMesh(GunKind::Carbine), v));
  cells.push_back(renderMesh(shellMesh(GunKind::Shotgun), v));
  cells.push_back(renderMesh(bulletMesh(), v));
  writePng(sheet(cells, 6), "guns");
}

// Perspective render from an eye point (the player's view) with simple fog.
ImageData renderView(const std::vector<std::pair<MeshData, glm::mat4>>& meshes, glm::vec3 eye, glm::vec3 dir, float fovDeg, int w,
                     int h, glm::vec3 fog, float fogFar) {
  // A small software rasteriser: vertices are moved to camera space and lit, triangles are cut at
  // the near plane, projected and filled against a depth buffer. Pixels that no triangle covers
  // keep the image's initial content.
  ImageData img("view", w, h);
  std::vector<float> depth(size_t(w) * h, 1e30f);
  const glm::vec3 f = glm::normalize(dir);
  // Right is world up crossed with forward, so looking along +z puts +x on the right. The
  // direction must not be vertical, since the cross product would then be zero and could not be
  // normalized.
  const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
  const glm::vec3 u = glm::cross(f, r);
  // Focal length in pixels, taken from the vertical field of view: 60 degrees at a height of 450
  // gives 225 / tan(30°), about 390.
  const float k = 0.5f * float(h) / std::tan(glm::radians(fovDeg) * 0.5f);
  const glm::vec3 sun = glm::normalize(glm::vec3(0.4f, 0.8f, -0.3f));
  for (auto& [m, xf] : meshes) {
    // The inverse transpose keeps normals perpendicular to their surface even when the transform
    // scales unevenly.
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(xf)));
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      // Camera-space vertices with colours, clipped against the near plane.
      struct V {
        glm::vec3 c;  // camera space (right, up, forward)
        glm::vec3 col;
      };
      std::vector<V> poly;
      for (int q = 0; q < 3; ++q) {
        const uint32_t i = m.indices[t + q];
        const glm::vec3 wp = glm::vec3(xf * glm::vec4(m.positions[i], 1));
        const glm::vec3 d = wp - eye;
        const glm::vec3 cs(glm::dot(d, r), glm::dot(d, u), glm::dot(d, f));
        const glm::vec3 n = glm::normalize(nm * m.normals[i]);
        // A prefix test: meshes whose name starts with "Sky" get neither lighting nor fog, so
        // renaming the sky mesh would change how it is drawn.
        const bool unlit = m.name.rfind("Sky", 0) == 0;
        // Ranges from 0.55 facing away from the sun to 1.1 facing it, which is why the lit colour
        // is capped at 1 before fog is mixed in.
        const float lit = unlit ? 1.0f : 0.55f + 0.55f * std::max(0.0f, glm::dot(n, sun));
        // Fog grows with distance but stops at 0.8, so far objects keep a fifth of their colour.
        // With fogFar at 700, a point 350 away gets 0.4.
        const float fo = unlit ? 0.0f : std::clamp(glm::length(d) / fogFar, 0.0f, 1.0f) * 0.8f;
        poly.push_back({cs, glm::mix(glm::min(glm::vec3(m.colors[i]) * lit, glm::vec3(1)), fog, fo)});
      }
      // The projection divides by z, so whatever lies behind or very near the eye has to be cut
      // off first.
      const float nearZ = 0.3f;
      std::vector<V> clipped;
      // Walks the edges, keeping vertices in front and adding a point where an edge crosses the
      // plane. A triangle comes out with no vertices, three or four.
      for (size_t a = 0; a < poly.size(); ++a) {
        const V& p0 = poly[a];
        const V& p1 = poly[(a + 1) % poly.size()];
        const bool in0 = p0.c.z >= nearZ, in1 = p1.c.z >= nearZ;
        if (in0) clipped.push_back(p0);
        if (in0 != in1) {
          // Fraction of the edge at which it meets the plane: from z 0.1 to z 0.5 it is 0.2 / 0.4
          // = 0.5. The ends lie on different sides, so the divisor isn't zero.
          const float k2 = (nearZ - p0.c.z) / (p1.c.z - p0.c.z);
          clipped.push_back({glm::mix(p0.c, p1.c, k2), glm::mix(p0.col, p1.col, k2)});
        }
      }
      if (clipped.size() < 3) continue;
      // Splits the clipped polygon into a fan around its first vertex, so four vertices give two
      // triangles.
      for (size_t fi = 1; fi + 1 < clipped.size(); ++fi) {
        const V* tri[3] = {&clipped[0], &clipped[fi], &clipped[fi + 1]};
        glm::vec3 sp[3], col[3];
        for (int q = 0; q < 3; ++q) {
          sp[q] = glm::vec3(w * 0.5f + tri[q]->c.x * k / tri[q]->c.z, h * 0.5f - tri[q]->c.y * k / tri[q]->c.z, tri[q]->c.z);
          col[q] = tri[q]->col;
        }
        const float area = (sp[1].x - sp[0].x) * (sp[2].y - sp[0].y) - (sp[2].x - sp[0].x) * (sp[1].y - sp[0].y);
        // Triangles of zero area are dropped here too, which keeps the divisions by area below
        // valid.
        if (area <= 0) continue;  // back face (clockwise from the front is positive with y down)
        // The bounding box is clamped to the image. For a triangle wholly outside, the start
        // passes the end and the loops don't run.
        const int x0 = std::max(0, int(std::floor(std::min({sp[0].x, sp[1].x, sp[2].x}))));
        const int x1 = std::min(w - 1, int(std::ceil(std::max({sp[0].x, sp[1].x, sp[2].x}))));
        const int y0 = std::max(0, int(std::floor(std::min({sp[0].y, sp[1].y, sp[2].y}))));
        const int y1 = std::min(h - 1, int(std::ceil(std::max({sp[0].y, sp[1].y, sp[2].y}))));
        for (int y = y0; y <= y1; ++y)
          for (int x = x0; x <= x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Barycentric weights measured at the pixel centre. They add up to 1, and a negative
            // one means that the centre is outside the triangle.
            const float w0 = ((sp[1].x - px) * (sp[2].y - py) - (sp[2].x - px) * (sp[1].y - py)) / area;
            const float w1 = ((sp[2].x - px) * (sp[0].y - py) - (sp[0].x - px) * (sp[2].y - py)) / area;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // 1/z, unlike z, varies linearly across the screen. Halfway between depths 2 and 6 it
            // is (1/2 + 1/6) / 2 = 1/3, so the depth there is 3 and not 4.
            const float iz = w0 / sp[0].z + w1 / sp[1].z + w2 / sp[2].z;
            const float z = 1.0f / iz;
            float& d = depth[size_t(y) * w + x];
            // On equal depth the triangle drawn first stays.
            if (z >= d) continue;
            d = z;
            // Colours are divided by depth before weighting and multiplied back afterwards, so
            // they follow the surface in perspective.
            const glm::vec3 c = (w0 * col[0] / sp[0].z + w1 * col[1] / sp[1].z + w2 * col[2] / sp[2].z) / iz;
            uint8_t* o = img.at(x, y);
            o[0] = uint8_t(c.r * 255), o[1] = uint8_t(c.g * 255), o[2] = uint8_t(c.b * 255), o[3] = 255;
          }
      }
    }
  }
  return img;
}

void dumpScenes() {
  const HeightField hf = makeHuntingGround(1);
  for (Look look : {Look::Jungle, Look::Desert, Look::Snow}) {
    std::vector<std::pair<MeshData, glm::mat4>> all;
    MeshData sky = skyDome(look, 1200);
    // kPlayerSpot is a ground position: its y is the world's z. The dome is centred on it because
    // the eye stands there.
    all.push_back({sky, trs({kPlayerSpot.x, 0, kPlayerSpot.y})});
    all.push_back({terrainMesh(hf, look), glm::mat4(1)});
    all.push_back({waterMesh(hf.lakeRadius, look), trs({hf.lakeCentre.x, hf.waterLevel, hf.lakeCentre.y})});
    // Each kind and variant is generated once per look. The cache lives inside the look loop
    // because the meshes depend on the look.
    std::map<std::pair<int, int>, MeshData> cache;
    for (auto& p : sceneryLayout(hf, look, 1)) {
      auto key = std::make_pair(int(p.kind), p.variant);
      if (!cache.count(key)) cache[key] = makeProp(p.kind, look, p.variant).mesh;
      all.push_back({cache[key], trs(p.position, {0, p.yaw, 0}, glm::vec3(p.scale))});
    }
    const CreatureModel duck = makeDuck(DuckVariant::Mallard), eagle = makeEagle();
    for (int i = 0; i < 6; ++i) {
      // Spreads six birds from 40 left to 40 right of the player, at heights 26, 32 and 38 and at
      // two distances. The last, i = 5, is the eagle at +40, height 38 and 75 ahead.
      const glm::vec3 at(kPlayerSpot.x - 40 + i * 16, 26 + (i % 3) * 6, kPlayerSpot.y + 55 + (i % 2) * 20);
      for (auto& pm : pose(i == 5 ? eagle : duck,
                           {{"WingL", {0, 0, -25.0f * (i % 2 ? 1 : -1)}}, {"WingR", {0, 0, 25.0f * (i % 2 ? 1 : -1)}}}))
        all.push_back({pm.first, trs(at, {0, 90.0f + i * 20, 0}, glm::vec3(2.0f)) * pm.second});
    }
    // The deer's height is read from the terrain at its own spot, so it stands on the ground
    // wherever it is moved.
    const CreatureModel deer = makeDeer();
    for (auto& pm : pose(deer, {}))
      all.push_back({pm.first, trs({kPlayerSpot.x + 10, hf.heightAt(kPlayerSpot.x + 10, kPlayerSpot.y + 45), kPlayerSpot.y + 45},
                                   {0, -70, 0}) *
                                   pm.second});
    const SkyColors sc = skyColors(look);
    const glm::vec3 eye(kPlayerSpot.x, hf.heightAt(kPlayerSpot.x, kPlayerSpot.y) + 4.5f, kPlayerSpot.y);
    writePng(renderView(all, eye, {0.0f, 0.22f, 1.0f}, 60, 800, 450, sc.fog, 700), std::string("scene_") + lookName(look));
  }
}

void dumpTerrain() {
  const HeightField hf = makeHuntingGround(1);
  for (Look look : {Look::Jungle, Look::Desert, Look::Snow}) {
    // Top view: x to the right, z up the image.
    const int w = hf.width, h = hf.depth;
    ImageData img("map", w, h);
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.5f, 0.7f, 0.4f));
    for (int iz = 0; iz < h; ++iz)
      for (int ix = 0; ix < w; ++ix) {
        const float x = hf.origin.x + ix * hf.cellSize, z = hf.origin.y + iz * hf.cellSize;
        glm::vec3 c = groundColor(hf, look, x, z) * (0.5f + 0.6f * std::max(0.0f, glm::dot(hf.normalAt(x, z), sun)));
        // The order matters: water replaces the ground colour, and the red player marker comes
        // last so that it shows even over water.
        if (hf.heightAt(x, z) < hf.waterLevel) c = glm::vec3(0.2f, 0.45f, 0.6f);
        if (glm::length(glm::vec2(x, z) - kPlayerSpot) < 4) c = glm::vec3(1, 0, 0);
        // The light factor reaches 1.1, and a channel above 1 would not fit in a byte after
        // scaling by 255.
        c = glm::min(c, glm::vec3(1));
        // Image rows run downwards, so the row is flipped to put the lowest z at the bottom.
        uint8_t* p = img.at(ix, h - 1 - iz);
        p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255), p[3] = 255;
      }
    writePng(img, std::string("terrain_map_") + lookName(look));
    View v;
    v.width = 640;
    v.dir = glm::vec3(0.3f, -0.35f, 1.0f);
    writePng(renderMesh(terrainMesh(hf, look), v), std::string("terrain_view_") + lookName(look));
  }
  std::printf("terrain: %dx%d, heights %.1f..%.1f, centre %.2f\n", hf.width, hf.depth, hf.minHeight(), hf.maxHeight(),
              hf.heightAt(kPlayerSpot.x, kPlayerSpot.y));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: contentgen OUTDIR [terrain|props|creatures|guns|skin|effects|sounds]...\n");
    return 2;
  }
  outDir = argv[1];
  fs::create_directories(outDir);
  std::vector<std::string> what(argv + 2, argv + argc);
  // With only OUTDIR given the list is empty and each section is wanted. A name that matches no
  // section is ignored without an error.
  auto want = [&](const char* w) { return what.empty() || std::find(what.begin(), what.end(), w) != what.end(); };
  if (want("terrain")) dumpTerrain();
  if (want("props")) dumpProps();
  if (want("creatures")) dumpCreatures();
  if (want("guns")) dumpGuns();
  if (want("skin")) dumpSkin();
  if (want("effects")) dumpEffects();
  if (want("sounds")) dumpSounds();
  if (want("scenes")) dumpScenes();
  return 0;
}
