#pragma once
// The HUD and menu skin, drawn procedurally. Sprites by name:
//
//   Buttons (256x96, 9-slice border 44): "Button" (white, for tinting),
//     "ButtonGreen", "ButtonOrange", "ButtonBlue", "ButtonRed", "ButtonYellow", "ButtonGrey".
//   Round buttons (128x128): "RoundButton" (white), "RoundButtonDark" (HUD,
//     translucent with a white rim), "RoundButtonRed", "RoundButtonGreen", "RoundButtonOrange".
//   Panels: "Panel" (512x384, cream card, border 56), "PanelDark" (512x384,
//     translucent navy, border 44), "PanelHeader" (512x112 ribbon, border 48).
//   Bars (256x32, border 16): "BarBack", "BarFill" (white, tinted by the stat).
//   Level tiles (160x160, border 40): "LevelTile", "LevelTileLocked".
//   Icons (128x128, white glyphs with a dark rim, tintable): "IconFire",
//     "IconScopeOn", "IconScopeOff", "IconAim" (hold to aim), "IconBurst", "IconSingle", "IconSwitchGun",
//     "IconPause", "IconReload", "IconHome", "IconRestart", "IconNext", "IconPlay",
//     "IconSettings", "IconShop", "IconLock", "IconClose", "ArrowLeft", "ArrowRight".
//   Coloured pictures (128x128): "IconCoin", "StarFilled", "StarEmpty", "IconVideoAd".
//   Aiming: "AIM" (128x128 crosshair, white so the probe can tint it green or
//     red; also the menu's play glyph), "Crosshair" (128x128, the hunting cursor: a thin
//     broken ring with ticks outside and an open middle, white for the same tint),
//     "StageBackdrop" (256x256, the lit wall and floor behind the shop's gun),
//     "ScopeAIM" (128x128 scope centre mark, white), "ScopeDot" (64x64 dot),
//     "ScopeOverlay" (1024x1024: black with a round see-through hole, a vignette
//     and a thin reticle; drawn square, with black beyond it).
//   Radar: "RadarBack" (256x256 face with range rings and the view wedge up),
//     "RadarDuck", "RadarEagle", "RadarDeer", "RadarBear" (64x64 white blips: dot,
//     triangle, square, diamond).
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ImageData.h"

namespace ws::content {

std::vector<ImageData> makeSkin();
const std::vector<std::string>& skinSpriteNames();
// One sprite by name; an empty image for an unknown name.
ImageData makeSkinSprite(std::string_view name);
// 9-slice border in pixels for stretchable sprites, 0 for the others.
int skinSliceBorder(std::string_view name);

}  // namespace ws::content
