#pragma once

#include <vector>

#include "core/Engine.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/CellMap.h"

namespace com::Vantrel {

class BlockCellPresentation;

class IReadOnlyBlockCell {
 public:
  struct Data {
    BlockData blockData = {};
    /// The neighbours as they were known when the record was pushed.
    CellMap adjecentBlocks = {};
  };

  virtual const Data& data() const = 0;
  virtual const Transform& rectTransform() const = 0;

 protected:
  ~IReadOnlyBlockCell() = default;
};

/// The view of one cell. It keeps the record it shows and hands it to its layers.
class BlockCell final : public Component, public IReadOnlyBlockCell {
 public:
  struct References {
    std::vector<Handle<BlockCellPresentation>> presentations;
  };

  struct State {
    Data data;
  };

  References& references() { return _references; }
  const Data& data() const override { return _state.data; }
  const Transform& rectTransform() const override { return transform(); }

  void SetData(Data data);

 private:
  References _references;
  State _state;
};

}  // namespace com::Vantrel
