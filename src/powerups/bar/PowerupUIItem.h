#pragma once

#include "core/bus/GlobalMessageSystem.h"
#include "powerups/IPowerupDB.h"
#include "powerups/PowerupMessages.h"
#include "ui/widgets/Showing.h"

namespace com::Vantrel {

class FTUEHandFxTap;

/// A power-up's button. It shows the level that unlocks it, or its stock, or the price of a pack when none is left.
class PowerupUIItem final : public Component,
                            public IMessageHandler<SucessFullPowerupPurchaseMessage>,
                            public IMessageHandler<OnPowerNotInUseMessage>,
                            public IMessageHandler<OnPowerupUsageStatusChanged> {
 public:
  struct Info {
    static constexpr std::string_view COUNT_FORMAT = "x{0}";
    static constexpr std::string_view PRICE_FORMAT = "<sprite name=\"coin\"> {0}";
    static constexpr std::string_view LOCKED_FORMAT = "Lvl {0}";
  };

  struct Data {
    Handle<IPowerupDB> powerupDB;
    IdentityRef identity;
  };

  struct References {
    Handle<engine::Button> button;
    Handle<engine::Image> image;
    Handle<engine::Text> text;
    ObjectList toEnableWhenUnlocked;
    ObjectList toEnableWhenLocked;
    Handle<engine::CanvasGroup> canvasGroup;
    Handle<engine::Image> progressImage;
    Handle<FTUEHandFxTap> ftueHandFxTap;
    ObjectList toDisableWhenInUse;
    ObjectList toEnableWhenNotAvailable;
    ObjectList toEnableWhenAvailable;
    Handle<engine::Canvas> spotlight;  ///< while enabled, lifts the button over the tutorial's blocker
  };

  struct State {
    Data data;
  };

  References& references() { return _references; }
  const State& state() const { return _state; }

  void SetData(Data data) { _state.data = std::move(data); }
  void UpdateData();
  void SetInSpotlight(bool inSpotlight);
  /// Uses one unit of stock, or offers a pack when there is none.
  void OnButtonClicked();

  void HandleMessage(const SucessFullPowerupPurchaseMessage& message) override;
  void HandleMessage(const OnPowerNotInUseMessage& message) override;
  void HandleMessage(const OnPowerupUsageStatusChanged& message) override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  bool IsMoving() const override;
  void OnDisable() override;

  IPowerupDB& database() const { return *_state.data.powerupDB; }
  IPowerupDB::PowerupData powerup() const { return database().GetPowerupCurrentData(_state.data.identity); }
  std::string Caption() const;
  void UpdateIfConcerned(const IdentityRef& powerupId);

  References _references;
  State _state;
};

}  // namespace com::Vantrel
