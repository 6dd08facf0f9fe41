#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Color.h"

namespace platform {

/// The colours of the game's look that it is drawn in.
struct MessageColours {
  engine::Color background;
  engine::Color text;
  engine::Color button;
  engine::Color label;
};

/// Tells one who started the game from the desktop why it ends, in a small window of the game's own look. It is drawn
/// with the font and the icon of `dataFolder`, so it needs no font of the display's, and it forks nothing that could
/// outlive the program. Returns once the player has closed it or a signal has asked the program to end
/// (`QuitOnSignals`); at once where there is no display or the data cannot draw it.
void ShowMessageWindow(const std::string& text, const std::filesystem::path& dataFolder, const MessageColours& colours);

/// As `ShowMessageWindow`, with a button that says `answer` in place of "OK". Whether the player chose it, rather than
/// closed the window or had the program asked to end by a signal; true where no window could be shown, since nobody is
/// there to ask.
bool AskInMessageWindow(const std::string& text, const std::string& answer, const std::filesystem::path& dataFolder,
                        const MessageColours& colours);

}  // namespace platform
