#pragma once

#include "core/Engine.h"
#include "puzzle/model/BlockData.h"

namespace com::Vantrel {

/// One layer of a cell view. Each decides by itself, from the cell's state, whether it shows.
class BlockCellPresentation : public Component {
 public:
  struct Data {
    const BlockData& blockData;
  };

  Handle<engine::CanvasGroup> canvasGroup;

  virtual void SetData(const Data& data) = 0;

  void ToggleVisbilbity(bool isVisible);
  bool IsVisible() const;

 protected:
  /// Shows the layer exactly when the cell is in that state, and tells whether it is.
  bool ShowWhen(const Data& data, BlockData::State state);
};

}  // namespace com::Vantrel
