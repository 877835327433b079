/*
 * Implements the shared material handle: reads through an empty handle return defaults, and the
 * first write allocates the data through edit(). Parameters live in maps keyed by name, and a
 * lookup that misses returns the caller's fallback.
 */
#include "platform/render/Material.h"

#include "platform/render/Sprites.h"

namespace ws {

Material::Material(ShaderKind kind, Vec4 color) : data_(std::make_shared<MaterialData>()) {
  data_->shader = kind;
  data_->color = color;
}

Material Material::clone() const {
  Material m;
  // Copies the parameters but shares the textureImage pixels; cloning an empty material yields
  // another empty one.
  if (data_) m.data_ = std::make_shared<MaterialData>(*data_);
  return m;
}

MaterialData& Material::edit() {
  // Handles copied while this one was still empty stay empty, since sharing starts only once the
  // data exists.
  if (!data_) data_ = std::make_shared<MaterialData>();
  return *data_;
}

const std::string& Material::name() const {
  // A static string gives the returned reference something lasting to point to when there is no
  // data.
  static const std::string kEmpty;
  return data_ ? data_->name : kEmpty;
}

const std::string& Material::texture() const {
  static const std::string kEmpty;
  return data_ ? data_->texture : kEmpty;
}

float Material::getFloat(const std::string& n, float fallback) const {
  if (!data_) return fallback;
  auto it = data_->floats.find(n);
  return it == data_->floats.end() ? fallback : it->second;
}

bool Material::hasFloat(const std::string& n) const { return data_ && data_->floats.count(n) > 0; }

Vec4 Material::getVector(const std::string& n, Vec4 fallback) const {
  if (!data_) return fallback;
  auto it = data_->vectors.find(n);
  return it == data_->vectors.end() ? fallback : it->second;
}

bool Material::hasVector(const std::string& n) const { return data_ && data_->vectors.count(n) > 0; }

ImagePtr Material::resolveTexture() const {
  if (!data_) return nullptr;
  if (data_->textureImage) return data_->textureImage;
  if (data_->texture.empty()) return nullptr;
  return Sprites::get(data_->texture);
}

}  // namespace ws
