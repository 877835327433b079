#include "frontend/ModelSpecs.h"
