#pragma once
// An animated panel: its widgets take touches only while its animation rests in "Open".
// Menu1 is the component's published name (the settings card's buttons bind "Menu1.isOpen");
// it is not the first of several menus.
#include "platform/core/Object.h"

namespace ws {

class Animator;
class CanvasGroup;

class Menu1 : public Component {
  WS_COMPONENT(Menu1)
 public:
  Menu1();
  void awake() override;
  void update() override;

  bool isOpen() const;
  void setIsOpen(bool open);

 private:
  Handle<Animator> _animator;
  Handle<CanvasGroup> _canvasGroup;
};

}  // namespace ws
