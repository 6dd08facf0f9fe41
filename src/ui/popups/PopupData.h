/*
 * Pairs a fixed `PopupType` with what that popup needs to fill itself in. The type selects the
 * template, and popups such as `ObjectivePopup` then cast the data back to their own struct, so
 * the two have to agree. Requests are passed on as pointers to const, and may wait in a queue
 * before they are used.
 */
#pragma once

// What each popup of this folder is shown with.

#include <memory>

#include "level/GameEndData.h"
#include "ui/popups/IPopup.h"

namespace com::Vantrel {

class IUnlockboxData;
class IUnlockTileData;

struct UnlockBoxPopupData final : IPopupData {
  explicit UnlockBoxPopupData(std::shared_ptr<const IUnlockboxData> unlockTileData)
      : unlockTileData(std::move(unlockTileData)) {}

  PopupType popupType() const override { return PopupType::UnlockBoxPopup; }

  // Holds an `IUnlockboxData`, unlike the member of the same name in `UnlockTilePopupData`.
  std::shared_ptr<const IUnlockboxData> unlockTileData;
};

struct UnlockTilePopupData final : IPopupData {
  explicit UnlockTilePopupData(std::shared_ptr<const IUnlockTileData> unlockTileData)
      : unlockTileData(std::move(unlockTileData)) {}

  PopupType popupType() const override { return PopupType::UnlockTilePopup; }

  std::shared_ptr<const IUnlockTileData> unlockTileData;
};

// Has nothing to pass on; its type alone is the request.
struct InsufficeintCurrencyPopupData final : IPopupData {
  PopupType popupType() const override { return PopupType::InsufficeintCurrencyPopup; }
};

struct ObjectivePopupData final : IPopupData {
  ObjectivePopupData(float timeAllowed, float maxTarget, bool isHard)
      : timeAllowed(timeAllowed), maxTarget(maxTarget), isHard(isHard) {}

  PopupType popupType() const override { return PopupType::ObjectivePopup; }

  float timeAllowed;  ///< seconds
  // `ObjectivePopup` hands it to its loading bar for both values.
  float maxTarget;
  bool isHard;
};

struct PausePopupData final : IPopupData {
  PopupType popupType() const override { return PopupType::PausePopup; }
};

struct GameRetryPopupData final : IPopupData {
  explicit GameRetryPopupData(GameEndData retryReason) : retryReason(retryReason) {}

  PopupType popupType() const override { return PopupType::GameRetryPopup; }

  // Kept by value, so a queued request does not depend on the caller's object.
  GameEndData retryReason;
};

}  // namespace com::Vantrel
