#include "winter/WinterTimer.h"

#include <cmath>
#include <cstdio>

#include "level/Ladder.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"
#include "winter/WinterGameManager.h"
#include "winter/WinterGamePlayController.h"
#include "winter/WinterLevels.h"

namespace ws {

void WinterTimer::start() {
  instance = this;
  const winter::LevelRow* r = winter::row(ladder::kWinter.storedLevel());
  // A level outside the ladder has no allowance and never fails by time.
  running_ = r != nullptr;
  secondsLeft = r ? float(r->seconds) : 0.0f;
  show();
}

void WinterTimer::update() {
  if (!running_) return;
  // Won: the two seconds before the level-complete screen cost nothing; a level that has
  // ended is not failed again.
  WinterGamePlayController* hud = WinterGamePlayController::instance.get();
  WinterGameManager* gm = WinterGameManager::instance.get();
  if ((hud && !hud->CompPanelOpen) || (gm && gm->levelOver())) {
    running_ = false;
    return;
  }
  const float dt = float(world().time().deltaTime);
  elapsed_ += dt;
  secondsLeft = std::max(0.0f, secondsLeft - dt);
  show();
  if (secondsLeft > 0.0f) return;
  running_ = false;
  if (WinterGameManager* gm = WinterGameManager::instance.get()) gm->LevelFailPanel();
}

void WinterTimer::show() {
  Text* t = getComponent<Text>();
  if (!t) return;
  const int s = static_cast<int>(std::ceil(secondsLeft));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  t->text = buf;
  t->color = secondsLeft <= kWarningSeconds ? Vec4(1, 0.2f, 0.2f, 1) : Vec4(1, 1, 1, 1);
}

}  // namespace ws
