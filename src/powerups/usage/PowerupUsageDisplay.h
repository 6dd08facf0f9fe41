#pragma once

#include "powerups/IPowerupDB.h"

namespace com::Vantrel {

/// The badge of a power-up in use. Its fill follows the power-up's own clock, so it goes on after a fly-out.
class PowerupUsageDisplay final : public Component {
 public:
  struct SetupData {
    IdentityRef identity;
    Handle<IPowerupDB> powerupDB;
  };

  struct References {
    Handle<engine::Image> icon;
    Handle<engine::Image> cooldownProgress;
  };

  References& references() { return _references; }

  void Setup(SetupData setupData);

 private:
  void OnUpdate() override;
  bool IsMoving() const override;

  IPowerupDB::PowerupData powerup() const { return _setupData.powerupDB->GetPowerupCurrentData(_setupData.identity); }

  References _references;
  SetupData _setupData;
};

}  // namespace com::Vantrel
