/*
 * Shows popups, waits on them and clicks in them through the running game's popup system. Lookups
 * go from the type to the active popup and from there to a named part, and each failed lookup
 * throws with the popup's type in the message. The waits step frames, while the lookups only read
 * the present state.
 */
#include "support/Popups.h"

#include <stdexcept>

#include "engine/canvas/Text.h"
#include "support/HeadlessGame.h"
#include "ui/popups/PopupData.h"
#include "ui/popups/PopupSystem.h"

namespace support {
namespace {

using com::Vantrel::PopupSystem;

[[noreturn]] void Fail(PopupType type, std::string_view what) {
  throw std::runtime_error(fmt::format("{} {}", engine::EnumName(type), what));
}

}  // namespace

void ShowPopup(com::Vantrel::PopupDataRef data) { PopupSystem::Instance()->ShowPopup(std::move(data)); }

bool IsPopupUp(PopupType type) { return static_cast<bool>(PopupSystem::Instance()->GetActivePopup(type)); }

com::Vantrel::AnimatedPopupBase& PopupOf(PopupType type) {
  if (!IsPopupUp(type)) Fail(type, "is not up");
  return dynamic_cast<com::Vantrel::AnimatedPopupBase&>(*PopupSystem::Instance()->GetActivePopup(type));
}

void WaitUntilShown(PopupType type) {
  // IsPopupUp has to come first, because PopupOf throws while the popup is not up yet.
  const auto isShown = [type] { return IsPopupUp(type) && PopupOf(type).AnimationStatus() != "Animating"; };
  if (!StepUntil(isShown)) Fail(type, "does not show");
}

void WaitUntilHidden(PopupType type) {
  if (!StepUntil([type] { return !IsPopupUp(type); })) Fail(type, "does not hide");
}

engine::SceneObject& PopupPart(PopupType type, std::string_view name) {
  engine::SceneObject* found = nullptr;
  PopupOf(type).object().Visit([&](const engine::SceneObject& object) {
    // Of several active matches, the last one visited wins. Visit hands out const objects, so the
    // mutable one is reached through its transform.
    if (object.name() == name && object.IsActive()) found = &object.transform().object();
  });
  if (!found) Fail(type, fmt::format("shows no {}", name));
  return *found;
}

const std::string& PopupText(PopupType type, std::string_view name) {
  return PopupPart(type, name).FindBelow<engine::Text>()->text();
}

void ClickInPopup(PopupType type, std::string_view name) { HeadlessGame::Click(PopupPart(type, name)); }

void RestartFromPausePopup() {
  ShowPopup<com::Vantrel::PausePopupData>();
  WaitUntilShown(PopupType::PausePopup);
  // The click needs the finished in-animation, as it aims at where the button is now.
  ClickInPopup(PopupType::PausePopup, "RestartButton");
  WaitUntilHidden(PopupType::PausePopup);
}

}  // namespace support
