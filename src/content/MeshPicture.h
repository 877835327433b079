#pragma once
// A small software renderer for pictures of generated meshes: a z-buffer, Lambert light
// from a fixed sun, a highlight on metal (grey vertex colours), optional supersampling and a
// see-through background. The build uses it for the shop's gun pictures; contentgen for its
// contact sheets.
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "platform/render/ImageData.h"
#include "platform/render/MeshData.h"

namespace ws::content {

struct PictureView {
  glm::vec3 dir{0.6f, -0.45f, 0.65f};  // the camera looks along this
  int width = 384;
  int height = 0;  // 0: square
  glm::vec3 background{0.55f, 0.7f, 0.9f};
  bool transparent = false;  // background alpha 0 (its colour still shows in the edges)
  int samples = 1;           // supersampling per axis
  float margin = 1.05f;      // the meshes fill 1 / margin of the picture
};

// The meshes, each with its transform, framed to fill the picture.
ImageData renderMeshes(const std::vector<std::pair<MeshData, glm::mat4>>& meshes, const PictureView& v);
inline ImageData renderMesh(const MeshData& m, const PictureView& v) { return renderMeshes({{m, glm::mat4(1)}}, v); }

}  // namespace ws::content
