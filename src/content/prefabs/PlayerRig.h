#pragma once
// The player rig template "Player" (instantiated as "Player(Clone)") and the templates the
// guns spawn. Objects only: the look, weapon and scope behaviours are added by the scenes.
//
//   Player                      root, tag "Player", layer "Player"
//     ViewRig                   turned by the look control
//       MainCamera              tag "MainCamera"; Camera fov 65, draws all but "Gun"
//         GunCamera             Camera depth 1, clears depth only, draws "Gun", fov 32
//         ScopeCamera_0 _1 _2 _4 _6   disabled Cameras for the scoped guns (fov 80 80 60 50 50)
//         FirePosition          the shot ray's start, looking along the view
//         BulletT               where the bullet-camera bullet is spawned
//         Guns                  the holder: nine guns in catalogue order, only gun 0 active
//           Gun<i>_<Kind>       layer "Gun"; ClipPlayer with "fire", "reload", "ready", "hide";
//                               at its hip pose (gunHipPosition)
//             Audio             AudioSource for ready, reload and empty sounds (clip: ready)
//             FireAudio         AudioSource with the shot sound
//             Model             the gun; the clips move this, never the gun object itself,
//                               so the weapon cycle's pose moves and the clips add up
//               Magazine        the visible magazine (`clipShell`)
//               Muzzle          muzzle flash quads, inactive (`muzzle`)
//               MuzzleSmoke     ParticleSystem puffing once per emit(1) (`muzzlesmoke`)
//               ShellPos        where spent cases appear; its +x is the ejection side
//
// The bullet "Bullet" (tag "Bullet", layer "Projectiles"): kinematic body, trigger sphere,
// the drawn bullet with a smoke trail, and its camera rig:
//   BulletCamera (Camera depth 5, fov 50, drawing over everything), MidPos, EndPos.
#include <array>
#include <string>

#include "content/Guns.h"
#include "platform/core/Object.h"

namespace ws {
class AudioSource;
class Camera;
class ClipPlayer;
class ParticleSystem;
}  // namespace ws

namespace ws::content {

// The parts of one gun under "Guns", as built.
struct GunRigParts {
  GameObject* gun = nullptr;
  AudioSource* audio = nullptr;
  AudioSource* fireAudio = nullptr;
  GameObject* model = nullptr;
  GameObject* magazine = nullptr;
  GameObject* muzzle = nullptr;
  ParticleSystem* muzzleSmoke = nullptr;
  GameObject* shellPos = nullptr;
  ClipPlayer* clips = nullptr;
};

// The parts of the player rig, as built: scenes add behaviours to these, never by path.
struct PlayerRigParts {
  GameObject* root = nullptr;
  GameObject* viewRig = nullptr;
  Camera* mainCamera = nullptr;
  Camera* gunCamera = nullptr;
  std::array<Camera*, kGunCount> scopeCameras{};  // by gun index; nullptr for guns without one
  GameObject* firePosition = nullptr;
  GameObject* bulletSpawn = nullptr;  // "BulletT"
  GameObject* gunHolder = nullptr;    // "Guns"
  std::array<GunRigParts, kGunCount> guns{};
};

// The player camera's field of view, unscoped (degrees, vertical).
inline constexpr float kMainFieldOfView = 65.0f;

// The parts of the bullet and its camera rig, as built.
struct BulletRigParts {
  GameObject* root = nullptr;
  Camera* camera = nullptr;  // "BulletCamera"
  GameObject* midPos = nullptr;
  GameObject* endPos = nullptr;
};

// Build the rig's objects under `root` (what the templates below do) and name the parts.
PlayerRigParts buildPlayerRig(GameObject& root);
BulletRigParts buildBulletRig(GameObject& root);

PrefabRef playerPrefab();
PrefabRef bulletPrefab();
// A spent case of the gun's calibre: body, box collider, Lifetime 4 s.
PrefabRef shellPrefab(GunKind kind);

// Clip lengths of a gun, seconds: the fire clip sets the rate of fire.
struct GunClipLengths {
  float fire, reload, ready, hide;
};
GunClipLengths gunClipLengths(int index);
// Local position of a gun under "Guns" at the hip, and the shell delay after a shot.
Vec3 gunHipPosition(int index);
float gunShellDelay(int index);
// "Gun0_Pistol" ...
std::string gunObjectName(int index);
// Scope camera of a scoped gun, "" for the others (guns 3, 5, 7, 8 have none; 7 zooms the
// main camera with the overlay instead).
std::string scopeCameraName(int index);

}  // namespace ws::content
