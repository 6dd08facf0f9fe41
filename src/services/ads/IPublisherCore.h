#pragma once

#include "engine/base/Event.h"

namespace com::Vantrel {

/// The start-up of the publisher's SDK, which begins by itself when the game does.
class IPublisherCore {
 public:
  /// Modules are told apart by their class.
  struct Module {
    virtual ~Module() = default;
  };

  struct Events {
    engine::Event<> onInitialized;
    engine::Event<const Module&> onModuleInitialized;
  };

  virtual const Events& events() const = 0;
  virtual int moduleCount() const = 0;

 protected:
  ~IPublisherCore() = default;
};

}  // namespace com::Vantrel
