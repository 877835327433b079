// SDL's EGL code, linked in whole, names an entry point the browser's EGL lacks. SDL asks
// for it only for offscreen surfaces, which the page never makes.
#include <EGL/egl.h>

extern "C" EGLSurface eglCreatePbufferSurface(EGLDisplay, EGLConfig, const EGLint*) { return EGL_NO_SURFACE; }
