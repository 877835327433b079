#include "weapons/Scope.h"

#include "level/GamePlayController.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace ws {

Scope::Scope() { publish("ScopeBtn", &Scope::ScopeBtn); }

void Scope::awake() {
  if (GameObject* a = world().find("AIM")) aimSprite = a;
}

void Scope::onEnable() {
  if (GamePlayController* hud = GamePlayController::instance.get())
    if (GameObject* b = hud->PDRScopeOn_Btn.get()) b->setActive(true);
}

// The press that sets the flag zooms and the one that clears it leaves the zoom; a switch
// whose first press did nothing and whose every second press zoomed could never be left.
void Scope::ScopeBtn() {
  isScoping = !isScoping;
  const size_t i = static_cast<size_t>(kSlot);
  GameObject* gun = i < Guns.size() ? Guns[i].get() : nullptr;
  const bool zoom = isScoping && gun && gun->activeInHierarchy();
  if (Camera* s = ScopeCamera.get()) s->setEnabled(zoom);
  if (Camera* m = mainCamera.get()) m->setEnabled(!zoom);
}

}  // namespace ws
