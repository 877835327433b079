/*
 * Each update finds the controller's pending load, notes when that load was first seen, and turns
 * its progress and the time since then into one share for both bar and text. Without a pending
 * load the bar keeps its last state.
 */
#include "level/LoadingPercentage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/GameManager.h"
#include "level/LevelPanels.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace ws {

float LoadingPercentage::shown(float progress, float waited, float hold) {
  if (progress >= 1.0f) return 1.0f;
  // Progress 0.9 counts as fully built. After 1 second of a 4 second hold that gives min(1.0,
  // 0.25), so the bar shows a quarter.
  const float built = std::clamp(progress / 0.9f, 0.0f, 1.0f);
  const float held = hold > 0 ? std::clamp(waited / hold, 0.0f, 1.0f) : 1.0f;
  return std::min(built, held);
}

void LoadingPercentage::start() {
  if (Text* t = _MyText.get()) t->text = "0%";
  if (Image* img = getComponent<Image>()) Fill_Amount = img->fillAmount();
}

void LoadingPercentage::update() {
  LevelPanels* panels = dynamic_cast<LevelPanels*>(controller.get());
  float hold = holdSeconds;
  if (!controller) {
    panels = GameManager::instance.get();
    if (hold <= 0) hold = GameManager::kLoadingScreenSeconds;
  }
  if (!panels || !panels->operation) return;
  const double now = world().time().realtimeSinceStartup;
  // A different load restarts the clock, so time waited on an earlier one is not counted.
  if (panels->operation != seen_) {
    seen_ = panels->operation;
    since_ = now;
  }
  Fill_Amount = shown(seen_->progress, static_cast<float>(now - since_), hold);
  if (Image* img = getComponent<Image>()) img->setFillAmount(Fill_Amount);
  // Rounded down, so a share of 0.999 still reads 99%.
  if (Text* t = _MyText.get()) t->text = std::to_string(static_cast<int>(std::floor(Fill_Amount * 100.0f))) + "%";
}

}  // namespace ws
