/*
 * Hands a shared, constant recipe to the parent's AddChild; name() goes through recipe() too, so
 * an empty template throws before the parent is touched.
 */
#include "engine/scene/Template.h"

#include "engine/base/Errors.h"

namespace engine {

Template::Template(std::string name, SceneObject::Builder build)
    : _recipe(std::make_shared<const Recipe>(std::move(name), std::move(build))) {}

SceneObject& Template::Instantiate(SceneObject& parent) const { return parent.AddChild(name(), recipe().build); }

SceneObject& Template::Instantiate(SceneObject& parent, Vec3 position, Quat rotation) const {
  return parent.AddChild(name(), [&](SceneObject& instance) {
    // The recipe runs first, so the placement given here wins over its own.
    recipe().build(instance);
    instance.transform().SetPosition(position).SetRotation(rotation);
  });
}

const Template::Recipe& Template::recipe() const {
  if (!_recipe) throw EmptyHandleError("Used a template that is not set");
  return *_recipe;
}

}  // namespace engine
