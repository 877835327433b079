/*
 * Turns the world's UI graphics into one vertex and index list, cut into batches that share a font
 * page or image and a clip rect. buildUiMesh walks the draw list in order, works out colour and
 * clip, drops what can't be seen and passes the rest to drawImage or drawText. Both call
 * Builder::open before adding geometry, since quads and triangles count towards the last batch.
 * Untextured shapes sample a white texel on font page 0, so they can share a batch with text on
 * that page.
 */
#include "platform/render/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/Sprites.h"

namespace ws {

namespace {

struct Builder {
  UiMesh& out;
  Font* font;

  // Merges with the last batch only, so the draw order is kept. An unused last batch is dropped
  // when there is a font; without one it stays, with an index count of 0.
  void open(int fontPage, const ImagePtr& image, bool clipped, const Rect& clip) {
    if (!out.batches.empty()) {
      UiBatch& b = out.batches.back();
      bool sameClip = b.clipped == clipped && (!clipped || (b.clip.min == clip.min && b.clip.max == clip.max));
      if (b.fontPage == fontPage && b.image == image && sameClip) return;
      if (b.indexCount == 0 && font) out.batches.pop_back();
    }
    UiBatch b;
    b.fontPage = fontPage;
    b.image = image;
    b.clipped = clipped;
    b.clip = clip;
    b.firstIndex = static_cast<uint32_t>(out.indices.size());
    out.batches.push_back(std::move(b));
  }

  // Corners in screen pixels: bottom-left, bottom-right, top-right, top-left.
  void quad(const Vec2 (&p)[4], const Vec2 (&uv)[4], const Vec4& c) {
    uint32_t base = static_cast<uint32_t>(out.vertices.size());
    for (int i = 0; i < 4; ++i) out.vertices.push_back({p[i], uv[i], c});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    out.batches.back().indexCount += 6;
  }

  void triangle(Vec2 a, Vec2 b, Vec2 cc, Vec2 ua, Vec2 ub, Vec2 uc, const Vec4& c) {
    uint32_t base = static_cast<uint32_t>(out.vertices.size());
    out.vertices.push_back({a, ua, c});
    out.vertices.push_back({b, ub, c});
    out.vertices.push_back({cc, uc, c});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    out.batches.back().indexCount += 3;
  }
};

Vec2 apply(const Mat4& m, Vec2 p) { return Vec2(m * Vec4(p, 0.0f, 1.0f)); }

// Local rect corners -> screen quad with uvs (image v runs down: top row is v = 0).
void localQuad(Builder& b, const Mat4& m, Vec2 mn, Vec2 mx, Vec2 uvMin, Vec2 uvMax, const Vec4& c) {
  Vec2 p[4] = {apply(m, mn), apply(m, {mx.x, mn.y}), apply(m, mx), apply(m, {mn.x, mx.y})};
  Vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
  b.quad(p, uv, c);
}

Rect intersect(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The clip rect of a graphic: the intersection of every scroll view above it.
bool clipOf(const GameObject* go, Rect& clip) {
  bool any = false;
  // Starts at the parent, so a ScrollView on the graphic's own object doesn't clip it. If none
  // applies, clip keeps the caller's value; disjoint views give a max below the min, which
  // buildUiMesh tests for.
  for (const Transform* t = go->transform().parent(); t; t = t->parent()) {
    for (ScrollView* sv : t->gameObject()->getComponents<ScrollView>()) {
      if (!sv->enabled()) continue;
      auto* rt = t->gameObject()->getComponent<RectTransform>();
      if (!rt) continue;
      Rect r = rt->screenRect();
      clip = any ? intersect(clip, r) : r;
      any = true;
    }
  }
  return any;
}

void radialFill(Builder& b, const Mat4& m, Vec2 mn, Vec2 mx, float fill, int origin, const Vec4& c, Vec2 uvMin, Vec2 uvMax) {
  Vec2 centre = (mn + mx) * 0.5f, half = (mx - mn) * 0.5f;
  // uvAt divides by the size, so an empty rect must stop here.
  if (half.x <= 0 || half.y <= 0) return;
  const float startDeg[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  float a0 = startDeg[std::clamp(origin, 0, 3)];
  float a1 = a0 - fill * 360.0f;  // clockwise
  // The outline bends at the rect's corners, so those within the swept angle become extra fan
  // points. On a square, origin 2 and fill 0.25 sweep from 90 to 0 degrees: only the corner at 45
  // lies between, giving two triangles.
  std::vector<float> angles{a0};
  for (Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    float ca = std::atan2(corner.y * half.y, corner.x * half.x) * math::kRad2Deg;
    while (ca > a0) ca -= 360.0f;
    while (ca <= a0 - 360.0f) ca += 360.0f;
    if (ca < a0 && ca > a1) angles.push_back(ca);
  }
  angles.push_back(a1);
  std::sort(angles.begin(), angles.end(), std::greater<float>());
  auto edge = [&](float deg) {
    Vec2 d(std::cos(deg * math::kDeg2Rad), std::sin(deg * math::kDeg2Rad));
    // Distances along the ray to the vertical and horizontal sides; the nearer is where it leaves
    // the rect. A ray parallel to a side gets a huge distance instead of a division by zero.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  auto uvAt = [&](Vec2 p) {
    Vec2 t = (p - mn) / (mx - mn);
    return Vec2(uvMin.x + t.x * (uvMax.x - uvMin.x), uvMax.y - t.y * (uvMax.y - uvMin.y));
  };
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i] - angles[i + 1] < 1e-4f) continue;
    Vec2 p = edge(angles[i]), q = edge(angles[i + 1]);
    b.triangle(apply(m, centre), apply(m, p), apply(m, q), uvAt(centre), uvAt(p), uvAt(q), c);
  }
}

void drawImage(Builder& b, const Image& img, const Mat4& m, const Rect& r, const Vec4& c, bool clipped, const Rect& clip) {
  const Sprite* sprite = img.sprite.empty() ? nullptr : Sprites::find(img.sprite);
  ImagePtr tex = sprite ? sprite->image : nullptr;
  Vec2 uvMin(0), uvMax(1);
  if (!tex) {
    b.open(0, nullptr, clipped, clip);
    Vec2 w = b.font ? b.font->whiteTexel() : Vec2(0);
    // Equal uv limits make the uvs computed later land on this one texel, whatever the fill.
    uvMin = uvMax = w;
  } else {
    b.open(-1, tex, clipped, clip);
  }
  Vec2 mn = r.min, mx = r.max;
  // Shrinks the side that is too long and centres the result: a square sprite in a 200 by 100 rect
  // gets width 100, with 50 left free on either side.
  if (img.preserveAspect && tex && tex->width > 0 && tex->height > 0 && img.type != ImageType::Sliced) {
    float want = float(tex->width) / tex->height;
    Vec2 s = mx - mn;
    if (s.x / std::max(s.y, 1e-6f) > want) {
      float w = s.y * want;
      mn.x += (s.x - w) * 0.5f, mx.x = mn.x + w;
    } else {
      float h = s.x / want;
      mn.y += (s.y - h) * 0.5f, mx.y = mn.y + h;
    }
  }
  if (img.type == ImageType::Filled) {
    float f = img.fillAmount();
    if (f <= 0) return;
    if (img.fillMethod == FillMethod::Radial360) {
      radialFill(b, m, mn, mx, f, img.fillOrigin, c, uvMin, uvMax);
      return;
    }
    bool horizontal = img.fillMethod == FillMethod::Horizontal;
    bool fromFar = img.fillOrigin == 1;  // right, or top
    // Rect and uvs are cut by the same fraction, so the image is uncovered rather than squeezed. A
    // vertical fill of 0.25 from the bottom takes the lowest quarter of the rect and v from 0.75
    // to 1.
    Vec2 qmn = mn, qmx = mx, umn = uvMin, umx = uvMax;
    if (horizontal) {
      float w = (mx.x - mn.x) * f, uw = (uvMax.x - uvMin.x) * f;
      if (fromFar)
        qmn.x = mx.x - w, umn.x = uvMax.x - uw;
      else
        qmx.x = mn.x + w, umx.x = uvMin.x + uw;
    } else {
      float h = (mx.y - mn.y) * f, uh = (uvMax.y - uvMin.y) * f;
      // v runs down the image: the bottom of the rect is uvMax.y.
      if (fromFar)
        qmn.y = mx.y - h, umx.y = uvMin.y + uh;
      else
        qmx.y = mn.y + h, umn.y = uvMax.y - uh;
    }
    localQuad(b, m, qmn, qmx, umn, umx, c);
    return;
  }
  if (img.type == ImageType::Sliced && tex && sprite->border != Vec4(0)) {
    Vec4 bd = sprite->border;  // left, bottom, right, top; a sprite pixel is a reference unit
    Vec2 s = mx - mn;
    // Borders wider than the rect are scaled down together: 24 + 24 in a width of 24 gives kx =
    // 0.5, so both outer columns are 12 wide and the empty middle one is skipped below.
    float kx = bd.x + bd.z > s.x && bd.x + bd.z > 0 ? s.x / (bd.x + bd.z) : 1.0f;
    float ky = bd.y + bd.w > s.y && bd.y + bd.w > 0 ? s.y / (bd.y + bd.w) : 1.0f;
    float xs[4] = {mn.x, mn.x + bd.x * kx, mx.x - bd.z * kx, mx.x};
    float ys[4] = {mn.y, mn.y + bd.y * ky, mx.y - bd.w * ky, mx.y};
    float us[4] = {0, bd.x / tex->width, 1 - bd.z / tex->width, 1};
    float vs[4] = {1, 1 - bd.y / tex->height, bd.w / tex->height, 0};  // bottom to top
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
        localQuad(b, m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, c);
      }
    return;
  }
  localQuad(b, m, mn, mx, uvMin, uvMax, c);
}

// Stops at the nearest InputField on the text's object or above it; if that field's textComponent
// is another text, there is no caret, even if a field further up names this one.
InputField* caretOwner(const Text& t) {
  for (const Transform* tr = &t.transform(); tr; tr = tr->parent()) {
    if (auto* f = tr->gameObject()->getComponent<InputField>()) return f->textComponent == &t ? f : nullptr;
  }
  return nullptr;
}

void drawText(Builder& b, World& w, const Text& t, const Mat4& m, const Rect& r, const Vec4& c, bool clipped, const Rect& clip) {
  InputField* field = caretOwner(t);
  // Shown for the first half of a 1.06 second cycle. An empty text gets past the next line only
  // while its caret is showing.
  bool caret = field && field->isFocused() && std::fmod(w.time().realtimeSinceStartup, 1.06) < 0.53;
  if (t.text.empty() && !caret) return;
  if (!b.font) {
    b.open(0, nullptr, clipped, clip);
    return;
  }
  Font& font = *b.font;
  // The lengths of the matrix's x and y columns are the scale to screen pixels. Text is laid out
  // at its final pixel size: fontSize 20 at scale 1.5 gives px = 30.
  float sx = glm::length(Vec3(m[0])), sy = glm::length(Vec3(m[1]));
  int px = static_cast<int>(std::lround(t.fontSize * sy));
  if (px < 1 || sx <= 0 || sy <= 0) return;
  TextLayout lay = layoutText(font, t.text, textLayoutOptions(t, r, sx, sy, px));
  bool axisAligned = std::abs(m[0].y) < 1e-5f && std::abs(m[1].x) < 1e-5f;
  Vec2 originPx = apply(m, r.min);
  // When axis-aligned, layout pixels are added straight to a whole-pixel origin; otherwise they
  // are divided by the scale first, since the matrix applies it again.
  if (axisAligned) originPx = glm::round(originPx);
  auto toScreen = [&](Vec2 p) { return axisAligned ? originPx + p : apply(m, r.min + Vec2(p.x / sx, p.y / sy)); };
  const float inv = 1.0f / Font::kPageSize;
  auto emit = [&](Vec2 offset, const Vec4& col) {
    for (const PlacedGlyph& pg : lay.glyphs) {
      // Glyphs of one text can lie on different pages, so the batch is chosen per glyph.
      b.open(pg.glyph.page, nullptr, clipped, clip);
      Vec2 p0 = pg.pos + offset, p1 = p0 + Vec2(pg.glyph.w, pg.glyph.h);
      Vec2 p[4] = {toScreen(p0), toScreen({p1.x, p0.y}), toScreen(p1), toScreen({p0.x, p1.y})};
      float u0 = pg.glyph.x * inv, v0 = pg.glyph.y * inv, u1 = (pg.glyph.x + pg.glyph.w) * inv,
            v1 = (pg.glyph.y + pg.glyph.h) * inv;
      Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
      b.quad(p, uv, col);
    }
  };
  if (t.outlineColor.a > 0) {
    // Eight shifted copies go in before the text so that it covers them. Multiplying by c.a fades
    // the outline along with the text; at px = 30 the shift is 2 pixels.
    Vec4 oc = t.outlineColor;
    oc.a *= c.a;
    float d = std::max(1.0f, std::round(px / 20.0f));
    for (Vec2 off : {Vec2(-d, 0), Vec2(d, 0), Vec2(0, -d), Vec2(0, d), Vec2(-d, -d), Vec2(d, -d), Vec2(-d, d), Vec2(d, d)})
      emit(off, oc);
  }
  emit(Vec2(0), c);
  if (caret) {
    b.open(0, nullptr, clipped, clip);
    Vec2 wt = font.whiteTexel();
    float cw = std::max(1.0f, std::round(px / 14.0f));
    Vec2 p0(lay.caret.x + 1, lay.caret.y + font.descender(px)), p1(p0.x + cw, lay.caret.y + font.ascender(px));
    Vec2 p[4] = {toScreen(p0), toScreen({p1.x, p0.y}), toScreen(p1), toScreen({p0.x, p1.y})};
    Vec2 uv[4] = {wt, wt, wt, wt};
    Vec4 cc = c;
    // Holds the caret at 0.9 of the text colour's own alpha or more, even where the drawn alpha is
    // lower.
    cc.a = std::max(cc.a, 0.9f * t.color.a);
    b.quad(p, uv, cc);
  }
}

}  // namespace

Vec4 uiDrawColor(const Graphic& g) {
  Vec4 c = g.color;
  // effectiveAlpha replaces the colour's alpha before tints multiply all four channels. Only a
  // Button on the same object that targets this graphic counts, and disabled takes precedence over
  // pressed.
  c.a = g.effectiveAlpha();
  for (Button* btn : g.gameObject()->getComponents<Button>()) {
    if (btn->targetGraphic != &g) continue;
    Vec4 tint = !btn->isInteractable() ? btn->disabledColor : btn->pressed ? btn->pressedColor : btn->normalColor;
    c *= tint;
  }
  return c;
}

void buildUiMesh(World& w, Font* font, UiMesh& out) {
  out.clear();
  Builder b{out, font};
  Rect screen{Vec2(0), Vec2(float(w.screenWidth), float(w.screenHeight))};
  for (Graphic* g : w.ui().drawList()) {
    auto* rt = g->gameObject()->getComponent<RectTransform>();
    if (!rt) continue;
    Vec4 c = uiDrawColor(*g);
    // Below half a step of an 8-bit channel nothing drawn would change a pixel: the
    // near-invisible full-screen look pad is there to be touched, not seen.
    if (c.a < 0.5f / 255.0f) continue;
    Rect clip = screen;
    bool clipped = clipOf(g->gameObject(), clip);
    if (clipped && (clip.max.x <= clip.min.x || clip.max.y <= clip.min.y)) continue;
    Rect bounds = rt->screenRect();
    // Text is exempt because its outline and caret can reach beyond the rect.
    if (!overlaps(bounds, clip) && !dynamic_cast<Text*>(g)) continue;
    Mat4 m = g->transform().localToWorldMatrix();
    Rect r = rt->rect();
    if (auto* img = dynamic_cast<Image*>(g))
      drawImage(b, *img, m, r, c, clipped, clip);
    else if (auto* t = dynamic_cast<Text*>(g))
      drawText(b, w, *t, m, r, c, clipped, clip);
  }
  // open drops an unused batch only when another follows, so the last one is handled here.
  if (!out.batches.empty() && out.batches.back().indexCount == 0 && font) out.batches.pop_back();
}

}  // namespace ws
