/*
 * Leaves the level test and the remembering to NewModePopUp::showOnce.
 */
#include "winter/Winter_ModePopUp.h"

#include "frontend/NewModePopUp.h"
#include "progress/StoredKeys.h"

namespace ws {

void Winter_ModePopUp::start() { NewModePopUp::showOnce(WINTERModePopUp_Panel, kLevel, keys::kPopUpisFirst1); }

}  // namespace ws
