#pragma once
// Materials: how a mesh is shaded. A Material is a shared reference, as scenes hand one
// material to many renderers and a change (a sky's "_Rotation") must reach all of them;
// clone() makes an independent copy.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/ImageData.h"

namespace ws {

enum class ShaderKind {
  Standard,    // lit: ambient + sun, vertex colour x colour x texture; with "_Glossiness" a
               // highlight, the vertex colour alpha its gloss (opaque materials only)
  Unlit,       // colour only, still fogged
  Vegetation,  // lit, sways with the wind globals by vertex colour alpha (which is not opacity)
  Terrain,     // lit ground, vertex colours, optional tiling detail texture
  Water,       // lit, partly transparent, gently moving highlights
  Sky,         // drawn behind everything, centred on the camera, turned by "_Rotation"
};

// Which set of scenery globals (snow, wind) a material reads.
enum class SceneryGroup { None, Tree, Grass, Props };

struct MaterialData {
  std::string name;
  ShaderKind shader = ShaderKind::Standard;
  SceneryGroup scenery = SceneryGroup::None;
  Vec4 color{1.0f};
  std::string texture;    // sprite name, looked up in Sprites when drawn
  ImagePtr textureImage;  // a texture given directly wins over the name
  bool transparent = false;
  bool doubleSided = false;
  int renderQueue = 0;  // transparent materials: higher draws later
  std::map<std::string, float> floats;
  std::map<std::string, Vec4> vectors;
};

class Material {
 public:
  Material() = default;  // empty until something is set
  explicit Material(ShaderKind kind, Vec4 color = Vec4(1.0f));
  static Material unlit(Vec4 color) { return Material(ShaderKind::Unlit, color); }

  bool valid() const { return data_ != nullptr; }
  explicit operator bool() const { return valid(); }
  Material clone() const;
  // Identity: two materials are the same when they share their data.
  bool operator==(const Material& o) const { return data_ == o.data_; }
  const MaterialData* data() const { return data_.get(); }
  MaterialData& edit();  // creates the data when empty

  const std::string& name() const;
  void setName(const std::string& n) { edit().name = n; }
  ShaderKind shader() const { return data_ ? data_->shader : ShaderKind::Standard; }
  void setShader(ShaderKind k) { edit().shader = k; }
  SceneryGroup scenery() const { return data_ ? data_->scenery : SceneryGroup::None; }
  void setScenery(SceneryGroup g) { edit().scenery = g; }
  bool lit() const { return shader() != ShaderKind::Unlit && shader() != ShaderKind::Sky; }
  Vec4 color() const { return data_ ? data_->color : Vec4(1.0f); }
  void setColor(Vec4 c) { edit().color = c; }
  const std::string& texture() const;
  void setTexture(const std::string& spriteName) { edit().texture = spriteName; }
  void setTexture(ImagePtr image) { edit().textureImage = std::move(image); }
  bool transparent() const { return data_ && data_->transparent; }
  void setTransparent(bool t) { edit().transparent = t; }
  bool doubleSided() const { return data_ && data_->doubleSided; }
  void setDoubleSided(bool d) { edit().doubleSided = d; }

  // Named parameters the shaders read ("_Rotation", "_Cutoff", "_HorizonColor", ...).
  void setFloat(const std::string& n, float v) { edit().floats[n] = v; }
  float getFloat(const std::string& n, float fallback = 0.0f) const;
  bool hasFloat(const std::string& n) const;
  void setVector(const std::string& n, Vec4 v) { edit().vectors[n] = v; }
  Vec4 getVector(const std::string& n, Vec4 fallback = Vec4(0.0f)) const;
  bool hasVector(const std::string& n) const;

  // The texture to sample, if any: the direct image, else the named sprite.
  ImagePtr resolveTexture() const;

 private:
  std::shared_ptr<MaterialData> data_;
};

}  // namespace ws
