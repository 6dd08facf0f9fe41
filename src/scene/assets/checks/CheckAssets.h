#pragma once

#include <filesystem>
#include <ostream>

namespace engine {
class SpriteLibrary;
}

namespace com::Vantrel {

/// Loads every asset in the data folder, builds the scene from them, and holds the levels to the rules of the content.
/// Writes a line for each fault, or else a summary, and returns whether there was none. No game may be running, and the
/// player's save is not touched.
bool CheckAssets(const std::filesystem::path& dataFolder, const engine::SpriteLibrary& sprites, std::ostream& out);

}  // namespace com::Vantrel
