/*
 * Passes new text on to the label, or drops it when no label is set.
 */
#include "ui/widgets/LabeledButton.h"

#include "engine/canvas/Text.h"

namespace com::Vantrel {

void LabeledButton::SetLabelText(std::string text) {
  if (_references.labelText) _references.labelText->SetText(std::move(text));
}

}  // namespace com::Vantrel
