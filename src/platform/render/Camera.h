#pragma once
// Cameras look along their object's +z. Enabled cameras on active objects draw in order of
// depth, each clearing as its clear flags say; a camera drawing the held gun clears depth
// only and culls to its layers, and a scope camera replaces the main one by being enabled
// while the main one is disabled.
#include "platform/core/Layers.h"
#include "platform/core/Object.h"

namespace ws {

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

struct CameraRay {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

class Camera : public Component {
  WS_COMPONENT(Camera)
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  LayerMask cullingMask = Layers::kEverything;
  float depth = 0.0f;  // lower draws first
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Vec4 viewport{0, 0, 1, 1};  // normalised x, y, width, height of the screen

  // The enabled camera on an active object tagged "MainCamera", or nullptr.
  static Camera* main();
  static Camera* main(World& w);

  bool drawsLayer(int layer) const { return (cullingMask & Layers::bit(layer)) != 0; }
  // Aspect of the camera's part of a screen of the given size (the world's by default).
  float aspect(int screenW, int screenH) const;
  float aspect() const;
  Mat4 worldToCameraMatrix() const;
  // Left-handed perspective: camera +z maps into the screen.
  Mat4 projectionMatrix(float aspect) const;
  // Screen pixels (origin bottom left) and distance along the view; z < 0 is behind.
  Vec3 worldToScreenPoint(const Vec3& p) const;
  CameraRay screenPointToRay(Vec2 screenPos) const;
  // Viewport point: (0,0) bottom left to (1,1) top right of the camera's rect.
  CameraRay viewportPointToRay(Vec2 vp) const;
};

}  // namespace ws
