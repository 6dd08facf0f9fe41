#pragma once

#include <vector>

#include "core/Engine.h"

namespace com::Vantrel {

class ManHole;
class ManHoleLid;

/// The root of one level's man-holes and lids. It decides whether a dropped lid fits, and publishes a
/// `ResetLevelMessage` when the last hole is closed.
class ManHoleLidDragManager final : public Component {
 public:
  struct Config {
    /// A coloured lid is refused while another lid covers its hole.
    bool isColoredManhole = false;
  };

  struct References {
    std::vector<Handle<ManHole>> manholes;
    std::vector<Handle<ManHoleLid>> manholeLids;
  };

  struct Events {
    Event<> onLidPlaced;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const Events& events() const { return _events; }

  void SetReferences(Handle<engine::Canvas> canvas);
  /// It is the pointer, not the lid, that has to be over the hole. A lid that does not fit stays where it is.
  void TryPlaceLid(ManHoleLid& lid, const engine::Pointer& pointer);
  bool AreAllHolesClosed() const;
  void CheckCompletion();
  static engine::Rect GetWorldRect(const Transform& rectangle);

 private:
  ManHole* FindOpenHole(ManHoleLid& lid, Vec2 position) const;
  bool IsCoveredByAnotherLid(const ManHole& hole, const ManHoleLid& lid) const;
  void Place(ManHoleLid& lid, ManHole& hole);

  Config _config;
  References _references;
  Events _events;
};

}  // namespace com::Vantrel
