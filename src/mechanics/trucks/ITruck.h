#pragma once

namespace com::Vantrel {

class ITruck {
 public:
  virtual void PlayArrivalEffects() = 0;
  virtual void PlayDepartureEffects() = 0;
  /// Ends the effects.
  virtual void Reset() = 0;

 protected:
  ~ITruck() = default;
};

}  // namespace com::Vantrel
