// The two hunting scenes of the main ladder, "FowlField" and "Winter_Mode_Scripts": the
// level controller, the HUD controller, the spawner, the cameras and every screen of a level.
// Each screen is built in its own file (see HuntingScene.h).
#include <iterator>
#include <string>

#include "app/scenes/Animals.h"
#include "app/scenes/HuntingGround.h"
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "app/scenes/Scenes.h"
#include "content/Assets.h"
#include "frontend/OverviewCamera.h"
#include "frontend/ShopManager.h"
#include "level/BirdSpawner.h"
#include "level/GameManager.h"
#include "level/GamePlayController.h"
#include "level/Ladder.h"
#include "level/Level1_Handler.h"
#include "level/LevelEndCues.h"
#include "level/PauseKey.h"
#include "level/PlayerLeveler.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "weapons/LevelTallyReset.h"

namespace ws::scenes::hunting {
namespace {

// The rank titles, one per main-ladder level won.
const char* const kRankTitles[ladder::kMain.levelCount()] = {
    "新手猎人 Rookie Hunter",   "见习猎人 Apprentice Hunter", "林间射手 Woodland Shooter", "猎鸭能手 Duck Stalker",
    "荒野追踪者 Wild Tracker",  "沙漠游侠 Desert Ranger",     "神枪手 Sharpshooter",       "雪原猎手 Snowfield Hunter",
    "鹰眼 Eagle Eye",           "猎熊勇士 Bear Fighter",      "丛林老手 Jungle Veteran",   "狙击高手 Marksman",
    "荒原猎王 Badlands Hunter", "冰雪射手 Frost Shooter",     "猎场精英 Elite Hunter",     "百发百中 Dead Shot",
    "沙海猎鹰 Desert Falcon",   "狩猎大师 Master Hunter",     "猎场传奇 Hunting Legend",   "野境之王 King of the Wild"};

// Builds managers first, then the screens, then the key binding, because each stage stores into or
// reads from the objects of the one before. The screen builders share one HuntingScene and write
// what they make into the GameManager and GamePlayController.
void buildHuntingScene(World& w, Scene& s) {
  const ladder::Ladder& lad = ladder::kMain;
  // Read once and passed on, so the ground, the HUD and the level's rules agree. It counts from 0.
  const int level = lad.storedLevel();
  buildHuntingGround(w, s, lookForLevel(level));
  w.createObject("KillTally")->addComponent<LevelTallyReset>();

  GameObject* managerObj = w.createObject("GameManager");
  GameManager* gm = managerObj->addComponent<GameManager>();
  gm->DesertSkyBox = content::skyMaterial(content::Look::Desert);
  managerObj->addComponent<LevelEndCues>();
  const LevelAudio audio = levelAudio(*managerObj);
  gm->Victory_Audio = audio.victory;
  gm->BG_Music = audio.music;

  GameObject* spawnerObj = w.createObject("BirdSpawner");
  BirdSpawner* spawner = spawnerObj->addComponent<BirdSpawner>();
  spawner->Player = levelPlayer();
  spawner->BirdtoSpawn = huntingBirdTemplates();
  // Both lists grow together, so index i is the same level in each. They cover the whole ladder,
  // not just the level being played.
  for (int i = 0; i < lad.levelCount(); ++i) {
    spawner->PlayerPos.push_back(levelPlayerPosition(i));
    spawner->PlayerRot.push_back(levelPlayerRotation(i));
  }
  gm->spawner = spawner;

  GameObject* hudObj = w.createObject("GamePlayController");
  GamePlayController* gpc = hudObj->addComponent<GamePlayController>();
  // The index counts from 0 while the objects' names count from 1: Levels[4] is "Level 5".
  for (int i = 0; i < lad.levelCount(); ++i) gpc->Levels.push_back(levelObject(i));

  w.createObject("ShopManager")->addComponent<ShopManager>();
  PlayerLeveler* leveler = w.createObject("PlayerLeveler")->addComponent<PlayerLeveler>();
  // The table's size is tied to the ladder's level count: too many titles do not compile, but too
  // few leave null entries at the end.
  leveler->Levels.assign(std::begin(kRankTitles), std::end(kRankTitles));
  // Null on every level but the first, so a screen builder must test it before use.
  Level1_Handler* firstLevel = level == 0 ? w.createObject("Level1_Handler")->addComponent<Level1_Handler>() : nullptr;

  GameObject* introCamera = overviewCamera(w);
  crosshairCanvas(w);

  // The values are matched by position and must follow the order of HuntingScene's members.
  // gunSelection is not among them; buildGunSelection fills it in.
  HuntingScene scene{w, level, gm, gpc, spawner, introCamera, firstLevel};
  buildHud(scene);
  buildVictory(scene);
  // Must come after buildHud, since it reads the HUD_Canvas set there.
  buildGunSelection(scene);
  buildMission(scene);
  buildLevelComplete(scene);
  buildPause(scene);
  buildLevelFailed(scene);
  buildLoading(scene);
  buildIntro(scene);
  buildLevelCaption(scene);

  // Comes last because it looks for buttons inside finished screens; run earlier, it would find
  // none.
  bindPauseKey(*managerObj, gm->HUD_Canvas, gm->Pause_Menu);
}

}  // namespace

GameObject* overviewCamera(World& w) {
  GameObject* cam = w.createObject("AnimCamera");
  const Vec3 stand = playerStandPosition();
  cam->transform().localPosition = stand + Vec3(0, 35, -60);
  // The camera stands 60 behind the player's spot and 35 above it, aiming at a point 260 ahead on
  // the ground: a drop of 35 over 320, or about 6 degrees down.
  cam->transform().lookAt(stand + Vec3(0, 0, 260));
  Camera* c = cam->addComponent<Camera>();
  c->depth = -1;
  c->fieldOfView = 60;
  c->farClip = 2000;
  cam->addComponent<OverviewCamera>();
  return cam;
}

// Order 1 puts the crosshair over the HUD's 0 and under the revive offer's 9. The image ignores
// touches, so drags at the screen's centre still reach the look pad.
void crosshairCanvas(World& w) {
  GameObject* cursorCanvas = uib::canvas(w, "CursorCanvas", 1);
  GameObject* cursor = uib::rect(cursorCanvas, "Cursor", kCenter, Vec2(0), Vec2(120));
  uib::image(cursor, "AIM", kCenter, Vec2(0), Vec2(120), "Crosshair", Vec4(1, 0, 0, 1))->raycastTarget = false;
}

// Both sources are children of the owner. The music loops and starts by itself; the victory source
// only gets its clip, and the caller stores it for later use.
LevelAudio levelAudio(GameObject& owner) {
  World& w = owner.world();
  AudioSource* victory = w.createObject("Victory_Audio", &owner.transform())->addComponent<AudioSource>();
  victory->clip = AudioClips::get("victory");
  AudioSource* music = w.createObject("BG_Music", &owner.transform())->addComponent<AudioSource>();
  music->clip = AudioClips::get("music_level");
  music->loop = true;
  music->playOnAwake = true;
  music->volume = 0.6f;
  music->channel = AudioChannel::Music;
  return {victory, music};
}

void bindPauseKey(GameObject& owner, const Handle<GameObject>& hud, const Handle<GameObject>& pauseMenu) {
  // Escape pauses and resumes on a keyboard, through the two buttons.
  PauseKey* key = owner.addComponent<PauseKey>();
  auto button = [](const Handle<GameObject>& under, const char* name) -> Button* {
    // The search includes inactive objects, so a screen that is hidden when built is still
    // searched. It goes by object name and takes the first match; an empty handle or a renamed
    // button gives null.
    if (GameObject* go = under.get())
      for (Button* b : go->getComponentsInChildren<Button>(true))
        if (b->gameObject()->name == name) return b;
    return nullptr;
  };
  key->pauseButton = button(hud, "PauseButton");
  key->resumeButton = button(pauseMenu, "ResumeButton");
}

}  // namespace ws::scenes::hunting

namespace ws::scenes {

using hunting::buildHuntingScene;

// Both scenes run the same builder, so any difference between them must come from the Scene passed
// in or from the stored level.
void buildFowlField(World& w, Scene& s) { buildHuntingScene(w, s); }
void buildWinterModeScripts(World& w, Scene& s) { buildHuntingScene(w, s); }

}  // namespace ws::scenes
