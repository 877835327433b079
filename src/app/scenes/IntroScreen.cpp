// The level intro: the intro camera's flight from above and behind the player's spot down to
// the player's eye, the fade canvas, and the hand-over to the player with HUD and radar.
#include "app/scenes/Animals.h"
#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "frontend/FadeInImage.h"
#include "frontend/GamePlayShopManager.h"
#include "frontend/HUDNavigation.h"
#include "frontend/SmoothCameraMovement.h"
#include "level/GameManager.h"
#include "level/Level1_Handler.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiBuilder.h"

namespace ws::scenes::hunting {

namespace {
constexpr float kEye = 1.7f;              // the rig's eye above its root
constexpr Vec3 kFlightStart{0, 18, -45};  // in the player's frame: up and behind
}  // namespace

void buildIntro(HuntingScene& s) {
  World& w = s.world;
  GameObject* cam = s.introCamera;
  if (!cam) return;
  const Vec3 eye = levelPlayerPosition(s.level) + Vec3(0, kEye, 0);
  const Quat facing = math::euler(levelPlayerRotation(s.level));
  const FlightBox& box = levelLayout(s.level).box;
  const Vec3 boxMiddle((box.x0 + box.x1) * 0.5f, 30.0f, (box.z0 + box.z1) * 0.5f);

  GameObject* poses = w.createObject("IntroPoses");
  GameObject* from = w.createObject("IntroStart", &poses->transform());
  from->transform().setPosition(eye + math::rotate(facing, kFlightStart));
  from->transform().lookAt(boxMiddle);
  GameObject* to = w.createObject("IntroEnd", &poses->transform());
  to->transform().setPosition(eye);
  to->transform().setRotation(facing);

  GameObject* faderCanvas = uib::canvas(w, "FaderCanvas", 20);
  Image* black = uib::panel(faderCanvas, "Fade", Vec4(0, 0, 0, 1))->getComponent<Image>();
  black->color.a = 0;  // clear until the fade starts at the end of the flight
  black->raycastTarget = false;
  FadeInImage* fade = black->gameObject()->addComponent<FadeInImage>();
  // A quick dip to black: the hand-over comes once it is dark, and the view cuts to the player.
  fade->fadeInTime = 0.5f;
  fade->delayTime = 0.15f;
  fade->fadeOutTime = 0.5f;
  fade->setEnabled(false);
  faderCanvas->setActive(false);

  SmoothCameraMovement* move = cam->addComponent<SmoothCameraMovement>();
  move->startingPosition = &from->transform();
  move->endingPosition = &to->transform();
  move->fader = fade;
  move->AnimCam = cam->getComponent<Camera>();
  move->setEnabled(false);

  // A tap skips the flight: the hand-over at once. On the HUD, so a pause or an end card over
  // it takes the touches.
  GameObject* skip = action(s.gm->HUD_Canvas.get(), {.name = "CutScene_Skip_Btn",
                                                     .anchor = kBottom,
                                                     .pos = {0, 100},
                                                     .size = {340, 120},
                                                     .text = "跳过 SKIP",
                                                     .sprite = "ButtonGrey",
                                                     .target = move,
                                                     .operation = "EnablePlayer"})
                         ->gameObject();
  skip->setActive(false);
  s.gm->CutScene_Skip_Btn = skip;

  if (GamePlayShopManager* shop = s.gunSelection) {
    shop->camAnim = move;
    shop->AnimCamera = cam->getComponent<Camera>();
    shop->FaderCanvas = faderCanvas;
  }
  if (Level1_Handler* first = s.firstLevel) {
    first->CamAnim = move;
    first->AnimCamera = cam->getComponent<Camera>();
    first->fader = faderCanvas;
  }

  // The radar, on its panel: enabled by the hand-over.
  if (GameObject* radar = s.gm->RadarPanel.get()) {
    if (Image* face = radar->getComponent<Image>()) {
      face->sprite = "RadarBack";
      face->type = ImageType::Simple;
    }
    HUDNavigation* nav = radar->addComponent<HUDNavigation>();
    nav->RadarPanel = radar;
    nav->setEnabled(false);
    s.gm->hUD = nav;
  }
}

}  // namespace ws::scenes::hunting
