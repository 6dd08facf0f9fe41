/*
 * Carries the reason for a revive behind a read-only interface: whoever holds a `ReviveDataRef`
 * can read the reason but not set it. The reason is `Invalid` until the constructor or the setter
 * is given another.
 */
#pragma once

#include <memory>

#include "engine/base/Describe.h"

namespace com::Vantrel {

BOOST_DEFINE_ENUM_CLASS(EReviveReason, Invalid, RevivePurchased, ReviveFromAd_popup, ReviveFromAd_resultScreen)

class IReviveData {
 public:
  virtual ~IReviveData() = default;
  virtual EReviveReason reviveReason() const = 0;
};
using ReviveDataRef = std::shared_ptr<const IReviveData>;

class GameplayReviveData final : public IReviveData {
 public:
  explicit GameplayReviveData(EReviveReason reason = EReviveReason::Invalid) : _reviveReason(reason) {}

  EReviveReason reviveReason() const override { return _reviveReason; }
  void SetReviveReason(EReviveReason reason) { _reviveReason = reason; }

 private:
  EReviveReason _reviveReason;
};

}  // namespace com::Vantrel
