/*
 * Lets a test sit out or close a rewarded video: the helpers first make sure that one is on
 * screen, then step the game until its screen is inactive again.
 */
#include "support/Videos.h"

#include "ads/VideoCard.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "support/HeadlessGame.h"

namespace support {
namespace {

using com::Vantrel::VideoCard;

void WaitForVideo() {
  // The step comes before the check, so a request made just before the call has a frame to take
  // effect.
  Step();
  if (!IsVideoPlaying()) throw std::runtime_error("No video is playing");
}

void WaitForItsEnd() {
  if (!StepUntil([] { return !IsVideoPlaying(); })) throw std::runtime_error("The video does not end");
}

}  // namespace

bool IsVideoPlaying() { return HeadlessGame::Find<VideoCard>().references().screen->object().IsActive(); }

void WatchVideo() {
  WaitForVideo();
  WaitForItsEnd();
}

void SkipVideo() {
  WaitForVideo();
  HeadlessGame::Click(*HeadlessGame::Find<VideoCard>().references().closeButton);
  WaitForItsEnd();
}

}  // namespace support
