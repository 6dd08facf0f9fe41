#pragma once

#include "core/Engine.h"
#include "ui/popups/IPopup.h"

namespace com::Vantrel {

class IPopupSystem {
 public:
  struct Events {
    Event<const PopupDataRef&> OnPopupShown;
    Event<PopupType> OnPopupHidden;
    Event<const PopupDataRef&> OnPopupQueued;
  };

  virtual const Events& events() const = 0;

  /// The new popup, or the one of that type that is up already. Empty when the request is queued or has no template.
  virtual Handle<IPopup> ShowPopup(PopupDataRef data) = 0;
  /// Whether there was such a popup to ask.
  virtual bool HidePopup(PopupType type) = 0;
  /// Also empties the queue.
  virtual void HideAllPopups() = 0;

  /// A popup is active from its show until it has finished hiding.
  virtual Handle<IPopup> GetActivePopup(PopupType type) const = 0;
  virtual bool IsPopupVisible(PopupType type) const = 0;

 protected:
  ~IPopupSystem() = default;
};

}  // namespace com::Vantrel
