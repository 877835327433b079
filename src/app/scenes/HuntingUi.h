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

// Light text gets a dark outline so it reads over the scenery.
Text* label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s, float fontSize,
            Vec4 color = kInk, TextAnchor align = TextAnchor::MiddleCenter);

// A skinned button bound to an operation of the level controller (or another component).
Button* action(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
               Component* target, const std::string& op, const std::string& sprite = "ButtonGreen", float fontSize = 44);

// A round HUD button with an icon.
Button* roundAction(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, float size, const std::string& icon,
                    Component* target, const std::string& op, const std::string& sprite = "RoundButtonDark");

// A round on-screen control held down as a named input button, bottom right.
GameObject* holdButton(GameObject* parent, const std::string& name, Vec2 pos, float size, const std::string& icon,
                       const std::string& sprite, const std::string& buttonName);

// A full-screen modal: dimmed background that swallows touches, and a cream card.
GameObject* modal(GameObject* parent, const std::string& name, Vec2 cardSize, const std::string& title, GameObject** cardOut,
                  float titleSize = 58, Vec4 dim = kDim);

GameObject* canvasLayer(World& w, const std::string& name, int order, bool active);

}  // namespace ws::scenes::hunting
