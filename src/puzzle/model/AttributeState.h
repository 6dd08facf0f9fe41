#pragma once

#include <optional>

#include "puzzle/model/AttributeSettings.h"

namespace com::Vantrel {

class BlockData;

/// How one attribute of one cell stands.
class IAttributeState {
 public:
  virtual ~IAttributeState() = default;

  /// Null until the state has been initialised.
  virtual const IAttributeSettings* setting() const = 0;
  /// Settings of another kind are ignored.
  virtual void InitilizeState(const IAttributeSettings& settings) = 0;
  /// Returns what becomes of the cell when it is cleared once.
  virtual BlockData ProcessAttributeChange(BlockData cell) = 0;
};

class WoodenAttributeState final : public IAttributeState {
 public:
  int health() const { return _health; }

  const IAttributeSettings* setting() const override { return _setting ? &*_setting : nullptr; }
  void InitilizeState(const IAttributeSettings& settings) override;
  BlockData ProcessAttributeChange(BlockData cell) override;

 private:
  int _health = 0;
  std::optional<WoodenBlockSettings> _setting;
};

class IndustructableAttributeState final : public IAttributeState {
 public:
  const IAttributeSettings* setting() const override { return _setting ? &*_setting : nullptr; }
  void InitilizeState(const IAttributeSettings& settings) override;
  BlockData ProcessAttributeChange(BlockData cell) override;

 private:
  std::optional<IndustructableBlockSettings> _setting;
};

}  // namespace com::Vantrel
