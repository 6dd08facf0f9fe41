#pragma once

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "level/resources/ResourceType.h"

namespace com::Vantrel {

class ResourceDBBase;

/// The player's coins and power-up stock. An amount is never negative.
class ResourceManager final : public Singleton<ResourceManager> {
 public:
  struct Config {
    std::vector<ResourceEntry> initialResourcesList = {};
    bool autoSave = false;
    bool loadOnInit = false;
    BOOST_DESCRIBE_CLASS(Config, (), (initialResourcesList, autoSave, loadOnInit), (), ())
  };

  struct References {
    Handle<ResourceDBBase> resourceDB;  ///< the key-value store unless set
  };

  struct State {
    std::map<ResourceType, int> resources;
    std::vector<ResourceEntry> resourcesList;  ///< the same amounts, listed for display
  };

  struct Events {
    Event<ResourceType, int, int> OnResourceChanged;  ///< with the previous and the new amount
    Event<ResourceType, int> OnResourceAdded;
    Event<ResourceType, int> OnResourceSpent;
    Event<ResourceType> OnInsufficientResources;
    Event<> OnResourcesSaved;
    Event<> OnResourcesLoaded;
  };

  /// One that is made here starts empty, and neither loads nor saves by itself.
  static Handle<ResourceManager> Instance() { return InstanceOrNew(); }

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const { return _events; }

  int GetResourceAmount(ResourceType type) const;
  bool HasEnoughResources(ResourceType type, int amount) const { return GetResourceAmount(type) >= amount; }

  /// Refuses an amount that is not positive. The sum stops at the largest int.
  bool AddResources(ResourceType type, int amount);
  /// Refuses an amount that is not positive or is more than is held.
  bool SpendResources(ResourceType type, int amount);
  void SetResourceAmount(ResourceType type, int amount);
  void ResetToInitialValues();

  void SaveResources();
  /// A type without a saved amount keeps the one it has.
  void LoadResources();

  /// For working the store by hand.
  void SaveResourcesButton() { SaveResources(); }
  void LoadResourcesButton() { LoadResources(); }
  void ResetToInitialValuesButton() { ResetToInitialValues(); }
  void UpdateDisplayButton() { RebuildList(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { AutoSave(); }
  int QuitOrder() const override;

  void AddDefaultDatabase();
  int InitialAmount(ResourceType type) const;
  void Hold(ResourceType type, int amount);
  void RebuildList();
  void CommitChange(ResourceType type, int previousAmount);
  void AutoSave();

  Config _config;
  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
