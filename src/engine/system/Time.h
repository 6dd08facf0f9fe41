#pragma once

#include <limits>

/// The game's clock, in seconds. It stands still while the application is paused.
namespace engine::Time {

/// The moment of what only input can bring about.
inline constexpr double kNever = std::numeric_limits<double>::infinity();

/// Since the game started. A double, so that differences stay exact in a long sitting.
double Now();

/// The same, for a record of when something happened, such as how long a level took, and never for what changes next:
/// reading it is not taken for a count of time (see `Component::IsMoving`).
double NowForTheRecord();

/// The length of this frame: 0 while paused, and at most 0.1 after a stall.
float Delta();

/// As `Delta`, but it runs on while paused. For what lives on the overlay.
float RealDelta();

}  // namespace engine::Time
