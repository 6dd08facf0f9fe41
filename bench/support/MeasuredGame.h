#pragma once

#include "level/LevelPosition.h"
#include "platform/DesktopFeedback.h"
#include "platform/FolderLock.h"
#include "platform/PlayerFiles.h"
#include "platform/System.h"
#include "scene/Game.h"
#include "services/LocalServices.h"
#include "support/TemporaryFolder.h"

namespace bench {

/// The game as the program runs it, with its save and its log in real files, but stepped by hand and without a window.
class MeasuredGame final {
 public:
  explicit MeasuredGame(com::Vantrel::LevelPosition start = {}, const com::Vantrel::Game::ContentEdit& edit = {});

  engine::Runtime& runtime() { return _game.runtime(); }
  const com::Vantrel::AllGridLevelsData& catalogue() const { return *_game.content().catalogue; }

  /// Wins every board once, from the first, and comes to rest on the first again.
  void PlayThrough();
  /// A game that has contained a failure has skipped work, so its figures mean nothing.
  void ThrowIfFailed();

 private:
  engine::Host OpenHost(com::Vantrel::LevelPosition start);

  support::TemporaryFolder _folder;
  platform::FolderLock _lock{_folder.path()};
  platform::PlayerFiles _files{_folder.path(), _lock};
  platform::SystemCalendar _calendar;
  platform::DesktopFeedback _feedback;
  com::Vantrel::LocalServices _services;
  com::Vantrel::Game _game;
};

/// The shipped board with the most cells, and of those the most pieces.
com::Vantrel::LevelPosition LargestBoard();
/// The first shipped board with an earthquake.
com::Vantrel::LevelPosition FirstQuakeBoard();
/// The first shipped board whose holes a player closes with lids before the truck can come.
com::Vantrel::LevelPosition FirstManHoleBoard();
void SavePosition(engine::KeyValueStore& store, com::Vantrel::LevelPosition position);

}  // namespace bench
