/*
 * Lays out rectangles under canvases, finds what lies under a finger and turns touches and typed
 * text into calls on the controls. dispatch() runs layout() first, so hit tests use current
 * positions, then handles the touches, and last feeds text to the focused field. pressed_
 * remembers which control took each finger, so later moves and the release go to that control even
 * when the finger has left it. Drawing and hit testing share drawList(): the last graphic in it is
 * on top. Callback lists are copied before they run, because a callback may change them.
 */
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace ws {

// ---------------------------------------------------------------- RectTransform

static RectTransform* parentRect(const Component* c) {
  // Only the direct parent counts; a parent without a RectTransform acts as one of zero size.
  Transform* p = c->transform().parent();
  return p ? p->gameObject()->getComponent<RectTransform>() : nullptr;
}

// Anchors take a share of the parent and sizeDelta adds to it: in a parent 200 wide, anchors 0 and
// 1 with sizeDelta -20 give 180. With equal anchors the share is 0 and sizeDelta is the size
// itself.
Vec2 RectTransform::size() const {
  Vec2 ps = Vec2(0);
  if (RectTransform* p = parentRect(this)) ps = p->size();
  return ps * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
  // The rectangle is relative to the pivot: width 100 with pivot 0.5 spans -50 to 50.
  Vec2 s = size();
  return {-pivot * s, (Vec2(1) - pivot) * s};
}

Vec2 RectTransform::anchorReference() const {
  RectTransform* p = parentRect(this);
  if (!p) return Vec2(0);
  Rect pr = p->rect();
  // The pivot picks the point between the two anchors. In a centred parent 200 wide, both anchors
  // at 1 give x = 100, the right edge.
  return pr.min + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 RectTransform::anchoredPosition() const { return Vec2(transform().localPosition) - anchorReference(); }

void RectTransform::setAnchoredPosition(Vec2 p) {
  anchored_ = p;
  Vec2 ref = anchorReference();
  transform().localPosition.x = ref.x + p.x;
  transform().localPosition.y = ref.y + p.y;
  // Remembered so that layout() does not take this move for one made from outside.
  written_ = transform().localPosition;
  hasWritten_ = true;
}

// Reapplies the anchored offset, so the element follows its parent when that changes size. A
// position that differs from the last one written here is taken as a new offset: with reference 0,
// a tween that moves x from 10 to 15 leaves anchored_.x at 15.
void RectTransform::layout() {
  Vec3& lp = transform().localPosition;
  if (hasWritten_ && glm::length(lp - written_) > 1e-4f) {
    // Moved by a tween or by game code: adopt where it is now.
    anchored_ = Vec2(lp) - anchorReference();
  }
  Vec2 ref = anchorReference();
  lp.x = ref.x + anchored_.x;
  lp.y = ref.y + anchored_.y;
  written_ = lp;
  hasWritten_ = true;
}

void RectTransform::place(Vec2 anchor, Vec2 pos, Vec2 sz, Vec2 pv) {
  anchorMin = anchorMax = anchor;
  pivot = pv;
  sizeDelta = sz;
  setAnchoredPosition(pos);
}

// Insets of 10 on the min side and 30 on the max side give sizeDelta -40 and offset -10. In a
// centred parent 200 wide that spans -90 to 70, exactly the two insets.
void RectTransform::stretch(Vec2 insetMin, Vec2 insetMax) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  pivot = Vec2(0.5f);
  sizeDelta = -(insetMin + insetMax);
  setAnchoredPosition((insetMin - insetMax) * 0.5f);
}

// Returns the upright box around the four transformed corners, so a rotated element covers more
// than its own shape in hit tests.
Rect RectTransform::screenRect() const {
  Rect r = rect();
  Mat4 m = transform().localToWorldMatrix();
  Vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  // Starts inside out, so the first corner sets both min and max.
  Rect out{Vec2(1e30f), Vec2(-1e30f)};
  for (auto& c : corners) {
    Vec2 w = Vec2(m * Vec4(c, 0, 1));
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

// ---------------------------------------------------------------- Canvas

void Canvas::fit(int w, int h) {
  // Blend width and height matching (log space), so both landscape phones and tablets read well.
  float sw = std::log2(w / kReferenceWidth), sh = std::log2(h / kReferenceHeight);
  // The mean of the logs is the geometric mean of the two ratios: a screen twice as wide and half
  // as high as the reference gets scale 1.
  scale_ = std::pow(2.0f, (sw + sh) * 0.5f);
  // A zero width or height makes the log minus infinity and the scale 0, which would then be a
  // divisor below.
  if (scale_ <= 0) scale_ = 1;
  Transform& t = transform();
  t.localPosition = Vec3(w * 0.5f, h * 0.5f, 0);
  t.localScale = Vec3(scale_, scale_, 1);
  t.localRotation = math::identity();
  RectTransform* rt = gameObject()->getComponent<RectTransform>();
  if (!rt) rt = gameObject()->addComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = Vec2(0.5f);
  // Size in canvas units; multiplied by the scale it covers the screen again.
  rt->sizeDelta = Vec2(w / scale_, h / scale_);
}

// ---------------------------------------------------------------- Graphic, Selectable

static void groupsAbove(const GameObject* go, const std::function<bool(CanvasGroup*)>& visit) {
  for (const Transform* t = &go->transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!visit(g)) return;
      if (g->ignoreParentGroups) return;
    }
  }
}

// Alphas multiply on the way up: a colour alpha of 0.8 in a group of 0.5 gives 0.4.
float Graphic::effectiveAlpha() const {
  float a = color.a;
  groupsAbove(gameObject(), [&](CanvasGroup* g) {
    a *= g->alpha;
    return true;
  });
  return a;
}

bool Selectable::isInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  bool ok = true;
  groupsAbove(gameObject(), [&](CanvasGroup* g) {
    if (!g->interactable) ok = false;
    return ok;
  });
  return ok;
}

void Button::click() {
  // Copy: a click action may rewire this very button.
  auto actions = onClick;
  // An action may destroy the button; the handle then turns empty and the remaining actions are
  // dropped.
  Handle<Button> self(this);
  for (auto& a : actions) {
    if (!self) return;
    if (a) a();
  }
}

// ---------------------------------------------------------------- InputField

static size_t utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Applies neither contentType nor characterLimit; appendText() does that. Setting the same text
// again notifies nobody, which also stops listeners that write the value back.
void InputField::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  refresh();
  for (auto& f : std::vector(onValueChanged)) f(text_);
}

void InputField::focus() {
  if (!isInteractable()) return;
  world().ui().setFocused(this);
}

void InputField::blur() {
  if (world().ui().focused() == this) world().ui().setFocused(nullptr);
}

// Filters the input one code point at a time and adds the accepted part with a single setText(),
// so listeners hear of it once.
void InputField::appendText(const std::string& utf8) {
  std::string add;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = utf8[i];
    // The lead byte gives the length: 0xC3 shifted right by 5 is 6, so two bytes. An invalid lead
    // byte counts as one, which keeps the loop moving.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    std::string ch = utf8.substr(i, len);
    i += len;
    if (ch == "\n" || ch == "\r") continue;
    // A minus is accepted only as the very first character: typing -1-2 into an empty field gives
    // -12.
    if (contentType == ContentType::IntegerNumber &&
        !(ch.size() == 1 && (std::isdigit(static_cast<unsigned char>(ch[0])) || (ch == "-" && text_.empty() && add.empty()))))
      continue;
    if (contentType == ContentType::Alphanumeric && !(ch.size() == 1 && std::isalnum(static_cast<unsigned char>(ch[0]))))
      continue;
    // The limit counts code points, not bytes, and 0 or less means no limit.
    if (characterLimit > 0 && utf8Length(text_ + add) >= static_cast<size_t>(characterLimit)) break;
    add += ch;
  }
  if (!add.empty()) setText(text_ + add);
}

void InputField::backspace() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a whole code point goes and no broken
  // sequence stays.
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  setText(text_.substr(0, i));
}

void InputField::refresh() {
  if (textComponent) textComponent->text = contentType == ContentType::Password ? std::string(utf8Length(text_), '*') : text_;
  if (placeholder) placeholder->gameObject()->setActive(text_.empty());
}

void InputField::lateUpdate() {
  if (!focused_) return;
  refresh();
}

// Clears the old field's flag and runs its onEndEdit before the new field takes over. Setting the
// field that already has the focus does nothing, so its edit does not end.
void UiSystem::setFocused(InputField* f) {
  InputField* old = focused_.get();
  if (old == f) return;
  if (old) {
    old->focused_ = false;
    for (auto& cb : std::vector(old->onEndEdit)) cb(old->text_);
  }
  focused_ = f;
  if (f) f->focused_ = true;
}

// ---------------------------------------------------------------- Toggle, Slider

Toggle::Toggle() {
  // Captures this toggle only; the action dies with it.
  onClick.push_back([this] { setIsOn(!on_); });
}

void Toggle::setIsOn(bool on) {
  if (on == on_) return;
  on_ = on;
  for (auto& f : std::vector(onValueChanged)) f(on_);
}

void Slider::setValueWithoutNotify(float v) {
  // minValue may be the larger one, as on a reversed slider, so the bounds are sorted first. NaN
  // and infinity fall back to the lower bound.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value_ = std::isfinite(v) ? math::clamp(v, lo, hi) : lo;
  refresh();
}

void Slider::setValue(float v) {
  const float old = value_;
  setValueWithoutNotify(v);
  // Compared after clamping: a slider already at its maximum stays silent when set higher.
  if (value_ != old)
    for (auto& f : std::vector(onValueChanged)) f(value_);
}

// Also works reversed: from 10 to 0, value 7 gives -3 / -10 = 0.3. Equal ends would divide by zero
// and give 0.
float Slider::normalizedValue() const { return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue); }

void Slider::setFromScreen(Vec2 p) {
  if (!isInteractable()) return;
  RectTransform* rt = getComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->screenRect();
  const float w = r.size().x;
  const float t = w > 0 ? math::clamp((p.x - r.min.x) / w, 0.0f, 1.0f) : 0.0f;
  setValue(minValue + t * (maxValue - minValue));
}

void Slider::refresh() {
  const float t = normalizedValue();
  if (Image* f = fill.get()) f->setFillAmount(t);
  if (RectTransform* h = handle.get()) {
    // Moves the anchors rather than the offset, so the handle keeps its fraction of the track when
    // the track changes size.
    h->anchorMin = Vec2(t, 0.5f);
    h->anchorMax = Vec2(t, 0.5f);
    h->setAnchoredPosition(Vec2(0));
  }
}

// ---------------------------------------------------------------- ScrollView, on-screen controls

void ScrollView::pointerDrag(Vec2, Vec2 delta) {
  Canvas* c = gameObject()->getComponentInParent<Canvas>();
  // Pointer deltas are in screen pixels, content positions in canvas units: at scale 2 a drag of
  // 30 moves the content by 15.
  float s = c ? c->scaleFactor() : 1.0f;
  scrollBy(delta / s);
}

void ScrollView::scrollBy(Vec2 d) {
  if (!content) return;
  Vec2 p = content->anchoredPosition();
  if (vertical) p.y += d.y;
  if (horizontal) p.x += d.x;
  content->setAnchoredPosition(p);
  clampContent();
}

void ScrollView::clampContent() {
  if (!content) return;
  RectTransform* view = gameObject()->getComponent<RectTransform>();
  if (!view) return;
  Vec2 p = content->anchoredPosition();
  // Content 500 high in a view of 300 can scroll 200. Content smaller than the view has no
  // overflow and is pinned at 0.
  Vec2 overflow = glm::max(Vec2(0), content->size() - view->size());
  // Content hangs from the top: 0 shows its top, overflow.y its bottom.
  if (vertical) p.y = math::clamp(p.y, 0.0f, overflow.y);
  if (horizontal) p.x = math::clamp(p.x, -overflow.x, 0.0f);
  content->setAnchoredPosition(p);
}

// Runs a copy of the actions: one of them may disable or rewire the control.
static void runActions(std::vector<std::function<void()>> actions) {
  for (auto& a : actions)
    if (a) a();
}

void OnScreenButton::pointerDown(Vec2) {
  if (!buttonName.empty()) world().input().setButton(buttonName, true);
  holding_ = true;
  runActions(onPress);
}
void OnScreenButton::pointerUp(Vec2, bool) {
  if (!buttonName.empty()) world().input().setButton(buttonName, false);
  endHold();
}
// Releases the named input button if the control goes away under a finger, since it would
// otherwise stay down.
void OnScreenButton::onDisable() {
  if (pressed && !buttonName.empty()) world().input().setButton(buttonName, false);
  pressed = false;
  endHold();
}
void OnScreenButton::endHold() {
  if (!holding_) return;
  // Cleared before the actions run, so onRelease fires once per press even if an action disables
  // this control and onDisable() comes back here.
  holding_ = false;
  runActions(onRelease);
}

void OnScreenPad::pointerDown(Vec2) {
  holding_ = true;
  if (!buttonName.empty()) world().input().setButton(buttonName, true);
}
void OnScreenPad::pointerDrag(Vec2, Vec2 delta) {
  // The drag begins with the first real movement, so a plain tap fires neither onBeginDrag nor
  // onEndDrag.
  if (holding_ && !dragging_ && glm::length(delta) > 0.0f) {
    dragging_ = true;
    runActions(onBeginDrag);
  }
  world().input().addAxisDelta(axisX, delta.x * sensitivity);
  world().input().addAxisDelta(axisY, delta.y * sensitivity);
}
void OnScreenPad::pointerUp(Vec2, bool) { endPress(); }
void OnScreenPad::onDisable() { endPress(); }
// Shared by release and disable; holding_ lets only the first of them act.
void OnScreenPad::endPress() {
  if (!holding_) return;
  holding_ = false;
  if (!buttonName.empty()) world().input().setButton(buttonName, false);
  if (dragging_) {
    dragging_ = false;
    runActions(onEndDrag);
  }
}

// ---------------------------------------------------------------- UiSystem

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> r;
  world_.forEachObject([&](GameObject* go) {
    if (go->transform().parent() || !go->activeInHierarchy()) return;
    if (Canvas* c = go->getComponent<Canvas>(); c && c->enabled()) r.push_back(c);
  });
  // Lowest sortingOrder first, so higher canvases are drawn later and lie on top. The stable sort
  // keeps equal ones in the order they were visited.
  std::stable_sort(r.begin(), r.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return r;
}

void UiSystem::layout() {
  std::function<void(GameObject*)> walk = [&](GameObject* go) {
    if (auto* rt = go->getComponent<RectTransform>()) rt->layout();
    for (Transform* c : go->transform().children()) walk(c->gameObject());
  };
  for (Canvas* c : canvases()) {
    // Must come before the children, whose sizes derive from the size set here. Inactive children
    // are laid out too.
    c->fit(world_.screenWidth, world_.screenHeight);
    for (Transform* ch : c->transform().children()) walk(ch->gameObject());
  }
}

// Walks parents before children and siblings in order. An inactive object hides its whole subtree,
// while a disabled graphic hides only itself.
std::vector<Graphic*> UiSystem::drawList() const {
  std::vector<Graphic*> out;
  std::function<void(GameObject*)> walk = [&](GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (Graphic* g : go->getComponents<Graphic>())
      if (g->enabled()) out.push_back(g);
    for (Transform* c : go->transform().children()) walk(c->gameObject());
  };
  for (Canvas* c : canvases()) walk(c->gameObject());
  return out;
}

// Walks the draw list backwards, topmost first. The first graphic that takes raycasts and contains
// the point decides, even if no control owns it: the result is then null but graphicHit is set,
// and nothing below is reached. The control may still be non-interactable, so callers must check
// that.
Selectable* UiSystem::hitTest(Vec2 p, Graphic** graphicHit) const {
  auto list = drawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget) continue;
    bool blocks = true;
    groupsAbove(g->gameObject(), [&](CanvasGroup* cg) {
      if (!cg->blocksRaycasts) blocks = false;
      return blocks;
    });
    if (!blocks) continue;
    auto* rt = g->gameObject()->getComponent<RectTransform>();
    if (!rt || !rt->screenRect().contains(p)) continue;
    if (graphicHit) *graphicHit = g;
    // Climbs from the graphic, so a hit on a label inside a button finds the button.
    for (Transform* t = &g->transform(); t; t = t->parent())
      for (Selectable* s : t->gameObject()->getComponents<Selectable>())
        if (s->isActiveAndEnabled()) return s;
    return nullptr;
  }
  if (graphicHit) *graphicHit = nullptr;
  return nullptr;
}

bool UiSystem::isPointOverUi(Vec2 p) const {
  Graphic* g = nullptr;
  hitTest(p, &g);
  return g != nullptr;
}

// Tells where the touch began, not where the finger is now; dispatch() drops the entry when the
// touch ends.
bool UiSystem::isFingerOverUi(int finger) const {
  auto it = overUi_.find(finger);
  return it != overUi_.end() && it->second;
}

Selectable* UiSystem::pressedBy(int finger) const {
  auto it = pressed_.find(finger);
  return it == pressed_.end() ? nullptr : it->second.get();
}

// Pads and scroll views do not count as controls here, although they do take the finger.
bool UiSystem::isFingerOnControl(int finger) const {
  auto it = pressed_.find(finger);
  if (it == pressed_.end()) return false;
  const Selectable* s = it->second.get();
  return s && !dynamic_cast<const OnScreenPad*>(s) && !dynamic_cast<const ScrollView*>(s);
}

void UiSystem::dispatch() {
  layout();
  Input& in = world_.input();
  for (const Touch& t : in.touches()) {
    if (t.phase == TouchPhase::Began) {
      Graphic* g = nullptr;
      Selectable* s = hitTest(t.position, &g);
      // Recorded before the interactable test, so a disabled control still counts as UI under the
      // finger.
      overUi_[t.fingerId] = g != nullptr;
      // Tapping another kind of control or empty space ends text entry; tapping a plain graphic
      // without a control leaves it running.
      if (s && !dynamic_cast<InputField*>(s) && focused_) setFocused(nullptr);
      if (!g && focused_) setFocused(nullptr);
      if (s && s->isInteractable()) {
        pressed_[t.fingerId] = s;
        s->pressed = true;
        s->pointerDown(t.position);
      }
    } else if (t.phase == TouchPhase::Moved) {
      auto it = pressed_.find(t.fingerId);
      if (it == pressed_.end() || !it->second) continue;
      Selectable* s = it->second.get();
      if (!dynamic_cast<ScrollView*>(s) && !dynamic_cast<OnScreenPad*>(s) && !dynamic_cast<OnScreenButton*>(s)) {
        // A drag that starts on a button inside a list scrolls the list instead.
        if (auto* sv = s->gameObject()->getComponentInParent<ScrollView>(); sv && glm::length(t.deltaPosition) > 0) {
          s->pressed = false;
          // The list takes over the finger, so the button gets no pointerUp() for this press.
          it->second = sv;
          sv->pressed = true;
          s = sv;
        }
      }
      s->pointerDrag(t.position, t.deltaPosition);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      auto it = pressed_.find(t.fingerId);
      if (it != pressed_.end()) {
        if (Selectable* s = it->second.get()) {
          s->pressed = false;
          bool inside = false;
          if (auto* rt = s->gameObject()->getComponent<RectTransform>()) inside = rt->screenRect().contains(t.position);
          // Part of a control, such as a child graphic, may reach beyond its own rectangle, so a
          // hit that leads back to the same control also counts as inside.
          if (!inside) inside = hitTest(t.position) == s;
          // A cancelled touch still reports the release, but as outside, so a hold ends without
          // counting as a completed press.
          s->pointerUp(t.position, inside && s->isInteractable() && t.phase == TouchPhase::Ended);
        }
        pressed_.erase(it);
      }
      overUi_.erase(t.fingerId);
    }
  }
  // Runs after the touches, so text goes to the field focused by then. Text is added before keys
  // are handled: "ab" and Backspace in one frame leave "a".
  if (InputField* f = focused_.get()) {
    if (!f->isInteractable()) {
      setFocused(nullptr);
    } else {
      if (!in.textThisFrame().empty()) f->appendText(in.textThisFrame());
      for (auto& k : in.keysThisFrame()) {
        if (k == "Backspace") f->backspace();
        if (k == "Return" || k == "Escape") setFocused(nullptr);
      }
    }
  }
}

std::string uiTextOf(GameObject* go) {
  // Shows only whether there is text; the fixed three stars do not give away its length.
  auto masked = [](const InputField* f) { return f->text().empty() ? std::string() : std::string("***"); };
  if (auto* f = go->getComponent<InputField>()) return f->personal ? masked(f) : f->text();
  // The text child of a personal field shows the same characters.
  if (Transform* p = go->transform().parent())
    if (auto* f = p->gameObject()->getComponent<InputField>(); f && f->personal && f->textComponent == go->getComponent<Text>())
      return masked(f);
  // The object's own text goes before that of its children, so a button without text of its own
  // reports its label.
  if (auto* t = go->getComponent<Text>()) return t->text;
  if (auto* t = go->getComponentInChildren<Text>()) return t->text;
  return {};
}

UiSystem& World::ui() { return need<UiSystem>("UI"); }

}  // namespace ws
