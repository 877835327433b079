#pragma once
// The steps that wait on the live game ("until_scene", "until", "settle") and type into
// its input fields. installEngine adds them; they need nothing of the game itself.
namespace ws {

void registerWaitSteps();

}  // namespace ws
