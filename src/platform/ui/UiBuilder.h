#pragma once
// Small helpers for scene builders: make canvases, panels, texts, images and buttons in a line.
#include <functional>
#include <string>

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
Text* text(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s,
           float fontSize = 40, Vec4 color = Vec4(1), TextAnchor align = TextAnchor::MiddleCenter);
// A button with a background image and a centred label (label may be empty).
Button* button(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& label,
               std::function<void()> onClick = {}, const std::string& sprite = "button", Vec4 color = Vec4(1),
               float fontSize = 40);
InputField* inputField(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                       const std::string& placeholder, float fontSize = 36);

// Binds a button to a published operation ("Class.Operation") of a component, by name.
void bind(Button* b, Component* target, const std::string& operation, Args args = {});
// A call of a component's published operation for any action list (a hold's onPress or
// onRelease, a pad's onBeginDrag); it does nothing once the component is gone.
std::function<void()> operationCall(Component* target, const std::string& operation, Args args = {});

}  // namespace ws::uib
