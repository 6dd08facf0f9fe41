#pragma once

#include "ui/screens/IScreenData.h"

namespace com::Vantrel {

class IStackableScreen {
 public:
  virtual ScreenID screenID() const = 0;
  /// What it was last opened with.
  virtual const ScreenDataRef& screenData() const = 0;
  virtual bool hideScreensBelow() const = 0;

  /// Also called, with its own data, when the screen above it has gone.
  virtual void OpenScreen(ScreenDataRef data) = 0;
  virtual void CloseScreen() {}

 protected:
  ~IStackableScreen() = default;
};

}  // namespace com::Vantrel
