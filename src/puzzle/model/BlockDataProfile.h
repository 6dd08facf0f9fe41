#pragma once

#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "puzzle/model/Identity.h"

namespace com::Vantrel {

/// A thing that stands on a tile.
struct BlockItemProfile {
  IdentityRef identity;
  engine::SpriteRef sprite;
  std::string name;
  engine::Color color;
  engine::SpriteRef illustration;
  engine::SpriteRef boxShadow;
  std::string description;
};
using BlockItemProfileRef = std::shared_ptr<const BlockItemProfile>;

/// The look of a cell or piece. One without an item is a plain colour, as the tray's pieces get.
struct BlockDataProfile {
  std::string name;
  IdentityRef identity;
  engine::SpriteRef sprite;
  engine::Color color;
  BlockItemProfileRef itemProfile;
};
using BlockDataProfileRef = std::shared_ptr<const BlockDataProfile>;

}  // namespace com::Vantrel
