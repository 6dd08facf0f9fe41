#pragma once

#include <deque>
#include <map>

#include "core/Singleton.h"
#include "ui/popups/IPopupSystem.h"

namespace com::Vantrel {

class PopupBase;

/// Shows popups over the screens, at most one of each type. Every show makes a new instance of the type's template.
class PopupSystem final : public Singleton<PopupSystem>, public IPopupSystem {
 public:
  struct Config {
    /// Whether a request waits for the popups that are up, instead of hiding them.
    bool useQueueSystem = false;
  };

  struct References {
    /// Each has a `PopupBase` on its root.
    std::map<PopupType, Template> availablePopupsPrefabs;
    Handle<SceneObject> popupContainer;
  };

  struct State {
    std::map<PopupType, Handle<PopupBase>> activePopups;
    std::deque<PopupDataRef> popupQueue;
    bool isProcessingQueue = false;
  };

  static Handle<PopupSystem> Instance() { return InstanceFromSceneOrNew(); }

  Config& config() { return _config; }
  References& references() { return _references; }
  const State& state() const { return _state; }
  const Events& events() const override { return _events; }

  Handle<IPopup> ShowPopup(PopupDataRef data) override;
  bool HidePopup(PopupType type) override;
  void HideAllPopups() override;
  Handle<IPopup> GetActivePopup(PopupType type) const override;
  bool IsPopupVisible(PopupType type) const override;

  void ClearPopupQueue() { _state.popupQueue.clear(); }
  int GetQueueCount() const { return static_cast<int>(_state.popupQueue.size()); }
  bool IsPopupQueued(PopupType type) const;

 private:
  void OnCreate() override { ClaimInstance(); }

  Handle<IPopup> ShowPopupImmediate(const PopupDataRef& data);
  PopupBase& Open(const Template& prefab, const PopupDataRef& data);
  void QueuePopup(const PopupDataRef& data);
  void ProcessQueue();
  void OnPopupHidden(PopupBase& popup);

  Config _config;
  References _references;
  State _state;
  Events _events;
};

}  // namespace com::Vantrel
