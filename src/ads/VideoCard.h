#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class PlaceholderVideo;

/// Shows the placeholder video. It poses itself each frame, because tweens stand still while the video plays.
class VideoCard final : public Component {
 public:
  struct References {
    Handle<engine::CanvasGroup> screen;  ///< on a child object
    Handle<Transform> card;
    Handle<engine::Text> countdownText;
    Handle<engine::Image> countdownDial;
    Handle<engine::Button> closeButton;
  };

  explicit VideoCard(PlaceholderVideo& video) : _video(video) {}

  References& references() { return _references; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  bool IsMoving() const override;

  void ShowPresence(float presence);
  void ShowCountdown(float secondsLeft);

  PlaceholderVideo& _video;
  References _references;
};

}  // namespace com::Vantrel
