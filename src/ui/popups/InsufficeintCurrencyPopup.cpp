/*
 * Hides the popup when its button is clicked; the subscription lasts only while the component is
 * enabled.
 */
#include "ui/popups/InsufficeintCurrencyPopup.h"

#include "engine/canvas/Button.h"

namespace com::Vantrel {

void InsufficeintCurrencyPopup::OnEnable() {
  _references.continueButton->onClick().Subscribe(*this, [this] { Hide(); });
}

void InsufficeintCurrencyPopup::OnDisable() { _references.continueButton->RemoveAllListeners(); }

}  // namespace com::Vantrel
