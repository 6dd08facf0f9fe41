#pragma once

#include <functional>
#include <vector>

#include "scene/SceneLayers.h"
#include "scene/assets/Assets.h"
#include "scene/kit/Kit.h"

namespace com::Vantrel {

struct Content;
struct LocalServices;

/// What a builder works with. No component is created before every builder has run and every link is set, so a
/// builder that refuses an asset leaves the player's save untouched. A template's recipe runs later, during play: read
/// its tuning before making it.
class SceneBuilder {
 public:
  SceneBuilder(SceneObject& root, const Assets& assets, Content& content, LocalServices& services)
      : layers(root), assets(assets), kit(assets), content(content), services(services), _root(root) {}

  const SceneLayers layers;
  const Assets& assets;
  const Kit kit;
  Content& content;
  LocalServices& services;

  /// Points each link at the scene's one component of its class, whichever builder adds that.
  template <class... T>
  void Link(Handle<T>&... links) {
    Later([this, &links...] { ((links = Only<T>()), ...); });
  }

  /// Runs when every builder has run, for links that `Link` cannot express.
  void Later(std::function<void()> step) { _laterSteps.push_back(std::move(step)); }

  /// The scene's one component of that class. Throws when there is none or more than one.
  template <class T>
  T& Only() const {
    const std::vector<T*> all = _root.FindAllBelow<T>();
    if (all.size() != 1) {
      throw std::logic_error(fmt::format("The scene has {} of {}, not one", all.size(), engine::TypeName<T>()));
    }
    return *all.front();
  }

  void Finish() {
    for (const auto& step : _laterSteps) step();
  }

 private:
  SceneObject& _root;
  std::vector<std::function<void()>> _laterSteps;
};

}  // namespace com::Vantrel
