#pragma once

#include <vector>

#include "core/Engine.h"
#include "puzzle/model/BlockEnums.h"

namespace com::Vantrel {

/// The picture of a box on the board, shown while its piece is placed.
class BlocksGridSpecialBlock final : public Component {
 public:
  struct Config {
    BlockType type = BlockType::None;
    int id = 0;  ///< of its piece
    Vec2 size{0};
    Vec2 sizeOffset{0};
    bool isLShape = false;
    float size6x7 = 0;
    Vec2 size8x9{1};  ///< the scale on boards wider than six cells
  };

  struct References {
    Handle<engine::Image> image;
    Handle<engine::AnimationStates> animator;
    std::vector<SpriteRef> sprites;
    Handle<SceneObject> fixedIndicator;
    /// A child that stays on the centre of the piece's cells however far the overlay is raised. May be empty.
    Handle<Transform> footprint;
  };

  Config& config() { return _config; }
  const Config& config() const { return _config; }
  References& references() { return _references; }

  void SetId(int id) { _config.id = id; }
  void SetSprite(SpriteRef sprite);
  /// Fits the picture to the cells of a board of that width.
  void SetConfig(int levelSize);

  /// Each puts the overlay over `centerPos`, the centre of its piece's cells.
  void SetInitialPosition(Vec3 centerPos, int gridWidth);
  void SetDroppedPosition(Vec3 centerPos);
  void SetHintedPosition(Vec3 centerPos, int gridWidth);

  void SetPlacedWithHint();
  void PlayAnim();
  void TurnOff();

 private:
  void OnCreate() override;

  void Init();
  void RaiseOver(Vec3 centerPos, float rise);

  Config _config;
  References _references;
};

}  // namespace com::Vantrel
