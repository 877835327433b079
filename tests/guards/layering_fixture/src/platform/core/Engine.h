#pragma once
// Wrong: the engine reaches into the game.
#include <vector>

#include "level/GameManager.h"
#include "platform/core/Object.h"
