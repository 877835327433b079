/*
 * Moves the shown value towards the goal at a fixed rate once actNow is set, then disables itself.
 * GetNumber takes the goal from the weapon's hit points, and addToGoal can raise it before, during
 * or after the count.
 */
#include "frontend/CountUpText.h"

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/ui/Ui.h"
#include "weapons/raycastfire.h"

namespace ws {

static std::string whole(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }

CountUpText::CountUpText() { publish("GetNumber", &CountUpText::GetNumber); }

void CountUpText::awake() { text = getComponent<Text>(); }

void CountUpText::start() {
  if (Text* t = text.get()) t->text = "0";
}

void CountUpText::GetNumber() {
  if (raycastfire* rf = raycastfire::instance.get()) originalValue = static_cast<float>(rf->totalhitPoints);
  if (Text* t = text.get()) t->text = "0";
}

void CountUpText::addToGoal(float amount) {
  originalValue += amount;
  // Also returns when the count has not begun: the goal is raised, but actNow is still awaited.
  if (!endedAnimation) return;  // a count under way takes the new goal as it goes
  endedAnimation = false;
  actNow = true;
  setEnabled(true);
}

void CountUpText::update() {
  if (!actNow || endedAnimation) return;
  // At 1300 a second, a goal of 2600 takes two seconds.
  targetValue = math::moveTowards(targetValue, originalValue, kCountPerSecond * world().time().unscaledDeltaTime);
  Text* t = text.get();
  if (t) t->text = whole(targetValue);
  if (originalValue - targetValue <= 0.05f) {
    if (t) t->text = whole(originalValue);
    // False while the shown value is above a lowered goal, so counting goes on down to it.
    if (originalValue >= targetValue) {
      endedAnimation = true;
      setEnabled(false);
    }
  }
}

}  // namespace ws
