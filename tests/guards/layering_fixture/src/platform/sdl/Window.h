#pragma once
// Fine: the window draws through the GL renderer. Wrong: it opens the sound device itself.
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/gl/GlDevice.h"
#include "platform/openal/OpenAlBackend.h"
