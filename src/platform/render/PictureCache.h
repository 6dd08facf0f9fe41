#pragma once

#include <memory>
#include <vector>

#include "engine/Fwd.h"
#include "platform/render/FrameCache.h"
#include "platform/render/LoadBudget.h"
#include "platform/render/Painter.h"

namespace platform {

class GameData;

/// Holds of each picture the copy that suits its size on the screen.
class PictureCache final {
 public:
  PictureCache(const Painter& painter, const GameData& data, LoadBudget& budget);

  void BeginFrame(float pixelsPerUnit);
  /// `scale` is the sprite's own on the canvas. Null when its file cannot be read.
  const Texture* Get(const engine::Sprite& sprite, float scale);
  /// Which copy `Get` gives at that scale, when it has it: two scales that give the same copy draw the same pixels.
  int HalvingsOf(const engine::Sprite& sprite, float scale) const;
  void EndFrame();

  /// Spends what is left of the budget on pictures that have not been asked for yet, the largest first.
  void Preload();

 private:
  /// One copy of a picture, or none when its file cannot be read.
  struct Copy {
    std::unique_ptr<Texture> texture;

    std::size_t bytes() const { return texture ? texture->bytes() : 0; }
  };
  using Cache = FrameCache<std::pair<const engine::Sprite*, int>, Copy>;

  void StartOver(int windowHalvings);
  Cache& CacheOf(const engine::Sprite& sprite);
  const Texture* StandIn(const engine::Sprite& sprite);
  const Texture* Load(const engine::Sprite& sprite, int halvings);

  const Painter& _painter;
  const GameData& _data;
  LoadBudget& _budget;
  float _pixelsPerUnit = 1;
  int _windowHalvings = -1;
  // The large pictures of play are kept apart, so that the many small ones never push them out: they load slowly.
  Cache _kept;
  Cache _passing;
  std::vector<const engine::Sprite*> _toPreload;  // the next one last
};

}  // namespace platform
