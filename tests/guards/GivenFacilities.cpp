// The test binary's worlds get the game's facilities, as the game's main gives its own.
#include "app/EngineFacilities.h"

static const bool kFacilities = ws::useEngineFacilities();
