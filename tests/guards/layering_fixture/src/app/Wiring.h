#pragma once
// Fine: the scene wiring may include anything.
#include "content/prefabs/EffectPrefabs.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
