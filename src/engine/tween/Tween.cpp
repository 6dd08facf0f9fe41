/*
 * Passes each call on to the `Timeline` behind a weak pointer, so a handle does not keep its tween
 * alive and the calls do nothing once it is gone. A sequence takes shared ownership of what is
 * added to it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"

namespace engine {
namespace {

// `type_identity_t` leaves the type to be deduced from the field alone, so callers can pass a
// braced `{owner, call}`.
template <class T>
void Set(const std::weak_ptr<Timeline>& link, T Timeline::*field, std::type_identity_t<T> value) {
  if (const auto timeline = link.lock()) (*timeline).*field = std::move(value);
}

}  // namespace

// A curve with keys still wins over this ease, since `Timeline::Seek` looks at the curve first.
Tween& Tween::SetEase(Ease ease, float overshoot) {
  Set(_timeline, &Timeline::ease, ease);
  Set(_timeline, &Timeline::overshoot, overshoot);
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  Set(_timeline, &Timeline::curve, std::move(curve));
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  Set(_timeline, &Timeline::delay, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
  // Compared after each finished loop, so 0 plays once, just as 1 does.
  Set(_timeline, &Timeline::loops, count);
  Set(_timeline, &Timeline::loopMode, mode);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  Set(_timeline, &Timeline::id, std::move(id));
  return *this;
}

Tween& Tween::OnStart(const Tracked& owner, Call call) {
  Set(_timeline, &Timeline::onStart, {owner, std::move(call)});
  return *this;
}

Tween& Tween::OnUpdate(const Tracked& owner, Call call) {
  Set(_timeline, &Timeline::onUpdate, {owner, std::move(call)});
  return *this;
}

Tween& Tween::OnStepComplete(const Tracked& owner, Call call) {
  Set(_timeline, &Timeline::onStepComplete, {owner, std::move(call)});
  return *this;
}

Tween& Tween::OnComplete(const Tracked& owner, Call call) {
  Set(_timeline, &Timeline::onComplete, {owner, std::move(call)});
  return *this;
}

bool Tween::IsActive() const {
  const auto timeline = _timeline.lock();
  // A killed timeline can still be locked until the player's step drops it, hence the second test.
  return timeline && timeline->IsAlive();
}

void Tween::Kill() {
  if (const auto timeline = _timeline.lock()) timeline->Kill();
}

Sequence& Sequence::Append(const Tween& tween) {
  // The part's delay and length are read now; changing its delay later does not move it.
  if (IsActive() && tween.IsActive()) _timeline.lock()->Append(tween._timeline.lock());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (IsActive() && tween.IsActive()) _timeline.lock()->Join(tween._timeline.lock());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!IsActive()) return *this;
  // Shares the sequence's target, so both die together. The local pointer keeps it alive until
  // `Append` takes it.
  const auto interval = std::make_shared<Timeline>(*_timeline.lock()->target(), seconds, nullptr);
  return Append(Tween(interval));
}

Sequence& Sequence::AppendCallback(const Tracked& owner, Call call) {
  const auto moment = std::make_shared<Timeline>(owner, 0.0f, nullptr);
  return Append(Tween(moment).OnComplete(owner, std::move(call)));
}

}  // namespace engine
