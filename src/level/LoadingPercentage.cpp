#include "level/LoadingPercentage.h"

#include <cmath>
#include <string>

#include "level/GameManager.h"
#include "platform/ui/Ui.h"

namespace ws {

void LoadingPercentage::start() {
  if (Text* t = _MyText.get()) t->text = "0%";
  if (Image* img = getComponent<Image>()) Fill_Amount = img->fillAmount();
}

void LoadingPercentage::update() {
  GameManager* gm = GameManager::instance.get();
  if (!gm || !gm->operation) return;
  Fill_Amount = gm->operation->progress;
  if (Image* img = getComponent<Image>()) img->setFillAmount(Fill_Amount);
  if (Text* t = _MyText.get()) t->text = std::to_string(static_cast<int>(std::floor(Fill_Amount * 100.0f))) + "%";
}

}  // namespace ws
