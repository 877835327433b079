// A button or control bound to an operation that cannot be called fails while the scene is
// built, with a message that names the button, the class and the operation.
#include <gmock/gmock.h>

#include "Fixture.h"
#include "platform/ui/UiBuilder.h"

using namespace ws;
using namespace wstest;
using ::testing::HasSubstr;

namespace {

// A minimal binding target. Buttons find an operation by its published string, and opened shows
// whether the call really arrived.
class Door : public Component {
  WS_COMPONENT(Door)
 public:
  Door() {
    // Publishing in the constructor makes the names available as soon as the component exists,
    // before a button is bound to it in the same scene build.
    publish("Open", &Door::Open);
    publish("Close", &Door::Close);
  }
  void Open() { ++opened; }
  void Close() {}
  int opened = 0;
};

}  // namespace

class UiBindingTest : public WorldTest {};

TEST_F(UiBindingTest, AWrongBindingFailsTheBuildNamingButtonClassAndOperation) {
  struct Case {
    const char* label;
    bool withTarget;
    const char* operation;
    const char* message;
  };
  // Messages are matched as substrings, so the misspelt case leaves the text after the semicolon
  // open. It lists Close before Open although Open is published first.
  const Case cases[] = {
      {"misspelt", true, "Opne",
       "button \"Canvas/Panel/Go\" is bound to Door.Opne, which Door does not publish (it publishes Close, Open;"},
      {"no target", false, "Open", "button \"Canvas/Panel/Go\" is bound to operation \"Open\" but has no target component"},
      {"no operation", true, "", "button \"Canvas/Panel/Go\" has the target Door but no operation"},
  };
  for (const Case& c : cases) {
    // Stays empty if nothing is thrown, and an empty string contains none of the messages, so a
    // binding that is wrongly accepted fails the case.
    std::string error;
    content = [&](World& w, Scene&) {
      Door* door = w.createObject("Door")->addComponent<Door>();
      GameObject* panel = uib::panel(uib::canvas(w, "Canvas"), "Panel");
      // Caught inside the builder, so load() can finish and the next case can build its own scene.
      // Another exception type would pass through.
      try {
        uib::button(panel, {.name = "Go", .target = c.withTarget ? door : nullptr, .operation = c.operation});
      } catch (const uib::BindingError& e) {
        error = e.what();
      }
    };
    load(c.label);
    EXPECT_THAT(error, HasSubstr(c.message)) << c.label;
  }
}

TEST_F(UiBindingTest, OperationCallsAreCheckedTheSameWay) {
  Door* door = nullptr;
  content = [&](World& w, Scene&) { door = w.createObject("Door")->addComponent<Door>(); };
  load();
  // The throw comes from asking for the call, not from running it; the trailing () further down is
  // what runs the operation.
  EXPECT_THROW(uib::operationCall(door, "Shut"), uib::BindingError);
  EXPECT_THROW(uib::operationCall(nullptr, "Open"), uib::BindingError);
  uib::operationCall(door, "Open")();
  EXPECT_EQ(door->opened, 1);
}

TEST_F(UiBindingTest, ABindingWhoseTargetIsGoneIsReported) {
  Door* door = nullptr;
  Button* go = nullptr;
  content = [&](World& w, Scene&) {
    door = w.createObject("Door")->addComponent<Door>();
    go = uib::button(uib::canvas(w, "Canvas"), {.name = "Go", .target = door, .operation = "Open"});
  };
  load();
  EXPECT_TRUE(uib::unresolvedBindings(world).empty());
  go->click();
  EXPECT_EQ(door->opened, 1);
  // From here on door points to a destroyed component and must not be read; the button is used to
  // show that the binding copes.
  world.destroy(door->gameObject());
  frames(1);
  // The message gives the operation but not the class, unlike the build errors, because there is
  // no component left to ask.
  EXPECT_THAT(uib::unresolvedBindings(world),
              ::testing::ElementsAre("button \"Canvas/Go\" is bound to operation \"Open\" of a component that is gone"));
  go->click();  // nothing to call, nothing happens
}
