#pragma once

#include <map>
#include <stack>

#include "powerups/IPowerupDB.h"

namespace com::Vantrel {

class PowerupUIItem;

/// The power-up bar: one button for each power-up of a database. It is empty until it is set up.
class PowerupUIContainer final : public Component {
 public:
  struct Data {
    Handle<IPowerupDB> powerupDB;
  };

  struct Config {
    Template prowerupUIItemPrefab;
  };

  struct References {
    Handle<engine::GridLayout> powerupContainerGroup;
  };

  struct State {
    std::map<IdentityRef, Handle<PowerupUIItem>> powerupUIItems;
    std::stack<Handle<PowerupUIItem>> inactiveItems;
    Data setupData;
  };

  struct Events {
    Event<> OnItemsChanged;
  };

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const { return _events; }

  void SetData(Data data) { _state.setupData = std::move(data); }
  void Setup();
  void UpdateAllPowerupsUI();
  /// Lifts this power-up's button, and no other, over the tutorial's blocker. False when the bar has no such button.
  bool Spotlight(const IdentityRef& identity);

  /// An active button at the end of the bar.
  PowerupUIItem& GetPooledItem();
  void ReturnToPool(Handle<PowerupUIItem> item);
  void ClearItems();

 private:
  void AddItem(const IdentityRef& identity);
  PowerupUIItem& TakeInactiveItem();
  SceneObject& group() const;

  Config _config;
  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
