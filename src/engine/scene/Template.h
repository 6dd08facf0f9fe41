#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

/// A recipe for an object with its components and children. Copies stand for the same template; a default one is empty.
class Template {
 public:
  Template() = default;
  Template(std::string name, SceneObject::Builder build);

  explicit operator bool() const { return _recipe != nullptr; }
  const std::string& name() const { return recipe().name; }

  /// Builds an instance as the parent's last child, then creates and enables its components. Throws when empty.
  SceneObject& Instantiate(SceneObject& parent) const;
  /// The same, placed in the world before its components are created.
  SceneObject& Instantiate(SceneObject& parent, Vec3 position, Quat rotation = kNoRotation) const;

  auto operator<=>(const Template&) const = default;

 private:
  struct Recipe {
    std::string name;
    SceneObject::Builder build;
  };

  const Recipe& recipe() const;

  std::shared_ptr<const Recipe> _recipe;
};

}  // namespace engine
