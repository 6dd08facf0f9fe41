/*
 * Draws the next box to unlock and how far the player has come towards it. `SetData` does the
 * drawing, while `ShowSavedLevel` and `UpdateBoxProgress` find the unlocks on either side of a
 * level and hand them to it. The schedule comes from the `SpecialBlocksGridController`, and each
 * picture passes through `ShowBox`, which also decides whether the card is visible.
 */
#include "level/progress/FeatureUnlockPreviewWidget.h"

#include "engine/canvas/Image.h"
#include "level/LevelPosition.h"
#include "mechanics/boxes/BoxOverlayController.h"
#include "ui/widgets/LoadingBar.h"

namespace com::Vantrel {

// Both unlocks must be set, since both are read without a check. The bar counts from the previous
// unlock: with unlocks at 5 and 10 and a current level of 7, it shows 2 of 5.
void FeatureUnlockPreviewWidget::SetData(Data data) {
  _data = std::move(data);
  const IFeatureUnlockData& next = *_data.nextfeatureUnlockData;
  const auto previousLevel = static_cast<float>(_data.previousfeatureUnlockData->level());
  ShowBox(next.BoxProfile() ? next.BoxProfile()->illustration : nullptr);
  _references.loadingBar->SetValues(static_cast<float>(_data.currentLevel) - previousLevel,
                                    static_cast<float>(next.level()) - previousLevel);
}

void FeatureUnlockPreviewWidget::ShowSavedLevel() {
  const SpecialBlocksGridController& schedule = *_references.specialGridController;
  const FeatureUnlockDataRef next = schedule.TryGetNextFeatureUnlock();
  // An unlock without a box profile only hides the card. The bar and `_data` keep their earlier
  // values.
  if (!next->BoxProfile()) return ShowBox(nullptr);
  object().SetActive(true);
  SetData({schedule.TryGetPreviousFeatureUnlock(), next, LevelPosition::Saved().level + 1});
}

void FeatureUnlockPreviewWidget::Reset() {
  ShowUpcomingBox();
  _references.loadingBar->Reset();
}

void FeatureUnlockPreviewWidget::UpdateBoxProgress(int playerLevel) {
  engine::Log("CurrentLevel= {}", playerLevel);
  Data data{std::make_shared<EmptyFeatureUnlockData>(), nullptr, playerLevel + 1};
  // This relies on the unlocks coming in rising order of level: the last one at or below the
  // player's level becomes the previous, and the first one above it the next.
  for (const FeatureUnlockDataRef& unlock : _references.specialGridController->GetFeatureUnlockData()) {
    if (unlock->level() <= playerLevel) {
      data.previousfeatureUnlockData = unlock;
    } else if (!data.nextfeatureUnlockData) {
      data.nextfeatureUnlockData = unlock;
    }
  }
  if (data.nextfeatureUnlockData) SetData(std::move(data));
}

void FeatureUnlockPreviewWidget::UpdateVisuals(int levelNumber) {
  ShowBox(_references.specialGridController->TryGetNextFeatureUnlockSprite(levelNumber + 1));
}

void FeatureUnlockPreviewWidget::ShowUpcomingBox() {
  ShowBox(_references.specialGridController->TryGetNextFeatureUnlockSprite(LevelPosition::Saved().level));
}

void FeatureUnlockPreviewWidget::ShowBox(SpriteRef picture) {
  // The test for null has to come before the move below, which empties `picture`.
  _references.card->SetActive(picture != nullptr);
  _references.boxVisuals->sprite = std::move(picture);
}

}  // namespace com::Vantrel
