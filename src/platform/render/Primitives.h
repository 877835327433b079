#pragma once
// Small primitive meshes for engine scenes, tests and the built-in sky (content has its
// own richer builders). Triangles are clockwise seen from outside, as everywhere.
#include "platform/render/MeshData.h"

namespace ws::primitives {

// Square on y = 0 facing +y, centred on the origin, split into cells; uv spans 0..1.
MeshData plane(float size, int cells = 1, glm::vec4 color = glm::vec4(1));
MeshData box(glm::vec3 size, glm::vec4 color = glm::vec4(1));
MeshData sphere(float radius, int segments = 24, int rings = 16, glm::vec4 color = glm::vec4(1));
// Unit sphere seen from inside (for skies); uv is longitude 0..1 and latitude 0 (down)..1 (up).
MeshData skySphere(int segments = 32, int rings = 16);
// A quad in the xy plane facing -z (towards a camera behind it), centred, uv 0..1.
MeshData quad(glm::vec2 size, glm::vec4 color = glm::vec4(1));

}  // namespace ws::primitives
