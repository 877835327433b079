#include "platform/ui/UiBuilder.h"

#include <spdlog/spdlog.h>

#include "platform/core/Layers.h"
#include "platform/core/World.h"

namespace ws::uib {

GameObject* canvas(World& w, const std::string& name, int order) {
  GameObject* go = w.createObject(name);
  go->layer = Layers::kUi;
  go->addComponent<RectTransform>();
  go->addComponent<Canvas>()->sortingOrder = order;
  go->getComponent<Canvas>()->fit(w.screenWidth, w.screenHeight);
  return go;
}

static GameObject* child(GameObject* parent, const std::string& name) {
  GameObject* go = parent->world().createObject(name, &parent->transform());
  go->layer = Layers::kUi;
  return go;
}

GameObject* panel(GameObject* parent, const std::string& name, Vec4 color) {
  GameObject* go = child(parent, name);
  go->addComponent<RectTransform>()->stretch();
  if (color.a > 0) go->addComponent<Image>()->color = color;
  return go;
}

GameObject* rect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* go = child(parent, name);
  go->addComponent<RectTransform>()->place(anchor, pos, size);
  return go;
}

Image* image(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& sprite,
             Vec4 color) {
  GameObject* go = rect(parent, name, anchor, pos, size);
  Image* img = go->addComponent<Image>();
  img->sprite = sprite;
  img->color = color;
  return img;
}

Text* text(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s, float fs,
           Vec4 color, TextAnchor align) {
  GameObject* go = rect(parent, name, anchor, pos, size);
  Text* t = go->addComponent<Text>();
  t->text = s;
  t->fontSize = fs;
  t->color = color;
  t->alignment = align;
  return t;
}

Button* button(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& label,
               std::function<void()> onClick, const std::string& sprite, Vec4 color, float fontSize) {
  Image* bg = image(parent, name, anchor, pos, size, sprite, color);
  Button* b = bg->gameObject()->addComponent<Button>();
  b->targetGraphic = bg;
  if (!label.empty()) {
    GameObject* l = child(bg->gameObject(), "Text");
    l->addComponent<RectTransform>()->stretch(Vec2(8), Vec2(8));
    Text* t = l->addComponent<Text>();
    t->text = label;
    t->fontSize = fontSize;
    t->color = Vec4(1);
    t->bold = true;
    t->outlineColor = Vec4(0, 0, 0, 0.6f);
  }
  if (onClick) b->addListener(std::move(onClick));
  return b;
}

InputField* inputField(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& ph,
                       float fs) {
  Image* bg = image(parent, name, anchor, pos, size, "field", Vec4(1));
  InputField* f = bg->gameObject()->addComponent<InputField>();
  Text* p = text(bg->gameObject(), "Placeholder", kCenter, Vec2(0), size - Vec2(30, 10), ph, fs, Vec4(0.5f, 0.5f, 0.5f, 1),
                 TextAnchor::MiddleLeft);
  Text* t = text(bg->gameObject(), "Text", kCenter, Vec2(0), size - Vec2(30, 10), "", fs, Vec4(0.1f, 0.1f, 0.1f, 1),
                 TextAnchor::MiddleLeft);
  f->placeholder = p;
  f->textComponent = t;
  return f;
}

void bind(Button* b, Component* target, const std::string& op, Args args) {
  if (!b || !target) return;
  b->boundOperations.push_back(std::string(target->className()) + "." + op);
  Handle<Component> h(target);
  b->addListener([h, op, args] {
    Component* c = h.get();
    if (!c) return;
    if (const Operation* o = c->operation(op))
      (*o)(args);
    else
      spdlog::warn("button bound to missing operation {}.{}", c->className(), op);
  });
}

std::function<void()> operationCall(Component* target, const std::string& op, Args args) {
  if (!target) return {};
  Handle<Component> h(target);
  return [h, op, args] {
    Component* c = h.get();
    if (!c) return;
    if (const Operation* o = c->operation(op))
      (*o)(args);
    else
      spdlog::warn("control bound to missing operation {}.{}", c->className(), op);
  };
}

}  // namespace ws::uib
