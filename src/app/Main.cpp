#include <cstdlib>
#include <iostream>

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

void Play() {
  const std::optional<std::filesystem::path> folder = platform::UserFolder();
  const platform::FolderLock lock(folder);
  const platform::GameData data(platform::DataFolder());
  platform::Window window(data);
  platform::PlayerFiles files(folder, lock);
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
}

int Fail(const std::exception& failure) {
  std::cerr << "snugload: " << failure.what() << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main() try {
  Play();
  return EXIT_SUCCESS;
} catch (const platform::FolderTaken& taken) {
  const int status = Fail(taken);
  // Said in a window too, for one who started it from the desktop.
  const com::Vantrel::Palette palette = com::Vantrel::Assets::PaletteOrPlain(platform::DataFolder());
  platform::ShowMessageWindow(
      taken.what(), platform::DataFolder(),
      {.background = palette.cream, .text = palette.ink, .button = palette.orange, .label = palette.white});
  return status;
} catch (const std::exception& failure) {
  return Fail(failure);
}
