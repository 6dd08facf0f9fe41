#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "puzzle/model/BlockEnums.h"
#include "puzzle/model/Identity.h"

namespace com::Vantrel {

/// The artwork of one shape's box. Each list has an entry per variant.
struct BoxProfile {
  float boxName = 0;
  std::vector<engine::Template> boxPrefabVariants;  ///< the overlay on the board
  std::vector<engine::SpriteRef> boxSprites;        ///< the picture in the tray and in flight
  std::vector<engine::SpriteRef> boxElements;       ///< the overlay's picture
  int unlockLevel = 0;
  IdentityRef identity;
  std::string description;

  /// Unlike a piece's own lookups, these two keep entry 0 for `BoxType::None`. Null when the list is too short.
  engine::SpriteRef GetSpriteForAnimate(BoxType type) const;
  engine::SpriteRef GetElementsSprite(BoxType type) const;
};
using BoxProfileRef = std::shared_ptr<const BoxProfile>;

/// A shape's way to its artwork: entry 1 for `Type_B` and entry 0 for all else. Throws when the entry is missing.
struct Boxdata {
  BoxProfileRef boxProfile;

  const engine::Template& GetBox(BoxType type) const;
  engine::SpriteRef GetBoxElement(BoxType type) const;
  engine::SpriteRef GetSprite(BoxType type) const;
};

struct BoxData {
  engine::Template boxPrefab;
};

struct BoxUnlockSettings {
  std::vector<BoxProfileRef> boxprofiles;
};

}  // namespace com::Vantrel
