// The level-complete screen: what was hunted and earned, the rank, the reward doubling, Home /
// Replay / Next, other games, the rate-us card and the four new-gun offers.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/HuntingScene.h"
#include "app/scenes/HuntingUi.h"
#include "app/scenes/PromoLinks.h"
#include "frontend/CoinsManager.h"
#include "frontend/CountUpText.h"
#include "frontend/GunCatalogue.h"
#include "frontend/LevelComplete.h"
#include "frontend/TotalCoinsAnimation.h"
#include "level/GameManager.h"
#include "level/RankLabel.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace ws::scenes::hunting {
namespace {

// In canvas units. The card's top edge is 360 above its centre, and the star heights below are
// chosen around that edge.
constexpr float kCardHeight = 720;
// Shared by the coins row, the coin icon and the markers the icon and number move to; changing it
// in one place keeps them on one line.
constexpr float kCoinsRowY = 30;

// The total-coins pulse, raised once the count-up has reached its goal.
class PulseWhenCounted : public Component {
  WS_COMPONENT(PulseWhenCounted)
 public:
  Handle<CountUpText> counter;
  Handle<TotalCoinsAnimation> pulse;
  // Polls the counter while enabled. A missing counter or an unfinished count just means trying
  // again on the next update; a missing pulse target does not, and the component still switches
  // itself off.
  void update() override {
    CountUpText* c = counter.get();
    if (!c || !c->endedAnimation) return;
    if (TotalCoinsAnimation* p = pulse.get()) p->TottalCoinAinm();
    // Without this the pulse would be raised again on every later update, since endedAnimation
    // stays readable as true after the count.
    setEnabled(false);
  }
};

// Builds a looping 0.6 second scale clip: 1 at the start, the peak at 0.3, 1 again at the end.
// With beat false the peak is also 1, so the clip holds the icon at normal size and brings it back
// there after a pulse.
AnimClipRef pulseClip(const std::string& name, bool beat) {
  auto clip = std::make_shared<AnimClip>();
  clip->name = name;
  clip->length = 0.6f;
  clip->loop = true;
  const Vec3 big = beat ? Vec3(1.25f) : Vec3(1);
  clip->tracks.push_back({"", AnimTrack::Property::Scale, {{0, Vec3(1)}, {0.3f, big}, {0.6f, Vec3(1)}}});
  return clip;
}

// An empty rect used for its position alone. It is centre-anchored, so pos is measured from the
// parent's centre.
GameObject* marker(GameObject* parent, const std::string& name, Vec2 pos) {
  return uib::rect(parent, name, kCenter, pos, Vec2(10));
}

// Where each piece of the level-complete card starts and comes to rest, the stars, the coin
// shower and the sounds; the card's own layout is above.
void buildPresentation(World& w, GameObject* panel, GameObject* card, GameObject* coin, Text* coinText) {
  // Expects a card made by modal and a coinText that already carries its CountUpText. The targets,
  // pieces and sounds are handed to LevelComplete, and the pieces are left off screen or at zero
  // scale as starting poses.
  LevelComplete* lc = panel->addComponent<LevelComplete>();
  // Rest places first, as the pieces are laid out; then the pieces move to their starts.
  lc->BoxTarget = marker(panel, "BoxTarget", Vec2(0, 0));
  // The card starts 1250 below the centre. With a half height of 360 its top edge is at -890, well
  // under the bottom of a 1080 high screen at -540, so none of it shows before it moves.
  lc->Box = card;
  card->getComponent<RectTransform>()->setAnchoredPosition(Vec2(0, -1250));

  // Relies on modal naming the ribbon "Header". The result is used without a check, so a rename
  // there must be repeated here.
  GameObject* ribbon = card->transform().find("Header")->gameObject();
  lc->RibbonTarget = marker(card, "RibbonTarget", Vec2(0, 285));
  lc->Ribbon = ribbon;
  // The ribbon is anchored to the card's top while its marker is anchored to the centre, so their
  // coordinates can't be compared. The start is therefore given as a shift of 160 up from wherever
  // modal placed the ribbon.
  RectTransform* rr = ribbon->getComponent<RectTransform>();
  rr->setAnchoredPosition(rr->anchoredPosition() + Vec2(0, 160));
  ribbon->transform().localScale = Vec3(0);

  // The icon and the number come in from opposite sides, 1400 right and 1400 left of the card's
  // centre, both beyond the 960 half width of the reference screen. Their markers repeat the x
  // positions of the laid-out row, 440 and 250.
  lc->CoinTarget = marker(card, "CoinTarget", Vec2(440, kCoinsRowY));
  lc->Coin = coin;
  coin->getComponent<RectTransform>()->setAnchoredPosition(Vec2(1400, kCoinsRowY));
  lc->CoinText_Target = marker(card, "CoinText_Target", Vec2(250, kCoinsRowY));
  lc->CoinText = coinText->gameObject();
  coinText->getComponent<RectTransform>()->setAnchoredPosition(Vec2(-1400, kCoinsRowY));

  // Over the card's top edge, clear of the ribbon's title: a phone's wide screen leaves the
  // card about 980 units of height, and the stars must stay inside it.
  const Vec2 starPos[3] = {{-200, 385}, {0, 405}, {200, 385}};
  // The middle star is the highest: 405 plus half of 150 reaches 480 above the card's centre, just
  // within the 490 that half of 980 allows. Raising or enlarging it has only 10 units to spare.
  const float starSize[3] = {130, 150, 130};
  for (size_t i = 0; i < 3; ++i) {
    Image* star = uib::image(card, "Star" + std::to_string(i), kCenter, starPos[i], Vec2(starSize[i]), "StarFilled");
    star->raycastTarget = false;
    star->transform().localScale = Vec3(0);
    lc->Stars[i] = star->gameObject();
  }
  // The sound objects hang under the panel, so they are switched off and destroyed together with
  // it.
  AudioSource* starSound = w.createObject("StarSound", &panel->transform())->addComponent<AudioSource>();
  starSound->clip = AudioClips::get("star_pop");
  lc->StarSound = starSound;

  CoinsManager* cm = panel->addComponent<CoinsManager>();
  // Off at first, so that showing the panel does not start the coin shower by itself;
  // LevelComplete gets the reference on the next line.
  cm->setEnabled(false);
  lc->coinManager_Script = cm;
  // The coins burst from round the stars and land on the coin icon.
  for (size_t i = 0; i < 9; ++i) {
    // Nine coins, 40 degrees apart, on an ellipse centred 200 above the card's centre, 260 to each
    // side and 120 up and down. Coin 0 sits at (260, 200).
    const float a = 6.2831853f * static_cast<float>(i) / 9.0f;
    Image* img = uib::image(card, "CoinImg" + std::to_string(i), kCenter, Vec2(std::cos(a) * 260, 200 + std::sin(a) * 120),
                            Vec2(64), "IconCoin");
    img->raycastTarget = false;
    img->transform().localScale = Vec3(0);
    cm->coinsImg[i] = img->gameObject();
  }
  // The same marker the coin icon comes to rest on, so moving it moves the icon and the landing
  // point together.
  cm->TargetPos = lc->CoinTarget;
  AudioSource* coinSound = w.createObject("CoinSound", &panel->transform())->addComponent<AudioSource>();
  coinSound->clip = AudioClips::get("coin_shower");
  // Looped, so the sound can last as long as the shower does; it has to be stopped when the coins
  // are done.
  coinSound->loop = true;
  cm->CoinSound = coinSound;
  // Finds the CountUpText that buildLevelComplete added to the coins value. If that had not
  // happened yet this would be null, and the pulse below would wait for it without end.
  cm->coinCount_Script = coinText->gameObject()->getComponent<CountUpText>();
  // The number counts as the coins fly: it is drawn over them.
  coinText->transform().setAsLastSibling();

  // The coin icon pulses when the count is done.
  ClipPlayer* clips = coin->addComponent<ClipPlayer>();
  // Set on the clip player and on the animator below, so that both follow the same clock.
  clips->useRealTime = true;
  clips->addClip(pulseClip("idle", false));
  clips->addClip(pulseClip("pulse", true));
  Animator* anim = coin->addComponent<Animator>();
  anim->useRealTime = true;
  // Pairs of state name and clip name; the clip names must match the two clips added above.
  anim->states = {{"Idle", "idle"}, {"Pulse", "pulse"}};
  // One flag, "TotalCoins", drives both directions: true moves Idle to Pulse, false moves it back.
  anim->transitions = {{"Idle", "Pulse", "TotalCoins", true}, {"Pulse", "Idle", "TotalCoins", false}};
  anim->entryState = "Idle";
  coin->tag = "TotalCoins";
  TotalCoinsAnimation* tca = coin->addComponent<TotalCoinsAnimation>();
  tca->anim = anim;
  PulseWhenCounted* glue = coin->addComponent<PulseWhenCounted>();
  glue->counter = cm->coinCount_Script;
  glue->pulse = tca;
}

}  // namespace

// Builds the screen hidden and stores its parts in the GameManager's fields. Buttons reach the
// manager by operation name, a plain string, so renaming an operation there means changing it here
// too.
void buildLevelComplete(HuntingScene& s) {
  GameManager* gm = s.gm;
  // Order 10 draws over the level caption's canvas at 3 and under the intro's fade canvas at 20.
  GameObject* menu = canvasLayer(s.world, "Levelclear_menu", 10, false);
  gm->Levelclear_menu = menu;
  GameObject* card = nullptr;
  // The panel stays active inside the inactive canvas, so turning the canvas on is enough to show
  // it. The rate-us card and the gun offers are switched off one by one and need their own
  // activation.
  GameObject* panel = modal(menu, "LevelComp_Panel", Vec2(1120, kCardHeight), "关卡完成  LEVEL COMPLETE", &card);
  gm->LevelComp_Panel = panel;

  struct Row {
    const char* name;
    const char* caption;
    float y;
  };
  // The order matters: values[0], values[1] and values[2] are handed out below as hunted, points
  // and coins.
  const Row rows[] = {{"Hunted", "猎物  HUNTED", 170}, {"Score", "得分  POINTS", 100}, {"Coins", "金币  COINS", kCoinsRowY}};
  Text* values[3];
  for (int i = 0; i < 3; ++i) {
    label(card, {.name = std::string(rows[i].name) + "Caption",
                 .pos = {-200, rows[i].y},
                 .size = {460, 80},
                 .text = rows[i].caption,
                 .fontSize = 46,
                 .align = TextAnchor::MiddleLeft});
    values[i] = label(card, {.name = std::string(rows[i].name) + "Value",
                             .pos = {250, rows[i].y},
                             .size = {300, 80},
                             .text = "0",
                             .fontSize = 54,
                             .align = TextAnchor::MiddleRight});
  }
  gm->BirdsHunted = values[0];
  gm->Scorepoints = values[1];
  // Must come before buildPresentation, which looks this component up on the same text.
  gm->coinCounterAnim = values[2]->gameObject()->addComponent<CountUpText>();
  // The value's box ends at 250 + 150 = 400 and the icon begins at 440 - 36 = 404, so a
  // right-aligned number ends close beside the coin without touching it.
  Image* coinIcon = uib::image(card, "CoinIcon", kCenter, Vec2(440, kCoinsRowY), Vec2(72), "IconCoin");
  coinIcon->raycastTarget = false;
  label(card, {.name = "Rank", .pos = {0, -38}, .size = {1000, 60}, .fontSize = 36})->gameObject()->addComponent<RankLabel>();

  Button* reward = action(card, {.name = "RewardButton",
                                 .pos = {0, -130},
                                 .size = {640, 110},
                                 .sprite = "ButtonYellow",
                                 .target = gm,
                                 .operation = "GetReward"});
  // Icon and caption are separate children placed side by side on the button. The icon lets
  // touches through to the button.
  uib::image(reward->gameObject(), "VideoIcon", kLeft, Vec2(75, 0), Vec2(84), "IconVideoAd")->raycastTarget = false;
  label(reward->gameObject(), {.name = "Text",
                               .anchor = kLeft,
                               .pos = {380, 0},
                               .size = {500, 100},
                               .text = "双倍金币  DOUBLE COINS",
                               .fontSize = 40,
                               .color = kWhite});
  gm->reward = reward;
  action(card, {.name = "HomeButton",
                .anchor = kBottom,
                .pos = {-350, 100},
                .size = {300, 120},
                .text = "主页 HOME",
                .sprite = "ButtonBlue",
                .target = gm,
                .operation = "Home"});
  action(card, {.name = "RestartButton",
                .anchor = kBottom,
                .pos = {0, 100},
                .size = {300, 120},
                .text = "重玩 REPLAY",
                .sprite = "ButtonOrange",
                .target = gm,
                .operation = "Restart"});
  Button* next = action(card, {.name = "NextButton",
                               .anchor = kBottom,
                               .pos = {350, 100},
                               .size = {300, 120},
                               .text = "下一关 NEXT",
                               .target = gm,
                               .operation = "Next"});
  gm->LevelCompNextBTN = next;

  moreGamesRow(panel, gm);

  // Rate us, shown in place of the card on some levels.
  GameObject* rateCard = nullptr;
  // A sibling of the level-complete panel, not its child, so it can be shown while that panel is
  // hidden.
  GameObject* rate = modal(menu, "RateUsPanel", Vec2(1000, 600), "喜欢吗？  ENJOYING IT?", &rateCard);
  label(
      rateCard,
      {.name = "Message", .pos = {0, 60}, .size = {880, 170}, .text = "给我们五星好评吧！\nRate us five stars!", .fontSize = 46});
  action(rateCard, {.name = "LaterButton",
                    .anchor = kBottom,
                    .pos = {-220, 110},
                    .size = {360, 130},
                    .text = "以后 LATER",
                    .sprite = "ButtonGrey",
                    .target = gm,
                    .operation = "Later"});
  action(rateCard, {.name = "RateUsButton",
                    .anchor = kBottom,
                    .pos = {220, 110},
                    .size = {360, 130},
                    .text = "评分 RATE",
                    .target = gm,
                    .operation = "RateUs"});
  rate->setActive(false);
  gm->RateUsPanel = rate;

  // The four new-gun offers, each with the panel that announces the gun once taken.
  Handle<GameObject>* popUps[4] = {&gm->NewGun_PopUp, &gm->NewGun2_PopUp, &gm->NewGun3_PopUp, &gm->NewGun4_PopUp};
  // These four arrays are parallel: index i must mean the same offer in each. The first two hold
  // pointers to the manager's fields, so the loop can fill them in.
  Handle<GameObject>* unlocked[4] = {&gm->UnlockedGunPanel, &gm->UnlockedGun2_Panel, &gm->UnlockedGun3_Panel,
                                     &gm->UnlockedGun4_Panel};
  const char* popUpNames[4] = {"NewGun_PopUp", "NewGun2_PopUp", "NewGun3_PopUp", "NewGun4_PopUp"};
  const char* unlockedNames[4] = {"UnlockedGunPanel", "UnlockedGun2_Panel", "UnlockedGun3_Panel", "UnlockedGun4_Panel"};
  for (int i = 0; i < 4; ++i) {
    // The first offer has no number and the rest count from 2: i = 0 gives "BuyButton", i = 1
    // gives "BuyButton2". The operation names follow the same scheme.
    const std::string suffix = i == 0 ? "" : std::to_string(i + 1);
    // Offer i is for catalogue entry i + 1, so entry 0 is not offered and the catalogue needs at
    // least five entries.
    const std::string gunName = guns::kGuns[static_cast<size_t>(i + 1)].name;
    GameObject* offerCard = nullptr;
    GameObject* offer = modal(menu, popUpNames[i], Vec2(1000, 640), "新枪！  NEW GUN!", &offerCard);
    label(offerCard, {.name = "GunName", .pos = {0, 90}, .size = {900, 90}, .text = gunName, .fontSize = 60});
    label(offerCard, {.name = "Message",
                      .pos = {0, -10},
                      .size = {900, 80},
                      .text = "免费领取这把枪  Take this gun for free",
                      .fontSize = 38});
    action(offerCard, {.name = "ContinueButton" + suffix,
                       .anchor = kBottom,
                       .pos = {-220, 110},
                       .size = {360, 130},
                       .text = "继续 CONTINUE",
                       .sprite = "ButtonGrey",
                       .target = gm,
                       .operation = "ContinueButton" + suffix});
    action(offerCard, {.name = "BuyButton" + suffix,
                       .anchor = kBottom,
                       .pos = {220, 110},
                       .size = {360, 130},
                       .text = "领取 TAKE IT",
                       .target = gm,
                       .operation = "BuyButton" + suffix});
    // The announcement is a child of the offer, so it can show only while the offer is active, and
    // hiding the offer takes both away. Its own dimming is a light 0.2 because the offer's
    // backdrop has already darkened the screen.
    GameObject* doneCard = nullptr;
    // Laid exactly over the offer's card, which stays open behind it.
    GameObject* done = modal(offer, unlockedNames[i], Vec2(1000, 640), "已解锁  UNLOCKED", &doneCard, 58, Vec4(0, 0, 0, 0.2f));
    label(doneCard, {.name = "GunName", .pos = {0, 60}, .size = {820, 90}, .text = gunName, .fontSize = 60});
    label(doneCard, {.name = "Message", .pos = {0, -30}, .size = {820, 70}, .text = "已装备  Now in your hands", .fontSize = 38});
    // Calls the same operation as the offer's own Continue, so the manager handles leaving from
    // either card in one place.
    action(doneCard, {.name = "ContinueButton" + suffix,
                      .anchor = kBottom,
                      .pos = {0, 110},
                      .size = {420, 130},
                      .text = "继续 CONTINUE",
                      .target = gm,
                      .operation = "ContinueButton" + suffix});
    // Hidden separately from the offer, so that activating the offer shows the question without
    // the announcement.
    done->setActive(false);
    offer->setActive(false);
    *popUps[i] = offer;
    *unlocked[i] = done;
  }

  // Comes last because it moves the card, the icon and the coins value away from the places laid
  // out above.
  buildPresentation(s.world, panel, card, coinIcon->gameObject(), values[2]);
}

// Other games, along the bottom of the screen under the card (drawn before it, so a card
// sliding in passes over the row), one button for each store page set; none set, no row.
void moreGamesRow(GameObject* parent, Component* controller) {
  // With no links the function returns before creating anything, so callers need not check first.
  const std::vector<PromoLink> links = promoLinks();
  if (links.empty()) return;
  GameObject* promo = uib::rect(parent, "MoreGames", kBottom, Vec2(0, 52), Vec2(1400, 90));
  // On a modal's dimmed backdrop it goes first, under the card; on a bare canvas it stays over
  // the backdrop that would otherwise take its touches.
  if (parent->getComponent<Image>()) promo->transform().setAsFirstSibling();
  label(promo, {.name = "Caption",
                .anchor = kLeft,
                .pos = {210, 0},
                .size = {420, 80},
                .text = "更多游戏 MORE GAMES",
                .fontSize = 34,
                .color = kWhite});
  // Buttons 270 wide at steps of 290 leave gaps of 20. Three links are placed at 570, 860 and
  // 1150; a fourth would be at 1440, past the row's width of 1400.
  for (size_t i = 0; i < links.size(); ++i) {
    // The link's operation names both the object and the controller method it calls, so the
    // controller passed in must offer that operation.
    Button* b = action(promo, {.name = links[i].operation + "Button",
                               .anchor = kLeft,
                               .pos = {570 + 290.0f * static_cast<float>(i), 0},
                               .size = {270, 86},
                               .text = "",
                               .sprite = "ButtonGrey",
                               .target = controller,
                               .operation = links[i].operation});
    uib::image(b->gameObject(), "Icon", kLeft, Vec2(38, 0), Vec2(50), links[i].icon)->raycastTarget = false;
    label(b->gameObject(), {.name = "Text",
                            .anchor = kLeft,
                            .pos = {150, 0},
                            .size = {190, 80},
                            .text = links[i].title,
                            .fontSize = 24,
                            .color = kWhite});
  }
}

}  // namespace ws::scenes::hunting
