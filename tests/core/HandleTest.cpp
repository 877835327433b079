// Handles convert only towards a base class, and dereferencing an empty one fails with the
// handle's type named, whatever the build type.
#include <gmock/gmock.h>

#include <functional>
#include <type_traits>

#include "Fixture.h"
#include "platform/ui/Ui.h"

using namespace ws;
using namespace wstest;
using ::testing::HasSubstr;

// Upcasts convert; downcasts and unrelated types do not compile.
static_assert(std::is_convertible_v<Handle<Probe>, Handle<Component>>);
static_assert(std::is_convertible_v<Handle<Text>, Handle<Graphic>>);
// is_constructible also rules out an explicit conversion, which a failed is_convertible would
// still allow.
static_assert(!std::is_constructible_v<Handle<Probe>, Handle<Component>>);
static_assert(!std::is_constructible_v<Handle<Text>, Handle<Image>>);
static_assert(!std::is_constructible_v<Handle<Component>, Handle<GameObject>>);

TEST_F(WorldTest, DereferencingAnEmptyHandleNamesItsType) {
  content = [&](World& w, Scene&) { w.createObject("Thing")->addComponent<Probe>(&log, "thing"); };
  load("First");
  Handle<Probe> unloaded(world.find("Thing")->getComponent<Probe>());
  // Made while the probe is alive. It has to become empty along with the handle it was copied
  // from, which the last case relies on.
  Handle<Component> upcast = unloaded;
  EXPECT_EQ(upcast.get(), unloaded.get());
  GameObject* gone = world.createObject("Gone");
  Handle<GameObject> destroyed(gone);
  world.destroy(gone);
  world.registerScene("Second", [](World&, Scene&) {});
  world.loadScene("Second");
  // Destroying an object and loading a scene both wait for a frame, so this single step empties
  // the handles to the destroyed object and to the unloaded scene's probe.
  frames(1);

  const Handle<Text> never;
  // Each case pairs a way of ending up with an empty handle with the type name its error must
  // carry; the base-class case expects the handle's own type, not the probe's.
  struct Case {
    const char* what;
    std::function<void()> deref;
    const char* type;
  };
  const Case cases[] = {
      {"never set", [&] { (void)never->text; }, "Handle<ws::Text>"},
      {"destroyed", [&] { (void)destroyed->name; }, "Handle<ws::GameObject>"},
      {"scene unloaded", [&] { (void)*unloaded; }, "Handle<wstest::Probe>"},
      {"through the base", [&] { (void)upcast->enabled(); }, "Handle<ws::Component>"},
  };
  for (const Case& c : cases) {
    try {
      c.deref();
      // Reached only when nothing was thrown. It records the failure without ending the test, so
      // the remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EmptyHandleError& e) {
      EXPECT_THAT(e.what(), HasSubstr(std::string("dereferencing an empty ") + c.type)) << c.what;
    }
  }
}
