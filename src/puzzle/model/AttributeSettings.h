#pragma once

#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "puzzle/model/Identity.h"

namespace com::Vantrel {

/// What the settings of every kind of cell attribute have.
struct IAttributeSettings {
  virtual ~IAttributeSettings() = default;

  IdentityRef identity;
  std::string name;
  engine::Color color;
  engine::SpriteRef illustration;
  std::string description;
};
using AttributeSettingsRef = std::shared_ptr<const IAttributeSettings>;

struct IndustructableBlockSettings final : IAttributeSettings {};

struct WoodenBlockSettings final : IAttributeSettings {
  int initialCount = 0;  ///< a wooden cell's starting health
};

struct BlockAttributes {
  IndustructableBlockSettings industructableSettings;
  WoodenBlockSettings woodenSettings;
};

}  // namespace com::Vantrel
