/*
 * Stores the data a popup was shown with and reports when it has hidden.
 */
#pragma once

#include "core/Engine.h"
#include "ui/popups/IPopup.h"

namespace com::Vantrel {

class PopupBase : public Component, public IPopup {
 public:
  const PopupDataRef& data() const final { return _data; }
  /// Raised when the popup has finished hiding.
  const Event<PopupType>& OnHidden() const { return _onHidden; }

  void Show(PopupDataRef data) override { _data = std::move(data); }
  // Without an animation the hide is complete at once, so listeners run inside this call.
  void Hide() override { ReportHidden(); }

 protected:
  void ReportHidden() { _onHidden.Raise(popupType()); }

 private:
  PopupDataRef _data;
  Event<PopupType> _onHidden;
};

}  // namespace com::Vantrel
