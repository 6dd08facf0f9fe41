#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/tween/Curve.h"
#include "puzzle/model/BlockEnums.h"

namespace com::Vantrel {

class TransformMover;

/// Pops a picture of each cleared item up over its cell and flies it to the deposit point, which flashes.
class BlockGridItemDepositFx final : public Component {
 public:
  struct Config {
    engine::Curve depositFadeCurve = {};
    engine::Curve scaleCurve = {};
    float popDuration = 0;      ///< seconds
    float popStayDuration = 0;  ///< from the end of a pop to the start of its flight
    float delayBetweenPops = 0;

    BOOST_DESCRIBE_CLASS(Config, (), (depositFadeCurve, scaleCurve, popDuration, popStayDuration, delayBetweenPops), (),
                         ())
  };

  struct References {
    Handle<TransformMover> transformMover;
    Handle<Transform> end;
    Handle<engine::CanvasGroup> depositCanvasGroup;
    Template itemTemplate;
    /// A flight bends as far from its start as this point lies from the component, mirrored on the board's left half.
    Handle<Transform> rightOffsetPoint;
  };

  struct AnimationData {
    Vec2i coordinates{0};
    Vec3 startPoint{0};
    SpriteRef sprite = nullptr;
  };

  /// The operations that take an orientation into account throw on one that is neither horizontal nor vertical.
  struct AnimationDataLine {
    std::vector<AnimationData> animationDataList;
    Vec2i gridSize{0};
    Orientation orientation = Orientation::Horizontal;

    int lineSize() const;
    const AnimationData& firstItemData() const { return animationDataList.at(0); }
    const AnimationData& lastItemData() const { return animationDataList.at(animationDataList.size() - 1); }
    int GetDistanceFromCenter(const AnimationData& item, Orientation along) const;
    /// The first item at that position along the line, or null.
    const AnimationData* FindItem(int position) const;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const References& references() const { return _references; }

  /// Lines without items are skipped.
  void Animate(std::vector<AnimationDataLine> lines);

 private:
  struct Flight {
    std::vector<Vec3> path;
    float normalizedDistance;
  };

  /// Returns the seconds by which the line holds back the next one.
  float AnimateLine(const AnimationDataLine& line, float startTime, float largestDistance);
  Flight PlanFlight(const AnimationData& item, const AnimationDataLine& line, float largestDistance) const;
  Vec3 BendOffset(int distanceFromCenter) const;
  void Pop(const AnimationData& item, float delay, Flight flight);
  void Fly(SceneObject& picture, const Flight& flight);
  void FlashDeposit();

  Config _config;
  References _references;
};

namespace BlockGridItemDepositFxExtensions {

struct DistanceRange {
  float min;
  float max;
};

/// From the items' start points to the deposit point. Without items, `min` is the largest float and `max` the lowest.
DistanceRange CalculateDistanceRangeToEndpoint(const BlockGridItemDepositFx& depositFx,
                                               const std::vector<BlockGridItemDepositFx::AnimationDataLine>& lines);

}  // namespace BlockGridItemDepositFxExtensions
}  // namespace com::Vantrel
