#pragma once

#include "powerups/tutorial/DragGesture.h"

namespace com::Vantrel {

/// Makes a hand that merely moves to and fro read as a drag: it presses and carries its cargo on the way out, and
/// comes back lifted and faint. It sits on the object that moves.
class DragGestureView final : public Component {
 public:
  struct Config {
    float artCellSize = 1;  ///< of the cargo's pictures
    float startCellSize = 1;
  };

  struct References {
    Handle<engine::Image> hand;   ///< with its pivot at the fingertip
    Handle<engine::Image> touch;  ///< the mark under a finger that presses
    Handle<Transform> cargoHolder;
    Handle<engine::Image> cargo;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  void Begin(const DragGesture& gesture);
  /// The hand has gone: until the next `Begin` nothing is posed, and nothing is due.
  void End() { _state.gesture.reset(); }

 private:
  struct State {
    std::optional<DragGesture> gesture = {};
    float reach = 0;  ///< how far the present drag has come, from 0 to 1
    bool isReturning = false;
    float pressure = 0;
  };

  void OnLateUpdate() override;
  bool IsMoving() const override { return _state.gesture.has_value(); }

  void FollowProgress();
  void PoseHand() const;
  void PoseCargo(const DragGesture::Cargo& cargo) const;

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
