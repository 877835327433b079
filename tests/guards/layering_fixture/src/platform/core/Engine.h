#pragma once
// Wrong: the engine reaches into the game, and the core into a facility it should be given.
#include <vector>

#include "level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
