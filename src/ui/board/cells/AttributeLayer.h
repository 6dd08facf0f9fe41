#pragma once

#include "ui/board/cells/BlockCellPresentation.h"

namespace com::Vantrel {

/// The marker of one cell attribute.
class IAttributePresentation {
 public:
  virtual void ToggleVisbilbity(bool isVisible) = 0;
  virtual void UpdatePresentation(const IAttributeState& state) = 0;

 protected:
  ~IAttributePresentation() = default;
};

struct IndustructableAttributePresentation final : IAttributePresentation {
  Handle<SceneObject> attributeParent;

  void ToggleVisbilbity(bool isVisible) override { attributeParent->SetActive(isVisible); }
  void UpdatePresentation(const IAttributeState&) override { ToggleVisbilbity(true); }
};

struct WoodenAttributePresentation final : IAttributePresentation {
  Handle<engine::Text> currentHealth;
  Handle<SceneObject> attributeParent;

  void ToggleVisbilbity(bool isVisible) override { attributeParent->SetActive(isVisible); }
  /// Shows the health while there is any. A state of another kind changes nothing.
  void UpdatePresentation(const IAttributeState& state) override;
};

/// Stays hidden, and hides its markers: attributes do not alter play.
class BlockCellPresentationAttribute final : public BlockCellPresentation {
 public:
  struct References {
    IndustructableAttributePresentation industructableAttributePresentation;
    WoodenAttributePresentation woodenAttributePresentation;
  };

  References& references() { return _references; }

  void SetData(const Data& data) override;

 private:
  References _references;
};

}  // namespace com::Vantrel
