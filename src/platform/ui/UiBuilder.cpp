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

Text* text(GameObject* parent, const TextDef& d) {
  GameObject* go = rect(parent, d.name, d.anchor, d.pos, d.size);
  Text* t = go->addComponent<Text>();
  t->text = d.text;
  t->fontSize = d.fontSize;
  t->color = d.color;
  t->alignment = d.align;
  if (d.outline.a > 0) t->outlineColor = d.outline;
  return t;
}

Button* button(GameObject* parent, const ButtonDef& d) {
  Image* bg = image(parent, d.name, d.anchor, d.pos, d.size, d.sprite, d.color);
  if (d.sliced) bg->type = ImageType::Sliced;
  Button* b = bg->gameObject()->addComponent<Button>();
  b->targetGraphic = bg;
  if (!d.label.empty()) {
    GameObject* l = child(bg->gameObject(), "Text");
    l->addComponent<RectTransform>()->stretch(Vec2(8), Vec2(8));
    Text* t = l->addComponent<Text>();
    t->text = d.label;
    t->fontSize = d.fontSize;
    t->color = Vec4(1);
    t->bold = true;
    t->outlineColor = Vec4(0, 0, 0, 0.6f);
  }
  if (!d.icon.empty())
    image(bg->gameObject(), "Icon", kCenter, Vec2(0), Vec2(d.size.y * d.iconScale), d.icon)->raycastTarget = false;
  if (d.onClick) b->addListener(d.onClick);
  if (d.target) bind(b, d.target, d.operation, d.args);
  return b;
}

InputField* inputField(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& ph,
                       float fs) {
  Image* bg = image(parent, name, anchor, pos, size, "field", Vec4(1));
  InputField* f = bg->gameObject()->addComponent<InputField>();
  Text* p = text(bg->gameObject(), {.name = "Placeholder",
                                    .size = size - Vec2(30, 10),
                                    .text = ph,
                                    .fontSize = fs,
                                    .color = Vec4(0.5f, 0.5f, 0.5f, 1),
                                    .align = TextAnchor::MiddleLeft});
  Text* t = text(bg->gameObject(), {.name = "Text",
                                    .size = size - Vec2(30, 10),
                                    .fontSize = fs,
                                    .color = Vec4(0.1f, 0.1f, 0.1f, 1),
                                    .align = TextAnchor::MiddleLeft});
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
