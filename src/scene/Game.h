#pragma once

#include <filesystem>

#include "engine/Runtime.h"
#include "scene/assets/Assets.h"
#include "scene/assets/Content.h"

namespace com::Vantrel {

struct LocalServices;

/// One run of Snugload, without a window: its assets, its scene, and the runtime that steps it.
class Game final {
 public:
  /// Changes the content before the scene is built from it.
  using ContentEdit = std::function<void(Content&, const Assets&)>;

  /// Throws an `AssetError`, before anything has touched the store, when an asset is missing or malformed.
  Game(const engine::Host& host, LocalServices& services, const std::filesystem::path& dataFolder,
       const ContentEdit& editContent = {});

  engine::Runtime& runtime() { return _runtime; }
  const Assets& assets() const { return _assets; }
  const Content& content() const { return _content; }

 private:
  Assets _assets;
  Content _content;
  engine::Runtime _runtime;
};

}  // namespace com::Vantrel
