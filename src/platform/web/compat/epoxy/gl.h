// The renderer's GL entry points on the web: WebGL2 as OpenGL ES 3.0.
#pragma once
#include <GLES3/gl3.h>
// The extensions header needs the core types first.
#include <GLES2/gl2ext.h>
