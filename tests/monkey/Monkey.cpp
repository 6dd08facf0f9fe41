/*
 * Plays the game by weighted random actions, all drawn from one seeded source. Run launches from a
 * random save, repeats Act until its frames are used up, then lets go, waits and wins a board. The
 * actions queue input and step the game; AfterFrame then counts the frame and has the referee
 * check it, so a broken rule leaves as an exception through whichever action was stepping. The
 * held flags and positions describe the two wandering fingers and have to follow every release
 * made behind their back.
 */
#include "monkey/Monkey.h"

#include "engine/canvas/Button.h"
#include "engine/input/InputRouter.h"
#include "level/LevelMovesCounter.h"
#include "level/LevelPosition.h"
#include "level/StoreKeys.h"
#include "level/resources/ResourceManager.h"
#include "mechanics/manholes/ManHoleLid.h"
#include "monkey/Referee.h"
#include "support/Driver.h"
#include "support/Player.h"
#include "support/Videos.h"

namespace monkey {
namespace {

using namespace com::Vantrel;
using support::Player;

/// The tidy plays have a finger of their own, so that they also happen while the other two are busy.
constexpr int kTidyFinger = 2;
/// Long enough for a video, a fly-out or any flight to end.
constexpr float kSettleSeconds = 5;

engine::InputRouter& Input() { return engine::Runtime::Current().input(); }

template <class T>
std::vector<Vec2> CentersOfRunning() {
  std::vector<Vec2> centers;
  for (const SceneObject* root : {&engine::SceneRoot(), &engine::OverlayRoot()}) {
    for (const T* each : root->FindAllBelow<T>()) {
      if (each->IsRunning()) centers.push_back(support::HeadlessGame::CenterOf(each->object()));
    }
  }
  return centers;
}

/// Amid the other fingers' doings a tidy play may well fail, which breaks no rule.
void Attempt(const std::function<void()>& play) {
  // A BrokenRule is a logic_error but neither of the two types caught here, so the referee's
  // verdict still gets through and ends the run.
  try {
    play();
  } catch (const std::runtime_error&) {
  } catch (const std::out_of_range&) {  // the tray was emptied under it
  }
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, Tally& tally) : _random(seed), _tally(tally) {
  if (seed % 2 == 1) _resting.emplace();
}
Monkey::~Monkey() = default;

void Monkey::Run(int frames) {
  LaunchAnywhere();
  // The end is fixed once, and one action may step many frames, so a run can go somewhat beyond
  // it.
  for (const long end = _tally.frames + frames; _tally.frames < end;) Act();

  // The win is not wrapped in Attempt, so failing at it fails the seed. It therefore starts with
  // no finger down and with flights and videos over.
  LetGoOfEverything();
  support::StepSeconds(kSettleSeconds);
  support::Driver::WinBoard();
  DismissReferee();
}

void Monkey::AfterFrame() {
  // Counted before the checks, so that the first frame of a run is reported as frame 1.
  ++_tally.frames;
  if (_game.FailureCount() > 0) {
    throw BrokenRule(fmt::format("A failure was contained: {}", fmt::join(_game.log.errors, "; ")));
  }
  _referee->CheckFrame();
  _game.log.lines.clear();
}

void Monkey::Act() {
  struct Habit {
    int percent;
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {
      {25, &Monkey::PressOrRelease}, {3, &Monkey::ClickWithABoxInHand},
      {24, &Monkey::Wander},         {8, &Monkey::Flick},
      {20, &Monkey::MakeGoodMove},   {2, &Monkey::WasteMoves},
      {7, &Monkey::ClickButton},     {8, &Monkey::Idle},
      {2, &Monkey::Minimise},        {1, &Monkey::Relaunch},
  };
  // The upper bound is exclusive and the percentages add up to 100, so some habit always takes the
  // roll. A roll of 27 is 2 after the first habit and -1 after the second, which then acts.
  // Changing a weight or the order changes what every seed plays.
  int roll = _random.Int(0, 100);
  for (const Habit& habit : kHabits) {
    if ((roll -= habit.percent) < 0) return (this->*habit.act)();
  }
}

void Monkey::LaunchAnywhere() {
  using namespace CONSTANTS::PLAYER_PREFS;
  // A little beyond the catalogue on every side, and with an overall number that need not agree.
  Launch({{std::string(CURRENT_MAIN_LEVEL), _random.Int(-1, 22)},
          {std::string(CURRENT_SUB_LEVEL), _random.Int(-1, 6)},
          {std::string(CURRENT_LEVEL), _random.Int(0, 90)},
          {"Resource_Coins", _random.Int(0, 1000)}});
}

void Monkey::Launch(engine::KeyValueStore::Values saved) {
  _game.Launch({.seed = static_cast<std::uint64_t>(_random.Int(0, 1 << 30)), .saved = std::move(saved)});
  // The referee reads the board, the coins and the debt as it is built, so the launch has to come
  // first.
  _referee = std::make_unique<Referee>();
  _isHeld = {};
  ++_tally.launches;
}

void Monkey::Relaunch() {
  const bool isKilled = OneIn(2);
  // Taken before the referee goes. With 120 coins and 50 owed the sum is 170: the next launch may
  // find 170 and 0, or 120 and 50, but not 120 and 0.
  const int coins = _referee->CoinsWithWhatIsOwed();
  const LevelPosition position = LevelPosition::Saved();
  DismissReferee();
  isKilled ? _game.Kill() : _game.Quit();

  Launch();
  if (_referee->CoinsWithWhatIsOwed() != coins) {
    throw BrokenRule(fmt::format("A relaunch changed the coins with what is owed from {} to {}", coins,
                                 _referee->CoinsWithWhatIsOwed()));
  }
  if (LevelPosition::Saved() != position) throw BrokenRule("A relaunch changed the position");
}

void Monkey::DismissReferee() {
  _tally.boardsWon += _referee->boardsWon();
  _tally.boardsLost += _referee->boardsLost();
  _referee.reset();
}

// Input is only queued here, so several presses, moves and releases often fall into one frame.
void Monkey::PressOrRelease() {
  const int finger = AnyFinger();
  // The exchange flips the flag and yields the old one: a finger that was down is released where
  // it last was, and one that was up is pressed.
  if (std::exchange(_isHeld[finger], !_isHeld[finger])) {
    Input().Release(finger, _position[finger]);
  } else {
    Input().Press(finger, _position[finger] = InterestingPoint());
  }
  support::Step(_random.Int(0, 4));
}

void Monkey::Wander() {
  const int finger = AnyFinger();
  const Vec2 belowACell = AnyCell() - Vec2(0, _random.Float(0, 300));
  Input().Move(finger, _position[finger] = OneIn(4) ? AnyPoint() : belowACell);
  support::Step(_random.Int(0, 15));
}

void Monkey::Flick() {
  const Vec2 target = AnyCell();
  Input().Press(kTidyFinger, InterestingPoint());
  support::Step(_random.Int(0, 2));
  Input().Move(kTidyFinger, target);
  support::Step(_random.Int(0, 8));
  support::Release(target, kTidyFinger);
}

void Monkey::MakeGoodMove() {
  if (OneIn(2)) LetGoOfEverything();
  if (support::IsVideoPlaying()) return support::Step(30);
  if (support::Driver::AreLidsWaiting()) return OneIn(4) ? Attempt(support::Driver::CloseManHoles) : Idle();
  const std::vector<int> pieces = Player::PiecesInTray();
  if (pieces.empty()) return Idle();

  Player player(kTidyFinger);
  Attempt([&] { OneIn(12) ? player.Solve() : player.DragToSolution(Pick(pieces)); });
  // Attempt may have given up with the piece still in hand.
  player.Release();
}

// Until the level is lost, or so nearly lost that whatever comes next may end it.
void Monkey::WasteMoves() {
  LetGoOfEverything();
  const std::vector<int> pieces = Player::PiecesInTray();
  if (pieces.empty() || support::IsVideoPlaying()) return;
  const int piece = Pick(pieces);
  const int movesToLeave = _random.Int(0, 3);
  const auto& counter = _game.Find<LevelMovesCounter>();

  Player player(kTidyFinger);
  Attempt([&] {
    while (counter.GetMovesLeft() > movesToLeave && Player::IsBoardReady()) {
      const bool isInTray = std::ranges::count(Player::PiecesInTray(), piece) > 0;
      const int moves = counter.GetMovesLeft();
      isInTray ? player.DragToSolution(piece) : player.TakeBack(piece);
      // A play that costs nothing would be repeated without end.
      if (counter.GetMovesLeft() == moves) return;
    }
  });
  player.Release();
}

void Monkey::ClickButton() {
  const std::vector<Vec2> buttons = CentersOfRunning<engine::Button>();
  if (buttons.empty()) return;
  const Vec2 button = Pick(buttons);
  support::Press(button, kTidyFinger);
  support::Release(button, kTidyFinger);
  if (support::IsVideoPlaying() && OneIn(4)) Attempt(support::SkipVideo);
}

void Monkey::ClickWithABoxInHand() {
  LetGoOfEverything();
  const std::vector<int> pieces = Player::PiecesInTray();
  if (pieces.empty() || support::IsVideoPlaying()) return;
  const int piece = Pick(pieces);

  const int finger = AnyFinger();
  Player player(finger);
  Attempt([&] {
    player.Grab(piece);
    player.HoldOver(Player::SolutionCell(piece));
  });
  // Unlike in the other plays, the Player is not told to let go: the box stays in hand during the
  // click. From here on the finger belongs to PressOrRelease and Wander, which need its state and
  // position.
  _isHeld[finger] = true;
  _position[finger] = player.pointerPosition();
  ClickButton();
}

void Monkey::Minimise() {
  if (OneIn(2)) LetGoOfEverything();
  engine::Application::SetPaused(engine::PauseReason::Background, true);
  support::Step(_random.Int(0, 10));
  engine::Application::SetPaused(engine::PauseReason::Background, false);
}

void Monkey::Idle() { support::Step(_random.Int(1, 90)); }

// Releases are only queued, so the step lets them take effect before a caller looks at the tray.
void Monkey::LetGoOfEverything() {
  Input().ReleaseAll();
  _isHeld = {};
  support::Step();
}

Vec2 Monkey::AnyPoint() {
  // Braces make the two draws from left to right, an order that function arguments would leave
  // open.
  return {_random.Float(-100, engine::kScreenSize.x + 100), _random.Float(-100, engine::kScreenSize.y + 100)};
}

Vec2 Monkey::InterestingPoint() {
  const std::vector<int> pieces = Player::PiecesInTray();
  // Pick needs at least one element, so waiting lids must mean that a lid is running.
  if (support::Driver::AreLidsWaiting()) return Pick(CentersOfRunning<ManHoleLid>());
  if (!pieces.empty() && OneIn(2)) return Player::GrabPoint(Pick(pieces));
  return OneIn(6) ? AnyPoint() : AnyCell();
}

Vec2 Monkey::AnyCell() {
  const std::vector<std::string> rows = Player::Board();
  if (rows.empty()) return AnyPoint();
  return Player::CellCenter(
      {_random.Int(0, static_cast<int>(rows[0].size())), _random.Int(0, static_cast<int>(rows.size()))});
}

}  // namespace monkey
