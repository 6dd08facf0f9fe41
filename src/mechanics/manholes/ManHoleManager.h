#pragma once

#include <memory>

#include "core/Engine.h"

namespace com::Vantrel {

struct BlocksGridData;

/// Holds the level and the canvas that a man-hole game belongs to.
class ManHoleManager final : public Component {
 public:
  struct Config {
    std::shared_ptr<const BlocksGridData> blocksGridData;
    Handle<engine::Canvas> canvas;
  };

  const Config& config() const { return _config; }

  void SetConfig(std::shared_ptr<const BlocksGridData> blocksGridData, Handle<engine::Canvas> canvas) {
    _config = {std::move(blocksGridData), canvas};
  }

 private:
  Config _config;
};

}  // namespace com::Vantrel
