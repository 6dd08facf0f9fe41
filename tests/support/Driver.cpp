/*
 * Plays the running game through its pointer input, with loops that look at the state, act and let
 * time pass. ReachBoard handles whatever stands before a playable board, and WinBoard calls it
 * before each attempt to solve one. Each loop has an upper bound, so a game that is stuck ends in
 * an exception and not in an endless test.
 */
#include "support/Driver.h"

#include "engine/input/InputRouter.h"
#include "level/BlockGridPlayer.h"
#include "level/LevelPosition.h"
#include "mechanics/manholes/ManHole.h"
#include "mechanics/manholes/ManHoleLid.h"
#include "mechanics/manholes/ManHoleLidDragManager.h"
#include "support/HeadlessGame.h"
#include "support/Player.h"
#include "ui/popups/PopupSystem.h"
#include "ui/screens/ScreenManager.h"

namespace support::Driver {
namespace {

using namespace com::Vantrel;

constexpr float kGlanceSeconds = 0.2f;
// At 0.2 seconds a glance, this waits 30 seconds, not counting the time spent on closing
// man-holes.
constexpr int kGlancesAtMost = 150;
constexpr int kTriesAtMost = 3;
constexpr int kLidPassesAtMost = 6;

// Looks at the last set only, and yields null when there is none, when it is not running or when
// its holes are all closed.
ManHoleLidDragManager* WaitingLids() {
  const auto& sets = HeadlessGame::Find<BlockGridPlayer>().state().manHoleLidDragManagers;
  const bool isWaiting = !sets.empty() && sets.back() && sets.back()->IsRunning() && !sets.back()->AreAllHolesClosed();
  return isWaiting ? sets.back().get() : nullptr;
}

bool IsWithinReach(const SceneObject& object, Vec2 point) {
  const SceneObject* hit = engine::Runtime::Current().input().HitTest(point);
  return hit && hit->IsWithin(object);
}

/// The centre, or else any part that another lid leaves uncovered.
std::optional<Vec2> GrabPoint(const ManHoleLid& lid) {
  for (const float x : {0, -45, 45, -90, 90}) {
    for (const float y : {0, -45, 45, -90, 90}) {
      const Vec2 point = HeadlessGame::CenterOf(lid.object()) + Vec2(x, y);
      if (IsWithinReach(lid.object(), point)) return point;
    }
  }
  return std::nullopt;
}

// Does nothing when no open hole has the lid's id or when the lid is covered at every point tried.
// CloseManHoles comes back to such a lid in its next pass.
void DragToItsHole(ManHoleLid& lid, ManHoleLidDragManager& set) {
  const auto& holes = set.references().manholes;
  const auto hole = std::ranges::find_if(
      holes, [&](const auto& each) { return !each->IsClosed() && each->config().manholeId == lid.config().manholeId; });
  const std::optional<Vec2> from = GrabPoint(lid);
  if (hole == holes.end() || !from) return;

  // By way of a point beside the hole, so that it is a drag also for a lid that lies on it already.
  const Vec2 to = HeadlessGame::CenterOf((*hole)->object());
  Press(*from);
  MoveTo(to + Vec2(0, 40));
  MoveTo(to);
  Release(to);
}

void PressContinue() {
  // Both buttons are looked up, but only an active one is clicked, so this serves a won and a lost
  // result alike.
  for (const char* name : {"ContinueButton", "TryAgainButton"}) {
    const SceneObject& button = HeadlessGame::FindObject(name);
    if (button.IsActive()) HeadlessGame::Click(button);
  }
}

bool CanPlay() {
  return !engine::Application::IsPaused() && ScreenManager::Instance()->GetCurrentScreenID() == ScreenID::GameScreen &&
         PopupSystem::Instance()->state().activePopups.empty() && Player::IsBoardReady();
}

}  // namespace

void ReachBoard() {
  for (int glance = 0; !CanPlay(); ++glance) {
    if (glance == kGlancesAtMost) throw std::runtime_error("No board comes that can be played");
    // While the game is paused nothing is pressed; the glance only lets time pass.
    if (!engine::Application::IsPaused()) {
      if (AreLidsWaiting()) CloseManHoles();
      if (ScreenManager::Instance()->GetCurrentScreenID() == ScreenID::ResultScreen) PressContinue();
    }
    StepSeconds(kGlanceSeconds);
  }
}

void WinBoard() {
  for (int tries = 0; tries < kTriesAtMost; ++tries) {
    ReachBoard();
    const LevelPosition played = LevelPosition::Saved();
    Player().Solve();
    // A changed saved position is the sign of a win. If it is the same, the moves did not suffice,
    // and the next ReachBoard goes by way of the result screen to another attempt.
    if (LevelPosition::Saved() != played) return;
  }
  throw std::runtime_error("The board cannot be won within its moves");
}

bool AreLidsWaiting() { return WaitingLids() != nullptr; }

// A lid that is refused stays on its own hole and so covers no other: the next pass gets further.
void CloseManHoles() {
  for (int pass = 0; ManHoleLidDragManager* set = WaitingLids(); ++pass) {
    if (pass == kLidPassesAtMost) throw std::runtime_error("The man-holes cannot be closed");
    StepSeconds(0.5f);
    for (const auto& lid : set->references().manholeLids) {
      if (lid->currentState() != LidState::Fitted) DragToItsHole(*lid, *set);
    }
  }
}

}  // namespace support::Driver
