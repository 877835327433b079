#include "app/scenes/HuntingGround.h"

#include "content/Assets.h"
#include "content/Props.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/LayerTable.h"
#include "level/Ladder.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace ws::scenes {

using namespace ws::content;

namespace {

void wall(World& w, GameObject* parent, const std::string& name, Vec3 centre, Vec3 size) {
  GameObject* go = w.createObject(name, &parent->transform());
  go->tag = "Wall";
  go->layer = layers::kWall;
  go->transform().localPosition = centre;
  go->addComponent<BoxCollider>(size)->setTrigger(true);
}

}  // namespace

void buildHuntingGround(World& w, Scene&, Look look) {
  layers::define();
  const HeightField& f = cache::huntingGround();

  GameObject* terrain = w.createObject("Terrain");
  terrain->tag = "Terrain";
  terrain->addComponent<TerrainCollider>(f.width, f.depth, f.cellSize, f.heights, Vec3(f.origin.x, 0, f.origin.y));

  // The lake: a shallow trigger whose top is the water surface, inside the drawn disc.
  GameObject* water = w.createObject("Water");
  water->tag = "water";
  water->layer = layers::kWater;
  water->transform().localPosition = Vec3(f.lakeCentre.x, f.waterLevel - 0.5f, f.lakeCentre.y);
  const float side = f.lakeRadius * 1.4f;  // the square inside the circle, and a little more
  water->addComponent<BoxCollider>(Vec3(side, 1.0f, side))->setTrigger(true);

  // Edge walls a few units outside the flight rectangle, overlapping at the corners.
  GameObject* walls = w.createObject("Walls");
  const float x0 = 0, x1 = 690, z0 = -60, z1 = 690, gap = 8, thick = 6;
  const float lo = f.minHeight() - 10.0f, h = kWallTop - lo, cy = lo + h * 0.5f;
  const float lenX = (x1 - x0) + 2 * (gap + thick), lenZ = (z1 - z0) + 2 * (gap + thick);
  wall(w, walls, "Wall_West", Vec3(x0 - gap - thick * 0.5f, cy, (z0 + z1) * 0.5f), Vec3(thick, h, lenZ));
  wall(w, walls, "Wall_East", Vec3(x1 + gap + thick * 0.5f, cy, (z0 + z1) * 0.5f), Vec3(thick, h, lenZ));
  wall(w, walls, "Wall_South", Vec3((x0 + x1) * 0.5f, cy, z0 - gap - thick * 0.5f), Vec3(lenX, h, thick));
  wall(w, walls, "Wall_North", Vec3((x0 + x1) * 0.5f, cy, z1 + gap + thick * 0.5f), Vec3(lenX, h, thick));

  const SkyColors c = skyColors(look);
  GameObject* sun = w.createObject("Sun");
  // Afternoon sun from behind the player's left shoulder, so animals ahead are lit.
  sun->transform().setEulerAngles(Vec3(42, 35, 0));
  Light* light = sun->addComponent<Light>();
  light->color = Vec4(c.sun, 1.0f);
  light->intensity = look == Look::Snow ? 0.6f : 0.9f;  // snow is bright enough by itself

  SceneLighting* lighting = w.createObject("HuntingLight")->addComponent<SceneLighting>();
  lighting->settings.ambientLight = Vec4(c.ambient, 1.0f);
  lighting->settings.skybox = skyMaterial(look);
  lighting->settings.fog = false;
}

Vec3 playerStandPosition() {
  const HeightField& f = cache::huntingGround();
  constexpr float kBoards = 2.9f;  // top of the stand's platform (and of its collider)
  return Vec3(kPlayerSpot.x, f.heightAt(kPlayerSpot.x, kPlayerSpot.y) + kBoards, kPlayerSpot.y);
}

Look lookForLevel(int level) {
  switch (ladder::kMain.sceneryOf(level)) {
    case ladder::Scenery::Desert:
      return Look::Desert;
    case ladder::Scenery::Snow:
      return Look::Snow;
    case ladder::Scenery::Jungle:
    case ladder::Scenery::None:
      break;
  }
  return Look::Jungle;
}

}  // namespace ws::scenes
