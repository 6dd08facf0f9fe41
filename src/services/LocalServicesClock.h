#pragma once

#include "engine/scene/Component.h"

namespace com::Vantrel {

struct LocalServices;

/// Gives the stand-ins their frames. It belongs on the overlay, so that it runs on while their video pauses the game.
class LocalServicesClock final : public engine::Component {
 public:
  explicit LocalServicesClock(LocalServices& services) : _services(services) {}

 private:
  void OnUpdate() override;
  bool IsMoving() const override;

  LocalServices& _services;
};

}  // namespace com::Vantrel
