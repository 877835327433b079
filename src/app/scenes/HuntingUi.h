#pragma once
// The look shared by every screen of a hunting scene: colours, skinned buttons and labels,
// modal cards. Laid out for a landscape phone at the 1920x1080 reference.
#include <string>

#include "app/scenes/SkinUi.h"
#include "platform/ui/UiBuilder.h"

namespace ws::scenes::hunting {

using skin::Action;
using skin::action;
using skin::kDim;
using skin::kGold;
using skin::kInk;
using skin::kOutline;
using skin::kWhite;
using skin::Label;
using skin::label;
using skin::RoundAction;
using skin::roundAction;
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
