/*
 * Defines the contract between popups and those who request them: a data object names a
 * `PopupType`, and a popup of that type is shown with it.
 */
#pragma once

#include <memory>

#include "engine/base/Describe.h"

namespace com::Vantrel {

enum class PopupType {
  ObjectivePopup,
  UnlockBoxPopup,
  GameRetryPopup,
  FTUEInstructionsPopup,
  PausePopup,
  InsufficeintCurrencyPopup,
  PurchasePowerupPopup,
  UnlockPowerupPopup,
  UnlockTilePopup,
  Empty = 999,
};
// A new enumerator has to be listed here as well, since the macro describes only the names it is
// given.
BOOST_DESCRIBE_ENUM(PopupType, ObjectivePopup, UnlockBoxPopup, GameRetryPopup, FTUEInstructionsPopup, PausePopup,
                    InsufficeintCurrencyPopup, PurchasePowerupPopup, UnlockPowerupPopup, UnlockTilePopup, Empty)

/// Says which popup to show, and what it is to show.
class IPopupData {
 public:
  virtual ~IPopupData() = default;
  virtual PopupType popupType() const = 0;
};
using PopupDataRef = std::shared_ptr<const IPopupData>;

class IPopup {
 public:
  virtual PopupType popupType() const = 0;
  /// What it was shown with.
  virtual const PopupDataRef& data() const = 0;
  virtual bool IsVisible() const = 0;

  virtual void Show(PopupDataRef data) = 0;
  virtual void Hide() = 0;

 protected:
  // Protected and not virtual: a popup cannot be deleted through this interface.
  ~IPopup() = default;
};

}  // namespace com::Vantrel
