/*
 * Small builders for hunting screens, layered on the shared UI builder: a held input button, a
 * titled card on a dimmed backdrop, and a canvas with its starting state. Each returns its
 * outermost object, so hiding that hides what was built inside it.
 */
#include "app/scenes/HuntingUi.h"

#include "platform/core/World.h"

namespace ws::scenes::hunting {

GameObject* holdButton(GameObject* parent, const std::string& name, Vec2 pos, float size, const std::string& icon,
                       const std::string& sprite, const std::string& buttonName) {
  GameObject* go = uib::image(parent, name, kBottomRight, pos, Vec2(size), sprite)->gameObject();
  // The icon ignores touches, so a press on it lands on the button's image beneath.
  uib::image(go, "Icon", kCenter, Vec2(0), Vec2(size * 0.62f), icon)->raycastTarget = false;
  go->addComponent<OnScreenButton>()->buttonName = buttonName;
  return go;
}

// Returns the backdrop and hands the card out through cardOut, which must not be null.
GameObject* modal(GameObject* parent, const std::string& name, Vec2 cardSize, const std::string& title, GameObject** cardOut,
                  float titleSize, Vec4 dim) {
  GameObject* m = uib::panel(parent, name, dim);
  GameObject* card = sliced(uib::image(m, "Card", kCenter, Vec2(0, -20), cardSize, "Panel"))->gameObject();
  Image* ribbon = sliced(uib::image(card, "Header", kTop, Vec2(0, -10), Vec2(cardSize.x * 0.78f, 130), "PanelHeader"));
  label(
      ribbon->gameObject(),
      {.name = "Title", .pos = {0, 6}, .size = {cardSize.x * 0.74f, 110}, .text = title, .fontSize = titleSize, .color = kWhite});
  *cardOut = card;
  return m;
}

GameObject* canvasLayer(World& w, const std::string& name, int order, bool active) {
  GameObject* c = uib::canvas(w, name, order);
  c->setActive(active);
  return c;
}

}  // namespace ws::scenes::hunting
