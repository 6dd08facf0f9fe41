/*
 * Builds the bar from the identities of a database and keeps its buttons for reuse. SetData must
 * come before Setup, which returns the old buttons to the pool and then takes or creates one for
 * each identity. A map finds the button of an identity, and a stack holds those that are switched
 * off.
 */
#include "powerups/bar/PowerupUIContainer.h"

#include "core/CustomDebug.h"
#include "engine/canvas/GridLayout.h"
#include "powerups/bar/PowerupUIItem.h"

namespace com::Vantrel {

void PowerupUIContainer::Setup() {
  // Done before the database is checked, so a bar without one ends up empty instead of keeping old
  // buttons.
  ClearItems();
  if (!_state.setupData.powerupDB) {
    CustomDebug::LogWarning("PowerupUIContainer: No PowerupDB provided in setup data");
    return;
  }
  for (const IdentityRef& identity : _state.setupData.powerupDB->GetIdentities()) AddItem(identity);
  _events.OnItemsChanged.Raise();
}

void PowerupUIContainer::UpdateAllPowerupsUI() {
  for (const auto& [identity, item] : _state.powerupUIItems) item->UpdateData();
}

bool PowerupUIContainer::Spotlight(const IdentityRef& identity) {
  // Every button is set, so the one lit before goes dark. An identity that the bar lacks darkens
  // them all.
  for (const auto& [itemIdentity, item] : _state.powerupUIItems) item->SetInSpotlight(itemIdentity == identity);
  return _state.powerupUIItems.contains(identity);
}

PowerupUIItem& PowerupUIContainer::GetPooledItem() {
  PowerupUIItem& item = _state.inactiveItems.empty()
                            ? _config.prowerupUIItemPrefab.Instantiate(group()).Get<PowerupUIItem>()
                            : TakeInactiveItem();
  item.object().SetActive(true);
  // A reused button still has its old place among the children, so it is moved to the end to keep
  // the database's order.
  item.object().SetAsLastSibling();
  return item;
}

void PowerupUIContainer::ReturnToPool(Handle<PowerupUIItem> item) {
  if (!item) return;
  item->object().SetActive(false);
  // Brings back a button that was moved under another parent in the meantime.
  item->object().SetParent(group(), SceneObject::Keep::LocalPose);
  _state.inactiveItems.push(item);
}

void PowerupUIContainer::ClearItems() {
  for (const auto& [identity, item] : _state.powerupUIItems) ReturnToPool(item);
  _state.powerupUIItems.clear();
  _events.OnItemsChanged.Raise();
}

void PowerupUIContainer::AddItem(const IdentityRef& identity) {
  PowerupUIItem& item = GetPooledItem();
  item.SetData({_state.setupData.powerupDB, identity});
  // Needs the data set just above, as it reads the database through it.
  item.UpdateData();
  _state.powerupUIItems[identity] = item;
}

PowerupUIItem& PowerupUIContainer::TakeInactiveItem() {
  // Refers to the button itself, not to the stack's entry, so it outlasts the pop.
  PowerupUIItem& item = *_state.inactiveItems.top();
  _state.inactiveItems.pop();
  return item;
}

SceneObject& PowerupUIContainer::group() const { return _references.powerupContainerGroup->object(); }

}  // namespace com::Vantrel
