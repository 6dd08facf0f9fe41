/*
 * Scales the overlay picture to the board, raises it over its cells and switches its indicator.
 * The three position methods differ only in how they choose the rise, and all pass it to
 * RaiseOver(), which moves the footprint the opposite way. That counter-move depends on the
 * current scale, so SetConfig() has to run before a position is set.
 */
#include "mechanics/boxes/BlocksGridSpecialBlock.h"

#include "engine/animation/AnimationStates.h"
#include "engine/canvas/Image.h"
#include "puzzle/model/BoardMetrics.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kNarrowBoardScale{0.88f, 0.87f};
constexpr Vec2 kMediumBoardScale{0.72f, 0.71f};

/// How far an overlay stands above the centre of its cells.
struct Rise {
  float lShape;
  float other;

  float For(bool isLShape) const { return isLShape ? lShape : other; }
};
constexpr Rise kDropRise{11.75f, 13.75f};
constexpr Rise kWideBoardRise{15, 16.5f};
constexpr ByBoardWidth<Rise> kInitialRise{kDropRise, kWideBoardRise, kWideBoardRise};
constexpr ByBoardWidth<float> kHintRise{10, 17, 17};

}  // namespace

void BlocksGridSpecialBlock::OnCreate() {
  // An animator that was assigned beforehand is kept; the search only fills an empty reference.
  if (!_references.animator) _references.animator = object().Find<engine::AnimationStates>();
  Init();
}

void BlocksGridSpecialBlock::Init() { _references.fixedIndicator->SetActive(false); }

void BlocksGridSpecialBlock::SetSprite(SpriteRef sprite) { _references.image->sprite = std::move(sprite); }

void BlocksGridSpecialBlock::SetConfig(int levelSize) {
  _references.image->SetNativeSize();
  // Only the last of the three scales comes from the config, so only there can one box differ from
  // another.
  const ByBoardWidth<Vec2> scale{kNarrowBoardScale, kMediumBoardScale, _config.size8x9};
  transform().SetLocalScale(Vec3(scale.For(levelSize), 0));
}

void BlocksGridSpecialBlock::SetInitialPosition(Vec3 centerPos, int gridWidth) {
  RaiseOver(centerPos, kInitialRise.For(gridWidth).For(_config.isLShape));
}

void BlocksGridSpecialBlock::SetDroppedPosition(Vec3 centerPos) {
  // Takes no board width: the rise is 11.75 for an L shape and 13.75 for other shapes on every
  // board.
  RaiseOver(centerPos, kDropRise.For(_config.isLShape));
}

void BlocksGridSpecialBlock::SetHintedPosition(Vec3 centerPos, int gridWidth) {
  RaiseOver(centerPos, kHintRise.For(gridWidth));
}

void BlocksGridSpecialBlock::RaiseOver(Vec3 centerPos, float rise) {
  transform().SetLocalPosition(centerPos + Vec3(0, rise, 0));
  // The parent's scale also applies to the child's offset, hence the division. A rise of 13.75 at
  // a scale of 0.87 gives about -15.8, which the scale turns back into -13.75. The y scale must
  // not be zero.
  if (_references.footprint) _references.footprint->SetAnchoredPosition({0, -rise / transform().localScale().y});
}

void BlocksGridSpecialBlock::SetPlacedWithHint() { _references.fixedIndicator->SetActive(true); }

void BlocksGridSpecialBlock::PlayAnim() { _references.animator->Play("Bounce"); }

void BlocksGridSpecialBlock::TurnOff() {
  Init();  // a later hint can push a sealed box out, and it comes back as an ordinary one
  object().SetActive(false);
}

}  // namespace com::Vantrel
