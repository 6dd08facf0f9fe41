#pragma once

#include <deque>
#include <vector>

#include "ui/board/effects/BlockGridLineFxBase.h"

namespace com::Vantrel {

/// Plays a strip over each cleared line, one after the other, and keeps the strips for the next time.
class BlockGridLineClearFx final : public Component {
 public:
  /// The strip and the stagger for a range of line counts, both ends included.
  struct LineFxConfig {
    Template fx;
    int minLineCount = 0;
    int maxLineCount = 0;
    float delay = 0;  ///< seconds from one strip to the next
  };

  struct Config {
    Template defaultFx;
    float defaultDelay = 0;
    std::vector<LineFxConfig> lineFxConfigs;  ///< the first row that fits counts
  };

  struct State {
    std::deque<Handle<BlockGridLineFxBase>> fxPool;
    std::vector<Handle<BlockGridLineFxBase>> activeFxObjects;
  };

  Config& config() { return _config; }
  const State& state() const { return _state; }

  void Animate(std::vector<BlockGridLineFxBase::VFXData> vFXDatas);

  /// The oldest idle strip, or else a new one of the kind for the number of strips that are playing.
  BlockGridLineFxBase& GetFxFromPool();
  void ReturnToPool(BlockGridLineFxBase& fx);
  void CreatePooledObject(const Template& fxTemplate);

  const Template& GetAppropriateLineCountFx(int lineCount) const;
  float GetAppropriateLineCountDelay(int lineCount) const;

 private:
  void OnDestroy() override;

  const LineFxConfig* FindRow(int lineCount) const;
  BlockGridLineFxBase& MakeFx(const Template& fxTemplate);
  BlockGridLineFxBase& TakeIdleFx();
  void Shelve(BlockGridLineFxBase& fx);

  Config _config;
  State _state;
};

}  // namespace com::Vantrel
