#include "level/SimpleTimer.h"

#include <cmath>
#include <string>

#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace ws {

void SimpleTimer::start() {
  instance = this;
  oneTime = true;
}

void SimpleTimer::update() {
  if (!oneTime) return;
  // A level the HUD controller has already taken as won is not failed in the two seconds
  // before its level-complete screen, nor a level that has ended otherwise.
  GamePlayController* gpc = GamePlayController::instance.get();
  GameManager* gm = GameManager::instance.get();
  if ((gpc && !gpc->CompPanelOpen) || (gm && gm->levelOver())) {
    oneTime = false;
    return;
  }
  targetTime -= world().time().deltaTime;
  elapsed_ += world().time().deltaTime;
  Text* t = getComponent<Text>();
  if (t) t->text = std::to_string(static_cast<long long>(std::floor(targetTime)));
  if (targetTime < 1) {
    timeOut();
    oneTime = false;
  }
  if (t && targetTime <= kWarningSeconds) t->color = Vec4(1, 0, 0, 1);
}

void SimpleTimer::timeOut() {
  if (GameManager* gm = GameManager::instance.get()) {
    gm->LevelFailPanel();
    if (GameObject* c = gm->UIControls.get()) c->setActive(false);
  }
  world().setTimeScale(0);
}

}  // namespace ws
