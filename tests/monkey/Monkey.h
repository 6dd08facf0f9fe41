#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/system/Random.h"
#include "support/FrameDriver.h"
#include "support/FrameObserver.h"
#include "support/HeadlessGame.h"

namespace monkey {

class Referee;

struct Tally {
  long frames = 0;
  int boardsWon = 0;
  int boardsLost = 0;
  int launches = 0;
};

/// Plays the real game with two fingers and little sense, while a referee checks every frame. A seed replays exactly.
/// Odd seeds rest where nothing is due, as the real loop does.
class Monkey final {
 public:
  Monkey(std::uint64_t seed, Tally& tally);
  ~Monkey();

  /// Starts from a random saved position, misbehaves for about that many frames, and then wins a board.
  void Run(int frames);

 private:
  void AfterFrame();
  void Act();

  void LaunchAnywhere();
  void Launch(engine::KeyValueStore::Values saved = {});
  void Relaunch();
  void DismissReferee();

  void PressOrRelease();
  void Wander();
  void Flick();
  void MakeGoodMove();
  void WasteMoves();
  void ClickButton();
  void ClickWithABoxInHand();
  void Minimise();
  void Idle();
  void LetGoOfEverything();

  int AnyFinger() { return _random.Int(0, static_cast<int>(_isHeld.size())); }
  engine::Vec2 AnyPoint();
  engine::Vec2 InterestingPoint();
  engine::Vec2 AnyCell();
  bool OneIn(int count) { return _random.Int(0, count) == 0; }

  template <class Range>
  auto Pick(const Range& range) {
    return range[_random.Int(0, static_cast<int>(std::size(range)))];
  }

  engine::RandomSource _random;
  Tally& _tally;
  support::HeadlessGame _game;
  std::unique_ptr<Referee> _referee;
  support::FrameObserver _observer{[this] { AfterFrame(); }};
  std::optional<support::Resting> _resting;
  std::array<bool, 2> _isHeld{};
  std::array<engine::Vec2, 2> _position{};
};

}  // namespace monkey
