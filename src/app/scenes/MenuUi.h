#pragma once
// The menu scenes' widgets in the game's skin: labels, skinned buttons bound to operations,
// headers, back and close buttons, the coin box, switches and sliders, and the small clips
// that animate menu panels. Sizes are reference units of the 1920x1080 canvas.
#include <functional>
#include <string>
#include <vector>

#include "app/scenes/SkinUi.h"
#include "platform/anim/Animation.h"
#include "platform/ui/UiBuilder.h"

namespace ws {
class MenuManager;
}

namespace ws::scenes::menuui {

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

// A plain button: a nine-sliced face and no label, for cards and tiles that carry their own.
Button* face(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& sprite);

// The ribbon with a panel's title along its top.
GameObject* header(GameObject* parent, const std::string& title, float width);
// Top left of a full-screen panel: back to the main panel.
Button* backButton(GameObject* panel, MenuManager* mm);
// Top right of a card: back to the main panel.
Button* closeButton(GameObject* card, MenuManager* mm);
// The coin total, top right beside the settings button; its label joins `labels`.
GameObject* coinBox(GameObject* parent, std::vector<Handle<Text>>& labels);

// A switch with its on and off dots; flipping it calls `op` of `target` with the new state.
struct SwitchRow {
  Toggle* toggle;
  GameObject* onDot;
  GameObject* offDot;
};
SwitchRow switchRow(GameObject* card, const std::string& name, const std::string& caption, float y, Component* target,
                    const std::string& op);
// A volume slider to the right of a switch row; moving it calls `op` with the value.
Slider* sliderRow(GameObject* card, const std::string& name, float y, Component* target, const std::string& op);
Slider* plainSlider(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size);

// A card scaling in from nothing ("Open", 0.3 s) or resting closed ("Closed").
AnimClipRef popClip(const std::string& name, const std::string& path, bool open);
// "PlayLoading": the modes banner pops in, and at its end the menu shows the modes.
AnimClipRef modesIntroClip(const std::string& path);
// Enables a component (a grid when its panel opens).
std::function<void()> enabler(Component* c);

}  // namespace ws::scenes::menuui
