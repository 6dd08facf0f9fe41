/*
 * Plays the deposit of cleared items as a chain of timed tweens. Animate orders the lines and
 * schedules their pops in one go, each with its own delay; from there the callbacks carry on, from
 * pop to flight to flash. Paths and relative distances are worked out up front and kept by value,
 * because the lines are gone by the time the callbacks run.
 */
#include "ui/board/effects/BlockGridItemDepositFx.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/CustomDebug.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/board/effects/TransformMover.h"
#include "ui/widgets/Geometry.h"

namespace com::Vantrel {
namespace {

using Item = BlockGridItemDepositFx::AnimationData;
using Line = BlockGridItemDepositFx::AnimationDataLine;

constexpr float kFlashSeconds = 0.5f;

int Along(Orientation orientation, Vec2i vector) {
  if (orientation == Orientation::Horizontal) return vector.x;
  if (orientation == Orientation::Vertical) return vector.y;
  throw std::out_of_range("orientation");
}

// Every line must hold an item, since the line order reads its first one. Within a line larger y
// comes first, then smaller x: (1, 2), (4, 3), (0, 3) becomes (0, 3), (4, 3), (1, 2). Lines then
// go by rising y, then x, of that first item.
void SortForPopping(std::vector<Line>& lines) {
  for (Line& line : lines) {
    std::ranges::stable_sort(line.animationDataList, {},
                             [](const Item& item) { return std::pair(-item.coordinates.y, item.coordinates.x); });
  }
  std::ranges::stable_sort(lines, {}, [](const Line& line) {
    const Vec2i first = line.firstItemData().coordinates;
    return std::pair(first.y, first.x);
  });
}

void LogOffset(int distanceFromCenter, Vec3 offset) {
  CustomDebug::Log(fmt::format("Distance from center: {0} + calculated offset: {1} , offset Magnitued: {2}",
                               distanceFromCenter, offset, glm::length(offset)));
}

}  // namespace

int Line::lineSize() const { return Along(orientation, gridSize); }

// The halving drops the remainder: on a board 8 or 9 wide the centre is 4, so x = 3 gives -1 and x
// = 4 gives 0.
int Line::GetDistanceFromCenter(const Item& item, Orientation along) const {
  return Along(along, item.coordinates - gridSize / 2);
}

const Item* Line::FindItem(int position) const {
  const auto found = std::ranges::find(animationDataList, position,
                                       [this](const Item& item) { return Along(orientation, item.coordinates); });
  return found == animationDataList.end() ? nullptr : &*found;
}

void BlockGridItemDepositFx::Animate(std::vector<Line> lines) {
  std::erase_if(lines, [](const Line& line) { return line.animationDataList.empty(); });
  // Taken over all lines, so that distances compare across the whole run. With no items left it is
  // the lowest float, but then no line is animated.
  const float largestDistance = BlockGridItemDepositFxExtensions::CalculateDistanceRangeToEndpoint(*this, lines).max;
  SortForPopping(lines);
  float time = 0;
  for (const Line& line : lines) time += AnimateLine(line, time, largestDistance);
}

float BlockGridItemDepositFx::AnimateLine(const Line& line, float startTime, float largestDistance) {
  const int size = line.lineSize();
  float offset = 0;
  for (int position = 0; position < size; ++position) {
    const Item* item = line.FindItem(position);
    if (item) Pop(*item, startTime + offset, PlanFlight(*item, line, largestDistance));
    // Empty positions take up time too, while the first and last add none: with 5 positions and a
    // delay of 0.1 the pops start at 0, 0, 0.1, 0.2 and 0.3, and the next line starts 0.3 after
    // this one.
    if (position != 0 && position < size - 1) offset += _config.delayBetweenPops;
  }
  return offset;
}

BlockGridItemDepositFx::Flight BlockGridItemDepositFx::PlanFlight(const Item& item, const Line& line,
                                                                  float largestDistance) const {
  const Vec3 end = _references.end->position();
  const Vec3 bend = item.startPoint + BendOffset(line.GetDistanceFromCenter(item, Orientation::Horizontal));
  // The farthest item gets 1, and one at half its distance 0.5. The check avoids dividing by zero
  // when all items start at the end point.
  return {.path = {item.startPoint, bend, end},
          .normalizedDistance = largestDistance > 0 ? glm::distance(item.startPoint, end) / largestDistance : 0};
}

Vec3 BlockGridItemDepositFx::BendOffset(int distanceFromCenter) const {
  const Vec3 right = transform().rotation() * Vec3(1, 0, 0);
  Vec3 offset = _references.rightOffsetPoint->position() - transform().position();
  LogOffset(distanceFromCenter, offset);
  // The centre column, at 0, keeps the unmirrored bend.
  if (distanceFromCenter < 0) offset = Vector3Extensions::MirrorPoint(offset, Vec3(0), right);
  LogOffset(distanceFromCenter, offset);
  return offset;
}

void BlockGridItemDepositFx::Pop(const Item& item, float delay, Flight flight) {
  SceneObject& picture = _references.itemTemplate.Instantiate(object(), item.startPoint);
  picture.Get<engine::Image>().sprite = item.sprite;
  picture.SetActive(true);
  // Zero scale hides the picture during its delay, as it is already active.
  picture.transform().SetLocalScale(Vec3(0));
  engine::Tweens::Scale(picture.transform(), Vec3(1), _config.popDuration)
      .SetEase(_config.scaleCurve)
      .SetDelay(delay)
      .OnComplete(picture, [this, &picture, flight = std::move(flight)] { Fly(picture, flight); });
}

void BlockGridItemDepositFx::Fly(SceneObject& picture, const Flight& flight) {
  const float seconds = _references.transformMover->MoveTransform(picture.transform(), flight.path,
                                                                  flight.normalizedDistance, _config.popStayDuration);
  engine::Tweens::DelayedCall(picture, seconds, [this, &picture] {
    picture.SetActive(false);
    FlashDeposit();
  });
}

void BlockGridItemDepositFx::FlashDeposit() {
  engine::CanvasGroup& group = *_references.depositCanvasGroup;
  // Items landing during a flash share it, so a quick series does not restart it from zero alpha.
  if (engine::Tweens::IsTweening(group)) return;
  group.alpha = 0;
  engine::Tweens::Fade(group, 1, kFlashSeconds).SetEase(_config.depositFadeCurve);
}

namespace BlockGridItemDepositFxExtensions {

DistanceRange CalculateDistanceRangeToEndpoint(const BlockGridItemDepositFx& depositFx,
                                               const std::vector<Line>& lines) {
  // The bounds start reversed, so the first distance replaces both.
  DistanceRange range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (const Line& line : lines) {
    for (const Item& item : line.animationDataList) {
      const float distance = glm::distance(item.startPoint, depositFx.references().end->position());
      range = {std::min(range.min, distance), std::max(range.max, distance)};
    }
  }
  return range;
}

}  // namespace BlockGridItemDepositFxExtensions
}  // namespace com::Vantrel
