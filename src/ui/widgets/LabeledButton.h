/*
 * Ties a button to its label, so that callers can reach both through one component.
 */
#pragma once

#include <string>

#include "core/Engine.h"

namespace com::Vantrel {

class LabeledButton final : public Component {
 public:
  struct References {
    Handle<engine::Text> labelText;
    Handle<engine::Button> button;
  };

  References& references() { return _references; }
  // The handle must be set before this call; `SetLabelText` is the one that tolerates a missing
  // label.
  engine::Text& label() const { return *_references.labelText; }
  engine::Button& button() const { return *_references.button; }

  void SetLabelText(std::string text);

 private:
  References _references;
};

}  // namespace com::Vantrel
