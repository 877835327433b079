#pragma once
// Rendering with no window: a hidden SDL window gives a GL context (SDL's offscreen video
// driver when there is no display, so Mesa's llvmpipe renders), and frames are drawn into a
// framebuffer of the size asked for. Used by render tests, benchmarks and headless shots.
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/ImageData.h"

namespace ws {

class World;

// Desktop OpenGL 3.3 core, as the game runs; OpenGL ES 3.0 proves the shaders stay inside what
// phones accept.
enum class GlProfile { Core, Es };

// Whether an offscreen GL context can be made; the reason when not.
bool offscreenAvailable(std::string* why = nullptr, GlProfile profile = GlProfile::Core);
// "vendor / renderer / version" of the offscreen context, or empty.
std::string offscreenRendererInfo(GlProfile profile = GlProfile::Core);

// Lays the world's canvases out for the size, draws one frame and reads it back (top row
// first). An empty image (width 0) when no context could be made. The world's screen size is
// set to the image's.
ImageData renderToImage(World& w, int width, int height, RenderStats* stats = nullptr, GlProfile profile = GlProfile::Core);

// The offscreen renderer's scene scale (GlRenderer::setSceneScale) for the frames after.
void setOffscreenSceneScale(float scale, GlProfile profile = GlProfile::Core);

// Draws into the offscreen target without reading back (benchmarks); waits for the GPU.
RenderStats renderOffscreen(World& w, int width, int height);

}  // namespace ws
