#pragma once
// Small helpers for scene builders: make canvases, panels, texts, images and buttons in a line.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace ws::uib {

// Anchor points of the parent rect.
inline const Vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f},
    kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f};

GameObject* canvas(World& w, const std::string& name, int sortingOrder = 0);
// A full-size child with a plain colour (alpha 0 for an invisible container).
GameObject* panel(GameObject* parent, const std::string& name, Vec4 color = Vec4(0, 0, 0, 0));
GameObject* rect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size);
Image* image(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& sprite = {},
             Vec4 color = Vec4(1));
// A text label. Written with designated initialisers, naming only what differs:
//   uib::text(card, {.name = "Score", .pos = {0, 40}, .size = {600, 80}, .text = "0", .fontSize = 54});
struct TextDef {
  std::string name = "Text";
  Vec2 anchor = kCenter;
  Vec2 pos{0};
  Vec2 size{400, 80};
  std::string text;
  float fontSize = 40;
  Vec4 color{1};
  TextAnchor align = TextAnchor::MiddleCenter;
  Vec4 outline{0};  // outline colour; alpha 0 draws none
};
Text* text(GameObject* parent, const TextDef& def);

// A button: background image, an optional centred label (bold, outlined) and an optional
// centred icon. With a target it is bound to the target's published operation (see bind):
//   uib::button(card, {.name = "Next", .size = {300, 130}, .label = "NEXT", .target = gm, .operation = "Next"});
struct ButtonDef {
  std::string name = "Button";
  Vec2 anchor = kCenter;
  Vec2 pos{0};
  Vec2 size{300, 100};
  std::string label;  // empty: no label
  float fontSize = 40;
  std::string sprite = "button";
  Vec4 color{1};            // tint of the background
  bool sliced = false;      // the background is drawn nine-sliced
  std::string icon;         // sprite of a centred icon; empty: none
  float iconScale = 0.62f;  // the icon's side, as a share of the button's height
  Component* target = nullptr;
  std::string operation;  // published by target
  Args args;
  std::function<void()> onClick;
};
Button* button(GameObject* parent, const ButtonDef& def);

InputField* inputField(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                       const std::string& placeholder, float fontSize = 36);

// A binding that cannot work: no target component, no operation, or an operation the target
// does not publish. Thrown while the scene is built, so a wrong name fails the scene (and
// every test that loads it) instead of a player's tap. Components publish their operations
// in their constructors, so the check can be made as soon as the component exists.
class BindingError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Binds a button to a published operation ("Class.Operation") of a component, by name;
// throws BindingError if the target does not publish it.
void bind(Button* b, Component* target, const std::string& operation, Args args = {});
// A call of a component's published operation for any action list (a hold's onPress or
// onRelease, a pad's onBeginDrag); throws BindingError like bind, and does nothing once
// the component is gone.
std::function<void()> operationCall(Component* target, const std::string& operation, Args args = {});

// The bindings of every button in the world's loaded scenes (active or not) whose target is
// gone or does not publish the operation, one line each; empty when all resolve.
std::vector<std::string> unresolvedBindings(const World& w);

}  // namespace ws::uib
