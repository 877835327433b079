/*
 * Builds the shared pieces of a gun shop screen: a 3D stage with one model per gun and its own
 * camera, and the UI laid over and around it. gunStage leaves the models hidden and the camera
 * off; StageCamera then switches the camera each frame along with the screen, while the caller
 * picks the model to show. The UI builders add widgets under a given parent and mostly return the
 * parts that change later, such as bars, price or ring. Buttons reach the shop component by
 * operation name, so no shop state is kept here.
 */
#include "app/scenes/ShopUi.h"

#include <algorithm>
#include <string>

#include "content/Geometry.h"
#include "content/Guns.h"
#include "content/prefabs/ContentCache.h"
#include "content/prefabs/LayerTable.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/GunRotator.h"

namespace ws::scenes::shop {

namespace {

MeshData gunBodyMesh(int i) { return content::makeGun(i).body; }
MeshData gunMagazineMesh(int i) { return content::makeGun(i).magazine; }

// The lit wall and floor behind the stage's gun, facing the camera.
MeshData backdropMesh(int) {
  MeshData m;
  // Half sizes that overfill the view. At the default distance of 2.2 the backdrop is 3.8 units
  // from the camera, where a 30 degree view reaches 1.02 up and down. From a distance of about 3.2
  // the clear colour would show at the edges.
  const float w = 3.2f, h = 1.3f;
  content::addQuad(m, {-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}, glm::vec4(1));
  return m;
}

Material backdropMaterial() {
  // Set up on the first call; later calls copy the finished material. Unlit, so the picture keeps
  // its brightness whatever lights the scene has.
  static const Material m = [] {
    Material b(ShaderKind::Unlit);
    b.setName("StageBackdrop");
    b.setTexture("StageBackdrop");
    return b;
  }();
  return m;
}

constexpr float kRingWidth = 9;

}  // namespace

// The caller turns on one entry of `models` at a time, since they all share one spot. Entries are
// appended, so slot i is gun i only if the vector comes in empty. The camera stays off while the
// glue has no screen; a null `window` leaves the viewport as it is.
Stage gunStage(World& w, const std::string& name, Vec3 at, Vec3 offset, std::vector<Handle<GameObject>>& models,
               GameObject* screen, RectTransform* window, float distance) {
  content::layers::define();
  GameObject* root = w.createObject(name);
  root->transform().localPosition = at;
  GameObject* camObj = w.createObject("StageCamera", &root->transform());
  camObj->transform().localPosition = Vec3(0, 0, -distance);
  Camera* cam = camObj->addComponent<Camera>();
  cam->fieldOfView = 30;
  cam->nearClip = 0.1f;
  cam->farClip = 10;
  cam->depth = 3;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = kStageColor;
  // The camera films just the gun layer, so each object with a mesh below is put on it explicitly;
  // one left on another layer would be missing from the picture.
  cam->cullingMask = Layers::bit(content::layers::kGun);
  StageCamera* glue = camObj->addComponent<StageCamera>();
  glue->screen = screen;
  glue->window = window;
  // Off until StageCamera's lateUpdate finds the screen showing, so a shop that starts hidden
  // films nothing.
  cam->setEnabled(false);

  GameObject* backdrop = w.createObject("Backdrop", &root->transform());
  backdrop->layer = content::layers::kGun;
  backdrop->transform().localPosition = Vec3(offset.x, offset.y, 1.6f);
  backdrop->addComponent<MeshRenderer>(content::cache::mesh("stageBackdrop", backdropMesh, 0), backdropMaterial());

  GameObject* holder = w.createObject("Models", &root->transform());
  for (int i = 0; i < content::kGunCount; ++i) {
    const content::GunModel& g = content::makeGun(i);
    // Two nested objects per gun: this one stands on the turning axis and spins, while the Model
    // under it holds the scale, the side-on turn and the centring shift. On a single object the
    // gun would swing round its own origin instead of its middle.
    GameObject* turn = w.createObject("Gun" + std::to_string(i), &holder->transform());
    turn->layer = content::layers::kGun;
    turn->transform().localPosition = offset;
    turn->addComponent<GunRotator>()->speed = 0.4f;
    // Only the body is measured, not the magazine. Height counts 1.8 times, so tall guns shrink
    // more: a body 1.4 long and 0.3 high gives 1.4 / 0.7 = 2, a scale of 0.5; one 0.6 long and 0.5
    // high gives 0.9 / 0.7 = 1.29 and ends 0.39 high. The 0.05 floor avoids a division by zero for
    // a body without extent.
    const Vec3 lo = g.body.boundsMin(), hi = g.body.boundsMax();
    // Scaled to 0.7 units long, about 640 reference pixels of the window.
    const float length = std::max({0.05f, hi.z - lo.z, 1.8f * (hi.y - lo.y)}) / 0.7f;
    GameObject* model = w.createObject("Model", &turn->transform());
    model->layer = content::layers::kGun;
    model->transform().localScale = Vec3(1.0f / length);
    // Side on, barrel to the right, centred on the turning axis.
    model->transform().setLocalEulerAngles(Vec3(0, 90, 0));
    // The quarter turn lays the gun's z along x, so its z centre becomes an x shift. The shift is
    // applied after scaling, hence the division: a body from -0.4 to 1.0 with length 2 has its
    // centre at 0.3 and moves by -0.15.
    model->transform().localPosition = Vec3(-(lo.z + hi.z) * 0.5f / length, -(lo.y + hi.y) * 0.5f / length, 0);
    model->addComponent<MeshRenderer>(content::cache::mesh("gun" + std::to_string(i), gunBodyMesh, i), content::cache::guns());
    // A child of the model, so magazinePos is in the gun's own units and follows its scale and
    // turn.
    GameObject* mag = w.createObject("Magazine", &model->transform());
    mag->layer = content::layers::kGun;
    mag->transform().localPosition = g.magazinePos;
    mag->addComponent<MeshRenderer>(content::cache::mesh("mag" + std::to_string(i), gunMagazineMesh, i), content::cache::guns());
    turn->setActive(false);
    models.push_back(turn);
  }
  return {root, holder, glue};
}

Text* label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s, float fontSize,
            Vec4 color, TextAnchor align) {
  return skin::label(parent, {.name = name,
                              .anchor = anchor,
                              .pos = pos,
                              .size = size,
                              .text = s,
                              .fontSize = fontSize,
                              .color = color,
                              .align = align});
}

// Slicing is always on. The operation is a plain string, so a misspelt name still compiles.
Button* action(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& text,
               Component* target, const std::string& op, const std::string& sprite, float fontSize, Args args) {
  return uib::button(parent, {.name = name,
                              .anchor = anchor,
                              .pos = pos,
                              .size = size,
                              .label = text,
                              .fontSize = fontSize,
                              .sprite = sprite,
                              .sliced = true,
                              .target = target,
                              .operation = op,
                              .args = std::move(args)});
}

Button* arrow(GameObject* parent, const std::string& name, Vec2 pos, const std::string& icon, Component* target,
              const std::string& op) {
  return uib::button(parent, {.name = name,
                              .pos = pos,
                              .size = {150, 150},
                              .sprite = "RoundButtonDark",
                              .icon = icon,
                              .iconScale = 0.64f,
                              .target = target,
                              .operation = op});
}

void frame(GameObject* parent, Vec2 pos, Vec2 size) {
  // Each bar is centred on a window edge and is t longer than it, which closes the corners: a 900
  // by 500 window gets bars 908 wide and 508 tall. They let touches through.
  const float t = 8;
  uib::image(parent, "FrameTop", kCenter, pos + Vec2(0, size.y / 2), Vec2(size.x + t, t), "", kGold)->raycastTarget = false;
  uib::image(parent, "FrameBottom", kCenter, pos - Vec2(0, size.y / 2), Vec2(size.x + t, t), "", kGold)->raycastTarget = false;
  uib::image(parent, "FrameLeft", kCenter, pos - Vec2(size.x / 2, 0), Vec2(t, size.y + t), "", kGold)->raycastTarget = false;
  uib::image(parent, "FrameRight", kCenter, pos + Vec2(size.x / 2, 0), Vec2(t, size.y + t), "", kGold)->raycastTarget = false;
}

void bands(GameObject* parent, Vec2 pos, Vec2 size, Vec4 c) {
  // Each band is moved out by half its thickness, so its inner edge meets the window's. With
  // kWindowPos and kWindowSize, top is 260 and the top band, centred at 1760, begins there. The
  // side bands are only as tall as the window, so the four do not overlap and a translucent colour
  // would stay even.
  const float top = pos.y + size.y / 2, bottom = pos.y - size.y / 2, left = pos.x - size.x / 2, right = pos.x + size.x / 2;
  uib::image(parent, "BandTop", kCenter, Vec2(0, top + 1500), Vec2(8000, 3000), "", c);
  uib::image(parent, "BandBottom", kCenter, Vec2(0, bottom - 1500), Vec2(8000, 3000), "", c);
  uib::image(parent, "BandLeft", kCenter, Vec2(left - 2000, pos.y), Vec2(4000, size.y), "", c);
  uib::image(parent, "BandRight", kCenter, Vec2(right + 2000, pos.y), Vec2(4000, size.y), "", c);
}

Bars statsCard(GameObject* parent, Vec2 pos, float height) {
  GameObject* card = sliced(uib::image(parent, "StatsCard", kCenter, pos, Vec2(700, height), "PanelDark"))->gameObject();
  // The arrays run in step and the return unpacks the bars by position, so a new order has to be
  // made in all of them and still match the fields of Bars.
  const char* names[4] = {"瞄准 SCOPE", "射程 RANGE", "稳定 STABILITY", "伤害 DAMAGE"};
  const char* objs[4] = {"Scope", "Range", "Stability", "Damage"};
  const Vec4 tints[4] = {{0.45f, 0.8f, 1, 1}, {0.5f, 1, 0.5f, 1}, {1, 0.85f, 0.35f, 1}, {1, 0.45f, 0.35f, 1}};
  Image* bars[4];
  for (int i = 0; i < 4; ++i) {
    // Rows spread with the card: 135, 45, -45 and -135 at height 420. Captions stay 60 tall, so
    // below a height of 280 they begin to overlap.
    const float y = (135 - 90.0f * i) * height / 420.0f;
    label(card, std::string(objs[i]) + "Caption", kCenter, Vec2(-185, y), Vec2(290, 60), names[i], 32, kWhite,
          TextAnchor::MiddleLeft);
    sliced(uib::image(card, std::string(objs[i]) + "Back", kCenter, Vec2(155, y), Vec2(340, 40), "BarBack"));
    // Created after its backing so that it draws on top, and smaller so that a rim shows. It
    // starts empty until the shop sets the amount.
    Image* fill = uib::image(card, std::string(objs[i]) + "Bar", kCenter, Vec2(155, y), Vec2(324, 26), "BarFill", tints[i]);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    bars[i] = fill;
  }
  return {bars[0], bars[1], bars[2], bars[3]};
}

Text* coinBox(GameObject* parent) {
  GameObject* box = sliced(uib::image(parent, "CoinBox", kTopRight, Vec2(-250, -80), Vec2(380, 110), "PanelDark"))->gameObject();
  uib::image(box, "CoinIcon", kCenter, Vec2(-125, 0), Vec2(80), "IconCoin")->raycastTarget = false;
  return label(box, "Coins", kCenter, Vec2(40, 0), Vec2(260, 80), "0", 50, kGold);
}

GameObject* notEnough(GameObject* parent, Component* shop) {
  GameObject* m = uib::panel(parent, "NotEnoughCoinsText", Vec4(0.02f, 0.03f, 0.05f, 0.8f));
  GameObject* card = sliced(uib::image(m, "Card", kCenter, Vec2(0), Vec2(900, 460), "Panel"))->gameObject();
  label(card, "Message", kCenter, Vec2(0, 70), Vec2(820, 160), "金币不足\nNOT ENOUGH COINS", 54, kInk);
  action(card, "CloseButton", kBottom, Vec2(0, 100), Vec2(380, 130), "好的 OK", shop, "NotEnoughCoins", "ButtonOrange");
  m->setActive(false);
  return m;
}

BuyControls buyControls(GameObject* parent, Component* shop, Vec2 windowPos, Vec2 windowSize, Vec2 buyPos, bool videoOffer) {
  BuyControls c{};
  // Inside the window's top right corner: with the default window the centre is (50, 190), and the
  // icon ends 15 short of both edges.
  GameObject* lock = uib::rect(parent, "Locked", kCenter, windowPos + windowSize * 0.5f - Vec2(70), Vec2(110));
  uib::image(lock, "Icon", kCenter, Vec2(0), Vec2(110), "IconLock", kGold)->raycastTarget = false;
  c.locked = lock;

  // The price card and the video offer share one place and size and are both left active here, so
  // the shop has to show one at a time. The buy button is the card's child and hides with it.
  GameObject* price = sliced(uib::image(parent, "gunPriceImage", kCenter, buyPos, Vec2(700, 130), "PanelDark"))->gameObject();
  uib::image(price, "CoinIcon", kCenter, Vec2(-280, 0), Vec2(80), "IconCoin")->raycastTarget = false;
  c.price = label(price, "GunPrice", kCenter, Vec2(-130, 0), Vec2(200, 90), "0", 54, kGold, TextAnchor::MiddleLeft);
  action(price, "BuyButton", kRight, Vec2(-150, 0), Vec2(270, 110), "购买 BUY", shop, "Buy", "ButtonYellow");
  c.priceImage = price;

  if (videoOffer) {
    Button* v = action(parent, "gunVideoButton", kCenter, buyPos, Vec2(700, 130), "", shop, "BuyGun", "ButtonYellow");
    uib::image(v->gameObject(), "VideoIcon", kLeft, Vec2(80, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
    label(v->gameObject(), "Text", kCenter, Vec2(50, 0), Vec2(560, 100), "看视频解锁  WATCH TO UNLOCK", 40);
    c.video = v->gameObject();
  } else {
    // The main menu has no video purchase: it says where to find one.
    GameObject* v = sliced(uib::image(parent, "GunVideoBuy", kCenter, buyPos, Vec2(700, 130), "PanelDark"))->gameObject();
    uib::image(v, "VideoIcon", kLeft, Vec2(80, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
    label(v, "Text", kCenter, Vec2(50, 0), Vec2(580, 110), "在关卡中看视频解锁\nUNLOCK BY VIDEO IN A LEVEL", 32);
    c.video = v;
  }
  return c;
}

GameObject* gunTile(GameObject* parent, Component* shop, int index, Vec2 pos, Vec2 size, const std::string& sprite) {
  Button* tile = action(parent, "GunTile" + std::to_string(index), kBottom, pos, size, "", shop, "GunSelected", sprite, 30,
                        Args{Value(double(index))});
  if (sprite.empty())
    if (Image* back = tile->gameObject()->getComponent<Image>()) back->color = Vec4(0.56f, 0.61f, 0.65f, 1);
  // The previewed gun's ring: a solid gold frame just outside the tile and a warm glow on
  // the card, under the picture so the gun stays clear.
  GameObject* ring = uib::rect(tile->gameObject(), "Selector", kCenter, Vec2(0), size + Vec2(2 * kRingWidth));
  // Siblings draw in order, so the ring goes ahead of any child the button already has.
  ring->transform().setAsFirstSibling();
  uib::image(ring, "Glow", kCenter, Vec2(0), size, "", Vec4(kGold.r, kGold.g, kGold.b, 0.45f))->raycastTarget = false;
  // Centre lines of the edges, half a ring width outside the tile. For a 200 by 120 tile this is
  // (104.5, 64.5): the side edges cover 100 to 109, and the top one, 218 wide, closes the corners.
  const Vec2 half = size * 0.5f + Vec2(kRingWidth * 0.5f);
  const Vec2 across(size.x + 2 * kRingWidth, kRingWidth), down(kRingWidth, size.y + 2 * kRingWidth);
  uib::image(ring, "EdgeTop", kCenter, Vec2(0, half.y), across, "", kGold)->raycastTarget = false;
  uib::image(ring, "EdgeBottom", kCenter, Vec2(0, -half.y), across, "", kGold)->raycastTarget = false;
  uib::image(ring, "EdgeLeft", kCenter, Vec2(-half.x, 0), down, "", kGold)->raycastTarget = false;
  uib::image(ring, "EdgeRight", kCenter, Vec2(half.x, 0), down, "", kGold)->raycastTarget = false;
  // The height follows from the width alone: a tile 200 wide gets a 188 by 94 picture, which would
  // stick out of a much flatter tile.
  uib::image(tile->gameObject(), "Picture", kCenter, Vec2(0, 4), Vec2(size.x - 12, (size.x - 12) * 0.5f),
             content::gunPictureName(index))
      ->raycastTarget = false;
  label(tile->gameObject(), "Number", uib::kBottomLeft, Vec2(20, 20), Vec2(40, 36), std::to_string(index + 1), 26, kWhite);
  ring->setActive(false);
  return ring;
}

std::vector<AudioClipRef> reloadClips() {
  std::vector<AudioClipRef> clips;
  // Guns that share a sound get repeated entries; dropping the repeats would shift later clips off
  // their guns' slots.
  for (const content::GunInfo& g : content::gunCatalogue()) clips.push_back(AudioClips::get(g.reloadSound));
  return clips;
}

}  // namespace ws::scenes::shop
