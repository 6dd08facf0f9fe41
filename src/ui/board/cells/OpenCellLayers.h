#pragma once

#include "ui/board/cells/BlockCellPresentation.h"

// The layers of a cell that boxes can stand on.
namespace com::Vantrel {

/// The chequered floor.
class BlockCellPresentationEmpty final : public BlockCellPresentation {
 public:
  struct Config {
    Color oddColor;
    Color evenColor;
  };

  struct References {
    Handle<engine::Image> image;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

  void SetData(const Data& data) override;

 private:
  Config _config;
  References _references;
};

/// The preview of a drop.
class BlockCellPresentationHighlight final : public BlockCellPresentation {
 public:
  void SetData(const Data& data) override { ShowWhen(data, BlockData::State::Highlight); }
};

/// The shade under a box.
class BlockCellPresentationShadow final : public BlockCellPresentation {
 public:
  void SetData(const Data& data) override { ShowWhen(data, BlockData::State::Occupied); }
};

/// Stays hidden: a piece is drawn as one box, not cell by cell.
class BlockCellPresentationOccupied final : public BlockCellPresentation {
 public:
  void SetData(const Data&) override { ToggleVisbilbity(false); }
};

/// Stays hidden: the place for a cell's figures while working on the board.
class BlockCellPresentationDebug final : public BlockCellPresentation {
 public:
  void SetData(const Data&) override { ToggleVisbilbity(false); }
};

}  // namespace com::Vantrel
