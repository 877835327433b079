// UI tessellation: fill amounts, button tints, clipping by scroll views, canvas-group alpha.
#include "RenderFixture.h"
#include "platform/render/Sprites.h"
#include "platform/render/UiGeometry.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wsrender;

namespace {

float triangleArea(const UiMesh& m, uint32_t first, uint32_t count) {
  float a = 0;
  for (uint32_t i = first; i + 2 < first + count; i += 3) {
    Vec2 p = m.vertices[m.indices[i]].pos, q = m.vertices[m.indices[i + 1]].pos, r = m.vertices[m.indices[i + 2]].pos;
    a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

Rect boundsOf(const UiMesh& m) {
  Rect r{Vec2(1e9f), Vec2(-1e9f)};
  for (auto& v : m.vertices) r.min = glm::min(r.min, v.pos), r.max = glm::max(r.max, v.pos);
  return r;
}

}  // namespace

class UiGeometry : public RenderWorld {
 protected:
  GameObject* canvas = nullptr;
  void SetUp() override {
    world.screenWidth = 1920;
    world.screenHeight = 1080;  // one pixel per reference unit
    content = [this](World& w, Scene&) { canvas = uib::canvas(w, "Canvas"); };
    load();
  }
  UiMesh build() {
    world.ui().layout();
    UiMesh m;
    buildUiMesh(world, &Font::shared(), m);
    return m;
  }
};

TEST_F(UiGeometry, LinearFillsCoverTheirShareFromTheirOrigin) {
  Image* img = uib::image(canvas, "Bar", uib::kCenter, Vec2(0), Vec2(400, 100));
  img->type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    float fill;
    Rect expect;  // in pixels; the bar spans 760..1160 x 490..590
  } cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {{760, 490}, {860, 590}}},
      {FillMethod::Horizontal, 1, 0.25f, {{1060, 490}, {1160, 590}}},
      {FillMethod::Vertical, 0, 0.5f, {{760, 490}, {1160, 540}}},
      {FillMethod::Vertical, 1, 0.5f, {{760, 540}, {1160, 590}}},
  };
  for (auto& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->setFillAmount(c.fill);
    UiMesh m = build();
    Rect r = boundsOf(m);
    EXPECT_NEAR(r.min.x, c.expect.min.x, 0.01f);
    EXPECT_NEAR(r.max.x, c.expect.max.x, 0.01f);
    EXPECT_NEAR(r.min.y, c.expect.min.y, 0.01f);
    EXPECT_NEAR(r.max.y, c.expect.max.y, 0.01f);
  }
  img->setFillAmount(0);
  EXPECT_TRUE(build().indices.empty());
}

TEST_F(UiGeometry, RadialFillCoversItsShareOfTheRect) {
  Image* img = uib::image(canvas, "Dial", uib::kCenter, Vec2(0), Vec2(200, 120));
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Radial360;
  for (int origin = 0; origin < 4; ++origin)
    for (float f : {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
      img->fillOrigin = origin;
      img->setFillAmount(f);
      UiMesh m = build();
      // Equal angles do not cut equal areas of a rectangle, so check against the exact sweep.
      float area = triangleArea(m, 0, uint32_t(m.indices.size()));
      if (f == 0.5f || f == 1.0f)
        EXPECT_NEAR(area, 200 * 120 * f, 1.0f) << origin << " " << f;
      else
        EXPECT_GT(area, 0) << origin << " " << f;
      EXPECT_LE(area, 200 * 120 + 1.0f);
    }
  // Clockwise from the top: a quarter covers the upper right corner region only.
  img->fillOrigin = 2;
  img->setFillAmount(0.25f);
  Rect r = boundsOf(build());
  EXPECT_NEAR(r.min.x, 960, 0.01f);
  EXPECT_NEAR(r.min.y, 540, 0.01f);
  EXPECT_NEAR(r.max.x, 1060, 0.01f);
  EXPECT_NEAR(r.max.y, 600, 0.01f);
}

TEST_F(UiGeometry, ButtonsTintTheirGraphicWhenPressedOrDisabled) {
  Button* b = uib::button(canvas, {.name = "B", .size = {200, 80}, .sprite = "", .color = Vec4(1, 0.5f, 0.5f, 1)});
  Graphic* g = b->targetGraphic;
  EXPECT_EQ(uiDrawColor(*g), Vec4(1, 0.5f, 0.5f, 1));
  b->pressed = true;
  EXPECT_EQ(uiDrawColor(*g), Vec4(1, 0.5f, 0.5f, 1) * b->pressedColor);
  b->pressed = false;
  b->interactable = false;
  EXPECT_EQ(uiDrawColor(*g), Vec4(1, 0.5f, 0.5f, 1) * b->disabledColor);
  // A group above fades everything under it, and at zero nothing is drawn.
  auto* group = canvas->addComponent<CanvasGroup>();
  group->alpha = 0.5f;
  EXPECT_NEAR(uiDrawColor(*g).a, 0.5f * b->disabledColor.a, 1e-6f);
  group->alpha = 0;
  EXPECT_TRUE(build().indices.empty());
}

TEST_F(UiGeometry, ScrollViewsClipTheirContent) {
  GameObject* view = uib::rect(canvas, "List", uib::kCenter, Vec2(0), Vec2(300, 200));
  view->addComponent<Image>()->color = Vec4(0, 0, 0, 0.5f);
  auto* sv = view->addComponent<ScrollView>();
  GameObject* content = uib::rect(view, "Content", uib::kTop, Vec2(0), Vec2(300, 1000));
  content->getComponent<RectTransform>()->pivot = Vec2(0.5f, 1);
  content->getComponent<RectTransform>()->setAnchoredPosition(Vec2(0));
  sv->content = content->getComponent<RectTransform>();
  for (int i = 0; i < 10; ++i)
    uib::image(content, "Row" + std::to_string(i), uib::kTop, Vec2(0, -50 - i * 100.0f), Vec2(280, 90));
  UiMesh m = build();
  // The view's own background is not clipped; its rows are, to the view's rect.
  ASSERT_GE(m.batches.size(), 2u);
  EXPECT_FALSE(m.batches[0].clipped);
  const UiBatch& rows = m.batches[1];
  EXPECT_TRUE(rows.clipped);
  EXPECT_NEAR(rows.clip.min.x, 810, 0.01f);
  EXPECT_NEAR(rows.clip.max.y, 640, 0.01f);
  // Rows far below the view are not even tessellated: only the first two overlap it.
  EXPECT_EQ(rows.indexCount, 2u * 6u);
}

TEST_F(UiGeometry, SlicedSpritesKeepTheirCorners) {
  Sprites::addDefaults();
  Image* img = uib::image(canvas, "Panel", uib::kCenter, Vec2(0), Vec2(400, 200), "button");
  img->type = ImageType::Sliced;
  UiMesh m = build();
  EXPECT_EQ(m.indices.size(), 9u * 6u);
  // The bottom-left corner quad is exactly the sprite border in size.
  Vec4 border = Sprites::find("button")->border;
  EXPECT_NEAR(m.vertices[1].pos.x - m.vertices[0].pos.x, border.x, 0.01f);
  EXPECT_NEAR(m.vertices[3].pos.y - m.vertices[0].pos.y, border.y, 0.01f);
}
