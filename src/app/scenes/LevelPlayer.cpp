// The templates of a hunting level that carry game behaviours: the content's player rig with
// the look, shot and gun behaviours, and the coin.
#include <array>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/PlayerWiring.h"
#include "app/scenes/ScopeScreens.h"
#include "content/Guns.h"
#include "content/Sounds.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/LayerTable.h"
#include "content/prefabs/PlayerRig.h"
#include "frontend/GunCatalogue.h"
#include "level/TargetPanel_Enabler.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Ui.h"
#include "scenery/RotateWith_Axis.h"
#include "weapons/CamMove.h"
#include "weapons/CameraShake2.h"
#include "weapons/Destroy_Bullet.h"
#include "weapons/GunManager.h"
#include "weapons/Inventory.h"
#include "weapons/LookSettings.h"
#include "weapons/PlayerBullet.h"
#include "weapons/RotateWithMouse.h"
#include "weapons/TrackpadController.h"
#include "weapons/WeaponSwitching.h"
#include "weapons/camerarotate.h"
#include "weapons/genericShooter.h"
#include "weapons/playercontroller.h"
#include "weapons/playerrotate.h"
#include "weapons/raycastfire.h"

namespace ws::scenes::hunting {

namespace {

// Look speeds. The drag look turns 90 degrees for a drag across the whole screen: 1920
// reference pixels. The axis look ("Mouse X"/"Mouse Y", 0.1 a pixel from the desktop
// mouse or a trackpad) matches it on the reference canvas, a third as fast while aiming.
constexpr float kDragDegreesPerPixel = 90.0f / 1920.0f;
// A 1920-pixel sweep adds up to 192 axis units at 0.1 a pixel, and 192 * 0.46875 gives the same 90
// degrees as the drag look.
constexpr float kAxisNormalSens = 90.0f / 192.0f;
// The same sweep turns 30 degrees at this speed.
constexpr float kAxisAimSens = kAxisNormalSens / 3.0f;

// The static local makes the template on the first call and hands the same reference to later
// callers.
PrefabRef levelBullet() {
  static const PrefabRef prefab = makePrefab("Bullet", [](GameObject& root) {
    const content::BulletRigParts rig = content::buildBulletRig(root);
    root.addComponent<PlayerBullet>();
    root.addComponent<Destroy_Bullet>();
    // The camera's three references all point into the rig just built under this root, so a
    // bullet's camera follows its own bullet.
    CamMove* cm = rig.camera->gameObject()->addComponent<CamMove>();
    cm->MidPos = &rig.midPos->transform();
    cm->EndPos = &rig.endPos->transform();
    cm->Bullet = &root.transform();
  });
  return prefab;
}

// Looks up the cursor and the board in the world, so both must exist before the player is built.
// Whatever is not found is skipped and its field keeps its default.
void wireShot(World& w, raycastfire& rf, const content::PlayerRigParts& rig) {
  rf.Ignorelayer = content::layers::shotMask();
  wireImpacts(rf);
  rf.bullet = levelBullet();
  rf.bulletT = rig.bulletSpawn;
  if (GameObject* cursor = w.find("CursorCanvas/Cursor")) rf.Cursor = cursor;
  // aimSprite is static: one value serves every raycastfire, and the latest wiring wins.
  if (GameObject* aim = w.find("CursorCanvas/Cursor/AIM")) raycastfire::aimSprite = aim;
  // The board's running counts, as the board names them.
  if (TargetPanel_Enabler* board = TargetPanel_Enabler::instance.get()) {
    // The references are copied once here; a board that appears later is not picked up.
    rf.currentText1 = board->currentText1;
    rf.currentText2 = board->currentText2;
    rf.KillCounter_Text = board->KillCounter_Text;
  }
}

}  // namespace

// The index i picks the same gun from gunCatalogue(), rig.guns and guns::kGuns, so the three must
// keep one order. Nothing checks the range: i must lie between 0 and kGunCount - 1.
void wireGun(genericShooter& g, int i, const content::PlayerRigParts& rig) {
  const content::GunInfo& info = content::gunCatalogue()[static_cast<size_t>(i)];
  const content::GunRigParts& p = rig.guns[static_cast<size_t>(i)];
  g.myAudioSource = p.audio;
  g.fireAudioSource = p.fireAudio;
  g.fireSound = AudioClips::get(info.shotSound);
  g.reloadSound = AudioClips::get(info.reloadSound);
  g.readySound = AudioClips::get(info.readySound);
  g.emptySound = AudioClips::get("empty_click");
  g.shell = content::shellPrefab(info.kind);
  g.shellPos = p.shellPos;
  g.shellejectdelay = content::gunShellDelay(i);
  g.muzzle = p.muzzle;
  g.muzzlesmoke = p.muzzleSmoke;
  g.clipShell = p.magazine;
  // The cameras, the fire position and the root are the rig's own, shared by all its guns; the
  // audio sources, muzzle and magazine come from this gun's parts.
  g.weaponcamera = rig.gunCamera;
  g.recoilCamera = rig.mainCamera->gameObject();
  g.rayfirer = rig.firePosition;
  g.player = rig.root;
  g.normalposition = content::gunHipPosition(i);
  // Aiming starts from the hip position, with no offset of its own; the retract and run positions
  // are offsets from that same point.
  g.aimposition = g.normalposition;
  g.retractPos = g.normalposition + Vec3(0, -0.3f, 0);
  // Run: the gun drops and tilts away towards the lower right.
  g.runposition = g.normalposition + Vec3(0.04f, -0.08f, -0.06f);
  // Both resting fields of view are read from the rig's cameras, so any change to those has to be
  // made before this runs.
  g.weaponnormalFOV = rig.gunCamera->fieldOfView;
  g.normalFOV = rig.mainCamera->fieldOfView;
  // Starting ammunition comes from guns::kGuns, while the sounds and the shell kind come from the
  // content catalogue.
  g.currentammo = guns::kGuns[static_cast<size_t>(i)].ammo.magazine;
  g.ammo = guns::kGuns[static_cast<size_t>(i)].ammo.reserve;
  g.projectilecount = 1;
}

// Copies the look preferences into three separate components, so a new look setting has to be
// passed to each one it concerns. Both axis speeds are scaled by the same factor, which keeps
// aiming at a third: a sensitivity of 2 gives 0.9375 and 0.3125.
void addPlayerBehaviours(GameObject& root, const content::PlayerRigParts& rig) {
  World& w = root.world();
  // The player's preferences, as they stand when the level starts.
  const LookSettings look = LookSettings::read();

  playerrotate* yaw = root.addComponent<playerrotate>();
  yaw->normalSens = kAxisNormalSens * look.sensitivity;
  yaw->aimSens = kAxisAimSens * look.sensitivity;
  root.addComponent<playercontroller>();
  Inventory* inv = root.addComponent<Inventory>();
  if (GameObject* aim = w.find("CursorCanvas/Cursor/AIM")) inv->crosshair = aim;
  TrackpadController* pads = root.addComponent<TrackpadController>();
  if (GameObject* pad = w.find("HUD_Canvas/UIControls/LookPad")) pads->AimTrackPad = pad->getComponent<OnScreenPad>();

  RotateWithMouse* drag = rig.viewRig->addComponent<RotateWithMouse>();
  drag->sensitivity = kDragDegreesPerPixel * look.sensitivity;
  // Inversion goes to the drag look and to the camera's pitch; the yaw on the root takes none.
  drag->invertY = look.invertY;

  GameObject* cam = rig.mainCamera->gameObject();
  camerarotate* pitch = cam->addComponent<camerarotate>();
  pitch->normalSens = kAxisNormalSens * look.sensitivity;
  pitch->aimSens = kAxisAimSens * look.sensitivity;
  pitch->invertY = look.invertY;
  cam->addComponent<CameraShake2>();

  rig.gunHolder->addComponent<WeaponSwitching>();
  GameObject* particle = w.createObject("VictoryParticle", &root.transform());
  content::buildVictoryParticle(*particle);
  // Stays inactive under the player until something switches it on; GunManager holds the
  // reference.
  particle->setActive(false);
  GunManager* guns = rig.gunHolder->addComponent<GunManager>();
  guns->VictoryParticle = particle;
  // Pushed in rig order, so an index into playerGuns means the same gun as the i given to wireGun.
  for (const content::GunRigParts& p : rig.guns) guns->playerGuns.push_back(Handle<GameObject>(p.gun));
}

// The rig is built first because every later step takes its pointers from it. The one raycastfire
// goes on firePosition, the object wireGun gives each gun as its rayfirer, so all guns share a
// single shot component.
PrefabRef levelPlayer() {
  static const PrefabRef prefab = makePrefab("Player", [](GameObject& root) {
    const content::PlayerRigParts rig = content::buildPlayerRig(root);
    addPlayerBehaviours(root, rig);
    wireShot(root.world(), *rig.firePosition->addComponent<raycastfire>(), rig);
    for (int i = 0; i < content::kGunCount; ++i) {
      GameObject& gun = *rig.guns[static_cast<size_t>(i)].gun;
      wireGun(*gun.addComponent<genericShooter>(), i, rig);
      addScopeSwitch(gun, i, rig, ScopeLadder::Main);
    }
  });
  return prefab;
}

// Made once, like the bullet and player templates.
PrefabRef levelCoin() {
  static const PrefabRef prefab = makePrefab("Coin", [](GameObject& root) {
    content::buildCoin(root);
    root.addComponent<RotateWith_Axis>()->Axies = Vec3(0, 0, 0);
  });
  return prefab;
}

}  // namespace ws::scenes::hunting
