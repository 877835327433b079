// Panels 3 and 4: the jungle and winter level grids.
#include <array>
#include <string>

#include "app/scenes/MenuScene.h"
#include "app/scenes/MenuUi.h"
#include "frontend/LevelSelection.h"
#include "frontend/MenuManager.h"
#include "frontend/WinterLevelSelection.h"
#include "level/LevelCatalogue.h"
#include "progress/SceneNames.h"

namespace ws::scenes::menuui {

namespace {

constexpr int kWinterLevels = 25;

// One tile of a level grid: number, lock cover, and the records row (filled later).
struct Tile {
  Button* button;
  Image* lock;
  GameObject* root;
};

// The number sits in the face's upper part; the face's sprite keeps a bevel along its bottom,
// so whatever a tile carries below the number stays above that.
Tile levelTile(GameObject* grid, const std::string& name, Vec2 pos, Vec2 size, int number, float numberY) {
  Button* b = face(grid, name, kCenter, pos, size, "LevelTile");
  b->interactable = false;  // the grids only open buttons
  label(b->gameObject(), {.name = "Number",
                          .pos = {0, numberY},
                          .size = {size.x - 20, size.y * 0.5f},
                          .text = std::to_string(number),
                          .fontSize = 56,
                          .color = kWhite});
  Image* lock = uib::image(b->gameObject(), "Lock", kCenter, Vec2(0), size, "LevelTileLocked");
  lock->raycastTarget = false;
  return {b, lock, b->gameObject()};
}

}  // namespace

GameObject* jungleGrid(GameObject* canvas, MenuManager* mm, LevelSelection* sel, MenuRefs& refs) {
  GameObject* p = uib::panel(canvas, "LevelSelectionPanel", kDim);
  header(p, "丛林关卡  JUNGLE LEVELS", 860);
  backButton(p, mm);
  coinBox(p, sel->CoinZshow);
  GameObject* grid = uib::rect(p, "Grid", kCenter, Vec2(0, -40), Vec2(1300, 700));
  for (int i = 0; i < catalogue::kLevelCount; ++i) {
    const int col = i % 5, row = i / 5;
    Tile t = levelTile(grid, "Level" + std::to_string(i + 1), Vec2(-520.0f + 260.0f * col, 262.0f - 175.0f * row), Vec2(220, 160),
                       i + 1, 36);
    // The level's records under its number, behind the lock cover.
    std::array<Handle<Image>, 3> stars;
    for (int k = 0; k < 3; ++k) {
      Image* star =
          uib::image(t.root, "Star" + std::to_string(k + 1), kBottom, Vec2(-42.0f + 42.0f * k, 74), Vec2(38), "StarEmpty");
      star->raycastTarget = false;
      stars[static_cast<size_t>(k)] = star;
    }
    sel->recordStars.push_back(stars);
    sel->recordPoints.push_back(label(
        t.root, {.name = "BestPoints", .anchor = kBottom, .pos = {0, 40}, .size = {190, 30}, .fontSize = 26, .color = kWhite}));
    t.lock->gameObject()->transform().setAsLastSibling();
    uib::bind(t.button, mm, "LevelControler", {double(i)});
    sel->level.push_back(t.button);
    sel->lockimage.push_back(t.lock);
    refs.jungleTiles.push_back(t.root);
  }
  return p;
}

GameObject* winterGrid(GameObject* canvas, MenuManager* mm, WinterLevelSelection* sel) {
  GameObject* p = uib::panel(canvas, "WinterLevelSelectionPanel", kDim);
  header(p, "冬季关卡  WINTER LEVELS", 860);
  backButton(p, mm);
  coinBox(p, sel->CoinZshow);
  GameObject* grid = uib::rect(p, "Grid", kCenter, Vec2(0, -40), Vec2(1500, 700));
  for (int i = 0; i < kWinterLevels; ++i) {
    const int col = i % 7, row = i / 7;
    const Vec2 size(180, 140);
    const Vec2 at(-630.0f + 210.0f * col, 255.0f - 165.0f * row);
    // The highlight is a glow round the tile, behind its face: a sibling drawn first.
    Image* frame = sliced(
        uib::image(grid, "WinterLevel" + std::to_string(i + 1) + "Selector", kCenter, at, size + Vec2(28), "ButtonYellow"));
    frame->raycastTarget = false;
    frame->gameObject()->setActive(false);
    Tile t = levelTile(grid, "WinterLevel" + std::to_string(i + 1), at, size, i + 1, 26);
    // The NEW badge rides the tile's top edge, clear of the number.
    Image* fresh = uib::image(t.root, "New", kTopRight, Vec2(-34, 2), Vec2(80, 36), "ButtonRed");
    fresh->raycastTarget = false;
    label(fresh->gameObject(), {.name = "Text", .pos = {0, 0}, .size = {80, 36}, .text = "NEW", .fontSize = 24, .color = kWhite});
    fresh->gameObject()->setActive(false);
    Image* clear = uib::image(t.root, "Clear", kBottom, Vec2(0, 43), Vec2(40), "StarFilled");
    clear->raycastTarget = false;
    clear->gameObject()->setActive(false);
    t.lock->gameObject()->transform().setAsLastSibling();
    uib::bind(t.button, mm, "WinterLevelControler", {double(i)});
    uib::bind(t.button, sel, "onbtnclick", {double(i)});
    uib::bind(t.button, mm, "Loadbar", {std::string(scenenames::kWinterField)});
    sel->level.push_back(t.button);
    sel->Winterlockimage.push_back(t.lock);
    sel->WinterNewimage.push_back(fresh);
    sel->WinterClearimage.push_back(clear);
    sel->WinterSelectorImage.push_back(frame);
  }
  return p;
}

}  // namespace ws::scenes::menuui
