#pragma once
// Wrong: content is pure data and knows no game component.
#include "content/Geometry.h"
#include "platform/core/Engine.h"
#include "scenery/RotateWith_Axis.h"
