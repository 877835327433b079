#pragma once
// Shared meshes and materials for the templates and scenery scenes. Every mesh is made once
// per process and handed out as one MeshPtr, so a thousand trees of one kind share their
// vertices and static batching sees one material per group.
#include <string>

#include "content/Creatures.h"
#include "content/Props.h"
#include "content/Terrain.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace ws::content::cache {

enum class Creature { DuckMallard, DuckBrown, DuckWhite, Eagle, GroundDuck, Deer, Bear };
inline constexpr int kCreatureCount = 7;

// The model as drawn: flying birds have Head and Tail merged into Body (parts Body, WingL,
// WingR); the others are as Creatures.h makes them.
const CreatureModel& creature(Creature c);
// The part's mesh, relative to its pivot.
MeshPtr partMesh(Creature c, size_t partIndex);

// A prop's data (surface, collider) and its shared mesh.
const Prop& prop(PropKind kind, Look look, int variant);
MeshPtr propMesh(PropKind kind, Look look, int variant);

// The one hunting-ground height field (seed 1) and its terrain mesh per look.
const HeightField& huntingGround();
MeshPtr terrainMesh(Look look);
MeshPtr waterMesh(Look look);
MeshPtr skyDome(Look look);

// Any mesh made once under a key (the key names the maker, e.g. "gun3" or "shell2").
MeshPtr mesh(const std::string& key, MeshData (*make)(int), int arg);

// Materials, one per purpose (and look): the same Material object each call.
Material vegetation(Look look, PropShader group);  // Vegetation shader, Tree or Grass globals
Material props(Look look);                         // Standard shader, the props' snow globals
Material terrain(Look look);                       // Terrain shader with the detail texture
Material water(Look look);
Material creatures();  // vertex-coloured animals
Material guns();       // vertex-coloured guns and shells, with the grain texture
Material cartridge();  // the bullet camera's cartridge, textured (cartridgeTexture)
// An unlit, transparent, double-sided quad material showing a sprite (impact marks, flash).
Material sprite(const std::string& spriteName, bool additive = false);

}  // namespace ws::content::cache
