#pragma once

#include <vector>

#include "core/Singleton.h"
#include "ui/screens/IStackableScreen.h"

namespace com::Vantrel {

/// Each of these throws when there is no screen to do it with.
class IScreenManager {
 public:
  virtual ScreenID GetCurrentScreenID() const = 0;
  /// Pushes the screen over the others, which stay open.
  virtual void OpenScreen(ScreenDataRef screenData) = 0;
  /// Pops the top screen and opens the one below again.
  virtual void GoBack() = 0;

 protected:
  ~IScreenManager() = default;
};

/// The stack of full-screen views. It opens the loading screen as soon as it is created.
class ScreenManager final : public Singleton<ScreenManager>, public IScreenManager {
 public:
  struct Entry {
    ScreenID screenID = ScreenID::Invalid;
    Handle<SceneObject> screenObject;  ///< carries an `IStackableScreen`

    IStackableScreen& screen() const { return screenObject->Get<IStackableScreen>(); }
  };

  struct Config {
    ScreenID startScreenId = ScreenID::Loading;
  };

  struct References {
    std::vector<Entry> screens;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  ScreenID GetCurrentScreenID() const override;
  void OpenScreen(ScreenDataRef screenData) override;
  void GoBack() override;

  /// Draws the screens in the order of the stack, and deactivates those that a screen above them hides.
  void UpdateScreenHierarchy();
  /// Every stacked screen, top first, whether it is hidden or not.
  std::vector<Handle<IStackableScreen>> GetActiveScreens() const;

 private:
  struct State {
    std::vector<Entry> screenStack;  ///< the top is last
  };

  void OnCreate() override;

  const Entry& FindEntry(ScreenID id) const;

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
