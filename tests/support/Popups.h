#pragma once

#include <memory>
#include <vector>

#include "core/bus/GlobalMessageSystem.h"
#include "ui/popups/AnimatedPopupBase.h"

// Working the running game's popups. What cannot be done throws a `std::runtime_error`.
namespace support {

using com::Vantrel::PopupType;

/// Steps no frame, so the popup is at the beginning of its in-animation.
void ShowPopup(com::Vantrel::PopupDataRef data);

template <class Data, class... Args>
void ShowPopup(Args&&... args) {
  ShowPopup(std::make_shared<const Data>(std::forward<Args>(args)...));
}

/// From its show until it has finished hiding.
bool IsPopupUp(PopupType type);
com::Vantrel::AnimatedPopupBase& PopupOf(PopupType type);
/// Steps until the popup is up and has finished its in-animation.
void WaitUntilShown(PopupType type);
void WaitUntilHidden(PopupType type);

/// The active object of that name in the popup.
engine::SceneObject& PopupPart(PopupType type, std::string_view name);
const std::string& PopupText(PopupType type, std::string_view name);
void ClickInPopup(PopupType type, std::string_view name);

/// Opens the pause popup, presses its Retry and waits until it has left, which sets the HUD up.
void RestartFromPausePopup();

/// Keeps every message of one type that is published while it lives.
template <class Message>
struct Overheard final : engine::Tracked {
  Overheard() {
    com::Vantrel::Bus().Subscribe<Message>(*this, [this](const Message& message) { messages.push_back(message); });
  }

  std::vector<Message> messages;
};

}  // namespace support
