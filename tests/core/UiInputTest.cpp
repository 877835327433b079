/*
 * Feeds touches, keys and text into the input model and checks what buttons, fields and images
 * make of them. Events are queued between frames and take effect when a frame runs, so each test
 * queues, steps and then looks. The fixture fixes the screen at 1920 by 1080 before building,
 * which lets taps be given as plain pixel positions with y growing upwards.
 */
#include "Fixture.h"
#include "platform/input/Input.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wstest;

class UiTest : public WorldTest {
 protected:
  int clicks = 0;
  Button* play = nullptr;
  CanvasGroup* group = nullptr;
  InputField* field = nullptr;
  void SetUp() override {
    world.screenWidth = 1920;
    world.screenHeight = 1080;
    content = [&](World& w, Scene&) {
      GameObject* c = uib::canvas(w, "Canvas");
      GameObject* panel = uib::panel(c, "Panel");
      group = panel->addComponent<CanvasGroup>();
      // With no position given the button sits in the middle, covering x 760 to 1160 and y 440 to
      // 640. That is why 1155 hits and 1170 misses.
      play = uib::button(panel, {.name = "Play", .size = {400, 200}, .label = "Play", .onClick = [&] { ++clicks; }});
      field = uib::inputField(c, "Name", uib::kTop, Vec2(0, -100), Vec2(600, 100), "name");
    };
    load();
  }
  void tap(Vec2 p) {
    world.input().touchDown(0, p);
    world.input().touchUp(0, p);
    // Press and release are reported on separate frames even when queued together, so a click
    // needs two.
    frames(2);
  }
};

TEST_F(UiTest, TapsClickOnlyInsideAndOnlyWhenEveryGroupAllowsIt) {
  struct Case {
    Vec2 at;
    bool groupInteractable, buttonInteractable;
    int clicks;
  } cases[] = {{{960, 540}, true, true, 1},
               {{1155, 635}, true, true, 1},
               {{1170, 540}, true, true, 0},
               {{960, 540}, false, true, 0},
               {{960, 540}, true, false, 0}};
  for (auto& c : cases) {
    clicks = 0;
    group->interactable = c.groupInteractable;
    play->interactable = c.buttonInteractable;
    tap(c.at);
    EXPECT_EQ(clicks, c.clicks) << c.at.x << "," << c.at.y;
  }
}

TEST_F(UiTest, CanvasScalesFromTheReferenceToTheWindow) {
  world.screenWidth = 960;
  world.screenHeight = 540;
  frames(1);
  Rect r = play->gameObject()->getComponent<RectTransform>()->screenRect();
  // Half the window gives half the scale: 200 by 100 around (480, 270), so the left edge is at 380
  // and the top at 320.
  EXPECT_NEAR(r.min.x, 380, 0.5f);
  EXPECT_NEAR(r.max.y, 320, 0.5f);
  clicks = 0;
  tap({480, 270});
  EXPECT_EQ(clicks, 1);
  // A scale tween on the button grows what can be hit.
  play->transform().localScale = Vec3(2, 2, 1);
  // 620 lies beyond the old right edge at 580 but inside the doubled one at 680. The counter isn't
  // reset, hence 2.
  tap({620, 270});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, FocusedFieldTakesUtf8TextAndBackspaceRemovesWholeCharacters) {
  std::string ended;
  field->onEndEdit.push_back([&](const std::string& s) { ended = s; });
  // The field hangs 100 below the top edge, at y 980. It needs this tap for focus before typed
  // text can reach it.
  tap({960, 980});
  EXPECT_TRUE(field->isFocused());
  world.input().textInput("张三ab");
  frames(1);
  EXPECT_EQ(field->text(), "张三ab");
  world.input().keyEvent("Backspace");
  world.input().keyEvent("Backspace");
  world.input().keyEvent("Backspace");
  frames(1);
  // Three presses remove b, a and one Chinese character of three bytes; removing single bytes
  // would leave a broken character.
  EXPECT_EQ(field->text(), "张");
  EXPECT_FALSE(field->placeholder->gameObject()->activeSelf());
  tap({100, 100});  // elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "张");
  // The limit counts characters, not bytes: five are appended, three are kept, which is nine
  // bytes.
  field->characterLimit = 3;
  field->setText("");
  field->appendText("一二三四五");
  EXPECT_EQ(field->text(), "一二三");
}

TEST_F(UiTest, ImageFillAmountIsClamped) {
  Image* img = play->gameObject()->getComponent<Image>();
  for (auto [in, out] : {std::pair{-1.0f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
    img->setFillAmount(in);
    EXPECT_FLOAT_EQ(img->fillAmount(), out);
  }
}

TEST(InputModel, QuickTapIsSeenDownThenUpAndButtonsLastOneFrame) {
  Input in;
  in.touchDown(0, {10, 10});
  in.touchMove(0, {14, 13});
  in.touchUp(0, {14, 13});
  in.pressButton("Fire1");
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  // The move before the first frame is folded into the Began report, so its offset of (4, 3) isn't
  // lost although the finger is already up.
  EXPECT_EQ(in.getTouch(0).deltaPosition, Vec2(4, 3));
  EXPECT_TRUE(in.getButtonDown("Fire1"));
  in.endFrame();
  in.beginFrame();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.getButtonUp("Fire1"));
  EXPECT_FALSE(in.getButton("Fire1"));
  in.endFrame();
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  // Added after this frame has begun, so it is read in the next one and gone in the one after. A
  // value from setAxis holds until it is changed.
  in.addAxisDelta("Mouse X", 2.5f);
  in.setAxis("Horizontal", 1);
  in.endFrame();
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 2.5f);
  in.endFrame();
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 1.0f);
}

TEST_F(UiTest, PersonalInputNeverReachesTheStateText) {
  field->personal = true;
  field->setText("张三");
  frames(1);
  // Two characters come out as three stars, so the mask doesn't give away the length. The inner
  // text object is masked too, since it can be asked on its own.
  EXPECT_EQ(uiTextOf(field->gameObject()), "***");
  EXPECT_EQ(uiTextOf(field->textComponent->gameObject()), "***");
  EXPECT_EQ(field->textComponent->text, "张三");  // still drawn for the player
  field->setText("");
  EXPECT_EQ(uiTextOf(field->gameObject()), "");
}
