#pragma once
// The UI model: canvases scaled from a 1920x1080 landscape reference, rect transforms,
// text, images, buttons, input fields and scroll views, hit-tested from touches.
// UI world positions are screen pixels (origin bottom left); local units are reference units.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Facility.h"
#include "platform/core/Object.h"
#include "platform/render/ImageData.h"

namespace ws {

class World;
class Canvas;

struct Rect {
  Vec2 min{0}, max{0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
  WS_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 sizeDelta{100.0f};

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // Local rect around the pivot, in reference units.
  Rect rect() const;
  Vec2 size() const;
  // Screen-space bounds (pixels), including scale from this object and its parents.
  Rect screenRect() const;
  // Sets position and size in one go: stretch-free anchor at a point of the parent.
  void place(Vec2 anchor, Vec2 anchoredPos, Vec2 size, Vec2 pivot = Vec2(0.5f));
  void stretch(Vec2 insetMin = Vec2(0), Vec2 insetMax = Vec2(0));
  void layout();  // writes the transform from anchors, unless something moved it since

 private:
  Vec2 anchorReference() const;
  Vec2 anchored_{0};
  Vec3 written_{0};
  bool hasWritten_ = false;
};

class Canvas : public Component {
  WS_COMPONENT(Canvas)
 public:
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
  int sortingOrder = 0;
  float scaleFactor() const { return scale_; }
  void fit(int screenW, int screenH);

 private:
  float scale_ = 1.0f;
};

class CanvasGroup : public Component {
  WS_COMPONENT(CanvasGroup)
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

class Graphic : public Component {
 public:
  Vec4 color{1.0f};
  bool raycastTarget = true;
  // Alpha multiplied down through canvas groups.
  float effectiveAlpha() const;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
  WS_COMPONENT(Text)
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 40.0f;  // reference units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;
  Vec4 outlineColor{0, 0, 0, 0};  // alpha 0: no outline
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  WS_COMPONENT(Image)
 public:
  std::string sprite;  // sprite name; empty draws a plain colour quad
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool preserveAspect = false;
  float fillAmount() const { return fill_; }
  void setFillAmount(float f) { fill_ = f < 0 ? 0 : f > 1 ? 1 : f; }

 private:
  float fill_ = 1.0f;
};

// Something a touch can press: buttons, input fields, scroll views, on-screen controls.
class Selectable : public Component {
 public:
  bool interactable = true;
  // Interactable here and through every canvas group above.
  bool isInteractable() const;
  bool pressed = false;
  virtual void pointerDown(Vec2 screenPos) {}
  virtual void pointerDrag(Vec2 screenPos, Vec2 delta) {}
  virtual void pointerUp(Vec2 screenPos, bool inside) {}
};

// A button's click bound to a published operation of a component (uib::bind).
struct OperationBinding {
  Handle<Component> target;
  std::string operation;
};

class Button : public Selectable {
  WS_COMPONENT(Button)
 public:
  Graphic* targetGraphic = nullptr;
  Vec4 normalColor{1.0f}, pressedColor{0.78f, 0.78f, 0.78f, 1.0f}, disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::vector<std::function<void()>> onClick;
  std::vector<std::string> boundOperations;  // for the record: what the scene builder wired, "Class.Operation"
  std::vector<OperationBinding> bindings;    // the same, with the components they reach
  void addListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  void removeAllListeners() { onClick.clear(); }
  // Runs the click actions, as a tap would.
  void click();
  void pointerUp(Vec2 p, bool inside) override {
    if (inside) click();
  }
};

enum class ContentType { Standard, IntegerNumber, Alphanumeric, Name, Password };

class InputField : public Selectable {
  WS_COMPONENT(InputField)
 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  int characterLimit = 0;  // 0: none
  ContentType contentType = ContentType::Standard;
  // Personal data (a true name, an ID number): shown on screen, never in state dumps.
  bool personal = false;
  std::vector<std::function<void(const std::string&)>> onValueChanged;
  std::vector<std::function<void(const std::string&)>> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  bool isFocused() const { return focused_; }
  void focus();
  void blur();
  void appendText(const std::string& utf8);
  void backspace();
  void lateUpdate() override;
  void pointerUp(Vec2 p, bool inside) override {
    if (inside) focus();
  }

 private:
  friend class UiSystem;
  void refresh();
  std::string text_;
  bool focused_ = false;
};

// A switch: a tap (or click()) flips it and onValueChanged hears the new state. It is a
// button, so anything that clicks buttons can flip it.
class Toggle : public Button {
  WS_COMPONENT(Toggle)
 public:
  Toggle();
  std::vector<std::function<void(bool)>> onValueChanged;
  bool isOn() const { return on_; }
  // Notifies the listeners when the state changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { on_ = on; }

 private:
  bool on_ = true;
};

// A horizontal slider: pressing or dragging along it sets the value from the finger's
// position. The fill image's fill amount and the handle's place follow the value.
class Slider : public Selectable {
  WS_COMPONENT(Slider)
 public:
  float minValue = 0.0f, maxValue = 1.0f;
  Handle<Image> fill;
  Handle<RectTransform> handle;
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  // Clamped to [minValue, maxValue]; notifies the listeners when the value changes.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  // 0 at the left end, 1 at the right.
  float normalizedValue() const;
  void pointerDown(Vec2 p) override { setFromScreen(p); }
  void pointerDrag(Vec2 p, Vec2) override { setFromScreen(p); }

 private:
  void setFromScreen(Vec2 p);
  void refresh();
  float value_ = 1.0f;
};

class ScrollView : public Selectable {
  WS_COMPONENT(ScrollView)
 public:
  RectTransform* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  void pointerDrag(Vec2 p, Vec2 delta) override;
  void scrollBy(Vec2 referenceDelta);
  void clampContent();
};

// An on-screen control held down as a named input button (fire, aim, ...). onPress runs when
// a finger goes down on it and onRelease when that hold ends: the finger lifts (inside or
// not) or the control is disabled while held, so a hold never outlives its control.
class OnScreenButton : public Selectable {
  WS_COMPONENT(OnScreenButton)
 public:
  std::string buttonName;
  std::vector<std::function<void()>> onPress;
  std::vector<std::function<void()>> onRelease;
  void pointerDown(Vec2 p) override;
  void pointerUp(Vec2 p, bool inside) override;
  void onDisable() override;

 private:
  void endHold();
  bool holding_ = false;
};

// An on-screen trackpad: dragging adds to two named axes. A pad with a buttonName also holds
// that button while pressed (a fire pad that aims as it fires). onBeginDrag runs on the first
// movement of a press and onEndDrag when that dragging press ends, by lifting or by the pad
// being disabled.
class OnScreenPad : public Selectable {
  WS_COMPONENT(OnScreenPad)
 public:
  std::string axisX = "Mouse X", axisY = "Mouse Y";
  float sensitivity = 0.1f;  // axis units per screen pixel
  std::string buttonName;
  std::vector<std::function<void()>> onBeginDrag;
  std::vector<std::function<void()>> onEndDrag;
  bool isDragging() const { return dragging_; }
  void pointerDown(Vec2 p) override;
  void pointerDrag(Vec2 p, Vec2 delta) override;
  void pointerUp(Vec2 p, bool inside) override;
  void onDisable() override;

 private:
  void endPress();
  bool holding_ = false;
  bool dragging_ = false;
};

class UiSystem : public Facility {
 public:
  explicit UiSystem(World& w) : world_(w) {}
  // Applies touches of this frame to the UI: presses, drags, clicks, focus.
  void dispatch();
  void afterTime(const Time&) override { dispatch(); }
  void layout();
  // Every graphic of every live canvas in draw order (back to front).
  std::vector<Graphic*> drawList() const;
  std::vector<Canvas*> canvases() const;
  // Topmost selectable under a screen point, if any graphic there blocks raycasts.
  Selectable* hitTest(Vec2 screenPos, Graphic** graphicHit = nullptr) const;
  // Whether a finger currently presses some UI element (drag-look ignores those).
  bool isFingerOverUi(int fingerId) const;
  // The selectable a finger went down on and still holds, if any.
  Selectable* pressedBy(int fingerId) const;
  // Whether a finger holds down a control other than a trackpad (fire, scope, a button): the
  // drag look leaves such a finger out, so another finger can aim while it fires.
  bool isFingerOnControl(int fingerId) const;
  bool isPointOverUi(Vec2 screenPos) const;
  InputField* focused() const { return focused_.get(); }
  void setFocused(InputField* f);

 private:
  World& world_;
  std::map<int, Handle<Selectable>> pressed_;
  std::map<int, bool> overUi_;
  Handle<InputField> focused_;
};

// Text shown by a UI object: its own text, an input field's, or its first child text.
// Personal input reads as "***" when it is not empty.
std::string uiTextOf(GameObject* go);

}  // namespace ws
