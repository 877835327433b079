/*
 * Builds UI object trees in code and ties buttons to component operations looked up by name. The
 * builders layer on each other: text and image start from rect, button and inputField start from
 * image, and every non-canvas object comes from child. bind and operationCall check the name
 * through bindingFault and throw BindingError while the scene is being built; what they produce
 * holds a Handle and looks the operation up again on each call. bind also records the pair on the
 * button, and unresolvedBindings later rechecks those records against the components that still
 * exist.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/core/Layers.h"
#include "platform/core/World.h"

namespace ws::uib {

// The scale is fitted to the world's current screen size at once, instead of staying at the
// default of 1 until something else fits it.
GameObject* canvas(World& w, const std::string& name, int order) {
  GameObject* go = w.createObject(name);
  go->layer = Layers::kUi;
  go->addComponent<RectTransform>();
  go->addComponent<Canvas>()->sortingOrder = order;
  go->getComponent<Canvas>()->fit(w.screenWidth, w.screenHeight);
  return go;
}

// Adds no RectTransform; each caller must add one and place or stretch it.
static GameObject* child(GameObject* parent, const std::string& name) {
  GameObject* go = parent->world().createObject(name, &parent->transform());
  go->layer = Layers::kUi;
  return go;
}

GameObject* panel(GameObject* parent, const std::string& name, Vec4 color) {
  GameObject* go = child(parent, name);
  go->addComponent<RectTransform>()->stretch();
  // An alpha of 0 adds no Image at all, so the container has no graphic of its own to draw or to
  // catch touches.
  if (color.a > 0) go->addComponent<Image>()->color = color;
  return go;
}

// place keeps its default pivot of 0.5, so pos locates the centre of the rect: with kTop and pos
// {0, -60} the centre lies 60 units below the parent's top edge.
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
    // The label stretches over the background with an inset of 8 units on each side, so it needs
    // no size of its own.
    l->addComponent<RectTransform>()->stretch(Vec2(8), Vec2(8));
    Text* t = l->addComponent<Text>();
    t->text = d.label;
    t->fontSize = d.fontSize;
    t->color = Vec4(1);
    t->bold = true;
    t->outlineColor = Vec4(0, 0, 0, 0.6f);
  }
  // The icon is square and sized from the height alone: a 300x100 button with iconScale 0.62 gets
  // a 62x62 icon. It is no raycast target, which leaves the background as the graphic that takes
  // the touch.
  if (!d.icon.empty())
    image(bg->gameObject(), "Icon", kCenter, Vec2(0), Vec2(d.size.y * d.iconScale), d.icon)->raycastTarget = false;
  if (d.onClick) b->addListener(d.onClick);
  // Either field alone is enough to reach bind, so a half-filled definition throws instead of
  // yielding a button that silently does nothing. d.onClick was added first and so precedes the
  // operation in the listener list.
  if (d.target || !d.operation.empty()) bind(b, d.target, d.operation, d.args);
  return b;
}

InputField* inputField(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& ph,
                       float fs) {
  Image* bg = image(parent, name, anchor, pos, size, "field", Vec4(1));
  InputField* f = bg->gameObject()->addComponent<InputField>();
  // Both texts are centred in the field, so taking 30x10 off the size leaves margins of 15 units
  // left and right and 5 above and below.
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

namespace {

std::string published(const Component& c) {
  std::string out;
  for (const std::string& n : c.operationNames()) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "nothing" : out;
}

// Why `op` on `target` cannot be called, or "" if it can.
std::string bindingFault(const Component* target, const std::string& op) {
  // The result is the tail of a sentence; callers put the subject in front. The null test must
  // come first because the later messages read the target's class name.
  if (!target) return "is bound to operation \"" + op + "\" but has no target component";
  const std::string cls = target->className();
  if (op.empty()) return "has the target " + cls + " but no operation";
  if (target->operation(op)) return {};
  return "is bound to " + cls + "." + op + ", which " + cls + " does not publish (it publishes " + published(*target) +
         "; operations are published in the component's constructor)";
}

}  // namespace

void bind(Button* b, Component* target, const std::string& op, Args args) {
  if (!b) throw BindingError("uib::bind: no button to bind to " + op);
  // The check runs before the button is touched, so a bind that throws leaves its listeners and
  // records as they were.
  if (std::string fault = bindingFault(target, op); !fault.empty())
    throw BindingError("button \"" + b->gameObject()->path() + "\" " + fault);
  b->boundOperations.push_back(std::string(target->className()) + "." + op);
  b->bindings.push_back({Handle<Component>(target), op});
  Handle<Component> h(target);
  // Captures a Handle and copies of op and args, not the raw pointer, so a click after the target
  // is gone does nothing.
  b->addListener([h, op, args] {
    if (Component* c = h.get())
      if (const Operation* o = c->operation(op)) (*o)(args);
  });
}

// Unlike bind, this leaves no record on a button, so unresolvedBindings cannot report a call made
// here whose component has since gone.
std::function<void()> operationCall(Component* target, const std::string& op, Args args) {
  if (std::string fault = bindingFault(target, op); !fault.empty()) throw BindingError("an operation call " + fault);
  Handle<Component> h(target);
  return [h, op, args] {
    if (Component* c = h.get())
      if (const Operation* o = c->operation(op)) (*o)(args);
  };
}

std::vector<std::string> unresolvedBindings(const World& w) {
  std::vector<std::string> out;
  w.forEachObject([&](GameObject* go) {
    if (go->isDestroyed()) return;
    for (Button* b : go->getComponents<Button>())
      for (const OperationBinding& ob : b->bindings) {
        const Component* c = ob.target.get();
        // A vanished target gets its own wording, since bindingFault would describe a null target
        // as one that was never given.
        std::string fault =
            c ? bindingFault(c, ob.operation) : "is bound to operation \"" + ob.operation + "\" of a component that is gone";
        if (!fault.empty()) out.push_back("button \"" + go->path() + "\" " + fault);
      }
  });
  return out;
}

}  // namespace ws::uib
