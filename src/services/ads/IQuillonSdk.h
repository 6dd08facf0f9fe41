#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace com::Vantrel {

/// The second ad-mediation SDK. The publisher's SDK starts and uses it; the game only hears that it is up.
class IQuillonSdk {
 public:
  struct Configuration {
    std::string version;
  };

  static constexpr std::string_view kName = "Quillon";

  virtual const engine::Event<const Configuration&>& onSdkInitialized() const = 0;

 protected:
  ~IQuillonSdk() = default;
};

}  // namespace com::Vantrel
