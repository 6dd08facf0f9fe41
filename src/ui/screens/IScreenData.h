#pragma once

#include <memory>

#include "engine/base/Describe.h"

namespace com::Vantrel {

BOOST_DEFINE_ENUM_CLASS(ScreenID, Invalid, Loading, MainMenu, GameScreen, ResultScreen)

/// Says which screen to open, and what it is to show.
class IScreenData {
 public:
  virtual ~IScreenData() = default;
  virtual ScreenID screenID() const = 0;
};
using ScreenDataRef = std::shared_ptr<const IScreenData>;

}  // namespace com::Vantrel
