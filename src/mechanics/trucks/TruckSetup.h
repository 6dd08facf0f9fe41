#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

class ITruck;
class LevelMovesCounter;

/// Shows the truck that fits the board, and starts its engine when it arrives and when it is full.
class TruckSetup final : public Component {
 public:
  enum class TruckSize { Size3X3, Size5X5, Size6X7 };

  /// Neither moves or chooses the truck: the board's width alone does.
  struct Config {
    Vec2 offset{0};
    TruckSize truckSize = TruckSize::Size3X3;
  };

  struct References {
    Handle<SceneObject> truck_3X3;
    Handle<SceneObject> truck_5X5;
    Handle<SceneObject> truck_6X7;
    Handle<SceneObject> truck_8X9;
    Handle<LevelMovesCounter> levelMovesCounter;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  /// `gridSize` is the board's width.
  void SetTruckForTheLevel(int gridSize);

  /// These do nothing until a truck has been chosen.
  void PlayArrivalEffects();
  void PlayDepartureEffects();
  void OnTruckReached();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void HideAllTrucks();
  Handle<SceneObject> TruckFor(int gridSize) const;

  Config _config;
  References _references;
  Handle<ITruck> _activeTruck;
};

}  // namespace com::Vantrel
