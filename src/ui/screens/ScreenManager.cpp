/*
 * Keeps the open screens on a stack and decides which of them are active. Opening pushes a copy of
 * the configured entry, and going back pops it and opens the screen below again with its own data.
 * After either change UpdateScreenHierarchy settles draw order and visibility, and only then is
 * the event logged.
 */
#include "ui/screens/ScreenManager.h"

#include <set>
#include <stdexcept>

#include "analytics/AmplitudeManager.h"
#include "analytics/events/ScreenEvent.h"
#include "ui/screens/ScreenData.h"

namespace com::Vantrel {
namespace {

/// A screen that has gone back by force has already dropped its data.
ScreenDataRef DataOrName(const IStackableScreen& screen) {
  return screen.screenData() ? screen.screenData() : std::make_shared<DefaultScreenData>(screen.screenID());
}

}  // namespace

void ScreenManager::OnCreate() {
  // Only the instance that claims the singleton opens a screen.
  if (ClaimInstance()) OpenScreen(ScreenExtensions::GetDefaultData(_config.startScreenId));
}

ScreenID ScreenManager::GetCurrentScreenID() const {
  if (_state.screenStack.empty()) throw std::logic_error("No screens open");
  return _state.screenStack.back().screenID;
}

void ScreenManager::OpenScreen(ScreenDataRef screenData) {
  // An unknown screen throws here, before the stack has changed.
  const Entry& entry = FindEntry(screenData->screenID());
  _state.screenStack.push_back(entry);
  // Activated before it is opened, so that the screen can already animate and run updates.
  entry.screenObject->SetActive(true);
  entry.screen().OpenScreen(screenData);
  UpdateScreenHierarchy();
  LogAnalytics(ScreenEvent({.action = ScreenEvent::Action::opened, .screenData = screenData}));
}

const ScreenManager::Entry& ScreenManager::FindEntry(ScreenID id) const {
  const auto entry = std::ranges::find(_references.screens, id, &Entry::screenID);
  if (entry == _references.screens.end()) throw std::invalid_argument("Screen not found");
  return *entry;
}

void ScreenManager::GoBack() {
  // The bottom screen is never popped, as nothing would be left to show.
  if (_state.screenStack.size() < 2) throw std::logic_error("No screens to go back to");
  // This has to be a copy, because pop_back destroys the element and the entry is still needed for
  // closing and logging.
  const Entry closed = _state.screenStack.back();
  _state.screenStack.pop_back();
  closed.screen().CloseScreen();
  // If the same screen also lies further down the stack, UpdateScreenHierarchy turns it on again
  // unless something hides it.
  closed.screenObject->SetActive(false);

  IStackableScreen& below = _state.screenStack.back().screen();
  below.OpenScreen(below.screenData());
  UpdateScreenHierarchy();
  LogAnalytics(ScreenEvent({.action = ScreenEvent::Action::closed, .screenData = DataOrName(closed.screen())}));
}

void ScreenManager::UpdateScreenHierarchy() {
  // Indices rise from the bottom up, so a screen stacked twice ends with the index of its upper
  // place.
  for (int index = 0; const Entry& entry : _state.screenStack) entry.screenObject->SetSiblingIndex(index++);

  // A screen may be in the stack twice. Its upper place decides.
  std::set<SceneObject*> visited;
  bool isHidden = false;
  // Walks from the top. With loading, game and result stacked, the result hides nothing, so the
  // game stays active; the game hides what is below, so loading is switched off.
  for (auto entry = _state.screenStack.rbegin(); entry != _state.screenStack.rend(); ++entry) {
    if (visited.insert(entry->screenObject.get()).second) entry->screenObject->SetActive(!isHidden);
    isHidden = isHidden || entry->screen().hideScreensBelow();
  }
}

std::vector<Handle<IStackableScreen>> ScreenManager::GetActiveScreens() const {
  std::vector<Handle<IStackableScreen>> screens;
  // Inserting at the front reverses the stack's order.
  for (const Entry& entry : _state.screenStack) screens.emplace(screens.begin(), entry.screen());
  return screens;
}

}  // namespace com::Vantrel
