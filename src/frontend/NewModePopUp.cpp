#include "frontend/NewModePopUp.h"

#include "platform/store/Store.h"
#include "progress/StoredKeys.h"

namespace ws {

void NewModePopUp::start() {
  const bool show = store().getInt(keys::kLevelNumber) == kLevel && store().getInt(keys::kPopUpisFirst) == 0;
  if (show) store().setInt(keys::kPopUpisFirst, 1);
  if (GameObject* p = NewModePopUp_Panel.get()) p->setActive(show);
}

}  // namespace ws
