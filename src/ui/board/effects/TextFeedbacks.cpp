/*
 * Shows a banner for two or more cleared lines by chaining tweens on one image. ShowFeedback picks
 * the sprite, enables the image and sets off a fade and a move; the end of the move calls
 * HideFeedback, which fades the image out and then disables it.
 */
#include "ui/board/effects/TextFeedbacks.h"

#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"

namespace com::Vantrel {
namespace {

constexpr int kGoodLineCount = 2;
constexpr int kGreatLineCount = 3;
constexpr int kExcellentLineCount = 4;

}  // namespace

void TextFeedbacks::ShowFeedback(int lineClearCount) {
  if (lineClearCount < kGoodLineCount) return;
  SwapSprite(lineClearCount);
  image().SetEnabled(true);
  // Puts the image back at its anchor when the fade starts, since the last showing left it at
  // feedbackMoveToPosition.
  engine::Tweens::Fade(image(), 1, _config.feedbackFadeDuration).OnStart(*this, [this] {
    image().transform().SetAnchoredPosition(Vec2(0));
  });
  engine::Tweens::MoveAnchored(image().transform(), _config.feedbackMoveToPosition, _config.feedbackMoveDuration)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete(*this, [this] { HideFeedback(); });
}

void TextFeedbacks::HideFeedback() {
  engine::Tweens::Fade(image(), 0, _config.feedbackFadeDuration).OnComplete(*this, [this] {
    image().SetEnabled(false);
  });
}

void TextFeedbacks::SwapSprite(int lineClearCount) {
  if (lineClearCount == kGoodLineCount) image().sprite = _config.text_good;
  if (lineClearCount == kGreatLineCount) image().sprite = _config.text_great;
  if (lineClearCount == kExcellentLineCount) image().sprite = _config.text_excellent;
}

void TextFeedbacks::OnCreate() { image().SetEnabled(false); }

}  // namespace com::Vantrel
