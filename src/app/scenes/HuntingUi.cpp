#include "app/scenes/HuntingUi.h"

#include "platform/core/World.h"

namespace ws::scenes::hunting {

Image* sliced(Image* img) {
  img->type = ImageType::Sliced;
  return img;
}

Text* label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s, float fontSize,
            Vec4 color, TextAnchor align) {
  Text* t = uib::text(parent, name, anchor, pos, size, s, fontSize, color, align);
  if (color == kWhite || color == kGold) t->outlineColor = kOutline;
  return t;
}

Button* action(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
               Component* target, const std::string& op, const std::string& sprite, float fontSize) {
  Button* b = uib::button(parent, name, anchor, pos, size, text, {}, sprite, kWhite, fontSize);
  sliced(b->gameObject()->getComponent<Image>());
  uib::bind(b, target, op);
  return b;
}

Button* roundAction(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, float size, const std::string& icon,
                    Component* target, const std::string& op, const std::string& sprite) {
  Button* b = uib::button(parent, name, anchor, pos, Vec2(size), "", {}, sprite);
  uib::image(b->gameObject(), "Icon", kCenter, Vec2(0), Vec2(size * 0.62f), icon)->raycastTarget = false;
  if (target) uib::bind(b, target, op);
  return b;
}

GameObject* holdButton(GameObject* parent, const std::string& name, Vec2 pos, float size, const std::string& icon,
                       const std::string& sprite, const std::string& buttonName) {
  GameObject* go = uib::image(parent, name, kBottomRight, pos, Vec2(size), sprite)->gameObject();
  uib::image(go, "Icon", kCenter, Vec2(0), Vec2(size * 0.62f), icon)->raycastTarget = false;
  go->addComponent<OnScreenButton>()->buttonName = buttonName;
  return go;
}

GameObject* modal(GameObject* parent, const std::string& name, Vec2 cardSize, const std::string& title, GameObject** cardOut,
                  float titleSize, Vec4 dim) {
  GameObject* m = uib::panel(parent, name, dim);
  GameObject* card = sliced(uib::image(m, "Card", kCenter, Vec2(0, -20), cardSize, "Panel"))->gameObject();
  Image* ribbon = sliced(uib::image(card, "Header", kTop, Vec2(0, -10), Vec2(cardSize.x * 0.78f, 130), "PanelHeader"));
  label(ribbon->gameObject(), "Title", kCenter, Vec2(0, 6), Vec2(cardSize.x * 0.74f, 110), title, titleSize, kWhite);
  *cardOut = card;
  return m;
}

GameObject* canvasLayer(World& w, const std::string& name, int order, bool active) {
  GameObject* c = uib::canvas(w, name, order);
  c->setActive(active);
  return c;
}

}  // namespace ws::scenes::hunting
