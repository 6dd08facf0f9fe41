#pragma once

#include "core/bus/GameMessage.h"
#include "puzzle/model/Identity.h"

namespace com::Vantrel {

/// The player has paid, or watched a video, to play on.
struct ReviveFromRetryPopup final : Message<ReviveFromRetryPopup> {
  enum class ReviveType { purchased, fromAd };
  BOOST_DESCRIBE_NESTED_ENUM(ReviveType, purchased, fromAd)

  explicit ReviveFromRetryPopup(ReviveType type = ReviveType::purchased) : reviveType(type) {}

  ReviveType reviveType;
  BOOST_DESCRIBE_CLASS(ReviveFromRetryPopup, (), (reviveType), (), ())
};

struct ReviveNotPurchased final : Message<ReviveNotPurchased> {};

/// Publishing it pauses or resumes every tween.
struct PauseToggledMessage final : Message<PauseToggledMessage> {
  explicit PauseToggledMessage(bool paused = false) : isPaused(paused) {}

  void OnPublished() const override;

  bool isPaused;
  BOOST_DESCRIBE_CLASS(PauseToggledMessage, (), (isPaused), (), ())
};

struct GameWinMessage final : Message<GameWinMessage> {};

/// Every man-hole is closed, so the board may arrive.
struct ResetLevelMessage final : Message<ResetLevelMessage> {
  explicit ResetLevelMessage(IdentityRef level = nullptr) : identity(std::move(level)) {}

  IdentityRef identity;
  BOOST_DESCRIBE_CLASS(ResetLevelMessage, (), (identity), (), ())
};

namespace PauseTracker {
/// What the latest `PauseToggledMessage` of this game said.
inline bool isPaused = false;
}  // namespace PauseTracker

}  // namespace com::Vantrel
