/*
 * Folds a placement's origin and cells into one hash, and formats its origin and size as text.
 */
#include "puzzle/model/BlockPlacementData.h"

namespace com::Vantrel {
namespace {

constexpr std::uint32_t kHashFactor = 397;

}  // namespace

std::int32_t BlockPlacementData::GetHashCode() const {
  auto hash = static_cast<std::uint32_t>(std::hash<engine::Vec2i>()(originCoordinates));
  // Unsigned arithmetic wraps on overflow, which would be undefined for signed values. The cells'
  // order affects the result.
  for (const BlockData& cell : blockData) hash = static_cast<std::uint32_t>(cell.GetHashCode()) ^ (hash * kHashFactor);
  return static_cast<std::int32_t>(hash);
}

std::string BlockPlacementData::ToString() const {
  return fmt::format("BlockPlacementData: Origin={}, GridSize={}", originCoordinates, gridSize());
}

}  // namespace com::Vantrel
