#pragma once
// What the two gun shop screens share: their look (the skin's colours and labels, buttons
// given by position), and the gun stage, nine models far below the hunting ground filmed by a
// stage camera that draws before the UI. Laid out for a landscape phone at the 1920x1080
// reference; the cards leave the model's part of the screen uncovered.
#include <string>
#include <vector>

#include "app/scenes/SkinUi.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiBuilder.h"

namespace ws::scenes::shop {

using skin::kGold;
using skin::kInk;
using skin::kOutline;
using skin::kWhite;
using skin::sliced;
using uib::kBottom;
using uib::kCenter;
using uib::kLeft;
using uib::kRight;
using uib::kTop;
using uib::kTopRight;

inline const Vec4 kStageColor{0.07f, 0.11f, 0.10f, 1};

// A stage camera films only while its screen is up, over the whole screen or over one UI
// rect of it (which may move).
class StageCamera : public Component {
  WS_COMPONENT(StageCamera)
 public:
  Handle<GameObject> screen;     // the camera films while this is shown
  Handle<RectTransform> window;  // empty: the whole screen
  Handle<Component> gate;        // set: films only while this is enabled too
  void lateUpdate() override {
    Camera* cam = getComponent<Camera>();
    GameObject* s = screen.get();
    if (!cam) return;
    Component* g = gate.get();
    const bool on = s && s->activeInHierarchy() && (!gate || (g && g->enabled()));
    cam->setEnabled(on);
    RectTransform* r = window.get();
    if (!on || !r) return;
    const Rect px = r->screenRect();
    const float w = float(std::max(1, world().screenWidth)), h = float(std::max(1, world().screenHeight));
    cam->viewport = Vec4(px.min.x / w, px.min.y / h, px.size().x / w, px.size().y / h);
  }
};

struct Stage {
  GameObject* root;    // holds the camera and the models
  GameObject* models;  // the models' holder
  StageCamera* camera;
};

// Nine gun models side on, turning slowly, each scaled to about one unit long, with the
// camera that films them. `offset` moves the models across the camera's view.
Stage gunStage(World& w, const std::string& name, Vec3 at, Vec3 offset, std::vector<Handle<GameObject>>& models,
               GameObject* screen, RectTransform* window, float distance = 2.2f);

// A label by position; white and gold text gets the skin's outline.
Text* label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s, float fontSize,
            Vec4 color = kWhite, TextAnchor align = TextAnchor::MiddleCenter);
// A nine-sliced button bound to an operation of the shop.
Button* action(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
               Component* target, const std::string& op, const std::string& sprite = "ButtonGreen", float fontSize = 44,
               Args args = {});
// A round arrow button beside the stage's window.
Button* arrow(GameObject* parent, const std::string& name, Vec2 pos, const std::string& icon, Component* target,
              const std::string& op);
// A thin frame round the stage's window, drawn over the film.
void frame(GameObject* parent, Vec2 pos, Vec2 size);
// The screen round the stage's window: opaque, so whatever lies behind the shop (the HUD, a
// menu) shows only where the gun does not. Oversized to cover any window shape.
void bands(GameObject* parent, Vec2 pos, Vec2 size, Vec4 c = Vec4(0.05f, 0.08f, 0.07f, 1));

struct Bars {
  Image *scope, *range, *stability, *damage;
};
// The four stat bars on a dark card at the right of the screen.
Bars statsCard(GameObject* parent, Vec2 pos, float height = 420);
// Coin balance, top right.
Text* coinBox(GameObject* parent);
// "Not enough coins", with its close button.
GameObject* notEnough(GameObject* parent, Component* shop);

struct BuyControls {
  GameObject* locked;
  GameObject* priceImage;
  Text* price;
  GameObject* video;
};
// The lock over the model, the price with its buy button, and the video offer in its place.
BuyControls buyControls(GameObject* parent, Component* shop, Vec2 windowPos, Vec2 windowSize, Vec2 buyPos, bool videoOffer);

// Clear of the HUD's corners, which the in-level shop shows behind itself.
inline const Vec2 kWindowPos{-330, 10};
inline const Vec2 kWindowSize{900, 500};
// The stage camera films the whole screen at 30 degrees from 2.2 units: 1080 reference
// pixels are 1.18 units, so this puts the models in the middle of the window.
inline const Vec3 kModelOffset{-0.36f, 0.011f, 0};

// A tile that previews gun `index` (the shop's GunSelected): the gun's picture over a button
// (the sliced `sprite`, or a plain grey card for small tiles), its roster number in the
// corner, and a gold ring round it (the tile's "Selector", returned hidden: the shop shows it on
// the previewed gun).
GameObject* gunTile(GameObject* parent, Component* shop, int index, Vec2 pos, Vec2 size,
                    const std::string& sprite = "ButtonGrey");

// Each gun's reload sound, by roster slot.
std::vector<AudioClipRef> reloadClips();

}  // namespace ws::scenes::shop
