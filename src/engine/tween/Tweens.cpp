/*
 * Makes tweens, hands them to the running game's player and controls them as a group. Each maker
 * gives `Play` a function that runs when the tween starts: it reads the start value and returns
 * the motion that writes each eased value. Delays and sequences are timelines without a motion.
 * Killing only marks a timeline, and the player drops it in its next step.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Path.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenPlayer.h"

namespace engine::Tweens {
namespace {

TweenPlayer& Player() { return Runtime::Current().tweens(); }

std::weak_ptr<Timeline> Play(const Tracked& target, float seconds, Timeline::MotionMaker makeMotion) {
  const auto timeline = std::make_shared<Timeline>(target, seconds, std::move(makeMotion));
  Player().Add(timeline);
  // The player keeps the owning pointer; the caller gets a weak one.
  return timeline;
}

/// A tween from what `read` gives when it starts, to `end`. It dies with its target, so both may refer to that.
template <class T, class Read, class Write>
Tween Blend(const Tracked& target, T end, float seconds, Read read, Write write) {
  // The outer function runs once, at the start, and the inner one at each step. `glm::mix`
  // extrapolates, so a back ease at 1.1 takes a blend from 0 to 10 on to 11.
  return Tween(Play(target, seconds,
                    [=] { return [=, start = read()](float progress) { write(glm::mix(start, end, progress)); }; }));
}

Tween BlendField(const Tracked& target, float& field, float end, float seconds) {
  return Blend(
      target, end, seconds, [&field] { return field; }, [&field](float value) { field = value; });
}

/// The offsets that a shake visits, from rest to rest.
std::vector<Vec2> PlanSwings(float seconds, const Shake& shake) {
  // Counts the moves between offsets: 10 per second for 0.5 seconds give 5 moves, so 4 swings
  // between the two rests. The minimum of 2 leaves even the shortest shake one swing.
  const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
  std::vector<Vec2> offsets{Vec2(0)};
  float angle = Random().Float(0, 360);
  for (int i = 0; i < count - 1; ++i) {
    // With 5 moves and a strength of 1, a fading shake reaches 1, 0.8, 0.6 and 0.4.
    const float reach = shake.strength * (shake.fadesOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1);
    offsets.push_back(reach * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))));
    angle += 180 + Random().Float(-shake.randomness, shake.randomness);
  }
  offsets.emplace_back(0);
  return offsets;
}

Vec2 SwingAt(const std::vector<Vec2>& offsets, float progress) {
  const float position = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
  // At progress 1 the position is the last index, which has no successor. Of 6 offsets, index 4 is
  // then used with a full blend to offset 5.
  const std::size_t index = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
  return glm::mix(offsets[index], offsets[index + 1], Evaluate(Ease::InOutSine, position - static_cast<float>(index)));
}

template <class Matches>
void KillWhere(Matches matches) {
  // `Kill` only sets a flag, so the list does not change while it is walked.
  for (const auto& timeline : Player().timelines()) {
    if (matches(*timeline)) timeline->Kill();
  }
}

void SetAllPaused(bool paused) {
  for (const auto& timeline : Player().timelines()) timeline->isPaused = paused;
}

}  // namespace

Tween Move(Transform& transform, Vec3 worldPosition, float seconds) {
  return Blend(
      transform, worldPosition, seconds, [&transform] { return transform.position(); },
      [&transform](Vec3 position) { transform.SetPosition(position); });
}

Tween MoveX(Transform& transform, float worldX, float seconds) {
  return Blend(
      transform, worldX, seconds, [&transform] { return transform.position().x; },
      [&transform](float x) {
        // Reads y and z anew at each step, so other code may move the transform along them
        // meanwhile.
        transform.SetPosition({x, transform.position().y, transform.position().z});
      });
}

Tween MoveAnchored(Transform& transform, Vec2 position, float seconds) {
  return Blend(
      transform, position, seconds, [&transform] { return transform.anchoredPosition(); },
      [&transform](Vec2 value) { transform.SetAnchoredPosition(value); });
}

Tween MoveAnchoredY(Transform& transform, float y, float seconds) {
  return Blend(
      transform, y, seconds, [&transform] { return transform.anchoredPosition().y; },
      [&transform](float value) {
        transform.SetAnchoredPosition({transform.anchoredPosition().x, value});
      });
}

Tween MoveAlong(Transform& transform, std::vector<Vec3> points, float seconds, int samplesPerSegment) {
  return Tween(Play(transform, seconds, [&transform, points = std::move(points), samplesPerSegment]() mutable {
    // Read at the start, after any delay, so the curve begins where the transform is by then.
    points.insert(points.begin(), transform.position());
    return [&transform, path = Path(std::move(points), samplesPerSegment)](float progress) {
      transform.SetPosition(path.At(progress));
    };
  }));
}

Tween Scale(Transform& transform, Vec3 scale, float seconds) {
  return Blend(
      transform, scale, seconds, [&transform] { return transform.localScale(); },
      [&transform](Vec3 value) { transform.SetLocalScale(value); });
}

Tween Turn(Transform& transform, float degrees, float seconds) {
  const auto nearestStart = [&transform, degrees] {
    // `std::remainder` gives the signed turn of at most 180 degrees. From 350 to 10 it gives 20,
    // so the blend runs from -10 to 10 instead of back through 180.
    return degrees - std::remainder(degrees - transform.angle(), 360.0f);
  };
  return Blend(transform, degrees, seconds, nearestStart, [&transform](float angle) { transform.SetAngle(angle); });
}

// The shake adds to the position instead of setting it, so two that overlap still end where the first began.
Tween ShakePosition(Transform& transform, float seconds, Shake shake) {
  const auto makeMotion = [&transform, seconds, shake] {
    return [&transform, offsets = PlanSwings(seconds, shake), applied = Vec2(0)](float progress) mutable {
      const Vec2 offset = SwingAt(offsets, progress);
      // `std::exchange` gives the offset of the step before, so only the difference is added.
      // Offsets 0, 3, -2 and 0 add 3, -5 and 2, which sum to zero.
      transform.SetAnchoredPosition(transform.anchoredPosition() + (offset - std::exchange(applied, offset)));
    };
  };
  // `SwingAt` already eases each swing; the default `OutQuad` would also crowd the swings towards
  // the start.
  return Tween(Play(transform, seconds, makeMotion)).SetEase(Ease::Linear);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) { return BlendField(group, group.alpha, alpha, seconds); }

Tween Fade(Image& image, float alpha, float seconds) { return BlendField(image, image.color.a, alpha, seconds); }

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Blend(
      owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween DelayedCall(const Tracked& owner, float seconds, Tween::Call call) {
  // As a delay, so that the game may rest until it is over.
  return Tween(Play(owner, 0, nullptr)).SetDelay(seconds).OnComplete(owner, std::move(call));
}

Sequence MakeSequence(const Tracked& owner) { return Sequence(Play(owner, 0, nullptr)); }

bool IsTweening(const Tracked& target) {
  // A part is passed over because its sequence answers for it through `Moves`.
  return std::ranges::any_of(Player().timelines(), [&](const auto& timeline) {
    return timeline->IsAlive() && !timeline->IsPart() && timeline->Moves(target);
  });
}

void Kill(const Tracked& target) {
  // A sequence is killed whole even if just one of its parts moves the target.
  KillWhere([&](const Timeline& timeline) { return timeline.Moves(target); });
}

void KillById(std::string_view id) {
  KillWhere([&](const Timeline& timeline) { return timeline.id == id; });
}

void KillAll() {
  // Marked before the event is raised, so the tweens that its handlers make survive.
  KillWhere([](const Timeline&) { return true; });
  Player().RaiseAllKilled();
}

void PauseAll() { SetAllPaused(true); }
void PlayAll() { SetAllPaused(false); }

const Event<>& AllKilled() { return Player().allKilled(); }

}  // namespace engine::Tweens
