/*
 * Declares the hub, which leaves the playing to others: it holds handles to the overlay grid and
 * the three players, the config that it passes to the grid, and a shared pointer to the level.
 * Setup needs the level from SetDependency, and Reset drops it again.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/Engine.h"
#include "puzzle/IBlockGridComponent.h"
#include "ui/board/effects/BlockGridPresentationFXConfig.h"

namespace com::Vantrel {

class BlockGridItemDepositFx;
class BlockGridLineClearFx;
class TextFeedbacks;
struct BlockData;
struct BlockDataLine;
struct BlocksGridData;

/// The hub of the board's effects: an overlay grid that highlights lines, and what plays when lines are cleared.
class BlockGridPresentationFX final : public Component,
                                      public IBlockGridComponent,
                                      public IBlockGridComponentSet<std::shared_ptr<const BlocksGridData>> {
 public:
  using Config = BlockGridPresentationFXConfig;
  using Lines = std::vector<BlockDataLine>;
  using Cells = std::vector<BlockData>;

  struct References {
    Handle<BlocksGridLayout> blocksGridLayoutLineHighlight;
    Handle<BlockGridItemDepositFx> blockGridItemDepositFx;
    Handle<BlockGridLineClearFx> blockGridLineClearFx;
    Handle<TextFeedbacks> textFeedbacks;
  };

  struct State {
    // Read-only here and shared with whoever supplied it. It is null until SetDependency and again
    // after Reset, which level() checks.
    std::shared_ptr<const BlocksGridData> gridData;
  };

  // A change made through this reference does not reach the grid until OnConfSet runs; SetConfig
  // does both.
  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }

  void Reset() override;
  void SetDependency(std::shared_ptr<const BlocksGridData> gridData) override;
  void SetConfig(const Config& config);
  void OnConfSet();
  void Setup() override;
  void SetupGrid();
  void InitializeGrid();

  /// Highlights the cells of these lines, and no others.
  void HighlightLinesFX(const Lines& lines, const Cells& placedBlocks);
  void ClearnLinesFX(const Lines& clearedLines, const Cells& placedBlocks);
  // Falls back to the profile in the config, so the result is null when that is unset too.
  std::shared_ptr<const BlockDataProfile> GetBaseDataProfile(const Cells& placedBlocks) const;

 private:
  // By value, because it sorts the lines by their item count.
  void DepositFX(Lines clearedLines);
  void LineClearFx(const Lines& clearedLines, const Cells& placedBlocks);
  void LineClearTextFx(const Lines& clearedLines);

  BlocksGridLayout& grid() const { return *_references.blocksGridLayoutLineHighlight; }
  /// Throws between `Reset` and `SetDependency`.
  const BlocksGridData& level() const;

  Config _config;
  References _references;
  State _state;
};

}  // namespace com::Vantrel
