/*
 * Poses the card from the video's state on each update: visibility first, then fade and scale,
 * then the countdown. The close button closes the video itself, and the card hides on an update
 * that finds it no longer showing.
 */
#include "ads/VideoCard.h"

#include <cmath>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Ease.h"
#include "services/ads/PlaceholderVideo.h"

namespace com::Vantrel {
namespace {

constexpr float kCardStartScale = 0.7f;

}  // namespace

void VideoCard::OnCreate() {
  _references.closeButton->onClick().Subscribe(*this, [this] { _video.Close(); });
}

void VideoCard::OnUpdate() {
  _references.screen->object().SetActive(_video.IsShowing());
  if (!_video.IsShowing()) return;
  ShowPresence(_video.presence());
  ShowCountdown(_video.secondsLeft());
}

bool VideoCard::IsMoving() const { return _video.IsShowing(); }

void VideoCard::ShowPresence(float presence) {
  _references.screen->alpha = Evaluate(engine::Ease::OutQuad, presence);
  // OutBack overshoots its end and lerp extrapolates, so the scale grows from 0.7 to a little
  // above 1 before it settles there.
  _references.card->SetLocalScale(Vec3(std::lerp(kCardStartScale, 1.0f, Evaluate(engine::Ease::OutBack, presence))));
}

void VideoCard::ShowCountdown(float secondsLeft) {
  // Rounded up, so 2.1 seconds left read as 3 and zero appears only at the end.
  _references.countdownText->SetText(fmt::format("{}", std::ceil(secondsLeft)));
  _references.countdownDial->fillAmount = 1 - secondsLeft / PlaceholderVideo::kSeconds;
}

}  // namespace com::Vantrel
