#pragma once
// The game's skin shared by the menu and the hunting screens: colours, nine-sliced images and
// labels that stay readable over the scenery. Sizes are reference units of the 1920x1080 canvas.
#include <string>

#include "platform/ui/UiBuilder.h"

namespace ws::scenes::skin {

inline const Vec4 kInk{0.16f, 0.12f, 0.08f, 1};  // text on the cream cards
inline const Vec4 kWhite{1, 1, 1, 1};
inline const Vec4 kGold{1.0f, 0.86f, 0.35f, 1};
inline const Vec4 kDim{0.02f, 0.03f, 0.05f, 0.72f};  // behind modal panels
inline const Vec4 kOutline{0, 0, 0, 0.7f};

Image* sliced(Image* img);

// A label; white and gold text gets a dark outline so it reads over the scenery and the sky.
struct Label {
  std::string name = "Text";
  Vec2 anchor = uib::kCenter;
  Vec2 pos{0};
  Vec2 size{400, 80};
  std::string text;
  float fontSize = 40;
  Vec4 color = kInk;
  TextAnchor align = TextAnchor::MiddleCenter;
};
Text* label(GameObject* parent, const Label& def);

// A nine-sliced button with a label, bound to an operation of a component (none without a
// target). The fields run in the order of `uib::ButtonDef`.
struct Action {
  std::string name = "Button";
  Vec2 anchor = uib::kCenter;
  Vec2 pos{0};
  Vec2 size{360, 130};
  std::string text;
  float fontSize = 44;
  std::string sprite = "ButtonGreen";
  Component* target = nullptr;
  std::string operation;
  Args args;
};
Button* action(GameObject* parent, const Action& def);

// A round button with an icon; without a target it is bound later or not at all.
struct RoundAction {
  std::string name = "Button";
  Vec2 anchor = uib::kCenter;
  Vec2 pos{0};
  float size = 130;
  std::string icon;
  std::string sprite = "RoundButtonDark";
  Component* target = nullptr;
  std::string operation;
  Args args;
};
Button* roundAction(GameObject* parent, const RoundAction& def);

}  // namespace ws::scenes::skin
