/*
 * Each update reads the selected mission from the store and writes its line to the Text on the
 * same object, so a changed selection shows without any notification.
 */
#include "level/MissionObjectiveText.h"

#include <array>

#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "progress/StoredKeys.h"

namespace ws {

const char* MissionObjectiveText::textFor(int mission) {
  static constexpr std::array<const char*, 13> kTexts = {
      "Mission zero Objective",  "Mission one Objective",  "Mission two Objective", "Mission three Objective",
      "Mission four Objective",  "Mission five Objective", "Mission six Objective", "Mission seven Objective",
      "Mission eight Objective", "Mission nine Objective", "Mission ten Objective", "Mission eleven Objective",
      "Mission twelve Objective"};
  if (mission < 0 || mission > 29) return nullptr;
  // Missions 12 to 29 share the last entry: 5 picks index 5, while 20 picks index 12.
  return kTexts[static_cast<size_t>(mission < 12 ? mission : 12)];
}

void MissionObjectiveText::update() {
  const char* s = textFor(store().getInt(keys::kMissionSelected));
  if (!s) return;
  if (Text* t = getComponent<Text>()) t->text = s;
}

}  // namespace ws
