/*
 * Opens popups from templates, tracks the active ones by type, and holds back requests in queue
 * mode. A popup's `OnHidden` event brings control back here, where its entry is removed and the
 * oldest waiting request is opened. Openings and closings are also raised as events and logged for
 * analytics.
 */
#include "ui/popups/PopupSystem.h"

#include "analytics/AmplitudeManager.h"
#include "analytics/events/PopupEvent.h"
#include "core/CustomDebug.h"
#include "ui/popups/PopupBase.h"

namespace com::Vantrel {

Handle<IPopup> PopupSystem::ShowPopup(PopupDataRef data) {
  engine::Log("Called POPUP SHOW=  {}", engine::EnumName(data->popupType()));
  if (!_config.useQueueSystem) {
    HideAllPopups();
  } else if (!_state.activePopups.empty() || !_state.popupQueue.empty()) {
    // With an `ObjectivePopup` up, a request for a `PausePopup` is stored and null is returned; it
    // opens once the first has hidden.
    QueuePopup(data);
    return nullptr;
  }
  return ShowPopupImmediate(data);
}

Handle<IPopup> PopupSystem::ShowPopupImmediate(const PopupDataRef& data) {
  const PopupType type = data->popupType();
  // A popup of this type that is already active is returned as it is, and the new data is not
  // used.
  if (const auto active = GetActivePopup(type)) return active;

  const auto prefab = _references.availablePopupsPrefabs.find(type);
  // A template entry that is present but empty counts as not found.
  if (prefab != _references.availablePopupsPrefabs.end() && prefab->second) return Open(prefab->second, data);
  CustomDebug::LogWarning(fmt::format("Popup of type {} not found in available popups.", engine::EnumName(type)));
  return nullptr;
}

PopupBase& PopupSystem::Open(const Template& prefab, const PopupDataRef& data) {
  auto& popup = prefab.Instantiate(*_references.popupContainer).Get<PopupBase>();
  // Subscribed before the show, so that a hide during it is not missed.
  popup.OnHidden().Subscribe(*this, [this, &popup](PopupType) { OnPopupHidden(popup); });
  _state.activePopups[data->popupType()] = popup;  // before the show, in which it may already hide again
  popup.Show(data);
  _events.OnPopupShown.Raise(data);
  LogAnalytics(PopupEvent({.action = PopupEvent::Action::opened, .popupData = data}));
  return popup;
}

void PopupSystem::OnPopupHidden(PopupBase& popup) {
  popup.OnHidden().Unsubscribe(*this);
  // The entry was added under the data's type and is removed under the popup's own, so each
  // template has to be registered under the type its popup reports.
  _state.activePopups.erase(popup.popupType());
  _events.OnPopupHidden.Raise(popup.popupType());
  LogAnalytics(PopupEvent({.action = PopupEvent::Action::closed, .popupData = popup.data()}));
  // Comes after the erase, because the queue only moves on when no popup is active.
  ProcessQueue();
}

void PopupSystem::QueuePopup(const PopupDataRef& data) {
  _state.popupQueue.push_back(data);
  _events.OnPopupQueued.Raise(data);
  ProcessQueue();
}

void PopupSystem::ProcessQueue() {
  // The flag keeps a popup that hides during its own show from opening the next one inside that
  // call.
  if (_state.isProcessingQueue || _state.popupQueue.empty() || !_state.activePopups.empty()) return;
  // A copy, since `pop_front` destroys the element.
  const PopupDataRef oldest = _state.popupQueue.front();
  _state.popupQueue.pop_front();
  _state.isProcessingQueue = true;
  ShowPopupImmediate(oldest);
  _state.isProcessingQueue = false;
}

bool PopupSystem::HidePopup(PopupType type) {
  const auto popup = GetActivePopup(type);
  if (popup) popup->Hide();
  return static_cast<bool>(popup);
}

void PopupSystem::HideAllPopups() {
  const auto popups = _state.activePopups;  // one without an animator leaves the map at once
  for (const auto& [type, popup] : popups) HidePopup(type);
  ClearPopupQueue();
}

Handle<IPopup> PopupSystem::GetActivePopup(PopupType type) const {
  const auto found = _state.activePopups.find(type);
  return found == _state.activePopups.end() ? nullptr : found->second.get();
}

bool PopupSystem::IsPopupVisible(PopupType type) const {
  const auto popup = GetActivePopup(type);
  return popup && popup->IsVisible();
}

bool PopupSystem::IsPopupQueued(PopupType type) const {
  // Looks only at waiting requests; a popup that is already up does not count.
  return std::ranges::any_of(_state.popupQueue, [type](const auto& data) { return data->popupType() == type; });
}

}  // namespace com::Vantrel
