#pragma once
// Wrong three times: a device folder, a device library and the scene wiring.
#include <SDL2/SDL.h>

#include "app/scenes/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/gl/GlDevice.h"
// #include "platform/sdl/Window.h" is only a comment
#include "scenery/RotateWith_Axis.h"
