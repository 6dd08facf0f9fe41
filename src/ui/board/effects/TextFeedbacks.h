#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// The banner that praises clearing several lines at once.
class TextFeedbacks final : public Component {
 public:
  struct Config {
    Vec2 feedbackMoveToPosition{0};
    float feedbackMoveDuration = 0;  ///< seconds
    float feedbackFadeDuration = 0;
    SpriteRef text_good = nullptr;
    SpriteRef text_great = nullptr;
    SpriteRef text_excellent = nullptr;

    BOOST_DESCRIBE_CLASS(Config, (),
                         (feedbackMoveToPosition, feedbackMoveDuration, feedbackFadeDuration, text_good, text_great,
                          text_excellent),
                         (), ())
  };

  struct References {
    Handle<engine::Image> feedBackImage;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  /// Fades in, bounces up and hides again. A single line earns nothing.
  void ShowFeedback(int lineClearCount);
  void HideFeedback();
  /// Two, three and four lines each have their word. Any other count keeps the last one.
  void SwapSprite(int lineClearCount);

 private:
  void OnCreate() override;

  engine::Image& image() const { return *_references.feedBackImage; }

  Config _config;
  References _references;
};

}  // namespace com::Vantrel
