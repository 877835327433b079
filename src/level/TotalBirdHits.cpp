/*
 * Looks up its text once in start, then rewrites it every frame, so a changed count or goal shows
 * without further calls.
 */
#include "level/TotalBirdHits.h"

#include <string>

#include "platform/ui/Ui.h"

namespace ws {

TotalBirdHits::TotalBirdHits() { publish("UpdateBirdHitCount", &TotalBirdHits::UpdateBirdHitCount); }

void TotalBirdHits::start() { displayText = getComponent<Text>(); }

void TotalBirdHits::update() {
  if (Text* t = displayText.get()) t->text = std::to_string(totalHitBirds) + "/" + std::to_string(birdsCondition);
}

}  // namespace ws
