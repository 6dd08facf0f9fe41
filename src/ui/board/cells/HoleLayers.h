#pragma once

#include "ui/board/cells/BlockCellPresentation.h"

// The layers of a hole. One without a profile keeps the pictures that it had.
namespace com::Vantrel {

/// The hole's base, and the item that stands on it.
class BlockCellPresentationDisabled final : public BlockCellPresentation {
 public:
  struct References {
    Handle<engine::Image> baseImage;
    Handle<engine::Image> itemImage;
  };

  References& references() { return _references; }

  void SetData(const Data& data) override;

 private:
  References _references;
};

/// The shadow of that item.
class BlockCellPresentationDisabledShadow final : public BlockCellPresentation {
 public:
  struct References {
    Handle<engine::Image> itemImage;
  };

  References& references() { return _references; }

  void SetData(const Data& data) override;

 private:
  References _references;
};

}  // namespace com::Vantrel
