#include <cctype>
#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "platform/DesktopFeedback.h"
#include "platform/FolderLock.h"
#include "platform/Folders.h"
#include "platform/MainLoop.h"
#include "platform/MessageWindow.h"
#include "platform/PlayerFiles.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/data/GameData.h"
#include "scene/Game.h"
#include "scene/assets/Assets.h"
#include "services/LocalServices.h"

namespace {

/// The game's own, or plain ones where its data cannot be read: the window says why the game ends or plays unsaved.
platform::MessageColours GameColours(const std::filesystem::path& dataFolder) {
  const com::Vantrel::Palette palette = com::Vantrel::Assets::PaletteOrPlain(dataFolder);
  return {.background = palette.cream, .text = palette.ink, .button = palette.orange, .label = palette.white};
}

/// Why nothing that the player does will be kept; empty when their progress is saved.
std::string WhyNothingIsKept(const platform::UserFolderOrWhy& user, const platform::FolderLock& lock,
                             const platform::PlayerFiles& files) {
  if (!user.folder) return user.whyNone;
  if (lock.unwritable().empty() || files.whyUnsaved().empty()) return lock.unwritable() + files.whyUnsaved();
  return fmt::format("{}.\n{}", lock.unwritable(), files.whyUnsaved());
}

/// Tells the player before play, and gives whether they chose to play all the same.
bool AskToPlayUnsaved(std::string why, const std::filesystem::path& dataFolder) {
  std::cerr << fmt::format("snugload: Your progress will not be saved: {}. You can play all the same.\n", why);
  // A player who started it from the desktop would not see that line.
  why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
  return platform::AskInMessageWindow(
      fmt::format("Your progress will not be saved.\n{}.\nYou can play all the same.", why), "Play", dataFolder,
      GameColours(dataFolder));
}

/// Whether the game was played.
bool Play() {
  const platform::UserFolderOrWhy user = platform::UserFolder();
  const std::optional<std::filesystem::path>& folder = user.folder;
  platform::FolderLock lock(folder);
  const platform::GameData data(platform::DataFolder());
  platform::PlayerFiles files(folder, lock);
  if (const std::string why = WhyNothingIsKept(user, lock, files); !why.empty()) {
    if (!AskToPlayUnsaved(why, data.folder())) return false;
  }
  platform::Window window(data);
  platform::SystemCalendar calendar;
  platform::DesktopFeedback feedback;
  const engine::Host host{
      .store = files.store(),
      .log = files.log(),
      .calendar = calendar,
      .feedback = feedback,
      .font = data.font(),
      .sprites = data.sprites(),
      .info = {.version = SNUGLOAD_VERSION, .buildId = SNUGLOAD_BUILD_ID, .deviceId = files.deviceId()},
      .seed = platform::FreshSeed(),
  };

  com::Vantrel::LocalServices services;
  com::Vantrel::Game game(host, services, data.folder());
  platform::MainLoop loop(window, game.runtime());
  loop.RunFrame();
  feedback.Open();
  loop.RunUntilQuit();
  return true;
}

int Fail(const std::exception& failure) {
  std::cerr << "snugload: " << failure.what() << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main() try {
  // First of all: a signal that came before the main loop would otherwise end the game on the spot, unsaved.
  platform::QuitOnSignals();
  return Play() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const platform::FolderTaken& taken) {
  const int status = Fail(taken);
  // For one who started it from the desktop; one who has asked it to end meanwhile has no need of it.
  if (!platform::IsAskedToQuit()) {
    platform::ShowMessageWindow(taken.what(), platform::DataFolder(), GameColours(platform::DataFolder()));
  }
  return status;
} catch (const std::exception& failure) {
  return Fail(failure);
}
