#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Fwd.h"

namespace engine {

/// Every picture of the game, by name ("icons/coin").
class SpriteLibrary {
 public:
  using Sprites = std::map<std::string, SpriteRef, std::less<>>;

  explicit SpriteLibrary(Sprites sprites = {}) : _sprites(std::move(sprites)) {}

  /// Null when there is no such picture.
  SpriteRef Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
  }

  const Sprites& all() const { return _sprites; }

 private:
  Sprites _sprites;
};

}  // namespace engine
