#pragma once
// The nine guns in catalogue order, their spent cases and the bullet.
//
// Gun space: origin at the firing hand's grip, +z along the barrel, +y up,
// +x to the right, world units (a pistol is 0.2 long, the sniper 1.2).
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/ImageData.h"
#include "platform/render/MeshData.h"

namespace ws::content {

enum class GunKind { Pistol, Revolver, Smg, Carbine, MarksmanRifle, Shotgun, AssaultRifle, SniperRifle, MachineGun };

// What draws and sounds a gun. Its name, price, stats and ammunition are the game's
// (frontend/GunCatalogue.h), not content.
struct GunInfo {
  int index;
  GunKind kind;
  const char* modelName;  // names the model and the rig's gun object
  const char* shotSound;  // names in the sound library (Sounds.h)
  const char* reloadSound;
  const char* readySound;
};
inline constexpr int kGunCount = 9;
const std::array<GunInfo, kGunCount>& gunCatalogue();

struct GunModel {
  std::string name;   // "Gun0_Pistol", "Gun1_Revolver" ...
  MeshData body;      // the gun without its magazine
  MeshData magazine;  // relative to magazinePos; the reload hides it
  glm::vec3 magazinePos{0};
  glm::vec3 muzzlePos{0};  // end of the barrel: muzzle flash and smoke
  glm::vec3 shellPos{0};   // ejection port: spent cases start here, thrown to +x
  glm::vec3 sightPos{0};   // eye point on the bore line behind the sights or scope
};

// Index 0..8 in catalogue order; other values give gun 0.
GunModel makeGun(int index);

// The guns' material's texture, 128x128 grey: long streaks that read as grain on the wooden
// parts and as brushing on the metal (it multiplies the vertex colours). makeGun's uvs run
// u along the barrel and v across it.
ImageData gunGrainTexture();

// The shop's pictures of the guns, "GunPicture0" .. "GunPicture8": each model (magazine in)
// side on from its right, barrel to the right, lit, on a see-through background, 256x128.
std::vector<ImageData> makeGunPictures();
std::string gunPictureName(int index);

// Spent case along +z: a short brass case for pistols, a bottlenecked one
// for rifles, a red shell with a brass head for the shotgun.
MeshData shellMesh(GunKind kind);
// The bullet camera's cartridge along +z, 0.05 long: a brass case (rim, body, shoulder,
// neck) holding a pointed copper bullet, its tip at z = 0.05. uv: u round the axis (0..1),
// v along it (0 at the base, 1 at the tip), for cartridgeTexture (scale it for the camera).
MeshData bulletMesh();
// The cartridge's texture, 64x128: brushed brass with a dark rim groove and a stamped head
// low in v, a crimp ring at the case mouth, and copper with a bright cannelure above it.
ImageData cartridgeTexture();
// Crossed cards round +z (0.0 .. 0.3) plus one facing -z, uv 0..1 for the
// muzzle-flash sprite; vertex colour alpha 1, drawn additive.
MeshData muzzleFlashMesh();

}  // namespace ws::content
