#pragma once

// For after a button has asked for a rewarded video. Both step until the video is gone and the game runs again, and
// throw a `std::runtime_error` when none is playing.
namespace support {

bool IsVideoPlaying();

/// Sits it out, which earns the reward.
void WatchVideo();
/// Presses its close button.
void SkipVideo();

}  // namespace support
