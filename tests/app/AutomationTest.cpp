// Scenario steps with fields of the wrong kind or out of range: a one-line error naming
// the step, never an exception or a silently wrong run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/Automation.h"
#include "app/Game.h"
#include "online/Test.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"

using namespace ws;
using Json = nlohmann::json;

namespace {

// Builds a new game for each test and an Automation that drives its world. The automation is
// handed a reference into the game, so the game must exist first and go last.
class AutomationSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    GameOptions o;
    o.memoryStore = true;
    game = std::make_unique<Game>(o);
    game->start();
    // The real-name form open, so the "type" cases reach a live input field.
    if (ws::Test* login = ws::Test::ins.get()) login->Verify.get()->setActive(true);
    // The step is a fixed 1/60 s, so durations turn into exact frame counts: half a second is 30
    // frames.
    automation = std::make_unique<Automation>(game->world(), 1.0 / 60.0);
  }
  // Takes things down in the reverse order of SetUp. Clearing the global store last keeps keys
  // written by one test from reaching the next, which matters to the check that no key was
  // written.
  void TearDown() override {
    automation.reset();
    game.reset();
    setStore(nullptr);
  }
  // Parses and runs one step; returns the error ("" when it ran).
  std::string run(const std::string& text) {
    // The parser takes a list, so the single step is wrapped in brackets and is "step 1" in its
    // messages. The "parse: " prefix keeps a refusal by the parser apart from one at run time: a
    // case expecting "step 1 (" fails if the parser already turned it down.
    Json steps;
    std::string error;
    if (!Automation::parse("[" + text + "]", steps, error)) return "parse: " + error;
    if (automation->run(steps, error)) return {};
    return error;
  }
  std::unique_ptr<Game> game;
  std::unique_ptr<Automation> automation;
};

TEST_F(AutomationSteps, FieldsOfTheWrongKindOrOutOfRangeAreOneLineErrors) {
  struct Case {
    const char* step;
    const char* error;
  };
  // Several values are valid JSON numbers that a plain conversion would spoil: 4294967296 is 2^32
  // and would wrap to 0 in 32 bits, 2.5 would be cut to 2, and 1e300 to an int is undefined
  // behaviour.
  const Case cases[] = {
      {R"({"type": "x", "into": "EnterUserId", "clear": "yes"})", "step 1 (type): \"clear\" must be true or false"},
      {R"({"type": 5, "into": "EnterUserId"})", "step 1 (type): \"type\" must be a text"},
      {R"({"type": "x", "into": ["EnterUserId"]})", "step 1 (type): \"into\" must be a text"},
      {R"({"type": "x"})", "step 1 (type): needs \"into\""},
      {R"({"until": "Verify", "text": 3})", "step 1 (until): \"text\" must be a text"},
      {R"({"until": "Verify", "timeout": "soon"})", "step 1 (until): \"timeout\" must be a number from 0 to 86400"},
      {R"({"until_scene": "Start", "timeout": -1})", "step 1 (until_scene): \"timeout\" must be a number from 0 to 86400"},
      {R"({"settle": "yes"})", "step 1 (settle): \"settle\" must be a number from 0 to 86400"},
      {R"({"run": 1e300})", "step 1 (run): \"run\" must be a number from 0 to 86400"},
      {R"({"run": -1})", "step 1 (run): \"run\" must be a number from 0 to 86400"},
      {R"({"frames": 2.5})", "step 1 (frames): \"frames\" must be a whole number from 0 to 10000000"},
      {R"({"frames": 1e300})", "step 1 (frames): \"frames\" must be a whole number from 0 to 10000000"},
      {R"({"hold": "Fire1", "for": 1e300})", "step 1 (hold): \"for\" must be a number from 0 to 86400"},
      {R"({"hold": "Fire1", "for": "long"})", "step 1 (hold): \"for\" must be a number from 0 to 86400"},
      {R"({"hold": "Fire1"})", "step 1 (hold): needs \"for\""},
      {R"({"drag": [1e300, 0]})", "step 1 (drag): dx must be a number from -1000000 to 1000000"},
      {R"({"drag": [0, 0], "for": true})", "step 1 (drag): \"for\" must be a number from 0 to 86400"},
      {R"({"drag": [0, "up"]})", "step 1 (drag): dy must be a number"},
      {R"({"set": {"Level_Number": 4294967296}})", "step 1 (set): value of \"Level_Number\" must be a whole number"},
      {R"({"set": {"Level_Number": 1e300}})", "step 1 (set): value of \"Level_Number\" must be a whole number"},
      {R"({"set": {"Level_Number": -1e300}})", "step 1 (set): value of \"Level_Number\" must be a whole number"},
      {R"({"set": {"TotalCoins": 2.5}})", "step 1 (set): value of \"TotalCoins\" must be a whole number"},
      {R"({"set": {"UserId": null}})", "step 1 (set): value of \"UserId\" must be a number or a string"},
      {R"({"invoke": "X.Y", "args": [{}]})", "step 1 (invoke): \"args\" hold numbers, strings or booleans"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_NO_THROW(error = run(c.step)) << c.step;
    // With a start position of 0, rfind can match only at the beginning, so this compares a
    // prefix. The table may therefore leave off the end of a message, as the "dy must be a number"
    // row is free to do.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.step << "\n  gave: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.step;
  }
}

TEST_F(AutomationSteps, ABadValueInSetWritesNoKeyAndGoodLimitsAreKept) {
  // The JSON object keeps its keys sorted, so the good Level_Number is met before the bad
  // TotalCoins. An empty store afterwards shows that the good value was not written on the way to
  // the error.
  EXPECT_NE(run(R"({"set": {"Level_Number": 5, "TotalCoins": 4294967296}})"), "");
  EXPECT_TRUE(store().writtenKeys().empty());
  // 3.0 counts as whole although it is written with a decimal point. The other two values are the
  // largest and the smallest 32-bit int, so both ends of the range must pass unchanged.
  EXPECT_EQ(run(R"({"set": {"Level_Number": 3.0, "TotalCoins": 2147483647, "Current_Level": -2147483648}})"), "");
  EXPECT_EQ(store().getInt("Level_Number"), 3);
  EXPECT_EQ(store().getInt("TotalCoins"), 2147483647);
  EXPECT_EQ(store().getInt("Current_Level"), -2147483648);
}

TEST_F(AutomationSteps, RunAndHoldAdvanceTheFramesTheyAsk) {
  // Read after SetUp, so time spent starting the game is not counted. The two steps should add 30
  // + 30 + 1 frames, about 1.016667 s; the tolerance is far smaller than a frame, so one frame too
  // many or too few fails.
  const double before = game->world().time().realtimeSinceStartup;
  EXPECT_EQ(run(R"({"run": 0.5})"), "");
  EXPECT_EQ(run(R"({"hold": "Fire1", "for": 0.5})"), "");
  // Half a second each, plus the release frame of the hold.
  EXPECT_NEAR(game->world().time().realtimeSinceStartup - before, 1.0 + 1.0 / 60.0, 1e-6);
}

TEST_F(AutomationSteps, AStepThatThrowsFailsThatStepOnly) {
  // The step is registered through the class, not this automation, and nothing here removes it,
  // hence a name no real scenario would use.
  Automation::addStep("throwing_test_step", [](Automation&, const Json& s) -> std::string {
    // What an unchecked read does with the wrong kind of value.
    return s["throwing_test_step"].get<std::string>();
  });
  const std::string error = run(R"({"throwing_test_step": 1})");
  // Only the part up to "failed: " is compared, because the words after it come from the
  // exception.
  EXPECT_EQ(error.rfind("step 1 (throwing_test_step): failed: ", 0), 0u) << error;
  // The same automation then runs an ordinary step, which shows that the exception left it usable.
  EXPECT_EQ(run(R"({"frames": 1})"), "");
}

}  // namespace
