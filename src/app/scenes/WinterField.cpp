// The winter ladder's hunting scene "Fowlfieldwinter": the snowfield, the level controller,
// the HUD controller with the 25 level objects, the spawn director with the players' spots,
// the rank keeper and the player rig with the winter weapons. The screens are built in
// WinterScreens.cpp.
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/Automation.h"
#include "app/scenes/Animals.h"
#include "app/scenes/HuntingGround.h"
#include "app/scenes/HuntingScene.h"
#include "app/scenes/ScopeScreens.h"
#include "app/scenes/HuntingUi.h"
#include "app/scenes/PlayerWiring.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/WinterScene.h"
#include "content/Assets.h"
#include "frontend/OverviewCamera.h"
#include "level/Ladder.h"
#include "level/PauseKey.h"
#include "platform/app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "winter/WinterBirdSpawner.h"
#include "winter/WinterGameManager.h"
#include "winter/WinterGamePlayController.h"
#include "winter/WinterRaycastfire.h"
#include "winter/WinterTimer.h"
#include "winter/Winter_PlayerLeveler.h"
#include "winter/WintergenericShooter.h"

namespace ws::scenes {
namespace {

using namespace hunting;

// The winter rank titles, one per winter level opened.
const char* const kWinterRanks[ladder::kWinter.levelCount()] = {"雪地新手 Snow Novice",
                                                                "踏雪者 Snow Walker",
                                                                "寒风射手 Cold Wind Shooter",
                                                                "冰湖守望 Ice Lake Watcher",
                                                                "雪原猎人 Snowfield Hunter",
                                                                "霜羽猎手 Frost Feather",
                                                                "北风之眼 North Wind Eye",
                                                                "雪松射手 Cedar Shooter",
                                                                "冰原游侠 Ice Ranger",
                                                                "寒鸭克星 Duck Bane",
                                                                "白野行者 White Wanderer",
                                                                "霜降神枪 Frost Marksman",
                                                                "雪暴猎手 Blizzard Hunter",
                                                                "冰峰射手 Ice Peak Shooter",
                                                                "凛冬猎王 Winter Hunter",
                                                                "寒潮先锋 Cold Front",
                                                                "雪鹰 Snow Hawk",
                                                                "冰河猎手 Glacier Hunter",
                                                                "极地射手 Polar Shooter",
                                                                "霜原传奇 Frost Legend",
                                                                "雪域大师 Snow Master",
                                                                "冰封猎神 Frozen Ace",
                                                                "凛风王者 Gale King",
                                                                "寒冬之王 King of Winter",
                                                                "雪原传说 Legend of Snow"};

// The function-local static is initialised on the first call, so building the scene again reuses
// the same prefab instead of making another.
PrefabRef winterEnvironment() {
  static const PrefabRef prefab = makePrefab("Environment", [](GameObject& root) { fillEnvironment(root, content::Look::Snow); });
  return prefab;
}

// Made once, like the environment. Inside, the rig has to be built first, because every later step
// works on the parts it returns: the fire position for the raycaster and the gun objects for the
// shooters.
PrefabRef winterPlayer() {
  static const PrefabRef prefab = makePrefab("Player", [](GameObject& root) {
    const content::PlayerRigParts rig = content::buildPlayerRig(root);
    addPlayerBehaviours(root, rig);
    wireImpacts(*rig.firePosition->addComponent<WinterRaycastfire>());
    // The index i ties three things together: the gun object in the rig, the wiring its shooter
    // gets, and its scope switch. All three must keep the same gun order.
    for (int i = 0; i < content::kGunCount; ++i) {
      GameObject& gun = *rig.guns[size_t(i)].gun;
      wireGun(*gun.addComponent<WintergenericShooter>(), i, rig);
      addScopeSwitch(gun, i, rig, ScopeLadder::Winter);
    }
  });
  return prefab;
}

// Builds in dependency order: ground and scenery, then the manager, spawner and play controller,
// then the screens, which write their widgets into those controllers, and last the pause key,
// which reads back what the screens stored. Moving a screen ahead of its controller leaves it
// nothing to bind to.
void buildWinterField(World& w, Scene& s) {
  const ladder::Ladder& lad = ladder::kWinter;
  // Read once and carried in WinterScene, so the HUD caption and the level-complete card show the
  // same level.
  const int level = lad.storedLevel();
  buildHuntingGround(w, s, content::Look::Snow);
  buildScenerySettings(w, content::Look::Snow, lad);

  GameObject* managerObj = w.createObject("WinterGameManager");
  WinterGameManager* gm = managerObj->addComponent<WinterGameManager>();
  gm->Terrian = w.createObject("Terrian");
  // Only the prefab is handed over; nothing is instantiated here. The same goes for the player
  // prefab given to the spawner below.
  gm->Environment = winterEnvironment();
  const LevelAudio audio = levelAudio(*managerObj);
  gm->Victory_Audio = audio.victory;
  gm->BG_Music = audio.music;

  WinterBirdSpawner* spawner = w.createObject("WinterBirdSpawner")->addComponent<WinterBirdSpawner>();
  spawner->Player = winterPlayer();
  spawner->BirdtoSpawn = winterDuckTemplates();
  // Pushes one position and one rotation per level, so both lists have levelCount() entries and
  // index i means the same level in each. Both must use the same winterPen(i), or the player would
  // stand at one pen and face as for another. The index is zero-based.
  for (int i = 0; i < lad.levelCount(); ++i) {
    spawner->PlayerPos.push_back(levelPlayerPosition(winterPen(i)));
    spawner->PlayerRot.push_back(levelPlayerRotation(winterPen(i)));
  }
  gm->spawner = spawner;

  WinterGamePlayController* gpc = w.createObject("WinterGamePlayController")->addComponent<WinterGamePlayController>();
  // Adds the level objects in ladder order, so Levels[i] lines up with PlayerPos[i] and
  // PlayerRot[i] of the spawner.
  for (int i = 0; i < lad.levelCount(); ++i) gpc->Levels.push_back(winterLevelObject(i));

  Winter_PlayerLeveler* leveler = w.createObject("Winter_PlayerLeveler")->addComponent<Winter_PlayerLeveler>();
  // Replaces the whole list with the titles. The array is sized by levelCount(), so a title too
  // many does not compile, but a title too few would leave a null pointer at the end to be copied
  // here. Add a title whenever the ladder grows.
  leveler->Levels.assign(std::begin(kWinterRanks), std::end(kWinterRanks));

  overviewCamera(w);
  crosshairCanvas(w);

  // A short-lived bundle for the three builders below. It holds a reference and plain pointers and
  // owns nothing, so it must not be kept past this function.
  WinterScene scene{w, level, gm, gpc};
  buildWinterHud(scene);
  buildWinterObjective(scene);
  buildWinterLevelComplete(scene);
  // The winter scene calls victoryBanner() directly rather than buildVictory(), which binds to the
  // main ladder's GameManager. The banner returns inactive, so the skip button added to it starts
  // hidden too.
  gm->VictoryPanel = victoryBanner(uib::canvas(w, "VictoryCanvas", 5));
  // On the banner, so it shows and goes with it: the level-complete screen at once.
  action(gm->VictoryPanel.get(), {.name = "SkipButton",
                                  .anchor = kBottom,
                                  .pos = {0, -90},
                                  .size = {300, 110},
                                  .text = "跳过 SKIP",
                                  .fontSize = 40,
                                  .sprite = "ButtonGrey",
                                  .target = gm,
                                  .operation = "Skip"});
  gm->Pause_Menu = pauseMenu(w, gm, "第3关 LEVEL 3", false);
  gm->GameOver_Menu = levelFailedMenu(w, gm, gm->gameOverText);
  gm->LoadingPanel = loadingPanel(w);
  // This call and the next receive the loading panel through the manager, so LoadingPanel must be
  // assigned first.
  followLoads(gm->LoadingPanel.get(), gm, WinterGameManager::kLoadingScreenSeconds);
  busyWhileShown(gm->LoadingPanel.get(), gm);

  // Has to come after buildWinterHud() and pauseMenu(), which set HUD_Canvas and Pause_Menu; any
  // earlier and the two fields would still be unset.
  bindPauseKey(*managerObj, gm->HUD_Canvas, gm->Pause_Menu);
}

// The state of a winter level, for scenarios and dumps.
Automation::Json winterSection(World&) {
  // Without both controllers there is no winter level to describe, and the result is JSON null
  // rather than an empty object. Callers must check for that before reading keys.
  WinterGameManager* gm = WinterGameManager::instance.get();
  WinterGamePlayController* hud = WinterGamePlayController::instance.get();
  if (!gm || !hud) return nullptr;
  Automation::Json j;
  // Asks the ladder again instead of using the level the scene was built for, so it reports
  // whatever is stored at the time of the call.
  j["level"] = ladder::kWinter.storedLevel();
  j["CompPanelOpen"] = hud->CompPanelOpen;
  j["newGunOpen"] = gm->newGunOpen;
  // True only while a load has been started and is not yet done; with no operation at all it is
  // false.
  j["loading"] = gm->operation && !gm->operation->isDone;
  j["busy"] = appServices().busyIndicator();
  // The keys from here on are optional: when the raycaster, the timer or the environment does not
  // exist, its keys are left out, not written as zero.
  if (WinterRaycastfire* rf = WinterRaycastfire::instance.get()) {
    j["killCounter"] = rf->killCounter;
    j["totalhitPoints"] = rf->totalhitPoints;
  }
  if (WinterTimer* t = WinterTimer::instance.get()) j["secondsLeft"] = t->secondsLeft;
  if (GameObject* env = gm->environment()) j["environment"] = env->path();
  return j;
}

}  // namespace

// This function and winterSnapshot() give other source files access to the scene; the functions
// they forward to sit in the unnamed namespace and cannot be linked from outside.
void buildWinterLadderField(World& w, Scene& s) { buildWinterField(w, s); }
nlohmann::json winterSnapshot(World& w) { return winterSection(w); }

}  // namespace ws::scenes
