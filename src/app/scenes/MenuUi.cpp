/*
 * Assembles the menu's widgets from the uib and skin builders and connects them to component
 * operations by name. When a switch or slider changes, the listener made by valueCall looks up the
 * named operation on its target and passes it the new value. Targets are kept as handles, so a
 * widget that outlives its target does nothing when used. Sliders get their starting value without
 * notice, so building one triggers no operation. The clip makers return scale animations that
 * reach their object by path, so path and object name have to agree.
 */
#include "app/scenes/MenuUi.h"

#include "frontend/Localisation.h"
#include "frontend/MenuManager.h"
#include "platform/ui/Ui.h"

namespace ws::scenes::menuui {

namespace {

// Checked like a button's binding: a wrong name fails the scene build.
template <class T>
std::function<void(T)> valueCall(Component* target, const std::string& op) {
  (void)uib::operationCall(target, op);
  // The closure keeps a handle and the operation's name, and looks both up again at each change.
  // If the component is gone or has no such operation, the change is ignored.
  Handle<Component> h(target);
  return [h, op](T v) {
    if (Component* c = h.get())
      if (const Operation* o = c->operation(op)) (*o)({Value(v)});
  };
}

}  // namespace

Button* face(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& sprite) {
  return uib::button(parent, {.name = name, .anchor = anchor, .pos = pos, .size = size, .sprite = sprite, .sliced = true});
}

// The title box is 60 narrower than the ribbon: a width of 860 gives 800, which leaves 30 free on
// each side.
GameObject* header(GameObject* parent, const std::string& title, float width) {
  Image* ribbon = sliced(uib::image(parent, "Header", kTop, Vec2(0, -80), Vec2(width, 130), "PanelHeader"));
  label(ribbon->gameObject(),
        {.name = "Title", .pos = {0, 6}, .size = {width - 60, 110}, .text = title, .fontSize = 58, .color = kWhite});
  return ribbon->gameObject();
}

Button* backButton(GameObject* panel, MenuManager* mm) {
  Button* b = roundAction(panel, {.name = "BackButton",
                                  .anchor = kTopLeft,
                                  .pos = {90, -90},
                                  .size = 120,
                                  .icon = "ArrowLeft",
                                  .target = mm,
                                  .operation = "BacktoMenu"});
  return b;
}

Button* closeButton(GameObject* card, MenuManager* mm) {
  return roundAction(card, {.name = "CloseButton",
                            .anchor = kTopRight,
                            .pos = {-20, -20},
                            .size = 110,
                            .icon = "IconClose",
                            .sprite = "RoundButtonRed",
                            .target = mm,
                            .operation = "BacktoMenu"});
}

// Appends to `labels` without clearing it, so several boxes can share one list. The text stays "0"
// until the holder of that list writes a total.
GameObject* coinBox(GameObject* parent, std::vector<Handle<Text>>& labels) {
  GameObject* box = sliced(uib::image(parent, "CoinBox", kTopRight, Vec2(-340, -90), Vec2(300, 110), "PanelDark"))->gameObject();
  uib::image(box, "CoinIcon", kCenter, Vec2(-105, 0), Vec2(80), "IconCoin")->raycastTarget = false;
  labels.push_back(
      label(box, {.name = "Coins", .pos = {40, 0}, .size = {200, 80}, .text = "0", .fontSize = 50, .color = kWhite}));
  return box;
}

// The row is built looking On, and nothing here swaps the dots later: the caller must show the
// right one at the start and after each flip. A null target leaves the toggle unbound, and `op` is
// then not used.
SwitchRow switchRow(GameObject* card, const std::string& name, const std::string& caption, float y, Component* target,
                    const std::string& op) {
  label(card, {.name = name + "Caption",
               .pos = {-390, y},
               .size = {380, 80},
               .text = caption,
               .fontSize = 40,
               .color = kInk,
               .align = TextAnchor::MiddleLeft});
  // A knob at the end the switch is at, and its word, in both languages, in the free half.
  Image* bg = sliced(uib::image(card, name + "Switch", kCenter, Vec2(-95, y), Vec2(210, 84), "BarBack"));
  // The toggle sits on the bar itself, so the full 210 by 84 area answers a tap, not just the
  // knob.
  Toggle* t = bg->gameObject()->addComponent<Toggle>();
  t->targetGraphic = bg;
  // The word is a child of its knob, so hiding the dot hides the word too. For On, the knob's
  // centre is 63 right of the bar's centre (105 - 42); the word, 96 to its left, is centred on -33
  // and covers -95 to 29, inside the bar's -105 to 105. A key with no translation falls back to
  // English.
  auto word = [](GameObject* knob, float x, const char* key, const char* english) {
    const char* shown = localised(key);
    label(knob,
          {.name = "Text", .pos = {x, 0}, .size = {124, 70}, .text = shown ? shown : english, .fontSize = 28, .color = kWhite});
  };
  GameObject* on = uib::image(bg->gameObject(), "OnDot", kRight, Vec2(-42, 0), Vec2(72), "RoundButtonGreen")->gameObject();
  word(on, -96, "Switch.On", "ON");
  GameObject* off = uib::image(bg->gameObject(), "OffDot", kLeft, Vec2(42, 0), Vec2(72), "RoundButtonDark")->gameObject();
  word(off, 96, "Switch.Off", "OFF");
  // The dots lie over the bar, so they must let touches through or they would catch the taps meant
  // for it.
  on->getComponent<Image>()->raycastTarget = false;
  off->getComponent<Image>()->raycastTarget = false;
  off->setActive(false);
  if (target) {
    t->onValueChanged.push_back(valueCall<bool>(target, op));
    // The listener above makes the call; these two lines record it, once as text of the class
    // name, a dot and the operation, and once as a handle with the name.
    t->boundOperations.push_back(std::string(target->className()) + "." + op);
    t->bindings.push_back({Handle<Component>(target), op});
  }
  return {t, on, off};
}

// The fill is 8 smaller than the track on every side and the knob 20 taller than it: a 560 by 60
// slider has a 544 by 44 fill and an 80 by 80 knob. Fill and knob ignore touches, so drags reach
// the track that holds the Slider.
Slider* plainSlider(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  Image* bg = sliced(uib::image(parent, name, kCenter, pos, size, "BarBack"));
  Slider* s = bg->gameObject()->addComponent<Slider>();
  Image* fill = uib::image(bg->gameObject(), "Fill", kCenter, Vec2(0), size - Vec2(16), "BarFill", kGold);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->raycastTarget = false;
  Image* knob = uib::image(bg->gameObject(), "Handle", kLeft, Vec2(0), Vec2(size.y + 20), "RoundButton");
  knob->raycastTarget = false;
  s->fill = fill;
  s->handle = knob->gameObject()->getComponent<RectTransform>();
  // Full is just the starting value; a caller with a saved value or other limits sets them
  // afterwards.
  s->setValueWithoutNotify(1.0f);
  return s;
}

// Centred on 300 and 560 wide, the slider starts at 20, just past the switch of the same row,
// which ends at 10. With a null target it gets no listener.
Slider* sliderRow(GameObject* card, const std::string& name, float y, Component* target, const std::string& op) {
  Slider* s = plainSlider(card, name, Vec2(300, y), Vec2(560, 60));
  if (target) s->onValueChanged.push_back(valueCall<float>(target, op));
  return s;
}

AnimClipRef popClip(const std::string& name, const std::string& path, bool open) {
  auto c = std::make_shared<AnimClip>();
  c->name = name;
  // The length has to match the last key's time below, 0.3 or 0.01, or the scale would not end on
  // 1.
  c->length = open ? 0.3f : 0.01f;
  AnimTrack t;
  t.path = path;
  t.property = AnimTrack::Property::Scale;
  if (open)
    t.keys = {{0.0f, Vec3(0.3f)}, {0.2f, Vec3(1.06f)}, {0.3f, Vec3(1.0f)}};
  else
    t.keys = {{0.0f, Vec3(1.0f)}, {0.01f, Vec3(1.0f)}};
  c->tracks.push_back(std::move(t));
  return c;
}

// The event shares its time, 0.45, with the last key and the clip's end, so it comes when the
// banner has settled at full size. Change the three together. The event name is matched as text,
// so its odd spelling must stay.
AnimClipRef modesIntroClip(const std::string& path) {
  auto c = std::make_shared<AnimClip>();
  c->name = "PlayLoading";
  c->length = 0.45f;
  AnimTrack t;
  t.path = path;
  t.property = AnimTrack::Property::Scale;
  t.keys = {{0.0f, Vec3(0.2f)}, {0.25f, Vec3(1.1f)}, {0.45f, Vec3(1.0f)}};
  c->tracks.push_back(std::move(t));
  c->events.push_back({0.45f, "Playloading_Panel_off"});
  return c;
}

// The returned call only switches the component on, never off, and does nothing once the component
// is gone.
std::function<void()> enabler(Component* c) {
  Handle<Component> h(c);
  return [h] {
    if (Component* x = h.get()) x->setEnabled(true);
  };
}

}  // namespace ws::scenes::menuui
