#pragma once
// Fine: device code behind a facility may use its library.
#include <epoxy/gl.h>

#include "platform/core/Engine.h"
