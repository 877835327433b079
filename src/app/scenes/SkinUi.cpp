/*
 * Turns the skin's description structs into UI builder calls, adding the skin's own choices such
 * as the outline and slicing, and returns the new widget for further changes. Nothing is
 * remembered between calls, so they may come in any order.
 */
#include "app/scenes/SkinUi.h"

namespace ws::scenes::skin {

Image* sliced(Image* img) {
  img->type = ImageType::Sliced;
  return img;
}

Text* label(GameObject* parent, const Label& d) {
  // An exact comparison, alpha included: white at alpha 0.9 counts as dark and gets the fully
  // transparent outline. Pass the constants unchanged to keep the outline.
  const bool light = d.color == kWhite || d.color == kGold;
  return uib::text(parent, {.name = d.name,
                            .anchor = d.anchor,
                            .pos = d.pos,
                            .size = d.size,
                            .text = d.text,
                            .fontSize = d.fontSize,
                            .color = d.color,
                            .align = d.align,
                            .outline = light ? kOutline : Vec4(0)});
}

Button* action(GameObject* parent, const Action& d) {
  return uib::button(parent, {.name = d.name,
                              .anchor = d.anchor,
                              .pos = d.pos,
                              .size = d.size,
                              .label = d.text,
                              .fontSize = d.fontSize,
                              .sprite = d.sprite,
                              .sliced = true,
                              .target = d.target,
                              .operation = d.operation,
                              .args = d.args});
}

// One size serves for width and height, so the sprite stays round; slicing is left at the
// builder's default.
Button* roundAction(GameObject* parent, const RoundAction& d) {
  return uib::button(parent, {.name = d.name,
                              .anchor = d.anchor,
                              .pos = d.pos,
                              .size = Vec2(d.size),
                              .sprite = d.sprite,
                              .icon = d.icon,
                              .target = d.target,
                              .operation = d.operation,
                              .args = d.args});
}

}  // namespace ws::scenes::skin
