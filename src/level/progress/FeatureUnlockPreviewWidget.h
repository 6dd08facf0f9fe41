#pragma once

#include "core/Engine.h"
#include "level/unlocks/IFeatureUnlockData.h"

namespace com::Vantrel {

class LoadingBar;
class SpecialBlocksGridController;

/// The box that unlocks next, over a bar that runs from the previous unlock to that one.
class FeatureUnlockPreviewWidget final : public Component {
 public:
  struct Data {
    FeatureUnlockDataRef previousfeatureUnlockData;
    FeatureUnlockDataRef nextfeatureUnlockData;
    int currentLevel = 0;  ///< counted from 1
  };

  struct References {
    Handle<SceneObject> card;  ///< a child with all there is to see, hidden while no box is left to unlock
    Handle<LoadingBar> loadingBar;
    Handle<engine::Image> boxVisuals;
    Handle<SpecialBlocksGridController> specialGridController;
  };

  References& references() { return _references; }
  const Data& data() const { return _data; }

  void SetData(Data data);
  /// `SetData` with the saved level and the unlocks on either side of it.
  void ShowSavedLevel();
  /// Begins afresh: an empty bar, and the first box that unlocks after the saved level.
  void Reset();

  /// These count levels from 0.
  void UpdateBoxProgress(int playerLevel);
  void UpdateVisuals(int levelNumber);

 private:
  void OnCreate() override { ShowUpcomingBox(); }

  void ShowUpcomingBox();
  void ShowBox(SpriteRef picture);

  References _references;
  Data _data;
};

}  // namespace com::Vantrel
