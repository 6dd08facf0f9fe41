#pragma once

#include <string>
#include <vector>

#include "mechanics/manholes/ManHoleLid.h"

namespace com::Vantrel {

class AssetNode;
class Assets;

/// One entry of lid_sets.json. Positions are from the centre of the screen.
struct LidSetLayout {
  static constexpr Vec2 kSize{200};  ///< of a hole and of a lid
  static constexpr engine::Rect kPlayArea{{-400, -130}, {400, 630}};
  static constexpr int kNoHole = -1;

  struct Disc {
    int manholeId = 0;
    std::string color;
    Vec2 position{0};

    /// `kind` is "hole" or "lid".
    std::string Picture(std::string_view kind) const;
    engine::Rect rect() const { return engine::Rect::Around(position, kSize); }
    BOOST_DESCRIBE_CLASS(Disc, (), (manholeId, color, position), (), ())
  };

  struct Lid : Disc {
    LidType lidType = LidType::None;
    int pointsAt = kNoHole;  ///< the index of the hole that the tutorial hand leads this lid to
    BOOST_DESCRIBE_CLASS(Lid, (Disc), (lidType, pointsAt), (), ())
  };

  bool isColoredManhole = false;
  std::vector<Disc> manholes;
  std::vector<Lid> manholeLids;
  BOOST_DESCRIBE_CLASS(LidSetLayout, (), (isColoredManhole, manholes, manholeLids), (), ())
};

/// Refuses a set that could not be drawn or finished.
LidSetLayout ReadLidSetLayout(const AssetNode& node, const Assets& assets);

}  // namespace com::Vantrel
