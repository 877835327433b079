/*
 * Compares the stored level and a per-announcement flag, then sets the panel to match.
 */
#include "frontend/NewModePopUp.h"

#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

void NewModePopUp::start() { showOnce(NewModePopUp_Panel, kLevel, keys::kPopUpisFirst); }

void NewModePopUp::showOnce(const Handle<GameObject>& panel, int level, const char* shownKey) {
  const bool show = store().getInt(keys::kLevelNumber) == level && store().getInt(shownKey) == 0;
  if (show) store().setInt(shownKey, 1);
  // The panel is also switched off when the test fails, so one left active in the scene does not
  // show.
  if (GameObject* p = panel.get()) p->setActive(show);
}

}  // namespace ws
