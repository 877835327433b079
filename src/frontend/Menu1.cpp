/*
 * Sets the flag that drives the animator and reads back the state it has reached. isOpen() tells
 * what was asked for, while input follows the state update() finds, so the two can differ during a
 * transition.
 */
#include "frontend/Menu1.h"

#include "platform/anim/Animation.h"
#include "platform/ui/Ui.h"

namespace ws {

Menu1::Menu1() { publish("isOpen", &Menu1::setIsOpen); }

void Menu1::awake() {
  _animator = getComponent<Animator>();
  _canvasGroup = getComponent<CanvasGroup>();
}

void Menu1::update() {
  Animator* a = _animator.get();
  CanvasGroup* g = _canvasGroup.get();
  if (!a || !g) return;
  const bool open = a->isInState("Open");
  g->interactable = open;
  g->blocksRaycasts = open;
}

bool Menu1::isOpen() const {
  Animator* a = _animator.get();
  return a && a->getBool("isOpen");
}

void Menu1::setIsOpen(bool open) {
  if (Animator* a = _animator.get()) a->setBool("isOpen", open);
}

}  // namespace ws
