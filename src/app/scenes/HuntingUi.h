#pragma once
// The look shared by every screen of a hunting scene: colours, skinned buttons and labels,
// modal cards. Laid out for a landscape phone at the 1920x1080 reference.
#include <string>

#include "platform/ui/UiBuilder.h"

namespace ws::scenes::hunting {

using uib::kBottom;
using uib::kBottomLeft;
using uib::kBottomRight;
using uib::kCenter;
using uib::kLeft;
using uib::kRight;
using uib::kTop;
using uib::kTopLeft;
using uib::kTopRight;

inline const Vec4 kInk{0.16f, 0.12f, 0.08f, 1};  // text on the cream cards
inline const Vec4 kWhite{1, 1, 1, 1};
inline const Vec4 kGold{1.0f, 0.86f, 0.35f, 1};
inline const Vec4 kDim{0.02f, 0.03f, 0.05f, 0.72f};  // behind modal panels
inline const Vec4 kOutline{0, 0, 0, 0.7f};

Image* sliced(Image* img);

// A label; light text gets a dark outline so it reads over the scenery.
struct Label {
  std::string name = "Text";
  Vec2 anchor = kCenter;
  Vec2 pos{0};
  Vec2 size{400, 80};
  std::string text;
  float fontSize = 40;
  Vec4 color = kInk;
  TextAnchor align = TextAnchor::MiddleCenter;
};
Text* label(GameObject* parent, const Label& def);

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

}  // namespace ws::scenes::hunting
