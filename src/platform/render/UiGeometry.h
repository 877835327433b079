#pragma once
// The HUD and menus as triangles: every graphic of every canvas, back to front, in screen
// pixels (origin bottom left), grouped into batches by texture and clip rect. The GL
// renderer draws the batches; the headless counter only counts them.
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/ImageData.h"
#include "platform/ui/Ui.h"

namespace ws {

class World;

// How a text is laid out at its drawn scale (sx, sy: the transform's scale; px: the font's
// pixel size there), shared by the drawing and by whatever measures a text's ink.
inline TextLayoutOptions textLayoutOptions(const Text& t, const Rect& r, float sx, float sy, int px) {
  TextLayoutOptions o;
  o.width = (r.max.x - r.min.x) * sx;
  o.height = (r.max.y - r.min.y) * sy;
  o.alignment = t.alignment;
  o.wrap = t.wrap;
  o.pixelSize = px;
  o.bold = t.bold;
  return o;
}

struct UiVertex {
  Vec2 pos;
  Vec2 uv;
  Vec4 color;
};

struct UiBatch {
  int fontPage = -1;  // a font atlas page (coverage), or -1 for `image`
  ImagePtr image;
  bool clipped = false;
  Rect clip;  // pixels
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
  void clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

// With no font, texts make no glyphs but still count as their batch (headless counting).
void buildUiMesh(World& w, Font* font, UiMesh& out);

// The colour a graphic is drawn with: its own, its canvas groups' alpha, and the tint of
// a button it is the target of (normal, pressed or disabled).
Vec4 uiDrawColor(const Graphic& g);

}  // namespace ws
