/*
 * Switches attribute markers on and off, with the wooden one also showing the health left as text.
 */
#include "ui/board/cells/AttributeLayer.h"

#include "engine/canvas/Text.h"

namespace com::Vantrel {

void WoodenAttributePresentation::UpdatePresentation(const IAttributeState& state) {
  const auto* wooden = dynamic_cast<const WoodenAttributeState*>(&state);
  if (!wooden) return;
  ToggleVisbilbity(wooden->health() > 0);
  // At zero the marker has just been hidden, so the text keeps its last number.
  if (wooden->health() > 0) currentHealth->SetText(std::to_string(wooden->health()));
}

void BlockCellPresentationAttribute::SetData(const Data&) {
  ToggleVisbilbity(false);
  _references.industructableAttributePresentation.ToggleVisbilbity(false);
  _references.woodenAttributePresentation.ToggleVisbilbity(false);
}

}  // namespace com::Vantrel
