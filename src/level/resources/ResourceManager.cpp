/*
 * Holds one amount per resource type, tells listeners about changes and passes the amounts to the
 * database. Amounts are written through Hold, which also rebuilds the display list. Adding,
 * spending and setting then go through CommitChange, which raises OnResourceChanged and, with
 * autoSave on, saves the whole store. Loading takes a path of its own: it raises the change event
 * but does not save.
 */
#include "level/resources/ResourceManager.h"

#include <limits>

#include "core/CallOrder.h"
#include "core/CustomDebug.h"
#include "level/resources/PrefsResourceDB.h"

namespace com::Vantrel {

// The order matters. Each type first gets a 0 entry, the configured amounts overwrite those zeros,
// and saved amounts, read last, overwrite both. The database must be in place before
// LoadResources, which otherwise only warns.
void ResourceManager::OnCreate() {
  _instance = this;
  if (!_references.resourceDB) AddDefaultDatabase();
  engine::ForEachEnumerator<ResourceType>([this](std::string_view, ResourceType type) { Hold(type, 0); });
  for (const auto& [type, amount] : _config.initialResourcesList) Hold(type, amount);
  if (_config.loadOnInit) LoadResources();
}

void ResourceManager::OnDestroy() {
  // A manager that a later one has replaced as the instance does not save here, so its old amounts
  // cannot overwrite the newer ones.
  if (_instance.get() == this) AutoSave();
}

int ResourceManager::QuitOrder() const { return quit_order::kResourceStore; }

void ResourceManager::AddDefaultDatabase() {
  _references.resourceDB = object().AddChild("PrefsResourceDB").Add<PrefsResourceDB>();
  _references.resourceDB->Initialize();
}

int ResourceManager::GetResourceAmount(ResourceType type) const {
  const auto found = _state.resources.find(type);
  return found == _state.resources.end() ? 0 : found->second;
}

bool ResourceManager::AddResources(ResourceType type, int amount) {
  if (amount <= 0) return false;
  const int held = GetResourceAmount(type);
  // Lowers the held amount before adding, because signed overflow is undefined. Holding 2147483600
  // and adding 100, min gives 2147483547, and the sum is exactly the largest int.
  Hold(type, std::min(held, std::numeric_limits<int>::max() - amount) + amount);
  _events.OnResourceAdded.Raise(type, amount);
  CommitChange(type, held);
  return true;
}

bool ResourceManager::SpendResources(ResourceType type, int amount) {
  if (amount <= 0) return false;
  const int held = GetResourceAmount(type);
  if (held < amount) {
    _events.OnInsufficientResources.Raise(type);
    return false;
  }
  Hold(type, held - amount);
  _events.OnResourceSpent.Raise(type, amount);
  CommitChange(type, held);
  return true;
}

void ResourceManager::SetResourceAmount(ResourceType type, int amount) {
  const int held = GetResourceAmount(type);
  Hold(type, std::max(amount, 0));
  // Compares after clamping: setting -5 while 0 is held changes nothing, so neither an event nor a
  // save follows.
  if (GetResourceAmount(type) != held) CommitChange(type, held);
}

void ResourceManager::ResetToInitialValues() {
  engine::ForEachEnumerator<ResourceType>(
      [this](std::string_view, ResourceType type) { SetResourceAmount(type, InitialAmount(type)); });
  AutoSave();
}

int ResourceManager::InitialAmount(ResourceType type) const {
  const auto found = std::ranges::find(_config.initialResourcesList, type, &ResourceEntry::resourceType);
  return found == _config.initialResourcesList.end() ? 0 : found->amount;
}

// Neither raises an event nor saves. Callers read the old amount before this call if they have to
// report it.
void ResourceManager::Hold(ResourceType type, int amount) {
  _state.resources[type] = amount;
  RebuildList();
}

void ResourceManager::RebuildList() {
  _state.resourcesList.clear();
  for (const auto& [type, amount] : _state.resources) _state.resourcesList.push_back({type, amount});
}

void ResourceManager::CommitChange(ResourceType type, int previousAmount) {
  _events.OnResourceChanged.Raise(type, previousAmount, GetResourceAmount(type));
  AutoSave();
}

void ResourceManager::AutoSave() {
  if (_config.autoSave) SaveResources();
}

void ResourceManager::SaveResources() {
  if (!_references.resourceDB) return CustomDebug::LogWarning("Cannot save resources: Resource database is null");
  ResourceDBBase::Amounts amounts;
  for (const auto& [type, amount] : _state.resources) amounts.emplace_back(engine::EnumName(type), amount);
  _references.resourceDB->SaveResources(amounts);
  _events.OnResourcesSaved.Raise();
}

void ResourceManager::LoadResources() {
  if (!_references.resourceDB) return CustomDebug::LogWarning("Cannot load resources: Resource database is null");
  engine::ForEachEnumerator<ResourceType>([this](std::string_view name, ResourceType type) {
    const int saved = _references.resourceDB->LoadResource(name);
    // A negative result means that nothing is saved for this type. A saved 0 is a real amount and
    // is loaded.
    if (saved < 0) return;
    const int held = GetResourceAmount(type);
    Hold(type, saved);
    if (held != saved) _events.OnResourceChanged.Raise(type, held, saved);
  });
  _events.OnResourcesLoaded.Raise();
}

}  // namespace com::Vantrel
