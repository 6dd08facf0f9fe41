/*
 * Defines the bus messages that start and stop the tutorial hands. The tap messages carry an
 * identity so that a hand can pick out its own, while the move messages carry a target or nothing
 * and address no particular receiver.
 */
#pragma once

#include "core/Engine.h"
#include "core/bus/GameMessage.h"
#include "puzzle/model/Identity.h"

namespace com::Vantrel {

struct FTUEHandFxTapShowMessage final : Message<FTUEHandFxTapShowMessage> {
  // With no argument the identity is null, which does not match a hand that has one set.
  explicit FTUEHandFxTapShowMessage(IdentityRef identity = nullptr) : identity(std::move(identity)) {}

  IdentityRef identity;
  // Lists the field for Boost.Describe; a new field stays invisible to reflection until it is
  // added here.
  BOOST_DESCRIBE_CLASS(FTUEHandFxTapShowMessage, (), (identity), (), ())
};

struct FTUEHandFxTapHideMessage final : Message<FTUEHandFxTapHideMessage> {
  explicit FTUEHandFxTapHideMessage(IdentityRef identity = nullptr) : identity(std::move(identity)) {}

  IdentityRef identity;
  BOOST_DESCRIBE_CLASS(FTUEHandFxTapHideMessage, (), (identity), (), ())
};

struct FTUEHandFxMoveShowMessage final : Message<FTUEHandFxMoveShowMessage> {
  explicit FTUEHandFxMoveShowMessage(Vec3 targetPosition = Vec3(0)) : targetPosition(targetPosition) {}

  Vec3 targetPosition;  ///< in the world
  BOOST_DESCRIBE_CLASS(FTUEHandFxMoveShowMessage, (), (targetPosition), (), ())
};

struct FTUEHandFxMoveHideMessage final : Message<FTUEHandFxMoveHideMessage> {};

}  // namespace com::Vantrel
