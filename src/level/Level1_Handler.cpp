/*
 * On start it publishes itself through instance, then switches on whichever linked objects still
 * resolve.
 */
#include "level/Level1_Handler.h"

namespace ws {

void Level1_Handler::start() {
  instance = this;
  if (GameObject* f = fader.get()) f->setActive(true);
  if (Component* c = CamAnim.get()) c->setEnabled(true);
  if (Component* c = AnimCamera.get()) c->setEnabled(true);
}

}  // namespace ws
