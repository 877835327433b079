#pragma once
// A bare world with one gun in hand: a camera tagged "MainCamera" with the vertical look and
// the shot's "FirePosition", a player with the run switch and the inventory, and a gun whose
// clips have the lengths a test asks for. The shot ray meets nothing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "weapons/Inventory.h"
#include "weapons/camerarotate.h"
#include "weapons/genericShooter.h"
#include "weapons/playercontroller.h"
#include "weapons/raycastfire.h"

namespace wstest {

struct GunClips {
  float fire = 0.22f, reload = 2.0f, ready = 0.5f;
};

class WeaponRigTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;
  std::unique_ptr<ws::World> world;
  ws::genericShooter* gun = nullptr;
  ws::playercontroller* runner = nullptr;
  ws::camerarotate* pitch = nullptr;

  void SetUp() override {
    ws::setStore(nullptr);
    world = std::make_unique<ws::World>(11);
    ws::installPhysics(*world);
  }
  void TearDown() override { world.reset(); }

  static ws::AnimClipRef clip(const char* name, float length) {
    auto c = std::make_shared<ws::AnimClip>();
    c->name = name;
    c->length = length;
    return c;
  }

  // Builds the rig and runs the frame that starts it; `setUp` fills in the gun's values.
  void build(GunClips clips, const std::function<void(ws::genericShooter&)>& setUp = {}) {
    world->registerScene("Rig", [&](ws::World& w, ws::Scene&) {
      ws::GameObject* cam = w.createObject("MainCamera");
      cam->tag = "MainCamera";
      cam->addComponent<ws::Camera>()->fieldOfView = 65;
      pitch = cam->addComponent<ws::camerarotate>();
      ws::GameObject* fire = w.createObject("FirePosition", &cam->transform());
      fire->addComponent<ws::raycastfire>();
      ws::GameObject* player = w.createObject("Player");
      runner = player->addComponent<ws::playercontroller>();
      player->addComponent<ws::Inventory>();
      ws::GameObject* g = w.createObject("Gun", &cam->transform());
      ws::ClipPlayer* cp = g->addComponent<ws::ClipPlayer>();
      cp->addClip(clip("fire", clips.fire));
      cp->addClip(clip("reload", clips.reload));
      cp->addClip(clip("ready", clips.ready));
      cp->addClip(clip("hide", 0.4f));
      auto sound = std::make_shared<ws::AudioClip>();
      sound->name = "click";
      sound->samples.assign(4410, 0.0f);
      gun = g->addComponent<ws::genericShooter>();
      gun->myAudioSource = w.createObject("Audio", &g->transform())->addComponent<ws::AudioSource>();
      gun->fireAudioSource = w.createObject("FireAudio", &g->transform())->addComponent<ws::AudioSource>();
      gun->emptySound = sound;
      gun->rayfirer = fire;
      gun->player = player;
      gun->recoilCamera = cam;
      if (setUp) setUp(*gun);
    });
    world->loadScene("Rig");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kStep);
  }
  void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }
  ws::Input& input() { return world->input(); }
};

}  // namespace wstest
