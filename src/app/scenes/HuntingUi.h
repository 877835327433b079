#pragma once
// The look shared by every screen of a hunting scene: colours, skinned buttons and labels,
// modal cards. Laid out for a landscape phone at the 1920x1080 reference.
#include <string>

#include "app/scenes/SkinUi.h"
#include "platform/ui/UiBuilder.h"

namespace ws::scenes::hunting {

using skin::kDim;
using skin::kGold;
using skin::kInk;
using skin::kOutline;
using skin::kWhite;
using skin::Label;
using skin::label;
using skin::sliced;
using uib::kBottom;
using uib::kBottomLeft;
using uib::kBottomRight;
using uib::kCenter;
using uib::kLeft;
using uib::kRight;
using uib::kTop;
using uib::kTopLeft;
using uib::kTopRight;

// A skinned button bound to an operation of the level controller (or another component).
struct Action {
  std::string name = "Button";
  Vec2 anchor = kCenter;
  Vec2 pos{0};
  Vec2 size{360, 130};
  std::string text;
  float fontSize = 44;
  std::string sprite = "ButtonGreen";
  Component* target = nullptr;
  std::string operation;
};
Button* action(GameObject* parent, const Action& def);

// A round HUD button with an icon; without a target it is bound later or not at all.
struct RoundAction {
  std::string name = "Button";
  Vec2 anchor = kCenter;
  Vec2 pos{0};
  float size = 130;
  std::string icon;
  std::string sprite = "RoundButtonDark";
  Component* target = nullptr;
  std::string operation;
};
Button* roundAction(GameObject* parent, const RoundAction& def);

// A round on-screen control held down as a named input button, bottom right.
GameObject* holdButton(GameObject* parent, const std::string& name, Vec2 pos, float size, const std::string& icon,
                       const std::string& sprite, const std::string& buttonName);

// A full-screen modal: dimmed background that swallows touches, and a cream card.
GameObject* modal(GameObject* parent, const std::string& name, Vec2 cardSize, const std::string& title, GameObject** cardOut,
                  float titleSize = 58, Vec4 dim = kDim);

GameObject* canvasLayer(World& w, const std::string& name, int order, bool active);

// With the setting "hud.left_handed": the shooting controls (fire, scope, ammo) move to the
// left side and the radar to the right, as in a mirror. The look pad stays where it is.
void leftHandedLayout(GameObject* controls, GameObject* radar);

}  // namespace ws::scenes::hunting
