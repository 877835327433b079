#pragma once
// The player's look preferences, read from the settings when a level starts:
//   look.sensitivity  factor on every look speed (default 1; 0 or less, or not a number: 1)
//   look.invert_y     dragging up looks down (default false)
namespace ws {

struct LookSettings {
  float sensitivity = 1.0f;
  bool invertY = false;
  static LookSettings read();
};

// Drag deltas are taken on the 1920-wide reference canvas, so a drag across the whole screen
// turns the view the same on every window size and pixel density.
float referencePixelsPerScreenPixel(int screenWidth);

}  // namespace ws
