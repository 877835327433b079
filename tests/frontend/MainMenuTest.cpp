/*
 * Works the main menu the way a player would and checks the panels shown, the values stored and
 * the scene that loads next. A test usually writes the store, loads the menu so that it starts
 * from those values, clicks buttons, and then looks at the pending load or waits out the
 * five-second loading panel. Sound and look choices are followed further, through the audio
 * channels, a reload of the menu and a whole new world. The last tests cover links and quitting,
 * the settings card, an older menu built by hand, and the shop that opens over the menu.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "frontend/MenuManger.h"
#include "frontend/PlayerChoices.h"
#include "frontend/Settings.h"
#include "frontend/SoundToggleManager.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wstest;

TEST_F(MenuTest, WinterModeFollowsTheStoredLevelNotTheHighestOpen) {
  struct Case {
    int level;
    bool open;
  };
  // The highest open level stays at 19 throughout, so only the stored level can decide: 8 is still
  // locked and 9 is the first that opens winter mode.
  for (Case c : {Case{0, false}, Case{8, false}, Case{9, true}, Case{19, true}}) {
    store().setInt(keys::kLevelNumber, c.level);
    store().setInt(keys::kLevelUnlock, 19);
    MenuManager& m = menu();
    EXPECT_EQ(m.WinterMode->interactable, c.open) << c.level;
    EXPECT_EQ(m.WinterModeLockImage->activeSelf(), !c.open) << c.level;
  }

  // Picking level 3 from the grid and coming back locks it again.
  store().setInt(keys::kLevelNumber, 12);
  menu();
  click("ModeButton");
  seconds(0.6);  // the modes' intro ends by showing them
  click("LevelSlectButton");
  // Cell names count from one and stored levels from zero, so Level4 stores 3.
  click("LevelSelectionPanel/Grid/Level4");
  EXPECT_EQ(store().getInt(keys::kLevelNumber), 3);
  // Just past the five seconds of the loading panel, so the level has replaced the menu.
  seconds(5.1);
  ASSERT_EQ(w().activeSceneName(), "FowlField");
  EXPECT_FALSE(menu().WinterMode->interactable);
}

TEST_F(MenuTest, PlayContinuesTheLadderInItsScene) {
  // Both sides of each change of scene are pinned: 6 to 7 and 12 to 13 go into winter, 9 to 10 and
  // 15 to 16 come back out.
  const std::pair<int, const char*> cases[] = {
      {0, "FowlField"},  {6, "FowlField"},  {7, "Winter_Mode_Scripts"},  {8, "Winter_Mode_Scripts"},  {9, "Winter_Mode_Scripts"},
      {10, "FowlField"}, {12, "FowlField"}, {13, "Winter_Mode_Scripts"}, {15, "Winter_Mode_Scripts"}, {16, "FowlField"},
      {19, "FowlField"}};
  for (const auto& [level, scene] : cases) {
    store().setInt(keys::kLevelNumber, level);
    MenuManager& m = menu();
    click("Play");
    // The load is only pending here, so its scene name can be read without waiting for it. The
    // assert stops the test before an empty operation is used.
    ASSERT_TRUE(m.operation) << level;
    EXPECT_EQ(m.operation->sceneName, scene) << level;
    EXPECT_EQ(shownPanel(), MenuManager::kLoadingPanel) << level;
  }
}

TEST_F(MenuTest, LoadingPanelStaysFiveSecondsThenTheLevelReplacesTheMenu) {
  store().setInt(keys::kLevelUnlock, 5);
  MenuManager& m = menu();
  m.Uimanager(3);
  m.LevelControler(4);
  EXPECT_EQ(store().getInt(keys::kLevelNumber), 4);
  EXPECT_EQ(m.levelIndex(), 4);
  EXPECT_EQ(m.operation->sceneName, "FowlField");
  // 4.9 s and then 0.2 s more put the switch between 4.9 and 5.1 s.
  seconds(4.9);
  EXPECT_EQ(w().activeSceneName(), "MainMenu 1");
  EXPECT_EQ(shownPanel(), MenuManager::kLoadingPanel);
  seconds(0.2);
  EXPECT_EQ(w().activeSceneName(), "FowlField");
}

TEST_F(MenuTest, PanelIndexOutsideTheArrayHidesEveryPanel) {
  MenuManager& m = menu();
  EXPECT_EQ(shownPanel(), 0);
  for (int index : {-1, 10, 42}) {
    // Shows a real panel before every bad index, so the -1 must come from this call and not be
    // left over from the one before. shownPanel gives -1 only when no panel is active; two at once
    // would give -3.
    m.Uimanager(3);
    ASSERT_EQ(shownPanel(), 3);
    m.Uimanager(index);
    EXPECT_EQ(shownPanel(), -1) << index;
  }
}

TEST_F(MenuTest, CoinLabelsShowTheBalance) {
  // The fresh install goes first, because the balance written for the second case would stay in
  // the store.
  for (auto [coins, shown] : {std::pair{-1, "0"}, {1234, "1234"}}) {
    if (coins >= 0) store().setInt(keys::kTotalCoins, coins);  // -1: a fresh install
    MenuManager& m = menu();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(m.CoinZshow.empty());
    for (auto& t : m.CoinZshow) EXPECT_EQ(t->text, shown);
    click("ModeButton");
    seconds(0.6);
    click("LevelSlectButton");
    EXPECT_EQ(find<Text>("LevelSelectionPanel/CoinBox/Coins")->text, shown);
  }
}

TEST_F(MenuTest, NewModePopUpShowsOnceAtLevelFour) {
  store().setInt(keys::kLevelNumber, 3);
  menu();
  EXPECT_FALSE(active("PopUpCanvas/NewModePopUp_Panel"));
  // The flag must stay unset at level 3, or the pop-up would already count as shown when level 4
  // comes.
  EXPECT_EQ(store().getInt(keys::kPopUpisFirst), 0);

  store().setInt(keys::kLevelNumber, 4);
  menu();
  EXPECT_TRUE(active("PopUpCanvas/NewModePopUp_Panel"));
  EXPECT_EQ(store().getInt(keys::kPopUpisFirst), 1);
  click("OkButton");
  EXPECT_FALSE(active("PopUpCanvas/NewModePopUp_Panel"));

  menu();  // level 4 again
  EXPECT_FALSE(active("PopUpCanvas/NewModePopUp_Panel"));
}

TEST_F(MenuTest, WinterLevelButtonStoresTheChoiceAndLoadsTheWinterScene) {
  // Level 9 opens the winter mode button, and the unlock value of 3 opens the third winter cell
  // clicked below.
  store().setInt(keys::kLevelNumber, 9);
  store().setInt(keys::kWinterLevelUnlock, 3);
  MenuManager& m = menu();
  click("ModeButton");
  seconds(0.6);
  click("WinterMode");
  frames(1);
  GameObject* first = w().find("WinterLevelSelectionPanel/Grid/WinterLevel1Selector");
  ASSERT_NE(first, nullptr);  // the stored winter level starts highlighted
  // This highlight is still hidden, so it is reached through its parent's transform, which also
  // finds inactive children. It is taken before the click so that the same object can be checked
  // afterwards.
  Handle<GameObject> third(w().find("WinterLevelSelectionPanel/Grid")->transform().find("WinterLevel3Selector")->gameObject());
  click("WinterLevelSelectionPanel/Grid/WinterLevel3");
  EXPECT_EQ(store().getInt(keys::kWinterLevelNumber), 2);
  EXPECT_EQ(m.winterLevelIndex(), 2);
  EXPECT_TRUE(third->activeSelf());
  EXPECT_FALSE(first->activeSelf());
  // The cell's click both stores the choice and starts the load; no play button comes between.
  ASSERT_TRUE(m.operation);
  EXPECT_EQ(m.operation->sceneName, "Fowlfieldwinter");
  seconds(5.1);
  EXPECT_EQ(w().activeSceneName(), "Fowlfieldwinter");
}

TEST_F(MenuTest, SwitchesAndSlidersHoldAtOnceAndOnTheNextVisit) {
  menu();
  click("SettingsButton");
  seconds(0.4);  // the card pops open
  AudioSource* music = find<AudioSource>("Music");
  AudioSource* clickSound = find<AudioSource>("ClickSound");
  EXPECT_TRUE(music->isPlaying());

  // Music off: silent whatever the slider says, and stored.
  click("MusicSwitch");
  frames(1);
  EXPECT_EQ(music->volume, 0.0f);
  EXPECT_TRUE(active("MusicSwitch/OffDot"));
  EXPECT_FALSE(active("MusicSwitch/OnDot"));
  EXPECT_EQ(w().audio().channelGain(AudioChannel::Music), 0.0f);
  // Moving the slider while the music is off must not make it audible, but the 0.4 is still kept:
  // it comes back at the end of the test when the music is switched on again.
  find<Slider>("MusicVolume")->setValue(0.4f);
  frames(1);
  EXPECT_EQ(music->volume, 0.0f);

  // Sound slider down to a quarter by touch: a finger at a quarter of its width.
  Slider* sound = find<Slider>("SoundVolume");
  // The touch point is worked out from the slider's rectangle on the screen, so the test holds
  // wherever the layout puts it.
  const Rect r = sound->getComponent<RectTransform>()->screenRect();
  const Vec2 at(r.min.x + r.size().x * 0.25f, r.center().y);
  w().input().touchDown(0, at);
  // A frame between press and release lets the interface see the finger down before it lifts.
  frames(1);
  w().input().touchUp(0, at);
  frames(1);
  EXPECT_NEAR(sound->value(), 0.25f, 0.01f);
  EXPECT_NEAR(clickSound->volume, 0.25f, 0.01f);
  EXPECT_NEAR(w().audio().channelGain(AudioChannel::Sound), 0.25f, 0.01f);

  // The next visit starts where the player left it.
  menu();
  frames(1);
  // Fetched after the menu was loaded again, so this is the new visit's manager.
  SoundToggleManager& t = *SoundToggleManager::instance;
  EXPECT_FALSE(t.musicOn());
  EXPECT_TRUE(t.soundOn());
  EXPECT_EQ(find<AudioSource>("Music")->volume, 0.0f);
  EXPECT_NEAR(find<AudioSource>("ClickSound")->volume, 0.25f, 0.01f);
  // Despite the name, true switches the music on: it was off just above, and the volume now
  // returns to the 0.4 set while it was silent.
  t.MuteMusic(true);
  frames(1);
  EXPECT_NEAR(find<AudioSource>("Music")->volume, 0.4f, 0.01f);
  EXPECT_NEAR(w().audio().channelGain(AudioChannel::Music), 0.4f, 0.01f);
}

TEST_F(MenuTest, StoredChoicesReachEverySceneOnTheNextStart) {
  PlayerChoices::storeSoundVolume(0.5f);
  PlayerChoices::storeMusicOn(false);
  PlayerChoices::storeLookSensitivity(2.0f);
  PlayerChoices::storeInvertY(true);
  // Throwing the world away and building another stands for a restart. The store lives outside the
  // world, so the choices written above survive it.
  world.reset();
  world = std::make_unique<World>(5);
  registerScenes(*world);
  PlayerChoices::load().apply(w());  // as the engine does at start-up

  EXPECT_EQ(w().audio().channelGain(AudioChannel::Music), 0.0f);
  EXPECT_FLOAT_EQ(w().audio().channelGain(AudioChannel::Sound), 0.5f);
  EXPECT_DOUBLE_EQ(settings().getDouble("look.sensitivity", 0), 2.0);
  EXPECT_TRUE(settings().getBool("look.invert_y", false));

  // A level's shot follows the sound volume; the device hears the source's volume times it.
  w().loadScene("FowlField");
  frames(2);
  GameObject* go = w().createObject("Shot");
  AudioSource* shot = go->addComponent<AudioSource>();
  shot->clip = AudioClips::get("shot_pistol");
  shot->volume = 0.8f;
  shot->play();
  // 0.8 from the source times 0.5 from the sound channel gives 0.4. The source's own volume stays
  // as it was set.
  EXPECT_FLOAT_EQ(w().audio().deviceVolume(shot), 0.4f);
}

TEST_F(MenuTest, DamagedStoredChoicesFallBackToTheirDefaults) {
  // Never chosen, or damaged: the settings file's look settings stay.
  settings().set("look.sensitivity", "1.5");
  PlayerChoices::load().apply(w());
  EXPECT_EQ(settings().get("look.sensitivity"), "1.5");
  // Text, numbers out of range, a non-number and trailing characters all count as damaged. The
  // value is replaced, not clamped: "-1" gives full volume, not silence.
  for (const char* bad : {"abc", "1.2", "-1", "nan", "0.5x"}) {
    store().setString(keys::kMusicVolume, bad);
    EXPECT_EQ(PlayerChoices::load().musicVolume, 1.0f) << bad;
  }
  // 0.1 and 3.5 are proper numbers outside the accepted range, and they too fall back to 1.0
  // instead of moving to the nearest limit. "2,0" fails because of its decimal comma.
  for (const char* bad : {"abc", "0.1", "3.5", "inf", "2,0"}) {
    store().setString(keys::kLookSensitivity, bad);
    const PlayerChoices c = PlayerChoices::load();
    EXPECT_EQ(c.lookSensitivity, 1.0f) << bad;
    c.apply(w());
    // A damaged choice counts as no choice: the 1.0 it falls back to is not written over the 1.5
    // already in the settings.
    EXPECT_EQ(settings().get("look.sensitivity"), "1.5") << bad;
  }
  store().setString(keys::kMusicVolume, "0");
  EXPECT_EQ(PlayerChoices::load().musicVolume, 0.0f);  // a chosen silence is not "never set"
}

TEST_F(MenuTest, LinksOpenTheirSettingsPagesAndQuitAsks) {
  // The pages are set before the menu loads because they decide which cards exist: promo_b is left
  // empty and its button must be missing.
  settings().set("links.store_page", "https://store.example/wildscope");
  settings().set("links.privacy_page", "https://maker.example/privacy");
  settings().set("links.promo_a", "https://store.example/a");
  settings().set("links.promo_b", "");
  settings().set("links.promo_c", "https://store.example/c");
  menu();
  click("RateUs");
  click("MainPanel/Links/PrivacyButton");
  click("MoreGames");
  click("CrossPromoAButton");
  EXPECT_FALSE(w().find("CrossPromoBButton"));                                    // not set: no card for it
  EXPECT_EQ(uiTextOf(w().find("CrossPromoCButton")), "推荐游戏\nTRY THIS GAME");  // no title set
  click("CrossPromoCButton");
  click("MoreGamesPanel/Card/CloseButton");
  // The whole list is compared in order, so an extra, repeated or swapped page would fail as well.
  EXPECT_EQ(appServices().openedUrls(),
            (std::vector<std::string>{"https://store.example/wildscope", "https://maker.example/privacy",
                                      "https://store.example/a", "https://store.example/c"}));
  EXPECT_FALSE(appServices().quitRequested());
  click("QuitButton");
  click("NoButton");
  EXPECT_FALSE(appServices().quitRequested());
  EXPECT_EQ(shownPanel(), 0);
  click("QuitButton");
  click("YesButton");
  EXPECT_TRUE(appServices().quitRequested());
  // Settings are not part of the world, and the fixture's set-up clears only the look settings, so
  // these would carry over into later tests. Clearing them also sets up the last check, where the
  // way to the other games disappears.
  for (const char* k : {"links.store_page", "links.privacy_page", "links.promo_a", "links.promo_c"}) settings().set(k, "");
  menu();
  EXPECT_FALSE(w().find("MainPanel/Links/MoreGames")) << "no other game's page set: no way to an empty card";
}

TEST_F(MenuTest, SettingsCardTakesTouchesOnlyOnceOpen) {
  menu();
  click("SettingsButton");
  frames(1);
  Button* rate = find<Button>("SettingsPanel/Holder/Card/Links/RateUsButton");
  ASSERT_NE(rate, nullptr);
  EXPECT_TRUE(rate->isInteractable());  // the pop plays on an open card
  click("SettingsPanel/Holder/Card/CloseButton");
  EXPECT_EQ(shownPanel(), 0);
  // Switches the panel directly instead of through the settings button, which is what opens the
  // card. The button pointer is still good because the menu was not reloaded.
  MenuManager::Instance->Uimanager(1);  // shown without opening: the card stays shut
  frames(2);
  EXPECT_FALSE(rate->isInteractable());
}

TEST_F(MenuTest, OlderMenuLocksMissionsAboveThoseCleared) {
  // Builds only the objects the older menu switches on and off: three selectors, the lock and the
  // accept button.
  w().registerScene("OldMenu", [](World& w, Scene&) {
    MenuManger* m = w.createObject("MenuManger")->addComponent<MenuManger>();
    for (int i = 0; i < 3; ++i) m->Selector.push_back(w.createObject("Selector" + std::to_string(i)));
    m->LockImage = w.createObject("LockImage");
    m->AcceptBtn = w.createObject("AcceptBtn");
  });
  w().loadScene("OldMenu");
  frames(1);
  MenuManger* m = w().findObjectOfType<MenuManger>();
  struct Case {
    int selected;
    bool locked;
  };
  // "levelscleared" is never written, so only mission 0 is open.
  for (Case c : {Case{2, true}, Case{0, false}, Case{1, true}}) {
    m->Level_selected(c.selected);
    EXPECT_EQ(store().getInt(keys::kMissionSelected), c.selected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->Selector[i]->activeSelf(), i == c.selected) << c.selected;
    EXPECT_EQ(m->LockImage->activeSelf(), c.locked) << c.selected;
    EXPECT_EQ(m->AcceptBtn->activeSelf(), !c.locked) << c.selected;
  }
  // In spite of its name, this leads to the main menu scene and not to a level.
  m->Load_Level1();
  frames(1);
  EXPECT_EQ(w().activeSceneName(), "MainMenu 1");
}

TEST_F(MenuTest, TheShopOpensOverTheMenuAndHandsBackItsGunAndCoins) {
  store().setInt(keys::kIsFirst, 1);
  store().setInt(keys::kTotalCoins, 50);
  MenuManager& m = menu();
  click("ShopButton");
  // The shop has its own canvas, so the menu's panel and the shop's must open together, and close
  // together below.
  EXPECT_EQ(shownPanel(), 5);
  EXPECT_TRUE(active("ShopCanvas/ShopPanel"));
  click("ShopPanel/GunTile3");
  store().setInt(keys::kTotalCoins, 20);  // as a purchase would leave it
  click("CloseShop");
  EXPECT_EQ(shownPanel(), 0);
  EXPECT_FALSE(active("ShopCanvas/ShopPanel"));
  // The label has to be refreshed by closing the shop, as the menu is not loaded again after the
  // balance changed.
  EXPECT_EQ(m.CoinZshow[0]->text, "20");
  Transform& guns = m.Gun_Models->transform();
  // Exactly one model may show, the one for the tile picked in the shop; tiles and models share
  // the same index.
  for (int i = 0; i < guns.childCount(); ++i) EXPECT_EQ(guns.child(i)->gameObject()->activeSelf(), i == 3) << i;
}
