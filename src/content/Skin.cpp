/*
 * Draws the user interface sprites in code, each on its own canvas. makeSkinSprite() is the entry
 * point: it matches a name to a drawing function, and plain icons go through iconImage(), which
 * gets the shape from glyph() and adds the shared shadow, rim and shading. skinSpriteNames() is
 * both the list that makeSkin() walks and the check that admits icon and radar names, so a new
 * sprite needs an entry there as well as a drawing branch. Each picture is built from back to
 * front, and coordinates are pixels with y pointing down.
 */
#include "content/Skin.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/Raster.h"

namespace ws::content {
namespace {

using glm::vec2;
using glm::vec4;
constexpr float kPi = 3.14159265358979f;
// Centre of the 128-pixel canvases. It falls on the corner between four pixels, so shapes placed
// about it come out symmetric.
const vec2 kC(64, 64);

// ---- glyphs (128 x 128) --------------------------------------------------------

Sdf arrowHead(vec2 base, vec2 dir, float size) {
  dir = glm::normalize(dir);
  const vec2 n(-dir.y, dir.x);
  return polygon({base + n * size, base + dir * (size * 1.15f), base - n * size});
}

// Negating the sine makes angles grow counter-clockwise on a y-down canvas, as arc() counts them,
// so a point from here lands exactly on the end of an arc with the same centre, radius and angle.
vec2 onCircle(vec2 c, float r, float deg) {
  const float a = glm::radians(deg);
  return c + vec2(std::cos(a), -std::sin(a)) * r;
}
// Screen direction of travel along a circle when the angle grows.
vec2 ccwTangent(float deg) {
  const float a = glm::radians(deg);
  return vec2(-std::sin(a), -std::cos(a));
}

Sdf bullet(float x, float top, float bottom, float hw) {
  // Ogive tip: the lens between two circles, over a case with a rim.
  const float tipBase = top + hw * 1.8f;
  Sdf tip = intersect(circle({x + hw, tipBase}, hw * 2.0f), circle({x - hw, tipBase}, hw * 2.0f));
  // Cuts off the lower half of the lens. The box runs from `top` to 2 pixels below tipBase, so the
  // tip overlaps the case and leaves no seam.
  tip = intersect(tip, roundedBox({x, (top + tipBase) * 0.5f + 1}, {hw, (tipBase - top) * 0.5f + 1}, 0));
  Sdf body = roundedBox({x, (tipBase + bottom) * 0.5f}, {hw, (bottom - tipBase) * 0.5f}, 2.0f);
  // One pixel wider than the case on each side, so the cut goes right through its edges.
  Sdf groove = roundedBox({x, tipBase + 3}, {hw + 1, 1.2f}, 0);
  return unite(subtract(body, groove), tip);
}

// The arms start at 0.35r from the centre and end 12 pixels outside the ring: for r = 30 that is
// 10.5 to 42, plus the round ends.
Sdf crosshairGlyph(float r, float t) {
  Sdf s = ring(kC, r, t);
  s = unite(s, segment({64, 64 - r - 12}, {64, 64 - r * 0.35f}, t * 0.42f));
  s = unite(s, segment({64, 64 + r * 0.35f}, {64, 64 + r + 12}, t * 0.42f));
  s = unite(s, segment({64 - r - 12, 64}, {64 - r * 0.35f, 64}, t * 0.42f));
  s = unite(s, segment({64 + r * 0.35f, 64}, {64 + r + 12, 64}, t * 0.42f));
  return s;
}

// Returns only the outline in 128-pixel coordinates, without colour, so that iconImage() can reuse
// it for shadow, rim and face, and levelTile() can shrink the lock.
Sdf glyph(std::string_view n) {
  if (n == "IconFire") return unite(crosshairGlyph(30, 10), circle(kC, 7));
  if (n == "IconScopeOn") {
    Sdf s = ring(kC, 38, 9);
    s = unite(s, segment({64, 30}, {64, 98}, 2.6f));
    s = unite(s, segment({30, 64}, {98, 64}, 2.6f));
    s = unite(s, segment({64, 26}, {64, 44}, 5.0f));
    s = unite(s, segment({26, 64}, {44, 64}, 5.0f));
    s = unite(s, segment({84, 64}, {102, 64}, 5.0f));
    return unite(s, circle(kC, 5));
  }
  if (n == "IconScopeOff") {
    Sdf s = unite(ring(kC, 38, 9), unite(segment({64, 30}, {64, 98}, 2.6f), segment({30, 64}, {98, 64}, 2.6f)));
    const Sdf slash = segment({26, 26}, {102, 102}, 6.5f);
    // Cuts a channel 5 pixels wider than the slash on both sides before adding the slash, so that
    // it stays distinct from the lines it crosses.
    return unite(subtract(s, offset(slash, 5)), slash);
  }
  if (n == "IconAim") {
    // Hold to steady: four corner brackets closing on a dot, unlike the scope's cross.
    Sdf s = circle(kC, 7);
    for (vec2 d : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
      // Each corner lies 36 pixels out along both axes, and its two arms run 20 pixels back
      // towards the middle; the signs in d turn the same bracket for all four corners.
      const vec2 c = kC + d * 36.0f;
      s = unite(s, segment(c, c - vec2(d.x * 20, 0), 5.0f));
      s = unite(s, segment(c, c - vec2(0, d.y * 20), 5.0f));
    }
    return s;
  }
  if (n == "IconBurst") return unite(unite(bullet(34, 26, 102, 10), bullet(64, 26, 102, 10)), bullet(94, 26, 102, 10));
  if (n == "IconSingle") return bullet(64, 20, 106, 14);
  if (n == "IconSwitchGun") {
    Sdf top = unite(segment({24, 44}, {84, 44}, 7), arrowHead({82, 44}, {1, 0}, 18));
    Sdf bot = unite(segment({104, 84}, {44, 84}, 7), arrowHead({46, 84}, {-1, 0}, 18));
    return unite(top, bot);
  }
  if (n == "IconPause") return unite(roundedBox({46, 64}, {11, 34}, 4), roundedBox({82, 64}, {11, 34}, 4));
  if (n == "IconReload") {
    // Each arc ends in a head that points the way the angle grows. The second pair is the first
    // turned by 180 degrees, and the 55 degrees left between them make room for the heads.
    Sdf a = unite(arc(kC, 34, 11, 25, 150), arrowHead(onCircle(kC, 34, 150), ccwTangent(150), 16));
    Sdf b = unite(arc(kC, 34, 11, 205, 330), arrowHead(onCircle(kC, 34, 330), ccwTangent(330), 16));
    return unite(a, b);
  }
  // Sweeps 270 degrees, from 110 to 380. The end is kept above 360 because arc() needs it to be
  // larger than the start. The head sits at the start with its tangent reversed, so the arrow
  // reads clockwise.
  if (n == "IconRestart") return unite(arc(kC, 34, 11, 110, 400 - 20), arrowHead(onCircle(kC, 34, 110), -ccwTangent(110), 17));
  if (n == "IconHome") {
    Sdf roof = offset(polygon({{64, 24}, {106, 62}, {22, 62}}), 3);
    Sdf body = roundedBox({64, 82}, {30, 24}, 3);
    Sdf house = unite(unite(roof, body), roundedBox({88, 36}, {6, 12}, 1));
    // The door reaches down to 109 while the body ends at 106, so the opening runs through the
    // bottom edge and leaves no sill.
    return subtract(house, roundedBox({64, 94}, {9, 15}, 3));
  }
  if (n == "IconNext") return unite(segment({26, 64}, {76, 64}, 11), offset(polygon({{70, 34}, {104, 64}, {70, 94}}), 3));
  if (n == "IconPlay") return offset(polygon({{46, 32}, {98, 64}, {46, 96}}), 5);
  if (n == "IconSettings") {
    Sdf g = circle(kC, 32);
    for (int i = 0; i < 8; ++i) {
      const float a = kPi * 2 * float(i) / 8.0f;
      const vec2 d(std::cos(a), std::sin(a)), nn(-d.y, d.x);
      // A tooth starts 30 pixels out, inside the disc of radius 32, so the two join without a gap.
      // It narrows from 9 to 6.5 on either side of its axis, and the offset rounds its corners.
      g = unite(g, offset(polygon({kC + d * 30.0f - nn * 9.0f, kC + d * 46.0f - nn * 6.5f, kC + d * 46.0f + nn * 6.5f,
                                   kC + d * 30.0f + nn * 9.0f}),
                          2));
    }
    return subtract(g, circle(kC, 13));
  }
  if (n == "IconShop") {
    Sdf basket = offset(polygon({{32, 38}, {106, 38}, {96, 74}, {42, 74}}), 3);
    Sdf handle = unite(segment({14, 26}, {30, 30}, 5), segment({30, 30}, {42, 84}, 5));
    Sdf base = segment({42, 84}, {98, 84}, 5);
    Sdf wheels = unite(circle({48, 100}, 9), circle({92, 100}, 9));
    return unite(unite(basket, handle), unite(base, wheels));
  }
  if (n == "IconLock") {
    // The legs continue the half ring at x = 64 - 22 and 64 + 22 with the same thickness, and end
    // at 66, inside the body that starts at 60.
    Sdf shackle =
        unite(arc({64, 54}, 22, 11, 0, 180), unite(segment({42, 54}, {42, 66}, 5.5f), segment({86, 54}, {86, 66}, 5.5f)));
    Sdf body = roundedBox({64, 86}, {34, 26}, 7);
    Sdf hole = unite(circle({64, 80}, 7), segment({64, 80}, {64, 96}, 3.5f));
    // The keyhole is cut from the body before the shackle is added, so it can't bite into the
    // shackle.
    return unite(shackle, subtract(body, hole));
  }
  if (n == "IconClose") return unite(segment({36, 36}, {92, 92}, 10), segment({92, 36}, {36, 92}, 10));
  if (n == "ArrowLeft") return unite(segment({80, 26}, {42, 64}, 11), segment({42, 64}, {80, 102}, 11));
  if (n == "ArrowRight") return unite(segment({48, 26}, {86, 64}, 11), segment({86, 64}, {48, 102}, 11));
  // A name without a branch gets a circle of radius 0. iconImage() would still grow this into a
  // small dark dot, which is why makeSkinSprite() checks names against the list first.
  return circle(kC, 0);
}

// The same outline is used three times: moved down as a shadow, grown by 3.5 pixels as a dark rim,
// then filled nearly white. The rim keeps the icon readable on a light background.
ImageData iconImage(std::string_view name) {
  Canvas c(128, 128);
  const Sdf g = glyph(name);
  c.shadow(g, {0, 3}, 6, 0.35f);
  c.fill(offset(g, 3.5f), vec4(0.08f, 0.10f, 0.14f, 0.55f));
  c.fill(g, vertical(20, vec4(1), 108, vec4(0.90f, 0.92f, 0.95f, 1)));
  return c.toImage(std::string(name));
}

// ---- buttons and panels -----------------------------------------------------------

struct Tint {
  // Colours as 0xRRGGBB for hexColor(): the two ends of the face's gradient and the edge around
  // it.
  uint32_t top, bottom, border;
};

// Built on first use and kept, so references to its entries stay valid. std::less<> lets
// makeSkinSprite() search with a string_view without making a string.
const std::map<std::string, Tint, std::less<>>& buttonTints() {
  static const std::map<std::string, Tint, std::less<>> t = {
      {"Button", {0xFFFFFF, 0xD6DCE2, 0x8A949C}},       {"ButtonGreen", {0x7EDB45, 0x2E9E1E, 0x1D6B12}},
      {"ButtonOrange", {0xFFBE4A, 0xF07A12, 0xA24B06}}, {"ButtonBlue", {0x5CBEFF, 0x1E6FE0, 0x124894}},
      {"ButtonRed", {0xFF7565, 0xD3302A, 0x861A14}},    {"ButtonYellow", {0xFFE873, 0xF0B41C, 0xA0720A}},
      {"ButtonGrey", {0xC9D0D6, 0x88929A, 0x545C62}},
  };
  return t;
}

ImageData buttonImage(const std::string& name, const Tint& t) {
  Canvas c(256, 96);
  const Sdf shape = roundedBox({128, 46}, {122, 40}, 30);
  c.shadow(shape, {0, 4}, 6, 0.35f);
  c.fill(shape, hexColor(t.border));
  // The face sits higher than the border shape: it spans y 9 to 79 inside 6 to 86, which leaves 3
  // pixels of border above and 7 below, like a thick lower edge.
  const Sdf inner = roundedBox({128, 44}, {117, 35}, 26);
  c.fill(inner, vertical(9, hexColor(t.top), 79, hexColor(t.bottom)));
  // Gloss on the upper half.
  c.fill(intersect(inner, roundedBox({128, 30}, {108, 16}, 16)), vertical(14, vec4(1, 1, 1, 0.45f), 46, vec4(1, 1, 1, 0.05f)));
  return c.toImage(name);
}

// `alpha` scales every layer, shadow and gloss included. Below 1 the layers show through each
// other, so the face also takes on some of the border colour.
ImageData roundButton(const std::string& name, uint32_t top, uint32_t bottom, uint32_t border, float alpha) {
  Canvas c(128, 128);
  const Sdf s = circle({64, 62}, 58);
  c.shadow(s, {0, 3}, 6, 0.3f * alpha);
  c.fill(s, hexColor(border, alpha));
  c.fill(circle({64, 62}, 52), vertical(10, hexColor(top, alpha), 114, hexColor(bottom, alpha)));
  // The overlap of the face with a higher, smaller circle gives a curved gloss. Its paint reaches
  // zero at y = 64, above the circle's lower end at 74, so no edge shows there.
  c.fill(intersect(circle({64, 62}, 52), circle({64, 34}, 40)), vertical(12, vec4(1, 1, 1, 0.35f * alpha), 64, vec4(1, 1, 1, 0)));
  return c.toImage(name);
}

ImageData roundButtonDark() {
  Canvas c(128, 128);
  // The middle is clearer than the rim, with alpha rising from 0.30 to 0.55, so that whatever is
  // behind the button stays visible.
  c.fill(circle(kC, 58), radial(kC, 58, vec4(0.05f, 0.08f, 0.12f, 0.30f), vec4(0.05f, 0.08f, 0.12f, 0.55f)));
  c.fill(ring(kC, 57, 4), vec4(1, 1, 1, 0.85f));
  return c.toImage("RoundButtonDark");
}

ImageData panel() {
  Canvas c(512, 384);
  const Sdf s = roundedBox({256, 190}, {246, 180}, 40);
  c.shadow(s, {0, 6}, 10, 0.4f);
  c.fill(s, hexColor(0x8A5A2E));
  // The face is smaller and 2 pixels higher than the brown frame, which leaves 8 pixels of frame
  // at the sides, 6 at the top and 10 at the bottom.
  c.fill(roundedBox({256, 188}, {238, 172}, 34), vertical(16, hexColor(0xFFF8E6), 360, hexColor(0xF2DCAE)));
  c.fill(outline(roundedBox({256, 188}, {226, 160}, 26), 1.2f), hexColor(0xC9A26A, 0.8f));
  return c.toImage("Panel");
}

ImageData panelDark() {
  Canvas c(512, 384);
  const Sdf s = roundedBox({256, 192}, {250, 186}, 32);
  c.fill(s, vertical(6, hexColor(0x1C3150, 0.86f), 378, hexColor(0x0E1A2C, 0.88f)));
  // The line's box is 3 pixels smaller than the panel on each side, with the radius reduced by 3
  // too, so the line runs parallel to the edge round the corners.
  c.fill(outline(roundedBox({256, 192}, {247, 183}, 29), 1.6f), vec4(1, 1, 1, 0.35f));
  return c.toImage("PanelDark");
}

ImageData panelHeader() {
  Canvas c(512, 112);
  // Ribbon ends folded behind.
  const vec4 back = hexColor(0xB0560C);
  // The fifth point, at x = 30, cuts the notch in the ribbon's end. The right end mirrors it about
  // x = 256 (8 becomes 504, 30 becomes 482). Both must be drawn before the band, which covers
  // their inner parts from x = 50 and casts its shadow on them.
  c.fill(polygon({{8, 40}, {70, 40}, {70, 100}, {8, 100}, {30, 70}}), back);
  c.fill(polygon({{504, 40}, {442, 40}, {442, 100}, {504, 100}, {482, 70}}), back);
  const Sdf band = roundedBox({256, 52}, {206, 40}, 10);
  c.shadow(band, {0, 4}, 6, 0.35f);
  c.fill(band, vertical(12, hexColor(0xFFB640), 92, hexColor(0xEE6E10)));
  c.fill(outline(roundedBox({256, 52}, {198, 32}, 6), 1.5f), vec4(1, 1, 1, 0.5f));
  return c.toImage("PanelHeader");
}

// Both versions share a canvas size so they can be stacked: the filling spans y 4 to 28 and the
// back 1 to 31, which leaves a rim of 3 pixels all round.
ImageData bar(bool fill) {
  Canvas c(256, 32);
  if (fill) {
    c.fill(roundedBox({128, 16}, {124, 12}, 12), vertical(4, vec4(1), 28, vec4(0.82f, 0.84f, 0.86f, 1)));
    c.fill(roundedBox({128, 11}, {116, 4}, 4), vec4(1, 1, 1, 0.5f));
    return c.toImage("BarFill");
  }
  c.fill(roundedBox({128, 16}, {127, 15}, 15), vec4(0.04f, 0.06f, 0.1f, 0.55f));
  c.fill(outline(roundedBox({128, 16}, {126, 14}, 14), 1.0f), vec4(1, 1, 1, 0.35f));
  return c.toImage("BarBack");
}

ImageData levelTile(bool locked) {
  Canvas c(160, 160);
  const Sdf s = roundedBox({80, 78}, {74, 72}, 26);
  c.shadow(s, {0, 4}, 6, 0.35f);
  c.fill(s, hexColor(locked ? 0x4E565E : 0x124894));
  const Sdf in = roundedBox({80, 76}, {68, 66}, 22);
  c.fill(in, locked ? vertical(10, hexColor(0xA9B2BA), 142, hexColor(0x707A84))
                    : vertical(10, hexColor(0x6CC8FF), 142, hexColor(0x2377E6)));
  c.fill(intersect(in, roundedBox({80, 40}, {60, 26}, 22)), vertical(12, vec4(1, 1, 1, 0.4f), 66, vec4(1, 1, 1, 0)));
  if (locked) {
    Sdf lock = glyph("IconLock");
    // Maps the tile's point (80, 76) to the glyph's centre and shrinks the lock to 1/1.6, or
    // 0.625, of its size. Dividing the result by 1.6 turns the distance back into tile pixels;
    // without it the edge would be too hard and the 2.5-pixel rim below would come out at about
    // 1.6.
    Sdf scaled = [lock](vec2 p) { return lock((p - vec2(80, 76)) * 1.6f + kC) / 1.6f; };
    c.fill(offset(scaled, 2.5f), vec4(0.1f, 0.12f, 0.16f, 0.5f));
    c.fill(scaled, vec4(1, 1, 1, 0.95f));
  }
  return c.toImage(locked ? "LevelTileLocked" : "LevelTile");
}

// ---- coloured pictures ---------------------------------------------------------------

ImageData coin() {
  Canvas c(128, 128);
  c.shadow(circle(kC, 56), {0, 3}, 5, 0.35f);
  c.fill(circle(kC, 56), hexColor(0xC07A10));
  // The face is 4 pixels smaller than the rim and 2 pixels higher, so the rim shows 2 pixels at
  // the top and 6 at the bottom, as if the coin had thickness.
  c.fill(circle({64, 62}, 52), vertical(10, hexColor(0xFFE27A), 114, hexColor(0xF0A420)));
  c.fill(ring({64, 62}, 40, 3.5f), hexColor(0xC98414, 0.8f));
  const Sdf st = star({64, 63}, 26, 11, 5);
  c.fill(offset(st, 2.5f), hexColor(0xC98414, 0.9f));
  c.fill(st, vertical(36, hexColor(0xFFF3B8), 90, hexColor(0xFFD046)));
  // A short arc from 100 to 160 degrees, at the upper left, serves as the shine; the intersection
  // keeps it on the face.
  c.fill(intersect(circle({64, 62}, 52), arc({64, 62}, 44, 7, 100, 160)), vec4(1, 1, 1, 0.55f));
  return c.toImage("IconCoin");
}

ImageData starImage(bool filled) {
  Canvas c(128, 128);
  // The centre is 4 pixels below the middle because a five-pointed star reaches 56 up but only
  // about 45 down (56 * cos 36). Both versions use this outline, so swapping one for the other
  // does not change the size.
  const Sdf s = offset(star({64, 68}, 56, 26, 5), 4);
  if (filled) {
    c.shadow(s, {0, 3}, 5, 0.35f);
    c.fill(s, hexColor(0xC26A06));
    c.fill(offset(star({64, 68}, 52, 24, 5), 1.5f), vertical(14, hexColor(0xFFEC7A), 116, hexColor(0xF7A81E)));
    c.fill(offset(star({58, 58}, 22, 10, 5), 1), vec4(1, 1, 1, 0.35f));
  } else {
    c.fill(s, hexColor(0x1A2230, 0.55f));
    c.fill(outline(star({64, 68}, 52, 24, 5), 2.0f), vec4(1, 1, 1, 0.55f));
  }
  return c.toImage(filled ? "StarFilled" : "StarEmpty");
}

ImageData videoAd() {
  Canvas c(128, 128);
  const Sdf s = roundedBox(kC, {54, 40}, 14);
  c.shadow(s, {0, 3}, 5, 0.35f);
  c.fill(s, vec4(1));
  c.fill(roundedBox(kC, {49, 35}, 11), vertical(28, hexColor(0xFF8A3C), 100, hexColor(0xE8301E)));
  const Sdf tri = offset(polygon({{54, 46}, {82, 64}, {54, 82}}), 3);
  c.fill(tri, vec4(1));
  // Film perforations along the top and bottom.
  for (int i = 0; i < 5; ++i) {
    // Five holes 18 pixels apart, from x = 28 to 100, are centred on 64; the rows at 34 and 94 are
    // equally far from the middle.
    c.fill(roundedBox({28.0f + 18.0f * float(i), 34}, {4, 2.5f}, 1.5f), vec4(1, 1, 1, 0.6f));
    c.fill(roundedBox({28.0f + 18.0f * float(i), 94}, {4, 2.5f}, 1.5f), vec4(1, 1, 1, 0.6f));
  }
  return c.toImage("IconVideoAd");
}

// ---- aiming ------------------------------------------------------------------------------

ImageData aim() {
  Canvas c(128, 128);
  Sdf s = ring(kC, 20, 3);
  s = unite(s, segment({64, 18}, {64, 42}, 2.2f));
  s = unite(s, segment({64, 86}, {64, 110}, 2.2f));
  s = unite(s, segment({18, 64}, {42, 64}, 2.2f));
  s = unite(s, segment({86, 64}, {110, 64}, 2.2f));
  s = unite(s, circle(kC, 3));
  // A dark, slightly softened copy 2 pixels larger goes underneath, so the white lines stay
  // visible against both bright sky and dark ground.
  c.fill(offset(s, 2.0f), vec4(0, 0, 0, 0.55f), 1.5f);
  c.fill(s, vec4(1));
  return c.toImage("AIM");
}

// The hunting crosshair: a thin ring broken at the four points, with short ticks outside
// it, and nothing in the middle, so the animal under it stays in sight. The ring's inside
// (r 36 of 128) is wider than a duck at a level's usual range.
ImageData crosshair() {
  Canvas c(128, 128);
  Sdf s = ring(kC, 38, 1.4f);
  // The cutting arcs are 6 pixels thick against the ring's 1.4, so they cut clean through. Their
  // round caps add about 4.5 degrees at each end, which makes a gap about 37 degrees wide rather
  // than 28. The first one starts at -14, which arc() wraps correctly.
  for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) s = subtract(s, arc(kC, 38, 6, a - 14, a + 14));
  s = unite(s, segment({64, 6}, {64, 18}, 1.3f));
  s = unite(s, segment({64, 110}, {64, 122}, 1.3f));
  s = unite(s, segment({6, 64}, {18, 64}, 1.3f));
  s = unite(s, segment({110, 64}, {122, 64}, 1.3f));
  // The dark edge also grows inwards: 38 - 0.7 - 1.6 gives 35.7, the clear radius of about 36.
  c.fill(offset(s, 1.6f), vec4(0, 0, 0, 0.5f), 1.2f);
  c.fill(s, vec4(1));
  return c.toImage("Crosshair");
}

// The gun stage's backdrop: a lit studio wall, a warm pool of light in the middle fading to
// blue-grey at the edges, and a floor below it. Stretched behind the shop's gun.
ImageData stageBackdrop() {
  Canvas c(256, 256);
  c.generate([](int x, int y) {
    const glm::vec2 p((x + 0.5f) / 256.0f, (y + 0.5f) / 256.0f);  // y down
    glm::vec3 wall = glm::mix(glm::vec3(0.30f, 0.38f, 0.44f), glm::vec3(0.12f, 0.16f, 0.20f), p.y);
    // Stretching y by 1.5 makes the pool of light wider than it is tall. The light falls off as
    // exp(-7d²), so at d = 0.5 about 17 percent is left.
    const float d = glm::length((p - glm::vec2(0.5f, 0.45f)) * glm::vec2(1.0f, 1.5f));
    wall += glm::vec3(0.55f, 0.46f, 0.32f) * std::exp(-d * d * 7.0f);
    if (p.y > 0.76f) {  // the floor, lit where the light falls on it
      // Runs from 0 at the back of the floor to nearly 1 at the bottom of the image. It darkens
      // the floor and fades out the light, and the floor colour replaces the wall colour instead
      // of adding to it.
      const float fy = (p.y - 0.76f) / 0.24f;
      wall = glm::mix(glm::vec3(0.22f, 0.19f, 0.16f), glm::vec3(0.08f, 0.08f, 0.09f), fy);
      wall += glm::vec3(0.30f, 0.25f, 0.18f) * std::exp(-std::pow((p.x - 0.5f) * 2.6f, 2.0f)) * (1.0f - fy);
    }
    // A faint vignette.
    wall *= 1.0f - 0.35f * std::pow(std::abs(p.x - 0.5f) * 2.0f, 3.0f);
    return glm::vec4(glm::min(wall, glm::vec3(1)), 1.0f);
  });
  return c.toImage("StageBackdrop");
}

// The sight's centre mark, white for the probe's tint: a fine ring round a dot.
ImageData scopeAim() {
  Canvas c(128, 128);
  Sdf s = unite(ring(kC, 22, 2.2f), circle(kC, 4.5f));
  c.fill(offset(s, 2.0f), vec4(0, 0, 0, 0.6f), 1.5f);
  c.fill(s, vec4(1));
  return c.toImage("ScopeAIM");
}

ImageData scopeDot() {
  Canvas c(64, 64);
  // The glow reaches zero alpha at radius 16, exactly where its circle ends, so the circle itself
  // leaves no visible edge.
  c.fill(circle({32, 32}, 16), radial({32, 32}, 16, vec4(1, 1, 1, 0.45f), vec4(1, 1, 1, 0)));
  c.fill(circle({32, 32}, 5), vec4(1));
  return c.toImage("ScopeDot");
}

// Radar blips, white for tinting, told apart by shape: duck a dot, eagle a triangle, deer a
// square, bear a diamond.
ImageData radarBlip(std::string_view n) {
  Canvas c(64, 64);
  // RadarDuck matches none of the tests below and keeps this circle.
  Sdf s = circle({32, 32}, 14);
  if (n == "RadarEagle") s = polygon({{32, 12}, {52, 48}, {12, 48}});
  if (n == "RadarDeer") s = roundedBox({32, 32}, {13, 13}, 2);
  if (n == "RadarBear") s = polygon({{32, 10}, {54, 32}, {32, 54}, {10, 32}});
  c.fill(offset(s, 3.0f), vec4(0, 0, 0, 0.75f));
  c.fill(s, vec4(1));
  return c.toImage(std::string(n));
}

// The radar's face: a dark disc with range rings, and a light wedge for the view ahead (up).
ImageData radarBack() {
  Canvas c(256, 256);
  const vec2 m(128, 128);
  c.fill(circle(m, 124), vec4(0.03f, 0.08f, 0.06f, 0.62f));
  // The triangle opens about 33 degrees to either side of straight up (78 across for 120 up). Its
  // far side would be straight, so the circle cuts it to a round sector that stays inside the rim.
  c.fill(intersect(circle(m, 120), polygon({m, {128 - 78, 8}, {128 + 78, 8}})), vec4(0.6f, 1.0f, 0.7f, 0.16f));
  c.fill(ring(m, 122, 2.5f), vec4(1, 1, 1, 0.85f));
  c.fill(ring(m, 80, 1.2f), vec4(1, 1, 1, 0.35f));
  c.fill(ring(m, 40, 1.2f), vec4(1, 1, 1, 0.35f));
  c.fill(circle(m, 5), vec4(1, 1, 1, 0.9f));
  return c.toImage("RadarBack");
}

// The sight picture: square, so it stays round on any screen; clear inside a circle of 0.42
// of its side darkening towards the rim, black beyond, and a thin black reticle with heavier
// posts from the rim.
ImageData scopeOverlay() {
  const int n = 1024;
  const vec2 m(512, 512);
  const float r = 430;
  Canvas c(n, n);
  // generate() overwrites every pixel, so this must come before the lines are filled in.
  c.generate([&](int x, int y) {
    const float d = glm::length(vec2(float(x) + 0.5f, float(y) + 0.5f) - m);
    // Goes from clear to black over one pixel at the rim, which gives generate() the antialiasing
    // that fill() would otherwise supply.
    const float edge = std::clamp(d - r + 0.5f, 0.0f, 1.0f);
    // The darkening starts at 0.78 of the radius and follows a smooth curve up to 0.8. Halfway, at
    // 0.89r, t is 0.5 and alpha is 0.4. The larger of the two values is used, so the picture turns
    // fully black only past the rim.
    const float t = std::clamp((d / r - 0.78f) / 0.22f, 0.0f, 1.0f);
    const float vignette = t * t * (3 - 2 * t) * 0.8f;
    return vec4(0, 0, 0, std::max(edge, vignette));
  });
  Sdf lines = unite(segment({512, m.y - r}, {512, m.y + r}, 1.3f), segment({m.x - r, 512}, {m.x + r, 512}, 1.3f));
  // The heavy posts cover the outer 45 percent of each arm, from 236.5 to 430 pixels from the
  // centre, which leaves just the thin lines around the aiming point.
  const float post = r * 0.55f;
  lines = unite(lines, unite(segment({512, m.y - r}, {512, m.y - post}, 5.0f), segment({512, m.y + post}, {512, m.y + r}, 5.0f)));
  lines = unite(lines, unite(segment({m.x - r, 512}, {m.x - post, 512}, 5.0f), segment({m.x + post, 512}, {m.x + r, 512}, 5.0f)));
  c.fill(lines, vec4(0, 0, 0, 0.9f));
  return c.toImage("ScopeOverlay");
}

}  // namespace

// The order here is also the order of the images from makeSkin(). Each name must have a branch in
// makeSkinSprite(), or in glyph() for plain icons.
const std::vector<std::string>& skinSpriteNames() {
  static const std::vector<std::string> names = {
      "Button",       "ButtonGreen",     "ButtonOrange",   "ButtonBlue",       "ButtonRed",         "ButtonYellow", "ButtonGrey",
      "RoundButton",  "RoundButtonDark", "RoundButtonRed", "RoundButtonGreen", "RoundButtonOrange", "Panel",        "PanelDark",
      "PanelHeader",  "BarBack",         "BarFill",        "LevelTile",        "LevelTileLocked",   "IconFire",     "IconScopeOn",
      "IconScopeOff", "IconAim",         "IconBurst",      "IconSingle",       "IconSwitchGun",     "IconPause",    "IconReload",
      "IconHome",     "IconRestart",     "IconNext",       "IconPlay",         "IconSettings",      "IconShop",     "IconLock",
      "IconClose",    "ArrowLeft",       "ArrowRight",     "IconCoin",         "StarFilled",        "StarEmpty",    "IconVideoAd",
      "AIM",          "Crosshair",       "StageBackdrop",  "ScopeAIM",         "ScopeDot",          "ScopeOverlay", "RadarBack",
      "RadarDuck",    "RadarEagle",      "RadarDeer",      "RadarBear"};
  return names;
}

// Exact names are tested before the prefixes, so that IconCoin, IconVideoAd and RadarBack reach
// their own drawings and not the generic icon or blip. A name that matches nothing gives a default
// ImageData, not an error.
ImageData makeSkinSprite(std::string_view n) {
  const auto& tints = buttonTints();
  if (auto it = tints.find(n); it != tints.end()) return buttonImage(it->first, it->second);
  if (n == "RoundButton") return roundButton("RoundButton", 0xFFFFFF, 0xD6DCE2, 0x8A949C, 1);
  if (n == "RoundButtonDark") return roundButtonDark();
  if (n == "RoundButtonRed") return roundButton("RoundButtonRed", 0xFF7565, 0xD3302A, 0x861A14, 1);
  if (n == "RoundButtonGreen") return roundButton("RoundButtonGreen", 0x7EDB45, 0x2E9E1E, 0x1D6B12, 1);
  if (n == "RoundButtonOrange") return roundButton("RoundButtonOrange", 0xFFBE4A, 0xF07A12, 0xA24B06, 1);
  if (n == "Panel") return panel();
  if (n == "PanelDark") return panelDark();
  if (n == "PanelHeader") return panelHeader();
  if (n == "BarBack") return bar(false);
  if (n == "BarFill") return bar(true);
  if (n == "LevelTile") return levelTile(false);
  if (n == "LevelTileLocked") return levelTile(true);
  if (n == "IconCoin") return coin();
  if (n == "StarFilled") return starImage(true);
  if (n == "StarEmpty") return starImage(false);
  if (n == "IconVideoAd") return videoAd();
  if (n == "AIM") return aim();
  if (n == "Crosshair") return crosshair();
  if (n == "StageBackdrop") return stageBackdrop();
  if (n == "ScopeAIM") return scopeAim();
  if (n == "ScopeDot") return scopeDot();
  if (n == "ScopeOverlay") return scopeOverlay();
  if (n == "RadarBack") return radarBack();
  // A prefix alone is not enough: radarBlip() would draw a misspelt name as the duck's dot, so the
  // full name must be in the list.
  if (n.starts_with("Radar")) {
    for (auto& s : skinSpriteNames())
      if (s == n) return radarBlip(n);
  }
  if (n.starts_with("Icon") || n.starts_with("Arrow")) {
    for (auto& s : skinSpriteNames())
      if (s == n) return iconImage(n);
  }
  return ImageData();
}

// Draws everything anew on each call and keeps no cache; images come in the same order as the
// names.
std::vector<ImageData> makeSkin() {
  std::vector<ImageData> out;
  for (auto& n : skinSpriteNames()) out.push_back(makeSkinSprite(n));
  return out;
}

// Border width in pixels of the sprite's own image, 0 where there is none. It has to cover the
// rounded corners: a button's outline starts at x = 6 with radius 30, so its corner ends at 36,
// within 44. Changing a shape's inset or radius means checking the value here.
int skinSliceBorder(std::string_view n) {
  // Matches the tinted rectangular buttons only, since the round ones begin with "Round" and fall
  // through to 0.
  if (n.starts_with("Button")) return 44;
  if (n == "Panel") return 56;
  if (n == "PanelDark") return 44;
  if (n == "PanelHeader") return 48;
  // The bars' round ends finish exactly at 16 (1 + 15 for the back, 4 + 12 for the filling), which
  // is also half the image height.
  if (n == "BarBack" || n == "BarFill") return 16;
  if (n.starts_with("LevelTile")) return 40;
  return 0;
}

}  // namespace ws::content
