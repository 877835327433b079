#pragma once
// The automation step {"play": SECONDS}: a bot that plays the level in progress like a
// person, through the real input path (a finger dragging the view, then the fire button).
//
// Its limits: it turns at most 360 degrees a second; it fires only at an animal that is on
// screen and in clear view, and only 0.3 s of game time after it first saw it there; it
// shoots only animals the level's objective still needs. It stops when the level is won
// or lost, or when SECONDS of game time are spent.
#include "app/Automation.h"

namespace ws {

inline constexpr float kBotTurnRate = 360.0f;  // degrees per second
inline constexpr float kBotReaction = 0.3f;    // game seconds from seeing to firing

// The step, for the scene table's hunting scenes.
AutomationStep playStep();

}  // namespace ws
