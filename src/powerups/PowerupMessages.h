/*
 * Defines the messages by which power-ups, their controller and their buttons talk without holding
 * each other. A status message goes to the power-up, which stores it, and to its button, which
 * redraws. Used and not-in-use messages mark the two ends of a use. Each message carries the
 * identity concerned, and receivers compare it with their own because the bus delivers to all
 * handlers of a type.
 */
#pragma once

#include <functional>

#include "core/bus/GameMessage.h"
#include "puzzle/model/Identity.h"

namespace com::Vantrel {

// Sets whether one power-up may be used. It says nothing about stock or lock.
struct OnPowerupUsageStatusChanged final : Message<OnPowerupUsageStatusChanged> {
  explicit OnPowerupUsageStatusChanged(IdentityRef powerupId = nullptr, bool isUseable = false)
      : powerupId(std::move(powerupId)), isUseable(isUseable) {}

  IdentityRef powerupId;
  bool isUseable;
  // Names the public fields for reflection, so a field added to the struct has to be added here
  // too.
  BOOST_DESCRIBE_CLASS(OnPowerupUsageStatusChanged, (), (powerupId, isUseable), (), ())
};

/// A question: the power-up calls back, at once, with whether it is in use.
struct OnPowerupInUseCheckMessage final : Message<OnPowerupInUseCheckMessage> {
  explicit OnPowerupInUseCheckMessage(IdentityRef powerupId = nullptr, std::function<void(bool)> callback = {})
      : powerupId(std::move(powerupId)), callback(std::move(callback)) {}

  IdentityRef powerupId;
  // May be empty, in which case the power-up gives no answer.
  std::function<void(bool)> callback;
  BOOST_DESCRIBE_CLASS(OnPowerupInUseCheckMessage, (), (powerupId, callback), (), ())
};

/// Arrives just before the power-up counts as in use.
struct OnPowerupUsedMessage final : Message<OnPowerupUsedMessage> {
  explicit OnPowerupUsedMessage(IdentityRef powerupId = nullptr) : powerupId(std::move(powerupId)) {}

  IdentityRef powerupId;
  BOOST_DESCRIBE_CLASS(OnPowerupUsedMessage, (), (powerupId), (), ())
};

// Sent once the power-up no longer counts as in use, whether its time ran out or it was stopped.
struct OnPowerNotInUseMessage final : Message<OnPowerNotInUseMessage> {
  explicit OnPowerNotInUseMessage(IdentityRef powerupId = nullptr) : powerupId(std::move(powerupId)) {}

  IdentityRef powerupId;
  BOOST_DESCRIBE_CLASS(OnPowerNotInUseMessage, (), (powerupId), (), ())
};

// Tells the button of this power-up to redraw, as its stock has changed.
struct SucessFullPowerupPurchaseMessage final : Message<SucessFullPowerupPurchaseMessage> {
  explicit SucessFullPowerupPurchaseMessage(IdentityRef powerupId = nullptr) : powerupId(std::move(powerupId)) {}

  IdentityRef powerupId;
  BOOST_DESCRIBE_CLASS(SucessFullPowerupPurchaseMessage, (), (powerupId), (), ())
};

}  // namespace com::Vantrel
