/*
 * Makes the template of a box as it stands on the board: a footprint that holds a picture and a
 * seal, and a bounce that stretches the footprint with both. The tuning, the seal's sprite and its
 * position are worked out once, when the template is made, and each box then uses the captured
 * results. The picture gets no sprite here.
 */
#include "scene/board/BoxOverlay.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/AnimationStates.h"
#include "engine/canvas/Image.h"
#include "puzzle/model/BoardMetrics.h"
#include "scene/assets/Amounts.h"
#include "scene/assets/Assets.h"
#include "scene/kit/Kit.h"

namespace com::Vantrel {
namespace {

constexpr Vec2 kPadding{40, 76};
/// A picture has more of its padding above its cells than below them.
constexpr Vec2 kPictureOffset{0, 18};
constexpr Vec2 kWideBoardScale{0.625f};
/// From a cell's centre to the middle of the box's top face.
constexpr Vec2 kSealOffset{0, 12};
constexpr Vec2 kSealSize{84};

struct Bounce {
  float duration = 0;
  engine::Curve width;
  engine::Curve height;
};

Bounce ReadBounce(const AssetNode& node) {
  const Bounce bounce{node["duration"].As<float>(), node["width"].As<engine::Curve>(),
                      node["height"].As<engine::Curve>()};
  // The duration is already taken above. It is read again only to have it checked.
  ReadPositive(node["duration"]);
  // The Rest state sets a scale of 1 as soon as the bounce is over, so a curve that ended at 1.05
  // would make the box jump.
  if (bounce.width.Evaluate(1) != 1 || bounce.height.Evaluate(1) != 1) node.Fail("must end at a width and height of 1");
  return bounce;
}

/// On the shape's own cell nearest to its centre, which itself may lie in a notch.
Vec2 SealPosition(const CellArray& shape) {
  std::vector<Vec2> offsets;
  for (const BlockData& cell : shape | std::views::filter(&BlockData::IsOccupied)) {
    // Rows count downwards but the canvas's y upwards, hence the negative height. In a shape of 3
    // by 2, cell (0,0) lies one cell left of the centre and half a cell above it.
    offsets.push_back((Vec2(cell.coordinates) - Vec2(shape.size() - 1) / 2.0f) *
                      Vec2(kBoxArtCellSize, -kBoxArtCellSize));
  }
  // The shape must have an occupied cell, since the minimum of an empty range is undefined. Of
  // cells equally near, the first in the array's order wins.
  return std::ranges::min(offsets, {}, [](Vec2 offset) { return glm::length(offset); }) + kSealOffset;
}

bool IsLShape(BlockType type) {
  return type == BlockType::Shape3_L_two || type == BlockType::Shape3_InvertedL_two ||
         type == BlockType::Shape4_L_three;
}

void AddBounce(SceneObject& root, Transform& body, const Bounce& bounce) {
  // The bounce is copied because the pose outlives this call.
  const auto pose = [&body, bounce](float progress) {
    body.SetLocalScale({bounce.width.Evaluate(progress), bounce.height.Evaluate(progress), 1});
  };
  root.Add<engine::AnimationStates>()
      .AddState({.name = "Rest", .pose = [&body](float) { body.SetLocalScale(Vec3(1)); }})
      .AddState({.name = "Bounce", .duration = bounce.duration, .pose = pose, .next = "Rest"});
}

}  // namespace

// The padding is added once for the whole picture and not for each cell.
Vec2 BoxPictureSize(Vec2i cells) { return Vec2(cells) * kBoxArtCellSize + kPadding; }

Template BoxOverlay(const Assets& assets, const std::string& name, const CellArray& shape, BlockType type) {
  const Bounce bounce = ReadBounce(assets.Tuning("boxes")["bounce"]);
  const SpriteRef seal = assets.Picture("boxes/sealed");
  return {name, [=, sealPosition = SealPosition(shape)](SceneObject& root) {
            SceneObject& footprint = AddGroup(root, "Footprint");
            auto& overlay = root.Add<BlocksGridSpecialBlock>();
            overlay.config() = {.type = type, .isLShape = IsLShape(type), .size8x9 = kWideBoardScale};
            overlay.references().footprint = footprint.transform();
            overlay.references().image = AddGroup(footprint, "Picture", kPictureOffset).Add<engine::Image>();
            overlay.references().fixedIndicator = AddGroup(footprint, "Seal", sealPosition, kSealSize);
            overlay.references().fixedIndicator->Add<engine::Image>(seal);
            AddBounce(root, footprint.transform(), bounce);
          }};
}

}  // namespace com::Vantrel
