#pragma once
// Sprites for particles and decals, and tiling textures for the sceneries.
//
// Sprites (white or coloured on transparent; particles tint white ones):
//   "Feather" 64x128 (white, tinted per bird), "Blood" 64x64, "Smoke" 128x128
//   (white puff), "Spark" 64x64, "Glow" 64x64 (soft round), "Confetti" 32x32
//   (white, tinted), "Coin" 64x64, "Star" 64x64, "MuzzleFlash" 128x128.
// Impact marks (128x128 decals): "Impact_wood", "Impact_metal",
//   "Impact_concrete", "Impact_glass", "Impact_dirt", "Impact_water".
// Textures (tile in both axes unless said):
//   "TerrainDetail_Jungle" / "_Desert" / "_Snow" 256x256, grey around 0.5
//     (multiply by 2 in the shader) for close-up ground detail;
//   "SkyClouds_Jungle" / "_Desert" / "_Snow" 512x256 (tiles round the sky,
//     rgb white-grey clouds, alpha coverage) for the dome's uv;
//   "TintNoise" 256x256 grey noise for "AG_TintNoiseTexture";
//   "WaterRipple" 256x256 grey ripple for the water's uv.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Terrain.h"
#include "platform/render/ImageData.h"

namespace ws::content {

std::vector<ImageData> makeEffectSprites();
// The decal for a surface tag: "wood", "metal", "concrete", "glass", "water"
// have their own; "nodecal" gives "" (no mark); anything else (terrain,
// "Untagged") gives "Impact_dirt".
std::string impactMarkName(std::string_view surfaceTag);

std::vector<ImageData> makeSceneryTextures(uint32_t seed);
ImageData terrainDetailTexture(Look look, uint32_t seed);
ImageData skyClouds(Look look, uint32_t seed);

}  // namespace ws::content
